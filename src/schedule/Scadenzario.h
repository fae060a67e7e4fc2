#pragma once
// The schedule of deadlines and appointments: one window with two panels that
// take turns. The start screen (panAvvio), shown each time the main menu opens
// the window, counts the current year's imminent deadlines, announces them
// with a picture and the warning sound, lists them, lists a calendar day's or
// month's deadlines, and opens a year; the card panel (panContainer) then
// edits that year's ".sca" file one record at a time.
#include <memory>

#include "common/platform/HelpTopic.h"
#include "common/ui/card/CardWindow.h"
#include "common/ui/print/ReportPrint.h"

class QCloseEvent;

namespace qv {

class ImminentCountAhead;
class ScheduleStartScreen;
class YearlyHead;

inline const QString kScadenzarioCaption = QStringLiteral(" Quorvane 3.0 - Scadenzario e Appuntamenti");
// Followed by the year that is open.
inline const QString kScadenzarioYearCaption = QStringLiteral(" Quorvane 3.0 - Scadenzario e appuntamenti anno ");
inline const QString kWarningSoundFile = QStringLiteral("Avviso.mp3");

inline const QString kAvvisoRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.");
inline const QString kPagatoreRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
inline const QString kCodFiscPagatoreRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");
inline const QString kDettagliRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la causale della scadenza.");

class TfrmScadenzario : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);
    ~TfrmScadenzario() override;

    static const HelpTopic& helpTopic();

    // The main menu's call before it shows the window: the start screen, the
    // current year proposed, the imminent deadlines counted and announced
    // once the count is on the screen; then the warning sound read for the
    // next time.
    void openedFromMenu() override;
    // The same, showing the count the schedule tile's click began
    // (StartImminentCount) when it counts the same file on the same day; else,
    // or when null, the year is counted now.
    void openedFromMenu(std::unique_ptr<ImminentCountAhead> begun);

    ScheduleStartScreen& startScreen() const { return *panAvvio_; }
    // The open year's file (lblFile) and its name in the program folder.
    QString file() const;
    QString fileName() const;

    // Handlers, also driven by tests.
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void imgGuidaClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<CardField> fieldTable();
    std::vector<CardRule> saveChecks();
    void showStartScreen();
    void countImminent(std::unique_ptr<ImminentCountAhead> begun);
    void beforeSave();
    void newCardDefaults();
    void cmdTrovaClick();
    void print(CardOutput output);

    std::unique_ptr<YearlyHead> head_;
    ScheduleStartScreen* panAvvio_ = nullptr;
};

// The single instance, created at start-up.
extern TfrmScadenzario* frmScadenzario;

// The window set: creates frmScadenzario hidden and puts it under the main
// menu's schedule tile. The end of the run frees it.
void CreateScadenzarioWindow();
void DestroyScadenzarioWindow();

// The start screen's count begun now, for the schedule tile's click to hand
// to the window's opening (the tile's head start): the year is read while the
// click makes the window (when not made yet) and shows it. Null when nothing
// was begun.
std::unique_ptr<ImminentCountAhead> StartImminentCount();

// Gets the warning sound ready ahead, its player loaded off the GUI thread
// and the file decoded, so that the first warning starts at once: for the
// start-up, once the main menu is on the screen.
void PrepareWarningSound();

}  // namespace qv
