#pragma once
// The marker values an opener puts in a shared dialog's hidden lblMemory, so
// that the dialog hands its result to the right window (common/ui/window/HandBack.h).
// Written once here: the opener and the receiver must spell them alike, and
// they are case-sensitive ("Scadenzario" is the schedule card's own search,
// "scadenzario" the pickers' mode for it).
#include <QString>

namespace qv::Marker {

inline const QString Clienti = QStringLiteral("clienti");
inline const QString Istruttori = QStringLiteral("istruttori");
inline const QString Magazzino = QStringLiteral("magazzino");
inline const QString Chiamate = QStringLiteral("chiamate");
inline const QString Registro = QStringLiteral("registro");
inline const QString Scadenzario = QStringLiteral("scadenzario");
inline const QString ScadenzarioOp = QStringLiteral("scadenzario_op");
inline const QString ScadenzarioCard = QStringLiteral("Scadenzario");
inline const QString Riepilogo = QStringLiteral("riepilogo");
// The year menus' close: back to the main menu, to the register, or to the
// profit summary.
inline const QString Avvio = QStringLiteral("avvio");
inline const QString StatProfitti = QStringLiteral("stat_profitti");

}  // namespace qv::Marker
