// shearmodel/core/card_notations.cpp: the material tables and the section
// notation readers of the link conversion.
#include "shearmodel/core/card_notations.h"

#include <cmath>
#include <string>

namespace sm {

// Row order is part of the contract: FIND_BAR_GRADE hands out the row number counted from 1 and
// keeps 0 for a name that is not listed, so a row inserted in the middle renumbers the grades
// after it. Names must be exactly five characters, the width of the key they are compared with.
const BarGrade BAR_GRADE_TABLE[BAR_GRADE_COUNT] = {
    {"SD235", 2.64f}, {"SD295", 3.3f}, {"SD345", 3.85f}, {"SD390", 4.4f},
    {"SD490", 5.5f},  {"SR235", 2.64f}, {"SR295", 3.3f}};

// Deformed bars by their nominal areas; D51 (nominal 50.8 mm) and the plain
// bars, which the outside program's table leaves without an area, by their
// nominal sections: 20.27 cm² for D51, π d²/4 for a plain bar of diameter d.
const BarSize BAR_SIZE_TABLE[BAR_SIZE_COUNT] = {
    {"D10", 1.0f, 0.71f, 2},   {"D13", 1.3f, 1.27f, 2},   {"D16", 1.6f, 1.99f, 2},
    {"D19", 1.9f, 2.87f, 3},   {"D22", 2.2f, 3.87f, 3},   {"D25", 2.5f, 5.07f, 3},
    {"D28", 2.8f, 6.16f, 3},   {"D29", 2.9f, 6.42f, 3},   {"D32", 3.2f, 7.94f, 3},
    {"D35", 3.5f, 9.57f, 3},   {"D38", 3.8f, 11.4f, 3},   {"D41", 4.1f, 13.4f, 3},
    {"D51", 5.1f, 20.27f, 3},  {"R9 ", 0.9f, 0.6362f, 6}, {"R12", 1.2f, 1.131f, 6},
    {"R13", 1.3f, 1.327f, 6},  {"R16", 1.6f, 2.011f, 6},  {"R19", 1.9f, 2.835f, 6},
    {"R22", 2.2f, 3.801f, 6},  {"R25", 2.5f, 4.909f, 6},  {"R28", 2.8f, 6.158f, 6},
    {"R32", 3.2f, 8.042f, 6}};

// Grades are numbered from 1 by row, as grade_row returns them. The key is the first five
// characters of the card text, so a longer name such as SM490A still lands on SM490, row 3.
const SteelGrade STEEL_GRADE_TABLE[STEEL_GRADE_COUNT] = {
    {"SS400", {2.64f, 2.42f, 2.42f}}, {"SM400", {2.64f, 2.42f, 2.42f}}, {"SM490", {3.63f, 3.3f, 3.3f}},
    {"SM520", {3.96f, 3.74f, 3.63f}}, {"SN400", {2.64f, 2.42f, 2.42f}}, {"SN490", {3.63f, 3.3f, 3.3f}},
    {"SA440", {4.95f, 4.95f, 4.95f}}, {"BCR29", {3.3f, 3.3f, 3.3f}},  {"BCP23", {2.64f, 2.64f, 2.64f}},
    {"BCP32", {3.63f, 3.63f, 3.63f}}};

namespace {

// Characters pos..pos+n-1 of s (0-based), blank-padded to n.
std::string cols(std::string_view s, std::size_t pos, std::size_t n)
{
    // substr throws when pos lies beyond the end, so the test turns a field that is too short into
    // blanks; callers can then ask for columns that may not exist.
    std::string r = pos < s.size() ? std::string(s.substr(pos, n)) : std::string();
    r.resize(n, ' ');
    return r;
}

bool blank(std::string_view s)
{
    return s.find_first_not_of(' ') == std::string_view::npos;
}

int grade_row(std::string_view name5)
{
    for (int g = 0; g < STEEL_GRADE_COUNT; ++g)
        if (cols(name5, 0, 5) == STEEL_GRADE_TABLE[g].name) return g + 1;
    return 0;
}

// The three-character key is why R9 stands in the table with a trailing blank: a card's "R9" is
// padded to the same text. Rows count from 1, and 0 means no such bar.
int bar_size_row(std::string_view name3)
{
    const std::string key = cols(name3, 0, 3);
    for (int b = 0; b < BAR_SIZE_COUNT; ++b)
        if (key == BAR_SIZE_TABLE[b].name) return b + 1;
    return 0;
}

// The numbers of a shape from column `start` (0-based), separated by "*",
// "-" or blanks: at most `n`, stopping at a blank token, at a token that is
// not a number or at column 60. `next` is where the grade text begins.
bool shape_numbers(std::string_view f, std::size_t start, int n, std::array<float, 5>& v, int& read,
                   std::size_t& next)
{
    // "H-400*200*8*13 SS400" read from column 2 gives 40, 20, 0.8 and 1.3; the fifth token, SS400,
    // is no number, so the loop stops with `next` at 15, on the grade.
    const std::size_t end = std::min<std::size_t>(f.size(), LONG_FIELD);
    std::size_t i = start;
    read = 0;
    while (read < n && i < end) {
        std::size_t j = i;
        while (j < end && f[j] != '*' && f[j] != '-' && f[j] != ' ') ++j;
        if (j == i) {   // a blank token: the numbers end
            // Stepping over the empty token lets one extra blank stand between the last number and
            // the grade.
            i = j + 1;
            break;
        }
        double x = 0.0;
        if (!READ_NUMBER(f.substr(i, j - i), x)) break;   // the grade follows
        // Dimensions are kept at a tenth of the card's number, the same scale as the diameters in
        // BAR_SIZE_TABLE, where D51 is 5.1.
        v[static_cast<std::size_t>(read++)] = static_cast<float>(x / 10.0);
        i = j + 1;
    }
    next = i;
    return read > 0;
}

// The grades of a shape: the first at column `at`, the second six columns
// further on unless it equals the first.
void shape_grades(std::string_view f, std::size_t at, bool same, const Mat3Grades& mat3, SteelShape& s)
{
    const std::string g1 = cols(f, at, 5);
    // A blank or "*" takes the default from mat3; any other text is looked up, and an unlisted
    // name gives 0 without a refusal.
    s.grade1 = (blank(g1) || g1[0] == '*') ? mat3[0] : grade_row(g1);
    if (same) {
        s.grade2 = s.grade1;
        return;
    }
    // Six columns are five for the first grade and one for a separator. Here "=" or a lone "-"
    // repeats the first grade, while a blank or "*" takes the second default, mat3[1].
    const std::string g2 = cols(f, at + 6, 5);
    if (blank(g2) || g2[0] == '*') s.grade2 = mat3[1];
    else if (g2[0] == '=' || (g2[0] == '-' && g2[1] == ' ')) s.grade2 = s.grade1;
    else s.grade2 = grade_row(g2);
}

// The number in f[a, b) (0-based), false when it is none.
bool number_in(std::string_view f, std::size_t a, std::size_t b, double& v)
{
    // With a inside the field and below b, the length computed next cannot wrap around, even when
    // b lies past the end.
    if (a >= f.size() || b <= a) return false;
    return READ_NUMBER(f.substr(a, std::min(b, f.size()) - a), v);
}

bool integer_in(std::string_view f, std::size_t a, std::size_t b, int& v)
{
    double x = 0.0;
    // The bound is tested before the cast because converting a double outside int's range is
    // undefined. A refused number leaves v as it was, which the callers use to keep earlier
    // values.
    if (!number_in(f, a, b, x) || x != std::floor(x) || std::fabs(x) > 1.0e9) return false;
    v = static_cast<int>(x);
    return true;
}

// The first position of any of `chars` in f from `from` on (npos: none).
std::size_t find_any(std::string_view f, std::string_view chars, std::size_t from)
{
    return from >= f.size() ? std::string_view::npos : f.find_first_of(chars, from);
}

bool rc_size(std::string_view f, std::size_t drop, float& b, float& d)
{
    const std::string rest = f.size() > drop ? std::string(f.substr(drop)) : std::string();
    // A prefix with nothing after it is accepted, and b and d keep their values.
    if (blank(rest)) return true;
    double n = 0.0, v = 0.0;
    if (!READ_REPEAT_60(rest, n, v)) return false;
    b = static_cast<float>(n);
    d = static_cast<float>(v);
    return true;
}

// "n1[/n2]-" from position i: the row counts; i moves past the "-".
bool bar_group(std::string_view f, std::size_t& i, int& row1, int& row2)
{
    const std::size_t dash = find_any(f, "-", i);
    if (dash == std::string_view::npos) return false;
    const std::size_t slash = find_any(f, "/", i);
    row2 = 0;
    // A slash beyond this dash belongs to the next group. In "3-4/2-D25" the first call sees the
    // slash at 3 after the dash at 1 and reads a single row of 3; the second call reads 4 and 2.
    if (slash != std::string_view::npos && slash < dash) {
        if (!integer_in(f, i, slash, row1) || !integer_in(f, slash + 1, dash, row2)) return false;
    } else if (!integer_in(f, i, dash, row1)) {
        return false;
    }
    i = dash + 1;
    return true;
}

}  // namespace

int FIND_BAR_GRADE(std::string_view field, int& grade)
{
    const int kind = FIELD_KIND(field);
    // For a field that holds no value the caller's grade is untouched; only a value that matches
    // no row sets it to 0.
    if (kind != FIELD_VALUE) return kind;
    grade = 0;
    for (int g = 0; g < BAR_GRADE_COUNT; ++g)
        if (cols(field, 0, 5) == BAR_GRADE_TABLE[g].name) grade = g + 1;
    return kind;
}

int FIND_STEEL_GRADE(std::string_view field, int& grade)
{
    const int kind = FIELD_KIND(field);
    if (kind == FIELD_VALUE) grade = grade_row(field);
    return kind;
}

int READ_CONCRETE(std::string_view field, int& code, int& fc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    const std::string two = cols(field, 0, 2);
    // "FC24" gives code 1 and fc 24. An unknown prefix gives code 0 but does not clear ok; only
    // the number decides that.
    code = two == "FC" ? 1 : two == "LC" ? 2 : 0;
    ok = integer_in(field, 2, field.size(), fc);
    return kind;
}

int FIND_BAR_SIZES(std::string_view field, int& first, int& second)
{
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    std::string a, b;
    // The colon is looked for in both places because names have two or three characters: "R9:R12"
    // gives rows 14 and 15, "D25:D22" rows 6 and 5.
    if (cols(field, 2, 1) == ":") {
        a = cols(field, 0, 2);
        b = cols(field, 3, 3);
    } else if (cols(field, 3, 1) == ":") {
        a = cols(field, 0, 3);
        b = cols(field, 4, 3);
    } else {
        a = cols(field, 0, 3);
        b = "   ";
    }
    first = bar_size_row(a);
    // A single size serves for both, so `second` equals `first` when no colon is given.
    second = blank(b) ? first : bar_size_row(b);
    return kind;
}

int READ_GIRDER_STEEL(std::string_view field, const Mat3Grades& mat3, SteelShape& shape, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    // H decides three things: where the numbers start, how many may follow, and that one grade
    // covers the whole shape. Other shapes have a second grade read.
    const bool h = field[0] == 'H';
    // Clearing first makes dimensions missing from the card 0 instead of leaving those of an
    // earlier reading.
    shape.dim = {};
    int read = 0;
    std::size_t next = 0;
    ok = shape_numbers(field, h ? 2 : 3, h ? 5 : 4, shape.dim, read, next);
    shape_grades(field, next, h, mat3, shape);
    return kind;
}

int READ_COLUMN_STEEL(std::string_view field, const Mat3Grades& mat3, SteelShape& shape, int& tube, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    struct Prefix {
        const char* text;
        int code, tube, start, count;
    };
    // `start` is a column counted from 1. The first match wins, so a new prefix that begins with
    // an existing one must stand before it; at present none does.
    static const Prefix prefixes[] = {{"H", 1, 0, 3, 5},    {"T", 2, 0, 3, 5},    {"BX", 3, 1, 4, 2},
                                      {"PE", 4, 1, 4, 4},   {"BH", 11, 0, 4, 4},  {"BT", 12, 0, 4, 4},
                                      {"BBX", 13, 1, 5, 4}, {"CBX", 23, 1, 5, 4}, {"CBBX", 33, 1, 6, 4}};
    // A field matching no prefix is still read, with code 0 and up to four numbers from column 4.
    Prefix p{"", 0, 0, 4, 4};
    for (const Prefix& q : prefixes)
        if (field.substr(0, std::min(field.size(), std::string_view(q.text).size())) == q.text) {
            p = q;
            break;
        }
    std::array<float, 5> v{};
    int read = 0;
    std::size_t next = 0;
    ok = shape_numbers(field, static_cast<std::size_t>(p.start - 1), p.count, v, read, next);
    // This is the order as read, kept for codes without a branch below. "CBX-400*300*12" becomes
    // 40, 30, 1.2, 1.2, its one thickness serving twice; for codes 13 and 33 the third and fourth
    // numbers change places.
    shape.dim = {v[0], v[1], v[2], v[3], v[4]};
    // BX-D*t is a square tube: its width is its depth and both walls t (the
    // divisions and constants read D, B, tw, tf).
    if (p.code == 3 && read == 2) shape.dim = {v[0], v[0], v[1], v[1], 0.0f};
    else if (p.code == 3 || p.code == 23) shape.dim = {v[0], v[1], v[2], v[2], 0.0f};
    else if (p.code == 13 || p.code == 33) shape.dim = {v[0], v[1], v[3], v[2], v[4]};
    shape.code = p.code;
    tube = p.tube;
    // These codes have a second grade read from the card; for the others it copies the first.
    const bool own_web = p.code == 11 || p.code == 12 || p.code == 13 || p.code == 33;
    shape_grades(field, next, !own_web, mat3, shape);
    return kind;
}

int READ_GIRDER_RC_SIZE(std::string_view field, GirderRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind == FIELD_VALUE) ok = rc_size(field, 3, rc.b, rc.d);
    return kind;
}

