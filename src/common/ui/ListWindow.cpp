/*
 * Builds a dialog around a ResultPanel. fill reads the configured record file and keeps each
 * record the filter accepts as a built line with its record number. It then sorts the entries and
 * hands them to the panel. A choose request from the panel reloads the chosen entry and accepts; a
 * close request rejects.
 */
#include "common/ui/ListWindow.h"

#include <QVBoxLayout>

#include "common/RecordFile.h"
#include "common/ui/ArchiveGuard.h"

namespace qv {

ListWindow::ListWindow(ListWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    setWindowTitle(config_.caption);
    SizeForResultLines(this, 560);
    auto* root = new QVBoxLayout(this);
    results_ = new ResultPanel(config_, this);
    results_->layout()->setContentsMargins(0, 0, 0, 0);  // the window's own margins suffice
    root->addWidget(results_);
    connect(results_, &ResultPanel::chooseRequested, this, &ListWindow::cmdRicarica);
    connect(results_, &ResultPanel::closeRequested, this, &QDialog::reject);
}

void ListWindow::fill() {
    std::vector<ListEntry> entries;
    const auto work = [&] {
        RecordFile file = RecordFile::OpenOrCreate(config_.fileName, *config_.layout);
        RecordBuffer record(*config_.layout);
        file.scan([&](qint64 index, const char* bytes) {
            if (!config_.accepts(bytes)) return;
            record.assign(bytes);
            // The scan's index starts at 0 and the stored number starts at 1, so the first record
            // in the file is listed as 1.
            entries.push_back({config_.buildLine(record), index + 1});
        });
        file.close();
    };
    // With a failure box, a failed read goes through guardArchive with that box; without one it
    // goes through guardSilently. Entries pushed before the failure stay in the vector and are
    // still sorted and shown.
    if (config_.failureBox) {
        guardArchive(this, *config_.failureBox, work);
    } else {
        guardSilently(work);
    }
    SortListEntries(entries);
    results_->setEntries(std::move(entries));
}

void ListWindow::cmdTrova() { results_->findNext(); }

void ListWindow::cmdStampa() { results_->print(); }

void ListWindow::cmdRicarica() {
    // Any failure closes the window silently.
    results_->reloadChosen();
    accept();
}

// Accept and reject both end here, so the panel is cleared however the window closes.
void ListWindow::done(int result) {
    results_->clear();
    QDialog::done(result);
}

}  // namespace qv
