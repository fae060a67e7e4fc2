// Every window fits the screen it is designed for: a 1024 by 768 screen, on
// which a maximised window has a client area of 1016 by 713 (test_app runs on
// an offscreen screen that leaves a maximised window just that much, see
// tests/CMakeLists.txt). Every control
// a person can use must lie inside its window, or inside a scroll area that
// brings it into view.
//
// The windows are reached as a person reaches them: the login and the main
// menu first, then every button of every window opened, each window checked
// the first time it shows. Modal windows are shown without their modal loop
// and checked the same way; every message and question is answered "no".
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <set>

#include <gtest/gtest.h>

#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/ModuleWindows.h"
#include "shell/Password.h"
#include "staff/Istruttori.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

const QSize kDesignedClientArea(1016, 713);

// What a person can use: buttons and clickable pictures, check boxes, edits,
// combo boxes, spin boxes, lists and grids.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// A control's own parts (a combo box's edit, a grid's header) go with it.
bool partOfAnotherControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (isControl(p)) return true;
    }
    return false;
}

QString sizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

QString describe(const QWidget* w, const QWidget* window) {
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return QStringLiteral("%1 %2 at %3,%4 (%5x%6)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height());
}

// Empty when the whole control can be brought into view; otherwise why not.
QString unreachable(const QWidget* control, const QWidget* window) {
    QRect r = control->rect();
    const QWidget* p = control;
    while (p != window) {
        const QWidget* parent = p->parentWidget();
        auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && parent == area->viewport()) {
            // p scrolls inside the area, in the directions that have a scroll
            // bar: the control is reached when it fits the view. From here on
            // the area itself must be in view.
            const QRect view = QRect(QPoint(0, 0), parent->size()).translated(-p->pos());
            const bool across = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool down = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            if ((across ? r.width() > view.width() : r.left() < view.left() || r.right() > view.right()) ||
                (down ? r.height() > view.height() : r.top() < view.top() || r.bottom() > view.bottom())) {
                return QStringLiteral("out of the view of %1").arg(describe(area, window));
            }
            r = area->rect();
            p = area;
            continue;
        }
        r.translate(p->pos());
        if (!parent->rect().contains(r)) {
            return parent == window ? QStringLiteral("past the edge of the window")
                                    : QStringLiteral("cut off by %1").arg(describe(parent, window));
        }
        p = parent;
    }
    return {};
}

// Lets a shown window take its size and lay itself out.
void settle(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
    if (window->isMaximized()) {
        const QSize screen = window->screen()->availableGeometry().size();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().size() == screen; }, 20000));
    }
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QStringList misplacedControls(QWidget* window) {
    QStringList out;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry())) {
        out << QStringLiteral("the window (%1x%2) is larger than the screen")
                   .arg(window->frameGeometry().width())
                   .arg(window->frameGeometry().height());
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !isControl(w) || !w->isVisibleTo(window) || partOfAnotherControl(w, window)) {
            continue;
        }
        const QString why = unreachable(w, window);
        if (!why.isEmpty()) out << describe(w, window) + QStringLiteral(": ") + why;
    }
    return out;
}

// Answers every box "no" and, instead of running a modal window, shows it
// without its loop and lets the test check it.
class ProbingDialogs : public Dialogs {
public:
    std::function<void(QDialog&)> probe;

