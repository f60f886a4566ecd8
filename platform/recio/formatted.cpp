// platform/recio/formatted.cpp
// Formatted records: the descriptor list of a compiled format walked
// against the items. Output ends its last record where the items run out
// (at the next data descriptor, or the format's end); more items than
// descriptors start a new record at the reversion point, keeping the scale
// factor. Input reads fields by columns; a short record reads as blanks.
#include "platform/recio/recio_internal.h"

#include "platform/text/text.h"

namespace recio::detail {

namespace {

// Builds a readable name such as I8.3 or E12.4E3 from the parsed fields, so that an error message
// can name the descriptor that failed.
std::string desc_name(const Desc& d)
{
    std::string s;
    switch (d.op) {
    // A negative d.d means that no minimum digit count was given, so w = 8 gives "I8" with d.d =
    // -1 and "I8.0" with d.d = 0.
    case Op::I: s = "I" + std::to_string(d.w); if (d.d >= 0) s += "." + std::to_string(d.d); break;
    case Op::F: s = "F" + std::to_string(d.w) + "." + std::to_string(d.d); break;
    case Op::E: s = "E" + std::to_string(d.w) + "." + std::to_string(d.d); break;
    case Op::G: s = "G" + std::to_string(d.w) + "." + std::to_string(d.d); break;
    case Op::A: s = d.w < 0 ? "A" : "A" + std::to_string(d.w); break;
    case Op::L: s = "L" + std::to_string(d.w); break;
    default: s = "?"; break;
    }
    if (d.e > 0) s += "E" + std::to_string(d.e);
    return s;
}

// Does not return, so callers may treat the item's kind as settled after the test. The cursor must
// stand on an item, since its kind and ordinal go into the message.
[[noreturn]] void mismatch(const Desc& d, const Cursor& cur, const char* wanted)
{
    fail(std::string(wanted) + " item for " + desc_name(d) + ", got " + kind_name(cur.item().kind) +
         " (item " + std::to_string(cur.ordinal()) + ")");
}

bool is_int(Kind k) { return k == Kind::I32 || k == Kind::I64; }
bool is_real(Kind k) { return k == Kind::F32 || k == Kind::F64 || k == Kind::F128; }

// Call it with an I32 or I64 item, after is_int has passed: whatever is not I32 is read as 64-bit
// elements.
std::int64_t int_at(const Item& it, std::size_t k)
{
    return it.kind == Kind::I32 ? static_cast<const std::int32_t*>(it.data)[k]
                                : static_cast<const std::int64_t*>(it.data)[k];
}

// Right-aligns the letter: w = 5 gives four blanks and then T or F. A width of 1 or less gives
// just the letter.
void put_bool(std::string& out, bool v, int w)
{
    if (w > 1) out.append(static_cast<std::size_t>(w - 1), ' ');
    out += v ? 'T' : 'F';
}

// Edits the element under the cursor without moving it. The caller makes sure that an element is
// left and calls next() afterwards, so the mismatch message still names the right item.
void edit_out(std::string& out, const Desc& d, const Cursor& cur, int scale)
{
    const Item& it = cur.item();
    const std::size_t k = cur.element();
    switch (d.op) {
    case Op::I:
        if (!is_int(it.kind)) mismatch(d, cur, "an integer");
        put_int(out, int_at(it, k), d.w, d.d);
        return;
    case Op::F:
    case Op::E:
        if (!is_real(it.kind)) mismatch(d, cur, "a real");
        put_real(out, it, k, d.op, d.w, d.d, d.e, scale);
        return;
    case Op::G:
        // G with an integer behaves as plain Iw: -1 is passed in place of d.d, so the decimals of
        // G10.3 do not turn into a minimum digit count.
        if (is_int(it.kind)) put_int(out, int_at(it, k), d.w, -1);
        else if (is_real(it.kind)) put_real(out, it, k, Op::G, d.w, d.d, d.e, scale);
        else if (it.kind == Kind::Text) put_text(out, text_of(it, k), d.w);
        else put_bool(out, static_cast<const bool*>(it.data)[k], d.w);
        return;
    case Op::A:
        if (it.kind != Kind::Text) mismatch(d, cur, "a text");
        put_text(out, text_of(it, k), d.w);
        return;
    case Op::L:
        if (it.kind != Kind::Bool) mismatch(d, cur, "a logical");
        put_bool(out, static_cast<const bool*>(it.data)[k], d.w);
        return;
    default:
        return;
    }
}

// Columns [pos, pos + w) of the record without blanks (blanks in numeric
// input fields are ignored; an all-blank field is zero).
std::string_view squeeze(std::string_view rec, std::size_t pos, std::size_t w, std::string& buf)
{
    // The result is a view either into rec or into buf, so the caller's buf has to outlive it. The
    // copy is made just for a field with a blank in it: "1 2 3" comes back as "123" from buf,
    // "123" as a view of the record.
    buf.clear();
    // A field that starts past the end of a short record is empty, which the callers take as
    // blank. One that starts inside but runs over the end is clipped by substr.
    if (pos >= rec.size()) return buf;
    std::string_view f = rec.substr(pos, w);
    bool blank = false;
    for (char c : f)
        if (c == ' ' || c == '\t') { blank = true; break; }
    if (!blank) return f;
    for (char c : f)
        if (c != ' ' && c != '\t') buf += c;
    return buf;
}

// Reads the field that starts at the 0-based column pos into the element under the cursor. Neither
// pos nor the cursor moves here; format_read advances both. Text is handled first because its
// blanks count, while the other kinds go through squeeze.
void edit_in(std::string_view rec, std::size_t pos, const Desc& d, const Cursor& cur, int scale)
{
    const Item& it = cur.item();
    const std::size_t k = cur.element();
    if (d.op == Op::A || (d.op == Op::G && it.kind == Kind::Text)) {
        if (it.kind != Kind::Text) mismatch(d, cur, "a text");
        if (it.text_view) fail("a text variable to read into (item " + std::to_string(cur.ordinal()) + ")");
        std::string& dst = static_cast<std::string*>(it.data)[k];
        // The variable's current size is its field length, and a bare A (negative width) takes
        // exactly that many columns.
        const std::size_t len = dst.size();
        const std::size_t w = d.w < 0 ? len : static_cast<std::size_t>(d.w);
        // Half a double-byte character at either edge of the columns reads
        // as a blank, so the variable never holds half a character.
        std::string field = text::get_field(rec, pos + 1, w);
        // A field wider than the variable gives its rightmost bytes; a
        // character cut at their left end loses its trail byte to a blank.
        if (w > len) {
            // A5 into a 3-byte variable gives cut = 2, so columns 3 to 5 of the field are kept.
            // The loop walks whole characters from the left: sizes 1 and 2 bring i to 3, past the
            // cut, which shows that the byte at index 2 is a trail byte whose lead byte is
            // dropped.
            const std::size_t cut = w - len;
            std::size_t i = 0;
            while (i < cut) i += text::char_size(field, i);
            if (i > cut) field[cut] = ' ';
            store_text(it, k, std::string_view(field).substr(cut));
        } else {
            store_text(it, k, field);
        }
        return;
    }
    // Must stay in scope as long as s is used, since s may point into it.
    std::string buf;
    const std::size_t w = static_cast<std::size_t>(d.w < 0 ? 0 : d.w);
    std::string_view s = squeeze(rec, pos, w, buf);
    // Quotes the columns as they stand in the record, blanks included, and not the squeezed text.
    // Columns are shown 1-based: pos = 8 with w = 4 is reported as columns 9-12.
    auto bad = [&](const char* what) {
        fail(std::string(what) + " for " + desc_name(d) + " in columns " + std::to_string(pos + 1) + "-" +
             std::to_string(pos + w) + ", found '" +
             std::string(pos < rec.size() ? rec.substr(pos, w) : std::string_view()) + "' (item " +
             std::to_string(cur.ordinal()) + ")");
    };
    if (d.op == Op::L || it.kind == Kind::Bool) {
        if (it.kind != Kind::Bool) mismatch(d, cur, "a logical");
        // A blank logical field skips the parser and stores false.
        bool v = false;
        if (!s.empty() && !parse_bool(s, v)) bad("a logical T or F");
        static_cast<bool*>(it.data)[k] = v;
        return;
    }
    if (d.op == Op::I || (d.op == Op::G && is_int(it.kind))) {
        if (!is_int(it.kind)) mismatch(d, cur, "an integer");
        std::int64_t v = 0;
        // An empty field leaves v at 0. Parsing and storing fail separately, so the message tells
        // a malformed number from one that does not fit the item.
        if (!s.empty() && !parse_int(s, v)) bad("an integer");
        if (!store_int(it, k, v)) bad("an integer in range");
        return;
    }
    if (!is_real(it.kind)) mismatch(d, cur, "a real");
    // A blank field becomes the literal "0", whose storage is static, so the view stays valid for
    // store_real.
    if (s.empty()) s = "0";
    if (!store_real(it, k, s, d.d, scale)) bad("a real number");
}

}  // namespace

namespace {

// The repeat counts of the n(...) groups open at a point of the format: an
// opening parenthesis pushes its count, a closing one goes back to just
// after its opening until the count is used up.
struct Groups {
    // open is the index of the opening parenthesis in the descriptor list; left counts the passes
    // still to run, the current one included.
    struct Level { int open; int left; };
    Level stack[64];
    int depth = 0;

