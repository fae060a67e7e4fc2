#include "common/ui/ListWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/RecordFile.h"
#include "common/Report.h"
#include "common/ui/ArchiveGuard.h"
#include "common/ui/DialogParts.h"
#include "common/ui/Dialogs.h"
#include "common/ui/FieldRules.h"
#include "common/ui/ReportPrint.h"

namespace qv {

namespace {
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}  // namespace

ListWindow::ListWindow(ListWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    setWindowTitle(config_.caption);
    resize(900, 560);
    auto* root = new QVBoxLayout(this);
    root->addWidget(WrappedText(this, QStringLiteral("Immettere una o più parole consecutive presenti nella scheda "
                                                     "in elenco da cercare e premere il pulsante Trova.")));
    root->addWidget(WrappedText(this, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                                     "chiave di ricerca, fare di nuovo clic su Trova.")));
    auto* findRow = new QHBoxLayout;
    txtTrova_ = new QLineEdit(this);
    txtTrova_->setObjectName(QStringLiteral("txtTrova"));
    txtTrova_->setAccessibleName(QStringLiteral("Trova"));
    QPushButton* btnTrova = DialogButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    findRow->addWidget(txtTrova_);
    findRow->addWidget(btnTrova);
    root->addLayout(findRow);

    lstRecords_ = new QListWidget(this);
    lstRecords_->setObjectName(QStringLiteral("lstRecords"));
    lstRecords_->setAccessibleName(config_.listName);
    lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords_->setUniformItemSizes(true);
    lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(ReportFontFamily(QStringLiteral("Courier New")), 12);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    lstRecords_->setFont(mono);
    lstRecords_->viewport()->installEventFilter(this);
    root->addWidget(lstRecords_, 1);
    root->addWidget(
        WrappedText(this, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")));

    QHBoxLayout* buttons = AddButtonRow(root);
    QPushButton* btnStampa = DialogButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    QPushButton* btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnChiudi);

    applyFieldRule(txtTrova_, {.returnTarget = btnTrova});
    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::cmdTrova);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::cmdStampa);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindow::fill() {
    lastKey_.clear();
    txtTrova_->clear();
    entries_.clear();
    guardSilently([this] {
        RecordFile file = RecordFile::OpenOrCreate(config_.fileName, *config_.layout);
        RecordBuffer record(*config_.layout);
        file.scan([&](qint64 index, const char* bytes) {
            if (!config_.accepts(bytes)) return;
            record.assign(bytes);
            entries_.push_back({config_.buildLine(record), index + 1});
        });
        file.close();
    });
    SortListEntries(entries_);

    lstRecords_->clear();
    lines_.clear();
    const QSize itemSize(1600, lstRecords_->fontMetrics().height() + 2);
    for (const ListEntry& e : entries_) {
        auto* item = new QListWidgetItem(e.line);
        item->setData(Qt::UserRole, e.recordNumber);
        item->setSizeHint(itemSize);
        lstRecords_->addItem(item);
        lines_ << e.line;
    }
    txtTrova_->setFocus();
}

int ListWindow::selectedRow() const {
    const auto selected = lstRecords_->selectedItems();
    return selected.isEmpty() ? -1 : lstRecords_->row(selected.front());
}

void ListWindow::selectRow(int row) {
    lstRecords_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    lstRecords_->scrollToItem(lstRecords_->item(row));
}

void ListWindow::cmdTrova() {
    if (lines_.isEmpty()) {
        showPlain(this, kEmptyList);
        return;
    }
    int selected = selectedRow();
    if (selected < 0) {
        selected = 0;
        selectRow(0);
    }
    const int hit = FindNextInList(lines_, selected, txtTrova_->text(), lastKey_);
    if (hit >= 0) selectRow(hit);
}

void ListWindow::cmdStampa() { PrintListReport(this, config_.printTitle, lines_); }

void ListWindow::cmdRicarica() {
    // Any failure closes the window silently.
    guardSilently([this] {
        const int row = selectedRow();
        if (row < 0) return;
        RecordFile file = RecordFile::OpenOrCreate(config_.fileName, *config_.layout);
        RecordBuffer record(*config_.layout);
        const auto number = ReloadChosenRecord(file, entries_[size_t(row)], config_.buildLine, record);
        file.close();
        if (number && config_.handBack) config_.handBack(record, *number);
    });
    accept();
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double click anywhere in the list, blank area included, reloads and closes.
    if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        cmdRicarica();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ListWindow::done(int result) {
    lstRecords_->clear();
    lines_.clear();
    entries_.clear();
    QDialog::done(result);
}

}  // namespace qv
