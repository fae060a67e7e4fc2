// The product card's help topic, shown by its help button and gathered into
// the manual.
#include "products/Magazzino.h"

namespace qv {

// The topic is built on the first call as a function-local static, and every caller then gets a
// reference to that same object, which lasts until the program ends.
const HelpTopic& TfrmMagazzino::helpTopic() {
    // A title plus paragraphs, one string each, in the order the help shows them. Some describe
    // what the code does, so they must change with it. The save recomputing the price with VAT and
    // the value matches PrepareProductNumbers. "Scende fino a quel numero" matches IsLowOnStock
    // listing a product when its stock is equal to the threshold. The three attachments and the
    // card's buttons are described here as well.
    static const HelpTopic topic{
        QStringLiteral("Applicazione Magazzino Prodotti e Servizi."),
        {
            QStringLiteral(
                "Il magazzino conserva in un unico archivio le schede di tutti gli articoli dell'azienda, prodotti "
                "e servizi, pronte per essere importate nelle schede delle vendite. Permette inoltre di conoscere "
                "i materiali in esaurimento e di tenere l'inventario con il suo valore complessivo."),
            QStringLiteral(
                "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva: il codice articolo "
                "è obbligatorio. Per modificare una scheda esistente richiamarla con i pulsanti di scorrimento o "
                "con la ricerca, apportare le modifiche e premere di nuovo Salva."),
            QStringLiteral(
                "Il pulsante Duplica prepara una nuova scheda con gli stessi dati di quella mostrata, senza i file "
                "allegati: è utile per inserire articoli simili. La scheda di partenza deve essere già stata "
                "salvata in archivio; la copia viene inserita in archivio al successivo Salva."),
            QStringLiteral(
                "Ogni scheda raccoglie il codice, la tipologia, la marca, il modello, la descrizione, gli "
                "accessori, il fornitore con il suo recapito, la data e il documento di acquisto, la modalità di "
                "ordine, la giacenza, il costo, il valore, i prezzi, la collocazione in magazzino e, con il "
                "pulsante Altre informazioni, altezza, larghezza, lunghezza e scadenza."),
            QStringLiteral(
                "Il campo Giacenza indica i pezzi presenti in magazzino. I pulsanti + e - aprono una finestra in "
                "cui indicare la quantità da aggiungere o da togliere; la nuova giacenza viene salvata con la "
                "scheda. Quando una vendita importa l'articolo aggiornando la giacenza, la quantità venduta viene "
                "scaricata subito dal magazzino."),
            QStringLiteral(
                "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota IVA; Scorpora ricava "
                "il prezzo senza IVA dal prezzo IVA inclusa; Calcola valore moltiplica il costo per la giacenza. "
                "Al salvataggio il prezzo con IVA e il valore vengono sempre ricalcolati."),
            QStringLiteral(
                "Nel campo Avviso sottoscorta si indica il numero di pezzi al quale l'articolo va riordinato: "
                "quando la giacenza scende fino a quel numero l'articolo compare nell'elenco dei materiali in "
                "esaurimento, che si apre con l'apposito pulsante."),
            QStringLiteral(
                "Il campo Note accoglie qualsiasi altra informazione sull'articolo, ad esempio le condizioni di "
                "garanzia o le avvertenze per la vendita."),
            QStringLiteral(
                "Per trovare una scheda premere Trova, compilare uno o più campi di ricerca anche con parole "
                "parziali e premere Cerca: vengono elencate le schede che contengono tutte le parole indicate. "
                "L'elenco può essere stampato; un doppio clic su una voce la richiama nella scheda."),
            QStringLiteral(
                "Il pulsante di ricerca sul Web apre il browser con una ricerca della marca e del modello "
                "dell'articolo mostrato; la marca deve essere indicata."),
            QStringLiteral(
                "Con il pulsante degli allegati si possono abbinare alla scheda fino a tre file, ciascuno con una "
                "descrizione; gli allegati vengono conservati al successivo salvataggio della scheda."),
            QStringLiteral(
                "La scheda mostrata può essere stampata o esportata in formato PDF; l'intero archivio del "
                "magazzino può essere esportato in un file di Microsoft Excel."),
        },
    };
    // C++ makes the static's first initialisation happen once even when several threads call at
    // the same time, so the topic is never built twice.
    return topic;
}

}  // namespace qv
