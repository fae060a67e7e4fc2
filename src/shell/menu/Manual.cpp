#include "shell/menu/Manual.h"

#include "shell/menu/AvvioHelp.h"

namespace qv {

QList<HelpTopic> ManualTopics() {
    // Each window that has a help button adds its topic here, in menu order.
    return {
        AvvioHelp(),
    };
}

}  // namespace qv
