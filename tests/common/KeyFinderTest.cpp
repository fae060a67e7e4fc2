// Finding a key's bytes in text agrees with a plain search at every place:
// sixteen places at a time, the places left over one by one, and never a
// byte read past the text's end (each text is allocated to its exact size).
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <random>
#include <string_view>

#include "common/search/KeyFinder.h"

namespace qv {
namespace {

// Where `key` first begins in `text` (held in exactly its own bytes), or -1.
long findIn(const std::string_view text, const QByteArray& key) {
    const auto exact = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), exact.get());
    const char* at = KeyFinder(key).find(exact.get(), text.size());
    return at ? long(at - exact.get()) : -1;
}

long plainFind(const std::string_view text, const QByteArray& key) {
    const size_t at = text.find(std::string_view(key.constData(), size_t(key.size())));
    return at == std::string_view::npos ? -1 : long(at);
}

TEST(KeyFinder, FindsTheFirstPlaceAsAPlainSearchDoes) {
    struct Case {
        std::string_view text;
        const char* key;
    };
    const Case cases[] = {
        {"", "A"},
        {"AB", "ABC"},
        {"ABC", "ABC"},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXABC", "ABC"},   // at the very end, past the sixteen-place steps
        {"AXCAXCAXCAXCAXCAXCAXCAXCABC", "ABC"},        // first and last byte agree, the middle does not
        {"ROSSI MARIO      TEL. 333", "O      T"},
        {"\xC8 \xC0\xC8\x80 \xFF\xFE", "\xC0\xC8\x80"},  // bytes above 7F
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "AAB"},
        {"ABABABABABABABABABABABABABABABABAC", "AC"},
        {"Z", "Z"},
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(findIn(c.text, QByteArray(c.key)), plainFind(c.text, QByteArray(c.key)));
    }
    // Every length of text up to a few steps, keys of every length up to
    // longer than the text, from a small alphabet so that many places agree
    // in part.
    std::mt19937 random(7);
    for (int length = 0; length < 80; ++length) {
        std::string text(size_t(length), ' ');
        for (char& c : text) c = "AB \xC0"[random() % 4];
        for (int keyLength = 1; keyLength <= length + 1; ++keyLength) {
            const int from = length > keyLength ? int(random() % unsigned(length - keyLength + 1)) : 0;
            QByteArray key = QByteArray::fromStdString(text.substr(size_t(from), size_t(keyLength)));
            if (key.size() < keyLength) key += 'B';
            if (random() % 3 == 0) key[key.size() - 1] = "AB \xC0"[random() % 4];
            SCOPED_TRACE(testing::Message() << length << " " << key.toStdString());
            ASSERT_EQ(findIn(text, key), plainFind(text, key));
        }
    }
}

}  // namespace
}  // namespace qv
