// modelwork/sections/special_sections.cpp, namespace mw
#include "modelwork/sections/special_sections.h"

#include "modelwork/sections/arb_sections.h"
#include "modelwork/sections/fibre_materials.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mw {

namespace {

// Integer-valued words round half away from zero.
int rounded(float v) { return static_cast<int>(std::lround(v)); }

// One section being generated: its records and where its parts go.
struct Section {
    int number = 0;                                   // 1-based
    FiberSectionRecord& rec;
    std::vector<FiberPartRecord>& parts;
    std::vector<SectionParamRecord>& params;
    int n = 0, shape = 0, first_param = 0, p0 = 0, type = 0;

    float word(int w) const { return rec.values[w]; }
    FiberPartRecord& part(int k) { return parts[std::size_t(p0 + k - 1)]; }   // k 1-based
    const SectionParamRecord& param(int j) const { return params[std::size_t(first_param + j - 1)]; }   // j 0-based
    bool has_params(int count) const
    {
        return first_param >= 1 && std::size_t(first_param - 1 + count) <= params.size();
    }
    void place(int k, float area, float y, float z)
    {
        FiberPartRecord& f = part(k);
        f.values[1] = area;
        f.values[2] = y;
        f.values[3] = z;
    }
    int hysteresis(int j = 0) const { return rounded(param(j).values[2]); }
};

using Result = const char*;   // nullptr: generated; else why refused
constexpr float PI_AREA = 3.1415925f;

Result need(const Section& s, long parts, int records)
{
    if (parts > s.n) return "the layout needs more parts than the section reserves";
    if (!s.has_params(records)) return "the section's parameter records lie outside the model";
    return nullptr;
}

// One fibre of a steel layout, before it is written.
struct Fibre { float area = 0, y = 0, z = 0; };

// Writes a layout from part `first` on, shifted by (dy, dz), each fibre
// with the material of record p. Returns the parts written.
int place_all(Section& s, int first, const std::vector<Fibre>& fibres, const SectionParamRecord& p, float dy = 0,
              float dz = 0)
{
    const int h = rounded(p.values[2]);
    int k = first;
    for (const Fibre& f : fibres) {
        s.place(k, f.area, f.y + dy, f.z + dz);
        SET_PART_MATERIAL(h, p, s.part(k));
        ++k;
    }
    return int(fibres.size());
}

// A pipe of outer diameter d and wall t: n fibres on the mid radius from
// the positive y axis on, counter-clockwise.
std::vector<Fibre> pipe_fibres(int n, float d, float t)
{
    std::vector<Fibre> out;
    const float ri = 0.5f * d - t, ro = ri + t, rm = ri + 0.5f * t;
    const float area = (ro * ro - ri * ri) * PI_AREA / float(n);
    const float step = 6.283185f / float(n);
    for (int k = 1; k <= n; ++k) {
        const float a = float(k - 1) * step;
        out.push_back({area, rm * std::cos(a), rm * std::sin(a)});
    }
    return out;
}

Result pipe(Section& s)
{
    if (s.n <= 0) return nullptr;   // no fibres asked for
    if (Result r = need(s, s.n, 1)) return r;
    place_all(s, 1, pipe_fibres(s.n, s.word(3), s.word(4)), s.param(0));
    return nullptr;
}

// A box of width b and depth d, side plates tb and top and bottom plates
// td thick: the four corners, nb fibres across the top and then the bottom
// plate, nd down the left and then the right side plate.
std::vector<Fibre> box_fibres(int nb, int nd, float b, float d, float tb, float td)
{
    std::vector<Fibre> out;
    const float h = (b - tb) / 2, m = (d - td) / 2;
    const float corner[4][2] = {{-h, m}, {h, m}, {-h, -m}, {h, -m}};
    for (const auto& c : corner) out.push_back({tb * td, c[0], c[1]});
    if (nb > 0) {
        const float a = (b - 2 * tb) / float(nb);
        for (float z : {m, -m})
            for (int i = 1; i <= nb; ++i) out.push_back({a * td, -b / 2 + tb + (float(i) - 0.5f) * a, z});
    }
    if (nd > 0) {
        const float c = (d - 2 * td) / float(nd);
        for (float y : {-h, h})
            for (int i = 1; i <= nd; ++i) out.push_back({tb * c, y, d / 2 - td - (float(i) - 0.5f) * c});
    }
    return out;
}

Result BOX_SECTION_FIBRES(Section& s)
{
    const int nb = rounded(s.word(3)), nd = rounded(s.word(4));
    if (nb < 0 || nd < 0) return "a negative division count";
    if (Result r = need(s, 4L + 2L * nb + 2L * nd, 1)) return r;
    place_all(s, 1, box_fibres(nb, nd, s.word(5), s.word(6), s.word(7), s.word(8)), s.param(0));
    return nullptr;
}

// An H of flange width b, depth d, web tw and flanges tf, in its own axes:
// x across the web, w along it (the flanges at w = +-(d - tf)/2). Pieces
// of it are written flange by flange: `flanges` lists the flanges (+1,
// -1) whose junction squares come first and whose fibres follow (nf / 2
// each side of the web), then nw web fibres from w = wa to w = wb.
struct HShape {
    float b = 0, d = 0, tw = 0, tf = 0;
    int nf = 0, nw = 0;
    float half() const { return (d - tf) / 2; }
    float inner() const { return d / 2 - tf; }   // the flanges' inner faces
    std::vector<Fibre> piece(std::initializer_list<int> flanges, float wa, float wb, int nw_piece) const
    {
        std::vector<Fibre> out;   // y = x, z = w
        const int c = nf / 2;
        for (int f : flanges) out.push_back({tw * tf, 0, float(f) * half()});
        if (c > 0) {
            const float bw = (b - tw) / float(2 * c);
            for (int f : flanges) {
                for (int i = 1; i <= c; ++i) out.push_back({tf * bw, -b / 2 + (float(i) - 0.5f) * bw, float(f) * half()});
                for (int i = 1; i <= c; ++i) out.push_back({tf * bw, tw / 2 + (float(i) - 0.5f) * bw, float(f) * half()});
            }
        }
        if (nw_piece > 0) {
            const float step = (wb - wa) / float(nw_piece);
            for (int i = 1; i <= nw_piece; ++i) out.push_back({tw * std::fabs(step), 0, wa + (float(i) - 0.5f) * step});
        }
        return out;
    }
    std::vector<Fibre> whole() const { return piece({1, -1}, inner(), -inner(), nw); }
};

Result h_shape(Section& s)
{
    const int nf = rounded(s.word(3)), nw = rounded(s.word(4));
    if (nf < 0 || nw < 0) return "a negative division count";
    if (Result r = need(s, 2L + 4L * (nf / 2) + nw, 1)) return r;
    const HShape h{s.word(5), s.word(6), s.word(7), s.word(8), nf, nw};
    // Only the parts generated take the material: an odd flange count
    // leaves the spare parts empty instead of giving them a material.
    place_all(s, 1, h.whole(), s.param(0));
    return nullptr;
}

// The grid of the timber and solid rectangles: row by row from the top,
// left to right within a row. Returns the parts placed.
int rectangle_grid(Section& s, int nb, int nd, float b, float d)
{
    const float fs = b / float(nb), fy = d / float(nd);
    int k = 0;
    for (int r = 1; r <= nd; ++r)
        for (int i = 1; i <= nb; ++i) s.place(++k, fy * fs, -b / 2 + (float(i) - 0.5f) * fs, d / 2 - (float(r) - 0.5f) * fy);
    return k;
}

// The rings and sectors of a solid circle, from the centre outwards.
int circle_grid(Section& s, int nc, int nr, float radius)
{
    const float w = radius / float(nr), step = 6.283184f / float(nc);
    int k = 0;
    for (int j = 1; j <= nr; ++j) {
        const float outer = float(j) * w, inner = float(j - 1) * w, rm = (float(j) - 0.5f) * w;
        const float area = (outer * outer - inner * inner) * 3.141592f / float(nc);
        for (int i = 1; i <= nc; ++i) {
            const float a = (float(i) - 0.5f) * step;
            s.place(++k, area, rm * std::cos(a), rm * std::sin(a));
        }
    }
    return k;
}

Result timber(Section& s)
{
    const int c1 = rounded(s.word(3)), c2 = rounded(s.word(4));
    if (c1 < 1 || c2 < 1) return "a division count of 0 or less";
    if (s.shape == 5) {
        if (Result r = need(s, long(c1) * c2, 1)) return r;
        const int k = circle_grid(s, c1, c2, s.word(6));
        for (int j = 1; j <= k; ++j) SET_TIMBER_MATERIAL(s.parts, s.p0, s.param(0), j);
    } else {
        const int layers = rounded(s.word(5));
        if (Result r = need(s, long(c1) * c2, layers > 0 ? layers : 1)) return r;
        const int k = rectangle_grid(s, c1, c2, s.word(6), s.word(7));
        // Each layer covers whole rows from the top; a layer count that
        // runs past the grid stops at its last part.
        int next = 1;
        for (int j = 0; j < layers; ++j) {
            const int rows = rounded(s.param(j).values[9]);
            for (int q = 0; q < rows * c1 && next <= k; ++q) SET_TIMBER_MATERIAL(s.parts, s.p0, s.param(j), next++);
        }
        s.rec.values[8] = 0;
    }
    s.rec.values[2] = 1;
    s.rec.values[5] = 0;
    return nullptr;
}

Result solid_rectangle(Section& s)
{
    const int nb = rounded(s.word(3)), nd = rounded(s.word(4));
    if (nb < 1 || nd < 1) return "a division count of 0 or less";
    if (Result r = need(s, long(nb) * nd, 1)) return r;
    const int k = rectangle_grid(s, nb, nd, s.word(6), s.word(7));
    for (int j = 1; j <= k; ++j) SET_PART_MATERIAL(s.hysteresis(), s.param(0), s.part(j));
    return nullptr;
}

Result isolator(Section& s)
{
    const int nc = rounded(s.word(3)), nr = rounded(s.word(4));
    if (nc < 1 || nr < 1) return "a division count of 0 or less";
    if (Result r = need(s, long(nc) * nr, 1)) return r;
    const int k = circle_grid(s, nc, nr, s.word(6));
    for (int j = 1; j <= k; ++j) SET_ISOLATOR_MATERIAL(s.parts, s.p0, s.param(0), j);
    return nullptr;
}

// The three springs of record P into parts first..first+2.
void three_springs(Section& s, int first)
{
    const SectionParamRecord& p = s.param(0);
    for (int i = 0; i < 3; ++i) {
        FiberPartRecord& f = s.part(first + i);
        f.values[0] = p.values[2];
        f.values[1] = p.values[3 + i];
        f.values[4] = p.values[6 + i];
    }
}

Result springs_3(Section& s)
{
    if (Result r = need(s, 3, 1)) return r;
    three_springs(s, 1);
    return nullptr;
}

Result springs_6(Section& s)
{
    if (Result r = need(s, 6, 6)) return r;
    if (s.hysteresis() == 34 || s.hysteresis() == 35) {
        s.rec.values[1] = 4;
        s.rec.values[6] = s.param(0).values[6];
        s.rec.values[7] = s.param(0).values[7];
    }
    for (int i = 0; i < 6; ++i) {
        const SectionParamRecord& p = s.param(i);
        FiberPartRecord& f = s.part(1 + i);
        f.values[0] = p.values[2];
        f.values[1] = i == 5 ? p.values[12] : p.values[3];
        for (int w = 2; w <= 12; ++w) f.values[w] = p.values[w + 11];
    }
    return nullptr;
}

Result wall(Section& s)
{
    const int nt = rounded(s.word(3)), nl = rounded(s.word(4));
    if (nt < 1 || nl < 1) return "a division count of 0 or less";
    if (!s.has_params(2)) return "the section's parameter records lie outside the model";
    const SectionParamRecord& concrete = s.param(0);
    const SectionParamRecord& bars = s.param(1);
    const int arrangement = static_cast<int>(concrete.values[5]);
    const int n = std::max(static_cast<int>(bars.values[3]), 0);
    if (arrangement < 0 || arrangement > 2) return "a bar arrangement other than 0, 1 or 2";
    if (Result r = need(s, long(nt) * nl + n + 3, 2)) return r;

    const float t = s.word(6), l = s.word(7), pitch = concrete.values[8], area = bars.values[22];
    int k = 0;
    for (int r = 1; r <= nt; ++r)
        for (int i = 1; i <= nl; ++i) {
            s.place(++k, (t / float(nt)) * (l / float(nl)), -l / 2 + (float(i) - 0.5f) * l / float(nl),
                    t / 2 - (float(r) - 0.5f) * t / float(nt));
            SET_CONCRETE_MATERIAL(s.part(k), concrete);
        }
    // The rows of the staggered and double arrangements lie 3 either side
    // of the mid-plane; every bar has the bar record's area.
    const int h = arrangement == 0 ? 15 : rounded(bars.values[2]);
    auto bar = [&](float y, float z) {
        s.place(++k, area, y, z);
        SET_PART_MATERIAL(h, bars, s.part(k));
    };
    const int upper = (n + 1) / 2, lower = n / 2;
    if (arrangement == 0) {
        for (int j = 1; j <= n; ++j) bar(-float(n - 1) * pitch / 2 + float(j - 1) * pitch, 0);
    } else if (arrangement == 1) {
        const float start = -float(n - 1) * pitch / 4;
        for (int j = 1; j <= upper; ++j) bar(start + float(j - 1) * pitch, 3);
        for (int j = 1; j <= lower; ++j) bar(start + float(j - 1) * pitch + pitch / 2, -3);
    } else {
        // Double rows: each row centred on the wall; an odd count puts its
        // extra bar on the +3 row rather than leaving it out.
        for (int j = 1; j <= upper; ++j) bar(-float(upper - 1) * pitch / 2 + float(j - 1) * pitch, 3);
        for (int j = 1; j <= lower; ++j) bar(-float(lower - 1) * pitch / 2 + float(j - 1) * pitch, -3);
    }
    three_springs(s, k + 1);
    return nullptr;
}

// Reinforced concrete circle: a core of rings of equal-area fibres, a
// cover ring and one circle of bars on the core's edge.
Result rc_circle(Section& s)
{
    const int nc = rounded(s.word(3)), nr = rounded(s.word(4)), n = std::max(rounded(s.word(5)), 0);
    if (nc < 1 || nr < 1) return "a division count of 0 or less";
    if (!s.has_params(4)) return "the section's parameter records lie outside the model";
    const SectionParamRecord& cover = s.param(0);
    const SectionParamRecord& main = s.param(1);
    const SectionParamRecord& bars = s.param(2);
    const SectionParamRecord& core = s.param(3);
    const float ro = s.word(6), c = bars.values[4], rc = ro - c, w = rc / float(nr);
    const float core_area = 3.141592f * rc * rc / float(nc * nr * nr);
    const float cover_area = 3.141592f * (ro * ro - rc * rc);
    const float q = cover_area / (float(nc) * core_area);
    const float whole = std::floor(q);
    const int m = int(whole) + (q - whole < 0.1f ? 0 : 1);
    if (Result r = need(s, long(nc) * nr * nr + long(nc) * m + n, 4)) return r;

    int k = 0;
    for (int j = 1; j <= nr; ++j) {
        const int count = nc * (2 * j - 1);
        const float radius = (float(j) - 0.5f) * w;
        for (int i = 1; i <= count; ++i) {
            const float a = (float(i) - 0.5f) * 6.283184f / float(count);
            s.place(++k, core_area, radius * std::cos(a), radius * std::sin(a));
            SET_CONCRETE_MATERIAL_SPLIT(s.part(k), cover, core);
        }
    }
    for (int i = 1; i <= nc * m; ++i) {
        const float a = (float(i) - 0.5f) * 6.283184f / float(nc * m), radius = rc + c / 2;
        s.place(++k, cover_area / float(nc * m), radius * std::cos(a), radius * std::sin(a));
        SET_PART_MATERIAL(s.hysteresis(0), cover, s.part(k));
    }
    const int secondary = static_cast<int>(bars.values[0]);
    for (int i = 1; i <= n; ++i) {
        const float a = float(i - 1) * 6.283185f / float(n);
        const bool is_secondary = i % 2 == 0 && i / 2 <= secondary;
        s.place(++k, is_secondary ? bars.values[23] : bars.values[22], rc * std::cos(a), rc * std::sin(a));
        if (is_secondary)
            SET_BAR_MATERIAL(static_cast<int>(bars.values[21]), s.part(k), bars);
        else
            SET_PART_MATERIAL(static_cast<int>(main.values[2]), main, s.part(k));
    }
    return nullptr;
}


// The concrete of a reinforced concrete rectangle: a core of nb x nd fibres
// centred on the origin and the cover around it, 4 + 2 nb + 2 nd fibres.
// Opposite covers of unequal thickness share their mean, so that core and
// cover fill exactly B x D about the centre (the bars keep their own
// distances from each face). Returns the parts placed.
int rc_concrete(Section& s, int nb, int nd, float b, float d, int cover_hysteresis)
{
    const SectionParamRecord& cover = s.param(0);
    const SectionParamRecord& bars = s.param(2);
    const SectionParamRecord& core = s.param(3);
    const float cz = (bars.values[4] + bars.values[5]) / 2, cy = (bars.values[6] + bars.values[7]) / 2;
    const float bc = b - 2 * cy, dc = d - 2 * cz, fb = bc / float(nb), fd = dc / float(nd);
    int k = 0;
    for (int r = 1; r <= nd; ++r)
        for (int i = 1; i <= nb; ++i) {
            s.place(++k, fb * fd, -bc / 2 + (float(i) - 0.5f) * fb, dc / 2 - (float(r) - 0.5f) * fd);
            SET_CONCRETE_MATERIAL_SPLIT(s.part(k), cover, core);
        }
    const int first_cover = k + 1;
    const float ys = (bc + cy) / 2, zs = (dc + cz) / 2;
    auto strip = [&](float z) {
        s.place(++k, cz * cy, -ys, z);
        for (int i = 1; i <= nb; ++i) s.place(++k, cz * fb, -bc / 2 + (float(i) - 0.5f) * fb, z);
        s.place(++k, cz * cy, ys, z);
    };
    strip(zs);
    for (int r = 1; r <= nd; ++r) {
        const float z = dc / 2 - (float(r) - 0.5f) * fd;
        s.place(++k, cy * fd, -ys, z);
        s.place(++k, cy * fd, ys, z);
    }
    strip(-zs);
    for (int j = first_cover; j <= k; ++j) SET_PART_MATERIAL(cover_hysteresis, cover, s.part(j));
    return k;
}

// One bar of a rectangle's layout.
struct Bar {
    float y = 0, z = 0;
    bool secondary = false;
};

// Bar counts are the integer part of their words.
int count_word(float v) { return static_cast<int>(v); }

// OBSTACLE_POSITIONS: h positions on the run s0..s1 around the obstacle
// [e, g]: some before it at equal steps from s0, the rest after it.
std::vector<float> OBSTACLE_POSITIONS(int h, float s0, float s1, float e, float g)
{
    std::vector<float> at;
    const float free = (s1 - s0) - (g - e), d = e - s0;
    const int m = free > 0 ? static_cast<int>(float(h + 2) * d / free + 0.5f) : 0;
    const int before = m > 1 ? std::min(m - 1, h) : 0;
    for (int j = 1; j <= before; ++j) at.push_back(s0 + float(j) * d / float(m));
    const float c = (s1 - g) / float(h - before + 1);
    for (int j = 1; j <= h - before; ++j) at.push_back(g + float(j) * c);
    return at;
}

// h positions on s0..s1: equal gaps, or around the obstacle (lo, hi) in
// mode 1 unless it is (0, 0).
std::vector<float> run_positions(int mode, int h, float s0, float s1, float lo, float hi)
{
    if (mode == 1 && (lo != 0 || hi != 0)) return OBSTACLE_POSITIONS(h, s0, s1, lo, hi);
    std::vector<float> at;
    for (int j = 1; j <= h; ++j) at.push_back(s0 + float(j) * (s1 - s0) / float(h + 1));
    return at;
}

// The faces in the order bottom, top, left, right.
enum Face { BOTTOM, TOP, LEFT, RIGHT };

// SECOND_LAYER_ENDS: the second layers' end bars, each taking the place of
// one intermediate main bar of the face it stands on. `m` (the faces'
// intermediate main bars) and the runs come back reduced; `ends` counts
// each layer's end bars.
void SECOND_LAYER_ENDS(float a, const int layer[4], const float line[4], int m[4], float run[4][2], int ends[4],
                       std::vector<Bar>& bars)
{
    // A layer along one face puts its ends on the two faces beside it, at
    // the distance a inside the layer's face line.
    struct Pos { float y, z; };
    Pos at[8];
    bool placed[8] = {};
    auto layer_ends = [&](int face, int side1, int side2, int slot1, int slot2, float shift, bool starts) {
        if (layer[face] <= 0) return;
        const float c = line[face] + shift;
        const int sides[2] = {side1, side2}, slots[2] = {slot1, slot2};
        for (int j = 0; j < 2; ++j) {
            if (layer[face] <= ends[face] || m[sides[j]] < 1) continue;
            --m[sides[j]];
            ++ends[face];
            run[sides[j]][starts ? 0 : 1] = c;
            placed[slots[j]] = true;
            at[slots[j]] = face == BOTTOM || face == TOP ? Pos{line[sides[j]], c} : Pos{c, line[sides[j]]};
        }
    };
    // Slots in the order written: left layer on the bottom face, right
    // layer on the bottom face, left and right layers on the top face,
    // bottom and top layers on the left face, then on the right face.
    layer_ends(BOTTOM, LEFT, RIGHT, 4, 6, a, true);
    layer_ends(TOP, LEFT, RIGHT, 5, 7, -a, false);
    layer_ends(LEFT, BOTTOM, TOP, 0, 2, a, true);
    layer_ends(RIGHT, BOTTOM, TOP, 1, 3, -a, false);
    for (int j = 0; j < 8; ++j)
        if (placed[j]) bars.push_back({at[j].y, at[j].z, false});
}

// RECT_BAR_LAYOUT: the bars of a rectangle's four faces (mode 0 equal
// gaps, mode 1 around the obstacles), written from part `first` on.
// Returns the bars written, or -1 (nothing written) when they need more
// parts than `room`.
int RECT_BAR_LAYOUT(Section& s, int mode, float d, float b, int first, int room, const float obstacles[16])
{
    const SectionParamRecord& main = s.param(1);
    const SectionParamRecord& r2 = s.param(2);
    const float am = r2.values[22], as = r2.values[23];
    const float a = std::max(2.5f, 3 * std::sqrt(std::max(am, 0.0f) / 3.1415925f));
    const float line[4] = {-d / 2 + r2.values[4], d / 2 - r2.values[5], -b / 2 + r2.values[6], b / 2 - r2.values[7]};
    int n[4], layer[4], sec[4], m[4], ends[4] = {};
    for (int f = 0; f < 4; ++f) {
        n[f] = std::max(count_word(main.values[3 + f]), 0);
        layer[f] = std::max(count_word(main.values[7 + f]), 0);
        sec[f] = std::max(count_word(r2.values[f]), 0);
        // Counts larger than the parts could ever hold are refused before
        // any position is computed.
        if (n[f] > room || layer[f] > room || sec[f] > room) return -1;
        m[f] = std::max(n[f] - 2, 0);
    }
    float run[4][2] = {{line[LEFT], line[RIGHT]}, {line[LEFT], line[RIGHT]}, {line[BOTTOM], line[TOP]},
                       {line[BOTTOM], line[TOP]}};
    std::vector<Bar> bars = {{line[LEFT], line[BOTTOM]}, {line[RIGHT], line[BOTTOM]}, {line[LEFT], line[TOP]},
                             {line[RIGHT], line[TOP]}};
    SECOND_LAYER_ENDS(a, layer, line, m, run, ends, bars);
    const float inner[4] = {line[BOTTOM] + a, line[TOP] - a, line[LEFT] + a, line[RIGHT] - a};
    for (int f = 0; f < 4; ++f) {
        const bool across = f == BOTTOM || f == TOP;   // bars run along y
        auto put = [&](float along, float at_line, bool secondary) {
            bars.push_back(across ? Bar{along, at_line, secondary} : Bar{at_line, along, secondary});
        };
        // First layer: the secondary bars in m + 1 groups, larger first,
        // between the main bars.
        std::vector<bool> kinds;
        const int groups = m[f] + 1;
        for (int g = 1; g <= groups; ++g) {
            const int size = sec[f] / groups + (g <= sec[f] % groups ? 1 : 0);
            for (int j = 0; j < size; ++j) kinds.push_back(true);
            if (g < groups) kinds.push_back(false);
        }
        const std::vector<float> first_at = run_positions(mode, int(kinds.size()), run[f][0], run[f][1],
                                                          obstacles[4 * f], obstacles[4 * f + 1]);
        for (std::size_t j = 0; j < kinds.size(); ++j) put(first_at[j], line[f], kinds[j]);
        const int second = layer[f] - ends[f];
        const float s0 = across ? line[LEFT] : line[BOTTOM], s1 = across ? line[RIGHT] : line[TOP];
        for (float at : run_positions(mode, second, s0, s1, obstacles[4 * f + 2], obstacles[4 * f + 3]))
            put(at, inner[f], false);
    }
    if (long(bars.size()) > room) return -1;
    int k = first;
    for (const Bar& bar : bars) {
        s.place(k, bar.secondary ? as : am, bar.y, bar.z);
        if (bar.secondary)
            SET_BAR_MATERIAL(count_word(r2.values[21]), s.part(k), r2);
        else
            SET_PART_MATERIAL(count_word(main.values[2]), main, s.part(k));
        ++k;
    }
    return int(bars.size());
}

// Clears words 0..20 of the first n parts again (a refused layout).
void clear_parts(Section& s, int n)
{
    for (int j = 1; j <= n; ++j) std::fill(s.part(j).values, s.part(j).values + 21, 0.0f);
}

// The counts and sizes of a reinforced concrete rectangle, checked.
Result rc_rectangle_size(const Section& s, int records, int& nb, int& nd, float& b, float& d)
{
    nb = rounded(s.word(3));
    nd = rounded(s.word(4));
    b = s.word(6);
    d = s.word(7);
    if (nb < 1 || nd < 1) return "a division count of 0 or less";
    if (!s.has_params(records)) return "the section's parameter records lie outside the model";
    const float* c = s.param(2).values;
    if (b - c[6] - c[7] <= 0 || d - c[4] - c[5] <= 0) return "the covers leave no core";
    if (Result r = need(s, long(nb) * nd + 4 + 2L * nb + 2L * nd, records)) return r;
    return nullptr;
}

Result rc_rectangle(Section& s)
{
    int nb = 0, nd = 0;
    float b = 0, d = 0;
    if (Result r = rc_rectangle_size(s, 4, nb, nd, b, d)) return r;
    const int k = rc_concrete(s, nb, nd, b, d, s.hysteresis(0));
    const float none[16] = {};
    if (RECT_BAR_LAYOUT(s, 0, d, b, k + 1, s.n - k, none) < 0) {
        clear_parts(s, k);
        return "the layout needs more parts than the section reserves";
    }
    s.rec.values[2] = 1;
    s.rec.values[8] = 1;
    return nullptr;
}

// Bars nearer the encased steel than these distances are moved aside: the
// first layer, the second layer.
constexpr float FIRST_LAYER_CLEARANCE = 12.5f, SECOND_LAYER_CLEARANCE = 17.5f;

// One face's obstacle: the steel's extent along the face, taken for each
// layer whose distance to the steel is below its clearance.
void set_obstacle(float obstacles[16], int face, float distance, float lo, float hi)
{
    if (distance < FIRST_LAYER_CLEARANCE) {
        obstacles[4 * face] = lo;
        obstacles[4 * face + 1] = hi;
    }
    if (distance < SECOND_LAYER_CLEARANCE) {
        obstacles[4 * face + 2] = lo;
        obstacles[4 * face + 3] = hi;
    }
}

// Local H axes (x across the web, w along it) turned into the section's:
// an upright H has its web along z, a lying one along y.
void turn(std::vector<Fibre>& fibres, bool upright, float yc, float zc, std::vector<Fibre>& out)
{
    for (const Fibre& f : fibres) out.push_back(upright ? Fibre{f.area, yc + f.y, zc + f.z} : Fibre{f.area, yc + f.z, zc + f.y});
}

// The encased H sections of a steel reinforced concrete rectangle by their
// arrangement, and the obstacles they put in the bars' way.
Result encased_h(const SectionParamRecord& r4, const SectionParamRecord& r5, float b, float d, int room,
                 std::vector<Fibre>& out, float obstacles[16])
{
    const HShape first{r4.values[3], r4.values[4], r4.values[6], r4.values[5], count_word(r5.values[2]),
                       count_word(r5.values[3])};
    const HShape second{r4.values[7], r4.values[8], r4.values[10], r4.values[9], count_word(r5.values[6]),
                        count_word(r5.values[7])};
    for (const HShape* h : {&first, &second})
        if (h->nf < 0 || h->nw < 0 || h->nf > 2 * room || h->nw > room) return "a steel division count out of range";
    const int k = count_word(r5.values[1]);
    const float p = r5.values[4], r = r5.values[5], q = r5.values[8], sd = r5.values[9];
    // The upright H (the second, or the first in arrangement 2) and the
    // lying first H, where they stand.
    const HShape& up = k == 2 ? first : second;
    const float up_z = -d / 2 + sd + up.d / 2;
    const float lie_y = k == 6 ? b / 2 - r - first.d / 2 : -b / 2 + r + first.d / 2;
    const bool has_up = k >= 2 && k <= 7, has_lying = k != 2;
    // A T piece's web runs from its flange towards the H's centre; a web
    // face the other way would lie in the flange or outside it.
    auto web_ok = [](const HShape& h, int side, float target) { return float(side) * target < h.inner(); };
    const float up_low_z = k == 4 ? -d / 2 + sd + up.d / 2 : d / 2 - sd - up.d / 2;
    if ((k == 3 && (!web_ok(first, -1, (q - up.tw / 2) - lie_y) || !web_ok(first, 1, (q + up.tw / 2) - lie_y))) ||
        ((k == 6 || k == 7) && !web_ok(first, k == 6 ? 1 : -1, (q + float(k == 6 ? 1 : -1) * up.tw / 2) - lie_y)) ||
        ((k == 4 || k == 5) && !web_ok(up, k == 4 ? -1 : 1, (p + float(k == 4 ? -1 : 1) * first.tw / 2) - up_low_z)))
        return "a T piece's web runs back into its flange";
    std::vector<Fibre> local;
    float low = 0, high = 0, left = 0, right = 0;   // steel edges
    bool to_bottom = false, to_top = false, to_left = false, to_right = false;
    if (k == 2 || k == 3 || k == 6 || k == 7) {
        local = up.whole();
        turn(local, true, q, up_z, out);
        low = -d / 2 + sd;
        high = low + up.d;
        to_bottom = to_top = true;
    }
    if (k == 3) {
        // The lying H cut at the upright web into a left and a right T.
        const int half = first.nw / 2;
        local = first.piece({-1}, -first.inner(), (q - up.tw / 2) - lie_y, half);
        turn(local, false, lie_y, p, out);
        local = first.piece({1}, first.inner(), (q + up.tw / 2) - lie_y, half);
        turn(local, false, lie_y, p, out);
    } else if (k == 6 || k == 7) {
        const int side = k == 6 ? 1 : -1;
        const float target = (q + float(side) * up.tw / 2) - lie_y;
        local = first.piece({side}, float(side) * first.inner(), target, first.nw);
        turn(local, false, lie_y, p, out);
    } else if (k != 2) {
        local = first.whole();
        turn(local, false, lie_y, p, out);
    }
    if (k == 4 || k == 5) {
        // The T of the second H from its flange to the lying H's web.
        const int side = k == 4 ? -1 : 1;
        const float centre = k == 4 ? up_z : d / 2 - sd - up.d / 2;
        local = up.piece({side}, float(side) * up.inner(), (p + float(side) * first.tw / 2) - centre, up.nw);
        turn(local, true, q, centre, out);
        if (k == 4) {
            low = -d / 2 + sd;
            to_bottom = true;
        } else {
            high = d / 2 - sd;
            to_top = true;
        }
    }
    if (has_lying) {
        left = lie_y - first.d / 2;
        right = lie_y + first.d / 2;
        to_left = k != 6;
        to_right = k != 7;
    }
    const float up_lo = has_up ? q - up.b / 2 : 0, up_hi = has_up ? q + up.b / 2 : 0;
    const float lie_lo = has_lying ? p - first.b / 2 : 0, lie_hi = has_lying ? p + first.b / 2 : 0;
    set_obstacle(obstacles, BOTTOM, to_bottom ? d / 2 - std::fabs(low) : d / 2, up_lo, up_hi);
    set_obstacle(obstacles, TOP, to_top ? d / 2 - std::fabs(high) : d / 2, up_lo, up_hi);
    set_obstacle(obstacles, LEFT, to_left ? b / 2 - std::fabs(left) : b / 2, lie_lo, lie_hi);
    set_obstacle(obstacles, RIGHT, to_right ? b / 2 - std::fabs(right) : b / 2, lie_lo, lie_hi);
    return nullptr;
}

// SRC_STEEL_FIBRES: the encased steel (box, H sections or pipe) from part
// `first` on, and the obstacles it sets; `written` its fibres.
Result SRC_STEEL_FIBRES(Section& s, float obstacles[16], float b, float d, int first, int& written)
{
    const SectionParamRecord& r4 = s.param(4);
    const SectionParamRecord& r5 = s.param(5);
    const int room = s.n - first + 1;
    std::fill(obstacles, obstacles + 16, 0.0f);
    std::vector<Fibre> steel;
    float dy = 0, dz = 0;
    const int kind = count_word(r5.values[0]);
    if (kind == 2) {
        const int nb = rounded(r4.values[3]), nd = rounded(r4.values[4]);
        if (nb < 0 || nd < 0 || nb > room || nd > room) return "a steel division count out of range";
        const float w = r4.values[5], h = r4.values[6];
        steel = box_fibres(nb, nd, w, h, r4.values[7], r4.values[8]);
        dy = r5.values[5];
        dz = r5.values[4];
        const float yl = dy - w / 2, yr = dy + w / 2, zb = dz - h / 2, zt = dz + h / 2;
        set_obstacle(obstacles, BOTTOM, d / 2 - std::fabs(zb), yl, yr);
        set_obstacle(obstacles, TOP, d / 2 - std::fabs(zt), yl, yr);
        set_obstacle(obstacles, LEFT, b / 2 - std::fabs(yl), zb, zt);
        set_obstacle(obstacles, RIGHT, b / 2 - std::fabs(yr), zb, zt);
    } else if (kind == 3) {
        if (Result r = encased_h(r4, r5, b, d, room, steel, obstacles)) return r;
    } else {
        // A pipe moves no bars.
        const int n = rounded(r5.values[2]);
        if (n < 0 || n > room) return "a steel division count out of range";
        if (n > 0) steel = pipe_fibres(n, r4.values[3], r4.values[4]);
        dy = r5.values[4];
        dz = r5.values[3];
    }
    if (long(steel.size()) > room) return "the layout needs more parts than the section reserves";
    written = place_all(s, first, steel, r4, dy, dz);
    return nullptr;
}

// SRC_RECTANGLE_FIBRES: the concrete of a reinforced concrete rectangle,
// its cover as concrete (code 3), the encased steel, then the bars set
// around the steel.
Result SRC_RECTANGLE_FIBRES(Section& s)
{
    int nb = 0, nd = 0;
    float b = 0, d = 0;
    if (Result r = rc_rectangle_size(s, 6, nb, nd, b, d)) return r;
    const int k = rc_concrete(s, nb, nd, b, d, 3);
    float obstacles[16] = {};
    int steel = 0;
    Result why = SRC_STEEL_FIBRES(s, obstacles, b, d, k + 1, steel);
    if (!why && RECT_BAR_LAYOUT(s, 1, d, b, k + steel + 1, s.n - k - steel, obstacles) < 0)
        why = "the layout needs more parts than the section reserves";
    if (why) clear_parts(s, k + steel);
    return why;
}

// An arbitrary-type section: its quadrilaterals' cells, all of record P's
// material.
Result arbitrary(Section& s, std::vector<ArbSectionRecord>& arb, std::vector<std::string>& names,
                 std::vector<ArbSectionParamRecord>& quads)
{
    const int k = s.shape - 100;
    if (k < 1 || std::size_t(k) > arb.size()) return "no such arbitrary-type section";
    const ArbSectionRecord& section = arb[std::size_t(k - 1)];
    if (Result r = need(s, ARB_SECTION_FIBRE_COUNT(section, quads), 1)) return r;
    const int count = std::clamp(section.words[1], 0, 10);
    std::vector<float> values(s.rec.values + 5, s.rec.values + 5 + count);
    int p0 = s.p0;
    ARB_SECTION_FIBRES(s.parts, p0, s.param(0), values, section, names, quads);
    return nullptr;
}

Result generate(Section& s, std::vector<ArbSectionRecord>& arb, std::vector<std::string>& names,
                std::vector<ArbSectionParamRecord>& quads)
{
    const int t = s.type;
    if (t >= 100) return arbitrary(s, arb, names, quads);
    if (t < 1 || t == 1 || (t >= 51 && t <= 99)) return pipe(s);
    switch (t) {
    case 2: return BOX_SECTION_FIBRES(s);
    case 3: return h_shape(s);
    case 4: return timber(s);
    case 5: return rc_rectangle(s);
    case 6: return SRC_RECTANGLE_FIBRES(s);
    case 7: return rc_circle(s);
    case 9: return solid_rectangle(s);
    case 10: return wall(s);
    case 11: return springs_3(s);
    case 21: return springs_6(s);
    case 41:
    case 42:
    case 43: return isolator(s);
    default: return nullptr;
    }
}

}  // namespace

