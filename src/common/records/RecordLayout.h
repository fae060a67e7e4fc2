#pragma once
// A record layout declared once, as data: the ordered field widths of one
// record type. Offsets and the record size follow from the table; every field
// is one length byte followed by `width` bytes of Windows-1252 text, with no
// padding between fields.
#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

struct FieldDef {
    std::string_view name;
    int width;  // 1..250 characters
};

class RecordLayout {
public:
    static constexpr int kMaxFields = 64;

    template <std::size_t N>
    constexpr explicit RecordLayout(const std::array<FieldDef, N>& fields) : count_(static_cast<int>(N)) {
        static_assert(N <= kMaxFields);
        int offset = 0;
        for (std::size_t i = 0; i < N; ++i) {
            names_[i] = fields[i].name;
            widths_[i] = fields[i].width;
            offsets_[i] = offset;
            offset += fields[i].width + 1;
        }
        size_ = offset;
    }

    constexpr int fieldCount() const { return count_; }
    constexpr int size() const { return size_; }
    constexpr int width(int field) const { return widths_[static_cast<std::size_t>(field)]; }
    constexpr int offset(int field) const { return offsets_[static_cast<std::size_t>(field)]; }
    constexpr std::string_view name(int field) const { return names_[static_cast<std::size_t>(field)]; }

private:
    int count_ = 0;
    int size_ = 0;
    std::array<std::string_view, kMaxFields> names_{};
    std::array<int, kMaxFields> widths_{};
    std::array<int, kMaxFields> offsets_{};
};

}  // namespace qv
