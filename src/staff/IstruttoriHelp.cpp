// The staff card's help topic, shown by its help button and gathered into the
// manual.
#include "staff/Istruttori.h"

namespace qv {

// Builds the topic on the first call and returns that same object on every later call, so the help
// button and the manual always show identical text. The function-local static is initialised once,
// and the language makes that first initialisation safe across threads.
const HelpTopic& TfrmIstruttori::helpTopic() {
    // The topic is a title followed by eight paragraphs of user text, shown in the order listed.
    // The mandatory fields named here are surname, name, hiring date, next expiry and days of
    // notice. They match the five kXxxRequired messages in Istruttori.h, so a change to the save
    // checks needs this paragraph edited by hand to stay in step.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Operatori e Agenti."),
        {
            QStringLiteral(
                "L'archivio degli operatori e degli agenti conserva una scheda per ogni operatore telefonico, "
                "agente di zona e collaboratore dell'azienda. Permette di controllare il codice fiscale, la "
                "partita IVA, l'IBAN e il numero di carta di credito e di inviare una e-mail con un solo clic; "
                "i dati del personale possono inoltre essere importati nello scadenzario degli appuntamenti, "
                "come operatore telefonico o come agente incaricato."),
            QStringLiteral(
                "Ogni scheda raccoglie i dati anagrafici, la residenza, i giorni e gli orari di disponibilità, "
                "i recapiti telefonici e l'indirizzo e-mail, la qualifica e gli altri titoli, i dati bancari e "
                "della carta di credito, l'equipaggiamento assegnato, la modalità di pagamento, le note e gli "
                "estremi del documento di riconoscimento."),
            QStringLiteral(
                "Nella sezione Mansione e contratto si indicano la mansione, la categoria, il livello, il tipo di "
                "contratto, la data di assunzione, la prossima scadenza, il compenso totale, l'importo e il "
                "frazionamento delle rate e i giorni di preavviso. Il pulsante dei contratti in scadenza elenca "
                "i contratti già scaduti e quelli la cui scadenza cade entro i giorni di preavviso indicati."),
            QStringLiteral(
                "Con il pulsante degli allegati si possono abbinare alla scheda fino a tre file, ciascuno con una "
                "descrizione; gli allegati vengono conservati al successivo salvataggio della scheda."),
            QStringLiteral(
                "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva. Per modificare "
                "una scheda esistente richiamarla con i pulsanti di scorrimento o con la ricerca, apportare le "
                "modifiche e premere di nuovo Salva. Il cognome, il nome, la data di assunzione, la prossima "
                "scadenza e i giorni di preavviso sono obbligatori; le due date devono esistere ed essere "
                "indicate nel formato gg/mm/aaaa."),
            QStringLiteral(
                "I pulsanti Controlla accanto al codice fiscale, alla partita IVA, all'IBAN e alla carta di "
                "credito verificano la correttezza del dato inserito; il pulsante accanto all'indirizzo e-mail "
                "apre il programma di posta con un nuovo messaggio indirizzato alla persona."),
            QStringLiteral(
                "Per trovare una scheda premere Trova e compilare uno o più campi di ricerca, anche con parole "
                "parziali: vengono elencate le schede che contengono tutte le parole indicate. Un doppio clic su "
                "una voce la richiama nella scheda; l'elenco dei risultati può essere stampato."),
            QStringLiteral(
                "L'intero archivio può essere esportato in un file di Microsoft Excel; la scheda corrente può "
                "essere stampata su carta o visualizzata prima in anteprima di stampa."),
        },
    };
    // The reference stays valid for the whole run because the object is static. Callers may keep
    // it instead of calling again.
    return topic;
}

}  // namespace qv
