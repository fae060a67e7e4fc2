// The product card as the office uses it: the save's own steps, the price
// and value buttons, duplicate, the stock and extra-data dialogs, the web
// search, the picks it takes and the main menu's tile.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <cstring>

#include <gtest/gtest.h>

#include "ProductFiles.h"
#include "common/records/ArchiveError.h"
#include "common/text/Text.h"
#include "common/ui/card/AllegaCartella.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "products/DatiPneumatici.h"
#include "products/Giacenza.h"
#include "products/ImportaMagazzino.h"
#include "products/Magazzino.h"
#include "support/CardSaves.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace product;
using test::child;

// Builds QStrings from UTF-8 literals, so accented texts compare equal to the card's.
QString S(const char* s) { return QString::fromUtf8(s); }

class MagazzinoTest : public test::SeamTest {
protected:
    // These helpers reach the card's fields by field index through its form.
    QString text(int field) const { return card.form().text(field); }
    void set(int field, const char* t) { card.form().setText(field, S(t)); }
    void save() { card.commands().save->click(); }
    QLineEdit* edit(int field) { return card.form().edit(field); }

    TfrmMagazzino card;
};

// A new card saved with only a code stores the numbers' defaults.
TEST_F(MagazzinoTest, ANewCardSavedWithOnlyACodeStoresTheDefaults) {
    EXPECT_EQ(card.windowTitle(), S(" Quorvane 3.0 - Magazzino Prodotti e Servizi"));
    EXPECT_EQ(card.status()->text(), S("Pronto per archiviare una nuova scheda..."));
    for (Field f : {Costo, Valore, Prezzo, Prezzo_con_Iva}) EXPECT_EQ(text(f), S("0,00"));
    for (Field f : {PercIva, Giacenza, Sottoscorta}) EXPECT_EQ(text(f), S("0"));
    set(Codice, "   ");
    // A code made only of spaces counts as missing: the save warns and does not even create the
    // file.
    save();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, kCodiceRequired}}));
    EXPECT_FALSE(QFile::exists(path(kProductFileName)));

    dialogs.messages.clear();
    set(Codice, "PZ-001");
    // Numeric fields holding only a space are stored with their defaults, "0,00" for amounts and
    // "0" for the others.
    for (Field f : {Costo, Valore, Prezzo, Prezzo_con_Iva, PercIva, Giacenza, Sottoscorta}) set(f, " ");
    save();
    EXPECT_EQ(dialogs.texts(), QStringList{kInsertedMessage});
    const RecordBuffer r = test::storedProduct(1);
    for (Field f : {Costo, Valore, Prezzo, Prezzo_con_Iva}) EXPECT_EQ(r.text(f), S("0,00")) << f;
    for (Field f : {PercIva, Giacenza, Sottoscorta}) EXPECT_EQ(r.text(f), S("0")) << f;
    // The first insert becomes record 1, and the card shows that position.
    EXPECT_EQ(card.position()->text(), S("1"));
}

// The save recomputes the price with VAT from the price and the value from
// the rounded stock, whatever those fields showed; the VAT is not rounded.
TEST_F(MagazzinoTest, SaveRoundsTheStockThenComputesPriceAndValue) {
    set(Codice, "PZ-001");
    set(Prezzo, "10");
    set(PercIva, "05");
    set(Prezzo_con_Iva, "99,99");  // typed without Scorpora: replaced
    set(Costo, "2,5");
    set(Giacenza, "7,5");          // a discharge's fraction
    set(Sottoscorta, "-2,5");
    set(Valore, "1");
    // Worked save: the price with VAT is 10 × 1,05 = 10,50, replacing the typed 99,99. The stock
    // 7,5 rounds to 8 and the minimum -2,5 to -2. The value uses the rounded stock, 2,5 × 8 =
    // 20,00 rather than 18,75. Prezzo and PercIva are stored as typed, unformatted.
    save();
    const RecordBuffer r = test::storedProduct(1);
    EXPECT_EQ(r.text(Prezzo_con_Iva), S("10,50"));
    EXPECT_EQ(r.text(Giacenza), S("8"));
    EXPECT_EQ(r.text(Sottoscorta), S("-2"));
    EXPECT_EQ(r.text(Valore), S("20,00"));
    EXPECT_EQ(r.text(PercIva), S("05"));
    EXPECT_EQ(r.text(Prezzo), S("10"));
    EXPECT_EQ(text(Giacenza), S("8")) << "the card shows what it stored";
}

