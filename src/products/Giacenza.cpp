#include "products/Giacenza.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/input/FormRows.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/TabOrder.h"
#include "products/PriceCalc.h"

namespace qv {

namespace {

const QString kZero = QStringLiteral("0");

// The fields have no typing cap; instead a key that types a character (a
// digit, or one the rule refuses) in a field already longer than 15
// characters first empties it, so the next digit starts a new number. Keys
// that type nothing (moving, selecting, Tab, the editing shortcuts) leave it
// alone. Installed after the field's rule, so it sees the text as it was
// before the key.
class EmptiedWhenLong final : public QObject {
public:
    explicit EmptiedWhenLong(QLineEdit* field) : QObject(field), field_(field) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !TypesCharacter(*static_cast<QKeyEvent*>(event))) return false;
        const QString before = field_->text();
        if (!Trim(before).isEmpty() && before.size() > 15) field_->clear();
        return false;
    }

private:
    QLineEdit* field_;
};

}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    auto* root = new QVBoxLayout(this);
    auto* fields = new QWidget(this);
    FormRows rows(fields);
    txtGiacenza = NewFieldEdit(fields, QStringLiteral("txtGiacenza"));
    rows.addField(txtGiacenza, QStringLiteral("Giacenza attuale:"), {12});
    txtAggiunta = NewFieldEdit(fields, QStringLiteral("txtAggiunta"));
    lblAggiunta = rows.addField(txtAggiunta, kModeAggiungi, {12});
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    btnTotale = DialogButton(fields, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    rows.addBeside(txtAggiunta, btnTotale);
    txtTotale = NewFieldEdit(fields, QStringLiteral("txtTotale"));
    txtTotale->setReadOnly(true);
    rows.addField(txtTotale, QStringLiteral("Nuova giacenza:"), {12});
    rows.finish();
    root->addWidget(fields);
    btnAggiorna = DialogButton(this, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));
    AddButtonRow(root, {btnAggiorna, btnChiudi});

    const std::pair<QLineEdit*, QWidget*> chain[] = {{txtGiacenza, txtAggiunta}, {txtAggiunta, btnTotale}};
    for (const auto& [field, next] : chain) {
        applyFieldRule(field, {.rule = FieldRule::WholeNumber, .returnTarget = next, .highlight = false});
        field->installEventFilter(new EmptiedWhenLong(field));
    }
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void TfrmGiacenza::prepare(const QString& mode, const QString& stock) {
    lblAggiunta->setText(mode);
    txtGiacenza->setText(stock);
    txtTotale->setText(stock);
    txtAggiunta->setText(kZero);
}

void TfrmGiacenza::btnTotaleClick() {
    for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale}) {
        if (Trim(field->text()).isEmpty()) field->setText(kZero);
    }
    const QString mode = Trim(lblAggiunta->text());
    const bool add = mode == kModeAggiungi;
    const std::optional<QString> total = StockTotal(txtGiacenza->text(), txtAggiunta->text(), !add);
    if (!total) {
        // No message: the three fields start again from zero.
        for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale}) field->setText(kZero);
        return;
    }
    if (add || mode == kModeSottrai) txtTotale->setText(*total);
}

void TfrmGiacenza::btnAggiornaClick() {
    btnTotaleClick();
    accept();
}

QString TfrmGiacenza::result() const { return Trim(txtTotale->text()); }

}  // namespace qv
