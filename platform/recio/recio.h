// platform/recio/recio.h
// Record-oriented file I/O on numbered units, as the numeric cores use it:
// formatted records driven by edit-descriptor strings, list-directed
// (free-form) records, unformatted sequential records, and internal reads
// and writes on strings. Bytes move as they stand (CP932); nothing is
// converted except paths on their way to the operating system.
//
// Failure model. A call named try_* returns a Result that the caller tests
// (the reads that have an end-of-file or error branch). Every other call
// throws recio::Error on end of file, a malformed field, a unit that is not
// open or a file that cannot be opened; the programs catch it at the top of
// a command or analysis step.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace recio {

enum class Status { Old, New, Replace, Unknown, Scratch };
enum class Form { Formatted, Unformatted };
// Append opens for writing positioned after the last record.
enum class Access { Read, Write, ReadWrite, Append };
enum class Dispose { Keep, Delete };

struct OpenOptions {
    Status status = Status::Unknown;
    Form form = Form::Formatted;
    Access access = Access::ReadWrite;
    // Whole-file replace: records go to a temporary file in the same folder
    // (it starts empty) that close(Keep) renames over the path, with the old
    // file's permissions; close(Delete), a write statement that failed, or a
    // process that dies leaves the old file as it was. Where the file system
    // allows, the temporary file has no name until close(Keep) gives it one
    // just before the rename, so a process that dies leaves nothing behind. An existing file the
    // process may not write is refused at open, as without it, and so is
    // Append access. Units still open at normal program end are closed and
    // kept. The new file is made durable before the rename; its records are
    // handed to the disk every few megabytes as they are written, so that
    // the close of a large file waits only for its last ones.
    bool atomic = false;
};

enum class IoStat { Ok = 0, End = -1, Error = 1 };

struct Result {
    IoStat stat = IoStat::Ok;
    std::string message;   // empty when Ok; else unit, path, record, what was expected
    bool ok() const { return stat == IoStat::Ok; }
    bool end() const { return stat == IoStat::End; }
    explicit operator bool() const { return ok(); }
};

class Error : public std::runtime_error {
public:
    Error(int unit, std::string path, long record, std::string expected);
    int unit() const { return unit_; }
    const std::string& path() const { return path_; }
    long record() const { return record_; }       // 1-based record of the unit, 0 before the first
    const std::string& expected() const { return expected_; }
private:
    int unit_;
    std::string path_;
    long record_;
    std::string expected_;
};

// ---- items ---------------------------------------------------------------
// One value or a contiguous array of values handed to a read or a write.
// A std::string is a fixed-length text field at its current size (size it
// before a read, e.g. std::string(50, ' ')); `A` reads and writes that many
// bytes, a list-directed read pads or cuts to it.
enum class Kind : std::uint8_t { I32, I64, F32, F64, F128, Text, Bool };

struct Item {
    Kind kind;
    void* data;          // first element (std::string* for Text)
    std::size_t count;   // number of elements
    bool text_view = false;  // Text from a string_view/const char* (write only)
    std::string_view view;   // the text when text_view
};

namespace detail {
template <class T> constexpr Kind kind_of()
{
    if constexpr (std::is_same_v<T, std::int32_t>) return Kind::I32;
    else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, long long>) return Kind::I64;
    else if constexpr (std::is_same_v<T, float>) return Kind::F32;
    else if constexpr (std::is_same_v<T, double>) return Kind::F64;
    else if constexpr (std::is_same_v<T, __float128>) return Kind::F128;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
    else static_assert(sizeof(T) == 0, "recio: unsupported item type");
}
template <class T>
concept Scalar = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                 std::is_same_v<T, long long> || std::is_same_v<T, float> ||
                 std::is_same_v<T, double> || std::is_same_v<T, __float128> ||
                 std::is_same_v<T, bool> || std::is_same_v<T, std::string>;
// Any contiguous range of scalars: std::vector, std::span, std::array, the
// 1-based views of platform/num (they expose data() and size()).
template <class R>
concept Array = requires(R& r) {
    { r.data() };
    { r.size() } -> std::convertible_to<std::size_t>;
} && Scalar<std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<R&>().data())>>> &&
    !std::is_same_v<std::remove_cvref_t<R>, std::string>;

