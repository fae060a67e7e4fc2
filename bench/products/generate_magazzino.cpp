// Writes a "Magazzino.pro" of N made-up products (default 100 000, 487 MB),
// the same every run: generate_magazzino <path> [count]. About one product in
// six is at or under its low-stock threshold.
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <random>

#include "common/records/ProductRecord.h"
#include "common/records/RecordBuffer.h"

#include "../GeneratedArchive.h"

// Writes a reproducible warehouse archive of made-up tyre products: path and optional count come
// from the command line (100 000 by default), and each record is built from fixed lists and a
// seeded generator, then handed to WriteGeneratedRecords, which replaces the file. The exit code
// is 2 for a missing path, 1 for a failed write, 0 otherwise.
int main(int argc, char** argv) {
    using namespace qv;
    const auto args = bench::generatorArguments(argc, argv, "generate_magazzino <path> [count]", 100000);
    if (!args) return 2;
    const long count = args->count;
    const QStringList brands = {"Pirelli", "Michelin", "Bridgestone", "Continental", "Goodyear", "Dunlop",
                                "Hankook", "Yokohama", "Nokian", "Kumho", "Falken", "Vredestein"};
    const QStringList types = {"Pneumatico estivo", "Pneumatico invernale", "Pneumatico quattro stagioni",
                               "Cerchio in lega", "Servizio di montaggio", "Equilibratura", "Camera d'aria"};
    const QStringList suppliers = {"Gomme Italia S.r.l.", "Ricambi Nord S.p.A.", "Distribuzione Sud",
                                   "Autoforniture Rossi", "Euro Tyre Trading"};
    const QStringList places = {"Scaffale A", "Scaffale B", "Scaffale C", "Magazzino esterno", "Soppalco"};
    // The fixed seed makes every run write the same file; adding, removing or reordering an rng()
    // call in the lambda changes every record after it.
    std::mt19937 rng(20241206);
    // Each pick draws once from rng and takes the draw modulo the list's size as the index.
    const auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };

    const bool written = bench::WriteGeneratedRecords(args->path, kProductLayout, count, [&](RecordBuffer& r, long i) {
        using namespace product;
        const QString brand = pick(brands);
        // Widths run from 155 to 265 in steps of 10; draws of 2, 3 and 2 give the size "175/55
        // R16".
        const int width = 155 + int(rng() % 12) * 10;
        const QString size = QStringLiteral("%1/%2 R%3").arg(width).arg(40 + rng() % 8 * 5).arg(14 + rng() % 7);
        // Stock 0–59 against a threshold 0–11 mixes products at or under their threshold with
        // products above it.
        const int stock = int(rng() % 60);
        const int threshold = int(rng() % 12);
        const double cost = double(2000 + rng() % 20000) / 100;
        // Zero-padded to seven digits: record 42 gets "ART-0000042".
        r.setText(Codice, QStringLiteral("ART-%1").arg(i, 7, 10, QLatin1Char('0')));
        r.setText(Tipologia, pick(types));
        r.setText(Marca, brand);
        r.setText(Modello, QStringLiteral("Serie %1 %2").arg(rng() % 900 + 100).arg(size));
        r.setText(Descrizione, QStringLiteral("%1 %2 %3, indice di carico %4").arg(pick(types), brand, size)
                                   .arg(80 + rng() % 30));
        r.setText(Accessori, QStringLiteral("Valvola e bilanciatura compresi"));
        r.setText(Fornitore, pick(suppliers));
        r.setText(Recapiti, QStringLiteral("0%1").arg(rng() % 100000000));
        r.setText(Data, QStringLiteral("%1/%2/2024").arg(rng() % 28 + 1, 2, 10, QLatin1Char('0'))
                            .arg(rng() % 12 + 1, 2, 10, QLatin1Char('0')));
        // Amounts get two decimals and a decimal comma: cost 20.5 becomes "20,50", and with stock
        // 3 Valore becomes "61,50".
        r.setText(Costo, QString::number(cost, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        r.setText(Valore, QString::number(cost * stock, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        r.setText(Documento, QStringLiteral("Fattura n. %1 del fornitore").arg(rng() % 10000));
        r.setText(Ordine, QStringLiteral("Ordine telefonico, consegna in 48 ore"));
        // Prezzo is cost × 1.6 and Prezzo_con_Iva adds the 22% of PercIva: cost 20.00 gives
        // "32,00" and "39,04".
        r.setText(Prezzo, QString::number(cost * 1.6, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        r.setText(PercIva, QStringLiteral("22"));
        r.setText(Prezzo_con_Iva, QString::number(cost * 1.6 * 1.22, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        r.setText(Collocazione, pick(places));
        r.setText(Giacenza, QString::number(stock));
        r.setText(Sottoscorta, QString::number(threshold));
        r.setText(Note, QStringLiteral("Articolo a catalogo dal %1, riordinare dal fornitore abituale").arg(2000 + rng() % 25));
    });
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
