#pragma once
// The list window shared by every list of records (customers to recontact,
// and the later lists of the other archives): the records a filter accepts,
// one fixed-width line each, sorted (or in file order), in the result panel
// (find-next, print, a double click that hands the chosen line's own record
// to its target). Each list is a configuration of this window.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/search/Search.h"
#include "common/ui/lists/ResultPanel.h"
#include "common/ui/window/Dialogs.h"

class QProgressBar;

namespace qv {

class BackgroundFill;

// The panel's file, line, target, print title and list name, plus:
struct ListWindowConfig : ResultPanelConfig {
    QString caption;  // window title
    // Which records are listed. Like buildLine it runs on the fill's worker
    // threads: a pure function of the record's bytes.
    RecordFilter accepts;
    // Instead of accepts: a filter made afresh at the start of each fill, on
    // the window's thread (one that compares with today reads the clock once).
    std::function<RecordFilter()> acceptsAtFill;
    // A file that cannot be opened or read: the archive-access message in a
    // box of this kind; none: silently. The lines read before stay.
    std::optional<MessageKind> failureBox = std::nullopt;
};

class ListWindow : public QDialog {
    Q_OBJECT
public:
    explicit ListWindow(ListWindowConfig config, QWidget* parent = nullptr);

    // Reads the file into the list, off the GUI thread, and returns once the
    // list is shown; a failure stops (said in failureBox, if any), keeping the
    // lines read so far. The opener calls it for each showing (OpenFilled).
    void fill();

    // Handlers, also driven by tests.
    void cmdTrova();
    void cmdStampa();
    void cmdRicarica();

    const ResultLines& entries() const { return results_->entries(); }
    void done(int result) override;

private:
    ListWindowConfig config_;
    ResultPanel* results_ = nullptr;
    QProgressBar* progress_ = nullptr;  // under the list during a slow fill
    BackgroundFill* fill_ = nullptr;
};

}  // namespace qv
