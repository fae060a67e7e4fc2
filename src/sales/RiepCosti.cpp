/*
 * Shows the profit summary as a modal dialog. The constructor lays out a fiscal-code header, a
 * result panel of sale lines with a row for the interval and the total, and a progress bar that a
 * background fill drives. OpenProfitSummary maximizes the window and, through ExecAfterFill, calls
 * fill(). fill() sums the request's file with SumProfits off the GUI thread, then writes the
 * interval, the total and the lines. Printing goes through the result panel with the interval and
 * the total added after the list. Closing cancels any running fill and clears the list before the
 * dialog ends.
 */
#include "sales/RiepCosti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/records/SaleRecord.h"
#include "common/text/Text.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/lists/ResultPanel.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/TabOrder.h"
#include "sales/SalesHelp.h"

namespace qv {

namespace {
// A bold value after its caption. It has no accessible name of its own, so a
// screen reader reads the value shown; the caption is its label.
QLabel* valueLabel(QWidget* parent, const char* name, QLabel* caption) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(label);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
}  // namespace

TfrmRiepCosti::TfrmRiepCosti(ProfitRequest request, QWidget* parent) : QDialog(parent), request_(std::move(request)) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmRiepCosti"));
    setWindowTitle(kProfitCaption);
    SizeForResultLines(this, 600);
    auto* root = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    auto* titCliente = new QLabel(QStringLiteral("C.F. cliente:"), this);
    header->addWidget(titCliente);
    titTipologia = valueLabel(this, "titTipologia", titCliente);
    header->addWidget(titTipologia);
    header->addStretch(1);
    auto* imgGuida = GlyphButton(this, QStringLiteral("imgGuida"), art::Glyph::Help, kHintGuida);
    header->addWidget(imgGuida);
    root->addLayout(header);

    ResultPanelConfig list;
    list.fileName = QString();  // nothing is reloaded from the list
    list.layout = &kSaleLayout;
    list.buildLine = ProfitLine();
    // The panel's print action calls this window's own print, so the empty-list check and the
    // confirmation apply to it as well.
    list.print = [this] { btnStampaClick(); };
    list.listName = QStringLiteral("Vendite dell'intervallo");
    list.look.chooseText = QString();
    // Lines are never chosen by double-click here; the summary only shows, finds and prints them.
    list.look.doubleClickChooses = false;
    list.look.printCaption = QStringLiteral("Stampa riepilogo");
    list.look.closeCaption = QStringLiteral("Esci");
    results_ = new ResultPanel(std::move(list), this);
    results_->layout()->setContentsMargins(0, 0, 0, 0);

    // The totals row is a child of the result panel and is added as one of its panels, so it stays
    // next to the list rather than in the dialog's own layout.
    auto* totals = new QWidget(results_);
    auto* row = new QHBoxLayout(totals);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titIntervallo = new QLabel(QStringLiteral("Intervallo selezionato:"), totals);
    row->addWidget(titIntervallo);
    lblIntervallo = valueLabel(totals, "lblIntervallo", titIntervallo);
    row->addWidget(lblIntervallo);
    row->addStretch(1);
    auto* titTotCosti = new QLabel(QStringLiteral("Totale profitti: €"), totals);
    row->addWidget(titTotCosti);
    lblTotCosti = valueLabel(totals, "lblTotCosti", titTotCosti);
    lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotCosti->setMinimumWidth(120);
    // Shows zero until a successful fill writes the real total.
    lblTotCosti->setText(QStringLiteral("0,00"));
    row->addWidget(lblTotCosti);
    results_->addPanel(totals);
    root->addWidget(results_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgRiepilogo"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento del riepilogo"));
    root->addWidget(progress_);
    // fill() runs its work through this object, which reports into progress_; done() cancels it.
    fill_ = new BackgroundFill(this, progress_);

    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    // lblConta is never shown; fill() stores in it the number of filters that were filled.
    lblConta->hide();

    connect(imgGuida, &QAbstractButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
    // Closing from the panel rejects the dialog, which goes through done() and so cancels any fill
    // still running.
    connect(results_, &ResultPanel::closeRequested, this, &QDialog::reject);
}

// The filter count and the header are set before the slow sum, so they are in place while it runs.
bool TfrmRiepCosti::fill() {
    const ProfitRequest& r = request_;
    lblConta->setText(QString::number(FilledProfitFilters(r.query)));
    const QString code = Trim(r.query.fiscalCode);
    // A fiscal code that trims to empty shows as dashes instead of a blank header.
    titTipologia->setText(code.isEmpty() ? QStringLiteral("- - -") : code);
    ProfitSummary summary;
    // The lambda writes summary by reference; summary is read only after run returns and the
    // outcome has been checked.
    const FillOutcome outcome =
        fill_->run([&](FillProgress& progress) { summary = SumProfits(r.file, r.query, &progress); });
    if (outcome.cancelled) return true;  // the window was closed meanwhile
    // On error the interval, the total and the lines stay as they were; OpenProfitSummary then
    // rejects the window.
    if (outcome.error) return false;
    lblIntervallo->setText(ProfitIntervalText(r.from, r.to));
    lblTotCosti->setText(ProfitTotalText(summary.total));
    results_->setEntries(std::move(summary.lines));  // the focus goes to the find box
    return true;
}

const ResultLines& TfrmRiepCosti::entries() const { return results_->entries(); }

void TfrmRiepCosti::btnStampaClick() {
    // The check reads the panel's lines, so a summary that was never filled or that failed cannot
    // print.
    if (entries().empty()) {
        showWarning(this, kProfitPrintEmpty);
        return;
    }
    if (!dialogs().confirm(this, kProfitPrintQuestion)) return;
    // The summary's own lines follow the list's.
    results_->printList(ProfitPrintTitle(titTipologia->text()),
                        ProfitPrintLines({}, lblIntervallo->text(), lblTotCosti->text()));
}

void TfrmRiepCosti::imgGuidaClick() { showHelp(this, RiepCostiHelpTopic()); }

// Cancelling first stops a fill that is still running before the list is cleared and the dialog
// closes; that fill then reports a cancelled outcome, which fill() treats as success.
void TfrmRiepCosti::done(int result) {
    fill_->cancel();
    results_->clear();
    QDialog::done(result);
}

// filled stays true unless fill() reports a failure. In that case the lambda also rejects the
// window, which ends the modal run, and the caller gets false.
bool OpenProfitSummary(TfrmRiepCosti& window) {
    bool filled = true;
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    ExecAfterFill(window, [&] {
        filled = window.fill();
        if (!filled) window.reject();
    });
    return filled;
}

}  // namespace qv
