#pragma once
// The call search: up to ten filters over the open year's calls, one line per
// call found, and a double click that loads the call into the calls card (the
// target registered under the marker "chiamate").
#include <QString>

#include "common/RecordBuffer.h"
#include "common/ui/SearchWindow.h"

namespace qv {

// "Data: " date (10), "  Ora: " time (5), "  Oggetto: " subject (30),
// "  Cliente: " customer (30), "  CF: " fiscal code (16), "  Tel. " and the
// whole trimmed preferred contact.
QString BuildCallListLine(const RecordBuffer& record);

class TfrmTrovaChiamate : public SearchWindow {
    Q_OBJECT
public:
    // fileName: the year's file in the program folder ("2024.tel").
    explicit TfrmTrovaChiamate(const QString& fileName, QWidget* parent = nullptr);
};

}  // namespace qv
