// Writes a "Dipendenti.pro" of N made-up operators and agents (default
// 100 000, 404 MB), the same every run: generate_dipendenti <path> [count]
// Expiry dates spread over 2020-2030 with notices of 0 to 90 days, so that
// part of the archive is due for renewal on any day of these years.
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <random>

#include "common/records/RecordBuffer.h"
#include "common/text/Dates.h"

#include "../GeneratedArchive.h"
#include "common/records/StaffRecord.h"

int main(int argc, char** argv) {
    using namespace qv;
    // With unusable arguments the program stops with status 2; 100000 is handed over as the count
    // used when none is given on the command line.
    const auto args = bench::generatorArguments(argc, argv, "generate_dipendenti <path> [count]", 100000);
    if (!args) return 2;
    const long count = args->count;
    const QStringList& surnames = bench::Surnames();
    const QStringList& names = bench::FirstNames();
    const QStringList& towns = bench::Towns();
    const QStringList jobs = {"Operatore telefonico", "Agente di zona", "Capo area", "Consulente",
                              "Segreteria commerciale", "Tecnico installatore"};
    const QStringList contracts = {"Tempo indeterminato", "Tempo determinato", "Collaborazione",
                                   "Agenzia con provvigioni", "Apprendistato"};
    const QStringList categories = {"Commercio", "Servizi", "Industria", "Terziario"};
    // The fixed seed and the fixed order of draws inside each record make the archive come out
    // byte for byte the same on every run. Changing, adding or reordering any rng() or pick call
    // shifts every later record.
    std::mt19937 rng(20241205);
    // Each call takes one draw from the shared generator and uses its remainder by the list's size
    // as the index.
    const auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };
    const QDate first(2020, 1, 1);

    const bool written = bench::WriteGeneratedRecords(args->path, kStaffLayout, count, [&](RecordBuffer& r, long i) {
        using namespace staff;
        // The town is drawn once so that residence, bank and issuing office agree. The birth town
        // gets a draw of its own.
        const QString town = pick(towns);
        r.setText(Cognome, pick(surnames));
        r.setText(Nome, pick(names));
        // The record index, padded to ten digits, keeps this field distinct per record: i = 42
        // gives "RSSMRA0000000042".
        r.setText(CodFisc, QStringLiteral("RSSMRA%1").arg(i, 10, 10, QLatin1Char('0')));
        r.setText(Sesso, rng() % 2 ? QStringLiteral("M") : QStringLiteral("F"));
        // Birth dates fall from 1960-01-01 up to 14999 days later, which is near the start of
        // 2001.
        r.setText(DataNasc, FormatDate(QDate(1960, 1, 1).addDays(rng() % 15000)));
        r.setText(ComuneNasc, pick(towns));
        r.setText(ProvNasc, QStringLiteral("FC"));
        r.setText(Iva, QStringLiteral("%1").arg(rng() % 100000000000ULL, 11, 10, QLatin1Char('0')));
        r.setText(Indirizzo, QStringLiteral("Via Roma %1").arg(rng() % 200 + 1));
        r.setText(Cap, QStringLiteral("%1").arg(rng() % 90000 + 10000));
        r.setText(ComuneRes, town);
        r.setText(ProvRes, QStringLiteral("FC"));
        r.setText(Stato, rng() % 2 ? QStringLiteral("Coniugato") : QStringLiteral("Celibe"));
        r.setText(Familiari, QStringLiteral("Dal lunedì al venerdì, dalle 9 alle 13 e dalle 14 alle 18"));
        r.setText(Recapito, QStringLiteral("3%1").arg(rng() % 1000000000));
        r.setText(TelCasa, QStringLiteral("0%1").arg(rng() % 100000000));
        r.setText(TelCel, QStringLiteral("3%1").arg(rng() % 1000000000));
        r.setText(Email, QStringLiteral("dipendente%1@example.it").arg(i));
        r.setText(Qualifiche, QStringLiteral("Diploma di ragioneria, corso di vendita telefonica"));
        r.setText(Iban, QStringLiteral("IT60X0542811101000000%1").arg(i % 1000000, 6, 10, QLatin1Char('0')));
        // The holder is read back from the buffer, so it must come after Cognome and Nome are set
        // to repeat the same picks.
        r.setText(Intestatario, r.text(Cognome) + QLatin1Char(' ') + r.text(Nome));
        r.setText(Banca, QStringLiteral("Banca di ") + town);
        r.setText(Prodotti, QStringLiteral("Telefono aziendale, computer portatile, tesserino"));
        r.setText(Pagamento, QStringLiteral("Bonifico bancario mensile"));
        r.setText(Note, QStringLiteral("Assunto nel %1, disponibile per trasferte").arg(1995 + rng() % 30));
        r.setText(TipoDoc, QStringLiteral("Carta d'identità"));
        r.setText(NumDoc, QStringLiteral("CA%1").arg(rng() % 10000000, 7, 10, QLatin1Char('0')));
        r.setText(EnteRil, QStringLiteral("Comune di ") + town);
        r.setText(Codice, pick(jobs));
        r.setText(Categoria, pick(categories));
        r.setText(Zona, QStringLiteral("%1° livello").arg(rng() % 7 + 1));
        r.setText(Acquisto, pick(contracts));
        // Hiring falls within 1800 days of 2020-01-01. Expiry then comes 180 to 2179 days later,
        // which keeps it inside 2020–2030. For example, hired on 2020-01-01 with a draw of 0 gives
        // expiry 2020-06-29.
        const QDate hired = first.addDays(rng() % 1800);
        r.setText(Decorrenza, FormatDate(hired));
        r.setText(Scadenza, FormatDate(hired.addDays(180 + rng() % 2000)));
        // The notice of 0 to 90 days makes part of the archive due for renewal on any day of those
        // years.
        r.setText(Preavviso, QString::number(rng() % 91));
        r.setText(Totale, QStringLiteral("%1,00").arg(15000 + rng() % 30000));
        r.setText(Frazionamento, QStringLiteral("Mensile"));
        r.setText(Rata, QStringLiteral("%1,00").arg(1000 + rng() % 2000));
    });
    // A failed write exits with status 1, unlike the status 2 used for bad arguments.
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // The size is read from the finished file on disk.
    std::printf("%ld staff cards, %lld bytes\n", count, static_cast<long long>(QFile(args->path).size()));
    return 0;
}
