/*
 * Runs a two-stage summary dialog. The input panel takes a fiscal code and a year. btnApriClick
 * checks them, builds the year file's path and loads the customer's lines through BackgroundFill,
 * which drives the progress bar. It then hides the input panel for good and shows the ResultPanel
 * with the total. Every close goes through done, which cancels a running load and clears the list.
 */
#include "customer_actions/SummaryWindow.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/Clock.h"
#include "common/records/CustomerRecord.h"
#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/input/FormRows.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/Artwork.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {

// No accessible name of its own: a screen reader reads the text shown, also
// after it changes.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    // Word wrap starts on; callers turn it off for labels that must stay on one line.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QString currentYear() { return YearText(clock().now().date()); }

}  // namespace

// The input panel is built first because it creates progress_, which BackgroundFill takes at the
// end of the constructor.
SummaryWindow::SummaryWindow(SummaryWindowConfig config, QWidget* parent)
    : QDialog(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    setFixedWindowLook(this, QSize(862, 590));
    auto* root = new QVBoxLayout(this);
    panAnno_ = buildInputPanel();
    root->addWidget(panAnno_);

    ResultPanelConfig list;
    list.fileName = QString();  // nothing is reloaded from here
    list.layout = config_.summary.layout;
    list.buildLine = config_.summary.line;
    // Called at print time, so the title carries the total shown then.
    list.printTitleNow = [this] { return printTitle(); };
    list.listName = config_.title;
    list.look.chooseText = QString();
    list.look.doubleClickChooses = false;
    results_ = new ResultPanel(std::move(list), this);
    results_->setObjectName(QStringLiteral("panContainer"));
    // The totals row lives inside the result panel, so it appears only with the list.
    auto* totals = new QWidget(results_);
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(0, 0, 0, 0);
    totalsRow->addStretch(1);
    QLabel* titValoreTotale = namedLabel(totals, "titValoreTotale", config_.totalCaption);
    titValoreTotale->setWordWrap(false);
    lblTotale_ = namedLabel(totals, "lblTotale", startTotal());
    lblTotale_->setWordWrap(false);
    lblTotale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale_->setMinimumWidth(160);
    QFont bold = lblTotale_->font();
    bold.setBold(true);
    titValoreTotale->setFont(bold);
    lblTotale_->setFont(bold);
    titValoreTotale->setBuddy(lblTotale_);
    totalsRow->addWidget(titValoreTotale);
    totalsRow->addWidget(lblTotale_);
    results_->addPanel(totals);
    // Both names point at one widget, hidden until Apri succeeds.
    panContainer_ = results_;
    panContainer_->hide();
    root->addWidget(panContainer_, 1);
    // Routed through done so that a running load is cancelled.
    connect(results_, &ResultPanel::closeRequested, this, [this] { done(Rejected); });

    fill_ = new BackgroundFill(this, progress_);
}

