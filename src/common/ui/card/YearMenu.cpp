/*
 * Builds and runs the year menu window. The constructor lays out a picture beside a column of
 * boxes made by buildBox, adds the help and exit images, and creates the marker label and the
 * hidden labels. buildBox fills years_ and opens_ in box order, so entry i of each vector belongs
 * to box i, with a null year entry for a box that has no year. openBox checks the year, runs the
 * box's open hook and, for a box with a marker, stores that marker and closes; closeEvent then
 * reads the marker to choose what is shown next.
 */
#include "common/ui/card/YearMenu.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/Clock.h"
#include "common/records/YearlyFile.h"
#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/input/FormRows.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {
const QColor kBlue(0x42, 0x7A, 0xA8);
const QSize kPicture(300, 250);
}  // namespace

YearMenuWindow::YearMenuWindow(YearMenuConfig config, QWidget* parent) : QWidget(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    // Construction stops here without a help topic, because imgGuidaClick dereferences
    // config_.help without checking it.
    if (!config_.help) qFatal("year menu %s: no help", qPrintable(config_.objectName));
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    resize(1016, 713);
    // The gradient selector is scoped to this window's object name, so child widgets keep their
    // own backgrounds.
    setStyleSheet(QStringLiteral("QWidget#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #427AA8, stop:1 #ffffff); }")
                      .arg(config_.objectName));

    // The stretches above and below the middle row, and on both sides of it, keep the picture and
    // the boxes centred as the window is resized.
    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    auto* middle = new QHBoxLayout;
    root->addLayout(middle);
    middle->addStretch(1);
    // The lambda given to LazyPixmap draws the card picture at the fixed kPicture size from
    // config_'s glyph and caption.
    auto* picture = new Picture(config_.pictureName, LazyPixmap(kPicture, [this] {
                                    return art::card(kPicture, config_.glyph, config_.pictureCaption, kBlue);
                                }),
                                this);
    picture->setFixedSize(kPicture);
    middle->addWidget(picture);
    middle->addSpacing(40);
    auto* column = new QVBoxLayout;
    middle->addLayout(column);
    middle->addStretch(1);
    // Boxes are built in config order, so the index passed here is the same one that openBox,
    // yearField and openButton use later.
    for (int i = 0; i < int(config_.boxes.size()); ++i) column->addWidget(buildBox(i, this));
    auto* info = new QLabel(config_.info, this);
    info->setObjectName(config_.infoName);
    info->setWordWrap(true);
    info->setMaximumWidth(460);
    info->setFont(sansFont(11, false));
    column->addSpacing(12);
    column->addWidget(info);
    root->addStretch(1);

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    imgGuida_ = new ImageButton(QStringLiteral("imgGuida"),
                                LazyPixmap({60, 60}, [] { return art::icon(art::Glyph::Help, 60, kBlue); }),
                                kYearMenuHelpHint, this);
    imgEsci_ = new ImageButton(QStringLiteral("imgEsci"),
                               LazyPixmap({60, 60}, [] { return art::icon(art::Glyph::Exit, 60, kBlue); }),
                               kYearMenuExitHint, this);
    imgGuida_->setToolTip(kYearMenuHelpHint);
    imgEsci_->setToolTip(kYearMenuExitHint);
    bottom->addWidget(imgGuida_);
    bottom->addStretch(1);
    bottom->addWidget(imgEsci_);
    connect(imgGuida_, &QAbstractButton::clicked, this, &YearMenuWindow::imgGuidaClick);
    connect(imgEsci_, &QAbstractButton::clicked, this, &YearMenuWindow::imgEsciClick);

    // The marker starts as Marker::Avvio, so closing the menu before any box has opened returns to
    // the main menu.
    lblMemory_ = AddMarkerLabel(this);
    lblMemory_->setText(Marker::Avvio);
    // Each configured hidden label is created invisible and kept in hidden_, where hiddenLabel
    // finds it by object name.
    for (const QString& name : config_.hiddenLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->hide();
        hidden_.push_back(label);
    }
}

// Only a menu that registerUnder registered is taken off its tile, using the tile stored at that
// time.
YearMenuWindow::~YearMenuWindow() {
    if (registered_) unregisterModuleWindow(tile_);
}

