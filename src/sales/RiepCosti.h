#pragma once
// The profit summary's list: the sales of the chosen interval that pass the
// filters, one line each sorted as text, the interval and the total, find-next,
// the print with the interval and the total, and help. Created by the
// selection window for each summary.
#include <QDialog>
#include <QString>

#include "common/search/ResultLines.h"
#include "sales/ProfitSummary.h"

class QLabel;
class QProgressBar;

namespace qv {

class BackgroundFill;
class ResultPanel;

inline const QString kProfitCaption = QStringLiteral(" Quorvane 3.0 - Riepilogo profitti");
inline const QString kProfitPrintEmpty =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
inline const QString kProfitPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");

// What the selection window hands over.
struct ProfitRequest {
    QString file;  // the year's sales file, full path
    ProfitQuery query;
    QString from;  // the interval's dates as texts
    QString to;
};

class TfrmRiepCosti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(ProfitRequest request, QWidget* parent = nullptr);

    QLabel* titTipologia = nullptr;
    QLabel* lblIntervallo = nullptr;
    QLabel* lblTotCosti = nullptr;
    QLabel* lblConta = nullptr;

    // Reads the file into the list and the total, off the GUI thread. False
    // when the file could not be read or a sale could not be converted: then
    // the window shows nothing of it. True also when the window was closed
    // meanwhile.
    bool fill();

    void btnStampaClick();
    void imgGuidaClick();

    const ResultLines& entries() const;
    void done(int result) override;

private:
    ProfitRequest request_;
    ResultPanel* results_ = nullptr;
    QProgressBar* progress_ = nullptr;
    BackgroundFill* fill_ = nullptr;
};

// Shows the window at once, fills it and runs it modally. False when the fill
// failed: the window has closed again and the caller says why.
bool OpenProfitSummary(TfrmRiepCosti& window);

}  // namespace qv
