/*
 * Builds the report preview window: a toolbar of print, zoom, full-screen, thumbnail,
 * page-navigation and close buttons above a Qt print preview widget that draws on the dialog's own
 * printer_. The preview widget asks for its pages through paintRequested, which applies the
 * report's page setup again and renders the document with RenderReport, clearing renderedWell_ on
 * any failure. Every page move, whether from the buttons or from the spin box, goes through
 * goToPage, which clamps to the page count. showPageState then brings the spin box, the page
 * view's accessible name and the four navigation buttons into line with the page shown. Printing
 * from the window is handed to PrintCardReport as a plain print job.
 */
#include "common/ui/print/ReportPreview.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <algorithm>
#include <QIcon>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/print/ReportPrint.h"
#include "common/ui/print/ReportRenderer.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

namespace {

// Qt's print support carries the usual preview pictures; the window's own
// buttons (full screen, close) come from the style.
QIcon previewIcon(const char* name) {
    // Each call adds two files from the same Qt resource folder, one per size: the name "zoom-in"
    // gives zoom-in-24.png and zoom-in-32.png. With both sizes in the icon, Qt picks the one
    // nearest the size a button asks for.
    const QString base = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png");
    QIcon icon;
    for (const char* size : {"24", "32"}) icon.addFile(base.arg(QLatin1String(name), QLatin1String(size)));
    return icon;
}

// Each zoom button multiplies or divides the scale by this factor, so two presses of zoom in give
// 1.25 × 1.25 ≈ 1.56 times the size.
constexpr double kZoomStep = 1.25;
// The window opens at this share of the screen's available area in each direction. For example,
// 1920×1040 available gives 1536×832.
constexpr double kScreenShare = 0.8;

}  // namespace