// A text that is not a number stops the save with a warning naming the
// fields: nothing is written and the fields keep what was typed (a failed
// calculation inside a save must never zero the stock).
TEST_F(MagazzinoTest, ASaveWithANonNumberWritesNothingAndKeepsTheTyping) {
    test::writeProducts({{{Codice, S("PZ-001")}, {Giacenza, S("40")}, {Costo, S("2,00")}, {Valore, S("80,00")}}});
    // The card loads record 1, and a snapshot of the file bytes is taken so that any write can be
    // detected.
    card.commands().first->click();
    const QByteArray before = test::productFileBytes();
    struct Case {
        Field field;
        const char* typed;
        QString message;
    };
    // The message depends on the group: a bad cost names the value, a bad price, VAT or
    // price-with-VAT names the price, and a bad stock or minimum names the stock.
    const Case cases[] = {
        {Costo, "2,5,0", kSaveValueInvalid},       {Prezzo, "1,,0", kSavePriceInvalid},
        {PercIva, "2a", kSavePriceInvalid},        {Prezzo_con_Iva, "1,2,", kSavePriceInvalid},
        {Giacenza, "quaranta", kSaveStockInvalid}, {Sottoscorta, "3 4", kSaveStockInvalid},
    };
    ASSERT_TRUE(test::showActive(card));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case reloads the record first, so only the one typed field is wrong.
        card.commands().first->click();
        dialogs.messages.clear();
        set(c.field, c.typed);
        save();
        EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, c.message}}));
        EXPECT_EQ(test::productFileBytes(), before);
        EXPECT_EQ(text(c.field), S(c.typed));
        // The stock keeps the stored "40" unless it is the field being tested, so the failed
        // calculation did not zero it.
        EXPECT_EQ(text(Giacenza), c.field == Giacenza ? S(c.typed) : S("40"));
        // The focus goes to the field that failed.
        EXPECT_TRUE(card.form().control(c.field)->hasFocus());
    }
}

// An amount that would not fit its field, computed by the save or set past
// the typing cap, is refused and nothing is written: never stored cut. A
// computed one names what it is computed from; the focus goes to the field.
TEST_F(MagazzinoTest, AnAmountTooLongForItsFieldWritesNothing) {
    test::writeProducts({{{Codice, S("PZ-001")}, {Giacenza, S("40")}, {Costo, S("2,00")}, {Valore, S("80,00")}}});
    const QByteArray before = test::productFileBytes();
    struct Case {
        std::vector<std::pair<Field, QString>> typed;
        QString message;
        Field focus;
    };
    // For the price row, 900000000000000 × 1,22 is too long for the price-with-VAT field, so the
    // focus goes there. The kTooLongAmount rows are refused as typed, and the message names the
    // field itself.
    const Case cases[] = {
        // 25 000 000 000 x 40 is 10^12: "1000000000000,00" has 16 characters.
        {{{Costo, S("25000000000")}}, kSaveValueInvalid, Valore},
        {{{Prezzo, S("900000000000000")}, {PercIva, S("22")}}, kSavePriceInvalid, Prezzo_con_Iva},
        {{{Costo, test::kTooLongAmount}}, InvalidValuesMessage(S("il costo")), Costo},
        {{{Prezzo, test::kTooLongAmount}}, InvalidValuesMessage(S("il prezzo")), Prezzo},
    };
    ASSERT_TRUE(test::showActive(card));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        card.commands().first->click();
        for (const auto& [field, text] : c.typed) card.form().setText(field, text);
        dialogs.messages.clear();
        save();
        EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, c.message}}));
        EXPECT_EQ(test::productFileBytes(), before);
        EXPECT_TRUE(card.form().control(c.focus)->hasFocus());
    }
    // The largest value that fits is stored whole.
    card.commands().first->click();
    set(Costo, "24999999999,99");
    dialogs.messages.clear();
    save();
    EXPECT_EQ(dialogs.texts(), QStringList{kUpdatedMessage});
    EXPECT_EQ(test::storedProduct(1).text(Valore), S("999999999999,60"));
}

