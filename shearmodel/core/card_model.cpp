// shearmodel/core/card_model.cpp: section and placement cards, the shared
// run and count functions and the model sizing of the link conversion.
#include "shearmodel/core/card_model.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/text.h"

namespace sm {

namespace {

// The || hands on the result of refuse_card, so callers can chain this test with others and the
// first failure sets the error.
bool split(const CardStore& store, int line, int n, CardFields& f, CardError& error)
{
    return SPLIT_FIELDS_60(2, store, line, n, f) || refuse_card(store, line, "欄が多すぎます", error);
}

// The level range of a section card: not given keeps the previous card's.
bool section_levels(const CardFields& f, const NameList& cz, int& first, int& last, const CardStore& store,
                    int line, CardError& error)
{
    // `first` and `last` live in the caller outside its card loop, which is how the previous
    // card's range survives, even from one card kind to the next. They start at 0, so sections
    // read before a range was given match no level from 1 up.
    if (FIELD_KIND(f[1]) != FIELD_VALUE) return true;
    int a = 0, b = 0;
    READ_LEVEL_RANGE(f[1], cz, a, b);
    if (a < 1 || b < 1) return refuse_card(store, line, "階 " + field_text(f[1]) + " がありません", error);
    first = a;
    last = b;
    return true;
}

// Two results are kept apart: the return value says whether the field could be read, `given`
// whether it was there. An absent field is no error and lets the caller fall back on position 1.
bool steel_part(const std::string& field, const Mat3Grades& mat3, SteelShape& s, bool& given)
{
    bool ok = true;
    given = READ_GIRDER_STEEL(field, mat3, s, ok) == FIELD_VALUE;
    return ok;
}

// The concrete parts of a girder position: outline, main bars, stirrups.
// `given` tells, part by part, which fields were there.
bool girder_rc_parts(const CardFields& f, int outline, int bars, int shear, GirderRC& rc, std::array<bool, 3>& given)
{
    // Each part has its own flag, so a later part cannot overwrite the failure of an earlier one.
    // Field number 0 means the kind lacks the part, which then counts as not given.
    bool ok1 = true, ok2 = true, ok3 = true;
    given = {false, false, false};
    if (outline) given[0] = READ_GIRDER_RC_SIZE(f[outline], rc, ok1) == FIELD_VALUE;
    if (bars) given[1] = READ_GIRDER_MAIN_BARS(f[bars], rc, ok2) == FIELD_VALUE;
    if (shear) given[2] = READ_STIRRUPS(f[shear], rc, ok3) == FIELD_VALUE;
    return ok1 && ok2 && ok3;
}

// `given` has the order set by girder_rc_parts: outline, main bars, stirrups. A part is copied
// whole or not at all, so a given bar field is never mixed with counts from position 1.
void copy_rc_parts(const GirderRC& from, GirderRC& to, const std::array<bool, 3>& given)
{
    if (!given[0]) {
        to.b = from.b;
        to.d = from.d;
    }
    if (!given[1]) {
        to.top1 = from.top1, to.top2 = from.top2, to.topTotal = from.topTotal;
        to.bottom1 = from.bottom1, to.bottom2 = from.bottom2, to.bottomTotal = from.bottomTotal;
        to.bar = from.bar;
    }
    if (!given[2]) to.legs = from.legs, to.stirrupBar = from.stirrupBar, to.pitch = from.pitch;
}

// Field numbers of a girder card kind: location (0 none), and per position
// the outline, steel, bars and shear fields (0 not on this kind); position
// 2 of a kind without its own fields is a whole copy of position 1.
struct GirderLayout {
    int keyword, location;
    std::array<std::array<int, 4>, 3> field;   // [position][outline, steel, bars, shear]
    bool copy2;
};
// As an example, KW_GMD2 has its location in field 3; position 1 reads outline 4, bars 5 and shear
// 6, without steel, and position 2 starts at field 9. The order of the rows also fixes the order
// of the records in the section list.
const GirderLayout girder_layouts[] = {
    {KW_GME1, 0, {{{0, 3, 0, 0}, {0, 0, 0, 0}, {0, 7, 0, 0}}}, true},
    {KW_GMD1, 3, {{{0, 4, 0, 0}, {0, 8, 0, 0}, {0, 9, 0, 0}}}, false},
    {KW_GME2, 0, {{{3, 0, 4, 5}, {0, 0, 0, 0}, {8, 0, 9, 10}}}, true},
    {KW_GMD2, 3, {{{4, 0, 5, 6}, {9, 0, 10, 11}, {12, 0, 13, 14}}}, false},
    {KW_GME3, 0, {{{3, 4, 5, 6}, {0, 0, 0, 0}, {9, 10, 11, 12}}}, true},
    {KW_GMD3, 3, {{{4, 5, 6, 7}, {10, 11, 12, 13}, {14, 15, 16, 17}}}, false},
};

}  // namespace

// Sections are collected kind by kind in table order and, within a kind, in the order each_card
// delivers them. The place in this list plus 1 is the record number that FIND_GM_SECTION returns
// and the placements store, so placements must be read again if this order changes. A refused card
// empties `gm`.
bool READ_GIRDER_SECTIONS(std::vector<GirderSection>& gm, const NameList& cx, const NameList& cy,
                          const NameList& cz, const Mat3Grades& mat3, const CardStore& store, CardError& error)
{
    std::vector<GirderSection> r;
    int first = 0, last = 0;
    for (const GirderLayout& L : girder_layouts) {
        const bool ok = each_card(L.keyword, store, [&](int line, int n) {
            CardFields f;
            if (!split(store, line, n, f, error) || !section_levels(f, cz, first, last, store, line, error))
                return false;
            GirderSection g;
            g.first = first;
            g.last = last;
            READ_NAME4(f[2], g.name);
            if (L.location) {
                // Set to 0 first so that a location the reader did not recognise can be told from
                // a valid one. Kinds without a location field keep the default of GirderSection.
                g.location = 0;
                READ_LOCATION(f[L.location], cx, cy, g.location, g.axis, g.group);
                if (g.location == 0) return refuse_card(store, line, "位置 " + field_text(f[L.location]), error);
                // Location 4 refers to a named axis line, and axis 0 means that name was not
                // found.
                if (g.location == 4 && g.axis == 0)
                    return refuse_card(store, line, "通り " + field_text(f[L.location]).substr(1) + " がありません", error);
            }
            // Position 0 has to be complete before the others, since both take from it whatever
            // their own fields do not give.
            for (int pos = 0; pos < 3; ++pos) {
                if (pos == 1 && L.copy2) {
                    g.steel[1] = g.steel[0];
                    g.rc[1] = g.rc[0];
                    continue;
                }
                if (pos == 2 && g.location == 2) {   // "E": the second end as the first
                    g.steel[2] = g.steel[0];
                    g.rc[2] = g.rc[0];
                    continue;
                }
                const auto& fl = L.field[static_cast<std::size_t>(pos)];
                bool steel_given = false;
                std::array<bool, 3> rc_given{};
                if (fl[1] && !steel_part(f[fl[1]], mat3, g.steel[static_cast<std::size_t>(pos)], steel_given))
                    return refuse_card(store, line, "鉄骨 " + field_text(f[fl[1]]), error);
                if (!girder_rc_parts(f, fl[0], fl[2], fl[3], g.rc[static_cast<std::size_t>(pos)], rc_given))
                    return refuse_card(store, line, "配筋が読めません", error);
                // Position 0 has nothing to fall back on, so its missing parts keep their
                // defaults.
                if (pos > 0) {
                    if (fl[1] && !steel_given) g.steel[static_cast<std::size_t>(pos)] = g.steel[0];
                    if (fl[0] || fl[2] || fl[3]) copy_rc_parts(g.rc[0], g.rc[static_cast<std::size_t>(pos)], rc_given);
                }
            }
            r.push_back(g);
            return true;
        });
        if (!ok) {
            gm.clear();
            return false;
        }
    }
    gm = r;
    return true;
}

// Records are ordered KW_CME1, KW_CME2, KW_CME3, and this order gives the record numbers used by
// the column placement. A column has two positions, each with up to two steel shapes and one
// concrete part; what position 2 lacks is taken from position 1. A refused card empties `cm`.
bool READ_COLUMN_SECTIONS(std::vector<ColumnSection>& cm, const NameList& cz, const Mat3Grades& mat3,
                          const CardStore& store, CardError& error)
{
    std::vector<ColumnSection> r;
    int first = 0, last = 0;
    for (int kw : {KW_CME1, KW_CME2, KW_CME3}) {
        const bool ok = each_card(kw, store, [&](int line, int n) {
            CardFields f;
            if (!split(store, line, n, f, error) || !section_levels(f, cz, first, last, store, line, error))
                return false;
            ColumnSection c;
            c.first = first;
            c.last = last;
            READ_NAME4(f[2], c.name);
            bool readable = true;
            int tube = 0;
            // Besides filling the shape, this passes `tube` and `readable` by name, so each call
            // can change them for the steps that follow.
            auto steel = [&](int k, SteelShape& s) {
                return READ_COLUMN_STEEL(f[k], mat3, s, tube, readable) == FIELD_VALUE;
            };
            // The fields shift with the kind of steel. A tube takes one field per position, so
            // position 1 is field 3 and position 2 field 4; other shapes take two each, 3 and 4,
            // then 5 and 6.
            if (kw == KW_CME1) {
                int k = 3;
                steel(k++, c.steel[0][0]);
                const int tube1 = tube;
                if (!tube1) steel(k++, c.steel[0][1]);
                // Reading the second shape may have changed `tube`. It is put back to the finding
                // of the first shape, so that a position 2 without steel is treated like position
                // 1.
                tube = tube1;
                if (!steel(k++, c.steel[1][0])) c.steel[1][0] = c.steel[0][0];
                if (!tube) {
                    if (!steel(k, c.steel[1][1])) c.steel[1][1] = c.steel[0][1];
                }
            } else {
                // KW_CME2 has three fields per position (outline, bars, hoops), so the positions
                // start at 3 and 6. KW_CME3 has two steel fields in addition, five in all, and
                // starts at 3 and 8.
                const int base[2] = {3, kw == KW_CME2 ? 6 : 8};
                int tube_first = 0;
                for (int pos = 0; pos < 2; ++pos) {
                    int k = base[pos];
                    ColumnRC& rc = c.rc[static_cast<std::size_t>(pos)];
                    bool ok2 = true;
                    // The flags stand for outline, first steel, second steel, main bars and hoops;
                    // they are used below only for position 2, to decide what comes from position
                    // 1.
                    std::array<bool, 5> given{};
                    given[0] = READ_COLUMN_RC_SIZE(f[k++], rc, ok2) == FIELD_VALUE;
                    readable = readable && ok2;
                    if (kw == KW_CME3) {
                        tube = pos == 0 ? 0 : tube_first;   // a position 2 without steel keeps position 1's
                        given[1] = steel(k++, c.steel[static_cast<std::size_t>(pos)][0]);
                        if (pos == 0) tube_first = tube;
                        if (!tube) given[2] = steel(k, c.steel[static_cast<std::size_t>(pos)][1]);
                        // The second steel field keeps its place even when a tube leaves it
                        // unread, so the bars stay at field 6 or 11. This differs from KW_CME1,
                        // where the fields move up.
                        ++k;
                    }
                    given[3] = READ_COLUMN_MAIN_BARS(f[k++], rc, ok2) == FIELD_VALUE;
                    readable = readable && ok2;
                    given[4] = READ_HOOPS(f[k], rc, ok2) == FIELD_VALUE;
                    readable = readable && ok2;
                    if (pos == 1) {
                        const ColumnRC& p1 = c.rc[0];
                        if (!given[0]) rc.b = p1.b, rc.d = p1.d;
                        if (kw == KW_CME3 && !given[1]) c.steel[1][0] = c.steel[0][0];
                        if (kw == KW_CME3 && !given[2]) c.steel[1][1] = c.steel[0][1];
                        if (!given[3]) rc.bars = p1.bars, rc.bar = p1.bar;
                        if (!given[4]) rc.hoop1 = p1.hoop1, rc.hoop2 = p1.hoop2, rc.hoopBar = p1.hoopBar,
                                       rc.pitch = p1.pitch;
                    }
                }
            }
            // The readability of the whole card is collected and tested once, so the message names
            // the card line but no field.
            if (!readable) return refuse_card(store, line, "断面が読めません", error);
            r.push_back(c);
            return true;
        });
        if (!ok) {
            cm.clear();
            return false;
        }
    }
    cm = r;
    return true;
}

bool READ_BRACE_SECTIONS(std::vector<BraceSection>& bm, const Mat3Grades& mat3, const CardStore& store,
                         CardError& error)
{
    std::vector<BraceSection> r;
    const bool ok = each_card(KW_BME1, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        BraceSection b;
        READ_NAME4(f[1], b.name);
        READ_LETTER_CODE(f[2], b.type);
        double area = 0.0, slender = 0.0;
        bool readable = true;
        READ_BRACE(f[3], mat3, area, b.grade, readable);
        if (!readable) return refuse_card(store, line, "ブレース " + field_text(f[3]), error);
        // A slenderness that is not given is accepted and stays 0; one that is given but is not a
        // number is refused.
        if (FIELD_KIND(f[4]) == FIELD_VALUE && !READ_NUMBER(f[4], slender))
            return refuse_card(store, line, "細長比 " + field_text(f[4]), error);
        b.area = static_cast<float>(area);
        b.slenderness = static_cast<float>(slender);
        r.push_back(b);
        return true;
    });
    bm = ok ? r : std::vector<BraceSection>{};
    return ok;
}

