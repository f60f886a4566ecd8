// platform/text/text.cpp
#include "platform/text/text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iconv.h>

namespace text {
namespace {

// One conversion descriptor per thread and direction: an iconv_t keeps
// state and must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // The descriptor outlives a call, so state left by a conversion that stopped partway must be
    // cleared before the next text.
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much of [in, in + left) as possible, appending to out.
    // Returns 0 when all was converted, else the errno that stopped it
    // (EILSEQ or EINVAL) with in/left at the offending byte.
    int run(const char*& in, std::size_t& left, std::string& out)
    {
        while (left > 0) {
            const std::size_t used = out.size();
            // Never zero, so a pass that ends in E2BIG still had room to advance and the loop
            // cannot stall.
            const std::size_t room = left * 4 + 16;
            out.resize(used + room);
            char* dst = out.data() + used;
            std::size_t dst_left = room;
            char* src = const_cast<char*>(in);
            const std::size_t rc = iconv(cd_, &src, &left, &dst, &dst_left);
            const int err = rc == static_cast<std::size_t>(-1) ? errno : 0;
            in = src;
            // Drops the part of the room iconv did not fill, before a return as well, so out holds
            // converted bytes only.
            out.resize(used + (room - dst_left));
            if (err == 0 || err == E2BIG) continue;
            return err;
        }
        return 0;
    }

private:
    iconv_t cd_;
};

Converter& decoder()
{
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& encoder()
{
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

// ASCII bytes are the same in both encodings, so both conversions return such text unchanged
// without needing a descriptor.
bool all_ascii(std::string_view s)
{
    for (unsigned char b : s)
        if (b >= 0x80) return false;
    return true;
}

void write_all(std::FILE* f, const std::string& s)
{
    if (!s.empty()) std::fwrite(s.data(), 1, s.size(), f);
}

}  // namespace

std::string to_utf8(std::string_view cp932, bool* ok)
{
    if (ok) *ok = true;
    if (all_ascii(cp932)) return std::string(cp932);
    Converter& c = decoder();
    if (!c.valid()) {
        if (ok) *ok = false;
        return std::string(cp932);
    }
    c.reset();
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    const char* in = cp932.data();
    std::size_t left = cp932.size();
    // run stops with a non-zero result only while bytes are left, so *in is readable, and each
    // pass uses up at least one byte. "\x95 x" keeps 95 as it stands, then converts " x".
    while (c.run(in, left, out) != 0) {
        // Not CP932: keep the byte as it stands and go on after it.
        out.push_back(*in);
        ++in;
        --left;
        if (ok) *ok = false;
        c.reset();
    }
    return out;
}

std::optional<std::string> from_utf8(std::string_view utf8)
{
    if (all_ascii(utf8)) return std::string(utf8);
    Converter& c = encoder();
    if (!c.valid()) return std::nullopt;
    c.reset();
    std::string out;
    out.reserve(utf8.size());
    const char* in = utf8.data();
    std::size_t left = utf8.size();
    // Unlike to_utf8, one character without a CP932 form refuses the whole text; the part already
    // converted is dropped.
    if (c.run(in, left, out) != 0) return std::nullopt;
    return out;
}

std::string os_path(std::string_view cp932)
{
    return to_utf8(rtrim(cp932));
}

bool is_lead_byte(unsigned char b)
{
    // The gap A0 to DF holds the half-width katakana, which are single bytes.
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool is_trail_byte(unsigned char b)
{
    // The range takes in 5C, the backslash, and 7C, the bar, which is why the searches below step
    // by characters.
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

std::size_t char_size(std::string_view s, std::size_t i)
{
    // A lead byte at the end of the text, or before a byte that cannot trail, counts as a
    // character of one byte.
    if (i + 1 < s.size() && is_lead_byte(static_cast<unsigned char>(s[i])) &&
        is_trail_byte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

std::size_t cut_length(std::string_view s, std::size_t n)
{
    if (n >= s.size()) return s.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t k = char_size(s, i);
        // For "表示" cut at 3, i reaches 2 and the next character would end at 4, so 2 is returned.
        if (i + k > n) return i;
        i += k;
    }
    return n;
}

std::size_t find_byte(std::string_view s, char c, std::size_t from)
{
    // The walk starts at 0 even when from is larger, because from may point at a trail byte; only
    // a walk from the start knows where characters begin.
    for (std::size_t i = 0; i < s.size(); i += char_size(s, i))
        if (i >= from && s[i] == c) return i;
    return std::string_view::npos;
}

std::size_t rfind_byte(std::string_view s, char c)
{
    // Searched forwards, keeping the last match: read from the end, a byte does not tell whether
    // it is a trail byte.
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i += char_size(s, i))
        if (s[i] == c) found = i;
    return found;
}

std::size_t last_separator(std::string_view s)
{
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i += char_size(s, i))
        if (s[i] == '/' || s[i] == '\\') found = i;
    return found;
}

std::string fixed(std::string_view s, std::size_t width)
{
    // The result is exactly width bytes; where a two-byte character would not fit whole, a blank
    // takes its place.
    const std::size_t n = cut_length(s, width);
    std::string out(s.substr(0, n));
    out.resize(width, ' ');
    return out;
}

std::string_view rtrim(std::string_view s)
{
    // A plain byte search is enough here, since a blank (20) is below every trail byte. The view
    // returned points into the caller's text.
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

std::string_view trim(std::string_view s)
{
    s = rtrim(s);
    const std::size_t begin = s.find_first_not_of(' ');
    return begin == std::string_view::npos ? std::string_view{} : s.substr(begin);
}

void put_field(std::string& field, std::size_t pos, std::size_t width, std::string_view value)
{
    if (width == 0) return;
    // Columns count from 1; a pos of 0 is taken as 1.
    const std::size_t first = pos > 0 ? pos - 1 : 0;
    const std::size_t last = first + width;   // one past the written columns
    if (field.size() < last) field.resize(last, ' ');

    // Characters of the old field that straddle an edge of the columns.
    bool split_before = false, split_after = false;
    // This must run before the replace, while the old characters can still be read. "表示表示" with
    // pos 2 and width 2 gives first 1 and last 3: 表 at 0 straddles the front edge and 示 at 2 the
    // back one, so bytes 0 and 3 become blanks.
    for (std::size_t i = 0; i < last; i += char_size(field, i)) {
        const std::size_t k = char_size(field, i);
        if (k == 2 && i + 1 == first) split_before = true;
        if (k == 2 && i + 1 == last) split_after = true;
    }
    field.replace(first, width, fixed(value, width));
    if (split_before) field[first - 1] = ' ';
    // In range: a two-byte character was found across this edge, so the field has a byte at last.
    if (split_after) field[last] = ' ';
}

std::string get_field(std::string_view record, std::size_t pos, std::size_t width)
{
    const std::size_t first = pos > 0 ? pos - 1 : 0;
    // Starts as all blanks, so columns past the record's end and halves of cut characters need no
    // further step.
    std::string out(width, ' ');
    if (first >= record.size()) return out;
    const std::size_t last = first + width;
    for (std::size_t i = 0; i < record.size() && i < last; i += char_size(record, i)) {
        const std::size_t k = char_size(record, i);
        if (i + k <= first) continue;
        // "表示表示" with pos 2 and width 3 gives first 1 and last 4: 表 starts before 1 and is
        // skipped, 示 at 2 fits and lands at out[1], giving " 示".
        if (i < first || i + k > last) continue;   // half of it lies outside
        for (std::size_t b = 0; b < k; ++b) out[i + b - first] = record[i + b];
    }
    return out;
}

void print_out(std::string_view cp932)
{
    write_all(stdout, to_utf8(cp932));
}

void print_err(std::string_view cp932)
{
    write_all(stderr, to_utf8(cp932));
}

std::string c_format(const char* format, int value)
{
    // At most 63 bytes of text come back; snprintf cuts what is longer.
    char b[64];
    std::snprintf(b, sizeof b, format, value);
    return b;
}

std::string c_format(const char* format, double value)
{
    char b[64];
    std::snprintf(b, sizeof b, format, value);
    return b;
}

std::string shown_real(const char* format, double value)
{
    // The text is tested, not the value, because the format's precision decides what rounds to
    // zero: under "%7.3f" -0.0004 has no digit but 0 and is formatted again as 0.0, while -0.0006
    // shows -0.001 and keeps its sign.
    std::string s = c_format(format, value);
    // Without the finite test "-inf", which has no digits, would be turned into a zero.
    if (!std::isfinite(value) || s.find('-') == std::string::npos) return s;
    // Only the mantissa's digits count: an exponent's own digits ("e-05")
    // come after a non-zero mantissa digit anyway.
    if (s.find_first_of("123456789") != std::string::npos) return s;
    return c_format(format, 0.0);
}

}  // namespace text