TEST_F(MagazzinoTest, CalcolaAndScorporaWithTheirFailures) {
    set(Prezzo, "10");
    set(PercIva, "22");
    card.btnCalcolaClick();
    // The price with VAT is 10 × 1,22 = 12,20.
    EXPECT_EQ(text(Prezzo_con_Iva), S("12,20"));
    set(Prezzo_con_Iva, "12,2");
    set(Prezzo, "0,00");
    card.btnScorporaClick();
    // Scorpora goes the other way: 12,2 / 1,22 = 10,00 fills the net price, and the typed "12,2"
    // is left as it was.
    EXPECT_EQ(text(Prezzo), S("10,00"));
    EXPECT_EQ(text(Prezzo_con_Iva), S("12,2"));
    EXPECT_TRUE(dialogs.messages.empty());

    ASSERT_TRUE(test::showActive(card));
    // Member-function pointers run the same failing input through both buttons.
    for (auto [click, message] : {std::pair{&TfrmMagazzino::btnCalcolaClick, kCalcolaInvalid},
                                  std::pair{&TfrmMagazzino::btnScorporaClick, kScorporaInvalid}}) {
        dialogs.messages.clear();
        set(Prezzo, "5");
        set(PercIva, "x");
        set(Prezzo_con_Iva, "7");
        (card.*click)();
        EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, message}}));
        // A non-numeric VAT makes either button reset all three fields to zeros. It warns and puts
        // the focus on the price with VAT.
        EXPECT_EQ(text(Prezzo), S("0,00"));
        EXPECT_EQ(text(PercIva), S("0"));
        EXPECT_EQ(text(Prezzo_con_Iva), S("0,00"));
        EXPECT_TRUE(edit(Prezzo_con_Iva)->hasFocus());
    }
}

