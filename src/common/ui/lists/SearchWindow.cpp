/*
 * Runs a record search in a dialog with two panels stacked in one column: a criteria panel with
 * one labelled line edit per configured SearchField, and a ResultPanel that stays hidden until a
 * search succeeds. Pressing Cerca shows the wait label. cmdCerca then copies each field's text
 * into SearchCriterion values and runs SearchRecords through BackgroundFill, which drives the
 * progress bar. A successful search swaps the criteria panel for the result panel. Choosing a line
 * there hands the record to config_.handBack along with the trimmed marker the opener set.
 */
#include "common/ui/lists/SearchWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/ProgramFolder.h"
#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

SearchWindow::SearchWindow(SearchWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    setWindowTitle(config_.caption);
    SizeForResultLines(this, 600);
    auto* root = new QVBoxLayout(this);

    // Criteria panel.
    panAvvio_ = new QWidget(this);
    panAvvio_->setObjectName(QStringLiteral("panAvvio"));
    auto* avvio = new QVBoxLayout(panAvvio_);
    avvio->addWidget(WrappedText(panAvvio_, QStringLiteral("Immettere nei campi prescelti una o più parole consecutive "
                                                           "presenti nelle schede da trovare e premere il pulsante Cerca.")));
    avvio->addWidget(WrappedText(panAvvio_, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    avvio->addWidget(WrappedText(panAvvio_, QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                                           "contemporaneamente.")));
    auto* grid = new QGridLayout;
    for (const auto& c : config_.criteria) {
        QLineEdit* field = NewFieldEdit(panAvvio_, QString::fromLatin1(c.objectName));
        field->setAccessibleName(c.caption);
        auto* label = new QLabel(c.caption, panAvvio_);
        label->setBuddy(field);
        // The row is the field's index, taken before push_back, so criteria_[i] always matches
        // config_.criteria[i]; cmdCerca relies on this pairing.
        const int row = static_cast<int>(criteria_.size());
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        criteria_.push_back(field);
    }
    avvio->addLayout(grid);
    lblAttendere_ = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio_);
    lblAttendere_->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere_->hide();
    avvio->addWidget(lblAttendere_);
    progress_ = new QProgressBar(panAvvio_);
    progress_->setObjectName(QStringLiteral("prgRicerca"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento della ricerca"));
    avvio->addWidget(progress_);
    // The fill is tied to this window and its progress bar. cmdCerca runs the search through it,
    // and done cancels it.
    fill_ = new BackgroundFill(this, progress_);
    // The marker lives only as this label's text: setMarker writes it and marker() reads it back
    // trimmed.
    lblMemory_ = AddMarkerLabel(panAvvio_);
    auto* btnCerca = DialogButton(panAvvio_, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    auto* btnAnnulla = DialogButton(panAvvio_, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    AddButtonRow(avvio, {btnCerca, btnAnnulla});
    root->addWidget(panAvvio_);

    // Result panel, shown in place of the criteria after a search.
    ResultPanelConfig results;
    results.fileName = config_.fileName;
    results.layout = config_.layout;
    results.buildLine = config_.buildLine;
    // The marker is read when the hand-back fires, not here, so a marker set after construction
    // still counts. A null config_.handBack makes a choice do nothing.
    results.handBack = [this](const RecordBuffer& record, qint64 number) {
        if (config_.handBack) config_.handBack(marker(), record, number);
    };
    results.printTitle = config_.printTitle;
    results.listName = QStringLiteral("Schede trovate");
    results.countLabel = true;
    results.look = config_.look;
    panContainer_ = new ResultPanel(std::move(results), this);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    panContainer_->hide();
    root->addWidget(panContainer_);

    // Return walks the criteria round.
    for (size_t i = 0; i < criteria_.size(); ++i) {
        // Return in field i moves to field (i + 1) modulo the count. With three fields, Return in
        // the third (i = 2) goes to 3 % 3 = 0, the first. A single field targets itself, and with
        // no fields the loop never runs, so there is no modulo by zero.
        applyFieldRule(criteria_[i], {.returnTarget = criteria_[(i + 1) % criteria_.size()]});
    }

    // The wait label shows on mouse-down, painted before the click runs the search.
    connect(btnCerca, &QPushButton::pressed, this, [this] { showWaitLabel(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { cmdCerca(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    connect(panContainer_, &ResultPanel::chooseRequested, this, [this] { cmdRicarica(); });
    connect(panContainer_, &ResultPanel::closeRequested, this, [this] { reject(); });

    if (!criteria_.empty()) criteria_.front()->setFocus();
}

void SearchWindow::setMarker(const QString& marker) { lblMemory_->setText(marker); }

QString SearchWindow::marker() const { return Trim(lblMemory_->text()); }

void SearchWindow::showWaitLabel() {
    lblAttendere_->show();
    // repaint paints at once rather than waiting for the event loop, so the label is visible
    // before the search starts.
    lblAttendere_->repaint();
}

void SearchWindow::cmdCerca() {
    // Called again here for callers that never press the button, such as tests.
    showWaitLabel();
    // What the search needs from the window, read here: the worker touches no widget.
    std::vector<SearchCriterion> criteria;
    for (size_t i = 0; i < criteria_.size(); ++i) criteria.push_back({config_.criteria[i].field, criteria_[i]->text()});
    // These locals are captured by reference. That holds because run returns only after the worker
    // ends: found is read just below.
    const QString path = programPath(config_.fileName);
    const RecordLayout& layout = *config_.layout;
    const LineBuilder& buildLine = config_.buildLine;
    const LineOrder order = config_.look.order;
    ResultLines found;
    const FillOutcome outcome = fill_->run(
        [&](FillProgress& progress) { found = SearchRecords(path, layout, criteria, buildLine, &progress, order); });
    if (outcome.cancelled) return;  // the window was closed meanwhile
    // Any exception the worker raised is thrown again inside guardArchive, whose result decides
    // whether to go on.
    if (!guardArchive(this, MessageKind::Plain, [&] { outcome.rethrow(); })) {
        return;  // stays on the criteria panel; the user may search again
    }
    // The panels are swapped only after a search that neither failed nor was cancelled.
    panAvvio_->hide();
    panContainer_->show();
    panContainer_->setEntries(std::move(found));  // the focus goes to the find box
}

void SearchWindow::cmdTrova() { panContainer_->findNext(); }

// The dialog is accepted whatever reloadChosen did.
void SearchWindow::cmdRicarica() {
    // Any failure closes the window silently.
    panContainer_->reloadChosen();
    accept();
}

// QDialog routes accept and reject through done, so every way of closing cancels the fill, empties
// the results and hides the wait label. The cancel is what lets cmdCerca see outcome.cancelled.
void SearchWindow::done(int result) {
    fill_->cancel();
    panContainer_->clear();
    lblAttendere_->hide();
    QDialog::done(result);
}

}  // namespace qv
