// The product search: its line (brand and model as one piece), its count
// text, and the two hand-back modes.
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

#include "ProductFiles.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "products/TrovaMagazzino.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace product;
using test::child;

// Turns a UTF-8 literal into a QString.
QString S(const char* s) { return QString::fromUtf8(s); }

// Registers a pick target under both markers. Each lambda captures its own marker by value, so a
// recorded pick shows which window took it.
class TrovaMagazzinoTest : public test::SeamTest {
protected:
    TrovaMagazzinoTest() {
        for (const QString& m : {Marker::Magazzino, Marker::Riepilogo}) {
            ProductPickTargets::registerTarget(m, [this, m](const RecordPick& p) {
                picks.push_back({m, p.record.text(Codice), p.recordNumber});
            });
        }
    }
    ~TrovaMagazzinoTest() override {
        for (const QString& m : {Marker::Magazzino, Marker::Riepilogo}) ProductPickTargets::unregisterTarget(m);
    }
    // One hand-back as seen by a target. The defaulted equality lets the vector of picks be
    // compared whole.
    struct Pick {
        QString marker;
        QString code;
        qint64 number;
        bool operator==(const Pick&) const = default;
    };
    std::vector<Pick> picks;
};

// The code is padded to 32. Brand and model are joined by one blank and cut together to 40, ending
// in "Drivegua". The cost is padded to 12, and the note is trimmed.
TEST_F(TrovaMagazzinoTest, LineJoinsBrandAndModelInOnePiece) {
    RecordBuffer r(kProductLayout);
    r.setText(Codice, S("PZ-001"));
    r.setText(Marca, S("Bridgestone Europe"));
    r.setText(Modello, S("Turanza T005 Driveguard Run-Flat XL"));
    r.setText(Costo, S("61,50"));
    r.setText(Giacenza, S("12"));
    r.setText(Note, S(" gomme estive, tutte le misure "));
    EXPECT_EQ(BuildProductListLine(r),
              S("PZ-001                          Bridgestone Europe Turanza T005 Drivegua  Costo: 61,50         "
                "Giacenza: 12            Note: gomme estive, tutte le misure"));
    RecordBuffer modelOnly(kProductLayout);
    modelOnly.setText(Modello, S("X"));
    // With no brand, the joining blank still comes first, so the model starts one column after the
    // code's 32.
    EXPECT_EQ(BuildProductListLine(modelOnly).mid(32, 3), S(" X ")) << "the blank after an empty brand stays";
}

TEST_F(TrovaMagazzinoTest, SearchesCountsAndHandsBackByMarker) {
    // "PIRELLI" finds both spellings, so the brand search ignores case. A-1 comes first although
    // B-2 is stored before it.
    test::writeProducts({{{Codice, S("B-2")}, {Marca, S("Pirelli")}, {Collocazione, S("Scaffale 3")}},
                         {{Codice, S("A-1")}, {Marca, S("pirelli")}},
                         {{Codice, S("C-3")}, {Marca, S("Michelin")}}});
    TfrmTrovaMagazzino search;
    EXPECT_EQ(search.windowTitle(), S(" Trova articoli in magazzino"));
    child<QLineEdit>(search, "txtMarca")->setText(S("PIRELLI"));
    search.cmdCerca();
    ASSERT_EQ(search.entries().size(), 2u);
    EXPECT_TRUE(search.entries()[0].line.startsWith(S("A-1")));
    EXPECT_EQ(child<QLabel>(search, "lblTrovate")->text(), S("Il presente elenco contiene 2 schede."));

    auto choose = [&](const QString& marker, int row) {
        TfrmTrovaMagazzino w;
        w.setMarker(marker);
        child<QLineEdit>(w, "txtCollocazione")->setText(S("scaffale"));
        w.cmdCerca();
        EXPECT_EQ(child<QLabel>(w, "lblTrovate")->text(), S("Il presente elenco contiene 1 schede."));
        test::selectLine(w, row);
        w.cmdRicarica();
    };
    choose(Marker::Riepilogo, 0);
    choose(Marker::Magazzino, 0);
    choose(S("Magazzino"), 0);  // case matters: nobody takes it
    // The two marked windows receive B-2 as record 1; the third attempt leaves no pick.
    EXPECT_EQ(picks, (std::vector<Pick>{{Marker::Riepilogo, S("B-2"), 1}, {Marker::Magazzino, S("B-2"), 1}}));
}

}  // namespace
}  // namespace qv