TEST_F(MagazzinoTest, CalcolaValoreAndItsSilentReset) {
    set(Costo, "2,5");
    set(Giacenza, "3");
    card.form().button(S("btnValore"))->click();
    // The value is 2,5 × 3 = 7,50.
    EXPECT_EQ(text(Valore), S("7,50"));
    set(Costo, "2,5,");
    card.btnValoreClick();
    // Unlike the save, a bad cost here silently resets the cost, the stock and the value to zeros,
    // with no message.
    EXPECT_EQ(text(Costo), S("0,00"));
    EXPECT_EQ(text(Giacenza), S("0"));
    EXPECT_EQ(text(Valore), S("0,00"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Duplicate keeps every shown field and the extra data, drops the
// attachments and the carried folder, and the next save appends.
TEST_F(MagazzinoTest, DuplicateDropsOnlyAttachmentsAndFolder) {
    ASSERT_TRUE(test::showActive(card));
    card.commands().duplicate->click();
    // Duplicating a blank card is refused.
    EXPECT_EQ(dialogs.texts(), QStringList{kDuplicateRefusedMessage});
    test::writeProducts({{{Codice, S("PZ-001")}, {Marca, S("Pirelli")}, {Onde, S("12/2026")}, {File01, S("/a.pdf")},
                          {Desc03, S("scheda")}, {Cartella, S("Cartella_1")}, {CartellaDesc, S("doc")},
                          {Giacenza, S("4")}}});
    card.commands().first->click();
    dialogs.messages.clear();
    card.commands().duplicate->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kDuplicatedMessage});
    // The duplicate has no position, so the next save appends instead of overwriting.
    EXPECT_EQ(card.position()->text(), QString());
    EXPECT_TRUE(edit(Codice)->hasFocus());
    // Only the attachment fields and the carried folder are cleared, while the brand and the extra
    // datum Onde survive.
    for (Field f : {File01, Desc03, Cartella, CartellaDesc}) EXPECT_EQ(text(f), QString()) << f;
    EXPECT_EQ(text(Marca), S("Pirelli"));
    EXPECT_EQ(text(Onde), S("12/2026"));
    save();
    // The save appends as record 2, and record 1 keeps its attachment.
    EXPECT_EQ(card.position()->text(), S("2"));
    EXPECT_EQ(test::storedProduct(2).text(Onde), S("12/2026"));
    EXPECT_EQ(test::storedProduct(2).text(File01), QString());
    EXPECT_EQ(test::storedProduct(1).text(File01), S("/a.pdf"));
}

// The stock dialog is given the trimmed stock (an empty one becomes "0"
// first) and its mode; what it applies reaches the card, not the file.
TEST_F(MagazzinoTest, StockDialogsAddAndSubtractIntoTheCard) {
    struct Case { void (TfrmMagazzino::*button)(); const char* stock; const char* quantity; const char* mode; const char* result; };
    // Worked rows: " 10 " reaches the dialog trimmed to "10", and 10 − 3 = 7. An empty stock is
    // sent as "0", and 0 + 4 = 4. A subtraction may go negative: 2 − 5 = -3.
    const Case cases[] = {
        {&TfrmMagazzino::btnSottraiClick, " 10 ", "3", "Quantità da sottrarre:", "7"},
        {&TfrmMagazzino::btnSottraiClick, "2", "5", "Quantità da sottrarre:", "-3"},
        {&TfrmMagazzino::btnAggiungiClick, "", "4", "Quantità da aggiungere:", "4"},
    };
    for (const Case& c : cases) {
        set(Giacenza, c.stock);
        // The handler is queued before the click that opens the dialog, and it runs on that
        // dialog.
        test::expectDialog(dialogs, S("frmGiacenza"), [&](QDialog& d) {
            auto& g = static_cast<TfrmGiacenza&>(d);
            EXPECT_EQ(g.lblAggiunta->text(), S(c.mode));
            EXPECT_EQ(g.txtGiacenza->text(), Trim(S(c.stock)).isEmpty() ? S("0") : Trim(S(c.stock)));
            EXPECT_EQ(g.txtTotale->text(), g.txtGiacenza->text());
            EXPECT_EQ(g.txtAggiunta->text(), S("0"));
            g.txtAggiunta->setText(S(c.quantity));
            g.btnAggiorna->click();  // the total is computed first
        });
        (card.*c.button)();
        EXPECT_EQ(text(Giacenza), S(c.result));
    }
    set(Giacenza, "9");
    test::expectDialog(dialogs, S("frmGiacenza"), [](QDialog& d) {
        static_cast<TfrmGiacenza&>(d).txtAggiunta->setText(S("3"));
        // Closing without applying leaves the card's "9".
        static_cast<TfrmGiacenza&>(d).btnChiudi->click();
    });
    card.btnAggiungiClick();
    EXPECT_EQ(text(Giacenza), S("9"));
    // No file exists afterwards, so the dialogs changed only the card.
    EXPECT_FALSE(QFile::exists(path(kProductFileName)));
}

TEST_F(MagazzinoTest, ExtraDataGoThroughTheirDialogTrimmed) {
    set(Consumo, " 10 cm ");
    test::expectDialog(dialogs, S("frmDatiPneumatici"), [](QDialog& d) {
        auto& x = static_cast<TfrmDatiPneumatici&>(d);
        // The card passes Consumo to the dialog trimmed.
        EXPECT_EQ(x.txtConsumo->text(), S("10 cm"));
        x.txtOnde->setText(S("  31/12/2026 "));
        x.btnApplica->click();
    });
    card.btnPneumaticiClick();
    // Applied values come back trimmed.
    EXPECT_EQ(text(Onde), S("31/12/2026"));
    EXPECT_EQ(text(Consumo), S("10 cm"));
    test::expectDialog(dialogs, S("frmDatiPneumatici"), [](QDialog& d) {
        static_cast<TfrmDatiPneumatici&>(d).txtOnde->setText(S("mai"));
        // Annulla discards the dialog's edits, so Onde keeps its previous value.
        static_cast<TfrmDatiPneumatici&>(d).btnAnnulla->click();
    });
    card.btnPneumaticiClick();
    EXPECT_EQ(text(Onde), S("31/12/2026"));
}

// The brand and model reach the desktop percent-encoded, as one argument.
TEST_F(MagazzinoTest, WebSearchEncodesBrandAndModel) {
    struct Case { const char* marca; const char* modello; const char* url; };
    // Spaces become %20, and &, quotes, #, ?, = and ; are all escaped, so the whole text stays
    // inside the single q parameter. "à" is encoded as its UTF-8 bytes. " Michelin " with an empty
    // model gives "Michelin%20".
    const Case cases[] = {
        {"Pirelli", "P Zero & \"R\"", "https://www.google.com/search?q=Pirelli%20P%20Zero%20%26%20%22R%22"},
        {" Michelin ", "", "https://www.google.com/search?q=Michelin%20"},
        {"Città", "a#b?c=d;rm -rf", "https://www.google.com/search?q=Citt%C3%A0%20a%23b%3Fc%3Dd%3Brm%20-rf"},
    };
    for (const Case& c : cases) {
        set(Marca, c.marca);
        set(Modello, c.modello);
        card.cmdWebClick();
    }
    EXPECT_EQ(desktop.opened, (QStringList{S(cases[0].url), S(cases[1].url), S(cases[2].url)}));
    EXPECT_TRUE(dialogs.messages.empty());

    ASSERT_TRUE(test::showActive(card));
    set(Marca, "  ");
    child<QAbstractButton>(card, "cmdWeb")->click();
    // A blank brand warns, puts the focus on Marca and opens nothing, so the count stays at 3.
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, kWebBrandRequired}}));
    EXPECT_TRUE(edit(Marca)->hasFocus());
    EXPECT_EQ(desktop.opened.size(), 3);
}

