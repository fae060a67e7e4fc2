/*
 * Holds the help topics of the sales register: the card's own topic, the year menu's, the profit
 * summary's and the revenue chart's. Each topic is a title plus paragraphs, held in a
 * function-local static, so it is built once on first use and the same object is returned on every
 * call. Five paragraphs, on importing, duplicating, printing, e-mailing and finding, are defined
 * once and placed in both the card's topic and the year menu's. Keeping them shared means those
 * two texts cannot drift apart when one of them is edited.
 */
#include "sales/SalesHelp.h"

#include "sales/Registro.h"

namespace qv {

namespace {
// Paragraphs the card and the year menu share, in the card's words.
const QString kImport = QStringLiteral(
    "I dati del cliente possono essere importati dall'archivio anagrafico con la freccia rossa accanto al nome "
    "del cliente; i dati dell'articolo si importano dal magazzino con la freccia accanto al codice articolo, "
    "scegliendo se aggiornare la giacenza dell'articolo venduto oppure lasciarla invariata.");
// Duplicating starts from a sale that is already saved; the new sale needs its own date and time
// before it is saved.
const QString kDuplica = QStringLiteral(
    "Il pulsante Duplica prepara una nuova scheda con i dati della vendita visualizzata, già salvata in archivio: "
    "basta indicare la nuova data e la nuova ora, modificare i campi che cambiano e premere Salva.");
// Matches the sheet laid out in StampaRegistro: two copies on one A4 page, one for the customer
// and one for the firm, each with a signature line.
const QString kStampa = QStringLiteral(
    "La scheda della vendita si stampa in due copie su un unico foglio A4, una per il cliente e una per la ditta, "
    "da firmare rispettivamente dall'operatore o agente e dal cliente; prima della stampa è possibile "
    "visualizzarne l'anteprima.");
// Lists the same details that SaleEmailBody puts in the message: date, time, code, price and
// description.
const QString kEmail = QStringLiteral(
    "Il pulsante e-mail prepara un messaggio al cliente che conferma la registrazione dell'acquisto effettuato, "
    "con la data, l'ora, il codice, il prezzo e la descrizione dell'articolo; il messaggio si apre nel programma "
    "di posta elettronica predefinito.");
// Find combines several filters at once; a double click sends the chosen sale back into the card.
const QString kTrova = QStringLiteral(
    "Il pulsante Trova cerca le vendite dell'anno in base a uno o più filtri contemporaneamente, per esempio le "
    "vendite di un mese a un certo cliente o quelle di un articolo; con un doppio clic la vendita scelta torna "
    "nella scheda.");
}  // namespace

// The card's topic covers opening a year, recording a sale, the five shared paragraphs, the G, M
// and A summaries and the export of the year to a spreadsheet file.
const HelpTopic& TfrmRegistro::helpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Applicazione Registro vendite."),
        {
            QStringLiteral("Il registro vendite tiene traccia di ogni vendita effettuata dall'azienda nell'anno "
                           "solare, così da ottenere il riepilogo dei profitti, anche per singolo cliente."),
            QStringLiteral("Per registrare una nuova vendita scegliere l'anno e premere Apri, premere Nuovo, "
                           "compilare i campi della scheda e premere Salva."),
            kImport,
            kDuplica,
            kStampa,
            kEmail,
            kTrova,
            QStringLiteral("I pulsanti G, M e A visualizzano il riepilogo giornaliero, mensile e annuale delle "
                           "vendite registrate."),
            QStringLiteral("Il pulsante di esportazione copia tutte le vendite dell'anno in un file di Microsoft "
                           "Excel, leggibile da qualsiasi programma in grado di aprire i file in formato .XLS."),
        },
    };
    return topic;
}

