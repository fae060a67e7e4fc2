/*
 * Gathers every window's help topic into one list in a fixed order, and that order is the order of
 * the manual. MakeManual renders the list, giving each topic its title and paragraphs and starting
 * it on a new page.
 */
#include "app/Manual.h"

#include "calls/Chiamate.h"
#include "calls/ChiamateGrid.h"
#include "calls/StatsTelefonate.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "products/ExpMagazzino.h"
#include "products/Magazzino.h"
#include "sales/Registro.h"
#include "sales/RegistroGrid.h"
#include "sales/SalesHelp.h"
#include "schedule/ScadenzarioHelp.h"
#include "app/AvvioHelp.h"
#include "staff/ExpIstruttori.h"
#include "staff/Istruttori.h"

namespace qv {

// Builds a new list on each call, copying each topic into it, so the caller owns its list and may
// change it without touching the sources. Placing AvvioHelp first makes the general tour follow
// the title page. The other topics come in module order, each module's card, listings and export
// topics next to each other. The deadline grid's topic is the only one built from a title passed
// in, kDeadlineGridHelpTitle. Adding a window's help means adding its topic here at the place it
// should take in the manual.
QList<HelpTopic> ManualTopics() {
    // Each window that has a help button adds its topic here, in menu order.
    return {
        AvvioHelp(),
        TfrmClienti::helpTopic(),
        ExpClientiHelpTopic(),
        TfrmIstruttori::helpTopic(),
        ExpIstruttoriHelpTopic(),
        TfrmMagazzino::helpTopic(),
        ExpMagazzinoHelpTopic(),
        ScadenzarioHelpTopic(),
        DeadlineGridHelpTopic(kDeadlineGridHelpTitle),
        ExpScadenzarioHelpTopic(),
        TfrmChiamate::helpTopic(),
        CallListingsHelpTopic(),
        ExpChiamateHelpTopic(),
        CallsChartHelpTopic(),
        MenuRegistroHelpTopic(),
        TfrmRegistro::helpTopic(),
        SaleListingsHelpTopic(),
        ExpRegistroHelpTopic(),
        RiepCostiHelpTopic(),
        RevenueChartHelpTopic(),
    };
}

}  // namespace qv
