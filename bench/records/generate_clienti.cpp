// Writes a "Clienti.pro" of N made-up customers (default 100 000, 337 MB),
// the same every run: generate_clienti <path> [count]
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <random>

#include "common/CustomerRecord.h"
#include "common/RecordBuffer.h"

int main(int argc, char** argv) {
    using namespace qv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: generate_clienti <path> [count]\n");
        return 2;
    }
    const long count = argc > 2 ? std::atol(argv[2]) : 100000;
    const QStringList surnames = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                  "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca",
                                  "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti"};
    const QStringList names = {"Mario", "Luca", "Giulia", "Francesca", "Marco", "Anna", "Paolo", "Sara",
                               "Giovanni", "Chiara", "Nicolò", "Lucia"};
    const QStringList towns = {"Milano", "Roma", "Napoli", "Torino", "Forlì", "Bologna", "Firenze", "Bari",
                               "Palermo", "Genova", "Verona", "Cesena"};
    const QStringList jobs = {"Impiegato", "Insegnante", "Commerciante", "Artigiano", "Pensionato", "Medico",
                              "Avvocato", "Studente", "Ingegnere", "Agricoltore"};
    const QStringList products = {"Polizza vita", "Assicurazione auto", "Mutuo casa", "Fondo pensione",
                                  "Conto deposito", "Polizza casa"};
    std::mt19937 rng(20241205);
    const auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    RecordBuffer r(kCustomerLayout);
    QByteArray block;
    for (long i = 0; i < count; ++i) {
        using namespace customer;
        r.clear();
        r.setText(Cliente, pick(surnames) + QLatin1Char(' ') + pick(names));
        r.setText(DataNasc, QStringLiteral("%1/%2/19%3").arg(rng() % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(rng() % 12 + 1, 2, 10, QLatin1Char('0')).arg(rng() % 60 + 40));
        r.setText(ComuneNasc, pick(towns));
        r.setText(Recapito, QStringLiteral("3%1").arg(rng() % 1000000000));
        r.setText(IndirizzoRes, QStringLiteral("Via Roma %1").arg(rng() % 200 + 1));
        r.setText(ComuneRes, pick(towns));
        r.setText(CapRes, QStringLiteral("%1").arg(rng() % 90000 + 10000));
        r.setText(Estremi, QStringLiteral("Bonifico bancario a 30 giorni data fattura"));
        r.setText(TelCasa, QStringLiteral("0%1").arg(rng() % 100000000));
        r.setText(Email, QStringLiteral("cliente%1@example.it").arg(i));
        r.setText(CodFisc, QStringLiteral("RSSMRA%1").arg(i, 10, 10, QLatin1Char('0')));
        r.setText(Occupazione, pick(jobs));
        r.setText(Prodotti, pick(products));
        r.setText(Zona, pick(towns));
        r.setText(Questioni, QStringLiteral("Richiamare per il rinnovo del contratto in scadenza"));
        r.setText(Note, QStringLiteral("Cliente dal %1, preferisce essere contattato al mattino").arg(1990 + rng() % 34));
        r.setFlag(Ricontatta, rng() % 2);
        block += r.bytes();
        if (block.size() > (8 << 20) || i + 1 == count) {
            if (out.write(block) != block.size()) {
                std::fprintf(stderr, "write failed\n");
                return 1;
            }
            block.clear();
        }
    }
    if (!out.flush()) return 1;
    std::printf("%ld customers, %lld bytes\n", count, static_cast<long long>(out.size()));
    return 0;
}