// The first match wins, so where two sections share a name and overlap in levels, the earlier
// record is used. With a name in record 1 for levels 2 to 4 and record 2 for 5 to 7, level 5
// returns 2. The result is 1-based so that 0 can mean no section.
int FIND_GM_SECTION(const std::string& name, const int& level, const std::vector<GirderSection>& gm)
{
    for (std::size_t n = 0; n < gm.size(); ++n)
        if (gm[n].name == name && gm[n].first <= level && level <= gm[n].last) return static_cast<int>(n) + 1;
    return 0;
}

// Same search as for girders; the column placement passes the lower level of the story as `level`.
int FIND_CM_SECTION(const std::string& name, const int& level, const std::vector<ColumnSection>& cm)
{
    for (std::size_t n = 0; n < cm.size(); ++n)
        if (cm[n].name == name && cm[n].first <= level && level <= cm[n].last) return static_cast<int>(n) + 1;
    return 0;
}

// Brace sections have no level range, so the name alone decides and the first of two equal names
// is taken.
int FIND_BM_SECTION(const std::string& name, const std::vector<BraceSection>& bm)
{
    for (std::size_t n = 0; n < bm.size(); ++n)
        if (bm[n].name == name) return static_cast<int>(n) + 1;
    return 0;
}

}  // namespace sm

