// The customer card's help topic, shown by its help button and gathered into
// the manual.
#include "customers/Clienti.h"

namespace qv {

// Returns a title and a list of paragraphs built once into a function-local static. Every caller
// gets a reference to the same object for the rest of the run.
const HelpTopic& TfrmClienti::helpTopic() {
    // The text is plain prose and is not derived from the code, so it must be edited by hand when
    // the card changes. It states several rules: the name and the fiscal code are required,
    // matching the two save checks. Up to three attachments can be added, matching File01 to
    // File03. Attachments are kept at the next save. The folder needs a saved card. It also names
    // the four check buttons, the e-mail button and the three action pairs. If any of these
    // changes, the matching paragraph goes out of date.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Anagrafica Clienti."),
        {
            QStringLiteral(
                "L'anagrafica clienti conserva in un unico archivio le schede di tutti i clienti dell'azienda, "
                "privati e aziende, con i loro dati personali, i recapiti e le informazioni commerciali utili "
                "all'ufficio e agli agenti."),
            QStringLiteral(
                "Oltre a fungere da rubrica elettronica, l'ambiente permette di controllare la correttezza della "
                "partita IVA, del codice fiscale, dell'IBAN e del numero di carta di credito e di inviare una "
                "e-mail al cliente con un solo clic."),
            QStringLiteral(
                "Ogni scheda raccoglie i dati anagrafici, la residenza, i numeri di telefono e di fax, l'indirizzo "
                "e-mail, i dati fiscali e bancari, la modalità di pagamento preferita, gli estremi del documento, "
                "l'occupazione, lo stato civile, i titoli, i prodotti di interesse, la zona, le questioni in "
                "sospeso e le note."),
            QStringLiteral(
                "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva: il nome del "
                "cliente e il codice fiscale sono obbligatori. Per modificare una scheda esistente richiamarla "
                "con i pulsanti di scorrimento o con la ricerca, apportare le modifiche e premere di nuovo Salva."),
            QStringLiteral(
                "Con il pulsante Nuova vendita si registra una vendita conclusa con il cliente mostrato: i suoi "
                "dati vengono riportati automaticamente nella scheda della vendita."),
            QStringLiteral(
                "Il pulsante Riepilogo vendite elenca le vendite concluse con il cliente nell'anno solare "
                "indicato e ne calcola il valore totale."),
            QStringLiteral(
                "In alternativa le vendite possono essere registrate dal registro delle vendite, dove è possibile "
                "importare i dati del cliente e dell'articolo venduto e aggiornare la giacenza di magazzino."),
            QStringLiteral(
                "Con il pulsante Nuova chiamata si registra una telefonata fatta al cliente; le chiamate già "
                "registrate possono essere corrette dal registro delle chiamate dell'anno."),
            QStringLiteral(
                "Il pulsante Riepilogo chiamate elenca le chiamate fatte al cliente nell'anno solare indicato. "
                "Si consiglia di registrare ogni chiamata, così da avere sempre sotto mano la storia dei contatti."),
            QStringLiteral(
                "Le questioni ancora da risolvere si annotano nel campo Questioni in sospeso; spuntando la casella "
                "Da ricontattare il cliente compare nel riepilogo dei clienti da ricontattare, che si apre con "
                "l'apposito pulsante."),
            QStringLiteral(
                "Ad ogni scheda già salvata in archivio è possibile abbinare una cartella, creata nella cartella "
                "del programma, in cui conservare documenti e file riferiti al cliente."),
            QStringLiteral(
                "Per trovare una scheda premere Trova, compilare uno o più campi di ricerca e premere Cerca: "
                "vengono elencate le schede che contengono tutte le parole indicate; un doppio clic su una voce "
                "la richiama nella scheda."),
            QStringLiteral(
                "Con il pulsante degli allegati si possono abbinare alla scheda fino a tre file, ciascuno con una "
                "descrizione; gli allegati vengono conservati al successivo salvataggio della scheda."),
            QStringLiteral(
                "I pulsanti Controlla accanto al codice fiscale, alla partita IVA, alla carta di credito e "
                "all'IBAN verificano la correttezza del dato inserito; il pulsante accanto all'indirizzo e-mail "
                "apre il programma di posta con un nuovo messaggio indirizzato al cliente."),
            QStringLiteral(
                "Con il pulsante Nuovo appuntamento si registra un appuntamento preso con il cliente; gli "
                "appuntamenti possono poi essere modificati dallo scadenzario."),
            QStringLiteral(
                "Il pulsante Riepilogo appuntamenti elenca gli appuntamenti presi con il cliente nell'anno solare "
                "indicato."),
            QStringLiteral(
                "La scheda corrente può essere visualizzata in anteprima, stampata o esportata in formato PDF; "
                "l'intero archivio dei clienti può essere esportato in un file di Microsoft Excel."),
        },
    };
    // The paragraphs are shown in the order they appear in the list, so reordering them changes
    // how the help page and the manual read.
    return topic;
}

}  // namespace qv
