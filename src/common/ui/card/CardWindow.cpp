#include "common/ui/card/CardWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/text/Text.h"
#include "common/ui/card/AllegaCartella.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

CardWindow::CardWindow(QWidget* parent) : QWidget(parent) { TabInReadingOrder(this); }

CardWindow::~CardWindow() {
    for (const auto& undo : unregister_) undo();
}

CardRule CardWindow::required(int field, const QString& message) {
    return {[this, field] { return Trim(form().text(field)).isEmpty(); }, message, field, MessageKind::Warning};
}

void CardWindow::build(CardWindowSpec spec) {
    spec_ = std::move(spec);
    if (!spec_.help || !spec_.layout || !spec_.file) qFatal("card %s: help, layout and file are needed", qPrintable(spec_.objectName));
    setObjectName(spec_.objectName);
    setWindowTitle(spec_.caption);
    form_ = std::make_unique<CardForm>(spec_.layout, spec_.boxes, spec_.fields, spec_.captionChars);

    if (!spec_.panel.isEmpty()) {
        auto* panels = new QVBoxLayout(this);
        panels->setContentsMargins(0, 0, 0, 0);
        panel_ = new QWidget(this);
        panel_->setObjectName(spec_.panel);
        panels->addWidget(panel_, 1);
    }
    auto* root = new QVBoxLayout(panel_);
    QWidget* bar = buildBar(panel_);
    root->addWidget(bar);
    // A form taller than the screen scrolls under the command bar, which
    // stays in view; its columns are made to fit the width of the screens the
    // cards are designed for, and scroll sideways only in a window made
    // narrower than that.
    auto* scroller = new QScrollArea(panel_);
    scroller->setObjectName(QStringLiteral("scrScheda"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Only a frame around the form: the fields take the focus, not it.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(form_->build(panel_));
    root->addWidget(scroller, 1);
    // Return and the save checks move the focus by code, which the scroll
    // area follows only for Tab: bring the field with the focus into view.
    connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* now) {
        if (now && scroller->widget()->isAncestorOf(now)) scroller->ensureWidgetVisible(now);
    });

    auto* strip = new QFrame(panel_);
    strip->setObjectName(QStringLiteral("shpInfo"));
    strip->setAutoFillBackground(true);
    strip->setStyleSheet(QStringLiteral("#shpInfo { background-color: #2f4f6f; } QLabel { color: white; }"));
    auto* stripLayout = new QHBoxLayout(strip);
    panInfo_ = new QLabel(spec_.readyText, strip);
    panInfo_->setObjectName(QStringLiteral("panInfo"));
    stripLayout->addWidget(panInfo_);
    root->addWidget(strip);

    RegisterCardSpec card;
    card.file = spec_.file;
    card.layout = spec_.layout;
    card.bindings = form_->bindings();
    card.position = lblPosizione_;
    card.firstField = spec_.firstField != kNoField ? form_->control(spec_.firstField)
                      : form_->returnChain().empty() ? nullptr
                                                     : form_->returnChain().front();
    card.commands = commands_;
    card.normalise = [this] {
        form_->rememberAmounts();
        if (spec_.leaveRulesBeforeSave) {
            if (spec_.onlyFocusedFieldLeaves) {
                form_->runFocusedLeaveRule();
            } else {
                form_->runLeaveRules();
            }
        }
        if (spec_.beforeChecks) spec_.beforeChecks();
    };
    auto checks = [this](const std::vector<CardRule>& rules) {
        std::vector<CardCheck> out;
        for (const CardRule& rule : rules) {
            out.push_back({rule.fails, rule.message, rule.focus != kNoField ? form_->control(rule.focus) : nullptr,
                           rule.kind, rule.messageNow});
        }
        return out;
    };
    // An amount the save would turn into zero is refused before anything
    // else, so that the text the user gave is back in its field whatever
    // check stops the save.
    card.checks = checks(form_->amountRules());
    for (CardCheck& check : checks(spec_.checks)) card.checks.push_back(std::move(check));
    card.storeChecks = checks(form_->amountFitRules());
    for (int field : spec_.newKeeps) card.newKeeps.push_back(form_->control(field));
    card.prepareSave = spec_.prepareSave;
    card.afterLoad = spec_.afterLoad;
    card.reset = spec_.reset;
    for (int field : spec_.duplicateClears) card.duplicateClears.push_back(form_->control(field));
    card.duplicateExtra = spec_.duplicateExtra;
    card.duplicateFocus = spec_.duplicateFocus != kNoField ? form_->control(spec_.duplicateFocus) : nullptr;
    card.appendMessage = spec_.appendMessage;
    card.archiveBoxKind = spec_.archiveBoxKind;
    card_ = new RegisterCard(this, std::move(card));
    card_->newCard();

    // The command bar's bare stretch and the gaps under its buttons are
    // background too.
    QList<QWidget*> backgrounds = form_->backgrounds() << this << strip << bar << scroller->viewport();
    if (panel_ != this) backgrounds << panel_;
    installStatusHints(this, panInfo_, backgrounds);
}

