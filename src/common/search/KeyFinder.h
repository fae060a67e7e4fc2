#pragma once
// Finds a key's bytes in text at about the speed memchr reads it: sixteen
// places at a time are judged by the key's first and last byte together, and
// only the places where both agree are compared whole. Set up once per key,
// so that the many short lines of a list are searched at no cost per line.
#include <QByteArray>

#include <cstddef>

namespace qv {

class KeyFinder {
public:
    // The key is not empty.
    explicit KeyFinder(QByteArray key);

    // Where the key first begins in [text, text + length), or nullptr.
    const char* find(const char* text, size_t length) const;
    bool in(const char* text, size_t length) const { return find(text, length) != nullptr; }
    size_t size() const { return size_t(key_.size()); }
    const QByteArray& key() const { return key_; }

private:
    QByteArray key_;
};

}  // namespace qv
