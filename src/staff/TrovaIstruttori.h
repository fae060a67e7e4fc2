#pragma once
// The staff search, also the staff picker of the schedule card: the opener
// sets the marker naming its window, and the chosen person is handed to the
// target registered under it (common/ui/card/Picks.h, StaffPickTargets).
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/ui/lists/SearchWindow.h"

namespace qv {

// The staff line: surname and name (28), "  C.F. " fiscal code (16),
// "  Mans. " job (24), "  Tel. " contact (14), "  Note: " and the whole
// trimmed notes.
QString BuildStaffListLine(const RecordBuffer& record);

inline const QString kStaffSearchTitle = QStringLiteral("Riepilogo operatori e agenti in archivio");

class TfrmTrovaIstruttori : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget* parent = nullptr);
};

}  // namespace qv