// This topic is longer than the card's. It spells out every field to fill for a new sale and adds
// the profit summary: what it is for, how to open it from its own frame, what each line shows, and
// that leaving both filters blank takes in every customer.
const HelpTopic& MenuRegistroHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Applicazioni Registro vendite e Riepilogo profitti."),
        {
            QStringLiteral("Il registro vendite conserva ogni vendita effettuata dall'azienda, così da ottenere il "
                           "riepilogo dei profitti, anche per singolo cliente."),
            QStringLiteral("Per registrare una nuova vendita indicare l'anno e premere Apri, poi Nuovo; indicare la "
                           "data e l'ora se diverse da quelle attuali, quindi il codice, la tipologia e la "
                           "descrizione dell'articolo, l'importo in euro, le modalità di consegna e di pagamento, "
                           "il cliente con i suoi dati, le note e l'operatore o agente, e premere Salva."),
            kImport,
            kDuplica,
            kStampa,
            kEmail,
            kTrova,
            QStringLiteral("I pulsanti G, M e A visualizzano il riepilogo giornaliero, mensile e annuale delle "
                           "vendite; il file dell'anno può essere esportato in un file di Microsoft Excel."),
            QStringLiteral("Il riepilogo profitti presenta il resoconto degli incassi in un qualsiasi intervallo di "
                           "tempo dell'anno, filtrato per codice fiscale del cliente e/o per codice articolo."),
            QStringLiteral("Per ottenerlo premere Apri nel riquadro Riepilogo profitti, indicare l'anno, il codice "
                           "fiscale del cliente e/o il codice articolo, il giorno e il mese di inizio e di fine "
                           "intervallo, e premere Visualizza riepilogo."),
            QStringLiteral("Ogni riga del riepilogo mostra la data e l'ora della vendita, il codice articolo, "
                           "l'importo, il cliente, il suo codice fiscale e il recapito telefonico preferenziale."),
            QStringLiteral("Lasciando in bianco entrambi i filtri il riepilogo comprende le vendite a tutti i "
                           "clienti; il riepilogo può essere stampato con il suo totale."),
        },
    };
    return topic;
}

// Shown from the help button of the profit summary window. It says how to reach the summary from
// the register's access screen, what each line holds, and that Stampa riepilogo prints the list
// with its interval and total.
const HelpTopic& RiepCostiHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Applicazione Riepilogo profitti."),
        {
            QStringLiteral("Il riepilogo profitti presenta gli incassi delle vendite dell'azienda in un qualsiasi "
                           "intervallo di tempo, filtrati per codice fiscale del cliente e/o per codice articolo."),
            QStringLiteral("Vi si accede dalla schermata di accesso al registro vendite con il pulsante Apri del "
                           "riquadro Riepilogo profitti: compilare i campi e premere Visualizza riepilogo."),
            QStringLiteral("Ogni riga mostra la data e l'ora della vendita, il codice articolo, l'importo, il "
                           "cognome e nome del cliente, il codice fiscale e il recapito telefonico preferenziale."),
            QStringLiteral("Lasciando in bianco i filtri il riepilogo comprende le vendite a tutti i clienti; il "
                           "pulsante Stampa riepilogo stampa l'elenco con l'intervallo e il totale."),
        },
    };
    return topic;
}

// Used by the revenue chart window. It states the rounding to the euro that the chart's footer
// also states, the four-digit year to enter, the twelve bars the chart opens with, and the print
// in the number of copies chosen.
const HelpTopic& RevenueChartHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Grafici statistici entrate mensili."),
        {
            QStringLiteral("Il grafico mostra le entrate di ciascun mese dell'anno solare prescelto, in base alle "
                           "vendite registrate, sotto forma di torta o di barre tridimensionali; tutti gli importi "
                           "sono arrotondati all'euro."),
            QStringLiteral("Per visualizzarlo indicare l'anno solare con quattro cifre e premere Visualizza."),
            QStringLiteral("Il grafico si apre con dodici barre tridimensionali, una per mese; i pulsanti in calce "
                           "passano al grafico a torta e di nuovo alle barre."),
            QStringLiteral("Il pulsante Stampa grafico stampa il grafico corrente con le entrate mensili, nel numero "
                           "di copie indicato."),
        },
    };
    return topic;
}

}  // namespace qv
