#pragma once
// One record in memory: a zero-filled byte buffer of the layout's size, read
// and written field by field.
#include <QByteArray>
#include <QString>

#include "common/records/RecordLayout.h"

namespace qv {

class RecordBuffer {
public:
    explicit RecordBuffer(const RecordLayout& layout);

    const RecordLayout& layout() const { return *layout_; }
    int size() const { return layout_->size(); }
    char* data() { return bytes_.data(); }
    const char* constData() const { return bytes_.constData(); }
    const QByteArray& bytes() const { return bytes_; }
    // Copies a whole record (exactly size() bytes) into the buffer.
    void assign(const char* record);
    void clear();

    QString text(int field) const;
    void setText(int field, const QString& text);
    bool flag(int field) const;
    void setFlag(int field, bool checked);

private:
    const RecordLayout* layout_;
    QByteArray bytes_;
};

}  // namespace qv