QWidget* YearMenuWindow::buildBox(int index, QWidget* parent) {
    const YearMenuBox& b = config_.boxes[size_t(index)];
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("box%1").arg(b.headingName));
    box->setStyleSheet(QStringLiteral("QFrame#box%1 { background: white; border-radius: 6px; }").arg(b.headingName));
    box->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(box);
    auto* heading = new QLabel(b.heading, box);
    heading->setObjectName(b.headingName);
    heading->setFont(sansFont(13, true));
    heading->setStyleSheet(QStringLiteral("QLabel { color: #ffff00; background: #404040; padding: 4px 8px; }"));
    layout->addWidget(heading);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* open = DialogButton(box, b.openName, b.openCaption);
    open->setAccessibleDescription(b.openDescription);
    QLineEdit* year = nullptr;
    // A box with an empty yearCaptionName gets no year field; openBox then passes the empty text
    // to its open hook.
    if (!b.yearCaptionName.isEmpty()) {
        year = NewFieldEdit(box, b.yearFieldName);
        QFont big = sansFont(14, true);
        year->setFont(big);
        year->setFixedWidth(FieldWidthForChars(year, 4));
        auto* caption = new QLabel(QStringLiteral("Anno:"), box);
        caption->setObjectName(b.yearCaptionName);
        caption->setFont(sansFont(12, true));
        caption->setBuddy(year);
        year->setAccessibleName(b.heading + QStringLiteral(" anno"));
        row->addWidget(caption);
        row->addWidget(year);
        // Four digits; Return goes to the open button and does not press it.
        applyFieldRule(year, {.rule = FieldRule::Digits, .returnTarget = open, .maxLength = 4});
    }
    row->addStretch(1);
    row->addWidget(open);
    // This is pushed for every box, null included, so years_ and opens_ stay aligned with
    // config_.boxes.
    years_.push_back(year);
    opens_.push_back(open);
    // The index is captured by value, so each button opens its own box.
    connect(open, &QPushButton::clicked, this, [this, index] { openBox(index); });
    return box;
}

// The same year text goes into every year field that exists; null entries for boxes without a year
// are skipped.
void YearMenuWindow::openedFromMenu() {
    const QString year = YearText(clock().now().date());
    for (QLineEdit* field : years_) {
        if (field) field->setText(year);
    }
    lblMemory_->setText(Marker::Avvio);
    // The focus goes to the first box that has a year field. When no box has one, the focus stays
    // where it was.
    for (QLineEdit* field : years_) {
        if (field) {
            field->setFocus();
            break;
        }
    }
    // The maximised flag is added to the current state rather than replacing it, so other state
    // flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void YearMenuWindow::registerUnder(ModuleTile tile) {
    // The tile's callback runs openedFromMenu again each time the main menu brings this window up.
    registerModuleWindow(tile, this, [this] { openedFromMenu(); });
    registered_ = true;
    tile_ = tile;
}

void YearMenuWindow::openBox(int index) {
    const YearMenuBox& b = config_.boxes[size_t(index)];
    QString year;
    if (QLineEdit* field = years_[size_t(index)]) {
        // Four digits, however they got there (a paste passes the key rule).
        if (!IsYearText(field->text()) || field->text().size() != 4) {
            showWarning(this, kYearDigitsWarning);
            field->setFocus();
            return;
        }
        year = Trim(field->text());
    }
    // The open hook runs first. A box without a marker returns at the next step, leaving the menu
    // open over what it opened.
    if (b.open) b.open(*this, year);
    if (b.marker.isEmpty()) return;
    // The marker is set before close, so closeEvent finds it and shows that box's window.
    lblMemory_->setText(b.marker);
    close();
}

void YearMenuWindow::imgGuidaClick() { showHelp(this, *config_.help); }

void YearMenuWindow::imgEsciClick() { close(); }

// The window is always accepted and hidden. Avvio shows the main menu, a box's marker runs that
// box's showOnClose, and any other text shows nothing.
void YearMenuWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    const QString marker = Trim(lblMemory_->text());
    if (marker == Marker::Avvio) {
        showMainMenu();
        return;
    }
    for (const YearMenuBox& b : config_.boxes) {
        if (!b.marker.isEmpty() && b.marker == marker) {
            if (b.showOnClose) b.showOnClose();
            return;
        }
    }
}

// at() throws for a box index outside the configured boxes; a box without a year gives null.
QLineEdit* YearMenuWindow::yearField(int box) const { return years_.at(size_t(box)); }

QPushButton* YearMenuWindow::openButton(int box) const { return opens_.at(size_t(box)); }

// A linear search by object name; an unknown name stops the program through qFatal.
QLabel* YearMenuWindow::hiddenLabel(const QString& name) const {
    for (QLabel* label : hidden_) {
        if (label->objectName() == name) return label;
    }
    qFatal("year menu %s: no hidden label %s", qPrintable(config_.objectName), qPrintable(name));
}

}  // namespace qv
