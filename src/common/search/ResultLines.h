#pragma once
// The lines of a result list, kept once and compact, so that a yearly
// register of 1 000 000 records lists in about the size of its text.
//
// Each line is stored as its Windows-1252 bytes with the letters a-z folded
// to A-Z, one line after another: that is at once the sort key (compared with
// memcmp) and the text find-next searches. One bit per byte remembers which
// letters were lower case, so the line shown is rebuilt exactly.
//
// The text stays where the fill wrote it, one block per part of a parted
// scan, in the order read; a sorted list keeps only the order of its lines,
// so that sorting a year's lines never copies their text.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <mutex>
#include <vector>

namespace qv {

class KeyFinder;

// One line of a result list and the 1-based number of the record it was built from.
struct ListEntry {
    QString line;
    qint64 recordNumber;
};

class ResultLines {
public:
    size_t size() const { return firstLines_.empty() ? 0 : firstLines_.back(); }  // none once moved from
    bool empty() const { return size() == 0; }

    QString line(size_t row) const;
    qint64 recordNumber(size_t row) const;
    ListEntry operator[](size_t row) const { return {line(row), recordNumber(row)}; }
    // Every line, in list order (for the printed list).
    QStringList lines() const;

    // The entries in list order, each made when reached.
    class const_iterator {
    public:
        const_iterator(const ResultLines* lines, size_t row) : lines_(lines), row_(row) {}
        ListEntry operator*() const { return (*lines_)[row_]; }
        const_iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return row_ == other.row_; }

    private:
        const ResultLines* lines_;
        size_t row_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Find-next (see FindNextInList) over these lines: a click costs about
    // what the distance to its hit costs, and at most one search of the
    // whole text, whose hits then serve the next clicks with the same key
    // (ResultLinesFind.cpp). Safe to call from several threads.
    int findNext(int selected, const QString& typedKey, QString& lastKey) const;

    // Heap bytes the lines take, and the number of characters they hold.
    size_t memoryBytes() const;
    qint64 textLength() const;

private:
    friend class ResultLinesBuilder;
    // Lines one after another, in the order they were added.
    struct Block {
        QByteArray folded;               // every line, a-z as A-Z
        std::vector<quint64> lowerBits;  // bit i: byte i of folded was a-z
        std::vector<quint64> starts{0};  // start of each line, then the end of the last
        std::vector<quint32> records;    // record numbers (a file of 2^32 records would be terabytes)

        size_t size() const { return records.size(); }
        // Large pages for the room reserved, before it is first written.
        void adviseLargePages() const;
        // Gives back the room reserved and not written.
        void squeeze();
    };
    // Line `line` of a block: the lines are numbered over the blocks in the
    // order added.
    struct Place {
        const Block* block;
        size_t line;
    };
    Place placeOfLine(size_t line) const;
    Place placeOfRow(size_t row) const { return placeOfLine(order_.empty() ? row : order_[row]); }
    // The first row in [from, to) whose line holds the key, or -1.
    int firstHit(const KeyFinder& key, size_t from, size_t to) const;
    int firstHitInOrderAdded(const KeyFinder& key, size_t from, size_t to) const;
    // Sorted: rows [from, to) tested one by one, in list order.
    int walkRows(const KeyFinder& key, size_t from, size_t to) const;
    // Sorted: every line searched; bit r set when row r holds the key.
    std::vector<quint64> hitRows(const KeyFinder& key) const;

    std::vector<Block> blocks_;
    std::vector<size_t> firstLines_{0};  // the number of each block's first line, then the count of lines
    std::vector<quint32> order_;         // the line shown at each row; none: the order added
    std::vector<quint32> rowOf_;         // the row each line is shown at, with order_

    // The rows that hold the key last searched for in every line of a sorted
    // list; the lines never change, so only another key replaces them. A
    // copy starts without.
    struct KeyHits {
        KeyHits() = default;
        KeyHits(const KeyHits&) noexcept {}
        KeyHits& operator=(const KeyHits&) noexcept {
            key = QByteArray();
            rows = std::vector<quint64>();
            return *this;
        }
        std::mutex mutex;
        QByteArray key;             // empty: none kept
        std::vector<quint64> rows;  // bit r: row r holds key
    };
    mutable KeyHits keyHits_;
};

// Collects lines in file order (on the fill's worker threads) and hands them
// over sorted.
class ResultLinesBuilder {
public:
    // Characters outside Windows-1252 (which no record holds) become "?".
    void add(QStringView line, qint64 recordNumber);
    // A line given as its Windows-1252 bytes.
    void addBytes(QByteArrayView line, qint64 recordNumber);
    // Or written in place: room(most) gives where at most `most` bytes of
    // the line go; addWritten(end) adds the line written up to `end`.
    char* room(qsizetype most);
    void addWritten(const char* lineEnd, qint64 recordNumber);
    // Room made at once for about `lines` lines of `bytes` in all, when a
    // fill knows it will list (nearly) every record it reads: the lines are
    // then not copied each time the room grows.
    void reserve(size_t lines, qsizetype bytes);
    size_t size() const;
    // Adds another builder's lines after these (the parts of a parted scan);
    // their text is never copied.
    void append(ResultLinesBuilder&& other);
    // List order: by the folded bytes, so without regard to the case of a-z
    // and otherwise by the Windows-1252 code; equal lines keep the order added.
    // Each part is sorted on a thread of its own, then the parts' orders are
    // merged.
    ResultLines sorted() &&;
    // The lines in the order added (file order: lists that keep the file's
    // order), held in no more room than they need.
    ResultLines asAdded() &&;

private:
    std::vector<ResultLines::Block> parts_;
};

// The order that sorts n lines held one after another in `folded` (line i
// from starts[i] to starts[i + 1]): memcmp order, ties by position.
std::vector<quint32> FoldedOrder(const QByteArray& folded, const std::vector<quint64>& starts);

}  // namespace qv
