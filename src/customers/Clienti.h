#pragma once
// The customer card: one customer of "Clienti.pro" at a time, with browsing,
// New and Save, the check buttons, the e-mail button and the buttons of the
// customer's lists, prints and actions.
#include "common/platform/HelpTopic.h"
#include "common/ui/card/CardWindow.h"
#include "common/ui/print/ReportPrint.h"

namespace qv {

inline const QString kClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
inline const QString kCodFiscRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");

class TfrmClienti : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);
    ~TfrmClienti() override;

    static const HelpTopic& helpTopic();

private:
    std::vector<CardField> fieldTable();
    void btnEmailClick();
    void cmdTrovaClick();
    // The customer-action window of that name, with the customer shown.
    void openAction(const QString& window);
    void print(CardOutput output);
};

// The single instance, created at start-up.
extern TfrmClienti* frmClienti;

// The window set: creates frmClienti hidden and puts it under the main menu's
// customer tile. The end of the run frees it.
void CreateClientiWindow();
void DestroyClientiWindow();

}  // namespace qv