QWidget* CardWindow::buildBar(QWidget* host) {
    auto* bar = new QWidget(host);
    bar->setObjectName(QStringLiteral("background"));
    auto* row = new QHBoxLayout(bar);
    const CardCommandHints& h = spec_.hints;
    auto add = [&](const QString& name, QStyle::StandardPixmap icon, const QString& hint) {
        QAbstractButton* button = CommandButton(bar, name, icon, hint);
        row->addWidget(button);
        bar_.push_back(button);
        return button;
    };
    constexpr int kGroupGap = 18;
    // Left to right: browsing around the position, new and save, the card's
    // own groups; help and exit at the right.
    commands_.first = add(QStringLiteral("cmdPrimo"), QStyle::SP_MediaSkipBackward, h.primo);
    commands_.previous = add(QStringLiteral("cmdIndietro"), QStyle::SP_MediaSeekBackward, h.indietro);
    // Framed and white, so that an empty position is seen too.
    lblPosizione_ = new QLabel(bar);
    lblPosizione_->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione_->setMinimumWidth(72);
    lblPosizione_->setFixedHeight(32);
    lblPosizione_->setAlignment(Qt::AlignCenter);
    lblPosizione_->setStyleSheet(QStringLiteral(
        "#lblPosizione { background: white; border: 1px solid #7f8c99; border-radius: 3px; "
        "font-weight: bold; padding: 0 6px; }"));
    row->addWidget(lblPosizione_);
    commands_.next = add(QStringLiteral("cmdAvanti"), QStyle::SP_MediaSeekForward, h.avanti);
    commands_.last = add(QStringLiteral("cmdUltimo"), QStyle::SP_MediaSkipForward, h.ultimo);
    row->addSpacing(kGroupGap);
    commands_.newCard = add(QStringLiteral("cmdNuovo"), QStyle::SP_FileIcon, h.nuovo);
    if (spec_.duplicate) commands_.duplicate = add(QStringLiteral("cmdDuplica"), QStyle::SP_FileDialogNewFolder, h.duplica);
    commands_.save = add(QStringLiteral("cmdSalva"), QStyle::SP_DialogSaveButton, h.salva);
    for (const auto& group : spec_.commands) {
        row->addSpacing(kGroupGap);
        for (const CardCommand& c : group) {
            QAbstractButton* button = add(c.name, c.icon, c.hint);
            if (c.onClick) {
                connect(button, &QAbstractButton::clicked, this, c.onClick);
            } else {
                unconnectedCommands_ << c.name;
            }
        }
    }
    row->addStretch(1);
    cmdGuida_ = add(QStringLiteral("cmdGuida"), QStyle::SP_DialogHelpButton, h.guida);
    cmdEsci_ = add(QStringLiteral("cmdEsci"), QStyle::SP_DialogCloseButton, h.esci);
    connect(cmdGuida_, &QAbstractButton::clicked, this, &CardWindow::cmdGuidaClick);
    connect(cmdEsci_, &QAbstractButton::clicked, this, &QWidget::close);
    return bar;
}

QStringList CardWindow::unconnected() const { return unconnectedCommands_ + form_->unconnected(); }

void CardWindow::openedFromMenu() {
    card_->newCard();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CardWindow::registerUnder(ModuleTile tile, HeadStartOpening withHeadStart) {
    registerModuleWindow(tile, this, [this] { openedFromMenu(); }, std::move(withHeadStart));
    unregister_.push_back([tile] { unregisterModuleWindow(tile); });
}

void CardWindow::takesAttachments(const QString& marker) {
    attachmentMarker_ = marker;
    // The labels are looked up now, so a card without them stops at start-up.
    std::array<QLabel*, 6> labels{};
    for (int i = 0; i < kAttachmentSlots; ++i) {
        labels[size_t(i)] = qobject_cast<QLabel*>(form_->named(QStringLiteral("lblFile0%1").arg(i + 1)));
        labels[size_t(i + 3)] = qobject_cast<QLabel*>(form_->named(QStringLiteral("lblDesc0%1").arg(i + 1)));
    }
    AttachmentTargets::registerTarget(marker, [labels](const AttachmentSlots& slots) {
        for (int i = 0; i < kAttachmentSlots; ++i) {
            labels[size_t(i)]->setText(slots.files[size_t(i)]);
            labels[size_t(i + 3)]->setText(slots.descriptions[size_t(i)]);
        }
    });
    unregister_.push_back([marker] { AttachmentTargets::unregisterTarget(marker); });
}

void CardWindow::openAttachments() {
    AttachmentSlots current;
    for (int i = 0; i < kAttachmentSlots; ++i) {
        current.files[size_t(i)] = qobject_cast<QLabel*>(form_->named(QStringLiteral("lblFile0%1").arg(i + 1)))->text();
        current.descriptions[size_t(i)] =
            qobject_cast<QLabel*>(form_->named(QStringLiteral("lblDesc0%1").arg(i + 1)))->text();
    }
    OpenAttachments(this, attachmentMarker_, current);
}

void CardWindow::closeEvent(QCloseEvent* event) {
    // The card lives as long as the program: closing only hides it.
    event->accept();
    hide();
    showMainMenu();
}

void CardWindow::cmdGuidaClick() { showHelp(this, help()); }

}  // namespace qv