// The search, the low-stock list and the attachment dialog hand their
// results to the card; a loaded product saved overwrites its own record.
TEST_F(MagazzinoTest, PicksLoadTheRecordAndASaveOverwritesIt) {
    test::writeProducts({{{Codice, S("A")}}, {{Codice, S("B")}, {Note, S(" nota ")}}});
    RecordBuffer r = test::storedProduct(2);
    // Handing record 2 to the Magazzino marker loads it into the card. The note's spaces are
    // trimmed, and the card shows position 2.
    ASSERT_TRUE(ProductPickTargets::handBack(Marker::Magazzino, RecordPick{r, 2}));
    EXPECT_EQ(text(Note), S("nota"));
    EXPECT_EQ(card.position()->text(), S("2"));
    set(Note, "cambiata");
    save();
    // Because of the loaded position, the save overwrites record 2 and leaves record 1 alone.
    EXPECT_EQ(dialogs.texts(), QStringList{kUpdatedMessage});
    EXPECT_EQ(test::storedProduct(2).text(Note), S("cambiata"));
    EXPECT_EQ(test::storedProduct(1).text(Codice), S("A"));
    EXPECT_TRUE(AttachmentTargets::has(Marker::Magazzino));
}

// A damaged last field claims 255 characters: it reads as its 250.
TEST_F(MagazzinoTest, ALengthByteOverTheWidthIsClampedAtTheRecordsEnd) {
    // This builds one raw record: every byte is 'x', and each field's first byte, its length, is
    // zeroed. Codice is then given length 1, so it reads "x". CartellaDesc, the last field, claims
    // 255.
    QByteArray bytes(kProductLayout.size(), 'x');
    for (int f = 0; f < FieldCount; ++f) bytes[kProductLayout.offset(f)] = 0;
    bytes[kProductLayout.offset(CartellaDesc)] = char(255);
    bytes[kProductLayout.offset(Codice)] = 1;
    QFile file(path(kProductFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    card.commands().first->click();
    EXPECT_EQ(text(Codice), S("x"));
    EXPECT_EQ(text(CartellaDesc), QString(250, QLatin1Char('x')));
    save();
    // The save rewrites the clamped text and keeps the file at exactly one record.
    EXPECT_EQ(test::productFileBytes().size(), kProductLayout.size());
    EXPECT_EQ(test::storedProduct(1).text(CartellaDesc), QString(250, QLatin1Char('x')));
}

TEST_F(MagazzinoTest, AnArchiveThatCannotBeOpenedIsAWarning) {
    // A directory in the file's place makes the save fail to open the archive. That gives a
    // warning, and the card gets no position.
    ASSERT_TRUE(QDir(folder()).mkdir(kProductFileName));
    set(Codice, "PZ");
    save();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, kArchiveAccessMessage}}));
    EXPECT_EQ(card.position()->text(), QString());
}

