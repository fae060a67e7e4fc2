/*
 * Holds one record as a byte array sized by the layout and reads or writes single fields through
 * the text-field helpers, finding each field from the layout's offset and width.
 */
#include "common/records/RecordBuffer.h"

#include <cstring>

#include "common/text/TextField.h"

namespace qv {

// The buffer starts zero-filled at the layout's size. The layout is kept by pointer, so it must
// outlive the buffer.
RecordBuffer::RecordBuffer(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), '\0') {}

// There is no length check: the source must hold at least size() bytes.
void RecordBuffer::assign(const char* record) { std::memcpy(bytes_.data(), record, static_cast<size_t>(size())); }

void RecordBuffer::clear() { bytes_.fill('\0'); }

QString RecordBuffer::text(int field) const {
    return LoadTextField(constData() + layout_->offset(field), layout_->width(field));
}

void RecordBuffer::setText(int field, const QString& text) {
    StoreTextField(data() + layout_->offset(field), layout_->width(field), text);
}

bool RecordBuffer::flag(int field) const {
    return LoadFlagField(constData() + layout_->offset(field), layout_->width(field));
}

void RecordBuffer::setFlag(int field, bool checked) {
    StoreFlagField(data() + layout_->offset(field), layout_->width(field), checked);
}

}  // namespace qv
