#pragma once
// How the customer card uses the register card: its file, its bindings, its
// save checks and its messages.
#include "common/ui/RegisterCard.h"

namespace qv {

class TfrmClienti;

inline const QString kClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
inline const QString kCodFiscRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");

RegisterCardSpec ClientiCardSpec(TfrmClienti& form);

}  // namespace qv
