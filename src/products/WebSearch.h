#pragma once
// The web search for the article on the card: a search engine's query URL
// for the brand and the model.
#include <QString>

namespace qv {

inline const QString kWebSearchQuery = QStringLiteral("https://www.google.com/search?q=");

// The query URL: the trimmed brand, one blank and the trimmed model (an empty
// model leaves the blank), percent-encoded as UTF-8, so that "&", "#", quotes
// and blanks stay part of the words searched.
QString WebSearchUrl(const QString& marca, const QString& modello);

}  // namespace qv
