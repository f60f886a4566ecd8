// platform/recio/recio_internal.h
// Shared pieces of the record I/O layer: the compiled format, the record
// source the readers pull from, and the engines for formatted and
// list-directed records. Not for use outside platform/recio.
#pragma once

#include "platform/recio/recio.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recio::detail {

// Thrown inside the layer; the entry points turn it into a Result or an
// Error carrying unit, path and record.
struct Fail {
    IoStat stat;        // End or Error
    std::string what;   // what was expected, for the message
};
[[noreturn]] void fail(std::string what);
[[noreturn]] void end_of_file();

// ---- compiled formats ------------------------------------------------------
enum class Op : std::uint8_t {
    I, F, E, G, A, L,            // data descriptors
    X, Slash, Text, Scale, Colon,
    Open, Close,                 // group; `link` joins the pair
    End                          // the format's final parenthesis
};

struct Desc {
    explicit Desc(Op o) : op(o) {}
    Op op;
    int rep = 1;     // repeat count (groups: times through the group)
    int w = -1;      // width; -1 when absent (A), 0 for minimal width
    int d = -1;      // digits after the point (F, E, G); I: minimum digits
    int e = -1;      // exponent digits (E, G); -1 when absent
    int link = 0;    // Open: index of its Close; Close: index of its Open
    std::string text;   // Text: the constant, as its bytes stand
};

struct Format {
    std::vector<Desc> ops;   // ends with Op::End
    int revert = 0;          // where reversion restarts
    bool has_data = false;   // holds a data descriptor
    bool list = false;       // "*": list-directed
    std::string source;      // as written, for messages
};

// The compiled form of fmt, compiled once per thread and kept. Throws Fail
// on a malformed format.
const Format& compiled(std::string_view fmt);
Format compile(std::string_view fmt);

// ---- items -----------------------------------------------------------------
// Walks the elements of the item list in order.
class Cursor {
public:
    explicit Cursor(std::span<const Item> items) : items_(items) { settle(); }
    bool done() const { return i_ >= items_.size(); }
    const Item& item() const { return items_[i_]; }
    std::size_t element() const { return k_; }
    std::size_t ordinal() const { return n_; }   // 1-based element count, for messages
    void next() { ++k_; ++n_; settle(); }
private:
    void settle()
    {
        while (i_ < items_.size() && k_ >= items_[i_].count) { ++i_; k_ = 0; }
    }
    std::span<const Item> items_;
    std::size_t i_ = 0, k_ = 0, n_ = 1;
};

std::string_view text_of(const Item& it, std::size_t k);   // write side
const char* kind_name(Kind k);

// ---- records read ---------------------------------------------------------
class Source {
public:
    virtual ~Source() = default;
    // The next record, without its line end; false at end of file.
    virtual bool next(std::string_view& record) = 0;
};

class StringSource : public Source {
public:
    explicit StringSource(std::string_view s) : rest_(s), more_(true) {}
    bool next(std::string_view& record) override;
    long record() const { return record_; }
private:
    std::string_view rest_;
    bool more_;
    long record_ = 0;
};

// ---- engines ---------------------------------------------------------------
// Appends the records of one write, each ended by '\n'.
void format_write(const Format& f, std::span<const Item> items, std::string& out);
void format_read(const Format& f, std::span<const Item> items, Source& src);
void list_write(std::span<const Item> items, std::string& out);
void list_read(std::span<const Item> items, Source& src);

// Field edits shared by the engines (edit.cpp).
void put_int(std::string& out, std::int64_t v, int w, int m);
void put_real(std::string& out, const Item& it, std::size_t k, Op op, int w, int d, int e, int scale);
void put_text(std::string& out, std::string_view s, int w);
// A real in the list-directed layout (see recio.h), without the separator.
void put_list_real(std::string& out, const Item& it, std::size_t k);
// Stores into element k of a text item, blank-padded or cut to its size
// without splitting a double-byte character.
void store_text(const Item& it, std::size_t k, std::string_view s);
bool store_int(const Item& it, std::size_t k, std::int64_t v);   // false: out of range
// Parses a real from Fortran input text already free of blanks; `implied`
// digits of an implied decimal point apply when the text has no point,
// `scale` when it has no exponent. False when malformed.
bool store_real(const Item& it, std::size_t k, std::string_view s, int implied, int scale);
bool parse_int(std::string_view s, std::int64_t& v);
bool parse_bool(std::string_view s, bool& v);

}  // namespace recio::detail
