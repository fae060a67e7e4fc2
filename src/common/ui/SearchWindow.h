#pragma once
// The search window shared by every archive: a criteria panel, then a result
// panel with a sorted list of one-line summaries, find-next, print, and a
// double click that hands the chosen record to the window named by the hidden
// marker label. Each search is a configuration of this window.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/RecordLayout.h"
#include "common/Search.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace qv {

struct SearchField {
    const char* objectName;  // e.g. "txtCliente"
    QString caption;
    int field;               // the record field it searches
};

struct SearchWindowConfig {
    QString caption;   // window title
    QString fileName;  // in the program folder
    const RecordLayout* layout = nullptr;
    std::vector<SearchField> criteria;  // in Return order
    LineBuilder buildLine;
    // Hands the chosen record and its 1-based number to the target of the
    // trimmed marker (an unknown marker: nothing).
    std::function<void(const QString& marker, const RecordBuffer& record, qint64 recordNumber)> handBack;
    QString printTitle;  // title of the printed list
};

// Prints a result list (title, lines). Registered once by the module that
// owns list printing; nothing is printed while none is registered.
using ListPrinter = std::function<void(QWidget* parent, const QString& title, const QStringList& lines)>;
void setListPrinter(ListPrinter printer);

class SearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchWindow(SearchWindowConfig config, QWidget* parent = nullptr);

    // The opener names its window before showing the search.
    void setMarker(const QString& marker);

    // Handlers, also driven by tests.
    void cmdCerca();
    void cmdTrova();
    void cmdRicarica();

    const std::vector<ListEntry>& entries() const { return entries_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWaitLabel();
    void fillList();
    int selectedRow() const;
    void selectRow(int row);

    SearchWindowConfig config_;
    std::vector<QLineEdit*> criteria_;
    QWidget* panAvvio_ = nullptr;
    QWidget* panContainer_ = nullptr;
    QLabel* lblAttendere_ = nullptr;
    QLabel* lblMemory_ = nullptr;
    QLabel* lblTrovate_ = nullptr;
    QLineEdit* txtTrova_ = nullptr;
    QPushButton* btnTrova_ = nullptr;
    QListWidget* lstRecords_ = nullptr;
    std::vector<ListEntry> entries_;
    QStringList lines_;
    QString lastKey_;  // emptied with each new window, that is each time one is shown
};

}  // namespace qv