template <class T> Item in_item(T& v)
{
    if constexpr (Scalar<T>) {
        return Item{kind_of<T>(), &v, 1, false, {}};
    } else {
        static_assert(Array<T>, "recio: unsupported item type");
        using E = std::remove_cv_t<std::remove_pointer_t<decltype(v.data())>>;
        return Item{kind_of<E>(), const_cast<E*>(v.data()), static_cast<std::size_t>(v.size()), false, {}};
    }
}
template <class T> Item out_item(const T& v)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>) {
        std::string_view s(v);
        return Item{Kind::Text, nullptr, 1, true, s};
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                         !std::is_same_v<T, std::int64_t> && !std::is_same_v<T, long long> &&
                         sizeof(T) <= 4 && !std::is_same_v<T, std::int32_t>) {
        static_assert(sizeof(T) == 0, "recio: write 32-bit integers as int");
    } else {
        return in_item(const_cast<T&>(v));
    }
}
}  // namespace detail

// ---- units ---------------------------------------------------------------
// The unit table is process-wide and safe for concurrent open and close;
// one unit is used by one thread at a time. `path` is CP932, trailing blanks
// ignored (the fixed-width fields of the callers). Opening a unit that is
// open closes it first. Status: Old needs the file, New refuses an existing
// one, Replace empties or creates it, Unknown opens or creates it (an
// existing file keeps its records until the first write), Scratch ignores
// the path and makes a file in TMP / TEMP / the current folder that is gone
// at close. A write after reads, a rewind or a backspace ends the file after
// the record written, as sequential files do.
Result try_open(int unit, std::string_view path, const OpenOptions& options);
void open(int unit, std::string_view path, const OpenOptions& options);   // throws
// Closing commits an atomic file; a failed commit is an Error and the old
// file stays. Closing a unit that is not open does nothing.
Result try_close(int unit, Dispose dispose = Dispose::Keep);
void close(int unit, Dispose dispose = Dispose::Keep);
void rewind(int unit);
void backspace(int unit);
bool opened(int unit);
bool exists(std::string_view path);
// Removes what replacements of `path` left behind when their process died
// between naming the new file and renaming it over the old one (the hidden
// ".name.xxxxxxxxxxxx" files beside it, twelve lower-case hex digits). Only
// plain files of exactly that name are removed, and none that a live
// process still writes (it holds a lock on its replacement until the
// rename), so any program may call it on the files it is about to use.
// Returns the files removed.
int remove_stale_replacements(std::string_view path);
// The same for several files, each folder read once.
int remove_stale_replacements(std::span<const std::string> paths);
std::string path_of(int unit);      // the path the unit was opened on, "" if none
long record_of(int unit);           // records passed since open or rewind (backspace steps back one)
void close_all();                   // for tests and program end: closes (keeps) every unit

