#pragma once
// Who makes the program and where to reach them.
#include <QString>

namespace qv {

inline const QString kMakerName = QStringLiteral("Studio Vortice Software");
inline const QString kMakerWebAddress = QStringLiteral("https://www.quorvane.example");
inline const QString kSupportMail = QStringLiteral("assistenza@quorvane.example");
inline const QString kRightsNotice = QStringLiteral("Copyright 2026 Studio Vortice Software. Tutti i diritti riservati.");

}  // namespace qv
