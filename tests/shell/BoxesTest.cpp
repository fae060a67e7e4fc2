/*
 * Checks three small windows: the help viewer shown by showHelp, the information box and the
 * credits splash. Each test checks the title and size, then clicks both the link label and its
 * image, and expects desktop.opened to hold the same target twice, once for each click. Every
 * button in each window must also carry an accessible name.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/platform/HelpTopic.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

class BoxesTest : public SeamTest {};

// Checks each QAbstractButton among the window's children and reports, by object name, any button
// that has no accessible name.
void expectEveryControlNamed(const QWidget& window) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
}

TEST_F(BoxesTest, HelpShowsTheTopicAtItsSizeAndOpensTheManual) {
    const HelpTopic topic{QStringLiteral("Argomento di prova."),
                          {QStringLiteral("Primo paragrafo."), QStringLiteral("Secondo, più lungo.")}};
    QPointer<QDialog> shown;
    // showHelp runs the viewer modally, and this script runs in its place: it checks the viewer
    // and returns 0 as the dialog's result. shown keeps a guarded pointer to the dialog, so
    // afterwards the test can see that the dialog was deleted.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        shown = &d;
        auto* viewer = qobject_cast<TfrmGuida*>(&d);
        EXPECT_NE(viewer, nullptr);
        if (!viewer) return 0;
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        EXPECT_EQ(viewer->lblTitolo->text(), topic.title);
        EXPECT_EQ(viewer->txtGuida->toPlainText(), QStringLiteral("Primo paragrafo.\n\nSecondo, più lungo."));
        EXPECT_TRUE(viewer->txtGuida->isReadOnly());
        EXPECT_TRUE(showActive(*viewer));
        EXPECT_EQ(viewer->frameGeometry().size(), QSize(676, 598));

        // Pressing the PDF image holds the link's colour, and releasing restores it. A press
        // followed by a release also counts as a click, so the manual opens once here.
        QTest::mousePress(viewer->imgPDF, Qt::LeftButton);
        EXPECT_EQ(viewer->lnkWeb->color(), LinkButton::kHeld);
        QTest::mouseRelease(viewer->imgPDF, Qt::LeftButton);
        EXPECT_EQ(viewer->lnkWeb->color(), LinkButton::kNormal);
        QTest::mouseClick(viewer->lnkWeb, Qt::LeftButton);
        expectEveryControlNamed(*viewer);
        QTest::mouseClick(viewer->btnChiudi, Qt::LeftButton);
        EXPECT_FALSE(viewer->isVisible());
        return 0;
    });
    showHelp(nullptr, topic);
    EXPECT_TRUE(shown.isNull()) << "the viewer is freed after use";
    // Guida.pdf opens twice: once from the image's press and release, once from the click on the
    // link.
    EXPECT_EQ(desktop.opened, QStringList(2, folder() + QStringLiteral("Guida.pdf")));
}

TEST_F(BoxesTest, InformationLinkWritesToSupport) {
    TfrmInfo box(nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral(" Informazioni su Quorvane 3.0"));
    EXPECT_EQ(box.size(), QSize(473, 579));
    // The link and the envelope image both open the same mailto text, so desktop.opened holds it
    // twice.
    QTest::mouseClick(box.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(box.imgEmail, Qt::LeftButton);
    const QString mail = QStringLiteral(
        "mailto:assistenza@quorvane.example?subject=Software Quorvane 3.0&body=Salve, desidererei avere le "
        "seguenti informazioni sul software in oggetto:");
    EXPECT_EQ(desktop.opened, QStringList(2, mail));
    EXPECT_EQ(box.lnkWeb->text(), QStringLiteral("assistenza@quorvane.example"));
    expectEveryControlNamed(box);
}

TEST_F(BoxesTest, CreditsLinkOpensTheMakersSite) {
    TfrmSplash box(nullptr);
    EXPECT_TRUE(box.windowTitle().startsWith(QStringLiteral(" Quorvane 3.0 - ")));
    EXPECT_EQ(box.size(), QSize(661, 467));
    QTest::mouseClick(box.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(box.imgWeb, Qt::LeftButton);
    EXPECT_EQ(desktop.opened, QStringList(2, QStringLiteral("https://www.quorvane.example")));
    EXPECT_EQ(box.lnkWeb->color(), LinkButton::kNormal);
    expectEveryControlNamed(box);
}

}  // namespace
}  // namespace qv::test
