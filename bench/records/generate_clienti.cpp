// Writes a "Clienti.pro" of N made-up customers (default 100 000, 337 MB),
// the same every run: generate_clienti <path> [count]
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <random>

#include "common/records/CustomerRecord.h"
#include "common/records/RecordBuffer.h"

#include "../GeneratedArchive.h"

// Builds each record with a pseudo-random generator seeded by a constant, so the same count always
// yields the same file; returns 2 on bad arguments and 1 when writing fails.
int main(int argc, char** argv) {
    using namespace qv;
    const auto args = bench::generatorArguments(argc, argv, "generate_clienti <path> [count]", 100000);
    if (!args) return 2;
    const long count = args->count;
    const QStringList& surnames = bench::Surnames();
    const QStringList& names = bench::FirstNames();
    const QStringList& towns = bench::Towns();
    const QStringList jobs = {"Impiegato", "Insegnante", "Commerciante", "Artigiano", "Pensionato", "Medico",
                              "Avvocato", "Studente", "Ingegnere", "Agricoltore"};
    const QStringList products = {"Polizza vita", "Assicurazione auto", "Mutuo casa", "Fondo pensione",
                                  "Conto deposito", "Polizza casa"};
    // Every rng() call below advances this one sequence, so adding, removing or reordering a call
    // changes all fields that come after it and every later record.
    std::mt19937 rng(20241205);
    // Indexes by the generator's value modulo the list size, so each list passed in must not be
    // empty.
    const auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };

    const bool written = bench::WriteGeneratedRecords(args->path, kCustomerLayout, count, [&](RecordBuffer& r, long i) {
        using namespace customer;
        r.setText(Cliente, pick(surnames) + QLatin1Char(' ') + pick(names));
        // Day is 1 to 28, so any month gives a real date, and year is 1940 to 1999; drawing 4, 10
        // and 23 gives day 5, month 11, year 63, written "05/11/1963".
        r.setText(DataNasc, QStringLiteral("%1/%2/19%3").arg(rng() % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(rng() % 12 + 1, 2, 10, QLatin1Char('0')).arg(rng() % 60 + 40));
        r.setText(ComuneNasc, pick(towns));
        r.setText(Recapito, QStringLiteral("3%1").arg(rng() % 1000000000));
        r.setText(IndirizzoRes, QStringLiteral("Via Roma %1").arg(rng() % 200 + 1));
        r.setText(ComuneRes, pick(towns));
        r.setText(CapRes, QStringLiteral("%1").arg(rng() % 90000 + 10000));
        r.setText(Estremi, QStringLiteral("Bonifico bancario a 30 giorni data fattura"));
        r.setText(TelCasa, QStringLiteral("0%1").arg(rng() % 100000000));
        // Email and CodFisc come from the record index, so no two records share them; index 42
        // pads to ten digits as "RSSMRA0000000042".
        r.setText(Email, QStringLiteral("cliente%1@example.it").arg(i));
        r.setText(CodFisc, QStringLiteral("RSSMRA%1").arg(i, 10, 10, QLatin1Char('0')));
        r.setText(Occupazione, pick(jobs));
        r.setText(Prodotti, pick(products));
        r.setText(Zona, pick(towns));
        r.setText(Questioni, QStringLiteral("Richiamare per il rinnovo del contratto in scadenza"));
        // The customer-since year runs from 1990 to 2023.
        r.setText(Note, QStringLiteral("Cliente dal %1, preferisce essere contattato al mattino").arg(1990 + rng() % 34));
        r.setFlag(Ricontatta, rng() % 2);
    });
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%ld customers, %lld bytes\n", count, static_cast<long long>(QFile(args->path).size()));
    return 0;
}
