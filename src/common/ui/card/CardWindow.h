#pragma once
// The register card window, written once for the customer, staff, product,
// calls, sales and schedule cards. A card is a table and a few handlers:
//
//   TfrmIstruttori::TfrmIstruttori(QWidget* parent) : CardWindow(parent) {
//       CardWindowSpec spec;
//       spec.objectName = "frmIstruttori";
//       spec.layout = &kStaffLayout;
//       spec.file = [] { return programPath(kStaffFileName); };
//       spec.fields = {...};                       // CardForm's table
//       spec.commands = {{{"cmdTrova", ...}}};     // the card's own commands
//       spec.checks = {required(staff::Cognome, "Attenzione: ...")};
//       build(std::move(spec));
//       loadsPicksFrom<StaffPickTargets>(Marker::Istruttori);
//   }
//
// From its CardWindowSpec it builds the command bar (browse, position, New, Save,
// Duplicate, the card's own groups, help, exit), the form, the status line
// with the hints, the register card with every record field bound, the
// Return chain and the field rules. A save first runs every field's rule for
// leaving it; it refuses an amount that was not a number (never stored as
// "0,00") or that would not fit its record field (never stored cut), naming
// the field's amountName. Closing the card hides it and shows the main menu.
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "common/platform/HelpTopic.h"
#include "common/ui/card/CardForm.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/ModuleWindows.h"

class QAbstractButton;
class QLabel;

namespace qv {

class ImageButton;

// A command of the card's own, on the bar.
struct CardCommand {
    QString name;  // "cmdTrova"
    QStyle::StandardPixmap icon;
    QString hint;
    std::function<void()> onClick;
};

// The hints of the standard commands; the cards word some of them their own way.
struct CardCommandHints {
    QString primo = kHintPrimo;
    QString indietro = kHintIndietro;
    QString avanti = kHintAvanti;
    QString ultimo = kHintUltimo;
    QString nuovo = kHintNuovo;
    QString salva = QStringLiteral("Salva la scheda corrente in archivio.");
    QString duplica = kHintDuplica;
    QString guida = kHintGuida;
    QString esci = QStringLiteral("Esci da questa schermata di lavoro.");
};

struct CardWindowSpec {
    QString objectName;  // "frmClienti"
    QString caption;     // window title
    QString readyText;   // the status line at creation
    const HelpTopic* help = nullptr;
    // A window that shows more than its card (the schedule's start screen
    // takes turns with its card) names the panel the card is built in; the
    // window's own layout then holds that panel, and the window adds its
    // other panels to it. Empty: the card is the whole window.
    QString panel;

    // The form.
    const RecordLayout* layout = nullptr;
    std::vector<CardBox> boxes;
    std::vector<CardField> fields;
    int captionChars = kCaptionWrapChars;  // captions wrap past this many characters

    // The bar: the card's own groups of commands stand between Save and help.
    bool duplicate = false;
    CardCommandHints hints;
    std::vector<std::vector<CardCommand>> commands;

    // The register card.
    std::function<QString()> file;  // asked at each command
    std::vector<CardRule> checks;   // in order; the first failure stops the save
    bool leaveRulesBeforeSave = true;
    // Run at the start of a save, after the leave rules (if any) and before the checks.
    std::function<void()> beforeChecks;
    // With it: only the field being typed in is left again, so the fields the
    // user did not enter keep what was loaded (an amount that is not a number
    // is not turned into "0,00" by a save that changed the name).
    bool onlyFocusedFieldLeaves = false;
    std::function<bool()> prepareSave;  // after the checks; false stops (it has said why)
    std::function<void()> afterLoad;
    std::function<void()> reset;        // the card's defaults after New has emptied everything
    std::vector<int> newKeeps;          // record fields New leaves as they are (a yearly card's year)
    int firstField = kNoField;          // focus after New; kNoField: the first of the Return chain
    std::vector<int> duplicateClears;   // record fields Duplicate empties
    std::function<void()> duplicateExtra;
    int duplicateFocus = kNoField;
    QString appendMessage = kInsertedMessage;
    MessageKind archiveBoxKind = MessageKind::Error;
};

class CardWindow : public QWidget {
    Q_OBJECT
public:
    explicit CardWindow(QWidget* parent = nullptr);
    ~CardWindow() override;

    // The register commands of the bar (Duplicate only on cards that have
    // it), and help and exit.
    const CardCommands& commands() const { return commands_; }
    QAbstractButton* cmdGuida() const { return cmdGuida_; }
    QAbstractButton* cmdEsci() const { return cmdEsci_; }
    // Every command of the bar, the card's own included, in bar order.
    const std::vector<QAbstractButton*>& bar() const { return bar_; }
    // The commands and buttons made without an action (a card's buttons whose
    // windows come with a later register).
    QStringList unconnected() const;

    // The panel the card is built in (the window itself when its CardWindowSpec names none).
    QWidget* cardPanel() const { return panel_; }

    CardForm& form() { return *form_; }
    const CardForm& form() const { return *form_; }
    RegisterCard& card() { return *card_; }
    QLabel* position() const { return lblPosizione_; }
    QLabel* status() const { return panInfo_; }
    const HelpTopic& help() const { return *spec_.help; }
    const CardWindowSpec& spec() const { return spec_; }

    // Run by the opener just before it shows the card (the main menu, a year
    // menu): a new, empty card, maximised. A show that comes from elsewhere
    // keeps what the card holds.
    virtual void openedFromMenu();

    // Under the main menu's tile; the menu runs openedFromMenu before showing
    // it, or withHeadStart when given and the tile's click began something.
    void registerUnder(ModuleTile tile, HeadStartOpening withHeadStart = {});

protected:
    void build(CardWindowSpec spec);

    // The usual check: the field's trimmed text must not be empty.
    CardRule required(int field, const QString& message);

    // A search or list of this card's archive hands its chosen record here
    // under marker: the card loads it and shows its number.
    template <typename Targets>
    void loadsPicksFrom(const QString& marker) {
        takesPicksFrom<Targets>(marker, [this](const auto& pick) { card().loadRecord(pick.record, pick.recordNumber); });
    }
    // A picker of another archive hands its choice here under marker: receive
    // copies into the card what the card takes from it. Withdrawn with the card.
    template <typename Targets>
    void takesPicksFrom(const QString& marker, typename Targets::Target receive) {
        Targets::registerTarget(marker, std::move(receive));
        unregister_.push_back([marker] { Targets::unregisterTarget(marker); });
    }
    // The attachment dialog hands the six labels back here under marker;
    // openAttachments is the card's attach command.
    void takesAttachments(const QString& marker);
    void openAttachments();

    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildBar(QWidget* host);
    void cmdGuidaClick();

    CardWindowSpec spec_;
    std::unique_ptr<CardForm> form_;
    QWidget* panel_ = this;
    RegisterCard* card_ = nullptr;
    CardCommands commands_;
    QAbstractButton* cmdGuida_ = nullptr;
    QAbstractButton* cmdEsci_ = nullptr;
    std::vector<QAbstractButton*> bar_;
    QLabel* lblPosizione_ = nullptr;
    QLabel* panInfo_ = nullptr;
    QString attachmentMarker_;
    QStringList unconnectedCommands_;
    std::vector<std::function<void()>> unregister_;
};

}  // namespace qv
