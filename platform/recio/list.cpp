// platform/recio/list.cpp
// List-directed (free-form) records. The write layout is documented in
// recio.h; the reader takes values separated by blanks, commas and line
// ends over as many records as the items need.
#include "platform/recio/recio_internal.h"

#include <algorithm>

namespace recio::detail {

// A newline at the very end closes the last record and does not open an empty one: "a\nb\n" gives
// "a" and "b", while "a\n\nb" gives an empty record in the middle. The record is a view into the
// source string, not a copy.
bool StringSource::next(std::string_view& record)
{
    if (!more_) return false;
    const std::size_t n = rest_.find('\n');
    if (n == std::string_view::npos) {
        record = rest_;
        rest_ = {};
        more_ = false;
    } else {
        record = rest_.substr(0, n);
        rest_ = rest_.substr(n + 1);
        if (rest_.empty()) more_ = false;
    }
    // Drops a single carriage return, after the split, so it also works on a last record that has
    // no newline.
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    ++record_;
    return true;
}

// after_text remembers whether the previous element was a text, because neighbouring texts are
// joined without a blank: "abc", "de", 5 gives a blank, abcde, another blank and the 5 in 11
// columns. With no items the result is one empty record.
void list_write(std::span<const Item> items, std::string& out)
{
    bool after_text = false;
    for (Cursor cur(items); !cur.done(); cur.next()) {
        const Item& it = cur.item();
        const std::size_t k = cur.element();
        if (it.kind == Kind::Text) {
            if (!after_text) out += ' ';
            out += text_of(it, k);
            after_text = true;
            continue;
        }
        after_text = false;
        out += ' ';
        switch (it.kind) {
        // 11 columns hold the longest 32-bit value, -2147483648, and the 20 of the next case hold
        // the longest 64-bit one, so neither can overflow its field.
        case Kind::I32: put_int(out, static_cast<const std::int32_t*>(it.data)[k], 11, -1); break;
        case Kind::I64: put_int(out, static_cast<const std::int64_t*>(it.data)[k], 20, -1); break;
        case Kind::Bool: out += static_cast<const bool*>(it.data)[k] ? 'T' : 'F'; break;
        default: put_list_real(out, it, k); break;
        }
    }
    out += '\n';
}

namespace {

// Splits the records of one read into values, one per call of next(). A value handed out is a view
// into the current record, text_ or repeat_value_, so it has to be used before the next call.
class ListReader {
public:
    explicit ListReader(Source& src) : src_(src)
    {
        if (!src_.next(rec_)) end_of_file();
    }

    // Null leaves its item unchanged and moves on to the next; Slash ends the whole read.
    enum class Tok { Value, Null, Slash };