namespace sm {

// Girders lie on levels and have nz layers, while columns and braces stand in stories and have nz
// - 1. Girders and braces have two directions per point, hence the factor 2. Calling this again
// discards the placed members and the support records.
void Placements::allocate(int nx, int ny, int nz)
{
    ix = nx;
    iy = ny;
    iz = nz;
    const auto points = static_cast<std::size_t>(std::max(nx, 0) * std::max(ny, 0));
    girder.assign(points * 2 * static_cast<std::size_t>(std::max(nz, 0)), {0, 0, 0});
    column.assign(points * static_cast<std::size_t>(std::max(nz - 1, 0)), {0, 0, 0, 0, 0});
    brace.assign(points * 2 * static_cast<std::size_t>(std::max(nz - 1, 0)), 0);
    roll.clear();
    fix.clear();
}

// j runs fastest, then i, then direction, then level, all 1-based. With ix = 3 and iy = 4, (2, 1,
// 1, 1) is index 1 and (1, 1, 2, 1) is index 12. Arguments must lie within the grid.
std::size_t Placements::gi(int j, int i, int d, int k) const
{
    return static_cast<std::size_t>((((k - 1) * 2 + (d - 1)) * ix + (i - 1)) * iy + (j - 1));
}

// The same order as GridPoints::at, without a direction; k is the story above level k, so it ends
// at iz - 1.
std::size_t Placements::ci(int j, int i, int k) const
{
    return static_cast<std::size_t>(((k - 1) * ix + (i - 1)) * iy + (j - 1));
}

// The formula of gi, but k counts stories and ends at iz - 1.
std::size_t Placements::bi(int j, int i, int d, int k) const
{
    return static_cast<std::size_t>((((k - 1) * 2 + (d - 1)) * ix + (i - 1)) * iy + (j - 1));
}

namespace {

// The line of field 1: its index and group (1 X-group, 2 Y-group), and the
// last line of a range of parallel lines.
bool axis_line(const std::string& field, const NameList& cx, const NameList& cy, int& line, int& last, int& group,
               const CardStore& store, int card, CardError& error)
{
    line = last = group = 0;
    if (READ_AXIS_RANGE(field, cx, cy, line, last, group) != FIELD_VALUE || line < 1 || last < line)
        return refuse_card(store, card, "通り " + field_text(field) + " がありません", error);
    return true;
}

// `top` is iz for girders and supports and iz - 1 for columns and braces, which need a level above
// them. A level field that is not a value means the full range 1..top.
bool levels(const std::string& field, const NameList& cz, int top, int& a, int& b, const CardStore& store, int card,
            CardError& error)
{
    a = b = 0;
    if (FIELD_KIND(field) != FIELD_VALUE) {
        a = 1;
        b = top;
        return true;
    }
    READ_LEVEL_RANGE(field, cz, a, b);
    if (a < 1 || b < a) return refuse_card(store, card, "階 " + field_text(field) + " がありません", error);
    if (b > top) return refuse_card(store, card, "階 " + field_text(field) + " は最上階より上です", error);
    return true;
}

// A range of positions along a line of `group`, named by the lines of the
// other group; at most `count` positions.
bool positions(const std::string& field, const NameList& cx, const NameList& cy, int group, int count, int& a,
               int& b, const CardStore& store, int card, CardError& error)
{
    a = b = 0;
    int list = 0;
    READ_AXIS_RANGE(field, group == 1 ? cy : cx, NameList{}, a, b, list);
    if (a < 1 || b < a || b > count) return refuse_card(store, card, "位置 " + field_text(field) + " がありません", error);
    return true;
}

}  // namespace

// PLM1 writes the signed section words and PIN1 then sets end flags beside them. A positive word
// starts a girder, a negative one continues the girder of the span before it, and 0 is no girder.
// Both steps work on the copy q, so `p` changes only when the cards of both kinds were accepted.
bool READ_GIRDER_PLACEMENT(Placements& p, const std::vector<GirderSection>& gm, const NameList& cx,
                           const NameList& cy, const NameList& cz, const CardStore& store, CardError& error)
{
    Placements q = p;
    // One remembered word per level, since the same name can lead to different records on
    // different levels.
    std::vector<int> memory(static_cast<std::size_t>(q.iz), 0);
    bool ok = each_card(KW_PLM1, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, last = 0, group = 0, k1 = 0, k2 = 0;
        if (!axis_line(f[1], cx, cy, a, last, group, store, line, error) ||
            !levels(f[2], cz, q.iz, k1, k2, store, line, error))
            return false;
        const int spans = (group == 1 ? q.iy : q.ix) - 1;
        if (f.count() - 2 > spans) return refuse_card(store, line, "スパン数より多くの名前があります", error);
        for (int m = 3; m <= f.count(); ++m) {
            const int span = m - 2;
            const int kind = FIELD_KIND(f[m]);
            // An omitted span leaves the entry alone and breaks the chain: a "same" field right
            // after it finds 0 in memory and writes 0.
            if (kind == FIELD_OMITTED) {
                std::fill(memory.begin(), memory.end(), 0);
                continue;
            }
            std::string name;
            READ_NAME4(f[m], name);
            bool anywhere = kind == FIELD_SAME;
            for (int k = k1; k <= k2; ++k) {
                int v = 0;
                if (kind == FIELD_SAME) {
                    v = memory[static_cast<std::size_t>(k - 1)];
                } else {
                    // The name is looked up on each level, and levels outside its sections get 0.
                    // If it exists only for levels 2 and 3, a card for levels 1 to 4 writes 0, r,
                    // r, 0. The card is refused only if no level has the name.
                    v = FIND_GM_SECTION(name, k, gm);
                    // Stored negated, so that following "same" fields write continuation words
                    // which GIRDER_RUN joins to this span.
                    memory[static_cast<std::size_t>(k - 1)] = -v;
                    anywhere = anywhere || v != 0;
                }
                const int j = group == 1 ? span : a, i = group == 1 ? a : span;
                q.G(j, i, group, k)[0] = v;
            }
            if (!anywhere) return refuse_card(store, line, "大梁 " + field_text(f[m]) + " がありません", error);
        }
        return true;
    });
    ok = ok && each_card(KW_PIN1, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, last = 0, group = 0;
        if (!axis_line(f[1], cx, cy, a, last, group, store, line, error)) return false;
        const int spans = (group == 1 ? q.iy : q.ix) - 1;
        // Fields come in threes: spans, levels and the code of the pinned ends.
        for (int m = 2; m + 2 <= f.count(); m += 3) {
            int s1 = 0, s2 = 0, k1 = 0, k2 = 0;
            if (!positions(f[m], cx, cy, group, spans, s1, s2, store, line, error) ||
                !levels(f[m + 1], cz, q.iz, k1, k2, store, line, error))
                return false;
            const std::string code = f[m + 2];
            const bool first = code[0] == 'L';
            // L is the first end, R the second, and LR both. For a one-letter code, code[1] is the
            // terminating null and does not match.
            const bool second = code[0] == 'R' || code[1] == 'R';
            for (int s = s1; s <= s2; ++s)
                for (int k = k1; k <= k2; ++k) {
                    auto& e = group == 1 ? q.G(s, a, 1, k) : q.G(a, s, 2, k);
                    // Flags are only set, never cleared, so cards on the same girder add up.
                    if (first) e[1] = 1;
                    if (second) e[2] = 1;
                }
        }
        return true;
    });
    if (ok) p = q;
    return ok;
}