// doc_ is held by value, so the window draws its own copy of the document. SetUpPrinter runs
// before the preview widget exists, so the widget's first layout already uses the report's A4 size
// and orientation.
ReportPreview::ReportPreview(const ReportDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("dlgAnteprima"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    SetUpPrinter(printer_, doc_);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barAnteprima"));
    bar->setAccessibleName(QStringLiteral("Anteprima"));
    root->addWidget(bar);
    // The widget draws into printer_, a member that lives as long as the dialog. FitInView starts
    // the window with one whole page in sight.
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("pvwAnteprima"));
    preview_->setAccessibleName(QStringLiteral("Pagine del documento"));
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    root->addWidget(preview_, 1);
    // The pages' own view takes the focus when the window opens: a screen
    // reader says which page it is on (showPageState).
    pageView_ = preview_->findChild<QGraphicsView*>();

    // Every button is owned by the dialog and appended to the bar, so the order of the calls below
    // is the toolbar's order from left to right.
    auto add = [this, bar](const char* name, const QString& tip, const QIcon& icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(tip);  // shown when the style has no picture
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setIcon(icon);
        button->setAutoRaise(true);
        bar->addWidget(button);
        return button;
    };
    QToolButton* print = add("btnStampa", QStringLiteral("Stampa"), previewIcon("printer"));
    bar->addSeparator();
    QToolButton* zoomIn = add("btnIngrandisci", QStringLiteral("Ingrandisci"), previewIcon("zoom-in"));
    QToolButton* zoomOut = add("btnRiduci", QStringLiteral("Riduci"), previewIcon("zoom-out"));
    QToolButton* fit = add("btnAdatta", QStringLiteral("Adatta alla pagina"), previewIcon("zoom-fit-page"));
    bar->addSeparator();
    QToolButton* fullScreen = add("btnSchermoIntero", QStringLiteral("Schermo intero"),
                                  style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    // Checkable, so one button both enters and leaves full screen through its toggled state.
    fullScreen->setCheckable(true);
    QToolButton* thumbnails = add("btnMiniature", QStringLiteral("Miniature"), previewIcon("view-pages-overview"));
    thumbnails->setCheckable(true);
    bar->addSeparator();
    first_ = add("btnPrimaPagina", QStringLiteral("Prima pagina"), previewIcon("go-first"));
    previous_ = add("btnPaginaPrecedente", QStringLiteral("Pagina precedente"), previewIcon("go-previous"));
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName(QStringLiteral("txtPagina"));
    pageBox_->setAccessibleName(QStringLiteral("Numero di pagina"));
    pageBox_->setToolTip(QStringLiteral("Numero di pagina"));
    pageBox_->setKeyboardTracking(false);  // a typed number moves on Return or on leaving
    pageBox_->setAlignment(Qt::AlignRight);
    bar->addWidget(pageBox_);
    next_ = add("btnPaginaSuccessiva", QStringLiteral("Pagina successiva"), previewIcon("go-next"));
    last_ = add("btnUltimaPagina", QStringLiteral("Ultima pagina"), previewIcon("go-last"));
    bar->addSeparator();
    QToolButton* close = add("btnChiudi", QStringLiteral("Chiudi"), style()->standardIcon(QStyle::SP_DialogCloseButton));

    // Runs each time the widget needs its pages drawn again. A failed render only clears
    // renderedWell_ and nothing sets it back, so one bad redraw stays visible to the caller after
    // the window closes.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        // Whatever happened to the printer, the report's own page is drawn.
        SetUpPrinter(*target, doc_);
        if (!RenderReport(doc_, *target)) renderedWell_ = false;
    });
    // previewChanged comes once the widget holds its new pages, so the count and current page read
    // by showPageState are current.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageState);
    connect(print, &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(zoomIn, &QToolButton::clicked, preview_, [this] { preview_->zoomIn(kZoomStep); });
    connect(zoomOut, &QToolButton::clicked, preview_, [this] { preview_->zoomOut(kZoomStep); });
    connect(fit, &QToolButton::clicked, preview_, &QPrintPreviewWidget::fitInView);
    connect(fullScreen, &QToolButton::toggled, this, &ReportPreview::setFullScreen);
    // Leaving the thumbnails goes back to one page at a time and fits that page in the view again.
    connect(thumbnails, &QToolButton::toggled, preview_, [this](bool on) {
        if (on) {
            preview_->setAllPagesViewMode();
        } else {
            preview_->setSinglePageViewMode();
            preview_->fitInView();
        }
    });
    connect(first_, &QToolButton::clicked, this, [this] { goToPage(1); });
    // Previous and next step from the widget's own current page, not from the spin box. Because
    // goToPage clamps, previous on page 1 stays on page 1.
    connect(previous_, &QToolButton::clicked, this, [this] { goToPage(preview_->currentPage() - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { goToPage(preview_->currentPage() + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { goToPage(preview_->pageCount()); });
    // With keyboard tracking off, valueChanged comes only on Return or on leaving the box.
    // showPageState blocks this signal while it sets the box, so its own update never loops back
    // here.
    connect(pageBox_, &QSpinBox::valueChanged, this, &ReportPreview::goToPage);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);

    // Sets the navigator even when no pages are counted yet: the box then shows 1 / 1 and all four
    // navigation buttons are disabled.
    showPageState();
    // The size follows the parent's screen, or the primary screen when there is no parent; with no
    // screen at all, the dialog keeps its default size.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) resize(screen->availableGeometry().size() * kScreenShare);
}

// Sends the same document through the print seam as the card's print command. The file name is
// read only for PDF output, so none is passed.
void ReportPreview::printReport() { PrintCardReport(this, doc_, CardOutput::Print, {}); }

// Remembers whether the window was maximized before going full screen, so leaving full screen
// restores that state rather than always the normal size.
void ReportPreview::setFullScreen(bool on) {
    if (on) {
        wasMaximized_ = isMaximized();
        showFullScreen();
    } else if (wasMaximized_) {
        showMaximized();
    } else {
        showNormal();
    }
}

// With no pages nothing moves. Otherwise the page is clamped to 1..count: with 7 pages, 0 goes to
// 1 and 9 goes to 7.
void ReportPreview::goToPage(int page) {
    const int count = preview_->pageCount();
    if (count < 1) return;
    preview_->setCurrentPage(std::clamp(page, 1, count));
    showPageState();
}

void ReportPreview::showPageState() {
    // At least one page is counted, so the box's range stays valid before any page exists. For
    // page 3 of 5, the box shows 3 / 5 and all four buttons are enabled.
    const int count = std::max(preview_->pageCount(), 1);
    const int current = std::clamp(preview_->currentPage(), 1, count);
    {
        // Blocked so that setting the range and the value emits no valueChanged into goToPage.
        const QSignalBlocker quiet(pageBox_);
        pageBox_->setRange(1, count);
        pageBox_->setSuffix(QStringLiteral(" / %1").arg(count));
        pageBox_->setValue(current);
    }
    if (pageView_) pageView_->setAccessibleName(QStringLiteral("Pagina %1 di %2").arg(current).arg(count));
    // First and previous are disabled on page 1; next and last are disabled on the last page.
    first_->setEnabled(current > 1);
    previous_->setEnabled(current > 1);
    next_->setEnabled(current < count);
    last_->setEnabled(current < count);
}

}  // namespace qv
