#include "shell/menu/Manual.h"

#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "products/Magazzino.h"
#include "schedule/ScadenzarioHelp.h"
#include "shell/menu/AvvioHelp.h"
#include "staff/Istruttori.h"

namespace qv {

QList<HelpTopic> ManualTopics() {
    // Each window that has a help button adds its topic here, in menu order.
    return {
        AvvioHelp(),
        TfrmClienti::helpTopic(),
        ExpClientiHelpTopic(),
        TfrmIstruttori::helpTopic(),
        TfrmMagazzino::helpTopic(),
        ScadenzarioHelpTopic(),
        DeadlineGridHelpTopic(kDeadlineGridHelpTitle),
        ExpScadenzarioHelpTopic(),
    };
}

}  // namespace qv
