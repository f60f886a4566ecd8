// shearmodel/core/card_reader.cpp: the grid, story, material and parameter
// cards, the position code and the first pass of the link conversion.
#include "shearmodel/core/card_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/text/text.h"
#include "builderkit/core/input_data.h"
#include "shearmodel/core/buildlp_data.h"
#include "shearmodel/core/card_model.h"

namespace sm {

namespace {

// An empty string counts as blank too, since find_first_not_of then returns npos as it does for a
// string of spaces alone.
bool blank(std::string_view s)
{
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Calls `body(line, n)` for every card of `keyword`, in file order; stops
// at the first card `body` refuses.
// A level range that must name levels: false for a name that matches none.
bool level_range(const std::string& f, const NameList& cz, int iz, int& a, int& b)
{
    // A field without a value covers the whole model, levels 1 to iz. With iz 0 that is the empty
    // range 1 to 0, and the loop over it does nothing.
    if (FIELD_KIND(f) != FIELD_VALUE) {
        a = 1;
        b = iz;
        return true;
    }
    READ_LEVEL_RANGE(f, cz, a, b);
    // The indexes are 1-based, so an end still at 0 marks a name that matched no level. Callers
    // subtract 1 or 2 from them to index a table, which is why both ends must be at least 1.
    return a >= 1 && b >= 1;
}

}  // namespace

void READ_TITL_CARD(ModelTitle& title, const CardStore& store, const std::tm& now)
{
    for (std::string& t : title) t.assign(TITLE_WIDTH, ' ');
    int line = 0, n = 0;
    FIND_CARD(KW_TITL, 1, store.size(), store, line, n);
    if (line == 0) return;
    CardFields f;
    SPLIT_FIELDS_60(1, store, line, n, f);
    for (int k = 1; k <= 3; ++k) title[static_cast<std::size_t>(k - 1)] = f[k];
    char stamp[96];
    // std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 prints as
    // 2000/01.
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    title[3] = text::fixed(std::string("Build.LP Convert VARDO Ver2.00 ") + stamp, TITLE_WIDTH);
}

bool READ_SHA1_CARD(CardCounts& c, const CardStore& store, CardError& error)
{
    // Everything is gathered in `r` and copied to `c` at the end, so a refused card leaves the
    // caller's counts untouched.
    CardCounts r;
    int line = 0, n = 0;
    FIND_CARD(KW_SHA1, 1, store.size(), store, line, n);
    if (line != 0) {
        CardFields f;
        if (!SPLIT_FIELDS_10(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
        // The pointers let one loop fill the three counts in field order. A blank field is skipped
        // and leaves its count at 0.
        std::array<int*, 3> v{&r.ix, &r.iy, &r.iz};
        for (int k = 1; k <= 3; ++k)
            if (!blank(f[k]) && !READ_INTEGER(f[k], *v[static_cast<std::size_t>(k - 1)]))
                return refuse_card(store, line, "ix, iy, iz は整数です", error);
        // No group can have more lines or levels than its names can number,
        // and the grid is sized by these counts before any name is read.
        for (const int* count : v)
            if (*count > MAX_GROUP_NAMES)
                return refuse_card(store, line, "ix, iy, iz は " + std::to_string(MAX_GROUP_NAMES) + " 以下です", error);
    }
    for (int l = 1; l <= store.size(); ++l) {
        const int k = store.keyword[static_cast<std::size_t>(l - 1)];
        // The section cards are recognised by ranges of keyword numbers, so the girder keywords
        // and the column keywords must each stay contiguous; a keyword numbered in between would
        // be counted with them.
        if (k >= KW_GME1 && k <= KW_GMD3) ++r.igm;
        else if (k >= KW_CME1 && k <= KW_CME3) ++r.icm;
        else if (k == KW_BME1) ++r.ibm;
    }
    for (int kw : {KW_ROLL, KW_FIX1}) {
        int& pairs = kw == KW_ROLL ? r.iroll : r.ifix;
        const bool ok = each_card(kw, store, [&](int l, int m) {
            CardFields f;
            if (!SPLIT_FIELDS_60(2, store, l, m, f)) return refuse_card(store, l, "欄が多すぎます", error);
            // The first field stands apart and the rest go in pairs; an odd one left over is
            // dropped. Seven fields and eight fields both give 3 pairs.
            pairs += (f.count() - 1) / 2;
            return true;
        });
        if (!ok) return false;
    }
    r.braceRecords = std::max(r.ibm, 1);
    r.rollRecords = std::max(r.iroll, 1);
    r.fixRecords = std::max(r.ifix, 1);
    c = r;
    return true;
}

bool READ_SHA2_CARD(NameList& cx, NameList& cy, NameList& cz, const int& ix, const int& iy, const int& iz,
                    const CardStore& store, CardError& error)
{
    // Negative counts are clamped before the cast, because a negative int turned into size_t would
    // ask for an enormous list.
    NameList x(static_cast<std::size_t>(std::max(ix, 0)), "    "), y(static_cast<std::size_t>(std::max(iy, 0)), "    "),
        z(static_cast<std::size_t>(std::max(iz, 0)), "    ");
    // The outputs receive blank lists of full length before any card is read, so each later
    // return, refused or not, leaves them correctly sized. The names collect in x, y and z and are
    // handed over only when the whole card has been read.
    cx = x;
    cy = y;
    cz = z;
    int line = 0, n = 0;
    FIND_CARD(KW_SHA2, 1, store.size(), store, line, n);
    if (line == 0) return true;
    CardFields f;
    if (!SPLIT_FIELDS_10(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
    char g = 0;
    if (f.count() == 0 || !group_letter(f[1], g)) return true;
    // The next free position of each group. It survives a change of group, so after X with two
    // names, then Y, a second X continues at index 2.
    std::size_t fill[3] = {0, 0, 0};
    for (int k = 2; k <= f.count(); ++k) {
        char h = 0;
        if (group_letter(f[k], h)) {
            g = h;
            continue;
        }
        NameList& list = g == 'X' ? x : g == 'Y' ? y : z;
        std::size_t& at = fill[g == 'X' ? 0 : g == 'Y' ? 1 : 2];
        int count = 0;
        std::string name;
        if (!RANGE_COUNT(f[k], count, name)) return refuse_card(store, line, "範囲 " + std::string(text::rtrim(f[k])), error);
        for (int m = 0; m < count; ++m) {
            // Tested before each write, inside the range too, since one field can generate more
            // names than the group has room for.
            if (at >= list.size())
                return refuse_card(store, line, std::string(1, g) + " の名前が本数より多くあります", error);
            // The first name of a range is stored as read and the name is advanced only before the
            // later ones, so a count of 3 advances it twice.
            if (m > 0 && !NEXT_NAME(name))
                return refuse_card(store, line, "範囲 " + std::string(text::rtrim(f[k])), error);
            list[at++] = name;
        }
    }
    cx = x;
    cy = y;
    cz = z;
    return true;
}

bool READ_ELD2_CARD(std::array<int, 2>& eld2, int& lowest, int& highest, const NameList& cz, const int& iz,
                    const bool& basement, const bool& penthouse, const CardStore& store, CardError& error)
{
    std::array<int, 2> e{0, 0};
    int lo = 1, hi = iz;
    int line = 0, n = 0;
    FIND_CARD(KW_ELD2, 1, store.size(), store, line, n);
    if (line != 0) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
        int a = 0, b = 0;
        if (FIELD_KIND(f[1]) == FIELD_VALUE) {
            // The comma runs the reader for its two outputs, then tests them; an index below 1
            // means that the name matched no level.
            if (READ_LEVEL_RANGE(f[1], cz, a, b), a < 1 || b < 1)
                return refuse_card(store, line, "階 " + std::string(text::rtrim(f[1])) + " がありません", error);
            // The basement takes the upper end of its range and the second field the lower end of
            // its own. With iz 8, levels 2 and 7 named and both options off, lo becomes 3 and hi
            // 7, which is 4 stories. The indexes go into `e` whatever the options say.
            e[0] = b;
            if (!basement) lo = b + 1;
        }
        if (FIELD_KIND(f[2]) == FIELD_VALUE) {
            if (READ_LEVEL_RANGE(f[2], cz, a, b), a < 1 || b < 1)
                return refuse_card(store, line, "階 " + std::string(text::rtrim(f[2])) + " がありません", error);
            e[1] = a;
            if (!penthouse) hi = a;
        }
        // A story lies between two levels, so equal bounds leave none.
        if (hi <= lo) return refuse_card(store, line, "モデルに層がありません", error);
    }
    eld2 = e;
    lowest = lo;
    highest = hi;
    return true;
}

void INIT_CONCRETE_TABLE(ConcreteTable& table, const int& iz)
{
    table.assign(static_cast<std::size_t>(std::max(iz, 0)), ConcreteLevel{});
}

bool READ_MAT1_CARD(ConcreteTable& table, const NameList& cz, const int& iz, const CardStore& store,
                    CardError& error)
{
    // The cards are applied to a copy in file order, so a later card overrides an earlier one for
    // the same level, and a refusal halfway changes nothing in `table`.
    ConcreteTable t = table;
    t.resize(static_cast<std::size_t>(std::max(iz, 0)));
    const bool ok = each_card(KW_MAT1, store, [&](int line, int n) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
        // Four fields make one group: level range, concrete, unit weight, member kind. With at
        // most 60 fields the last group starts at 57, so g + 3 stays within 60.
        for (int g = 1; g <= f.count(); g += 4) {
            int a = 0, b = 0;
            if (!level_range(f[g], cz, iz, a, b))
                return refuse_card(store, line, "階 " + std::string(text::rtrim(f[g])) + " がありません", error);
            int kind = 1, fc = 210;
            bool ok2 = true;
            if (READ_CONCRETE(f[g + 1], kind, fc, ok2) != FIELD_VALUE) {
                kind = 1;
                fc = 210;
            }
            if (!ok2) return refuse_card(store, line, "コンクリート " + std::string(text::rtrim(f[g + 1])), error);
            // The default weight follows the kind just read, 2.3 for kind 1 and 1.9 for the
            // others; a number in the third field replaces it.
            double gamma = kind == 1 ? 2.3 : 1.9;
            if (FIELD_KIND(f[g + 2]) == FIELD_VALUE && !READ_NUMBER(f[g + 2], gamma))
                return refuse_card(store, line, "単位体積重量は数です", error);
            // Starts at 3, both members; 1 is girders alone and 2 columns alone.
            int member = 3;
            READ_MEMBER_KIND(f[g + 3], member);
            for (int i = a; i <= b; ++i) {
                auto put = [&](ConcreteEntry& c) {
                    // A zero kind or strength keeps what the level already had, while the unit
                    // weight is written each time.
                    if (kind != 0) c.kind = kind;
                    if (fc != 0) c.fc = fc;
                    c.gamma = static_cast<float>(gamma);
                };
                if (member % 2 == 1) put(t[static_cast<std::size_t>(i - 1)].girder);
                // Columns are kept with the level at the foot of their story, so level i writes to
                // the entry of level i - 1. A range 2 to 4 sets girders at indexes 1 to 3 and
                // columns at 0 to 2. Level 1 has no story under it and would give index -1.
                if ((member == 2 || member == 3) && i > 1) put(t[static_cast<std::size_t>(i - 2)].column);
            }
        }
        return true;
    });
    if (ok) table = t;
    return ok;
}

bool READ_MAT2_CARD(BarGrades& grades, const CardStore& store, CardError& error)
{
    BarGrades g{};
    for (int b = 0; b < BAR_SIZE_COUNT; ++b) g[static_cast<std::size_t>(b)] = BAR_SIZE_TABLE[b].grade;
    // Declared outside the loop over cards, so a grade field without a value repeats the grade of
    // the pair before it, even from an earlier card.
    int last = 0;
    const bool ok = each_card(KW_MAT2, store, [&](int line, int n) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
        for (int k = 1; k + 1 <= f.count(); k += 2) {
            FIND_BAR_GRADE(f[k], last);
            int a = 0, b = 0;
            if (FIND_BAR_SIZES(f[k + 1], a, b) != FIELD_VALUE) continue;
            if (a < 1 || b < 1)
                return refuse_card(store, line, "鉄筋径 " + std::string(text::rtrim(f[k + 1])) + " がありません", error);
            // Sizes are 1-based rows with both ends included: 3 to 5 sets indexes 2 to 4.
            for (int s = a; s <= b; ++s) g[static_cast<std::size_t>(s - 1)] = last;
        }
        return true;
    });
    if (ok) grades = g;
    return ok;
}

void READ_MAT3_CARD(Mat3Grades& grades, const CardStore& store)
{
    grades = {3, 3, 3, 3, 3};
    int line = 0, n = 0;
    FIND_CARD(KW_MAT3, 1, store.size(), store, line, n);
    if (line == 0) return;
    CardFields f;
    SPLIT_FIELDS_60(2, store, line, n, f);   // only fields 1..5 count
    // A field without a value keeps the default row 3; a name found in no row gives 0.
    for (int k = 1; k <= 5; ++k) FIND_STEEL_GRADE(f[k], grades[static_cast<std::size_t>(k - 1)]);
}

bool READ_MAT4_CARD(std::array<float, 2>& factors, const CardStore& store, CardError& error)
{
    std::array<float, 2> r{1.1f, 1.1f};
    int line = 0, n = 0;
    FIND_CARD(KW_MAT4, 1, store.size(), store, line, n);
    if (line != 0) {
        CardFields f;
        SPLIT_FIELDS_60(2, store, line, n, f);
        for (int k = 1; k <= 2; ++k) {
            if (FIELD_KIND(f[k]) != FIELD_VALUE) continue;
            double v = 0.0;
            if (!READ_NUMBER(f[k], v)) return refuse_card(store, line, "係数は数です", error);
            r[static_cast<std::size_t>(k - 1)] = static_cast<float>(v);
        }
    }
    factors = r;
    return true;
}

bool READ_RCQC_CARD(RcParams& params, const CardStore& store, CardError& error)
{
    RcParams p;
    int line = 0, n = 0;
    FIND_CARD(KW_RCQC, 1, store.size(), store, line, n);
    if (line != 0) {
        CardFields f;
        SPLIT_FIELDS_60(2, store, line, n, f);
        // The parameter being filled, counted apart from the field number because a repeated field
        // fills several. A field without a value moves on one slot and keeps that default.
        int slot = 1;
        for (int k = 1; k <= f.count() && slot <= 8; ++k) {
            if (FIELD_KIND(f[k]) != FIELD_VALUE) {
                ++slot;
                continue;
            }
            double count = 0.0, v = 0.0;
            if (!READ_REPEAT_60(f[k], count, v)) return refuse_card(store, line, std::string(text::rtrim(f[k])), error);
            const long copies = std::lround(count);
            // Bounding the slot as well as the copies stops a large repeat count at the eighth
            // parameter. A count of 3 with value 6 from slot 1 sets the three `a` values to 0.068
            // and leaves slot 4 next.
            for (long c = 0; c < copies && slot <= 8; ++c, ++slot) {
                if (slot <= 3) {
                    double a = v;
                    // In the first three slots 5 and 6 are short forms for 0.053 and 0.068,
                    // matched within 0.01; other values are taken as written.
                    if (std::fabs(v - 5.0) <= 0.01) a = 0.053;
                    else if (std::fabs(v - 6.0) <= 0.01) a = 0.068;
                    p.a[static_cast<std::size_t>(slot - 1)] = static_cast<float>(a);
                } else if (slot <= 6) {
                    p.n[static_cast<std::size_t>(slot - 4)] = static_cast<int>(std::lround(v));
                } else {
                    p.f[static_cast<std::size_t>(slot - 7)] = static_cast<float>(v);
                }
            }
        }
    }
    params = p;
    return true;
}

bool MEMBER_POS_CODE(const int& kind, const int& layer, const int& x, const int& y, const int& digit, int& code)
{
    code = 0;
    if (kind != 1 && kind != 2 && kind != -1 && kind != -2) return false;
    // Each part must fit its own decimal places, or it would carry into its neighbour and two
    // members could share a code.
    if (layer < 0 || layer > 99 || x < 0 || x > 99 || y < 0 || y > 99 || digit < 0 || digit > 9) return false;
    // Kind -1, layer 3, x 12, y 5, digit 2 gives 10312052, returned as -10312052. The sign is
    // applied last so that the parts add to the magnitude. The largest result, 29999999, fits an
    // int.
    const int m = std::abs(kind) * 10000000 + layer * 100000 + x * 1000 + y * 10 + digit;
    code = kind < 0 ? -m : m;
    return true;
}

bool LOAD_CARD_FILE(const std::string& path, const char* const* keywords, const int& n_keywords, CardStore& store)
{
    std::ifstream in(text::os_path(path), std::ios::binary);
    if (!in) return false;
    int count = 0;
    // Counting comes first because the load needs the number of lines; both work on the same open
    // stream.
    BUILDLP_COUNT_CARD_LINES(in, count, keywords, n_keywords);
    BUILDLP_LOAD_CARD_LINES(in, count, store, keywords, n_keywords);
    return true;
}

FirstPassResult BUILDLP_READ_CARDS(const std::string& path, const FirstPassSettings& s, const std::tm& now)
{
    FirstPassResult r;
    // `code` is set ahead of each step to the value that step's failure should report, so an early
    // return needs no more than `return r`. Moving a step means moving its code with it.
    r.code = 1;
    CardStore store;
    if (!LOAD_CARD_FILE(path, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT, store)) return r;
    r.code = 2;
    if (store.size() == 0) return r;
    r.code = 3;
    READ_TITL_CARD(r.title, store, now);
    r.code = 4;
    if (const char* refusal = DIVISION_COUNT_REFUSAL(s)) {
        r.error.message = refusal;
        return r;
    }
    CardData d;
    if (!READ_SHA1_CARD(d.counts, store, r.error)) return r;
    // Copied before the checks below, so the caller sees the counts even when they are what stops
    // the pass.
    r.counts = d.counts;
    const CardCounts& c = r.counts;
    r.code = 3;
    if (c.ix < 2 || c.iy < 2 || c.iz < 2 || c.igm < 1 || c.icm < 1) return r;
    r.code = 4;
    if (!READ_CARD_DATA(d, store, s, r.error)) return r;
    r.cx = d.cx;
    r.cy = d.cy;
    r.cz = d.cz;
    r.lowest = d.lowest;
    r.highest = d.highest;
    r.stories = r.highest - r.lowest;
    // With ix 4, iy 3 and all frames, direction 1 gives 4 and 0, direction 2 gives 0 and 3,
    // direction 3 gives 4 and 3. A chosen frame turns each nonzero count into 1.
    if (s.direction == 2) {
        r.framesX = 0;
        r.framesY = s.frame != 0 ? 1 : c.iy;
    } else if (s.frame != 0) {
        r.framesX = 1;
        r.framesY = s.direction == 1 ? 0 : 1;
    } else {
        r.framesX = c.ix;
        r.framesY = s.direction == 1 ? 0 : c.iy;
    }
    r.frames = std::max(r.framesX, r.framesY);
    ModelSize size;
    MODEL_SIZING(d.gm, d.cm, d.bm, d.placements, r.lowest, r.highest, s, size);
    // The order is fixed by the description of modelCounts in FirstPassResult; readers find the
    // counts by position.
    r.modelCounts = {size.nn, size.nl, size.nr, size.ne, size.nm, size.nj, size.nf, size.ns};
    r.code = 0;
    return r;
}

}  // namespace sm