// ---- formatted and list-directed records ---------------------------------
// fmt is an edit-descriptor string such as "(I8,2F10.3,1X,A)" (the outer
// parentheses may be left out) or "*" for list-directed.
// Descriptors: Iw[.m], Fw.d, Ew.d[Ee] (Dw.d is taken as Ew.d), kP scale (1PEw.d),
// Gw.d[Ee], A, Aw, Lw, nX, /, :, 'text' and "text" constants, repeat counts,
// n(...) groups, format reversion (to the last outer group, scale factor
// kept), asterisks when a value does not fit; I0 and F0.d give the minimal
// width. Output ends at the first data descriptor that finds no item left;
// nX at the end of a record writes nothing. Each descriptor takes its own
// kind of item (I integers, F/E reals, A texts, L logicals, G any); another
// kind is an Error. Reads are by columns as Fortran reads them (blanks
// ignored, an all-blank field is zero, implied decimal point, the scale
// factor when the field has no exponent, a short record padded with
// blanks; Aw wider than the text keeps its rightmost bytes; half a
// double-byte character at the edge of a text field reads as a blank). A
// real too small to hold reads as zero; one too large is an Error.
//
// List-directed reads: values separated by blanks, commas and line ends;
// each read starts on a new record and runs over as many as it needs; a null
// value (two commas) or an early `/` leaves the remaining items unchanged;
// r*v repeats v r times (also over items of different kinds), r* gives r
// nulls; text items quoted ('it''s', may run over line ends) or bare (up to
// a blank, comma or slash); logicals T, F, .TRUE., .FALSE.; the rest of the
// last record read is skipped.
// List-directed writes: one record per write. Every item is preceded by
// one blank, except a text that directly follows a text; then
//   32-bit integer  right-aligned in 11 columns
//   64-bit integer  right-aligned in 20 columns
//   logical         T or F
//   text            its bytes as they stand, no quotes
//   real            right-aligned in 16 (float), 25 (double) or 45
//                   (__float128) columns with 9, 17 or 36 significant
//                   digits: fixed point when the rounded value lies in
//                   [0.1, 10^digits) or is zero, followed by 4, 5 or 6
//                   blanks; otherwise d.dddE+xx with 2, 3 or 4 exponent
//                   digits. NaN and Infinity right-aligned.
// e.g. " abc           5   1.5000000000000000     " for "abc", 5, 1.5.
//
// Line ends: records are written with '\n'; a read drops a '\r' before
// the '\n', so files written on Windows read alike.

template <class... T> void read(int unit, std::string_view fmt, T&... items);
template <class... T> [[nodiscard]] Result try_read(int unit, std::string_view fmt, T&... items);
template <class... T> void write(int unit, std::string_view fmt, const T&... items);

// The next record as it stands, without its line end.
[[nodiscard]] Result try_read_line(int unit, std::string& line);

// The values that list-directed reads could take from the records of `unit`
// from the next one on, up to `limit`: every value and null, a repeat r*v
// or r* as r, up to a `/` or the end of the file. It reads those records
// (the caller rewinds or reopens the unit to read them again). A reader
// checks a count its file announces against it before it reserves memory
// for the values.
long long count_list_values(int unit, long long limit);
// The records of `unit` from the next one on that are not blank, up to
// `limit` (it reads them, as count_list_values does). Every list-directed
// read takes at least one such record, so a file that announces more reads
// than this cannot hold them.
long long count_records(int unit, long long limit);

// Internal files: a read from a string (its lines are the records) and a
// write into a string (records joined by '\n', no final line end).
template <class... T> void read_string(std::string_view src, std::string_view fmt, T&... items);
template <class... T> [[nodiscard]] Result try_read_string(std::string_view src, std::string_view fmt, T&... items);
template <class... T> std::string format(std::string_view fmt, const T&... items);

// ---- unformatted sequential records --------------------------------------
// Each record is framed by its byte length as a 4-byte little-endian integer
// before and after. A read takes the record's bytes into the items in order;
// a record shorter than the items is an Error, a longer one leaves its rest.
template <class... T> void write_record(int unit, const T&... items);
template <class... T> void read_record(int unit, T&... items);
template <class... T> [[nodiscard]] Result try_read_record(int unit, T&... items);

// RecordBlock  Unformatted records framed in memory as write_record
// frames them, for a writer that has many records at once (the records of
// a step): write_record_block puts them on a unit in one write, the unit's
// record count advanced by their number, and the file is then the same
// byte for byte as after one write_record per record. A record of 2 GB or
// more is an Error at add.
class RecordBlock {
public:
    template <class... T> void add(const T&... items);
    void add_items(std::span<const Item> items);
    long records() const { return records_; }
    std::size_t bytes() const { return bytes_.size(); }
    // Empties the block; its storage is kept for the next records.
    void clear()
    {
        bytes_.clear();
        records_ = 0;
    }

private:
    friend void write_record_block(int unit, RecordBlock& block);
    std::string bytes_;
    long records_ = 0;
};

// The block's records on `unit` (unformatted, open for writing), in one
// write, and the block emptied; it throws as write_record does (naming the
// unit's file), the block left as it was and the unit's record count not
// advanced. An empty block writes nothing and asks nothing of the unit, as
// no write_record call would.
void write_record_block(int unit, RecordBlock& block);

