#pragma once
// The customer's summaries of a year: the calls made to the customer
// (TfrmReportTel), the appointments taken (TfrmReportApp), the sales concluded
// (TfrmValoreTotale). One window configured three times: an input panel for
// the fiscal code and the year, then, for good, the list of the customer's
// records in file order with their number or the total of their amounts,
// find-next and the printed list. The year's file is read off the GUI thread.
#include <QDialog>
#include <QString>

#include "common/records/YearlyFile.h"
#include "common/ui/lists/ResultPanel.h"
#include "customer_actions/CustomerSummary.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qv {

class BackgroundFill;

inline const QString kSummaryCodFiscMissing = QStringLiteral("Attenzione: indicare il codice fiscale del cliente.");

struct SummaryWindowConfig {
    QString objectName;  // "frmReportTel"
    QString caption;     // window title
    QString title;       // lblTitolo
    QString info02;      // lblInfo02
    YearlyRegister reg = YearlyRegister::Calls;
    CustomerSummarySpec summary;  // no amount field: the lines are counted
    QString totalCaption;         // titValoreTotale
    // The printed title: printStart, the code, printTotal, the total.
    QString printStart;
    QString printTotal;
};

class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    SummaryWindow(SummaryWindowConfig config, QWidget* parent);

    // The customer card's hand-over: the current year and the customer's
    // fiscal code, trimmed.
    void fillFrom(const RecordBuffer& customer);
    // Run by the opener just before showing: the year becomes the current
    // one, the find box empty, the focus on the fiscal code.
    void opened();

    // Handlers, also driven by tests; the load returns once the list is shown.
    void btnApriClick();
    void btnTrovaClick();
    void btnStampaClick();

    bool listShown() const;
    const ResultLines& entries() const { return results_->entries(); }
    QString total() const;
    QString file() const;
    // The printed list's title, as it stands.
    QString printTitle() const;

    void done(int result) override;

private:
    QWidget* buildInputPanel();
    QString startTotal() const;

    SummaryWindowConfig config_;
    QWidget* panAnno_ = nullptr;
    QLineEdit* txtCodFisc_ = nullptr;
    QLineEdit* txtAnno_ = nullptr;
    QPushButton* btnApri_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* panContainer_ = nullptr;
    ResultPanel* results_ = nullptr;
    QLabel* lblTotale_ = nullptr;
    BackgroundFill* fill_ = nullptr;
};

}  // namespace qv
