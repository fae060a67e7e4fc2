// Arbitrary bytes as a record file of any layout: loading every field and
// flag, building list lines, searching, find-next and reloading must never
// read outside a record or crash, whatever the length bytes say. The first
// byte chooses the layout.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "calls/ChiamateGrid.h"
#include "calls/TrovaChiamate.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/ArchiveError.h"
#include "common/records/CallRecord.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/RecordFile.h"
#include "common/records/SaleRecord.h"
#include "common/records/StaffRecord.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/search/Deadlines.h"
#include "common/search/MonthlyTotals.h"
#include "common/search/RegisterLines.h"
#include "common/search/Search.h"
#include "common/text/Numbers.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"
#include "common/ui/lists/ListingWindow.h"
#include "customers/TrovaClienti.h"
#include "products/Discharge.h"
#include "products/ImportaMagazzino.h"
#include "products/PriceCalc.h"
#include "products/Sottoscorta.h"
#include "products/TrovaMagazzino.h"
#include "sales/ProfitSummary.h"
#include "sales/RegistroGrid.h"
#include "sales/SaleEmail.h"
#include "sales/StatsEntrate.h"
#include "sales/TrovaRegistro.h"
#include "schedule/Imminenti.h"
#include "schedule/ScheduleGrid.h"
#include "staff/DaRinnovare.h"
#include "staff/TrovaIstruttori.h"

