/*
 * Builds the help viewer: a fixed dialog with a heading picture, a title label, a read-only text
 * pane, a link to the PDF manual and a close button. showHelp makes one viewer per call, puts the
 * topic's title and text into it, runs it modally through dialogs() and frees it when exec
 * returns. The event override keeps the outer size, frame included, at kOuterSize. It does so by
 * working out the inner size again whenever the window is shown, moved or activated, because only
 * then does the window manager's frame become known.
 */
#include "common/ui/window/Guida.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QEvent>
#include <memory>

#include "common/platform/Opener.h"
#include "common/platform/ProgramFiles.h"
#include "common/platform/ProgramFolder.h"
#include "common/ui/window/Artwork.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {
const QSize kOuterSize(676, 598);
}

// The Tab order is applied when the window is shown, so calling this first still places every
// control made below.
TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    // The dialog gets Dialog flags here because it is a QDialog; fitOuterSize later replaces this
    // fixed size with one worked out from the frame.
    setFixedWindowLook(this, QSize(670, 572));
    setVerticalGradient(this, Qt::white, QColor::fromRgba(0xFFBFD8EF));

    addWhitePlate(this, QRect(24, 12, 622, 81));
    imgLogo = addPicture(this, QStringLiteral("imgLogo"),
                              art::heading({587, 69}, QStringLiteral("Quorvane 3.0"),
                                           QStringLiteral("Guida all'utilizzo del software"), QColor(0x40, 0x8A, 0xB3)));
    imgLogo->move(41, 18);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setGeometry(22, 100, 626, 30);
    lblTitolo->setFont(sansFont(16, true));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lblTitolo->setWordWrap(false);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));
    txtGuida->setGeometry(22, 136, 625, 350);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(sansFont(12, true));

    // Clicking either the icon or the link text of the row runs lnkWebClick.
    const LinkRow pdf = addLinkRow(this, QStringLiteral("imgPDF"),
                                   art::icon(art::Glyph::Document, 32, QColor(0xC0, 0x20, 0x20)),
                                   QStringLiteral("Visualizza guida in formato PDF"),
                                   QStringLiteral("Visualizza guida in formato PDF"), {22, 504}, [this] { lnkWebClick(); });
    imgPDF = pdf.icon;
    lnkWeb = pdf.link;
    btnChiudi = addCloseButton(this, {548, 504});
}

void TfrmGuida::lnkWebClick() {
    // The manual's path in the program folder is wrapped in double quotes before it goes to the
    // desktop opener.
    OpenWithDesktop(QLatin1Char('"') + programPath(QLatin1String(files::kManual)) + QLatin1Char('"'));
}

bool TfrmGuida::event(QEvent* event) {
    // The base class handles the event first, and its result is returned unchanged, so the size
    // check below only adds to normal handling.
    const bool handled = QDialog::event(event);
    // A window manager's frame is often not known yet when the window is
    // shown: it shows up with the move the reparenting causes, at the latest
    // by the first activation.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

// The outer size, frame included, whatever the window manager's frame.
void TfrmGuida::fitOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize inner = kOuterSize - frame;
    // Worked example: a frame adding 6 by 26 pixels gives 676-6 by 598-26, which is 670 by 572,
    // the size the constructor set, so nothing changes. Once the size fits, the frequent Move
    // events set nothing.
    if (size() != inner) setFixedSize(inner);
}

void showHelp(QWidget* parent, const HelpTopic& topic) {
    // The dialog is owned by the unique_ptr and also has parent as its QObject parent. Deleting a
    // QObject detaches it from its parent, so it is freed once, when showHelp returns.
    auto viewer = std::make_unique<TfrmGuida>(parent);
    viewer->lblTitolo->setText(topic.title);
    viewer->txtGuida->setPlainText(DisplayText(topic.text()));
    dialogs().exec(*viewer);
}

}  // namespace qv
