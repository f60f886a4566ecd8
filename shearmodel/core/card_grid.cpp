// shearmodel/core/card_grid.cpp: spans, grid coordinates, offsets and
// column axial forces of the converted frame.
#include "shearmodel/core/card_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"

namespace sm {

namespace {

// An axis line or range (both ends found, in one group).
bool lines(const std::string& f, const NameList& cx, const NameList& cy, int& a, int& b, int& group,
           const CardStore& store, int line, CardError& error)
{
    // The outputs start at 0, below the 1-based indices, so a line that was not found fails the a
    // < 1 test.
    a = b = group = 0;
    if (READ_AXIS_RANGE(f, cx, cy, a, b, group) != FIELD_VALUE || a < 1 || b < a)
        return refuse_card(store, line, "通り " + field_text(f) + " がありません", error);
    return true;
}

// A range in the given list (1 cx, 2 cy).
bool lines_in(const std::string& f, const NameList& list, int& a, int& b, const CardStore& store, int line,
              CardError& error)
{
    // The second list is passed empty, so a name can match only in `list`. The caller has already
    // chosen the group, so g is dropped.
    int g = 0;
    a = b = 0;
    if (READ_AXIS_RANGE(f, list, NameList{}, a, b, g) != FIELD_VALUE || a < 1 || b < a)
        return refuse_card(store, line, "通り " + field_text(f) + " がありません", error);
    return true;
}

// A level field is mandatory here: one that is not a value is refused, whereas `levels` in
// card_model.cpp reads it as the full height.
bool level_range(const std::string& f, const NameList& cz, int& a, int& b, const CardStore& store, int line,
                 CardError& error)
{
    a = b = 0;
    if (READ_LEVEL_RANGE(f, cz, a, b) != FIELD_VALUE || a < 1 || b < a)
        return refuse_card(store, line, "階 " + field_text(f) + " がありません", error);
    return true;
}

bool number(const std::string& f, double& v, const CardStore& store, int line, CardError& error)
{
    return READ_NUMBER(f, v) || refuse_card(store, line, "数ではありません: " + field_text(f), error);
}

}  // namespace

// The work is done in the locals x, y, z and gp, which are copied out only after the last card
// kind has passed. The steps build on each other: the spans fill the running sums xs, ys and zs,
// these give the regular grid, and the three offset kinds then add to it while measuring distances
// on the unshifted sums.
bool READ_GRID_CARDS(GridPoints& grid, std::vector<float>& sx, std::vector<float>& sy, std::vector<float>& sz,
                     const NameList& cx, const NameList& cy, const NameList& cz, const int& basement,
                     const CardStore& store, CardError& error)
{
    const int ix = static_cast<int>(cx.size()), iy = static_cast<int>(cy.size()), iz = static_cast<int>(cz.size());
    // x runs between Y-group lines, so it has iy - 1 entries, and y has ix - 1. The max keeps an
    // empty name list from turning -1 into a huge unsigned size.
    std::vector<float> x(static_cast<std::size_t>(std::max(iy - 1, 0)), 0.0f),
        y(static_cast<std::size_t>(std::max(ix - 1, 0)), 0.0f), z(static_cast<std::size_t>(std::max(iz - 1, 0)), 0.0f);
    int line = 0, n = 0;
    FIND_CARD(KW_SHA3, 1, store.size(), store, line, n);
    if (line != 0) {
        CardFields f;
        if (!SPLIT_FIELDS_10(2, store, line, n, f)) return refuse_card(store, line, "欄が多すぎます", error);
        char g = 0;
        // One fill position per group, so a group letter that comes back later goes on where it
        // stopped: X, 2*6, Y, 5, X, 7 stores 6, 6, 7 in x and 5 in y.
        std::size_t fill[3] = {0, 0, 0};
        for (int k = 1; k <= f.count(); ++k) {
            char h = 0;
            if (group_letter(f[k], h)) {
                g = h;
                continue;
            }
            if (g == 0) continue;   // before the first group: nothing to fill
            std::vector<float>& list = g == 'X' ? x : g == 'Y' ? y : z;
            std::size_t& at = fill[g == 'X' ? 0 : g == 'Y' ? 1 : 2];
            double count = 0.0, v = 0.0;
            if (!READ_REPEAT_10(f[k], count, v)) return refuse_card(store, line, "数ではありません: " + field_text(f[k]), error);
            for (long c = 0; c < std::lround(count); ++c) {
                // Too many values are refused, but too few are accepted and leave the remaining
                // spans 0.
                if (at >= list.size())
                    return refuse_card(store, line, std::string(1, g) + " の値がスパン数より多くあります", error);
                list[at++] = static_cast<float>(v);
            }
        }
    }
    GridPoints gp;
    gp.ix = ix;
    gp.iy = iy;
    gp.iz = iz;
    gp.xyz.assign(static_cast<std::size_t>(std::max(ix * iy * iz, 0)), {0.0f, 0.0f, 0.0f});
    // The sums are 1-based like the lines, with slot 0 idle, and in double so that rounding to
    // float comes only at the store into gp. Spans 6 and 7 give xs[1] = 0, xs[2] = 6, xs[3] = 13.
    std::vector<double> xs(static_cast<std::size_t>(iy + 1), 0.0), ys(static_cast<std::size_t>(ix + 1), 0.0),
        zs(static_cast<std::size_t>(iz + 1), 0.0);
    for (int j = 2; j <= iy; ++j) xs[static_cast<std::size_t>(j)] = xs[static_cast<std::size_t>(j - 1)] + x[static_cast<std::size_t>(j - 2)];
    for (int i = 2; i <= ix; ++i) ys[static_cast<std::size_t>(i)] = ys[static_cast<std::size_t>(i - 1)] + y[static_cast<std::size_t>(i - 2)];
    for (int k = 2; k <= iz; ++k) zs[static_cast<std::size_t>(k)] = zs[static_cast<std::size_t>(k - 1)] + z[static_cast<std::size_t>(k - 2)];
    // With story heights 4 and 3.5 and basement 1, zs is 0, 4, 7.5 and z0 is zs[2] = 4, so the
    // levels lie at -4, 0 and 3.5. A basement equal to iz has no level above it and takes the top
    // level instead; a value outside 1..iz shifts nothing.
    const double z0 = basement >= 1 && basement <= iz ? zs[static_cast<std::size_t>(basement + 1 <= iz ? basement + 1 : iz)] : 0.0;
    for (int k = 1; k <= iz; ++k)
        for (int i = 1; i <= ix; ++i)
            for (int j = 1; j <= iy; ++j)
                gp.at(j, i, k) = {static_cast<float>(xs[static_cast<std::size_t>(j)]), static_cast<float>(ys[static_cast<std::size_t>(i)]),
                                  static_cast<float>(zs[static_cast<std::size_t>(k)] - z0)};

    bool ok = each_card(KW_SHA4, store, [&](int l, int m) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, l, m, f)) return refuse_card(store, l, "欄が多すぎます", error);
        // Fields come in threes (line, range along it, offsets), and an incomplete last group is
        // not read.
        for (int k = 1; k + 2 <= f.count(); k += 3) {
            int a = 0, last = 0, group = 0, c1 = 0, c2 = 0;
            if (!lines(f[k], cx, cy, a, last, group, store, l, error) ||
                !lines_in(f[k + 1], group == 1 ? cy : cx, c1, c2, store, l, error))
                return false;
            double p = 0, q = 0;
            bool readable = true;
            READ_REAL_PAIR(f[k + 2], p, q, readable);
            if (!readable) return refuse_card(store, l, "数ではありません: " + field_text(f[k + 2]), error);
            // An X-group line is crossed by Y-group lines, so positions on it are measured in xs;
            // for a Y-group line it is the reverse.
            const std::vector<double>& along = group == 1 ? xs : ys;
            const double span = along[static_cast<std::size_t>(c2)] - along[static_cast<std::size_t>(c1)];
            for (int lev = 1; lev <= iz; ++lev)
                for (int c = c1; c <= c2; ++c) {
                    const double d = along[static_cast<std::size_t>(c)] - along[static_cast<std::size_t>(c1)];
                    // The offset goes linearly from p at c1 to q at c2. With xs 0, 6, 13, p = 0
                    // and q = 0.13, the middle line gets 0.13 * 6 / 13 = 0.06. A single position
                    // or a zero span takes p, which avoids dividing by 0.
                    const double off = c1 == c2 || span == 0.0 ? p : p + (q - p) * d / span;
                    auto& pt = group == 1 ? gp.at(c, a, lev) : gp.at(a, c, lev);
                    // The shift is across the line (y for an X-group line) and is added, so cards
                    // that meet at one point accumulate.
                    pt[group == 1 ? 1 : 0] += static_cast<float>(off);
                }
        }
        return true;
    });
    ok = ok && each_card(KW_SHA5, store, [&](int l, int m) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, l, m, f)) return refuse_card(store, l, "欄が多すぎます", error);
        int a = 0, b = 0, group = 0, c1 = 0, c2 = 0, k1 = 0, k2 = 0;
        double v = 0;
        if (!lines(f[1], cx, cy, a, b, group, store, l, error) ||
            !lines_in(f[2], group == 1 ? cy : cx, c1, c2, store, l, error) ||
            !level_range(f[3], cz, k1, k2, store, l, error) || !number(f[4], v, store, l, error))
            return false;
        const double H = zs[static_cast<std::size_t>(k2)] - zs[static_cast<std::size_t>(k1)];
        // A single level or stories without height give nothing to grow over; the card is passed
        // over without an error.
        if (H <= 0.0) return true;
        // Level k1 is the foot of the slope and stays in place, and levels above k2 are not moved.
        // With zs 0, 4, 10 and v = 0.3, the three levels move by 0, 0.12 and 0.3.
        for (int k = k1 + 1; k <= k2; ++k) {
            const double h = zs[static_cast<std::size_t>(k)] - zs[static_cast<std::size_t>(k1)];
            for (int line2 = a; line2 <= b; ++line2)
                for (int c = c1; c <= c2; ++c) {
                    auto& pt = group == 1 ? gp.at(c, line2, k) : gp.at(line2, c, k);
                    // Unlike SHA4, this shift is along the line: x for an X-group line, y for a
                    // Y-group line.
                    pt[group == 1 ? 0 : 1] += static_cast<float>(v * h / H);
                }
        }
        return true;
    });
    ok = ok && each_card(KW_SHA6, store, [&](int l, int m) {
        CardFields f;
        if (!SPLIT_FIELDS_60(2, store, l, m, f)) return refuse_card(store, l, "欄が多すぎます", error);
        int k1 = 0, k2 = 0, a = 0, b = 0, group = 0, c1 = 0, c2 = 0;
        double v = 0;
        if (!level_range(f[1], cz, k1, k2, store, l, error) || !lines(f[2], cx, cy, a, b, group, store, l, error) ||
            !lines_in(f[3], group == 1 ? cy : cx, c1, c2, store, l, error) || !number(f[4], v, store, l, error))
            return false;
        for (int line2 = a; line2 <= b; ++line2)
            for (int c = c1; c <= c2; ++c) (group == 1 ? gp.at(c, line2, k1) : gp.at(line2, c, k1))[2] += static_cast<float>(v);
        return true;
    });
    if (!ok) return false;
    grid = gp;
    sx = x;
    sy = y;
    sz = z;
    return true;
}

