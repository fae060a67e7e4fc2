#pragma once
// The listings of the yearly registers (calls, sales): the records of one day,
// one month or the whole year of the register's file in a grid, exported to a
// spreadsheet file. One window over the export window, configured per listing:
//
//   ListingConfig c;
//   c.period = ListingPeriod::Day;            // Day and Month start on a selection panel
//   c.window = {...};                         // caption, columns, file and sheet names, help
//   c.window.archivePath = [] { return card's trimmed lblFile; };
//   c.year = [] { return card's trimmed year label; };
//
// A record is listed when its head's day and month name (trimmed, any case)
// and year (trimmed) are those chosen; the year is always the register's.
// The running number counts the rows of this window only. The daily and
// monthly listings keep their selection panel over the grid until a chosen
// period has been filled from a file that holds records; the yearly listing
// and the export fill as they open. A file that cannot be opened or read
// shows the archive-access message in an error box; the rows read stay, and
// the export is refused.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "common/ui/lists/ExportWindow.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

enum class ListingPeriod { Day, Month, Year };

struct ListingConfig {
    ListingPeriod period = ListingPeriod::Year;
    // The grid, the export and the help; the row filter is the listing's own.
    ExportWindowConfig window;
    // The register's year, read at each fill.
    std::function<QString()> year;
};

// The four grid windows of a yearly register, in this order.
enum class RegisterListingKind { Daily, Monthly, Yearly, Export };

// What one of them is called and where it writes.
struct ListingWindowTexts {
    const char* objectName;
    const char* caption;
    const char* fileName;
    const char* sheetName;
};

// What a register's four grids differ in from another register's.
struct RegisterListings {
    const RecordLayout* layout = nullptr;
    QString gridName;                            // the grid's accessible name
    std::array<ListingWindowTexts, 4> windows;  // in RegisterListingKind order
    std::vector<ExportColumn> listingColumns;    // the three listings'
    std::vector<ExportColumn> exportColumns;     // the export window's
    HelpTopic listingHelp;
    HelpTopic exportHelp;
};

// The window of that kind over the register's file and year, both asked
// when the grid is filled (the card's labels at that moment).
ListingConfig RegisterListing(const RegisterListings& listings, RegisterListingKind kind,
                              std::function<QString()> file, std::function<QString()> year);

// "GENNAIO" .. "DICEMBRE": the selection panel's month list.
const QStringList& ListingMonths();

// The head's filter on raw records of any yearly layout: day "01".."31" or
// empty for any day, month 1..12 or 0 for any month, and the year.
RecordFilter YearlyHeadFilter(const QString& day, int month, const QString& year);

class ListingWindow : public ExportWindow {
    Q_OBJECT
public:
    explicit ListingWindow(ListingConfig config, QWidget* parent = nullptr);

    // The selection panel (daily and monthly listings; null otherwise).
    QWidget* panAnno = nullptr;
    QComboBox* cboSelezione = nullptr;
    QComboBox* cboGiorno = nullptr;  // daily listing only
    QLabel* lblAnno = nullptr;       // the year, set by the card; shown only
    QLabel* lblApri = nullptr;
    QPushButton* btnVisualizza = nullptr;
    QAbstractButton* icoGuida = nullptr;
    QAbstractButton* icoEsci = nullptr;

    // Fills the grid for the chosen period; the panel gives way to the grid
    // once the file held records (or a failure kept some rows).
    void btnVisualizzaClick();
    // The fill itself; false when the file held no record or could not be
    // read at all.
    bool fillListing();

    ListingPeriod period() const { return period_; }

private:
    void showCommands(bool shown);

    ListingPeriod period_;
    std::function<QString()> year_;
};

// The opener's call: a daily or monthly listing shows its selection panel; a
// yearly one fills as it appears. Either then runs modally.
void OpenListing(ListingWindow& window);

}  // namespace qv
