#include "customers/Ricontatta.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/CustomerRecord.h"
#include "common/TextField.h"
#include "common/ui/ArchiveGuard.h"
#include "common/ui/Dialogs.h"
#include "common/ui/FieldRules.h"
#include "common/ui/ReportPrint.h"
#include "customers/CartellaParts.h"
#include "customers/CustomerPick.h"

namespace qv {

namespace {
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}  // namespace

QString BuildRecontactListLine(const RecordBuffer& r) {
    using namespace customer;
    return PadCut(r.text(Cliente), 26) + QStringLiteral("  Tel. ") + PadCut(r.text(Recapito), 15) +
           QStringLiteral("  ") + PadCut(r.text(Occupazione), 25) + QStringLiteral("  Prod. ") +
           PadCut(r.text(Prodotti), 30) + QStringLiteral("  ") + r.text(Questioni);
}

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRicontatta"));
    setWindowTitle(QStringLiteral(" Riepilogo clienti da ricontattare"));
    resize(900, 560);
    auto* root = new QVBoxLayout(this);
    for (const char* text : {"Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                             "premere il pulsante Trova.",
                             "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                             "nuovo clic su Trova."}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setWordWrap(true);
        root->addWidget(label);
    }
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
    lstRecords_->setAccessibleName(QStringLiteral("Clienti da ricontattare"));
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
    auto* hint = new QLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this);
    root->addWidget(hint);

    QHBoxLayout* buttons = AddButtonRow(root);
    QPushButton* btnStampa = DialogButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    QPushButton* btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnChiudi);

    applyFieldRule(txtTrova_, {.returnTarget = btnTrova});
    connect(btnTrova, &QPushButton::clicked, this, &TfrmRicontatta::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRicontatta::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRicontatta::fill() {
    lastKey_.clear();
    txtTrova_->clear();
    entries_.clear();
    guardSilently([this] {
        RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kCustomerFileName), kCustomerLayout);
        RecordBuffer record(kCustomerLayout);
        const int flag = kCustomerLayout.offset(customer::Ricontatta);
        file.scan([&](qint64 index, const char* bytes) {
            // Exactly "Sì": "sì", "SI" or an empty flag are not flagged.
            if (LoadTextField(bytes + flag, kCustomerLayout.width(customer::Ricontatta)) != kFlagYes) return;
            record.assign(bytes);
            entries_.push_back({BuildRecontactListLine(record), index + 1});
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

int TfrmRicontatta::selectedRow() const {
    const auto selected = lstRecords_->selectedItems();
    return selected.isEmpty() ? -1 : lstRecords_->row(selected.front());
}

void TfrmRicontatta::selectRow(int row) {
    lstRecords_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    lstRecords_->scrollToItem(lstRecords_->item(row));
}

void TfrmRicontatta::btnTrovaClick() {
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

void TfrmRicontatta::btnStampaClick() { PrintListReport(this, kRecontactTitle, lines_); }

void TfrmRicontatta::lstRecordsDblClick() {
    // Always into the customer card; any failure closes the window silently.
    guardSilently([this] {
        const int row = selectedRow();
        if (row < 0) return;
        RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kCustomerFileName), kCustomerLayout);
        CustomerPick pick;
        const auto number = ReloadChosenRecord(file, entries_[size_t(row)], BuildRecontactListLine, pick.record);
        file.close();
        if (!number) return;
        pick.recordNumber = *number;
        CustomerPickTargets::handBack(QStringLiteral("clienti"), pick);
    });
    accept();
}

bool TfrmRicontatta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmRicontatta::done(int result) {
    lstRecords_->clear();
    lines_.clear();
    entries_.clear();
    QDialog::done(result);
}

void OpenRecontactList(QWidget* parent) {
    TfrmRicontatta dialog(parent);
    dialog.fill();
    dialogs().exec(dialog);
}

}  // namespace qv
