/*
 * Builds and runs a search dialog over one record file, shaped by a SearchWindowConfig. The
 * criteria panel collects one text per configured field. cmdCerca searches the file with them,
 * fills the result list and swaps to the result panel; there cmdTrova finds the next line holding
 * a key, and Stampa passes the lines to the registered list printer. A double click in the list
 * calls cmdRicarica, which reloads the selected record, hands it back through the config's
 * handBack with the marker text, and closes the window. entries_ and lines_ stay parallel to the
 * list rows, so one row index picks both.
 */
#include "common/ui/SearchWindow.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Text.h"
#include "common/ui/ArchiveGuard.h"
#include "common/ui/Dialogs.h"
#include "common/ui/FieldRules.h"

namespace qv {

namespace {
// A function-local static, built on first use. It stays empty until setListPrinter stores a
// printer, and Stampa does nothing while it is empty.
ListPrinter& listPrinter() {
    static ListPrinter printer;
    return printer;
}

// Shown by cmdTrova when the result list has no lines.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

QLabel* text(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// The object name lets tests and name lookups find the button, and the caption doubles as its
// accessible name.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);  // Return in a field only moves the focus
    return b;
}

// A row of buttons at the right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* b : buttons) row->addWidget(b);
    return row;
}

// The label starts hidden; code decides when, or whether, it shows.
QLabel* hiddenLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}
}  // namespace

// Replaces the printer for every window, open ones included, because Stampa reads it again at each
// click.
void setListPrinter(ListPrinter printer) { listPrinter() = std::move(printer); }

