#pragma once
// Long fills (searches, lists, grids, exports, summaries) run off the GUI
// thread while their window keeps painting and answering the window manager.
//
// The work runs on a worker thread: it opens, scans and closes its record
// file there (PartedScan reports progress and stops when asked) and fills
// plain data that the window shows once run() returns. run() returns when the
// work has ended, so a handler keeps its order (wait label, fill, panels,
// count, focus) and a test reads the result right after calling it. While it
// runs the window takes no input; after about 0.3 s it shows a busy cursor
// and the progress in its bar (a quicker fill shows nothing new). Closing the
// window meanwhile stops the work (cancel()).
//
// Nothing the work throws crosses the thread: run() hands it back, and the
// window reports it by its own rule, rethrowing inside its guard:
//
//     const FillOutcome outcome = fill_->run([&](FillProgress& p) { ... });
//     if (outcome.cancelled) return;
//     if (!guardArchive(this, MessageKind::Plain, [&] { outcome.rethrow(); })) return;
//
// The work must not touch widgets: read what it needs from them before run().
// On its thread the fill's progress is also FillProgress::current(), so that
// shared code it calls (the drawing of a report's pages) can report and stop.
#include <QCursor>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

#include "common/platform/FillProgress.h"

class QDialog;
class QProgressBar;
class QTimer;
class QWidget;

namespace qv {

struct FillOutcome {
    bool cancelled = false;    // the window was closed meanwhile: nothing to show or say
    std::exception_ptr error;  // what the work threw
    bool ok() const { return !cancelled && !error; }
    void rethrow() const {
        if (error) std::rethrow_exception(error);
    }
};

class BackgroundFill : public QObject {
    Q_OBJECT
public:
    // bar: where the progress shows after a moment; null for none (the busy
    // cursor only). The bar is hidden here and shown only during slow fills.
    explicit BackgroundFill(QWidget* window, QProgressBar* bar = nullptr);
    ~BackgroundFill() override;

    // Runs work on a worker thread and returns once it has ended, the
    // window's events handled meanwhile. A run asked for during another one
    // is not started (cancelled); one that can get no thread fails at once,
    // the work not begun (NoThreadError). When the program quits meanwhile, the work
    // is asked to stop and the windows are hidden at once; the events go on
    // being handled until the work has ended.
    FillOutcome run(const std::function<void(FillProgress&)>& work);
    // Asks the running work to stop; run() then returns cancelled.
    void cancel();
    bool running() const { return running_; }

    // How long a fill runs before the busy cursor and the bar show.
    static constexpr int kQuietMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBusy();
    void showProgress();
    void endBusy();
    // The program is quitting and the work has not ended yet.
    void waitOutOfSight(const bool& ended);

    QWidget* window_;
    QPointer<QProgressBar> bar_;
    QTimer* quiet_ = nullptr;
    QTimer* tick_ = nullptr;
    std::unique_ptr<FillProgress> progress_;
    bool running_ = false;
    bool busyShown_ = false;
    bool hadCursor_ = false;  // the window's own cursor, put back afterwards
    QCursor savedCursor_;
};

// Tests put a hook here that each fill's worker runs before the work (one
// that holds the work while the test looks at the window); an empty function
// goes back to none.
using FillWorkerHook = std::function<void()>;
void setFillWorkerHook(FillWorkerHook hook);

// Opens a window that fills itself: shows it modal at once (so it appears
// before a slow fill), runs fill, then hands it to the dialogs seam's modal
// run unless the user closed it meanwhile. Returns the dialog's result.
int ExecAfterFill(QDialog& dialog, const std::function<void()>& fill);

}  // namespace qv
