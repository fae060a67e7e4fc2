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

#include "common/AppointmentRecord.h"
#include "common/ArchiveError.h"
#include "common/CallRecord.h"
#include "common/CustomerRecord.h"
#include "common/Deadlines.h"
#include "common/MonthlyTotals.h"
#include "common/ProductRecord.h"
#include "common/RecordFile.h"
#include "common/SaleRecord.h"
#include "common/Search.h"
#include "common/StaffRecord.h"
#include "common/TextField.h"
#include "common/Win1252.h"
#include "customers/TrovaClienti.h"
#include "schedule/Imminenti.h"
#include "schedule/ScheduleGrid.h"
#include "schedule/ScheduleLine.h"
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

// Searches, finds and reloads as the customer windows do.
void customerFile(RecordFile& file, const QString& key, const std::vector<SearchCriterion>& criteria) {
    RecordBuffer record(kCustomerLayout);
    file.scan([&](qint64, const char* bytes) {
        record.assign(bytes);
        (void)record.flag(customer::Ricontatta);
        (void)BuildCustomerListLine(record);
    });
    const auto entries = SearchRecords(file, criteria, BuildCustomerListLine);
    QStringList lines;
    for (const auto& e : entries) lines << e.line;
    QString lastKey;
    int selected = 0;
    for (int i = 0; i < 3; ++i) {
        const int hit = FindNextInList(lines, selected, key, lastKey);
        if (hit >= 0) selected = hit;
    }
    if (!entries.empty()) {
        (void)ReloadChosenRecord(file, entries[static_cast<std::size_t>(selected)], BuildCustomerListLine, record);
    }
}

// The staff windows: the renewals rule on each record's expiry and notice,
// both line builders, the search and the reload of a chosen line.
void staffFile(RecordFile& file, const std::vector<SearchCriterion>& criteria) {
    RecordBuffer record(kStaffLayout);
    file.scan([&](qint64, const char* bytes) {
        record.assign(bytes);
        (void)IsContractDue(record.text(staff::Scadenza), record.text(staff::Preavviso), QDate(2024, 3, 5));
        (void)BuildRenewalLine(record);
    });
    const auto entries = SearchRecords(file, criteria, BuildStaffListLine);
    if (!entries.empty()) (void)ReloadChosenRecord(file, entries.back(), BuildStaffListLine, record);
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
void appointmentFile(RecordFile& file, const std::vector<SearchCriterion>& criteria) {
    const auto entries = SearchRecords(file, criteria, BuildAppointmentListLine, nullptr, LineOrder::FileOrder);
    RecordBuffer record(kAppointmentLayout);
    if (!entries.empty()) (void)ReloadChosenRecord(file, entries[0], BuildAppointmentListLine, record);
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
            (void)SumByMonth(path, layout, key.left(4), [](const RecordBuffer&) { return std::optional<double>(1); });
        }
        if (&layout == &kCustomerLayout) customerFile(file, key, criteria);
        if (&layout == &kStaffLayout) staffFile(file, criteria);
        if (&layout == &kAppointmentLayout) appointmentFile(file, criteria);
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
