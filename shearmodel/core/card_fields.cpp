// shearmodel/core/card_fields.cpp: the card store, the splitting of cards
// into fields and the general field readers.
#include "shearmodel/core/card_fields.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/text/text.h"

namespace sm {

// An entry's position plus one is the index stored for its lines and must match the CardKeyword
// values. Entries are four characters long because keyword_index compares four, hence the blank in
// "END ". END has to stay last: the scan stops at the index equal to the table's length.
const char* const BUILDLP_KEYWORDS[BUILDLP_KEYWORD_COUNT] = {
    "TITL", "SHA1", "SHA2", "SHA3", "SHA4", "SHA5", "SHA6", "MAT1", "MAT2", "MAT3", "MAT4",
    "GME1", "GMD1", "GME2", "GMD2", "GME3", "GMD3", "CME1", "CME2", "CME3", "BME1", "PLM1",
    "PLM2", "PLM3", "PIN1", "PIN2", "ROLL", "FIX1", "ELD2", "AXF1", "RCQC", "END "};
// Indexes from this table are its own: SHA1 is 1 here but 2 (KW_SHA1) in the table above, so
// FIND_CARD must be given the number that fits the table the store was loaded with.
const char* const IKD_KEYWORDS[IKD_KEYWORD_COUNT] = {"SHA1", "SHA3", "END "};

namespace {

// A line of the file taken as 80 columns: cut, or padded with blanks.
std::string card_line(std::string line)
{
    // A file with CR LF line ends leaves the CR on the line, where a short line would carry it
    // into its last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The fixed length keeps line[0], the four keyword columns and the 75 data columns within
    // range, even for an empty line.
    line.resize(80, ' ');
    return line;
}

// 1-based index of the four columns in the first `n` keywords, 0 when none.
int keyword_index(std::string_view key, const char* const* keywords, int n)
{
    for (int k = 0; k < n; ++k)
        if (key == std::string_view(keywords[k], 4)) return k + 1;
    return 0;
}

// The rules shared by counting and storing. `store` null: only count.
// Stops at END, at the end of the stream or after `limit` stored lines.
int scan_card_lines(std::istream& in, CardStore* store, const char* const* keywords, int n_keywords, int limit)
{
    // in_force is the keyword that blank-keyword and "&" lines inherit. It is 0 before the first
    // keyword and after an unknown one, and such lines are then dropped.
    int count = 0, in_force = 0, file_line = 0;
    std::string raw;
    // The limit is tested before getline, so no further line is consumed once `limit` lines are
    // stored.
    while (count < limit && std::getline(in, raw)) {
        ++file_line;
        const std::string line = card_line(std::move(raw));
        int stored = 0;
        // A comment line leaves in_force alone, so it may stand between a card and its
        // continuation. It is still counted in file_line.
        if (line[0] == '*') continue;
        if (line[0] == '&') {
            if (in_force == 0) continue;
            // The negative sign is what lets FIND_CARD join this line to the card above.
            stored = -in_force;
        } else if (line.compare(0, 4, "    ") == 0) {
            if (in_force == 0) continue;
            // A blank keyword repeats the one in force with a positive index, so the line begins a
            // new card of the same kind instead of extending the last.
            stored = in_force;
        } else {
            const int k = keyword_index(std::string_view(line).substr(0, 4), keywords, n_keywords);
            if (k == n_keywords) break;   // END
            in_force = k;
            if (k == 0) continue;
            stored = k;
        }
        ++count;
        if (store) {
            store->keyword.push_back(stored);
            // Index 5 is column 6; column 5, between keyword and data, is skipped. The three
            // vectors grow together, so one index serves all of them.
            store->area.push_back(line.substr(5, CARD_AREA));
            store->fileLine.push_back(file_line);
        }
    }
    return count;
}

void rewind(std::istream& in)
{
    // Reading to the end leaves the fail bit set, and seekg does nothing on a failed stream, so
    // the state is cleared first.
    in.clear();
    in.seekg(0);
}

// The bytes of the character at s[i]: a lead byte (81-9F, E0-FC) always
// takes the byte after it, so that no second byte is taken for a separator.
std::size_t step(std::string_view s, std::size_t i)
{
    // Plain char may be signed; without the cast, bytes from 0x81 up could compare as negative and
    // no lead byte would be recognised.
    const auto b = static_cast<unsigned char>(s[i]);
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    // A lead byte in the last position counts as one byte, so the walk never passes the end of the
    // text.
    return lead && i + 1 < s.size() ? 2 : 1;
}

bool holds_slash(std::string_view s)
{
    for (std::size_t i = 0; i < s.size(); i += step(s, i))
        if (s[i] == '/') return true;
    return false;
}

bool is_blank(std::string_view s)
{
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// A text cut to `width` bytes (never inside a double-byte character) and
// padded with blanks.
std::string slot_text(std::string_view s, int width)
{
    std::string r(s.substr(0, text::cut_length(s, static_cast<std::size_t>(width))));
    r.resize(static_cast<std::size_t>(width), ' ');
    return r;
}

bool split_fields(int mode, const CardStore& store, int line, int n, int width, int limit, CardFields& fields)
{
    fields.width = width;
    fields.text.clear();
    // A line range outside the store is no error: the result is true with no fields, and each
    // field then reads as omitted.
    if (line < 1 || n < 1 || line + n - 1 > store.size()) return true;
    char sep = ' ';
    bool slash = false;
    if (mode == 1) {
        // The separator is chosen for the whole card: one "/" on any of its lines makes blanks
        // ordinary text on all of them.
        for (int l = line; l < line + n && !slash; ++l)
            slash = holds_slash(store.area[l - 1]);
        if (slash) sep = '/';
    }
    bool over = false;
    for (int l = line; l < line + n; ++l) {
        const std::string& a = store.area[l - 1];
        std::size_t i = 0;
        while (i < a.size()) {
            std::size_t start;
            if (mode == 1) {
                // A field opens at a separator; its text starts after it.
                if (a[i] != sep) {
                    // In mode 1, text before the first separator of a line belongs to no field and
                    // is passed over.
                    i += step(a, i);
                    continue;
                }
                start = i + 1;
            } else {
                if (a[i] == ' ') {
                    ++i;
                    continue;
                }
                start = i;
            }
            std::size_t end = start;
            while (end < a.size() && a[end] != sep) end += step(a, end);
            std::string_view t = std::string_view(a).substr(start, end - start);
            // Tested only once another field has been found, so a card with exactly `limit` words
            // followed by blanks is not over the limit.
            if (fields.count() >= limit) {
                over = true;
                break;
            }
            // The area "/ /AB/C" followed by nothing gives three fields: blank, "AB" and blank,
            // the last because "C" is a single character. The blank ones still hold their place in
            // the numbering.
            if (mode == 1 && slash && t.size() <= 1) t = {};
            fields.text.push_back(slot_text(t, width));
            // In mode 1 the separator that ends this field opens the next.
            i = mode == 1 ? end : end + 1;
        }
        if (over) break;
    }
    // In mode 1 with a blank separator, each padding blank opens an empty field, so reaching the
    // limit there is normal and not reported.
    return mode == 1 || !over;
}

}  // namespace

void BUILDLP_COUNT_CARD_LINES(std::istream& in, int& count, const char* const* keywords, const int& n_keywords)
{
    // Counting and loading share one scan, so both apply the same rules and the count fits the
    // later load.
    count = scan_card_lines(in, nullptr, keywords, n_keywords, std::numeric_limits<int>::max());
    rewind(in);
}

void BUILDLP_LOAD_CARD_LINES(std::istream& in, const int& count, CardStore& store, const char* const* keywords,
                             const int& n_keywords)
{
    store = CardStore{};
    store.keyword.reserve(static_cast<std::size_t>(count));
    store.area.reserve(static_cast<std::size_t>(count));
    store.fileLine.reserve(static_cast<std::size_t>(count));
    // Reads from the stream's current position, which BUILDLP_COUNT_CARD_LINES has set back to the
    // start. `count` serves as the limit.
    scan_card_lines(in, &store, keywords, n_keywords, count);
}

void FIND_CARD(const int& keyword, const int& first, const int& last, const CardStore& store, int& line, int& count)
{
    line = 0;
    count = 0;
    const int end = std::min(last, store.size());
    for (int l = std::max(first, 1); l <= end; ++l) {
        if (store.keyword[l - 1] != keyword) continue;
        line = l;
        count = 1;
        while (l + count <= end && store.keyword[l + count - 1] <= 0) ++count;
        return;
    }
}

std::string CardFields::operator[](int k) const
{
    // Readers may ask for a field the card did not supply: the blanks returned are classed by
    // FIELD_KIND as omitted.
    if (k < 1 || k > count()) return std::string(static_cast<std::size_t>(width), ' ');
    return text[static_cast<std::size_t>(k - 1)];
}

bool SPLIT_FIELDS_60(const int& mode, const CardStore& store, const int& line, const int& n, CardFields& fields)
{
    return split_fields(mode, store, line, n, LONG_FIELD, MAX_LONG_FIELDS, fields);
}

bool SPLIT_FIELDS_10(const int& mode, const CardStore& store, const int& line, const int& n, CardFields& fields)
{
    return split_fields(mode, store, line, n, SHORT_FIELD, MAX_SHORT_FIELDS, fields);
}

int FIELD_KIND(std::string_view field)
{
    if (field.empty() || field[0] == ' ' || field[0] == '*') return FIELD_OMITTED;
    if (field[0] == '=') return FIELD_SAME;
    // The minus must stand alone or before a blank; "-5" and "-A" stay values, which negative
    // numbers and READ_LOCATION's "-name" rely on.
    if (field[0] == '-' && (field.size() < 2 || field[1] == ' ')) return FIELD_NONE;
    return FIELD_VALUE;
}

bool READ_NUMBER(std::string_view t, double& value)
{
    std::size_t b = t.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    // Text after the first blank or comma is ignored: "12,5" reads as 12.
    std::size_t e = t.find_first_of(" ,", b);
    if (e == std::string_view::npos) e = t.size();
    const std::string token(t.substr(b, e - b));
    // strtod would also take hexadecimal numbers, "inf" and "nan"; this character set keeps them
    // out.
    if (token.find_first_not_of("+-.0123456789eEdD") != std::string::npos) return false;
    std::string c = token;
    // Fortran-style exponents are unknown to strtod, so "1.5D3" becomes "1.5e3" and reads as 1500.
    for (char& ch : c)
        if (ch == 'd' || ch == 'D') ch = 'e';
    char* stop = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    const double v = std::strtod(c.c_str(), &stop);
    // The model holds its reals in single precision: a magnitude beyond it
    // is no value of the model, however the digits read.
    if (stop != c.c_str() + c.size() || errno == ERANGE || !(std::fabs(v) <= FLT_MAX)) return false;
    // Assigned after every check, so a refused text leaves the caller's value as it was.
    value = v;
    return true;
}

bool READ_INTEGER(std::string_view t, int& value)
{
    double v = 0.0;
    // The test is on the value, not the spelling: "3.0" and "1E3" are accepted. The range is
    // checked before the cast because converting a double that does not fit an int is undefined.
    if (!READ_NUMBER(t, v) || v != std::floor(v) || std::fabs(v) > 2147483647.0) return false;
    value = static_cast<int>(v);
    return true;
}

int READ_NAME4(std::string_view field, std::string& name)
{
    const int kind = FIELD_KIND(field);
    name = kind == FIELD_VALUE ? slot_text(field.substr(0, std::min<std::size_t>(field.size(), 4)), 4)
                               : std::string(4, ' ');
    return kind;
}

namespace {

bool read_repeat(std::string_view field, double& count, double& value)
{
    // "3*2.5" gives count 3 and value 2.5. A star beyond the fifth column is not seen as a repeat;
    // the whole field then goes to READ_NUMBER, which refuses the star.
    const std::size_t star = field.substr(0, std::min<std::size_t>(field.size(), 5)).find('*');
    if (star == std::string_view::npos) {
        count = 1.0;
        return READ_NUMBER(field, value);
    }
    return READ_NUMBER(field.substr(0, star), count) && READ_NUMBER(field.substr(star + 1), value);
}

// The part of `s` from `pos` on, up to `n` characters.
std::string_view part(std::string_view s, std::size_t pos, std::size_t n = std::string_view::npos)
{
    // substr throws when its start lies past the end, so short fields give an empty part here
    // instead.
    return pos >= s.size() ? std::string_view{} : s.substr(pos, n);
}

}  // namespace

bool READ_REPEAT_60(std::string_view field, double& count, double& value)
{
    return read_repeat(field.substr(0, std::min<std::size_t>(field.size(), LONG_FIELD)), count, value);
}

bool READ_REPEAT_10(std::string_view field, double& count, double& value)
{
    return read_repeat(field.substr(0, std::min<std::size_t>(field.size(), SHORT_FIELD)), count, value);
}

bool RANGE_COUNT(std::string_view field, int& count, std::string& first)
{
    // Five columns are enough for a four-character name and its colon.
    const std::size_t colon = part(field, 0, 5).find(':');
    if (colon == std::string_view::npos) {
        count = 1;
        first = slot_text(part(field, 0, 4), 4);
        return true;
    }
    first = slot_text(field.substr(0, colon), 4);
    if (first[0] >= '1' && first[0] <= '9') {
        std::string a(field.substr(0, colon)), b(part(field, colon + 1, 4));
        // "1F:12F" becomes 1 and 12 and counts 12 names. The loop on the second name starts at its
        // second character, so a name beginning with "F" is still refused as a number.
        if (!a.empty() && a.back() == 'F') a.back() = ' ';
        for (std::size_t i = 1; i < b.size(); ++i)
            if (b[i] == 'F') b[i] = ' ';
        int lo = 0, hi = 0;
        if (!READ_INTEGER(a, lo) || !READ_INTEGER(b, hi)) return false;
        // Both ends are included. A range written downwards gives zero or less: 5F:4F gives 0.
        count = hi - lo + 1;
    } else {
        const std::string_view w = part(field, 0, 3);
        const unsigned char c1 = w.empty() ? ' ' : static_cast<unsigned char>(w[0]);
        const unsigned char c3 = w.size() < 3 ? ' ' : static_cast<unsigned char>(w[2]);
        count = static_cast<int>(c3) - static_cast<int>(c1) + 1;
    }
    return true;
}

bool NEXT_NAME(std::string& name)
{
    // Padding to four characters makes the suffix tests on name[1] and name[2] valid for short
    // names.
    name.resize(4, ' ');
    if (name[0] >= 'A' && name[0] <= 'Y') {
        ++name[0];
        return true;
    }
    // The position of the suffix tells how many digits come before it: one in "9F", two in "12",
    // and three when neither position holds "F" or a blank.
    int digits = 3;
    if (name[1] == 'F' || name[1] == ' ') digits = 1;
    else if (name[2] == 'F' || name[2] == ' ') digits = 2;
    int n = 0;
    for (int i = 0; i < digits; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        n = n * 10 + (name[i] - '0');
    }
    if (name[0] == '0') return false;
    ++n;
    const std::string number = std::to_string(n);
    // Four digits and a suffix would not fit a four-character name, so 999 has no successor.
    if (number.size() > 3) return false;
    const std::string suffix = name.substr(static_cast<std::size_t>(digits), 1);
    std::string r = number + suffix;
    r.resize(4, ' ');
    name = r;
    return true;
}

int FIND_NAME(const NameList& list, std::string_view name)
{
    // The key is padded as the list's names are, so "1F" matches "1F  ". With duplicate names the
    // first one wins.
    const std::string key = slot_text(part(name, 0, 4), 4);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == key) return static_cast<int>(i) + 1;
    return 0;
}

int READ_AXIS_RANGE(std::string_view field, const NameList& list1, const NameList& list2, int& first, int& last,
                    int& list)
{
    const int kind = FIELD_KIND(field);
    // A field that is not a value leaves first, last and list untouched, so the caller must act on
    // the kind before using them.
    if (kind != FIELD_VALUE) return kind;
    const std::size_t colon = part(field, 0, 5).find(':');
    std::string_view a = colon == std::string_view::npos ? part(field, 0, 4) : field.substr(0, colon);
    std::string_view b = colon == std::string_view::npos ? std::string_view{} : part(field, colon + 1, 4);
    // A name present in both lists is taken from list1.
    first = FIND_NAME(list1, a);
    list = first != 0 ? 1 : 0;
    if (first == 0) {
        first = FIND_NAME(list2, a);
        if (first != 0) list = 2;
    }
    if (is_blank(b)) {
        last = first;
    } else if (list == 1) {
        // Both ends must come from one list: a last name found only in the other list gives 0.
        last = FIND_NAME(list1, b);
    } else if (list == 2) {
        last = FIND_NAME(list2, b);
    } else {
        // With the first name unknown, the last may still set `list`, so a non-zero list does not
        // show that first was found; test first itself.
        last = FIND_NAME(list1, b);
        if (last != 0) list = 1;
        else if ((last = FIND_NAME(list2, b)) != 0) list = 2;
    }
    return kind;
}

int READ_LEVEL_RANGE(std::string_view field, const NameList& levels, int& first, int& last)
{
    int list = 0;
    // With an empty second list, its lookups give 0 and the list number carries nothing to return.
    return READ_AXIS_RANGE(field, levels, NameList{}, first, last, list);
}

int READ_REAL_PAIR(std::string_view field, double& a, double& b, bool& ok)
{
    const int kind = FIELD_KIND(field);
    // ok stays true for omitted, "=" and "-" fields, whose a and b are left unset here; kind and
    // ok must both be looked at.
    ok = true;
    if (kind != FIELD_VALUE) return kind;
    const std::string_view f = part(field, 0, LONG_FIELD);
    const std::size_t colon = f.find(':');
    if (colon == std::string_view::npos) {
        ok = READ_NUMBER(f, a);
        b = a;
    } else {
        ok = READ_NUMBER(f.substr(0, colon), a) && READ_NUMBER(f.substr(colon + 1), b);
    }
    return kind;
}

int READ_MEMBER_KIND(std::string_view field, int& member_kind)
{
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    const std::string two = slot_text(part(field, 0, 2), 2);
    // Two padded characters are compared: "G" matches "G ", "GA" gives 0, and "GCX" gives 3
    // because its third character is not read.
    member_kind = two == "G " ? 1 : two == "C " ? 2 : two == "GC" ? 3 : 0;
    return kind;
}

void READ_LOCATION(std::string_view field, const NameList& list1, const NameList& list2, int& code, int& index,
                   int& list)
{
    index = 0;
    list = 0;
    const char c = field.empty() ? ' ' : field[0];
    if (c == '*') code = 1;
    else if (c == 'E') code = 2;
    else if (c == 'O') code = 3;
    else if (c == '-') {
        // Code 4 is set even when the name is in neither list; index 0 is then the sign that it
        // was not found.
        code = 4;
        const std::string_view name = part(field, 1, 4);
        // The order and numbering are the reverse of READ_AXIS_RANGE: list2 is searched first and
        // a hit there reports list 1.
        if ((index = FIND_NAME(list2, name)) != 0) list = 1;
        else if ((index = FIND_NAME(list1, name)) != 0) list = 2;
    }
}

int READ_LETTER_CODE(std::string_view field, int& code)
{
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    // FIELD_VALUE implies a non-empty field, so field[0] exists. Only that character counts: "Zxx"
    // also gives 1.
    code = field[0] == 'Z' ? 1 : field[0] == 'N' ? 2 : field[0] == 'X' ? 3 : 0;
    return kind;
}

bool refuse_card(const CardStore& store, int line, const std::string& why, CardError& error)
{
    // Skipped lines make stored numbers run behind the file's, so the message uses fileLine. A
    // line outside the store is reported as 0.
    error.line = line >= 1 && line <= store.size() ? store.fileLine[static_cast<std::size_t>(line - 1)] : 0;
    error.message = std::to_string(error.line) + "行目のカードが読めません: " + why;
    return false;
}

std::string field_text(const std::string& field)
{
    return std::string(text::rtrim(field));
}

bool group_letter(const std::string& f, char& g)
{
    // The emptiness test must come first, since f[0] and substr(1) need a character. On false, g
    // keeps its old value.
    if (f.empty() || (f[0] != 'X' && f[0] != 'Y' && f[0] != 'Z') || !is_blank(std::string_view(f).substr(1)))
        return false;
    g = f[0];
    return true;
}

}  // namespace sm
