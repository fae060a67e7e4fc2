/*
 * Builds the schedule's start screen as three white boxes on a blue gradient. The imminent box
 * shows one of two signs and the OK button. The calendar box pairs a day picker with the Giorno
 * and Mese buttons. The year box takes a four-digit year for Apri. Help and exit icons sit along
 * the bottom. The owner sets the sign through showImminent and calls paintCount. Using counts_,
 * painted_ and the box's paint filter, paintCount runs its callback once the count has actually
 * reached the screen. Hiding the screen drops a pending callback.
 */
#include "schedule/ScheduleStartScreen.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "common/platform/Clock.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Artwork.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {

// The blue is shared by the gradient's top, the picture buttons and the icons. Red marks the sign
// that imminent deadlines exist, and green marks the sign that none do.
const QColor kBlue(0x42, 0x7A, 0xA8);
const QColor kAlarm(0xC6, 0x28, 0x28);
const QColor kCalm(0x2E, 0x7D, 0x32);
// Both signs have the same size, so swapping one for the other does not move the layout.
const QSize kSign(260, 200);

// A white rounded box under a dark heading, as the year menus have them.
QFrame* box(QWidget* parent, const QString& name, const QString& heading, QVBoxLayout*& content,
           QLabel** headingLabel = nullptr) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // The ID selector limits the white rounded background to this frame. QLabel derives from
    // QFrame, so a plain QFrame selector would also style the heading and text labels inside.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border-radius: 6px; }").arg(name));
    content = new QVBoxLayout(frame);
    auto* title = new QLabel(heading, frame);
    title->setFont(sansFont(13, true));
    title->setStyleSheet(QStringLiteral("QLabel { color: #ffff00; background: #404040; padding: 4px 8px; }"));
    content->addWidget(title);
    // The optional out-parameter lets a caller reach the heading, as the calendar box does to set
    // its buddy.
    if (headingLabel) *headingLabel = title;
    return frame;
}

QLabel* text(QWidget* parent, const char* name, const char* words) {
    auto* label = new QLabel(QString::fromUtf8(words), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setFont(sansFont(11, false));
    return label;
}

// The lambda captures the caption and colour by value, so the picture can be drawn after this
// function returns. The caption doubles as the accessible name.
Picture* sign(QWidget* parent, const char* name, const char* caption, const QColor& color) {
    const QString words = QString::fromUtf8(caption);
    auto* picture = new Picture(QString::fromLatin1(name),
                                LazyPixmap(kSign, [words, color] { return art::card(kSign, art::Glyph::Calendar, words, color); }),
                                parent);
    picture->setFixedSize(kSign);
    picture->setAccessibleName(words);
    return picture;
}

// The caption is drawn into the button's picture, and the hint serves both as the button's hint
// and as its tooltip.
ImageButton* pictureButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    const QString words = QString::fromUtf8(caption);
    auto* button = new ImageButton(QString::fromLatin1(name),
                                   LazyPixmap({150, 44}, [words] { return art::buttonPicture({150, 44}, words, kBlue); }),
                                   QString::fromUtf8(hint), parent);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

}  // namespace

