#pragma once
// The list window shared by every list of records (customers to recontact,
// and the later lists of the other archives): the records a filter accepts,
// one fixed-width line each, kept sorted, with find-next, print, and a double
// click that hands the chosen line's own record to its target. Each list is a
// configuration of this window.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/RecordBuffer.h"
#include "common/RecordLayout.h"
#include "common/Search.h"

class QLineEdit;
class QListWidget;

namespace qv {

struct ListWindowConfig {
    QString caption;   // window title
    QString fileName;  // in the program folder
    const RecordLayout* layout = nullptr;
    std::function<bool(const char* record)> accepts;  // which records are listed
    LineBuilder buildLine;
    // Takes the chosen record and its 1-based number.
    std::function<void(const RecordBuffer& record, qint64 recordNumber)> handBack;
    QString printTitle;  // title of the printed list
    QString listName;    // the list's accessible name
};

class ListWindow : public QDialog {
    Q_OBJECT
public:
    explicit ListWindow(ListWindowConfig config, QWidget* parent = nullptr);

    // Reads the file into the list; a failure stops silently, keeping the
    // lines read so far. The opener calls it before each showing.
    void fill();

    // Handlers, also driven by tests.
    void cmdTrova();
    void cmdStampa();
    void cmdRicarica();

    const std::vector<ListEntry>& entries() const { return entries_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedRow() const;
    void selectRow(int row);

    ListWindowConfig config_;
    QLineEdit* txtTrova_ = nullptr;
    QListWidget* lstRecords_ = nullptr;
    std::vector<ListEntry> entries_;
    QStringList lines_;
    QString lastKey_;
};

}  // namespace qv
