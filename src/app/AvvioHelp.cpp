/*
 * Builds the main menu's help topic, the general tour of the program: one title and an ordered
 * list of Italian paragraphs, grouped by module. The paragraphs describe the program as a whole,
 * then the customer archive, staff, products, schedule, calls and call chart, sales, profit
 * summary and revenue chart, then access, network use and backups, and close with a summary. The
 * topic is built once and handed out by reference. ManualTopics puts it first, so in the printed
 * manual it is the first page after the title page.
 */
#include "app/AvvioHelp.h"

namespace qv {

// Returns a reference to a function-local static, so the topic is built on the first call only and
// lives until the program ends. C++ makes that first construction safe if two threads call at
// once, and every caller sees the same object. A caller that keeps the reference can use it at any
// time. ManualTopics does not keep it: it copies the topic into the list it returns.
const HelpTopic& AvvioHelp() {
    // Braced initialisation fills the title first and then the paragraphs, in the order they are
    // shown. MakeManual reads them back as topic.title and topic.paragraphs and writes each
    // paragraph as its own HTML paragraph, after passing it through toHtmlEscaped. Apostrophes,
    // quotes and angle brackets can therefore be typed plainly here. The module groups follow the
    // order of the main menu's tiles: customers, staff, products, schedule, calls, call chart,
    // sales, revenue chart. The profit summary sits between sales and the revenue chart because
    // the text says it opens from the sales register's menu. The accented letters rely on
    // QStringLiteral reading the source as UTF-8.
    static const HelpTopic topic{
        QStringLiteral("Uno sguardo a Quorvane 3.0."),
        {
            // The program as a whole.
            QStringLiteral("Quorvane 3.0 è il programma per l'ufficio di chi vende per telefono e tramite agenti sul territorio. Raccoglie in un unico ambiente l'anagrafica dei clienti, la registrazione delle vendite e delle chiamate, gli appuntamenti tra agenti e clienti, l'archivio del personale, l'elenco dei clienti da ricontattare e il magazzino di prodotti e servizi."),
            // The customer archive.
            QStringLiteral("L'archivio clienti contiene tutte le persone e le aziende con cui l'attività è in contatto: clienti acquisiti, clienti potenziali e nominativi da richiamare. Per ogni cliente si registrano le chiamate effettuate, le vendite concluse e gli appuntamenti fissati."),
            QStringLiteral("L'archivio clienti funziona anche come una rubrica completa: per ogni scheda è possibile verificare la correttezza della partita IVA, del codice fiscale, dell'IBAN e del numero della carta di credito, e scrivere al cliente con un solo clic sul pulsante della posta elettronica."),
            QStringLiteral("La scheda del cliente raccoglie i dati anagrafici (nome o ragione sociale, codice fiscale, partita IVA, indirizzo, città, CAP e provincia), i recapiti telefonici e di posta elettronica, i dati bancari e di pagamento, le note e fino a tre file allegati."),
            QStringLiteral("Per creare una nuova scheda premere Nuovo, compilare i campi e premere Salva; il nome e il codice fiscale sono obbligatori. Per modificare una scheda esistente è sufficiente ritrovarla scorrendo l'archivio con le frecce o con la ricerca, correggere i dati e premere di nuovo Salva."),
            QStringLiteral("Dalla scheda del cliente il pulsante Nuova vendita apre una finestra già compilata con i dati del cliente: basta indicare data, articolo, quantità, importo e modalità di pagamento e premere Applica e chiudi per registrare la vendita nel registro dell'anno."),
            QStringLiteral("Per ogni cliente è possibile visualizzare il riepilogo delle vendite di un anno a scelta, con l'elenco degli acquisti e il totale pagato."),
            QStringLiteral("In alternativa le vendite si possono registrare direttamente nel registro vendite, che permette anche di modificarle in seguito e di importare l'articolo dal magazzino aggiornandone la giacenza."),
            QStringLiteral("Allo stesso modo il pulsante Nuova chiamata della scheda cliente registra una telefonata con i dati del cliente già inseriti; le chiamate già registrate si modificano nel registro chiamate."),
            QStringLiteral("Il riepilogo delle chiamate mostra tutte le telefonate fatte a un cliente in un anno. Conviene registrare ogni chiamata, qualunque sia stato l'esito, per avere sempre presente la storia dei contatti."),
            QStringLiteral("Le questioni rimaste in sospeso si annotano sulla scheda del cliente; l'elenco Da ricontattare raccoglie tutti i clienti da richiamare, pronto per essere consultato o stampato."),
            QStringLiteral("Ogni cliente dispone di una propria cartella di documenti nella cartella del programma: il pulsante Apri cartella la crea quando serve e la apre con il gestore dei file."),
            QStringLiteral("La ricerca dei clienti accetta uno o più filtri insieme, anche parziali: nome, città, codice fiscale, telefono e così via. Un doppio clic su un risultato carica la scheda corrispondente."),
            QStringLiteral("Con Allega file si possono collegare a ogni cliente fino a tre file, ciascuno con una breve descrizione: contratti, preventivi, fotografie o qualunque altro documento."),
            QStringLiteral("I pulsanti di controllo accanto ai campi verificano codice fiscale, partita IVA, IBAN e numero di carta; il pulsante della posta elettronica apre un nuovo messaggio indirizzato al cliente con il programma di posta predefinito."),
            QStringLiteral("Anche un nuovo appuntamento può essere fissato direttamente dalla scheda del cliente; l'appuntamento si potrà poi modificare dallo scadenzario."),
            QStringLiteral("Il riepilogo degli appuntamenti elenca tutti gli appuntamenti di un cliente nell'anno scelto."),
            QStringLiteral("La scheda del cliente si può vedere in anteprima, stampare o salvare in formato PDF; l'intero archivio clienti si può esportare in un foglio di calcolo."),
            // Staff.
            QStringLiteral("L'archivio del personale raccoglie gli operatori interni e gli agenti esterni. Anche qui i codici fiscali, le partite IVA e gli IBAN si possono verificare, e i dati di ciascuno si importano nello scadenzario quando si fissa un appuntamento."),
            QStringLiteral("La scheda del personale contiene i dati anagrafici, i recapiti, il ruolo, la zona di lavoro, i dati bancari e le note."),
            QStringLiteral("Per ciascun operatore o agente si registrano i dati del contratto: data di assunzione, prossima scadenza, compenso e giorni di preavviso. L'elenco dei contratti in scadenza mostra quelli che scadono entro il preavviso o sono già scaduti."),
            QStringLiteral("Anche alla scheda del personale si possono allegare fino a tre file."),
            QStringLiteral("Le schede del personale si creano e si modificano come quelle dei clienti, con Nuovo e Salva; i campi obbligatori sono segnalati al salvataggio e l'archivio si scorre con le frecce."),
            QStringLiteral("I pulsanti di controllo e il pulsante della posta elettronica funzionano come nella scheda del cliente."),
            QStringLiteral("La ricerca del personale accetta chiavi parziali e più filtri insieme; l'elenco dei risultati si può stampare."),
            QStringLiteral("L'archivio del personale si esporta in un foglio di calcolo e ogni scheda si può stampare o vedere in anteprima."),
            // Products.
            QStringLiteral("Il magazzino raccoglie i prodotti e i servizi in vendita, segnala gli articoli sotto scorta e calcola il valore complessivo delle giacenze."),
            QStringLiteral("Le schede dei prodotti si creano e si modificano con Nuovo e Salva; il codice articolo è obbligatorio."),
            QStringLiteral("Il pulsante Duplica copia la scheda visualizzata in una nuova scheda da salvare: è comodo per articoli simili che differiscono per pochi dati."),
            QStringLiteral("La scheda del prodotto contiene codice, descrizione, marca, modello, categoria, fornitore, prezzi di acquisto e di vendita, aliquota IVA, giacenza, scorta minima e note."),
            QStringLiteral("Il campo Giacenza indica la quantità disponibile; i pulsanti più e meno la aumentano o la diminuiscono, e la giacenza si aggiorna anche quando si importa l'articolo in una vendita scegliendo di scaricarlo dal magazzino."),
            QStringLiteral("Il pulsante Calcola ricava il prezzo con IVA da quello senza IVA, Calcola valore determina il valore della giacenza e Scorpora ricava il prezzo senza IVA da quello comprensivo di IVA."),
            QStringLiteral("Per ogni articolo si può indicare una soglia di scorta minima; l'elenco Sottoscorta mostra tutti gli articoli la cui giacenza è scesa sotto la soglia."),
            QStringLiteral("Il campo Note accoglie parole chiave libere che aiutano a ritrovare gli articoli con la ricerca."),
            QStringLiteral("La ricerca dei prodotti accetta chiavi parziali su più campi insieme; l'elenco dei risultati si può stampare."),
            QStringLiteral("Il pulsante di ricerca sul web cerca l'articolo in Internet a partire dalla marca e dal modello indicati nella scheda."),
            QStringLiteral("Anche alla scheda del prodotto si possono allegare fino a tre file, per esempio schede tecniche o fotografie."),
            QStringLiteral("La scheda del prodotto si stampa o si salva in formato PDF; l'intero magazzino si esporta in un foglio di calcolo."),
            // Schedule.
            QStringLiteral("Lo scadenzario raccoglie scadenze e appuntamenti, anno per anno, e avvisa per tempo di quelli imminenti."),
            QStringLiteral("Nella scheda dello scadenzario si importano i dati del cliente e quelli dell'operatore o dell'agente incaricato, senza doverli digitare di nuovo."),
            QStringLiteral("Ogni giorno può contenere un numero qualsiasi di appuntamenti, mostrati in ordine cronologico; per ciascuno si indicano i giorni di preavviso con cui si vuole essere avvisati."),
            QStringLiteral("Per creare una scheda premere Nuovo, indicare data, ora, descrizione e gli altri dati richiesti, poi premere Salva; il programma segnala i dati mancanti."),
            QStringLiteral("Con Duplica una scheda si copia in una nuova: è il modo più rapido per inserire scadenze che si ripetono, come rate o rinnovi."),
            QStringLiteral("All'apertura dello scadenzario un messaggio e un avviso sonoro segnalano le scadenze imminenti; dal calendario si ottengono gli elenchi delle scadenze del giorno e del mese."),
            QStringLiteral("L'elenco Da confermare mostra gli appuntamenti non ancora confermati dal cliente."),
            QStringLiteral("L'elenco Da effettuare mostra i pagamenti ancora da eseguire; quando un pagamento è stato eseguito basta segnarlo come effettuato nella sua scheda."),
            QStringLiteral("Le scadenze si possono consultare in ordine cronologico; l'elenco Effettuati raccoglie i pagamenti già eseguiti."),
            QStringLiteral("La ricerca nello scadenzario ritrova scadenze e appuntamenti per cliente, operatore, data o descrizione."),
            QStringLiteral("Lo scadenzario di un anno si esporta in un foglio di calcolo."),
            // Calls.
            QStringLiteral("Il registro chiamate conserva, anno per anno, tutte le telefonate fatte ai clienti; i grafici statistici ne mostrano l'andamento mese per mese."),
            QStringLiteral("Per registrare una chiamata scegliere l'anno, premere Apri, poi Nuovo, e compilare data, ora, cliente, esito e note."),
            QStringLiteral("I dati del cliente si importano nella scheda della chiamata dall'archivio clienti con l'apposito pulsante."),
            QStringLiteral("Con Duplica una chiamata si copia in una nuova scheda, per esempio per registrare un secondo contatto con lo stesso cliente."),
            QStringLiteral("La scheda della chiamata si stampa o si vede in anteprima."),
            QStringLiteral("Il pulsante della posta elettronica apre un nuovo messaggio indirizzato al cliente della chiamata."),
            QStringLiteral("La ricerca delle chiamate ritrova le telefonate dell'anno per cliente, data, esito o note."),
            QStringLiteral("I pulsanti G, M e A mostrano il riepilogo giornaliero, mensile e annuale delle chiamate."),
            QStringLiteral("Le chiamate dell'anno si esportano in un foglio di calcolo."),
            // Call chart.
            QStringLiteral("Il grafico delle chiamate mensili mostra quante telefonate sono state fatte in ciascun mese dell'anno, a barre o a torta."),
            QStringLiteral("Per ottenerlo scegliere l'anno e premere Visualizza."),
            QStringLiteral("Il grafico mostra dodici barre tridimensionali, una per mese; un pulsante passa alla torta e un altro torna alle barre."),
            QStringLiteral("Il grafico si può stampare."),
            // Sales.
            QStringLiteral("Il registro vendite conserva, anno per anno, tutte le vendite concluse con i clienti."),
            QStringLiteral("Per registrare una vendita scegliere l'anno, premere Apri, poi Nuovo, e compilare data, cliente, articolo, quantità, importo e pagamento."),
            QStringLiteral("I dati del cliente e dell'articolo si importano dagli archivi; importando l'articolo si può scegliere di scaricarne la quantità venduta dal magazzino."),
            QStringLiteral("Con Duplica una vendita si copia in una nuova scheda."),
            QStringLiteral("La scheda della vendita si stampa in due copie sullo stesso foglio A4, una per l'ufficio e una per il cliente, e si può vedere in anteprima."),
            QStringLiteral("Il pulsante di conferma invia al cliente un messaggio di posta elettronica con il riepilogo dell'acquisto."),
            QStringLiteral("La ricerca delle vendite ritrova le vendite dell'anno per cliente, articolo, data o pagamento."),
            QStringLiteral("I riepiloghi giornaliero, mensile e annuale mostrano le vendite e i relativi totali; le vendite dell'anno si esportano in un foglio di calcolo."),
            // Profit summary.
            QStringLiteral("Il riepilogo profitti calcola quanto è stato incassato in un anno, filtrando se si vuole per codice fiscale del cliente e per codice articolo."),
            QStringLiteral("Il riepilogo profitti si apre dal menu del registro vendite."),
            QStringLiteral("Il riepilogo elenca le vendite che corrispondono ai filtri, con quantità, importi e il totale complessivo."),
            QStringLiteral("Lasciando vuoti i filtri si ottiene il riepilogo di tutti i clienti e di tutti gli articoli; il riepilogo si può stampare."),
            // Revenue chart.
            QStringLiteral("Il grafico delle entrate mensili mostra l'incasso di ciascun mese dell'anno, a barre o a torta, con i totali arrotondati all'euro."),
            QStringLiteral("Anche qui basta scegliere l'anno e premere Visualizza."),
            QStringLiteral("Le entrate compaiono come dodici barre tridimensionali, una per mese; con un pulsante si passa alla torta e con un altro si torna alle barre."),
            QStringLiteral("Anche il grafico delle entrate si può stampare."),
            // Password, network, backup.
            QStringLiteral("L'accesso al programma è protetto da una password, che l'utente autorizzato può cambiare in qualsiasi momento con il pulsante Cambia Password della finestra di accesso. Per il primo accesso dopo l'installazione la password è \"vorticelampone\"."),
            QStringLiteral("Il programma si può usare in una rete locale: più postazioni che aprono la stessa cartella del programma condividono gli stessi archivi."),
            QStringLiteral("Il programma funziona anche da una chiavetta USB. Tutti i dati si trovano nella cartella del programma: copiarla è anche il modo più rapido per farne una copia di sicurezza."),
            QStringLiteral("In sintesi, Quorvane 3.0 tiene in ordine clienti, personale, magazzino, chiamate, vendite e appuntamenti, con ricerche, elenchi, riepiloghi, grafici, stampe ed esportazioni, in un unico programma semplice da usare."),
        }};
    // Every call returns the same object. Nothing changes it after construction, because it is
    // const.
    return topic;
}

}  // namespace qv