// Works like the girder placement on a copy, with PLM2 before PIN2, but a card's name covers the
// crossing on each line of the range a..b. Here a negative word continues the column from the
// story below.
bool READ_COLUMN_PLACEMENT(Placements& p, const std::vector<ColumnSection>& cm, const NameList& cx,
                           const NameList& cy, const NameList& cz, const CardStore& store, CardError& error)
{
    Placements q = p;
    bool ok = each_card(KW_PLM2, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, b = 0, group = 0, k1 = 0, k2 = 0;
        if (!axis_line(f[1], cx, cy, a, b, group, store, line, error) ||
            !levels(f[2], cz, q.iz - 1, k1, k2, store, line, error))
            return false;
        const int crossings = group == 1 ? q.iy : q.ix;
        if (f.count() - 2 > crossings) return refuse_card(store, line, "交点数より多くの名前があります", error);
        for (int m = 3; m <= f.count(); ++m) {
            const int c = m - 2;
            const int kind = FIELD_KIND(f[m]);
            if (kind == FIELD_OMITTED) continue;
            std::string name;
            READ_NAME4(f[m], name);
            bool anywhere = kind == FIELD_SAME;
            for (int k = k1; k <= k2; ++k)
                for (int l = a; l <= b; ++l) {
                    const int j = group == 1 ? c : l, i = group == 1 ? l : c;
                    int v = 0;
                    if (kind == FIELD_SAME) {
                        // The record comes from story k2 at the same crossing, so an earlier card
                        // must have placed it or the result is 0. The abs makes a word of either
                        // sign a continuation; a plain minus would turn a continuation into a new
                        // column.
                        v = -std::abs(q.C(j, i, k2)[0]);
                    } else {
                        v = FIND_CM_SECTION(name, k, cm);
                        anywhere = anywhere || v != 0;
                    }
                    q.C(j, i, k)[0] = v;
                }
            if (!anywhere) return refuse_card(store, line, "柱 " + field_text(f[m]) + " がありません", error);
        }
        return true;
    });
    ok = ok && each_card(KW_PIN2, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, last = 0, group = 0;
        if (!axis_line(f[1], cx, cy, a, last, group, store, line, error)) return false;
        const int crossings = group == 1 ? q.iy : q.ix;
        for (int m = 2; m + 2 <= f.count(); m += 3) {
            int c1 = 0, c2 = 0, k1 = 0, k2 = 0;
            if (!positions(f[m], cx, cy, group, crossings, c1, c2, store, line, error) ||
                !levels(f[m + 1], cz, q.iz - 1, k1, k2, store, line, error))
                return false;
            const std::string code = f[m + 2];
            // T pins the top, B the bottom, and TB both.
            const bool top = code[0] == 'T';
            const bool bottom = code[0] == 'B' || code[1] == 'B';
            // A column has two pairs of end flags, one for each frame it belongs to: slots 1 and 2
            // for its X-group line, 3 and 4 for its Y-group line.
            const std::size_t w = group == 1 ? 1 : 3;
            for (int c = c1; c <= c2; ++c)
                for (int k = k1; k <= k2; ++k) {
                    auto& e = group == 1 ? q.C(c, a, k) : q.C(a, c, k);
                    if (top) e[w] = 1;
                    if (bottom) e[w + 1] = 1;
                }
        }
        return true;
    });
    if (ok) p = q;
    return ok;
}