    // The depth is tested before the push, so the 64th nested group still fits and the 65th is an
    // error instead of a write past the stack.
    void open(int& pc, int repeat, const Format& f)
    {
        if (depth == 64) fail("groups nested less deeply in " + f.source);
        stack[depth++] = Level{pc, repeat};
        ++pc;
    }
    // Needs an open group. With a count of 3, left goes 3, 2, 1, 0: two jumps back and then the
    // pop, which makes three passes. The jump lands one past the opening, because running the
    // opening again would push a second level.
    void close(int& pc)
    {
        if (--stack[depth - 1].left > 0) {
            pc = stack[depth - 1].open + 1;
        } else {
            --depth;
            ++pc;
        }
    }
};

}  // namespace

void format_write(const Format& f, std::span<const Item> items, std::string& out)
{
    Cursor cur(items);
    // Without a data descriptor no pass could ever take an item, so this is refused before
    // anything is written.
    if (!f.has_data && !cur.done()) fail("a data edit descriptor in " + f.source + " for the items written");
    int pending = 0;   // nX waits for something to follow it on the record
    int scale = 0;
    int pc = 0;
    Groups groups;
    std::size_t last_pass = 0;   // item count at the last reversion
    for (;;) {
        const Desc& d = f.ops[static_cast<std::size_t>(pc)];
        switch (d.op) {
        case Op::Open:
            groups.open(pc, d.rep, f);
            break;
        case Op::Close:
            groups.close(pc);
            break;
        case Op::End:
            // The record is closed before the test for remaining items, so a format of constants
            // alone, written with no items, still gives one full record.
            out += '\n';
            if (cur.done()) return;
            // An unchanged ordinal means that a whole pass took no item, and the loop would then
            // go on for ever. With (I5,(1X)) and two integers, the first pass takes one, and the
            // pass over (1X) takes none and fails here.
            if (cur.ordinal() == last_pass) fail("a data edit descriptor after the reversion point of " + f.source);
            last_pass = cur.ordinal();
            // Blanks still waiting at the end of a record are dropped, so nX leaves no trailing
            // blanks. The scale factor is deliberately not reset with the other state.
            pending = 0;
            groups.depth = 0;
            pc = f.revert;
            break;
        case Op::X:
            pending += d.w;
            ++pc;
            break;
        case Op::Slash:
            // The first newline ends the current record and the others add empty ones: 3/ after
            // some text leaves two empty records.
            for (int r = 0; r < d.rep; ++r) out += '\n';
            pending = 0;
            ++pc;
            break;
        case Op::Text:
            out.append(static_cast<std::size_t>(pending), ' ');
            pending = 0;
            for (int r = 0; r < d.rep; ++r) out += d.text;
            ++pc;
            break;
        case Op::Scale:
            scale = d.w;
            ++pc;
            break;
        case Op::Colon:
            // Stops before the constants that follow: (I3,:,',') with a single item writes no
            // comma after it.
            if (cur.done()) { out += '\n'; return; }
            ++pc;
            break;
        default:
            for (int r = 0; r < d.rep; ++r) {
                // Tested before each repetition: 5I4 with three items writes three fields and ends
                // the record, and blanks pending from nX are not written.
                if (cur.done()) { out += '\n'; return; }
                out.append(static_cast<std::size_t>(pending), ' ');
                pending = 0;
                edit_out(out, d, cur, scale);
                cur.next();
            }
            ++pc;
            break;
        }
    }
}

void format_read(const Format& f, std::span<const Item> items, Source& src)
{
    Cursor cur(items);
    if (!f.has_data && !cur.done()) fail("a data edit descriptor in " + f.source + " for the items read");
    std::string_view rec;
    // The first record is taken even when there are no items, so an empty read skips a record.
    if (!src.next(rec)) end_of_file();
    std::size_t pos = 0;
    int scale = 0;
    int pc = 0;
    Groups groups;
    std::size_t last_pass = 0;   // item count at the last reversion
    for (;;) {
        const Desc& d = f.ops[static_cast<std::size_t>(pc)];
        switch (d.op) {
        case Op::Open:
            groups.open(pc, d.rep, f);
            break;
        case Op::Close:
            groups.close(pc);
            break;
        case Op::End:
            // With the items used up, no further record is fetched, so the source stays just
            // behind the last record used.
            if (cur.done()) return;
            if (cur.ordinal() == last_pass) fail("a data edit descriptor after the reversion point of " + f.source);
            last_pass = cur.ordinal();
            // Reversion drops the unread columns of the current record and goes on at column 0 of
            // the next.
            if (!src.next(rec)) end_of_file();
            pos = 0;
            groups.depth = 0;
            pc = f.revert;
            break;
        case Op::X:
            // pos may run past the end of the record; fields read from there come out blank.
            pos += static_cast<std::size_t>(d.w);
            ++pc;
            break;
        case Op::Slash:
            // Each repetition fetches one record, so 2/ skips a whole record and continues on the
            // one after it.
            for (int r = 0; r < d.rep; ++r)
                if (!src.next(rec)) end_of_file();
            pos = 0;
            ++pc;
            break;
        case Op::Text:
            // A constant in an input format just passes over its width; the record's characters
            // are not compared with it. 'abc' repeated twice moves pos by 6.
            pos += d.text.size() * static_cast<std::size_t>(d.rep);
            ++pc;
            break;
        case Op::Scale:
            scale = d.w;
            ++pc;
            break;
        case Op::Colon:
            if (cur.done()) return;
            ++pc;
            break;
        default:
            for (int r = 0; r < d.rep; ++r) {
                if (cur.done()) return;
                edit_in(rec, pos, d, cur, scale);
                // A bare A has no width of its own, so pos moves by the size of the variable just
                // read. This has to come before cur.next(), while the cursor still stands on that
                // variable.
                if (d.w >= 0) pos += static_cast<std::size_t>(d.w);
                else pos += static_cast<const std::string*>(cur.item().data)[cur.element()].size();
                cur.next();
            }
            ++pc;
            break;
        }
    }
}

}  // namespace recio::detail