namespace {

using namespace qv;

QString scratchPath() {
    const char* shm = "/dev/shm";
    const QString dir = QDir(QString::fromLatin1(shm)).exists() ? QString::fromLatin1(shm) : QDir::tempPath();
    return dir + QStringLiteral("/qv_fuzz_%1.pro").arg(::getpid());
}

const std::array<const RecordLayout*, 6> kLayouts = {
    &kCustomerLayout, &kStaffLayout, &kProductLayout, &kCallLayout, &kSaleLayout, &kAppointmentLayout,
};

// Searches, finds and reloads as the customer and call searches do.
void searchFile(RecordFile& file, const QString& path, const QString& key, const std::vector<SearchCriterion>& criteria,
                const LineBuilder& buildLine) {
    RecordBuffer record(file.layout());
    file.scan([&](qint64, const char* bytes) {
        record.assign(bytes);
        if (&file.layout() == &kCustomerLayout) (void)record.flag(customer::Ricontatta);
        (void)buildLine(record);
    });
    const auto entries = SearchRecords(path, file.layout(), criteria, buildLine);
    const QStringList lines = entries.lines();
    QString lastKey;
    int selected = 0;
    for (int i = 0; i < 3; ++i) {
        const int hit = FindNextInList(lines, selected, key, lastKey);
        if (hit >= 0) selected = hit;
    }
    if (!entries.empty()) {
        (void)ReloadChosenRecord(file, entries[static_cast<std::size_t>(selected)], buildLine, record);
    }
}

// What the warehouse makes of a product file: the low-stock test, both list
// lines, the card's save numbers from the stored texts, the picker's search,
// and a discharge of the first product (which must leave a whole record).
void productFile(RecordFile& file, const QString& path, const QString& key,
                 const std::vector<SearchCriterion>& criteria) {
    using namespace product;
    RecordBuffer record(kProductLayout);
    file.scan([&](qint64, const char* bytes) {
        (void)IsLowOnStock(bytes);
        record.assign(bytes);
        (void)BuildProductListLine(record);
        (void)BuildArticleListLine(record);
        (void)PrepareProductNumbers({record.text(Giacenza), record.text(Sottoscorta), record.text(PercIva),
                                     record.text(Costo), record.text(Valore), record.text(Prezzo),
                                     record.text(Prezzo_con_Iva)});
        (void)ScorporaPrezzo({record.text(Prezzo), record.text(PercIva), record.text(Prezzo_con_Iva)});
    });
    searchFile(file, path, key, criteria, BuildArticleListLine);
    if (file.count() > 0) (void)DischargeStock(file, 0, key.left(6));
}

// The staff windows: the renewals rule on each record's expiry and notice,
// both line builders, the search and the reload of a chosen line.
void staffFile(RecordFile& file, const QString& path, const std::vector<SearchCriterion>& criteria) {
    RecordBuffer record(kStaffLayout);
    file.scan([&](qint64, const char* bytes) {
        record.assign(bytes);
        (void)IsContractDue(record.text(staff::Scadenza), record.text(staff::Preavviso), QDate(2024, 3, 5));
        (void)BuildRenewalLine(record);
    });
    const auto entries = SearchRecords(path, kStaffLayout, criteria, BuildStaffListLine);
    if (!entries.empty()) (void)ReloadChosenRecord(file, entries[entries.size() - 1], BuildStaffListLine, record);
}

// What the yearly registers make of a record's head, and the schedule of its
// flags and notice days.
void readYearly(const RecordBuffer& record, const QString& year) {
    if (!yearly::StartsWithHead(record.layout())) return;
    (void)ChartMonth(record.text(yearly::Data), year);
    if (&record.layout() != &kAppointmentLayout) return;
    (void)record.flag(appointment::DaConfermare);
    (void)record.flag(appointment::Effettuata);
    const QDate today(2024, 3, 5);
    const std::optional<bool> fromText =
        IsImminent(record.text(appointment::Data), record.text(appointment::Avviso), today);
    // The rule over stored bytes must say what the rule over texts says.
    const auto bytes = [&](int f) {
        return TextFieldBytes(record.constData() + kAppointmentLayout.offset(f), kAppointmentLayout.width(f));
    };
    if (ImminenceRule(today)(bytes(appointment::Data), bytes(appointment::Avviso)) != fromText) std::abort();
    if (ImminentFilter(today)(record.constData()) != fromText.value_or(false)) std::abort();
    (void)AppointmentSortKey(record.constData());
    (void)BuildAppointmentListLine(record);
}

// The schedule's search in file order and the reload of a chosen line.
// And the deadline grids' fill: the imminence filter and every column with
// the sort key.
void appointmentFile(RecordFile& file, const QString& path, const std::vector<SearchCriterion>& criteria) {
    const auto entries =
        SearchRecords(path, kAppointmentLayout, criteria, BuildAppointmentListLine, nullptr, LineOrder::FileOrder);
    RecordBuffer record(kAppointmentLayout);
    if (!entries.empty()) (void)ReloadChosenRecord(file, entries[0], BuildAppointmentListLine, record);
    ExportWindowConfig config;
    config.layout = &kAppointmentLayout;
    config.columns = AppointmentColumns();
    config.columns.push_back(SortKeyColumn());
    GridRows rows(int(config.columns.size()));
    FillExportRows(config, path, ImminentFilter(QDate(2024, 3, 5)), rows, nullptr);
    (void)GridRowOrder(rows, 19);
}

// A yearly register's listings' fill: the head's filter by day, month and
// year, and every column of the grid.
void yearlyListing(const QString& path, const QString& key, const RecordLayout& layout,
                   std::vector<ExportColumn> columns) {
    ExportWindowConfig config;
    config.layout = &layout;
    config.columns = std::move(columns);
    GridRows rows(int(config.columns.size()));
    FillExportRows(config, path, YearlyHeadFilter(key.left(2), key.size() % 13, key.mid(2, 4)), rows, nullptr);
    FillExportRows(config, path, YearlyHeadFilter(QString(), 0, key.left(4)), rows, nullptr);
}

// The sales windows: the search in file order, the profit summary (which may
// refuse a record), the revenue chart's amounts, the listings, and the
// purchase e-mail of each sale as the card would show it.
void saleFile(RecordFile& file, const QString& path, const QString& key,
              const std::vector<SearchCriterion>& criteria) {
    searchFile(file, path, key, criteria, SaleListLine());
    (void)SearchRecords(path, kSaleLayout, criteria, SaleListLine(), nullptr, LineOrder::FileOrder);
    try {
        const ProfitSummary s = SumProfits(path, {key.left(3), key.mid(3, 3), QDate(2024, 1, 1), QDate(2024, 12, 31)});
        (void)ProfitTotalText(s.total);
    } catch (const ArchiveError&) {
    }
    (void)SumByMonth(path, kSaleLayout, key.left(4), SaleRevenue);
    yearlyListing(path, key, kSaleLayout, SaleColumns());
    RecordBuffer record(kSaleLayout);
    const QStringList names = SaleEmailControlNames();
    file.scan([&](qint64, const char* bytes) {
        record.assign(bytes);
        CardValues values;
        for (const QString& name : names) {
            // "txtCodice" shows the field "Codice".
            for (int f = 0; f < kSaleLayout.fieldCount(); ++f) {
                if (name.mid(3) == QLatin1String(kSaleLayout.name(f))) values.insert(name, record.text(f));
            }
        }
        (void)SaleMailtoLink(values);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const RecordLayout& layout = *kLayouts[data[0] % kLayouts.size()];
    ++data;
    --size;
    // The next bytes choose the criteria and the find key; the rest is the file.
    const std::size_t head = std::min<std::size_t>(size, 16);
    const QString key = DecodeWin1252(reinterpret_cast<const char*>(data), static_cast<qsizetype>(head / 2));
    std::vector<SearchCriterion> criteria;
    for (std::size_t i = 0; i < head / 4; ++i) {
        criteria.push_back({data[i] % layout.fieldCount(), key.mid(static_cast<qsizetype>(i))});
    }

    static const QString path = scratchPath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data + head), static_cast<qint64>(size - head));
    }
    try {
        RecordFile file(path, layout);
        RecordBuffer record(layout);
        file.scan([&](qint64, const char* bytes) {
            record.assign(bytes);
            for (int f = 0; f < layout.fieldCount(); ++f) (void)record.text(f);
            readYearly(record, key.left(4));
        });
        if (yearly::StartsWithHead(layout)) {
            (void)SumByMonth(path, layout, key.left(4), [](const char*) { return std::optional<double>(1); });
        }
        if (&layout == &kCustomerLayout) searchFile(file, path, key, criteria, BuildCustomerListLine);
        if (&layout == &kProductLayout) productFile(file, path, key, criteria);
        if (&layout == &kStaffLayout) staffFile(file, path, criteria);
        if (&layout == &kCallLayout) {
            searchFile(file, path, key, criteria, BuildCallListLine);
            yearlyListing(path, key, kCallLayout, CallColumns(false));
        }
        if (&layout == &kSaleLayout) saleFile(file, path, key, criteria);
        if (&layout == &kAppointmentLayout) appointmentFile(file, path, criteria);
        if (file.count() > 0) {
            // Rewriting what was read must keep a whole, readable record.
            file.read(0, record);
            record.setText(layout.fieldCount() - 1, key);
            file.overwrite(0, record);
            file.read(0, record);
            for (int f = 0; f < layout.fieldCount(); ++f) (void)record.text(f);
        }
    } catch (const ArchiveError&) {
    }
    return 0;
}