// Sets txtCodFisc_, txtAnno_, btnApri_, progress_ and lblFile_; the constructor relies on
// progress_ existing afterwards.
QWidget* SummaryWindow::buildInputPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAnno"));
    auto* layout = new QVBoxLayout(panel);
    addPicture(panel, QStringLiteral("imgLogo"),
               art::heading({820, 64}, QStringLiteral("Quorvane 3.0"), QStringLiteral("Riepiloghi del cliente"),
                            QColor(0x40, 0x8A, 0xB3)));
    layout->addWidget(panel->findChild<QLabel*>(QStringLiteral("imgLogo")));
    QLabel* lblTitolo = namedLabel(panel, "lblTitolo", config_.title);
    lblTitolo->setFont(sansFont(16, true));
    layout->addWidget(lblTitolo);

    auto* grid = new QGridLayout;
    txtCodFisc_ = NewFieldEdit(panel, QStringLiteral("txtCodFisc"));
    txtAnno_ = NewFieldEdit(panel, QStringLiteral("txtAnno"));
    txtAnno_->setAlignment(Qt::AlignHCenter);
    // Room for 18 characters against a 16-character code, and 6 for a four-digit year.
    txtCodFisc_->setFixedWidth(FieldWidthForChars(txtCodFisc_, 18));
    txtAnno_->setFixedWidth(FieldWidthForChars(txtAnno_, 6));
    QLabel* lblInfoCodFisc = namedLabel(panel, "lblInfoCodFisc", QStringLiteral("Codice fiscale cliente:"));
    QLabel* lblInfoAnno = namedLabel(panel, "lblInfoAnno", QStringLiteral("Anno solare di riferimento:"));
    lblInfoCodFisc->setWordWrap(false);
    lblInfoAnno->setWordWrap(false);
    lblInfoCodFisc->setBuddy(txtCodFisc_);
    lblInfoAnno->setBuddy(txtAnno_);
    txtCodFisc_->setAccessibleName(lblInfoCodFisc->text());
    txtAnno_->setAccessibleName(lblInfoAnno->text());
    grid->addWidget(lblInfoCodFisc, 0, 0);
    grid->addWidget(txtCodFisc_, 0, 1);
    grid->addWidget(lblInfoAnno, 1, 0);
    grid->addWidget(txtAnno_, 1, 1);
    btnApri_ = DialogButton(panel, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    grid->addWidget(btnApri_, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addWidget(namedLabel(panel, "lblInfo01",
                                 QStringLiteral("Indicare il codice fiscale del cliente e l'anno solare di interesse "
                                                "e premere Apri.")));
    layout->addWidget(namedLabel(panel, "lblInfo02", config_.info02));
    layout->addStretch(1);
    progress_ = new QProgressBar(panel);
    progress_->setObjectName(QStringLiteral("prgRiepilogo"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento della lettura"));
    layout->addWidget(progress_);
    // The input panel's print is there to be seen, never pressed: there is no list yet.
    QPushButton* btnNoCerca = DialogButton(panel, QStringLiteral("btnNoCerca"), QStringLiteral("Stampa"));
    btnNoCerca->setEnabled(false);
    QPushButton* btnClose = DialogButton(panel, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    AddButtonRow(layout, {btnNoCerca, btnClose});
    lblFile_ = new QLabel(panel);
    lblFile_->setObjectName(QStringLiteral("lblFile"));
    lblFile_->hide();

    // Return on the code moves to the year; at most 16 characters.
    applyFieldRule(txtCodFisc_, {.rule = FieldRule::Code, .returnTarget = txtAnno_, .maxLength = 16});
    // Return on the year goes to Apri without pressing it.
    applyFieldRule(txtAnno_, {.rule = FieldRule::Digits, .returnTarget = btnApri_, .maxLength = 4});
    connect(btnApri_, &QPushButton::clicked, this, &SummaryWindow::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { done(Rejected); });
    return panel;
}

// "0,00" when amounts are summed, "0" when lines are counted.
QString SummaryWindow::startTotal() const {
    return config_.summary.amountField >= 0 ? QStringLiteral("0,00") : QStringLiteral("0");
}

void SummaryWindow::fillFrom(const RecordBuffer& customer) {
    txtAnno_->setText(currentYear());
    txtCodFisc_->setText(customer.text(customer::CodFisc));
}

// Sets the year to the current one again, over what fillFrom set, and leaves the code from
// fillFrom.
void SummaryWindow::opened() {
    txtAnno_->setText(currentYear());
    txtCodFisc_->setFocus();
    centreOnScreen(this);
}

bool SummaryWindow::listShown() const { return !panContainer_->isHidden(); }

QString SummaryWindow::total() const { return lblTotale_->text(); }

QString SummaryWindow::file() const { return lblFile_->text(); }

// For example, code X and total 3 print as "Chiamate fatte al cliente con codice fiscale X   -
// Totale chiamate: 3".
QString SummaryWindow::printTitle() const {
    return config_.printStart + Trim(txtCodFisc_->text()) + config_.printTotal + Trim(lblTotale_->text());
}

// Only a non-empty trimmed code and a four-digit year reach the load; each failure names its field
// and puts the focus there.
void SummaryWindow::btnApriClick() {
    const QString code = Trim(txtCodFisc_->text());
    if (code.isEmpty()) {
        showWarning(this, kSummaryCodFiscMissing);
        txtCodFisc_->setFocus();
        return;
    }
    if (!IsYearText(txtAnno_->text())) {
        showWarning(this, kYearDigitsWarning);
        txtAnno_->setFocus();
        return;
    }
    // Reset before the load, so a failed read leaves the starting total.
    lblTotale_->setText(startTotal());
    const QString path = YearlyFilePath(txtAnno_->text(), config_.reg);
    lblFile_->setText(path);
    CustomerSummary summary;
    const CustomerSummarySpec& spec = config_.summary;
    const FillOutcome outcome =
        fill_->run([&](FillProgress& progress) { summary = LoadCustomerSummary(path, spec, code, &progress); });
    // No message: the window is already closing.
    if (outcome.cancelled) return;  // the window was closed meanwhile
    // A file that cannot be read says so; the input panel stays.
    if (!guardArchive(this, MessageKind::Error, [&] { outcome.rethrow(); })) return;
    // For example, a calls summary with 3 lines shows "3"; with an amount field, the summed total
    // is formatted instead.
    lblTotale_->setText(spec.amountField >= 0 ? AmountTotalText(summary.total)
                                              : QString::number(summary.lines.size()));
    // For good: another customer or year needs a new window.
    panAnno_->hide();
    panContainer_->show();
    results_->setEntries(std::move(summary.lines));  // the focus goes to the find box
    // Comes after the list is shown, with the count the loader reports.
    if (summary.badAmounts > 0) showWarning(this, BadAmountsMessage(summary.badAmounts));
}

void SummaryWindow::btnTrovaClick() { results_->findNext(); }

void SummaryWindow::btnStampaClick() { results_->print(); }

// Cancels before clearing, so a load still running stops before the list is emptied; covers
// Chiudi, the result panel's close and Applica-free closes alike.
void SummaryWindow::done(int result) {
    fill_->cancel();
    results_->clear();
    QDialog::done(result);
}

}  // namespace qv
