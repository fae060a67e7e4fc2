#pragma once
// The product search: the card's search (marker "magazzino": the chosen
// product is loaded into the card) and the article-code picker of the profit
// summary (marker "riepilogo": its code becomes the summary's filter). The
// chosen product goes to the target registered under the marker
// (ProductPickTargets in common/ui/card/Picks.h).
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/ui/lists/SearchWindow.h"

namespace qv {

// A product's list line, shared by the search and the low-stock list: code
// (30), "  ", brand and model as one piece of 40, "  Costo: " cost (12),
// "  Giacenza: " stock (12), "  Note: " and the whole trimmed notes.
QString BuildProductListLine(const RecordBuffer& record);

// The product search: file, ten criteria, lines, hand-back, print title and
// count text. The article picker starts from it.
SearchWindowConfig ProductSearchConfig();

class TfrmTrovaMagazzino : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* parent = nullptr);
};

// A fresh search naming its opener's window, shown modally and freed.
void OpenProductSearch(QWidget* parent, const QString& marker);

}  // namespace qv
