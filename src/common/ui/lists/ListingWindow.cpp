/*
 * Builds the register listings on top of ExportWindow. RegisterListing turns the shared texts,
 * columns and help into a ListingConfig for one kind, and YearlyHeadFilter makes a filter keeping
 * records whose day, month and year fields match the selection. ListingWindow installs a rowFilter
 * that reads its combo boxes when a fill starts. For day and month periods it covers the grid and
 * its commands with a selection panel until btnVisualizzaClick gets a grid worth showing, while a
 * year listing fills at once through OpenListing.
 */
#include "common/ui/lists/ListingWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/records/YearlyRecordHead.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/text/Months.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {

// The field's trimmed bytes equal `lowered` once A-Z are folded.
bool equalsFolded(QByteArrayView field, const QByteArray& lowered) {
    // Only the field is folded, so lowered must already be lower case, as YearlyHeadFilter makes
    // it: field bytes "MARZO" match "marzo".
    if (field.size() != lowered.size()) return false;
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        // Only ASCII A-Z fold; any other byte must match exactly.
        if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
        if (c != lowered[i]) return false;
    }
    return true;
}

}  // namespace

ListingConfig RegisterListing(const RegisterListings& listings, RegisterListingKind kind,
                              std::function<QString()> file, std::function<QString()> year) {
    // The period is looked up by the kind's number: kinds 2 and 3 both list a whole year.
    static constexpr ListingPeriod kPeriods[] = {ListingPeriod::Day, ListingPeriod::Month, ListingPeriod::Year,
                                                 ListingPeriod::Year};
    const ListingWindowTexts& w = listings.windows[size_t(kind)];
    // Only the export kind takes the export columns and help; every other kind takes the listing
    // ones.
    const bool exportWindow = kind == RegisterListingKind::Export;
    ListingConfig c;
    c.period = kPeriods[int(kind)];
    c.window.caption = QString::fromUtf8(w.caption);
    c.window.objectName = QString::fromLatin1(w.objectName);
    c.window.gridName = listings.gridName;
    c.window.layout = listings.layout;
    // file becomes archivePath and is asked at each fill; year is asked by the row filter.
    c.window.archivePath = std::move(file);
    c.window.columns = exportWindow ? listings.exportColumns : listings.listingColumns;
    c.window.fileName = QString::fromLatin1(w.fileName);
    c.window.sheetName = QString::fromLatin1(w.sheetName);
    c.window.help = exportWindow ? listings.exportHelp : listings.listingHelp;
    c.year = std::move(year);
    return c;
}

const QStringList& ListingMonths() {
    // Built once on the first call and shared; index i holds month i + 1 upper-cased, which the
    // month combo box and the row filter rely on.
    static const QStringList months = [] {
        QStringList out;
        for (const QString& m : MonthNames()) out << UpperAscii(m);
        return out;
    }();
    return months;
}

// Each non-empty selection adds one field test, and the year is always tested. The texts are
// trimmed, lowered and encoded to Windows-1252 once here, so the worker only compares bytes: an
// empty day with month 3 tests only Mese and Anno.
RecordFilter YearlyHeadFilter(const QString& day, int month, const QString& year) {
    const RecordLayout& head = kYearlyHeadLayout;
    struct Want {
        int offset;
        int width;
        QByteArray lowered;
    };
    std::vector<Want> wants;
    auto want = [&](int field, const QString& text) {
        wants.push_back({head.offset(field), head.width(field), EncodeWin1252(LowerAscii(Trim(text)))});
    };
    if (!day.isEmpty()) want(yearly::Giorno, day);
    if (month != 0) want(yearly::Mese, MonthName(month));
    want(yearly::Anno, year);
    // wants is copied into the filter, which the worker threads call; a record passes only if
    // every test matches.
    return [wants](const char* record) {
        for (const Want& w : wants) {
            if (!equalsFolded(TextFieldBytes(record + w.offset, w.width), w.lowered)) return false;
        }
        return true;
    };
}

