/*
 * Builds the panel shared by search and list windows and routes its work. The lines live once in a
 * ResultListModel shown by a ResultListView; find, selection, print and reload all read them
 * through entries() and the single selection. Print and reload run through one BackgroundFill with
 * its progress bar, and a clear asked for while that work still reads the lines is deferred
 * through clearWhenDone_ until the work returns. A choice reaches chooseRequested from the view
 * (Return) or from the viewport's event filter (double click).
 */
#include "common/ui/lists/ResultPanel.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/ProgramFolder.h"
#include "common/records/RecordFile.h"
#include "common/reports/Report.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/lists/ResultListModel.h"
#include "common/ui/lists/ResultListView.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

namespace {
// Shown by findNext when there is nothing to search.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
// What choosing a line does, as a screen reader names it.
const QString kChooseAction = QStringLiteral("Richiama la scheda");
const QString kChooseDescription = QStringLiteral("Richiama i dati della scheda selezionata e chiude la finestra.");
}  // namespace

ResultPanel::ResultPanel(ResultPanelConfig config, QWidget* parent) : QWidget(parent), config_(std::move(config)) {
    auto* root = new QVBoxLayout(this);
    root->addWidget(WrappedText(this, QStringLiteral("Immettere una o più parole consecutive presenti nella scheda "
                                                     "in elenco da cercare e premere il pulsante Trova.")));
    root->addWidget(WrappedText(this, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                                     "chiave di ricerca, fare di nuovo clic su Trova.")));
    auto* findRow = new QHBoxLayout;
    txtTrova_ = NewFieldEdit(this, QStringLiteral("txtTrova"));
    txtTrova_->setAccessibleName(QStringLiteral("Trova"));
    QPushButton* btnTrova = DialogButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    findRow->addWidget(txtTrova_);
    findRow->addWidget(btnTrova);
    root->addLayout(findRow);

    model_ = new ResultListModel(this);
    lstRecords_ = new ResultListView(this);
    lstRecords_->setObjectName(QStringLiteral("lstRecords"));
    // The model is set before the selection-model connect below, because setModel creates the
    // selection model that connect uses.
    lstRecords_->setModel(model_);
    lstRecords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords_->setAccessibleName(config_.listName);
    lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With uniform sizes the view asks one item for its size, which the model answers from
    // setItemSize.
    lstRecords_->setUniformItemSizes(true);
    lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fixed pitch, so the columns of the lines stay aligned.
    QFont mono(ReportFontFamily(QStringLiteral("Courier New")), config_.look.fontSize);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    lstRecords_->setFont(mono);
    // Each line is the configured width wide and one font line plus 2 pixels tall: a font 18
    // pixels high gives 1600 by 20 with the default width.
    model_->setItemSize(QSize(config_.look.itemWidth, QFontMetrics(mono).height() + 2));
    // Double clicks arrive at the viewport, not the view, so the filter sits there.
    lstRecords_->viewport()->installEventFilter(this);
    // Without the choice name Return keeps its usual list behaviour and the lines offer only
    // Toggle.
    if (config_.look.doubleClickChooses) lstRecords_->setChooseAction(kChooseAction, kChooseDescription);
    root->addWidget(lstRecords_, 1);
    if (config_.countLabel) {
        lblTrovate_ = new QLabel(this);
        lblTrovate_->setObjectName(QStringLiteral("lblTrovate"));
        root->addWidget(lblTrovate_);
    }
    if (!config_.look.chooseText.isEmpty()) root->addWidget(WrappedText(this, config_.look.chooseText));
    panels_ = new QVBoxLayout;
    root->addLayout(panels_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgStampa"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento"));
    root->addWidget(progress_);
    fill_ = new BackgroundFill(this, progress_);

    QPushButton* btnStampa = DialogButton(this, QStringLiteral("btnStampa"), config_.look.printCaption);
    QPushButton* btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), config_.look.closeCaption);
    AddButtonRow(root, {btnStampa, btnChiudi});

    // Return in the find box only moves to Trova.
    applyFieldRule(txtTrova_, {.returnTarget = btnTrova});
    connect(btnTrova, &QPushButton::clicked, this, &ResultPanel::findNext);
    connect(btnStampa, &QPushButton::clicked, this, &ResultPanel::print);
    connect(btnChiudi, &QPushButton::clicked, this, &ResultPanel::closeRequested);
    connect(lstRecords_, &ResultListView::chooseRequested, this, &ResultPanel::chooseRequested);
    connect(lstRecords_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultPanel::selectionChanged);
}

void ResultPanel::addPanel(QWidget* panel) { panels_->addWidget(panel); }

std::optional<ListEntry> ResultPanel::selectedEntry() const {
    const int row = selectedRow();
    if (row < 0 || size_t(row) >= entries().size()) return std::nullopt;
    return entries()[size_t(row)];
}

