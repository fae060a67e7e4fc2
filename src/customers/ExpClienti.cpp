#include "customers/ExpClienti.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/CustomerRecord.h"
#include "common/RecordFile.h"
#include "common/SpreadsheetGrid.h"
#include "common/TextField.h"
#include "common/ui/ArchiveGuard.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ExcelExport.h"
#include "common/ui/FieldRules.h"
#include "common/ui/ImageButton.h"
#include "common/ui/Guida.h"

namespace qv {

namespace {

using namespace customer;

// One grid column: what it shows and how the export names it.
struct GridColumn {
    const char* header;
    int screenWidth;
    Field field;
    Field province;  // FieldCount: none; else shown after a blank
    const char* exportHeader;
    int exportWidth;
};

constexpr GridColumn kColumns[] = {
    {"Cognome e nome", 250, Cliente, FieldCount, "Cognome e nome", 250},
    {"Data di nascita", 120, DataNasc, FieldCount, "Data di nascita", 200},
    {"Comune / Stato estero di nascita", 250, ComuneNasc, ProvNasc, "Comune di nascita", 250},
    {"Recapito preferenziale", 200, Recapito, FieldCount, "Recapito preferenziale", 250},
    {"Indirizzo di residenza", 250, IndirizzoRes, FieldCount, "Indirizzo di residenza", 300},
    {"Comune di residenza", 250, ComuneRes, ProvRes, "Comune di residenza", 250},
    {"Modalità di pagamento", 250, Estremi, FieldCount, "Modalità di pagamento", 250},
    {"Tel. casa", 200, TelCasa, FieldCount, "Tel. casa", 250},
    {"Tel. ufficio", 200, TelUff, FieldCount, "Tel. ufficio", 250},
    {"Tel. cellulare", 200, TelCel, FieldCount, "Tel. cellulare", 250},
    {"Fax", 200, Fax, FieldCount, "Fax", 250},
    {"E-mail", 250, Email, FieldCount, "E-mail", 250},
    {"Codice fiscale", 150, CodFisc, FieldCount, "Codice fiscale", 250},
    {"Partita IVA", 150, PartitaIva, FieldCount, "Partita IVA", 250},
    {"Carta di credito n.", 250, Carta, FieldCount, "Carta di credito n.", 300},
    {"Scadenza", 160, ScadeCarta, FieldCount, "Scadenza", 150},
    {"IBAN", 250, Iban, FieldCount, "IBAN", 300},
    {"Estremi documento", 280, Documento, FieldCount, "Estremi documento", 280},
    {"Occupazione", 250, Occupazione, FieldCount, "Occupazione", 250},
    {"Stato civile", 250, Civile, FieldCount, "Stato civile", 250},
    {"Titoli e qualifiche", 280, Titoli, FieldCount, "Titoli e qualifiche", 280},
    {"Prodotti e servizi di interesse", 300, Prodotti, FieldCount, "Prodotti e servizi di interesse", 300},
    {"Zona di appartenenza", 250, Zona, FieldCount, "Zona di appartenenza", 250},
    {"Questioni in sospeso", 300, Questioni, FieldCount, "Questioni in sospeso", 300},
    {"Note", 350, Note, FieldCount, "Note", 300},
};

QString fieldText(const char* record, Field f) {
    return LoadTextField(record + kCustomerLayout.offset(f), kCustomerLayout.width(f));
}

}  // namespace

const SpreadsheetSpec& CustomerExportSpec() {
    static const SpreadsheetSpec spec = [] {
        SpreadsheetSpec s{QStringLiteral("Clienti.xls"), QStringLiteral("Riepilogo Clienti"), {}};
        for (const GridColumn& c : kColumns) s.columns.append({QString::fromUtf8(c.exportHeader), c.exportWidth});
        return s;
    }();
    return spec;
}

const QStringList& CustomerGridHeaders() {
    static const QStringList headers = [] {
        QStringList h{QStringLiteral("N.")};
        for (const GridColumn& c : kColumns) h << QString::fromUtf8(c.header);
        return h;
    }();
    return headers;
}

const HelpTopic& ExpClientiHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio clienti in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione copia tutte le schede dei clienti presenti in archivio in un "
                        "file di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere "
                        "i file in formato .XLS."),
         QStringLiteral("Per esportare l'archivio è sufficiente aprire questa finestra, che mostra in una griglia "
                        "tutte le schede dei clienti, e fare clic sull'icona di Excel: il file viene creato subito "
                        "nella cartella del programma e, rispondendo sì alla domanda finale, viene aperto con il "
                        "programma predefinito."),
         QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome e in qualsiasi cartella, "
                        "in modo da conservare una copia dell'archivio che la successiva esportazione non "
                        "sovrascriverà.")}};
    return topic;
}