int READ_COLUMN_RC_SIZE(std::string_view field, ColumnRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    // The text before the size is three or four characters long, told apart by a dash in the third
    // column.
    if (kind == FIELD_VALUE) ok = rc_size(field, cols(field, 2, 1) == "-" ? 3 : 4, rc.b, rc.d);
    return kind;
}

int READ_GIRDER_MAIN_BARS(std::string_view field, GirderRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    std::size_t i = 0;
    int t1 = 0, t2 = 0, b1 = 0, b2 = 0;
    // Both groups are parsed into locals before rc is touched, so a refused field changes nothing.
    // "4/2-3-D25" gives top 4 and 2, total 6, bottom 3 and 0, total 3, and bar row 6.
    ok = bar_group(field, i, t1, t2) && bar_group(field, i, b1, b2);
    if (!ok) return kind;
    rc.top1 = t1;
    rc.top2 = t2;
    rc.topTotal = t1 + t2;
    rc.bottom1 = b1;
    rc.bottom2 = b2;
    rc.bottomTotal = b1 + b2;
    int second = 0;
    FIND_BAR_SIZES(cols(field, i, LONG_FIELD), rc.bar, second);
    return kind;
}

int READ_STIRRUPS(std::string_view field, GirderRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    const std::size_t d1 = find_any(field, "-", 1);
    // The npos test matters because npos + 1 wraps to 0 and would restart the search at the front.
    // "2-D13-100" gives dashes at 1 and 5, hence 2 legs, bar D13 and pitch 100.
    const std::size_t d2 = d1 == std::string_view::npos ? d1 : find_any(field, "-", d1 + 1);
    int legs = 0, pitch = 0;
    ok = d2 != std::string_view::npos && integer_in(field, 0, d1, legs) && integer_in(field, d2 + 1, field.size(), pitch);
    if (!ok) return kind;
    rc.legs = legs;
    rc.pitch = pitch;
    int second = 0;
    FIND_BAR_SIZES(cols(field, d1 + 1, d2 - d1 - 1), rc.stirrupBar, second);
    return kind;
}