bool READ_BRACE_PLACEMENT(Placements& p, const std::vector<BraceSection>& bm, const NameList& cx,
                          const NameList& cy, const NameList& cz, const CardStore& store, CardError& error)
{
    Placements q = p;
    const bool ok = each_card(KW_PLM3, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, last = 0, group = 0, k1 = 0, k2 = 0;
        if (!axis_line(f[1], cx, cy, a, last, group, store, line, error) ||
            !levels(f[2], cz, q.iz - 1, k1, k2, store, line, error))
            return false;
        const int spans = (group == 1 ? q.iy : q.ix) - 1;
        if (f.count() - 2 > spans) return refuse_card(store, line, "スパン数より多くの名前があります", error);
        // One value is enough because brace sections do not depend on the level, and it starts at
        // 0 on each card. A "same" field therefore needs a name earlier on the same card.
        int memory = 0;
        for (int m = 3; m <= f.count(); ++m) {
            const int span = m - 2;
            const int kind = FIELD_KIND(f[m]);
            if (kind == FIELD_OMITTED) {
                memory = 0;
                continue;
            }
            int v = memory;
            if (kind != FIELD_SAME) {
                std::string name;
                READ_NAME4(f[m], name);
                v = FIND_BM_SECTION(name, bm);
                // With no level range there is no partial match, so an unknown name is refused at
                // once.
                if (v == 0) return refuse_card(store, line, "ブレース " + field_text(f[m]) + " がありません", error);
                memory = -v;
            }
            // A positive word starts a brace. The negative word of a "same" field marks the span
            // as a continuation, which the sizing does not count again.
            for (int k = k1; k <= k2; ++k) q.B(group == 1 ? span : a, group == 1 ? a : span, group, k) = v;
        }
        return true;
    });
    if (ok) p = q;
    return ok;
}

// Only ranges are collected here; they become support flags in the Sizer. `p` supplies the grid
// size for the checks. Reading replaces the earlier list of this kind, even by an empty one when
// there are no such cards.
bool READ_SUPPORT_CARDS(Placements& p, const int& kind, const NameList& cx, const NameList& cy, const NameList& cz,
                        const CardStore& store, CardError& error)
{
    std::vector<std::array<int, 6>> r;
    const bool ok = each_card(kind == 1 ? KW_ROLL : KW_FIX1, store, [&](int line, int n) {
        CardFields f;
        if (!split(store, line, n, f, error)) return false;
        int a = 0, last = 0, group = 0;
        if (!axis_line(f[1], cx, cy, a, last, group, store, line, error)) return false;
        const int crossings = group == 1 ? p.iy : p.ix;
        for (int m = 2; m + 1 <= f.count(); m += 2) {
            int c1 = 0, c2 = 0, k1 = 0, k2 = 0;
            if (!positions(f[m], cx, cy, group, crossings, c1, c2, store, line, error) ||
                !levels(f[m + 1], cz, p.iz, k1, k2, store, line, error))
                return false;
            // The order line, group, first and last position, first and last level is what
            // Sizer::supports reads by index.
            r.push_back({a, group, c1, c2, k1, k2});
        }
        return true;
    });
    if (ok) (kind == 1 ? p.roll : p.fix) = r;
    return ok;
}

// `family` is 1 for a member on an X-group line, 2 on a Y-group line and 0 for a point. With
// direction 1 and frame 2, points and X members on i = 2 are selected and no Y member is. The
// index that does not matter is not looked at, so callers may pass 0 for it.
int FRAME_SELECTED(const int& j, const int& i, const int& direction, const int& frame, const int& family)
{
    if (frame == 0) return 1;
    if (direction == 1) return family == 2 ? 0 : i == frame;
    if (direction == 2) return family == 1 ? 0 : j == frame;
    return family == 0;
}

// Finds how far the girder that starts at (j, i) reaches and which section position applies at
// each end. `last` is the last span of the run, so its far end lies on line last + 1. With words
// 5, -5, -5, 0 from span 1, `last` is 3.
void GIRDER_RUN(const Placements& p, const std::vector<GirderSection>& gm, const int& k, const int& d, const int& i,
                const int& j, int& last, int& end_code)
{
    const int start = d == 1 ? j : i;
    const int end = (d == 1 ? p.iy : p.ix) - 1;
    auto word = [&](int s) { return d == 1 ? p.G(s, i, 1, k)[0] : p.G(j, s, 2, k)[0]; };
    int e = start;
    while (e < end && word(e + 1) < 0) ++e;
    last = e;
    const int record = std::abs(word(start));
    // f and g are the positions at the first and second end. 1 and 3 hold for sections without
    // special locations, and also when there is no valid record.
    int f = 1, g = 3;
    if (record >= 1 && record <= static_cast<int>(gm.size())) {
        const GirderSection& s = gm[static_cast<std::size_t>(record - 1)];
        // Location 3 looks at the neighbours: an end that meets another girder takes position 3, a
        // free end takes position 1. A run starting at span 1 has no neighbour before it.
        if (s.location == 3) {
            f = start > 1 && word(start - 1) != 0 ? 3 : 1;
            g = e < end && word(e + 1) != 0 ? 3 : 1;
        } else if (s.location == 4) {
            // Location 4 gives position 1 only to the end on the named line; an end elsewhere
            // takes 3. The second end is compared with e + 1 because span e ends on that line.
            f = g = 3;
            // Group 1 is a Y-group line, which crosses X-direction runs.
            if ((s.group == 1 ? 1 : 2) == d) {
                if (s.axis == start) f = 1;
                else if (s.axis == e + 1) g = 1;
            }
        }
    }
    // Packs (f, g) into one code: (1, 3) is 1, (1, 1) is 2, (3, 3) is 3 and (3, 1) is 4.
    // END_POSITION unpacks it, so the two must be changed together.
    end_code = f == 1 ? (g == 3 ? 1 : 2) : (g == 3 ? 3 : 4);
}

void COLUMN_RUN(const Placements& p, const int& i, const int& j, const int& k, const int& top, int& last)
{
    // `top` lets the caller stop the run at the edge of its model; iz - 1 keeps the access to
    // story e + 1 inside the array.
    const int end = std::min(top, p.iz - 1);
    int e = k;
    while (e < end && p.C(j, i, e + 1)[0] < 0) ++e;
    last = e;
}