SearchWindow::SearchWindow(SearchWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    setWindowTitle(config_.caption);
    auto* root = new QVBoxLayout(this);

    // Criteria panel.
    panAvvio_ = new QWidget(this);
    panAvvio_->setObjectName(QStringLiteral("panAvvio"));
    auto* avvio = new QVBoxLayout(panAvvio_);
    avvio->addWidget(text(panAvvio_, QStringLiteral("Immettere nei campi prescelti una o più parole consecutive "
                                                    "presenti nelle schede da trovare e premere il pulsante Cerca.")));
    avvio->addWidget(text(panAvvio_, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    avvio->addWidget(text(panAvvio_, QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                                    "contemporaneamente.")));
    auto* grid = new QGridLayout;
    // One line edit per configured criterion, in config order. criteria_[i] pairs with
    // config_.criteria[i], and cmdCerca relies on this.
    for (const auto& c : config_.criteria) {
        auto* field = new QLineEdit(panAvvio_);
        field->setObjectName(QString::fromLatin1(c.objectName));
        field->setAccessibleName(c.caption);
        auto* label = new QLabel(c.caption, panAvvio_);
        label->setBuddy(field);
        // The row is the count placed so far, so criterion i sits on grid row i.
        const int row = static_cast<int>(criteria_.size());
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        criteria_.push_back(field);
    }
    avvio->addLayout(grid);
    lblAttendere_ = hiddenLabel(panAvvio_, "lblAttendere", QStringLiteral("Ricerca schede in corso. Attendere..."));
    avvio->addWidget(lblAttendere_);
    // lblMemory_ is never added to a layout; it only carries the text given to setMarker.
    lblMemory_ = hiddenLabel(panAvvio_, "lblMemory", QString());
    auto* btnCerca = button(panAvvio_, "btnCerca", QStringLiteral("Cerca"));
    auto* btnAnnulla = button(panAvvio_, "btnAnnulla", QStringLiteral("Chiudi"));
    avvio->addLayout(buttonRow({btnCerca, btnAnnulla}));
    root->addWidget(panAvvio_);

    // Result panel.
    panContainer_ = new QWidget(this);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    auto* container = new QVBoxLayout(panContainer_);
    container->addWidget(text(panContainer_, QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                                            "scheda in elenco da cercare e premere il pulsante Trova.")));
    container->addWidget(text(panContainer_, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                                            "chiave di ricerca, fare di nuovo clic su Trova.")));
    auto* findRow = new QHBoxLayout;
    txtTrova_ = new QLineEdit(panContainer_);
    txtTrova_->setObjectName(QStringLiteral("txtTrova"));
    txtTrova_->setAccessibleName(QStringLiteral("Trova"));
    btnTrova_ = button(panContainer_, "btnTrova", QStringLiteral("Trova"));
    findRow->addWidget(txtTrova_);
    findRow->addWidget(btnTrova_);
    container->addLayout(findRow);
    lstRecords_ = new QListWidget(panContainer_);
    lstRecords_->setObjectName(QStringLiteral("lstRecords"));
    lstRecords_->setAccessibleName(QStringLiteral("Schede trovate"));
    lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords_->setUniformItemSizes(true);
    lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A typewriter-style font gives every character of the summary lines the same width.
    QFont mono(QStringLiteral("Courier New"), 12);
    mono.setStyleHint(QFont::TypeWriter);
    lstRecords_->setFont(mono);
    // Mouse events in a list arrive at its viewport, so double clicks are caught there by
    // eventFilter.
    lstRecords_->viewport()->installEventFilter(this);
    container->addWidget(lstRecords_, 1);
    lblTrovate_ = new QLabel(panContainer_);
    lblTrovate_->setObjectName(QStringLiteral("lblTrovate"));
    container->addWidget(lblTrovate_);
    container->addWidget(text(panContainer_, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con "
                                                            "un doppio clic.")));
    auto* btnStampa = button(panContainer_, "btnStampa", QStringLiteral("Stampa"));
    auto* btnChiudi = button(panContainer_, "btnChiudi", QStringLiteral("Chiudi"));
    container->addLayout(buttonRow({btnStampa, btnChiudi}));
    // Only the criteria panel shows at first. cmdCerca swaps the panels after a successful search.
    panContainer_->hide();
    root->addWidget(panContainer_);

    // Return walks the criteria round; in the find box it only moves to Trova.
    for (size_t i = 0; i < criteria_.size(); ++i) {
        // Each criterion's Return goes to the next one, and the last wraps to the first: with
        // three criteria, 0 goes to 1, 1 to 2 and 2 to 0. With no criteria the loop does not run,
        // so the modulo never divides by zero.
        applyFieldRule(criteria_[i], {.returnTarget = criteria_[(i + 1) % criteria_.size()]});
    }
    applyFieldRule(txtTrova_, {.returnTarget = btnTrova_});

    // The wait label shows on mouse-down, painted before the click runs the search.
    connect(btnCerca, &QPushButton::pressed, this, [this] { showWaitLabel(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { cmdCerca(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnTrova_, &QPushButton::clicked, this, [this] { cmdTrova(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] {
        // Printing runs inside guardSilently. With no printer registered the click does nothing.
        if (listPrinter()) guardSilently([this] { listPrinter()(this, config_.printTitle, lines_); });
    });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { reject(); });

    if (!criteria_.empty()) criteria_.front()->setFocus();
}

void SearchWindow::setMarker(const QString& marker) { lblMemory_->setText(marker); }

void SearchWindow::showWaitLabel() {
    lblAttendere_->show();
    // repaint paints at once instead of waiting for the event loop, which the search that follows
    // holds up.
    lblAttendere_->repaint();
}

void SearchWindow::cmdCerca() {
    // The label is shown again here because cmdCerca is public and may run without a press of the
    // button.
    showWaitLabel();
    std::vector<SearchCriterion> criteria;
    // Each criterion text is paired by index with the record field its configuration names.
    for (size_t i = 0; i < criteria_.size(); ++i) criteria.push_back({config_.criteria[i].field, criteria_[i]->text()});
    std::vector<ListEntry> found;
    // The file is opened, searched and closed inside guardArchive. found moves into entries_ only
    // once the guard reports success, so a failed search leaves the earlier results untouched.
    const bool ok = guardArchive(this, MessageKind::Plain, [&] {
        RecordFile file = RecordFile::OpenOrCreate(config_.fileName, *config_.layout);
        found = SearchRecords(file, criteria, config_.buildLine);
        file.close();
    });
    if (!ok) return;  // stays on the criteria panel; the user may search again
    entries_ = std::move(found);
    fillList();
    // %1 is the number of entries found; 12 entries gives "contiene 12 schede".
    lblTrovate_->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(entries_.size()));
    panAvvio_->hide();
    panContainer_->show();
    // The find box starts empty and takes the focus, ready for Trova.
    txtTrova_->clear();
    txtTrova_->setFocus();
}

void SearchWindow::fillList() {
    lstRecords_->clear();
    lines_.clear();
    lines_.reserve(static_cast<qsizetype>(entries_.size()));
    // Every item gets the same size hint, 1600 pixels wide, so long lines scroll sideways instead
    // of being cut at the view's width. The row height is one font line plus 2 pixels.
    const QSize itemSize(1600, lstRecords_->fontMetrics().height() + 2);
    for (const auto& e : entries_) {
        auto* item = new QListWidgetItem(e.line);
        // The record number rides along in UserRole. cmdRicarica, however, takes the entry from
        // entries_ by row.
        item->setData(Qt::UserRole, e.recordNumber);
        item->setSizeHint(itemSize);
        lstRecords_->addItem(item);
        // lines_ mirrors the rows in order, so find and print work on plain strings.
        lines_ << e.line;
    }
}

int SearchWindow::selectedRow() const {
    const auto selected = lstRecords_->selectedItems();
    // Returns -1 when nothing is selected. With single selection the first selected item is the
    // only one.
    return selected.isEmpty() ? -1 : lstRecords_->row(selected.front());
}

void SearchWindow::selectRow(int row) {
    // ClearAndSelect drops any old selection so that only this row is selected, and the view then
    // scrolls to show it.
    lstRecords_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    lstRecords_->scrollToItem(lstRecords_->item(row));
}

void SearchWindow::cmdTrova() {
    // An empty result list only shows a message.
    if (lines_.isEmpty()) {
        showPlain(this, kEmptyList);
        return;
    }
    int selected = selectedRow();
    // With no selection the search starts at row 0, which is selected first. FindNextInList then
    // looks from that row for the find box's text, with lastKey_ passed as well. A negative result
    // leaves the selection as it is.
    if (selected < 0) {
        selected = 0;
        selectRow(0);
    }
    const int hit = FindNextInList(lines_, selected, txtTrova_->text(), lastKey_);
    if (hit >= 0) selectRow(hit);
}

void SearchWindow::cmdRicarica() {
    // Any failure closes the window silently.
    guardSilently([this] {
        // With no selected row nothing is reloaded, but the window still closes below.
        const int row = selectedRow();
        if (row < 0) return;
        RecordFile file = RecordFile::OpenOrCreate(config_.fileName, *config_.layout);
        RecordBuffer record(*config_.layout);
        // The record is handed back only when ReloadChosenRecord gives a number and a handBack is
        // set. The target is named by the trimmed marker.
        const auto number = ReloadChosenRecord(file, entries_[static_cast<size_t>(row)], config_.buildLine, record);
        file.close();
        if (number && config_.handBack) config_.handBack(Trim(lblMemory_->text()), record, *number);
    });
    // accept runs whether the reload worked, failed or had no row, so the window always closes
    // here.
    accept();
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double click anywhere in the list, blank area included, reloads and closes.
    if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The line under the pointer is the chosen one, even if the press
        // that normally selects it did not arrive.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // itemAt gives null in the blank area below the last line; in that case the current
        // selection, if any, is what cmdRicarica reloads.
        if (QListWidgetItem* item = lstRecords_->itemAt(at)) selectRow(lstRecords_->row(item));
        cmdRicarica();
        // Returning true keeps the double click away from the list's own handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SearchWindow::done(int result) {
    // Each close frees the results and hides the wait label; the panels are left as they are.
    lstRecords_->clear();
    lines_.clear();
    entries_.clear();
    lblAttendere_->hide();
    QDialog::done(result);
}

}  // namespace qv