// The window config is adjusted inside the base initializer, since ExportWindow takes it by value.
// Only config.window is moved out, so period and year are still intact for the members built after
// the base.
ListingWindow::ListingWindow(ListingConfig config, QWidget* parent)
    : ExportWindow(
          [&] {
              // The listings say a failed read in an error box.
              config.window.failureBox = MessageKind::Error;
              // The filter reads the selection when a fill starts.
              config.window.rowFilter = [this]() -> RecordFilter {
                  // The combo pointers are null when the filter is built in a year listing, which
                  // makes none: no day and month 0 then test the year alone.
                  const QString day = cboGiorno ? cboGiorno->currentText() : QString();
                  // Index 0 is the first month, so the month number is the index plus one.
                  const int month = cboSelezione ? cboSelezione->currentIndex() + 1 : 0;
                  return YearlyHeadFilter(day, month, year_ ? year_() : QString());
              };
              return std::move(config.window);
          }(),
          parent),
      period_(config.period),
      year_(std::move(config.year)) {
    // A year listing has no selection step: no cover, and the grid's own commands stay.
    if (period_ == ListingPeriod::Year) return;

    panAnno = new QFrame(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    auto* outer = new QVBoxLayout(panAnno);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    auto* box = new QFrame(panAnno);
    box->setObjectName(QStringLiteral("shpAnno"));
    box->setStyleSheet(QStringLiteral("QFrame#shpAnno { background: white; border: 1px solid #7f8c99; "
                                      "border-radius: 6px; }"));
    row->addWidget(box);
    row->addStretch(1);
    outer->addStretch(2);

    auto* layout = new QVBoxLayout(box);
    lblAnno = new QLabel(QStringLiteral("ANNO"), box);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->setFont(sansFont(20, true));
    lblAnno->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblAnno);
    lblApri = new QLabel(period_ == ListingPeriod::Day
                             ? QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")
                             : QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
                         box);
    lblApri->setObjectName(QStringLiteral("lblApri"));
    layout->addWidget(lblApri);

    auto* picks = new QHBoxLayout;
    layout->addLayout(picks);
    // Each list has its caption: a screen reader reads a list by its value,
    // then by the label that names it.
    auto pickList = [&](const char* name, const QString& caption, const QStringList& values, int stretch) {
        auto* list = new QComboBox(box);
        list->setObjectName(QString::fromLatin1(name));
        list->setAccessibleName(caption);
        list->addItems(values);
        list->setCurrentIndex(0);
        auto* label = new QLabel(caption + QLatin1Char(':'), box);
        label->setBuddy(list);
        picks->addWidget(label);
        picks->addWidget(list, stretch);
        return list;
    };
    if (period_ == ListingPeriod::Day) {
        cboGiorno = pickList("cboGiorno", QStringLiteral("Giorno"), PickListValues(PickList::Day), 0);
    }
    cboSelezione = pickList("cboSelezione", QStringLiteral("Mese"), ListingMonths(), 1);
    btnVisualizza = DialogButton(box, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    picks->addWidget(btnVisualizza);

    auto* icons = new QHBoxLayout;
    layout->addLayout(icons);
    icoGuida = GlyphButton(box, QStringLiteral("icoGuida"), art::Glyph::Help, kHintGuida, 36);
    icoEsci = GlyphButton(box, QStringLiteral("icoEsci"), art::Glyph::Exit, kHintEsci, 36);
    icons->addWidget(icoGuida);
    icons->addStretch(1);
    icons->addWidget(icoEsci);

    connect(btnVisualizza, &QPushButton::clicked, this, &ListingWindow::btnVisualizzaClick);
    connect(icoGuida, &QAbstractButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(icoEsci, &QAbstractButton::clicked, this, &QDialog::reject);
    // The cover and the hidden commands keep the grid out of reach until btnVisualizzaClick shows
    // it.
    setCover(panAnno);
    showCommands(false);
    (cboGiorno ? cboGiorno : cboSelezione)->setFocus();
}

// The selection covers the grid and its commands: the panel has its own help
// and exit.
void ListingWindow::showCommands(bool shown) {
    for (const char* name : {"cmdEsporta", "cmdGuida", "cmdEsci"}) {
        // The commands are found by the object names ExportWindow gives them.
        if (auto* command = findChild<QAbstractButton*>(QString::fromLatin1(name))) command->setVisible(shown);
    }
}

bool ListingWindow::fillListing() {
    const qint64 records = fill();
    // After a failure the grid is shown if any rows were read. Otherwise records counts the
    // archive, not the rows the filter kept: a selection matching nothing still shows an empty
    // grid, while an empty archive, a closed window or an unreadable file gives 0 or -1 and keeps
    // the selection.
    if (fillFailed()) return grid().rowCount() > 0;
    return records > 0;
}

void ListingWindow::btnVisualizzaClick() {
    // An empty file keeps the selection, with nothing said.
    if (!fillListing()) return;
    showGrid();
    showCommands(true);
}

void OpenListing(ListingWindow& window) {
    // A year listing fills before it runs; the others open on their selection panel and fill only
    // on Visualizza.
    if (window.period() == ListingPeriod::Year) {
        ExecAfterFill(window, [&window] { window.fillListing(); });
    } else {
        dialogs().exec(window);
    }
}

}  // namespace qv