// h picks the part of the run (1 first end, 2 middle, 3 second end) and l is the end code of
// GIRDER_RUN. For h = 3 and l = 2, where both ends are alike, the result is position 1. Values out
// of range are clamped to the nearest valid one.
int END_POSITION(const int& h, const int& l)
{
    static const int table[4][3] = {{1, 2, 3}, {1, 2, 1}, {3, 2, 3}, {3, 2, 1}};
    return table[std::clamp(l, 1, 4) - 1][std::clamp(h, 1, 3) - 1];
}

namespace {

// The comparisons here and below are exact, floats included, so sections with the slightest
// difference stay separate entries.
bool same_steel(const SteelShape& a, const SteelShape& b)
{
    return a.dim == b.dim && a.grade1 == b.grade1 && a.grade2 == b.grade2 && a.code == b.code;
}

bool same_girder_rc(const GirderRC& a, const GirderRC& b)
{
    return a.b == b.b && a.d == b.d && a.top1 == b.top1 && a.top2 == b.top2 && a.topTotal == b.topTotal &&
           a.bottom1 == b.bottom1 && a.bottom2 == b.bottom2 && a.bottomTotal == b.bottomTotal && a.bar == b.bar &&
           a.legs == b.legs && a.stirrupBar == b.stirrupBar && a.pitch == b.pitch;
}

bool same_column_rc(const ColumnRC& a, const ColumnRC& b)
{
    return a.b == b.b && a.d == b.d && a.bars == b.bars && a.bar == b.bar && a.hoop1 == b.hoop1 &&
           a.hoop2 == b.hoop2 && a.hoopBar == b.hoopBar && a.pitch == b.pitch;
}

// Odd counts go up to the next even one: 3 becomes 4, 4 stays 4.
int even(int x)
{
    return x % 2 ? x + 1 : x;
}

}  // namespace

// Names, level ranges and locations are not compared, so sections of different names but equal
// content share one entry. pa and pb are 1-based positions. When the X and Y girder models differ,
// sections of different groups are kept apart as well.
int P1_SAME_G(const GirderSection& a, const GirderSection& b, const int& pa, const int& pb, const bool& models_differ)
{
    const auto ia = static_cast<std::size_t>(pa - 1), ib = static_cast<std::size_t>(pb - 1);
    if (!same_steel(a.steel[ia], b.steel[ib]) || !same_girder_rc(a.rc[ia], b.rc[ib])) return 0;
    return models_differ && a.group != b.group ? 0 : 1;
}

// The two shapes are compared in order, so a section with its shapes exchanged counts as
// different. pa and pb are 1 or 2.
int P1_SAME_C(const ColumnSection& a, const ColumnSection& b, const int& pa, const int& pb)
{
    const auto ia = static_cast<std::size_t>(pa - 1), ib = static_cast<std::size_t>(pb - 1);
    return same_steel(a.steel[ia][0], b.steel[ib][0]) && same_steel(a.steel[ia][1], b.steel[ib][1]) &&
           same_column_rc(a.rc[ia], b.rc[ib]);
}

int P1_SAME_B(const BraceSection& a, const BraceSection& b)
{
    return a.type == b.type && a.area == b.area && a.grade == b.grade && a.slenderness == b.slenderness;
}

// The flange count is made even before it is doubled: flange 3 and web 10 give 10 + 2 * 4 + 2 =
// 20.
int FIBER_H_COUNT(const int& flange, const int& web)
{
    return web + 2 * even(flange) + 2;
}

// A second H-like shape adds its own fibres: with counts[4] = 2 and counts[5] = 8, h is 8 + 4 + 2
// = 14 and a cross of two shapes has 28. Tube-like shapes are looked for only in x, and a code not
// listed adds 0.
int FIBER_STEEL_COUNT(const std::array<int, 3>& tube, const std::array<int, 12>& counts, const SteelShape& x,
                      const SteelShape& y)
{
    auto h_like = [](int code) { return code == 1 || code == 2 || code == 11 || code == 12; };
    // The same formula as FIBER_H_COUNT, so the two must stay in step.
    const int h = counts[5] + 2 * even(counts[4]) + 2;
    int n = 0;
    if (h_like(x.code)) n = h;
    else if (x.code == 3 || x.code == 13 || x.code == 23 || x.code == 33) n = 4 + 2 * (tube[1] + tube[2]);
    else if (x.code == 4) n = tube[0];
    if (h_like(y.code)) n += h;
    return n;
}

namespace {

// The sizing of one call: the counts, the lists and the template.
struct Sizer {
    const std::vector<GirderSection>& gm;
    const std::vector<ColumnSection>& cm;
    const std::vector<BraceSection>& bm;
    const Placements& p;
    // s and t are the lowest and highest level of the model, g the lowest level whose girders are
    // counted.
    int s, t, g;
    const LinkSettings& set;
    ModelSize& out;
    // Running totals shared by the four section lists; each list takes its numbers from here, so
    // the order of the steps in run() fixes the section numbers.
    int nextSection = 0, rows = 0;

    bool x_frame() const { return set.direction == 1 && set.frame != 0; }
    bool y_frame() const { return set.direction == 2 && set.frame != 0; }
    bool fam(int j, int i, int family) const { return FRAME_SELECTED(j, i, set.direction, set.frame, family) != 0; }
    int word(int j, int i, int d, int k) const { return p.G(j, i, d, k)[0]; }

    // The class of grid point (j, i) on level k: X spans ending at it, 3
    // per Y span, 10 with a column up or down from it.
    int point_class(int j, int i, int k, bool girders_from_g, int col_low, int col_high) const
    {
        // Spans add up, so 2 is an X girder on both sides, 6 a Y girder on both sides and 4 one of
        // each. A column overrides the sum with 10. The range tests come before the array accesses
        // and keep them inside the grid.
        int c = 0;
        if (!girders_from_g || k >= g) {
            if (j < p.iy && word(j, i, 1, k) != 0) ++c;
            if (j > 1 && word(j - 1, i, 1, k) != 0) ++c;
            if (i < p.ix && word(j, i, 2, k) != 0) c += 3;
            if (i > 1 && word(j, i - 1, 2, k) != 0) c += 3;
        }
        if ((k < col_high && k <= p.iz - 1 && p.C(j, i, k)[0] != 0) || (k > col_low && p.C(j, i, k - 1)[0] != 0))
            c = 10;
        return c;
    }
    // In a single X frame, points that have only Y girders do not belong to the frame, and the
    // reverse holds for a Y frame. Points with a column or with girders of both directions stay.
    bool left_out(int c) const { return (x_frame() && (c == 3 || c == 6)) || (y_frame() && (c == 1 || c == 2)); }

