/*
 * Builds the extra-data dialog: four line edits in record order, an instruction text, and two
 * buttons. The captions of the edits differ from their object names. prepare fills the edits
 * before showing. Applica accepts and Annulla rejects. result reads the four texts back trimmed;
 * the dialog itself never writes to the card.
 */
#include "products/DatiPneumatici.h"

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

namespace qv {

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    setWindowTitle(QStringLiteral(" Altre informazioni"));
    auto* root = new QVBoxLayout(this);
    auto* fields = new QWidget(this);
    FormRows rows(fields);
    // edits and captions are parallel arrays: index 0 pairs txtConsumo with "Altezza:". The object
    // names keep the record's field names while the labels show the dimension.
    const std::pair<QLineEdit**, const char*> edits[] = {
        {&txtConsumo, "txtConsumo"}, {&txtAderenza, "txtAderenza"}, {&txtRumore, "txtRumore"}, {&txtOnde, "txtOnde"}};
    const char* const captions[] = {"Altezza:", "Larghezza:", "Lunghezza:", "Scadenza:"};
    for (size_t i = 0; i < std::size(edits); ++i) {
        QLineEdit* edit = NewFieldEdit(fields, QString::fromLatin1(edits[i].second));
        // The visible caption also becomes the accessible name, so the field is announced by its
        // label rather than by its object name.
        edit->setAccessibleName(QString::fromLatin1(captions[i]));
        rows.addField(edit, QString::fromLatin1(captions[i]), {32});
        *edits[i].first = edit;
    }
    rows.finish();
    root->addWidget(fields);
    auto* lblIstruzioni = WrappedText(this, QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul "
                                                           "pulsante Salva per salvare le modifiche."));
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    root->addWidget(lblIstruzioni);
    btnApplica = DialogButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = DialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    AddButtonRow(root, {btnApplica, btnAnnulla});

    // Return in each edit moves on to the next item, so the last edit leads to Applica. The loop
    // stops one short because the button takes no rule. Each edit is capped at 30 characters.
    QWidget* const chain[] = {txtConsumo, txtAderenza, txtRumore, txtOnde, btnApplica};
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        applyFieldRule(chain[i], {.returnTarget = chain[i + 1], .maxLength = 30});
    }
    connect(btnApplica, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // Fixing the size to the hint once the layout is complete keeps the dialog from being resized.
    setFixedSize(sizeHint());
}

// The indexes follow the ExtraData order, so values[0] goes to txtConsumo and values[3] goes to
// txtOnde.
void TfrmDatiPneumatici::prepare(const ExtraData& values) {
    txtConsumo->setText(values[0]);
    txtAderenza->setText(values[1]);
    txtRumore->setText(values[2]);
    txtOnde->setText(values[3]);
}

ExtraData TfrmDatiPneumatici::result() const {
    return {Trim(txtConsumo->text()), Trim(txtAderenza->text()), Trim(txtRumore->text()), Trim(txtOnde->text())};
}

// Focus is set after the base show, so every opening puts the cursor in the first field.
void TfrmDatiPneumatici::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtConsumo->setFocus();
}

}  // namespace qv