void ResultPanel::setEntries(ResultLines lines) {
    // A new list starts the find afresh from its own key.
    lastKey_.clear();
    txtTrova_->clear();
    model_->setLines(std::move(lines));
    if (lblTrovate_) {
        // With the default prefix and 25 lines the label reads "Il presente riepilogo contiene 25
        // schede."
        lblTrovate_->setText(config_.look.countPrefix + QString::number(model_->lines().size()) +
                             QStringLiteral(" schede."));
    }
    txtTrova_->setFocus();
}

const ResultLines& ResultPanel::entries() const { return model_->lines(); }

void ResultPanel::clear() {
    // Cancelling only asks the work to stop; while it still runs the lines are kept, and printList
    // or loadChosen clears them once the work returns.
    fill_->cancel();
    // The work may still be reading the lines: they go once it has stopped.
    if (fill_->running()) {
        clearWhenDone_ = true;
        return;
    }
    clearWhenDone_ = false;  // a later print or reload keeps the list it shows
    model_->setLines({});
}

int ResultPanel::selectedRow() const {
    const QModelIndexList selected = lstRecords_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ResultPanel::selectRow(int row) {
    const QModelIndex index = model_->index(row);
    lstRecords_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstRecords_->scrollTo(index);
}

void ResultPanel::findNext() {
    if (entries().empty()) {
        showPlain(this, kEmptyList);
        return;
    }
    // With nothing selected the search starts from the first line, which is selected first.
    int selected = selectedRow();
    if (selected < 0) {
        selected = 0;
        selectRow(0);
    }
    const int hit = entries().findNext(selected, txtTrova_->text(), lastKey_);
    if (hit >= 0) selectRow(hit);
}

void ResultPanel::print() {
    // A window's own print replaces the list print entirely, title included.
    if (config_.print) {
        config_.print();
        return;
    }
    printList(config_.printTitleNow ? config_.printTitleNow() : config_.printTitle);
}

void ResultPanel::printList(const QString& title, const QStringList& after) {
    const ResultLines& lines = entries();
    const qsizetype listed = qsizetype(lines.size());
    // Rows past the list come from after: 10 lines and 2 notes make 12 rows, and row 11 is
    // after[1].
    PrintListReport(this, *fill_, title, {listed + after.size(), [&lines, &after, listed](qsizetype row) {
                                              return row < listed ? lines.line(size_t(row)) : after[row - listed];
                                          }});
    // The clear asked for while the print read the lines happens here.
    if (clearWhenDone_) clear();
}

void ResultPanel::reloadChosen() {
    // handBack runs only when a number came back and the window gave a receiver.
    guardSilently([this] {
        RecordBuffer record(*config_.layout);
        const std::optional<qint64> number = loadChosen(record);
        if (number && config_.handBack) config_.handBack(record, *number);
    });
}

std::optional<qint64> ResultPanel::loadChosen(RecordBuffer& record) {
    const std::optional<ListEntry> chosen = selectedEntry();
    if (!chosen) return std::nullopt;
    // The path and layout are taken on this thread; the work captures them and number by
    // reference, and number is read only after run has given its outcome.
    const QString path = programPath(config_.fileName);
    const RecordLayout& layout = *config_.layout;
    const LineBuilder& buildLine = config_.buildLine;
    std::optional<qint64> number;
    const FillOutcome outcome = fill_->run([&](FillProgress& progress) {
        RecordFile file(path, layout);
        number = ReloadChosenRecord(file, *chosen, buildLine, record, &progress);
        file.close();
    });
    // A deferred clear is applied before anything is returned, a cancelled or failed run included.
    if (clearWhenDone_) clear();
    if (outcome.cancelled) return std::nullopt;  // the window was closed meanwhile
    // A failure raised in the work is thrown again here.
    outcome.rethrow();
    return number;
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
    // A double click anywhere in the list, blank area included, asks for the reload.
    if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        config_.look.doubleClickChooses) {
        // The line under the pointer is the chosen one, even if the press
        // that normally selects it did not arrive.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Over blank area the selection stays as it was.
        if (const QModelIndex index = lstRecords_->indexAt(at); index.isValid()) selectRow(index.row());
        Q_EMIT chooseRequested();
        // The event is consumed, so the view's own double-click handling never runs for it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SizeForResultLines(QWidget* window, int height) {
    // The width of a line in the list font, at most the screen's width less 40 and never under
    // 640: a 1024-wide screen gives 984, a 600-wide one 640.
    constexpr int kLineWidth = 1260;
    int width = kLineWidth;
    if (const QScreen* screen = window->screen()) width = std::min(width, screen->availableGeometry().width() - 40);
    window->resize(std::max(width, 640), height);
}

}  // namespace qv