    void add(std::vector<FibreEntry>& list, int record, int position, int fibres)
    {
        // The entry gets the row total before its own fibres are added, which is its offset: after
        // a first section with 20 fibres at 0, the second starts at 20.
        list.push_back({record, position, ++nextSection, rows});
        rows += fibres;
    }

    // Girders are compared only within the list of their own direction, so a section used in both
    // directions gets two entries; their fibre counts can differ.
    void register_girder(int d, int record, int position)
    {
        std::vector<FibreEntry>& list = d == 1 ? out.girderX : out.girderY;
        const GirderSection& r = gm[static_cast<std::size_t>(record - 1)];
        const bool differ = set.modelGirderX != set.modelGirderY;
        for (const FibreEntry& e : list)
            if (P1_SAME_G(gm[static_cast<std::size_t>(e.record - 1)], r, e.position, position, differ)) return;
        const auto& c = set.fibreCounts;
        const int h = d == 1 ? FIBER_H_COUNT(c[0], c[1]) : FIBER_H_COUNT(c[2], c[3]);
        const auto pos = static_cast<std::size_t>(position - 1);
        int n = h;
        // A width of 0 means there is no concrete and the steel count stands alone. Otherwise the
        // concrete grid plus 4 counts, and steel comes on top only if its dim[1] is set: a 2 by 10
        // grid with 20 steel fibres gives 20 + 4 + 20 = 44.
        if (r.rc[pos].b != 0.0f) {
            n = (d == 1 ? c[6] * c[7] : c[8] * c[9]) + 4;
            if (r.steel[pos].dim[1] != 0.0f) n += h;
        }
        add(list, record, position, n);
    }

    void register_column(int record, int position)
    {
        const ColumnSection& r = cm[static_cast<std::size_t>(record - 1)];
        for (const FibreEntry& e : out.column)
            if (P1_SAME_C(cm[static_cast<std::size_t>(e.record - 1)], r, e.position, position)) return;
        const auto pos = static_cast<std::size_t>(position - 1);
        const SteelShape& x = r.steel[pos][0];
        const SteelShape& y = r.steel[pos][1];
        const int steel = FIBER_STEEL_COUNT(set.tubeCounts, set.fibreCounts, x, y);
        int n = steel;
        const ColumnRC& rc = r.rc[pos];
        if (rc.b != 0.0f) {
            // Integer division. Bars 2, 4 and 8 give l = (2 * 6 - 8) / 2 = 2; the first count is
            // not above 2 and adds nothing, the second is and adds 2, so the concrete part is the
            // grid plus 6.
            const int l = (2 * (rc.bars[0] + rc.bars[1]) - rc.bars[2]) / 2;
            n = set.fibreCounts[10] * set.fibreCounts[11] + 4 + (rc.bars[0] > l ? 2 : 0) + (rc.bars[1] > l ? 2 : 0);
            if (x.dim[1] != 0.0f || y.dim[1] != 0.0f) n += steel;
        }
        add(out.column, record, position, n);
    }

    void register_brace(int record)
    {
        const BraceSection& r = bm[static_cast<std::size_t>(record - 1)];
        for (const FibreEntry& e : out.brace)
            if (P1_SAME_B(bm[static_cast<std::size_t>(e.record - 1)], r)) return;
        // Braces have no positions, so 0 is stored, and they use the same two grid counts as the
        // concrete of columns.
        add(out.brace, record, 0, set.fibreCounts[10] * set.fibreCounts[11]);
    }

    void girder_run(int d, int k, int i, int j, int& last)
    {
        const int start = d == 1 ? j : i;
        int code = 1;
        GIRDER_RUN(p, gm, k, d, i, j, last, code);
        // Three spans with 2 divisions give b = 6: six members are counted, but at most three
        // elements, as the inner parts share one. A run of one part has one element.
        const int b = (last - start + 1) * (d == 1 ? set.beamDivX : set.beamDivY);
        out.nm += b;
        out.ne += std::min(b, 3);
        if ((d == 1 ? set.modelGirderX : set.modelGirderY) != 1) return;
        const int record = std::abs(word(j, i, d, k));
        // The first end is registered in each case. The middle exists only from two parts on, and
        // code 2 uses position 1 at both ends, so it needs no entry for the second.
        register_girder(d, record, END_POSITION(1, code));
        if (b >= 2) register_girder(d, record, END_POSITION(2, code));
        if (code != 2) register_girder(d, record, END_POSITION(3, code));
    }

    void supports(const std::vector<std::array<int, 6>>& records, int kind)
    {
        for (const auto& r : records)
            for (int m = r[2]; m <= r[3]; ++m)
                for (int k = r[4]; k <= r[5]; ++k) {
                    if (r[1] == 1) {
                        // When one frame is chosen, records on other lines or of the other group
                        // are skipped.
                        if (set.frame != 0 && !(set.direction == 1 && set.frame == r[0])) continue;
                        auto& w = out.support[p.point(m, r[0], k)];
                        // Kind 1 writes a 0 as well as a -1, so it can release a flag that was set
                        // earlier; kind 2 only sets flags. Where both name a point, the one
                        // applied last wins.
                        if (kind == 1) w[0] = 0, w[1] = -1;
                        else w[0] = w[1] = w[2] = w[5] = -1;
                    } else {
                        if (set.frame != 0 && !(set.direction == 2 && set.frame == r[0])) continue;
                        auto& w = out.support[p.point(r[0], m, k)];
                        if (kind == 1) w[3] = 0, w[4] = -1;
                        else w[3] = w[4] = w[5] = w[2] = -1;
                    }
                }
    }