// The calling thread's own block, emptied, for a writer that fills one
// block and writes it before it takes the next: its storage is kept for
// the thread's next block, so a writer called every step allocates once.
RecordBlock& thread_record_block();

// A run of consecutive records of equal length, each holding per_record
// 32-bit reals, read in one pass into `values` (records one after
// another; values.size() / per_record records asked for): the step files of
// the presenters hold thousands of such records per step. records_read gets
// the whole records read. Ok: all read. End: the file ended before all were
// read (at a record boundary; records_read may be 0). Error: a record of
// another length or a torn record; the unit is left at the start of that
// record, so that a record-by-record read can take it up.
[[nodiscard]] Result try_read_record_run(int unit, std::span<float> values, std::size_t per_record,
                                         std::size_t& records_read);

// RunMagnitudeCheck  While one lives, every run its thread reads
// (try_read_record_run) also tests each value it copies against `bound`:
// below it in magnitude, or not (a NaN is not). The test rides on the copy,
// while the values are in registers, so a reader that must look at values
// past a bound learns whether it needs to, without reading a block it has
// just written back from memory. checked() counts the values the runs
// copied, all_below() says whether each of them passed. A check made while
// another lives stands for it until it ends; the outer one sees nothing of
// those runs.
class RunMagnitudeCheck {
public:
    explicit RunMagnitudeCheck(float bound);
    ~RunMagnitudeCheck();
    RunMagnitudeCheck(const RunMagnitudeCheck&) = delete;
    RunMagnitudeCheck& operator=(const RunMagnitudeCheck&) = delete;
    float bound() const { return bound_; }
    std::size_t checked() const { return checked_; }
    bool all_below() const { return all_below_; }
    // The runs' own record of what they copied.
    void add(std::size_t values, bool below)
    {
        checked_ += values;
        all_below_ = all_below_ && below;
    }

private:
    float bound_;
    std::size_t checked_ = 0;
    bool all_below_ = true;
    RunMagnitudeCheck* outer_;
};

// ---- the untyped entry points the templates call -------------------------
void read_items(int unit, std::string_view fmt, std::span<const Item> items);
Result try_read_items(int unit, std::string_view fmt, std::span<const Item> items);
void write_items(int unit, std::string_view fmt, std::span<const Item> items);
Result try_read_string_items(std::string_view src, std::string_view fmt, std::span<const Item> items);
void read_string_items(std::string_view src, std::string_view fmt, std::span<const Item> items);
std::string format_items(std::string_view fmt, std::span<const Item> items);
void write_record_items(int unit, std::span<const Item> items);
Result try_read_record_items(int unit, std::span<const Item> items);
void read_record_items(int unit, std::span<const Item> items);

template <class... T> void read(int unit, std::string_view fmt, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    read_items(unit, fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> Result try_read(int unit, std::string_view fmt, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    return try_read_items(unit, fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> void write(int unit, std::string_view fmt, const T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::out_item(items)...};
    write_items(unit, fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> void read_string(std::string_view src, std::string_view fmt, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    read_string_items(src, fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> Result try_read_string(std::string_view src, std::string_view fmt, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    return try_read_string_items(src, fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> std::string format(std::string_view fmt, const T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::out_item(items)...};
    return format_items(fmt, std::span<const Item>(list).subspan(1));
}
template <class... T> void write_record(int unit, const T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::out_item(items)...};
    write_record_items(unit, std::span<const Item>(list).subspan(1));
}
template <class... T> void RecordBlock::add(const T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::out_item(items)...};
    add_items(std::span<const Item>(list).subspan(1));
}
template <class... T> void read_record(int unit, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    read_record_items(unit, std::span<const Item>(list).subspan(1));
}
template <class... T> Result try_read_record(int unit, T&... items)
{
    const Item list[] = {Item{Kind::I32, nullptr, 0, false, {}}, detail::in_item(items)...};
    return try_read_record_items(unit, std::span<const Item>(list).subspan(1));
}

}  // namespace recio
