#pragma once
// The list of customers to recontact: every customer whose flag is exactly
// "Sì", one fixed-width line each (pending issues in the last column), with
// find-next, print, and a double click that loads the customer into the card.
#include <QDialog>
#include <QStringList>
#include <vector>

#include "common/RecordBuffer.h"
#include "common/Search.h"

class QLineEdit;
class QListWidget;

namespace qv {

// Name (26), "  Tel. " contact (15), "  " occupation (25), "  Prod. "
// products (30), "  " and the whole trimmed pending issues.
QString BuildRecontactListLine(const RecordBuffer& record);

inline const QString kRecontactTitle = QStringLiteral("Riepilogo clienti da ricontattare");

class TfrmRicontatta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);

    // Reads the archive into the list; a failure stops silently, keeping the
    // lines read so far. The opener calls it before each showing.
    void fill();

    // Handlers, also driven by tests.
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    const std::vector<ListEntry>& entries() const { return entries_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedRow() const;
    void selectRow(int row);

    QLineEdit* txtTrova_ = nullptr;
    QListWidget* lstRecords_ = nullptr;
    std::vector<ListEntry> entries_;
    QStringList lines_;
    QString lastKey_;
};

// The card's recontact command: a fresh list, filled, shown modally, freed.
void OpenRecontactList(QWidget* parent);

}  // namespace qv
