/*
 * Base class for the identifier check dialogs. The constructor builds a fixed-size dialog from a
 * CheckDialogSetup: a gradient background, the drawn banner, the instruction label, one monospaced
 * edit and the Controlla and Chiudi buttons. Controlla calls the virtual btnControllaClick, which
 * a subclass overrides, as TfrmCarta does. The handler reads the edit, then either calls
 * warnAndKeepOpen, which warns and puts focus back in the edit, or closeWithVerdict, which shows
 * the result and accepts the dialog. showEvent puts the focus in the edit each time the dialog
 * appears.
 */
#include "validators/CheckDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/ui/input/EditInput.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/TabOrder.h"
#include "validators/Banner.h"

namespace qv {

namespace {

constexpr int kMargin = 12;
constexpr int kBannerHeight = 64;

QFont editFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(20);
    font.setBold(true);
    return font;
}


}  // namespace

CheckDialog::CheckDialog(QWidget* parent, const CheckDialogSetup& setup)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    TabInReadingOrder(this);
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    // The fixed size also sets the banner's width below. For example, TfrmCarta's 519 by 254 gives
    // a banner of 519 - 2×12 = 495 by 64.
    setFixedSize(setup.clientSize);

    // ObjectMode makes the 0-to-1 gradient span the dialog's full height, whatever its size.
    QLinearGradient background(0, 0, 0, 1);
    background.setCoordinateMode(QGradient::ObjectMode);
    background.setColorAt(0.0, QColor(0xe8, 0xf0, 0xfa));
    background.setColorAt(1.0, QColor(0xc4, 0xd6, 0xec));
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(background));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(DrawCheckBanner(QSize(setup.clientSize.width() - 2 * kMargin, kBannerHeight), setup.heading));
    imgLogo->setAccessibleName(setup.heading);

    auto* lblTitolo = new QLabel(setup.instruction, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);

    edit_ = NewFieldEdit(this, setup.editName);
    edit_->setFont(editFont());
    edit_->setAccessibleName(setup.instruction);
    // Makes the label the edit's buddy, so the label forwards focus to the edit.
    lblTitolo->setBuddy(edit_);

    // Return must never press a button the focus is not on (QDialog would
    // click its default button from the edit).
    btnControlla_ = DialogButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    btnChiudi_ = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla_);
    buttons->addWidget(btnChiudi_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(imgLogo);
    layout->addWidget(lblTitolo);
    layout->addWidget(edit_);
    layout->addStretch();
    layout->addLayout(buttons);

    // The rule moves the focus on Return and swallows the key, so it never
    // reaches the dialog.
    FieldSpec spec;
    spec.rule = setup.rule;
    spec.returnTarget = btnControlla_;
    spec.maxLength = setup.maxLength;
    applyFieldRule(edit_, spec);
    // A second Code rule is applied to the same edit, after the setup's own rule, with the same
    // Return target. This happens only for dialogs that set alsoCodeField, such as TfrmCarta with
    // Digits.
    if (setup.alsoCodeField) {
        FieldSpec code;
        code.rule = FieldRule::Code;
        code.returnTarget = btnControlla_;
        applyFieldRule(edit_, code);
    }

    connect(btnControlla_, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi_, &QPushButton::clicked, this, &QDialog::reject);

    // Centres the dialog on the primary screen's available area. If there is no primary screen,
    // the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void CheckDialog::warnAndKeepOpen(const QString& text) {
    showWarning(this, text);
    edit_->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::closeWithVerdict(MessageKind kind, const QString& text) {
    dialogs().message(this, kind, text);
    // accept runs only after the message call returns, so the verdict is shown before the dialog
    // closes.
    accept();
}

void CheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base class handles the show event, so the caret lands in the edit on
    // every showing, not just the first.
    edit_->setFocus(Qt::OtherFocusReason);
}


}  // namespace qv