ScheduleStartScreen::ScheduleStartScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("panAvvio"));
    // A plain QWidget paints its style-sheet background only with this attribute set, so without
    // it the gradient would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#panAvvio { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #427AA8, stop:1 #ffffff); }"));
    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    auto* row = new QHBoxLayout;
    root->addLayout(row);
    row->addStretch(1);

    // Imminent deadlines: one of the two signs, and the button that lists them.
    QVBoxLayout* imminent = nullptr;
    boxImminenti_ = box(this, QStringLiteral("boxImminenti"), QStringLiteral("Scadenze imminenti:"), imminent);
    row->addWidget(boxImminenti_, 0, Qt::AlignTop);
    // Both signs share the imminent box, stacked in the layout. showImminent keeps exactly one of
    // them visible.
    imgPresenti = sign(this, "imgPresenti", "Ci sono scadenze imminenti", kAlarm);
    imgAssenti = sign(this, "imgAssenti", "Nessuna scadenza imminente", kCalm);
    imminent->addWidget(imgPresenti, 0, Qt::AlignHCenter);
    imminent->addWidget(imgAssenti, 0, Qt::AlignHCenter);
    imminent->addWidget(text(this, "lblInfo06", "Visualizza le scadenze imminenti."));
    imminent->addWidget(text(this, "lblOK", "Premere OK per ottenere l'elenco delle scadenze."));
    btnOK = DialogButton(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    imminent->addWidget(btnOK, 0, Qt::AlignRight);
    row->addSpacing(24);

    // The calendar: a day or its month.
    QVBoxLayout* calendar = nullptr;
    QLabel* titCalendario = nullptr;
    row->addWidget(box(this, QStringLiteral("boxCalendario"), QStringLiteral("Calendario:"), calendar, &titCalendario),
                   0, Qt::AlignTop);
    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setAccessibleName(QStringLiteral("Calendario delle scadenze"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Today when the window is made; then the user's pick, for the whole run.
    calAppuntamenti->setSelectedDate(clock().now().date());
    calendar->addWidget(calAppuntamenti);
    // The days' table takes the focus for the calendar: it carries the name,
    // and the heading is its label.
    if (auto* days = calAppuntamenti->findChild<QAbstractItemView*>()) {
        days->setAccessibleName(calAppuntamenti->accessibleName());
        titCalendario->setBuddy(days);
    }
    calendar->addWidget(text(this, "lblInfo01", "Selezionare una data dal calendario"));
    calendar->addWidget(text(this, "lblInfo02", "e fare clic sui pulsanti in calce per"));
    calendar->addWidget(text(this, "lblInfo03", "visualizzare le scadenze relative a"));
    calendar->addWidget(text(this, "lblInfo04", "un giorno o a un mese dell'anno."));
    auto* days = new QHBoxLayout;
    btnGiorno = pictureButton(this, "btnGiorno", "Giorno", "Visualizza le scadenze del giorno selezionato.");
    btnMese = pictureButton(this, "btnMese", "Mese", "Visualizza le scadenze del mese selezionato.");
    days->addWidget(btnGiorno);
    days->addStretch(1);
    days->addWidget(btnMese);
    calendar->addLayout(days);
    row->addSpacing(24);

    // The year to open for editing.
    QVBoxLayout* year = nullptr;
    row->addWidget(box(this, QStringLiteral("boxArchivio"), QStringLiteral("Archivio annuale:"), year), 0,
                   Qt::AlignTop);
    year->addWidget(text(this, "lblInfo05", "Accedi all'archivio annuale per inserire o modificare le scadenze."));
    year->addWidget(text(this, "lblApri", "Indicare l'anno solare e premere Apri."));
    auto* open = new QHBoxLayout;
    txtAnno = new QLineEdit(this);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setAccessibleName(QStringLiteral("Anno solare"));
    txtAnno->setFont(sansFont(14, true));
    // The field is wide enough for five zeros in its bold 14-point font plus 16 pixels of margin,
    // one digit more than the four allowed.
    txtAnno->setFixedWidth(QFontMetrics(txtAnno->font()).horizontalAdvance(QStringLiteral("00000")) + 16);
    btnApri = DialogButton(this, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    open->addWidget(txtAnno);
    open->addStretch(1);
    open->addWidget(btnApri);
    year->addLayout(open);
    year->addStretch(1);
    // Four digits; Return goes to Apri and does not press it.
    applyFieldRule(txtAnno, {.rule = FieldRule::Digits, .returnTarget = btnApri, .maxLength = 4});
    row->addStretch(1);
    root->addStretch(1);

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    const QString helpHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
    const QString exitHint = QStringLiteral("Esci da questa schermata di lavoro.");
    imgGuida = new ImageButton(QStringLiteral("imgGuida"),
                               LazyPixmap({60, 60}, [] { return art::icon(art::Glyph::Help, 60, kBlue); }), helpHint,
                               this);
    imgEsci = new ImageButton(QStringLiteral("imgEsci"),
                              LazyPixmap({60, 60}, [] { return art::icon(art::Glyph::Exit, 60, kBlue); }), exitHint,
                              this);
    imgGuida->setToolTip(helpHint);
    imgEsci->setToolTip(exitHint);
    bottom->addWidget(imgGuida);
    bottom->addStretch(1);
    bottom->addWidget(imgEsci);

    // As the window was designed: no sign of imminence yet, OK usable, until
    // the first count.
    imgPresenti->hide();
    // Only paints of the imminent box reach eventFilter. paintCount relies on them to learn that
    // the count was drawn.
    boxImminenti_->installEventFilter(this);
}

// When some is false, OK is disabled and the calm sign is shown; when true, the alarm sign is
// shown and OK is enabled.
void ScheduleStartScreen::showImminent(bool some) {
    imgPresenti->setVisible(some);
    imgAssenti->setVisible(!some);
    btnOK->setEnabled(some);
}

// Replaces any pending callback and raises counts_, so callbacks queued by earlier paints become
// stale. For example, after two calls counts_ is 2, and a queued call carrying 1 returns without
// acting.
void ScheduleStartScreen::paintCount(std::function<void()> shown) {
    countShown_ = std::move(shown);
    ++counts_;
    countPainted_ = false;
    // After the screen has been painted once since it was shown, repainting the box alone is
    // enough. Before that, the whole screen is repainted synchronously. On a widget that is not
    // visible, repaint draws nothing, and countPainted_ stays false.
    if (painted_) {
        boxImminenti_->repaint();
    } else {
        repaint();
    }
    // Painted now, and flushed to the screen with it. A window that is not
    // on the screen yet paints nothing here: its count waits for that paint.
    if (countPainted_) countShown(counts_);
}

// Acts only for the latest count and only while a callback is pending. std::exchange empties
// countShown_ before the call, so a second call for the same count, such as the queued one after a
// direct run, does nothing. A paintCount made from inside the callback keeps its own callback.
void ScheduleStartScreen::countShown(int count) {
    if (count != counts_ || !countShown_) return;
    std::exchange(countShown_, {})();
}

bool ScheduleStartScreen::eventFilter(QObject* watched, QEvent* event) {
    // Any paint of the box counts as drawn. The queued call carries the count at paint time, so a
    // newer paintCount makes it stale.
    if (watched == boxImminenti_ && event->type() == QEvent::Paint) {
        countPainted_ = true;
        // The flush that puts the paint on the screen follows it: run after it.
        if (countShown_) {
            QMetaObject::invokeMethod(this, [this, count = counts_] { countShown(count); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each showing starts unpainted, so the first paintCount after it repaints the whole screen rather
// than the box alone.
void ScheduleStartScreen::showEvent(QShowEvent* event) {
    painted_ = false;
    QWidget::showEvent(event);
}

void ScheduleStartScreen::hideEvent(QHideEvent* event) {
    // A hidden screen never runs its callback. Later queued calls find countShown_ empty and
    // return.
    countShown_ = {};
    QWidget::hideEvent(event);
}

void ScheduleStartScreen::paintEvent(QPaintEvent* event) {
    // Marks that the screen has had a full paint since it was last shown, which paintCount checks
    // to choose the narrower repaint.
    painted_ = true;
    QWidget::paintEvent(event);
}

}  // namespace qv
