#pragma once
// The result panel of every search and list window: the find box, the sorted
// list of fixed-width lines (each remembering the record it came from), the
// optional count label, print, and the reload of a double-clicked line's own
// record. The window owns how the lines are gathered and what closes it.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "common/records/RecordBuffer.h"
#include "common/records/RecordLayout.h"
#include "common/search/ResultLines.h"
#include "common/search/Search.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;

namespace qv {

class BackgroundFill;
class ResultListModel;
class ResultListView;

// How a result list looks and how a line is chosen; most lists keep these.
struct ResultListLook {
    QString countPrefix = QStringLiteral("Il presente riepilogo contiene ");  // before the number of lines
    // Under the list; empty: none (a list that hands nothing back).
    QString chooseText = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    bool doubleClickChooses = true;  // false: the window chooses its own way
    int fontSize = 12;               // the fixed-pitch font of the lines
    int itemWidth = 1600;            // the width of each line, scrolled
    QString printCaption = QStringLiteral("Stampa");
    QString closeCaption = QStringLiteral("Chiudi");
    LineOrder order = LineOrder::Sorted;  // the lines sorted, or in file order
};

struct ResultPanelConfig {
    QString fileName;  // in the program folder
    const RecordLayout* layout = nullptr;
    LineBuilder buildLine;
    // Takes the chosen record and its 1-based number.
    std::function<void(const RecordBuffer& record, qint64 recordNumber)> handBack;
    QString printTitle;        // title of the printed list
    // Instead of printTitle: a title made when printing (one that names the
    // list's total).
    std::function<QString()> printTitleNow = {};
    // The print button's own work; empty: the list print under printTitle.
    std::function<void()> print;
    QString listName;          // the list's accessible name
    bool countLabel = false;   // lblTrovate under the list
    ResultListLook look = {};
};

class ResultPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultPanel(ResultPanelConfig config, QWidget* parent = nullptr);

    // Shows these lines (already sorted), forgets the last find key, empties
    // the find box and puts the focus on it.
    void setEntries(ResultLines lines);
    // Empties the list; the window calls it on close.
    void clear();

    void findNext();
    // The print button: the window's own print, or the list under its title.
    void print();
    // Prints the lines, then `after`, under the title, off the GUI thread;
    // closing the window stops it (PrintListReport).
    void printList(const QString& title, const QStringList& after = {});
    // Hands the selected line's record back; no selection or any failure
    // hands nothing and says nothing.
    void reloadChosen();
    // Reads the selected line's own record (ReloadChosenRecord) and returns
    // its number; a record changed since the list was made is looked for in
    // the whole file, off the GUI thread. Nothing when no line is selected,
    // no record builds the line any more, or the window was closed meanwhile;
    // a file that cannot be read throws.
    std::optional<qint64> loadChosen(RecordBuffer& record);

    const ResultLines& entries() const;
    // The selected line and the record it came from; nothing when none is.
    std::optional<ListEntry> selectedEntry() const;
    // A window's own controls, under the list and above the buttons.
    void addPanel(QWidget* panel);

Q_SIGNALS:
    void chooseRequested();   // a double click on the list, Return on its current line
    void closeRequested();    // "Chiudi"
    void selectionChanged();  // a click, the keys, find-next, or none left

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedRow() const;
    void selectRow(int row);

    ResultPanelConfig config_;
    QLineEdit* txtTrova_ = nullptr;
    ResultListView* lstRecords_ = nullptr;
    ResultListModel* model_ = nullptr;  // the lines, held once
    QLabel* lblTrovate_ = nullptr;
    QVBoxLayout* panels_ = nullptr;
    QProgressBar* progress_ = nullptr;  // above the buttons while a print or a reload is slow
    BackgroundFill* fill_ = nullptr;    // the print's and the reload's work
    bool clearWhenDone_ = false;        // closed while the work read the lines
    QString lastKey_;
};

// Sizes a window that shows result lines: wide enough for the fixed columns of
// a line (about 120 characters of the fixed-pitch list font) where the screen
// allows; the notes at the end scroll.
void SizeForResultLines(QWidget* window, int height);

}  // namespace qv