bool READ_AXF1_CARDS(std::vector<float>& forces, const Placements& p, const NameList& cx, const NameList& cy,
                     const NameList& cz, const CardStore& store, CardError& error)
{
    std::vector<float> f(static_cast<std::size_t>(std::max(p.ix * p.iy * (p.iz - 1), 0)), 0.0f);
    const bool ok = each_card(KW_AXF1, store, [&](int l, int m) {
        CardFields fl;
        if (!SPLIT_FIELDS_60(2, store, l, m, fl)) return refuse_card(store, l, "欄が多すぎます", error);
        int a = 0, b = 0, group = 0, k1 = 0, k2 = 0;
        if (!lines(fl[1], cx, cy, a, b, group, store, l, error) || !level_range(fl[2], cz, k1, k2, store, l, error))
            return false;
        // Forces belong to stories, and the top level iz has no story above it, so iz - 1 is the
        // last level that can be named.
        if (k1 > p.iz - 1) return refuse_card(store, l, "階 " + field_text(fl[2]) + " は最上階より上です", error);
        const int crossings = group == 1 ? p.iy : p.ix;
        if (fl.count() - 2 > crossings) return refuse_card(store, l, "交点数より多くの値があります", error);
        for (int k = 3; k <= fl.count(); ++k) {
            // A field that is not a value leaves the entry as it is, either 0 or what an earlier
            // card gave.
            if (FIELD_KIND(fl[k]) != FIELD_VALUE) continue;
            double v = 0;
            if (!number(fl[k], v, store, l, error)) return false;
            for (int line2 = a; line2 <= b; ++line2)
                f[group == 1 ? p.point(k - 2, line2, k1) : p.point(line2, k - 2, k1)] = static_cast<float>(v);
        }
        return true;
    });
    if (!ok) return false;
    // The loop must run upward: the entry of story k + 1 has to be still the given total when it
    // is taken off story k. Totals 100, 60, 25 become 40, 35, 25. The top story has nothing above
    // it and keeps its value, as does a story without a column.
    for (int k = 1; k <= p.iz - 2; ++k)
        for (int i = 1; i <= p.ix; ++i)
            for (int j = 1; j <= p.iy; ++j)
                if (p.C(j, i, k)[0] != 0) f[p.point(j, i, k)] -= f[p.point(j, i, k + 1)];
    forces = f;
    return true;
}