    void run()
    {
        // 1. Nodes: each grid point once, and the intermediate nodes of the girders.
        for (int k = s; k <= t; ++k)
            for (int i = 1; i <= p.ix; ++i) {
                // Only direction 1 may skip a whole line i. For a single Y frame the chosen line
                // crosses each i, so the points have to be tested one by one.
                if (!fam(0, i, 1) && set.direction == 1) continue;
                for (int j = 1; j <= p.iy; ++j) {
                    if (!fam(j, i, 0)) continue;
                    const int c = point_class(j, i, k, true, s, t);
                    if (c == 0 || left_out(c)) continue;
                    // A point where an X girder starts counts for itself and the inner nodes of
                    // that span: 4 divisions give 1 + 3 = 4. In a Y frame X girders are not
                    // modelled and it counts 1.
                    out.nn += k >= g && j < p.iy && word(j, i, 1, k) != 0 && !y_frame() ? set.beamDivX : 1;
                }
                // Inner nodes of Y girders are added separately, as beamDivY - 1, because their
                // end points were counted above.
                if (i < p.ix && k >= g)
                    for (int j = 1; j <= p.iy; ++j)
                        if (word(j, i, 2, k) != 0 && fam(j, i, 2)) out.nn += set.beamDivY - 1;
            }
        // 2. Girders.
        for (int k = g; k <= t; ++k) {
            if (set.direction == 1 || set.direction == 3 || set.frame == 0)
                for (int i = 1; i <= p.ix; ++i) {
                    if (!fam(0, i, 1)) continue;
                    for (int j = 1, last = 0; j <= p.iy - 1; ++j)
                        if (word(j, i, 1, k) != 0) {
                            girder_run(1, k, i, j, last);
                            // Jumps to the end of the run, and the loop's ++j then goes to the
                            // span behind it. Without this, the continuation spans would be
                            // counted as further girders.
                            j = last;
                        }
                }
            if (set.direction == 2 || set.direction == 3 || set.frame == 0)
                for (int j = 1; j <= p.iy; ++j) {
                    if (!fam(j, 0, 2)) continue;
                    for (int i = 1, last = 0; i <= p.ix - 1; ++i)
                        if (word(j, i, 2, k) != 0) {
                            girder_run(2, k, i, j, last);
                            i = last;
                        }
                }
        }
        // 3. Columns, over the stories of the model.
        for (int i = 1; i <= p.ix; ++i)
            for (int j = 1; j <= p.iy; ++j) {
                if (!fam(j, i, 0)) continue;
                for (int k = s, last = 0; k <= t - 1; ++k) {
                    const int w = p.C(j, i, k)[0];
                    if (w == 0) continue;
                    // The limit t - 1 keeps the run inside the model. Where the model begins in
                    // the middle of a column, w is negative, which is why non-zero words start a
                    // run here and abs is taken below.
                    COLUMN_RUN(p, i, j, k, t - 1, last);
                    for (int m = k; m <= last; ++m) {
                        // Each story counts as its own element and member, although the run shares
                        // one section record.
                        ++out.ne;
                        ++out.nm;
                        if (set.modelColumn == 1) {
                            register_column(std::abs(w), 1);
                            register_column(std::abs(w), 2);
                        }
                    }
                    k = last;
                }
            }
        // 4. Braces: a positive entry starts one; its type gives the diagonals.
        for (int d = 1; d <= 2; ++d)
            for (int a = 1; a <= (d == 1 ? p.ix : p.iy); ++a) {
                if (d == 1 ? !fam(0, a, 1) : !fam(a, 0, 2)) continue;
                for (int span = 1; span <= (d == 1 ? p.iy : p.ix) - 1; ++span)
                    for (int k = s; k <= t - 1; ++k) {
                        const int v = d == 1 ? p.B(span, a, 1, k) : p.B(a, span, 2, k);
                        // Continuation words are negative and stand for no further brace. The test
                        // also keeps the index v - 1 valid.
                        if (v <= 0) continue;
                        const int type = bm[static_cast<std::size_t>(v - 1)].type;
                        // Types 1 and 2 give one diagonal, type 3 two and type 0 none.
                        const int diagonals = (type % 2 == 1 ? 1 : 0) + (type >= 2 ? 1 : 0);
                        for (int n = 0; n < diagonals; ++n) {
                            ++out.ne;
                            ++out.nm;
                            if (set.modelBrace == 1) register_brace(v);
                        }
                    }
            }
        // Both totals are final only now, after girders, columns and braces have been registered.
        out.nf = nextSection;
        out.ns = rows;
        // 7. Supports, 8. the supported points and the pinned column feet.
        supports(p.roll, 1);
        // Runs before the count below, so that points held only by a support card are included in
        // it.
        supports(p.fix, 2);
        for (int k = s; k <= t; ++k)
            for (int i = 1; i <= p.ix; ++i)
                for (int j = 1; j <= p.iy; ++j) {
                    if (!fam(j, i, 0)) continue;
                    // Here girders on all levels and columns of the full height count, not just
                    // those of the model.
                    const int c = point_class(j, i, k, false, 1, p.iz);
                    if (left_out(c)) continue;
                    auto& w = out.support[p.point(j, i, k)];
                    // A column foot on level 1 is pinned by default. This may overwrite a 0 that a
                    // kind 1 support wrote just before.
                    if (k == 1 && c == 10) w[0] = w[1] = w[3] = w[4] = -1;
                    if (c != 0 && std::any_of(w.begin(), w.end(), [](int x) { return x != 0; })) ++out.nr;
                }
        // 9. Explicit supports override the pinned feet.
        if (set.direction != 3) out.nr = out.nn;
        // The supports are applied a second time to restore what the default pinning overwrote.
        // Kind 2 again comes last and wins over kind 1.
        supports(p.roll, 1);
        supports(p.fix, 2);
        out.nl = out.nj = 0;
    }
};

}  // namespace

// The words in `p` must come from the same gm, cm and bm lists, because the Sizer uses them as
// indices into these without testing the upper bound.
void MODEL_SIZING(const std::vector<GirderSection>& gm, const std::vector<ColumnSection>& cm,
                  const std::vector<BraceSection>& bm, const Placements& p, const int& s, const int& t,
                  const LinkSettings& settings, ModelSize& size)
{
    size = ModelSize{};
    // Flags are held for the full grid, not only for levels s to t, because they are indexed with
    // p.point and support records may name any level.
    size.support.assign(static_cast<std::size_t>(std::max(p.ix * p.iy * p.iz, 0)), {0, 0, 0, 0, 0, 0});
    // A model that starts at level 1 includes the girders there; one that starts higher leaves out
    // those on its lowest level and begins at s + 1. The Sizer holds references to these arguments
    // and fills `size` directly.
    Sizer z{gm, cm, bm, p, s, t, s == 1 ? s : s + 1, settings, size};
    z.run();
}

}  // namespace sm