    // The next value for one item; `quoted` tells a delimited text.
    Tok next(std::string_view& value, bool& quoted)
    {
        const Tok t = take(value, quoted);
        // Cleared after take, so that the rule for leading blank records holds during the first
        // call and no longer.
        fresh_ = false;
        return t;
    }

private:
    Tok take(std::string_view& value, bool& quoted)
    {
        // Copies left from an earlier r*v or r* are served before the record is looked at again,
        // and pos_ stays put meanwhile.
        if (repeat_left_ > 0) {
            --repeat_left_;
            if (repeat_null_) return Tok::Null;
            value = repeat_value_;
            quoted = repeat_quoted_;
            return Tok::Value;
        }
        for (;;) {
            skip_blanks();
            const char c = rec_[pos_];
            if (c == ',') {
                ++pos_;
                // In "1,,2" the first comma closes the value 1 and clears the flag; the second
                // finds it clear and is a null. A null leaves the flag clear, so ",,5" gives two
                // nulls and then 5.
                if (after_value_) {
                    after_value_ = false;
                    continue;
                }
                return Tok::Null;
            }
            if (c == '/') {
                ++pos_;
                return Tok::Slash;
            }
            break;
        }
        // Set for r* as well, so in "2*,7" the comma ends the repeat: two nulls, then 7, with no
        // third null.
        after_value_ = true;
        // r*v or r*: a repeat count is digits followed by '*'.
        std::size_t q = pos_;
        while (q < rec_.size() && rec_[q] >= '0' && rec_[q] <= '9') ++q;
        // Digits without a star are an ordinary value. pos_ has not moved yet, so token reads them
        // from their start.
        if (q > pos_ && q < rec_.size() && rec_[q] == '*') {
            long r = 0;
            for (std::size_t i = pos_; i < q; ++i) {
                r = r * 10 + (rec_[i] - '0');
                if (r > 1000000000L) fail("a repeat count below 10^9");
            }
            if (r == 0) fail("a repeat count > 0 before '*'");
            pos_ = q + 1;
            if (pos_ >= rec_.size() || separator(rec_[pos_])) {
                repeat_null_ = true;
                // This call already delivers the first of the r copies, which leaves r - 1.
                repeat_left_ = r - 1;
                return Tok::Null;
            }
            token(value, quoted);
            repeat_null_ = false;
            // A copy is kept because value points into rec_ or text_, which belong to the scan.
            // The quoted flag goes with it, so 3*'ab' yields a delimited text each time.
            repeat_value_.assign(value);
            repeat_quoted_ = quoted;
            repeat_left_ = r - 1;
            return Tok::Value;
        }
        token(value, quoted);
        return Tok::Value;
    }

    static bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

    // Blanks and line ends; leaves pos_ on a character.
    void skip_blanks()
    {
        for (;;) {
            while (pos_ < rec_.size() && (rec_[pos_] == ' ' || rec_[pos_] == '\t')) ++pos_;
            // On return rec_[pos_] can be read without a range test, and take relies on that.
            // Running out of records here means that an item still wants a value, hence the
            // end-of-file error.
            if (pos_ < rec_.size()) return;
            if (!src_.next(rec_)) end_of_file();
            pos_ = 0;
            // Records that open a read empty end like a separator: a comma
            // after them is not a null value.
            if (fresh_) after_value_ = true;
        }
    }

    // Starts on a character that is no separator, so a bare value has at least one byte; a quoted
    // one may be empty.
    void token(std::string_view& value, bool& quoted)
    {
        const char c = rec_[pos_];
        if (c == '\'' || c == '"') {
            quoted = true;
            text_.clear();
            ++pos_;
            for (;;) {
                if (pos_ >= rec_.size()) {
                    // A quoted text runs on over the line end.
                    if (!src_.next(rec_)) end_of_file();
                    // The line break itself adds nothing to the text: a record ending in 'ab and a
                    // next one starting with cd' give abcd.
                    pos_ = 0;
                    continue;
                }
                const char ch = rec_[pos_++];
                if (ch == c) {
                    // A doubled delimiter stands for one: 'it''s' reads as it's. The pair is
                    // looked for within one record, so a delimiter in the last column closes the
                    // text.
                    if (pos_ < rec_.size() && rec_[pos_] == c) {
                        text_ += c;
                        ++pos_;
                        continue;
                    }
                    break;
                }
                text_ += ch;
            }
            value = text_;
            return;
        }
        quoted = false;
        const std::size_t b = pos_;
        while (pos_ < rec_.size() && !separator(rec_[pos_])) ++pos_;
        value = rec_.substr(b, pos_ - b);
    }

    Source& src_;
    std::string_view rec_;
    std::size_t pos_ = 0;
    bool after_value_ = false;   // a value was read; the next comma is its separator
    bool fresh_ = true;          // nothing taken yet by this read
    long repeat_left_ = 0;
    bool repeat_null_ = false;
    bool repeat_quoted_ = false;
    std::string repeat_value_;
    std::string text_;
};

// A lone sign or point: zero in a blank formatted field, but no value in a
// list, where a value is never blank.
bool no_digits(std::string_view v)
{
    // Drops one sign at most: "-" and "+." count as having no digits, "-5" does not.
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) v.remove_prefix(1);
    return v.empty() || v == ".";
}

}  // namespace