std::vector<RefusedSection> GENERATE_SPECIAL_SECTIONS(int count, const std::vector<int>& list, const ModelCounts&,
                                                      std::vector<FiberSectionRecord>& sections,
                                                      std::vector<FiberPartRecord>& parts,
                                                      std::vector<SectionParamRecord>& params,
                                                      std::vector<ArbSectionRecord>& arb_sections,
                                                      std::vector<std::string>& arb_names,
                                                      std::vector<ArbSectionParamRecord>& arb_params)
{
    std::vector<RefusedSection> refused;
    const std::size_t listed = count > 0 ? std::min(std::size_t(count), list.size()) : 0;
    for (std::size_t e = 0; e < listed; ++e) {
        const int number = list[e];
        if (number < 1 || std::size_t(number) > sections.size()) {
            refused.push_back({number, "no such section"});
            continue;
        }
        FiberSectionRecord& rec = sections[std::size_t(number - 1)];
        Section s{number, rec, parts, params};
        s.n = rounded(rec.values[0]);
        s.shape = rounded(rec.values[1]);
        s.first_param = rounded(rec.values[18]);
        s.p0 = rounded(rec.values[19]);
        s.type = rounded(rec.values[20]);
        rec.state = 0;
        if (s.n > 0 && (s.p0 < 0 || std::size_t(s.p0) + std::size_t(s.n) > parts.size())) {
            refused.push_back({number, "the section's parts lie outside the model"});
            continue;
        }
        for (int k = 1; k <= s.n; ++k) {
            FiberPartRecord& f = s.part(k);
            for (int w = 0; w <= 20; ++w) f.values[w] = 0.0f;
            f.values[21] = float(number);
            f.values[22] = float(k);
        }
        // Generators check their layout before they write a part.
        if (Result why = generate(s, arb_sections, arb_names, arb_params)) refused.push_back({number, why});
    }
    return refused;
}

}  // namespace mw
