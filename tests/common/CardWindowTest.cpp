// A window that shows more than its card: the card built in a named panel,
// beside which the window lays out panels of its own.
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include <gtest/gtest.h>

#include "common/platform/ProgramFolder.h"
#include "common/records/RecordLayout.h"
#include "common/ui/card/CardWindow.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

constexpr std::array<FieldDef, 1> kFields{{{"Nome", 20}}};
constexpr RecordLayout kLayout{kFields};

class PanelCard : public CardWindow {
public:
    explicit PanelCard(const QString& panel) {
        static const HelpTopic help{QStringLiteral("Prova."), {QStringLiteral("Prova.")}};
        CardWindowSpec spec;
        spec.objectName = QStringLiteral("frmProva");
        spec.help = &help;
        spec.panel = panel;
        spec.layout = &kLayout;
        spec.boxes = {{QStringLiteral("Dati")}};
        spec.fields = {{.name = "txtNome", .caption = "Nome:", .field = 0}};
        spec.file = [] { return programPath(QStringLiteral("Prova.pro")); };
        build(std::move(spec));
    }
};

class CardWindowTest : public SeamTest {};

TEST_F(CardWindowTest, TheCardCanLiveInAPanelBesideTheWindowsOwn) {
    PanelCard whole{QString()};
    EXPECT_EQ(whole.cardPanel(), &whole);

    PanelCard card(QStringLiteral("panContainer"));
    QWidget* panel = card.cardPanel();
    ASSERT_NE(panel, &card);
    EXPECT_EQ(panel->objectName(), QStringLiteral("panContainer"));
    for (const char* name : {"txtNome", "cmdSalva", "lblPosizione", "panInfo"}) {
        QWidget* control = child(card, name);
        ASSERT_TRUE(control);
        EXPECT_TRUE(panel->isAncestorOf(control)) << name;
    }
    // The window adds its own panel; the two take turns.
    auto* own = new QLabel(QStringLiteral("Avvio"), &card);
    static_cast<QVBoxLayout*>(card.layout())->insertWidget(0, own);
    panel->hide();
    ASSERT_TRUE(showActive(card));
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(child(card, "txtNome")->isVisible());
    own->hide();
    panel->show();
    EXPECT_TRUE(child(card, "txtNome")->isVisible());
    // The card works as ever from its panel.
    card.form().setText(0, QStringLiteral("Rossi"));
    card.commands().save->click();
    EXPECT_EQ(card.position()->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace qv::test