bool READ_IKD_STORY_VALUES(std::vector<float>& values, const std::vector<float>& heights, const int& r,
                           const int& s, const CardStore& ikd, CardError& error)
{
    std::vector<float> v(static_cast<std::size_t>(std::max(r, 0)), 0.0f);
    for (int n = 1; n <= r; ++n) {
        // For s = 2 and r = 3 the model stories 1 to 3 take the building stories 2 to 4. Stories
        // outside `heights` stay 0.
        const int story = s - 1 + n;
        if (story >= 1 && story <= static_cast<int>(heights.size()))
            v[static_cast<std::size_t>(n - 1)] = heights[static_cast<std::size_t>(story - 1)];
    }
    // In the second file's own table SHA3 is keyword 2.
    int line = 0, count = 0;
    FIND_CARD(2, 1, ikd.size(), ikd, line, count);
    if (line != 0) {
        CardFields f;
        if (!SPLIT_FIELDS_10(2, ikd, line, count, f)) return refuse_card(ikd, line, "欄が多すぎます", error);
        int k = 1;
        char g = 0;
        while (k <= f.count() && !(group_letter(f[k], g) && g == 'Z')) ++k;
        int story = 0;   // building stories from the first
        // The ++k steps past the letter Z. If no Z was found, k is already beyond the last field
        // and the heights stand.
        for (++k; k <= f.count(); ++k) {
            if (group_letter(f[k], g)) break;
            double n = 0.0, value = 0.0;
            if (!READ_REPEAT_10(f[k], n, value)) return refuse_card(ikd, line, "数ではありません: " + field_text(f[k]), error);
            for (long c = 0; c < std::lround(n); ++c) {
                // `story` also counts values below the model, so the later ones keep their place:
                // with s = 2, 3*4 gives model stories 0, 1 and 2, of which 0 is dropped.
                const int model_story = ++story - (s - 1);
                if (model_story >= 1 && model_story <= r) v[static_cast<std::size_t>(model_story - 1)] = static_cast<float>(value);
            }
        }
    }
    values = v;
    return true;
}

}  // namespace sm