// The products tile opens the card blank; the module's pickers open from
// other modules through the registry, with the opener's marker and quantity.
class MagazzinoModule : public test::SeamTest {};

TEST_F(MagazzinoModule, TileAndPickerOpeners) {
    // Creating the window sets the global frmMagazzino and registers the Magazzino menu tile for
    // it.
    CreateMagazzinoWindow();
    ASSERT_NE(frmMagazzino, nullptr);
    const ModuleWindow* tile = moduleWindow(ModuleTile::Magazzino);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->window, frmMagazzino);
    frmMagazzino->form().setText(Codice, S("vecchio"));
    // Opening from the menu blanks the card, clearing the old code.
    tile->openedFromMenu();
    EXPECT_EQ(frmMagazzino->form().text(Codice), QString());

    test::expectDialog(dialogs, S("frmImportaMagazzino"), [](QDialog& d) {
        EXPECT_EQ(static_cast<TfrmImportaMagazzino&>(d).txtQuant->text(), S("1"));
        EXPECT_EQ(static_cast<SearchWindow&>(d).marker(), Marker::Registro);
    });
    // The picker opens modally with the marker and quantity it was given. The expectDialog
    // handlers check both.
    EXPECT_TRUE(OpenPicker(PickerWindow::ImportaMagazzino, {nullptr, Marker::Registro, S("1")}));
    test::expectDialog(dialogs, S("frmTrovaMagazzino"),
                       [](QDialog& d) { EXPECT_EQ(static_cast<SearchWindow&>(d).marker(), Marker::Riepilogo); });
    EXPECT_TRUE(OpenPicker(PickerWindow::TrovaMagazzino, {nullptr, Marker::Riepilogo}));
    // Exactly the two pickers above ran as modals.
    EXPECT_EQ(dialogs.modalsRun.size(), 2);
    DestroyMagazzinoWindow();
    EXPECT_EQ(frmMagazzino, nullptr);
    EXPECT_EQ(moduleWindow(ModuleTile::Magazzino), nullptr);
    // After DestroyMagazzinoWindow, the global and the tile are cleared, and the picker can no
    // longer be opened.
    EXPECT_FALSE(OpenPicker(PickerWindow::ImportaMagazzino, {nullptr, Marker::Registro, S("1")}));
}

}  // namespace
}  // namespace qv
