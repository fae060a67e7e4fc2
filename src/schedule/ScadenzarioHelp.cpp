/*
 * Supplies the help text of the schedule's windows, each topic being a title followed by its
 * paragraphs. The schedule window's topic and the export's topic are each built once and handed
 * out by reference. The deadline grids' topic is built on each call, since its title is the
 * caller's. The paragraphs describe behaviour that the schedule window and its grids carry out, so
 * they need changing along with that behaviour.
 */
#include "schedule/ScadenzarioHelp.h"

namespace qv {

// Returns the same object on every call. The function-local static is built on first use, and C++
// makes that first construction thread-safe. It lives until the program ends, so callers may keep
// the reference.
const HelpTopic& ScadenzarioHelpTopic() {
    // The title comes first, then the brace list of paragraphs. Among them, the text names the
    // required fields of a card (date and time, notice days, the customer's name and fiscal code,
    // the cause). It also states that the imminent count reads only the current calendar year's
    // file, so a deadline in early January, filed in the next year's archive, is not announced in
    // December.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Scadenzario e Appuntamenti."),
        {QStringLiteral("Lo scadenzario raccoglie, anno per anno, le scadenze e gli appuntamenti dell'attività e "
                        "avvisa per tempo quando la data di una scadenza si avvicina."),
         QStringLiteral("Nella scheda i dati del cliente si importano dall'archivio dei clienti, e l'operatore "
                        "telefonico e l'agente di zona dall'archivio degli operatori e agenti, con i pulsanti "
                        "accanto ai rispettivi campi, senza doverli digitare di nuovo."),
         QStringLiteral("Per ogni giorno si possono registrare tutte le scadenze necessarie: negli elenchi compaiono "
                        "in ordine cronologico, e ciascuna ha i propri giorni di preavviso."),
         QStringLiteral("Per creare una scheda premere Nuovo, compilare i campi e premere Salva. Sono obbligatori "
                        "la data e l'ora, i giorni di preavviso, il nome e il codice fiscale del cliente e la "
                        "causale della scadenza."),
         QStringLiteral("Il pulsante Duplica prepara una nuova scheda con tutti i dati di quella corrente tranne "
                        "la data e l'ora, che vanno indicate di nuovo prima di premere Salva."),
         QStringLiteral("All'apertura dello scadenzario le scadenze imminenti, cioè quelle il cui preavviso è già "
                        "iniziato, sono annunciate da un messaggio e da un avviso sonoro, e il pulsante OK ne "
                        "mostra l'elenco. Il conteggio riguarda soltanto l'archivio dell'anno solare in corso: una "
                        "scadenza dei primi giorni di gennaio, registrata nell'archivio dell'anno successivo, non "
                        "viene annunciata a dicembre. Selezionando una data dal calendario, i pulsanti in calce "
                        "mostrano le scadenze di quel giorno o di quel mese."),
         QStringLiteral("La casella \"Appuntamento da confermare\" annota gli appuntamenti in attesa di conferma; "
                        "il pulsante dell'elenco da confermare li mostra tutti."),
         QStringLiteral("Quando un pagamento viene saldato, spuntare la casella \"Pagamento effettuato\" e salvare "
                        "la scheda. L'elenco dei pagamenti da effettuare, scaduti e non, permette di trovare una "
                        "scheda con il pulsante Trova e di richiamarla con un doppio clic."),
         QStringLiteral("Gli elenchi delle scadenze seguono l'ordine cronologico, qualunque sia l'ordine in cui le "
                        "schede sono state inserite; l'elenco dei pagamenti effettuati ne conserva lo storico."),
         QStringLiteral("La ricerca avanzata trova le schede che contengono le parole indicate in uno o più campi "
                        "contemporaneamente: data, ora, cliente, codice fiscale, zona, questioni in sospeso, "
                        "operatore, agente, causale e note."),
         QStringLiteral("Il pulsante di esportazione copia tutte le schede dell'anno aperto in un file di Microsoft "
                        "Excel, che può essere aperto con qualsiasi programma in grado di leggere i file in formato "
                        ".XLS.")}};
    // A reference to the static, not a copy.
    return topic;
}

// Returned by value, because the title varies. The header offers two titles, one for the imminent
// grid and one for the daily and monthly grids, and both take the same five paragraphs built here.
HelpTopic DeadlineGridHelpTopic(const QString& title) {
    // These paragraphs say that OK is enabled only when imminent deadlines exist, that the
    // imminent list follows each deadline's own notice days and so may reach far-off dates, and
    // that the list is ordered by date and time, not by entry order.
    return {title,
            {QStringLiteral("Il pulsante OK della schermata iniziale dello scadenzario mostra l'elenco delle scadenze "
                            "imminenti ed è attivo soltanto quando ce ne sono."),
             QStringLiteral("L'elenco delle scadenze imminenti segue i giorni di preavviso di ciascuna scadenza: può "
                            "quindi mostrare anche scadenze lontane nel tempo, se il loro preavviso è già iniziato."),
             QStringLiteral("I due pulsanti sotto il calendario mostrano le scadenze del giorno o del mese della data "
                            "selezionata."),
             QStringLiteral("L'elenco è in ordine di data e ora, qualunque sia l'ordine in cui le scadenze sono state "
                            "inserite."),
             QStringLiteral("L'elenco può essere esportato in un file di Microsoft Excel con il pulsante di "
                            "esportazione.")}};
}

// Built once on first call and shared, like the schedule window's topic.
const HelpTopic& ExpScadenzarioHelpTopic() {
    // These paragraphs say the export writes the whole year's cards to a file in the program
    // folder, offers to open it at the end, and that the next export overwrites it unless the user
    // saves a copy elsewhere.
    static const HelpTopic topic{
        QStringLiteral("Esportazione Scadenzario e appuntamenti in Microsoft Excel."),
        {QStringLiteral("L'esportazione copia tutte le schede di un anno solare dello scadenzario in un file di "
                        "Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere i file "
                        "in formato .XLS."),
         QStringLiteral("Aperta questa finestra, che mostra in una griglia tutte le schede dell'anno, basta fare "
                        "clic sull'icona di Excel: il file viene creato subito nella cartella del programma e, "
                        "rispondendo sì alla domanda finale, viene aperto con il programma predefinito."),
         QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome e in qualsiasi cartella, "
                        "in modo da conservarne una copia che la successiva esportazione non sovrascriverà.")}};
    return topic;
}

}  // namespace qv