int READ_COLUMN_MAIN_BARS(std::string_view field, ColumnRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    // The count directly before the bar name goes to the last slot, earlier ones fill from the
    // front: "16-D25" gives {0, 0, 16}, "8-4-D25" gives {8, 0, 4}, and "8/2-4-D25" gives {10, 0,
    // 4}, the slash pair being summed.
    std::array<int, 3> slot{};
    std::size_t p = 0, i = 0;
    for (;;) {
        const std::size_t sep = find_any(field, "/-", i == 0 ? 1 : i);
        int n = 0;
        if (sep == std::string_view::npos || !integer_in(field, i, sep, n)) {
            ok = false;
            return kind;
        }
        i = sep + 1;
        if (field[sep] == '/') {
            slot[p] = n;
            continue;
        }
        if (cols(field, i, 1) == "D") {
            slot[2] += n;
            break;
        }
        slot[p] += n;
        if (++p > 2) {   // a fourth count: nowhere to keep it
            ok = false;
            return kind;
        }
    }
    rc.bars = slot;
    int second = 0;
    FIND_BAR_SIZES(cols(field, i, LONG_FIELD), rc.bar, second);
    return kind;
}

int READ_HOOPS(std::string_view field, ColumnRC& rc, bool& ok)
{
    ok = true;
    const int kind = FIELD_KIND(field);
    if (kind != FIELD_VALUE) return kind;
    // Starting from the present counts keeps hoop2 when the card gives one count: "2-D13-100" sets
    // hoop1 to 2 and leaves hoop2 alone.
    std::array<int, 2> count{rc.hoop1, rc.hoop2};
    std::size_t i = 0;
    for (int c = 0; c < 2; ++c) {
        const std::size_t dash = find_any(field, "-", i == 0 ? 1 : i);
        if (dash == std::string_view::npos || !integer_in(field, i, dash, count[static_cast<std::size_t>(c)])) {
            ok = false;
            return kind;
        }
        i = dash + 1;
        if (cols(field, i, 1) == "D") break;
    }
    const std::size_t dash = find_any(field, "-", i);
    int pitch = 0;
    if (dash == std::string_view::npos || !integer_in(field, dash + 1, field.size(), pitch)) {
        ok = false;
        return kind;
    }
    // Nothing is stored until the counts and the pitch have all been read, so a refusal leaves rc
    // whole.
    rc.hoop1 = count[0];
    rc.hoop2 = count[1];
    rc.pitch = pitch;
    int second = 0;
    FIND_BAR_SIZES(cols(field, i, dash - i), rc.hoopBar, second);
    return kind;
}

int READ_BRACE(std::string_view field, const Mat3Grades& mat3, double& value, int& grade, bool& ok)
{
    // Searching from the second character keeps a leading minus sign with the number. "12.5-SN400"
    // splits at 4 into 12.5 and grade row 5; without a dash the whole field is the number and the
    // grade is mat3[4].
    const std::size_t dash = find_any(field, "-", 1);
    if (dash == std::string_view::npos) {
        ok = READ_NUMBER(field, value);
        grade = mat3[4];
        return FIELD_VALUE;
    }
    ok = number_in(field, 0, dash, value);
    const std::string g = cols(field, dash + 1, 5);
    // Unlike in shape_grades, "=" has no first grade to repeat here and gives 0, the same result
    // as an unlisted name.
    if (blank(g) || g[0] == '*') grade = mat3[4];
    else if (g[0] == '=' || (g[0] == '-' && g[1] == ' ')) grade = 0;
    else grade = grade_row(g);
    return FIELD_VALUE;
}

}  // namespace sm