void list_read(std::span<const Item> items, Source& src)
{
    Cursor cur(items);
    // A read without items still takes one record, as a read with items does.
    if (cur.done()) {
        std::string_view rec;
        if (!src.next(rec)) end_of_file();
        return;
    }
    ListReader in(src);
    for (; !cur.done(); cur.next()) {
        std::string_view v;
        bool quoted = false;
        const ListReader::Tok t = in.next(v, quoted);
        if (t == ListReader::Tok::Slash) return;
        // The for loop still advances the cursor, so this element keeps the value it had.
        if (t == ListReader::Tok::Null) continue;
        const Item& it = cur.item();
        const std::size_t k = cur.element();
        auto bad = [&](const char* what) {
            fail(std::string(what) + " for item " + std::to_string(cur.ordinal()) + ", found '" + std::string(v) + "'");
        };
        switch (it.kind) {
        case Kind::Text:
            if (it.text_view) fail("a text variable to read into (item " + std::to_string(cur.ordinal()) + ")");
            store_text(it, k, v);
            break;
        case Kind::I32:
        case Kind::I64: {
            std::int64_t x = 0;
            // A delimited value is not taken as a number: '5' in quotes is an error for an integer
            // item, and the logical and real cases do the same.
            if (quoted || !parse_int(v, x)) bad("an integer");
            if (!store_int(it, k, x)) bad("an integer in range");
            break;
        }
        case Kind::Bool: {
            bool b = false;
            if (quoted || !parse_bool(v, b)) bad("a logical T or F");
            static_cast<bool*>(it.data)[k] = b;
            break;
        }
        default:
            // The zeros turn off implied decimals and the scale factor, so a list value is read as
            // written.
            if (quoted || no_digits(v) || !store_real(it, k, v, 0, 0)) bad("a real number");
            break;
        }
    }
}

}  // namespace recio::detail

namespace recio {

// Any result other than Ok ends the count, a read error as well as the end of the file. A limit of
// 0 or less reads nothing.
long long count_records(int unit, long long limit)
{
    long long count = 0;
    std::string line;
    while (count < limit && try_read_line(unit, line).ok())
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++count;
    return count;
}

long long count_list_values(int unit, long long limit)
{
    long long count = 0;
    std::string line;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; };
    while (count < limit && try_read_line(unit, line).ok()) {
        bool after_value = false;
        std::size_t i = 0;
        while (i < line.size() && count < limit) {
            const char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            if (c == ',') {
                // "1,,2" counts as three: the comma after 1 only clears the flag, and the next one
                // adds the null.
                if (!after_value) ++count;   // a null value still satisfies an item
                after_value = false;
                ++i;
                continue;
            }
            if (c == '/') return count;
            std::size_t j = i;
            if (c == '\'' || c == '"') {
                j = line.find(c, i + 1);
                j = j == std::string::npos ? line.size() : j + 1;
            } else {
                while (j < line.size() && !separator(line[j])) ++j;
            }
            // r*v and r* stand for r values; more than limit counts as limit.
            long long r = 1;
            std::size_t d = i;
            while (d < j && line[d] >= '0' && line[d] <= '9') ++d;
            if (d > i && d < j && line[d] == '*') {
                r = 0;
                // Stops as soon as r passes the limit, so a long run of digits cannot overflow it.
                // With a limit of 100, "5000*1" goes 5, 50, 500 and stops, and is then added as
                // 100.
                for (std::size_t k = i; k < d && r <= limit; ++k) r = r * 10 + (line[k] - '0');
            }
            count += std::min(r, limit);
            after_value = true;
            i = j;
        }
    }
    // The last addition may overshoot: 90 counted plus a repeat of 50 gives 140, which is cut back
    // to a limit of 100.
    return std::min(count, limit);
}

}  // namespace recio
