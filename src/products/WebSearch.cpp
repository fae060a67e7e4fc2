/*
 * Builds the web search address: the trimmed brand and model joined by one blank, percent-encoded
 * and appended to the query prefix.
 */
#include "products/WebSearch.h"

#include <QUrl>

#include "common/text/Text.h"

namespace qv {

QString WebSearchUrl(const QString& marca, const QString& modello) {
    const QString words = Trim(marca) + QLatin1Char(' ') + Trim(modello);
    return kWebSearchQuery + QString::fromLatin1(QUrl::toPercentEncoding(words));
}

}  // namespace qv