    void message(QWidget*, MessageKind, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return false; }
    int exec(QDialog& dialog) override {
        // Qt's own dialogs (the print dialog, ours only in its name check)
        // are not ours to lay out.
        if (QByteArray(dialog.metaObject()->className()).startsWith("qv::") && !dialog.inherits("QPrintDialog") &&
            probe)
            probe(dialog);
        return QDialog::Rejected;
    }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFile(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

class ScreenFit : public SeamTest {
protected:
    ScreenFit() {
        setDialogs(&probing_);
        probing_.probe = [this](QDialog& dialog) { visit(&dialog, depth_ + 1); };
        CreateWindowSet();
        EnsureModuleWindows();
    }
    ~ScreenFit() override {
        DestroyWindowSet();
        setDialogs(&dialogs);
    }

    // Checks a window the first time it shows, then presses each of its
    // buttons and visits what they open.
    void visit(QWidget* window, int depth) {
        const QString name = window->objectName() + QLatin1Char('|') + window->windowTitle();
        if (!visited_.insert(name).second) return;
        const bool wasHidden = !window->isVisible();
        if (wasHidden) window->show();
        settle(window);
        if (window->isMaximized()) {
            EXPECT_EQ(sizeText(window->size()), sizeText(kDesignedClientArea)) << name.toStdString();
            // Scrolling down is allowed; a form wider than the screen is not.
            for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
                if (qobject_cast<const QScrollArea*>(area)) {
                    EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                        << name.toStdString() << ": " << describe(area, window).toStdString() << " scrolls sideways";
                }
            }
        }
        for (const QString& problem : misplacedControls(window)) {
            ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
        }
        checked_ << window->objectName();
        if (depth <= kMaxDepth) pressEveryButton(window, depth);
        if (wasHidden) window->hide();
    }

    void pressEveryButton(QWidget* window, int depth) {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->window() == window) buttons << b;
        }
        const int saved = depth_;
        depth_ = depth;
        for (const QPointer<QAbstractButton>& b : std::as_const(buttons)) {
            if (!b || !b->isEnabled()) continue;
            // An earlier button closed the window: open it again, as a person would.
            if (!window->isVisible()) window->show();
            // A button that drops down a menu would wait in the menu's loop.
            if (auto* tool = qobject_cast<QToolButton*>(b.data()); tool && tool->menu()) continue;
            b->click();
            QCoreApplication::processEvents();
            visitShownWindows(depth);
        }
        depth_ = saved;
    }

    void visitShownWindows(int depth) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->objectName().isEmpty()) visit(w, depth);
        }
    }

    static constexpr int kMaxDepth = 3;
    ProbingDialogs probing_;
    std::set<QString> visited_;
    int depth_ = 0;
    QStringList checked_;
};

TEST_F(ScreenFit, EveryWindowShowsEveryControlOnA1024By768Screen) {
    ASSERT_EQ(sizeText(QGuiApplication::primaryScreen()->availableGeometry().size()),
              sizeText(kDesignedClientArea + QSize(4, 4)))
        << "run through ctest: test_app needs the offscreen screen of tests/data/screen-1024x768.json";
    frmPassword->showLogin();
    visit(frmPassword, 0);
    frmAvvio->showMenu();
    visit(frmAvvio, 0);
    // Every window the window set made was reached, and the modal windows
    // behind the buttons too (a search of each archive, an entry window).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith(QStringLiteral("frm"))) {
            EXPECT_TRUE(checked_.contains(w->objectName())) << w->objectName().toStdString();
        }
    }
    for (const char* modal : {"frmTrovaClienti", "frmTrovaIstruttori", "frmTrovaMagazzino", "frmTrovaChiamate",
                              "frmTrovaRegistro", "frmTrovaScadenzario", "frmInserisciTel", "frmAllegaCartella"}) {
        EXPECT_TRUE(checked_.contains(QString::fromLatin1(modal))) << modal;
    }
}

// The staff card's form scrolls: each field Return reaches comes into view,
// however far down the form it lies. The window is made short enough that
// the form cannot fit, whatever its layout.
TEST_F(ScreenFit, ReturnBringsEachFieldOfTheStaffCardIntoView) {
    frmIstruttori->openedFromMenu();
    ASSERT_TRUE(showActive(*frmIstruttori));
    settle(frmIstruttori);
    auto* scroller = frmIstruttori->findChild<QScrollArea*>(QStringLiteral("scrScheda"));
    ASSERT_NE(scroller, nullptr);
    frmIstruttori->showNormal();
    const int formHeight = scroller->widget()->minimumSizeHint().height();
    frmIstruttori->resize(frmIstruttori->width(),
                          frmIstruttori->height() - scroller->viewport()->height() + formHeight / 2);
    settle(frmIstruttori);
    const std::vector<QWidget*>& chain = frmIstruttori->form().returnChain();
    int below = 0;  // fields first out of view: the case under test
    for (QWidget* field : chain) {
        if (field->mapTo(scroller->viewport(), QPoint(0, field->height())).y() > scroller->viewport()->height()) ++below;
    }
    ASSERT_GT(below, 0) << "the form fits the short window: nothing to scroll";
    chain.front()->setFocus();
    for (size_t i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* field = chain[i % chain.size()];
        ASSERT_TRUE(field == QApplication::focusWidget() || field->isAncestorOf(QApplication::focusWidget()))
            << field->objectName().toStdString();
        const QRect shown(field->mapTo(scroller->viewport(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << field->objectName().toStdString();
    }
}

}  // namespace
}  // namespace qv::test
