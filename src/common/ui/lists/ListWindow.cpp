/*
 * Shows a filtered list of an archive's records in a ResultPanel, with a progress bar below. fill
 * runs GatherLines and the ordering on BackgroundFill's worker, hands the ordered lines to the
 * panel, then reports any failure when failureBox is set. done cancels a running fill and clears
 * the panel before the dialog closes.
 */
#include "common/ui/lists/ListWindow.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "common/platform/ProgramFolder.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

ListWindow::ListWindow(ListWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    setWindowTitle(config_.caption);
    SizeForResultLines(this, 560);
    auto* root = new QVBoxLayout(this);
    results_ = new ResultPanel(config_, this);
    results_->layout()->setContentsMargins(0, 0, 0, 0);  // the window's own margins suffice
    root->addWidget(results_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgElenco"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento dell'elenco"));
    root->addWidget(progress_);
    fill_ = new BackgroundFill(this, progress_);
    connect(results_, &ResultPanel::chooseRequested, this, &ListWindow::cmdRicarica);
    connect(results_, &ResultPanel::closeRequested, this, &QDialog::reject);
}

void ListWindow::fill() {
    const QString path = programPath(config_.fileName);
    const ListWindowConfig& config = config_;
    // Put in order on the worker too. A failure keeps the lines gathered so
    // far: the worker orders and hands them over as it stops.
    const RecordFilter accepts = config_.acceptsAtFill ? config_.acceptsAtFill() : config_.accepts;
    const LineOrder order = config_.look.order;
    ResultLines ordered;
    const FillOutcome outcome = fill_->run([&](FillProgress& progress) {
        ResultLinesBuilder lines;
        try {
            GatherLines(path, *config.layout, accepts, config.buildLine, lines, &progress);
        } catch (const FillCancelled&) {
            throw;
        } catch (...) {
            // The lines gathered before the failure are ordered like a whole fill's, so they can
            // still be shown.
            ordered = OrderedLines(std::move(lines), order);
            throw;
        }
        ordered = OrderedLines(std::move(lines), order);
    });
    if (outcome.cancelled) return;  // the window was closed meanwhile
    // Lines from a failed fill reach the panel before any message is shown.
    results_->setEntries(std::move(ordered));
    if (config_.failureBox) guardArchive(this, *config_.failureBox, [&] { outcome.rethrow(); });
}

void ListWindow::cmdTrova() { results_->findNext(); }

void ListWindow::cmdStampa() { results_->print(); }

void ListWindow::cmdRicarica() {
    // Any failure closes the window silently.
    results_->reloadChosen();
    accept();
}

void ListWindow::done(int result) {
    fill_->cancel();
    // The panel is emptied on every close, so the next showing starts from a fresh fill.
    results_->clear();
    QDialog::done(result);
}

}  // namespace qv
