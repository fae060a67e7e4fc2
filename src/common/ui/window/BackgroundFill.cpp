#include "common/ui/window/BackgroundFill.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include "common/platform/ThreadStart.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

namespace {
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
FillWorkerHook& workerHook() {
    static FillWorkerHook hook;
    return hook;
}
}  // namespace

void setFillWorkerHook(FillWorkerHook hook) { workerHook() = std::move(hook); }

BackgroundFill::BackgroundFill(QWidget* window, QProgressBar* bar) : QObject(window), window_(window), bar_(bar) {
    quiet_ = new QTimer(this);
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMs);
    connect(quiet_, &QTimer::timeout, this, &BackgroundFill::showBusy);
    tick_ = new QTimer(this);
    tick_->setInterval(100);
    connect(tick_, &QTimer::timeout, this, &BackgroundFill::showProgress);
    if (bar_) bar_->hide();
}

BackgroundFill::~BackgroundFill() {
    // run() is on the stack while it runs, so this is only a safeguard.
    cancel();
}

void BackgroundFill::cancel() {
    if (progress_) progress_->cancel();
}

FillOutcome BackgroundFill::run(const std::function<void(FillProgress&)>& work) {
    if (running_) return {.cancelled = true};
    running_ = true;
    progress_ = std::make_unique<FillProgress>();
    FillOutcome outcome;
    FillProgress& progress = *progress_;
    QThread* worker = QThread::create([&work, &progress, &outcome, hook = workerHook()] {
        const FillProgress::Current current(&progress);
        try {
            if (hook) hook();
            work(progress);
        } catch (const FillCancelled&) {
            outcome.cancelled = true;
        } catch (...) {
            outcome.error = std::current_exception();
        }
    });
    QEventLoop loop;
    bool ended = false;  // set here, on this thread, once the worker has finished
    connect(worker, &QThread::finished, &loop, [&ended, &loop] {
        ended = true;
        loop.quit();
    });
    // With no thread to be had the fill fails at once, its work undone; a
    // wait for a worker that never began would never end, nor would a quit.
    if (!StartThread(*worker)) {
        delete worker;
        progress_.reset();
        running_ = false;
        return {.error = std::make_exception_ptr(NoThreadError())};
    }
    qApp->installEventFilter(this);
    quiet_->start();
    loop.exec();
    // The loop also ends when the program is quitting: the work then stops.
    if (!ended) {
        progress.cancel();
        waitOutOfSight(ended);
    }
    worker->wait();
    delete worker;
    qApp->removeEventFilter(this);
    endBusy();
    if (progress.cancelled()) outcome = {.cancelled = true};
    progress_.reset();
    running_ = false;
    return outcome;
}

void BackgroundFill::waitOutOfSight(const bool& ended) {
    // Work that cannot stop at once (a printer job is finished whole) ends
    // out of sight: the windows go now, and the events go on being handled
    // meanwhile, so that the quitting program never stops answering. No
    // event loop runs any more once the program quits: turn the events here.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    while (!ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool BackgroundFill::eventFilter(QObject* watched, QEvent* event) {
    // No input for the window until its fill is done; painting, resizing and
    // closing go on.
    if (running_ && isInput(event->type()) && watched->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(watched);
        if (w == window_ || window_->isAncestorOf(w)) return true;
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundFill::showBusy() {
    busyShown_ = true;
    hadCursor_ = window_->testAttribute(Qt::WA_SetCursor);
    savedCursor_ = window_->cursor();
    window_->setCursor(Qt::BusyCursor);
    if (bar_) {
        bar_->setValue(0);
        bar_->show();
    }
    showProgress();
    tick_->start();
}

void BackgroundFill::showProgress() {
    if (!bar_ || !progress_) return;
    const qint64 total = progress_->total();
    // The bar counts in thousandths, so that a billion records fit its int range.
    bar_->setRange(0, 1000);
    bar_->setValue(total > 0 ? int(progress_->done() * 1000 / total) : 0);
}

void BackgroundFill::endBusy() {
    quiet_->stop();
    tick_->stop();
    if (!busyShown_) return;
    busyShown_ = false;
    if (hadCursor_) {
        window_->setCursor(savedCursor_);
    } else {
        window_->unsetCursor();
    }
    if (bar_) bar_->hide();
}

int ExecAfterFill(QDialog& dialog, const std::function<void()>& fill) {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    fill();
    if (!dialog.isVisible()) return dialog.result();  // closed while filling
    return dialogs().exec(dialog);
}

}  // namespace qv
