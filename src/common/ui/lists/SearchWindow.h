#pragma once
// The search window shared by every archive: a criteria panel, then the result
// panel (one-line summaries, sorted or in file order, find-next, print) whose
// double click hands the chosen record to the window named by the hidden
// marker label. Each search is a configuration of this window.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "common/records/RecordLayout.h"
#include "common/search/Search.h"
#include "common/ui/lists/ResultPanel.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace qv {

class BackgroundFill;

struct SearchField {
    const char* objectName;  // e.g. "txtCliente"
    QString caption;
    int field;               // the record field it searches
};

struct SearchWindowConfig {
    QString caption;   // window title
    QString fileName;  // in the program folder
    const RecordLayout* layout = nullptr;
    std::vector<SearchField> criteria;  // in Return order
    // Runs on the search's worker threads: a pure function of the record (a
    // table of pieces is fastest).
    LineBuilder buildLine;
    // Hands the chosen record and its 1-based number to the target of the
    // trimmed marker (an unknown marker: nothing).
    std::function<void(const QString& marker, const RecordBuffer& record, qint64 recordNumber)> handBack;
    QString printTitle;  // title of the printed list
    ResultListLook look = {};
};

class SearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchWindow(SearchWindowConfig config, QWidget* parent = nullptr);

    // The opener names its window before showing the search.
    void setMarker(const QString& marker);
    // The marker as the hand-back compares it: trimmed.
    QString marker() const;

    // Handlers, also driven by tests. The search runs off the GUI thread and
    // cmdCerca returns once the list is shown (BackgroundFill).
    void cmdCerca();
    void cmdTrova();
    void cmdRicarica();

    const ResultLines& entries() const { return panContainer_->entries(); }
    // The result panel, for a window that chooses its own way (a click and
    // its own buttons rather than a double click).
    ResultPanel* results() const { return panContainer_; }

    void done(int result) override;

private:
    void showWaitLabel();

    SearchWindowConfig config_;
    std::vector<QLineEdit*> criteria_;
    QWidget* panAvvio_ = nullptr;
    ResultPanel* panContainer_ = nullptr;  // its last find key starts empty with each new window
    QLabel* lblAttendere_ = nullptr;
    QProgressBar* progress_ = nullptr;  // beside the wait label during a slow search
    QLabel* lblMemory_ = nullptr;
    BackgroundFill* fill_ = nullptr;
};

}  // namespace qv
