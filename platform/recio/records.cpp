// platform/recio/records.cpp
// Entry points for formatted and list-directed records on units and on
// strings. A write builds the whole statement's records first and hands
// them to the file in one piece, so a failing item writes nothing.
#include "platform/recio/recio_units.h"

#include <algorithm>

namespace recio {

using detail::Fail;
using detail::Unit;

namespace {

// The caller holds the unit's mutex. A failure of the format or the data leaves as Fail for the
// entry point to dress with unit, path and record, while a wrong form goes through unit_fail.
void run_read(Unit& u, std::string_view fmt, std::span<const Item> items)
{
    if (u.form != Form::Formatted) detail::unit_fail(u, "a formatted unit (opened unformatted)");
    // Compiled ahead of to_read, so a malformed format throws before the unit is turned to
    // reading.
    const detail::Format& f = detail::compiled(fmt);
    u.to_read();
    detail::FileSource src(u);
    if (f.list) detail::list_read(items, src);
    else detail::format_read(f, items, src);
}

// The end of the file is reported at the record that was sought, other failures at the last one
// counted: with u.record at 5, End gives 6 and Error gives 5.
long record_for(const Unit& u, const Fail& e)
{
    return e.stat == IoStat::End ? u.record + 1 : u.record;
}

std::string& scratch_buffer()
{
    // One buffer per thread, whose capacity outlives the statement. The next call on the same
    // thread empties it, so the reference serves one statement at a time.
    thread_local std::string buf;
    buf.clear();
    return buf;
}

}  // namespace

void read_items(int unit, std::string_view fmt, std::span<const Item> items)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    try {
        run_read(*u, fmt, items);
    } catch (const Fail& e) {
        throw Error(unit, u->path, record_for(*u, e), e.what);
    }
}

Result try_read_items(int unit, std::string_view fmt, std::span<const Item> items)
{
    auto u = detail::find_unit(unit);
    if (!u) return Result{IoStat::Error, Error(unit, "", 0, "an open unit (unit " + std::to_string(unit) + " is not open)").what()};
    std::lock_guard<std::mutex> g(u->m);
    try {
        run_read(*u, fmt, items);
    } catch (const Fail& e) {
        // A Fail still lacks its place, which is added here; an Error caught below already has its
        // message whole.
        return Result{e.stat, Error(unit, u->path, record_for(*u, e), e.what).what()};
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

void write_items(int unit, std::string_view fmt, std::span<const Item> items)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    if (u->form != Form::Formatted) detail::unit_fail(*u, "a formatted unit (opened unformatted)");
    std::string& out = scratch_buffer();
    try {
        const detail::Format& f = detail::compiled(fmt);
        if (f.list) detail::list_write(items, out);
        else detail::format_write(f, items, out);
    } catch (const Fail& e) {
        // A file replaced whole is not committed after a failed write.
        u->failed = true;
        // The number is that of the statement's first record, even when a later one failed: with 7
        // records written, a failure in the statement's third still reports 8.
        throw Error(unit, u->path, u->record + 1, e.what);
    }
    // Each record ends in '\n', so counting them gives the number of records put.
    u->put(out, static_cast<long>(std::count(out.begin(), out.end(), '\n')));
}

namespace {

Result string_read(std::string_view src, std::string_view fmt, std::span<const Item> items, long& record)
{
    detail::StringSource in(src);
    try {
        const detail::Format& f = detail::compiled(fmt);
        if (f.list) detail::list_read(items, in);
        else detail::format_read(f, items, in);
    } catch (const Fail& e) {
        record = in.record() + (e.stat == IoStat::End ? 1 : 0);
        // A failure before any record was taken, such as a malformed format, reports record 1 and
        // not 0.
        if (record == 0) record = 1;
        return Result{e.stat, e.what};
    }
    return {};
}

}  // namespace

Result try_read_string_items(std::string_view src, std::string_view fmt, std::span<const Item> items)
{
    long record = 0;
    Result r = string_read(src, fmt, items, record);
    // string_read leaves only the bare expectation in the message; the place is added here.
    if (!r.ok()) r.message = Error(0, "(internal)", record, r.message).what();
    return r;
}

void read_string_items(std::string_view src, std::string_view fmt, std::span<const Item> items)
{
    long record = 0;
    Result r = string_read(src, fmt, items, record);
    if (!r.ok()) throw Error(0, "(internal)", record, r.message);
}

std::string format_items(std::string_view fmt, std::span<const Item> items)
{
    std::string out;
    try {
        const detail::Format& f = detail::compiled(fmt);
        if (f.list) detail::list_write(items, out);
        else detail::format_write(f, items, out);
    } catch (const Fail& e) {
        throw Error(0, "(internal)", 1, e.what);
    }
    // Only the last line end goes, so two records come back as "a\nb".
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace recio
