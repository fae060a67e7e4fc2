// The calls register's help topic, shown by the year menu and by the card,
// and gathered into the manual.
#include "calls/Chiamate.h"

namespace qv {

// Returns a function-local static, so the address kept by the card's spec.help and by the year
// menu's c.help stays valid for the whole run.
const HelpTopic& TfrmChiamate::helpTopic() {
    // A title and nine paragraphs, shown in the order written: recording, customer import,
    // Duplicate, print, e-mail, search, the G, M and A listings, and export.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Registro chiamate."),
        {
            QStringLiteral(
                "Il registro delle chiamate conserva, anno per anno, tutte le telefonate fatte dagli operatori ai "
                "clienti: la data e l'ora, l'oggetto, i prodotti proposti, la risposta e le conclusioni. Dai dati "
                "registrati si ottengono anche i grafici statistici delle telefonate mensili."),
            QStringLiteral(
                "Per registrare una nuova chiamata indicare l'anno solare e premere Apri, quindi premere Nuovo. "
                "Correggere la data e l'ora se diverse da quelle correnti, compilare i campi della scheda "
                "nell'ordine in cui compaiono e premere Salva."),
            QStringLiteral(
                "I dati del cliente possono essere importati dall'archivio anagrafico dei clienti con il pulsante a "
                "freccia accanto al cognome e nome del cliente."),
            QStringLiteral(
                "Il pulsante Duplica permette di registrare una nuova chiamata partendo dai dati di una chiamata già "
                "salvata: basta indicare la nuova data e la nuova ora, apportare le modifiche e premere Salva."),
            QStringLiteral(
                "La scheda corrente può essere stampata su un foglio A4 oppure visualizzata in anteprima di stampa."),
            QStringLiteral(
                "Il pulsante accanto all'indirizzo e-mail apre il programma di posta con un nuovo messaggio "
                "indirizzato al cliente."),
            QStringLiteral(
                "Il pulsante Trova cerca le chiamate in archivio con più filtri contemporaneamente: ad esempio le "
                "chiamate di un operatore in un mese, oppure quelle in cui sono stati proposti determinati "
                "prodotti."),
            QStringLiteral(
                "I pulsanti G, M e A visualizzano il riepilogo giornaliero, mensile e annuale delle chiamate."),
            QStringLiteral(
                "L'intero archivio delle chiamate dell'anno può essere esportato in un file di Microsoft Excel."),
        },
    };
    return topic;
}

}  // namespace qv
