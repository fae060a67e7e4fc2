/*
 * Builds and runs the small modal dialog that prints or previews a card's page. textsOf picks one
 * of two fixed sets of Italian texts by kind, and the constructor lays them out as a bold title,
 * seven info lines and a row with the Annulla and Stampa buttons. Stampa builds the report from
 * the copied sheet and values, with a footer from one clock reading, hands it to PrintCardReport
 * and accepts. OpenCardPrintDialog reads the card's values, sets the pair's object name and runs
 * the dialog through dialogs().
 */
#include "common/ui/print/CardPrintDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/platform/Clock.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/print/ReportValues.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

namespace {

// The texts are UTF-8 literals; info holds exactly the seven lines shown by the seven lblInfo
// labels.
struct DialogTexts {
    const char* caption;
    const char* title;
    std::array<const char*, 7> info;
    const char* action;
};

// Both sets are built once, on the first call; any kind other than Print gets the preview texts.
const DialogTexts& textsOf(CardDialogKind kind) {
    static const DialogTexts print{
        " Stampa scheda",
        "Stampa scheda corrente",
        {"Questa operazione provvederà a", "stampare la scheda corrente su carta", "con i dati immessi dall'utente.",
         "Premere il pulsante Stampa per", "dare avvio alla stampa oppure", "premere Annulla per annullare",
         "l'operazione."},
        "Stampa",
    };
    static const DialogTexts preview{
        " Anteprima di stampa",
        "Anteprima di stampa",
        {"Questa operazione consente di", "visualizzare in anteprima i dati che", "appariranno in stampa.",
         "Fare clic su Mostra anteprima", "per visualizzare il documento", "sullo schermo prima di eseguire",
         "la stampa su carta."},
        "Mostra anteprima",
    };
    return kind == CardDialogKind::Print ? print : preview;
}

}  // namespace

CardPrintDialog::CardPrintDialog(CardDialogKind kind, CardSheet sheet, CardValues values, QWidget* parent)
    : QDialog(parent), kind_(kind), sheet_(std::move(sheet)), values_(std::move(values)) {
    TabInReadingOrder(this);
    const DialogTexts& t = textsOf(kind);
    setObjectName(kind == CardDialogKind::Print ? QStringLiteral("frmStampaScheda")
                                                : QStringLiteral("frmAnteprimaScheda"));
    setWindowTitle(QString::fromUtf8(t.caption));
    // A single border and no border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* root = new QVBoxLayout(this);
    // Fixes the dialog to its layout's size, so it cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    lblTitolo = new QLabel(QString::fromUtf8(t.title), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont big = lblTitolo->font();
    big.setBold(true);
    // A 9 pt font becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblTitolo->setFont(big);
    root->addWidget(lblTitolo);
    // Three lines, a gap of 8, then four more; the names are padded to two digits, so i = 0 gives
    // lblInfo01 and i = 6 gives lblInfo07.
    for (std::size_t i = 0; i < lblInfo.size(); ++i) {
        if (i == 3) root->addSpacing(8);  // the second text
        lblInfo[i] = new QLabel(QString::fromUtf8(t.info[i]), this);
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        root->addWidget(lblInfo[i]);
    }
    btnAnnulla = DialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = DialogButton(this, QStringLiteral("btnStampa"), QString::fromUtf8(t.action));
    AddButtonRow(root, {btnAnnulla, btnStampa});
    btnStampa->setFocus();

    connect(btnStampa, &QPushButton::clicked, this, &CardPrintDialog::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &CardPrintDialog::btnAnnullaClick);
}

void CardPrintDialog::btnStampaClick() {
    const ReportDocument doc = BuildCardSheet(sheet_, values_, CardFooterText(clock().now()));
    PrintCardReport(this, doc, kind_ == CardDialogKind::Print ? CardOutput::Print : CardOutput::Preview, QString());
    // The dialog closes once PrintCardReport returns, whatever the outcome.
    accept();
}

void CardPrintDialog::btnAnnullaClick() { reject(); }

void OpenCardPrintDialog(QWidget* card, CardDialogKind kind, const CardPrintPair& pair) {
    // A null card gives empty values, and the dialog still opens, with no parent.
    const CardValues values = card ? ReadCardValues(*card, pair.sheet.controlNames()) : CardValues{};
    CardPrintDialog dialog(kind, pair.sheet, values, card);
    // Overrides the object name that the constructor chose by kind.
    dialog.setObjectName(kind == CardDialogKind::Print ? pair.printName : pair.previewName);
    dialogs().exec(dialog);
}

}  // namespace qv