void FillCustomerGrid(SpreadsheetGridModel& grid) {
    grid.startFill();
    guardSilently([&grid] {
        RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kCustomerFileName), kCustomerLayout);
        QStringList row;
        row.reserve(std::size(kColumns));
        file.scan([&](qint64, const char* record) {
            row.clear();
            for (const GridColumn& c : kColumns) {
                QString text = fieldText(record, c.field);
                if (c.province != FieldCount) text += QLatin1Char(' ') + fieldText(record, c.province);
                row << text;
            }
            grid.appendRow(row);
        });
        file.close();
    });
    grid.finishFill();
}

TfrmExpClienti::TfrmExpClienti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExpClienti"));
    setWindowTitle(QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
    resize(1000, 640);
    auto* root = new QVBoxLayout(this);

    auto* commands = new QWidget(this);
    auto* bar = new QHBoxLayout(commands);
    ImageButton* cmdEsporta = GlyphButton(this, QStringLiteral("cmdEsporta"), art::Glyph::Document,
                                      QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    ImageButton* cmdGuida = GlyphButton(this, QStringLiteral("cmdGuida"), art::Glyph::Help, kHintGuida);
    ImageButton* cmdEsci = GlyphButton(this, QStringLiteral("cmdEsci"), art::Glyph::Exit, kHintEsci);
    bar->addWidget(cmdEsporta);
    bar->addWidget(cmdGuida);
    bar->addStretch();
    bar->addWidget(cmdEsci);
    root->addWidget(commands);

    grid_ = new SpreadsheetGridModel(CustomerGridHeaders(), this);
    grdRecords_ = new QTableView(this);
    grdRecords_->setObjectName(QStringLiteral("grdRecords"));
    grdRecords_->setAccessibleName(QStringLiteral("Archivio clienti"));
    grdRecords_->setModel(grid_);
    grdRecords_->setAlternatingRowColors(true);
    grdRecords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords_->verticalHeader()->hide();
    grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords_->verticalHeader()->setDefaultSectionSize(21);
    grdRecords_->setColumnWidth(0, 60);
    for (int i = 0; i < int(std::size(kColumns)); ++i) grdRecords_->setColumnWidth(i + 1, kColumns[i].screenWidth);
    root->addWidget(grdRecords_, 1);

    auto* panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    root->addWidget(panInfo);
    installStatusHints(this, panInfo, {this, commands});

    connect(cmdEsporta, &QAbstractButton::clicked, this, &TfrmExpClienti::cmdEsportaClick);
    connect(cmdGuida, &QAbstractButton::clicked, this, &TfrmExpClienti::cmdGuidaClick);
    connect(cmdEsci, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TfrmExpClienti::fill() { FillCustomerGrid(*grid_); }

void TfrmExpClienti::cmdEsportaClick() { ExportGridToExcel(this, CustomerExportSpec(), *grid_); }

void TfrmExpClienti::cmdGuidaClick() { showHelp(this, ExpClientiHelpTopic()); }

void OpenCustomerExport(QWidget* parent) {
    TfrmExpClienti dialog(parent);
    dialog.fill();
    dialogs().exec(dialog);
}

}  // namespace qv
