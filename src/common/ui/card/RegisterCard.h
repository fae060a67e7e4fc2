#pragma once
// The register card: browsing (first, previous, next, last), New, Save and
// Duplicate over a record file, with the position label that names the record
// the card shows. Written once; each card only describes itself:
//
//   RegisterCardSpec spec;
//   spec.file = [] { return programPath("Clienti.pro"); };
//   spec.layout = &kCustomerLayout;
//   spec.bindings = {{ui.txtCliente, customer::Cliente}, ...};
//   spec.checks = {requireText(ui.txtCliente, "Attenzione: ...")};
//   card = new RegisterCard(this, std::move(spec));
//
// Every command opens the file, does its work and closes it. A failure of the
// file (or a position label that is not a number) shows the archive-access
// message in the card's kind of box; the card keeps what it showed, and the
// position label changes only when the whole record was read or written.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/ui/window/Dialogs.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace qv {

class RecordBuffer;
class RecordLayout;

// One control bound to one record field. Edit boxes and editable combo boxes
// take the field's text, check boxes the yes/no flag, labels hidden values.
struct CardBinding {
    QWidget* control = nullptr;
    int field = 0;  // index in the layout
};

// A bound control's value into its record field, as a save stores it: a
// check box's flag, any other control's text (trimmed and cut by the record).
void StoreControl(const QWidget* control, RecordBuffer& record, int field);

// One save check: when `fails` answers true, `message` is shown in a box of
// `kind`, the focus goes to `focus` and nothing is written. A message that
// names what was typed (a date that does not exist) is composed when the
// check fails, by messageNow in place of message.
struct CardCheck {
    std::function<bool()> fails;
    QString message;
    QWidget* focus = nullptr;
    MessageKind kind = MessageKind::Warning;
    std::function<QString()> messageNow = {};  // when given, the message as it is at the failure

    QString text() const { return messageNow ? messageNow() : message; }
};

// The usual check: the field's trimmed text must not be empty.
CardCheck requireText(QWidget* field, const QString& message);

// The clickable images of the commands; any may be null (Duplicate is on
// some cards only).
struct CardCommands {
    QAbstractButton* first = nullptr;
    QAbstractButton* previous = nullptr;
    QAbstractButton* next = nullptr;
    QAbstractButton* last = nullptr;
    QAbstractButton* newCard = nullptr;
    QAbstractButton* save = nullptr;
    QAbstractButton* duplicate = nullptr;
};

struct RegisterCardSpec {
    // The record file's full path, asked at each command (the yearly cards
    // keep it in a label).
    std::function<QString()> file;
    const RecordLayout* layout = nullptr;
    std::vector<CardBinding> bindings;
    QLabel* position = nullptr;  // lblPosizione
    QWidget* firstField = nullptr;  // focus after New
    CardCommands commands;

    // Run at the start of a save, before the checks: the "on leaving" rules
    // again, since clicking an image takes no focus from the field.
    std::function<void()> normalise;
    std::vector<CardCheck> checks;  // in order; the first failure stops
    // Derived values computed after the checks; false stops the save (the
    // hook has said why).
    std::function<bool()> prepareSave;
    // Checks of what the record would store, run after prepareSave (an
    // amount that would be stored cut).
    std::vector<CardCheck> storeChecks;
    // Extra work after a record has been loaded into the controls.
    std::function<void()> afterLoad;
    // The card's own defaults after New has emptied everything.
    std::function<void()> reset;
    // Bound controls New leaves as they are (a yearly card's year label).
    std::vector<QWidget*> newKeeps;

    // Duplicate: the controls emptied and where the focus goes. Only cards
    // with a duplicate command use these.
    std::vector<QWidget*> duplicateClears;
    std::function<void()> duplicateExtra;
    QWidget* duplicateFocus = nullptr;

    QString appendMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    MessageKind archiveBoxKind = MessageKind::Error;
};

inline const QString kEmptyArchiveMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kUpdatedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kInsertedMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kSavedMessage = QStringLiteral("La scheda corrente è stata salvata in archivio.");
inline const QString kDuplicateRefusedMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
inline const QString kDuplicatedMessage = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");

// The hints of the commands, the same on every card.
inline const QString kHintPrimo = QStringLiteral("Visualizza la prima scheda in archivio.");
inline const QString kHintIndietro = QStringLiteral("Visualizza la scheda precedente in archivio.");
inline const QString kHintAvanti = QStringLiteral("Visualizza la scheda successiva in archivio.");
inline const QString kHintUltimo = QStringLiteral("Visualizza l'ultima scheda in archivio.");
inline const QString kHintNuovo = QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.");
inline const QString kHintSalva = QStringLiteral("Salva in archivio la scheda corrente.");
inline const QString kHintDuplica =
    QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");

class RegisterCard : public QObject {
    Q_OBJECT
public:
    // The window parents the controller; the commands are connected here.
    RegisterCard(QWidget* window, RegisterCardSpec spec);
    ~RegisterCard() override;

    void first();
    void previous();
    void next();
    void last();
    void newCard();
    void save();
    void duplicate();

    // Puts a record read elsewhere (a search, a list) into the card and shows
    // its 1-based number.
    void loadRecord(const RecordBuffer& record, qint64 number);
    // The card's fields as a record, as Save would write it.
    void storeInto(RecordBuffer& record) const;

    const RegisterCardSpec& spec() const { return spec_; }

private:
    QWidget* window() const;
    void showPosition(qint64 number);
    void setPositionText(const QString& text);
    // Runs one command's file work; false when it failed (already reported).
    bool guarded(const std::function<void()>& work);
    // Runs checks in order; the first failure says why and takes the focus.
    bool passes(const std::vector<CardCheck>& checks);

    RegisterCardSpec spec_;
};

}  // namespace qv
