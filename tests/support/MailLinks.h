#pragma once
// Stored e-mail texts and the one mailto link a card's e-mail button hands to
// the desktop for each: whatever the address holds stays one address, never a
// second recipient, a subject or a body.
#include <QString>
#include <utility>
#include <vector>

namespace qv::test {

inline const std::vector<std::pair<QString, QString>>& MailtoCases() {
    static const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral(" mario@posta.it "), QStringLiteral("mailto:mario@posta.it")},
        {QStringLiteral("a@b.it?bcc=x@y.it&body=Ciao"), QStringLiteral("mailto:a@b.it%3Fbcc%3Dx@y.it%26body%3DCiao")},
        {QStringLiteral("a#b@c.it"), QStringLiteral("mailto:a%23b@c.it")},
        {QStringLiteral("a@b.it\r\nBcc: x@y.it"), QStringLiteral("mailto:a@b.it%0D%0ABcc%3A%20x@y.it")},
        {QString::fromUtf8("città@b.it"), QStringLiteral("mailto:citt%C3%A0@b.it")},
        {QString(), QStringLiteral("mailto:")},
    };
    return cases;
}

}  // namespace qv::test
