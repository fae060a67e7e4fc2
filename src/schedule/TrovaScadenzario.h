#pragma once
// The schedule search: up to ten criteria over the open year's file, the
// matching deadlines and appointments in file order, find-next, print, and a
// double click that loads the chosen one into the schedule card (marker
// "Scadenzario").
#include <QString>

#include "common/ui/lists/SearchWindow.h"

namespace qv {

inline const QString kScheduleSearchTitle = QStringLiteral("Riepilogo scadenze e appuntamenti");

class TfrmTrovaScadenzario : public SearchWindow {
    Q_OBJECT
public:
    // fileName: the year's file, in the program folder ("2024.sca").
    explicit TfrmTrovaScadenzario(const QString& fileName, QWidget* parent = nullptr);
};

}  // namespace qv
