// shearmodel/core/card_fibres.cpp: fibre division and section constants of
// the converted frame's members.
#include "shearmodel/core/card_fibres.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"

namespace sm {

namespace {

// Turns section dimensions from the card tables into fibre rows and section constants, and lays
// out the frame's numbered nodes. GENERATE_FIBRE_SECTIONS drives the fibre side: a builder fills a
// scratch head and row list for one section, which is then copied into the space the sizing
// reserved for it. The builders share one array of division counts, and P1_FIBER_H may raise a
// flange count in it. The P1_SECTION routines work from the same dimensions by closed formulas and
// need no fibres. GENERATE_NODES stands apart from both and uses only the placements, the grid and
// the supports.
constexpr double PI = 3.14159265358979323846;

// Codes 1 and 11 have two flanges, 2 and 12 one: P1_SECTION_STEEL counts the second flange in the
// torsion constant for 1 and 11 only.
bool h_like(int code)
{
    return code == 1 || code == 2 || code == 11 || code == 12;
}

bool box_like(int code)
{
    return code == 3 || code == 13 || code == 23 || code == 33;
}

// Fills the material words and leaves area, position and strength (words 1, 2, 3 and 6) alone, so
// it may run after put on the same rows. The range is cut at the end of f, so an n larger than the
// rows present does no harm.
void steel_words(std::vector<FibreRow>& f, int from, int n)
{
    for (int k = from; k < from + n && k < static_cast<int>(f.size()); ++k) {
        FibreRow& r = f[static_cast<std::size_t>(k)];
        r[0] = 1.0f;
        r[4] = 2100.0f;
        r[5] = 21.0f;
        r[7] = 807.6923f;
        r[8] = r[9] = 0.0f;
    }
}

// Row k must already exist: put neither grows f nor checks k. The material words are left to
// steel_words.
void put(std::vector<FibreRow>& f, int k, double area, double y, double z, double strength)
{
    FibreRow& r = f[static_cast<std::size_t>(k)];
    r[1] = static_cast<float>(area);
    r[2] = static_cast<float>(y);
    r[3] = static_cast<float>(z);
    r[6] = static_cast<float>(strength);
}

// Sizes count from 1. Any other number gives null, which bar_area and bar_strength turn into 0, so
// such bars add neither area nor strength.
const BarSize* bar_of(int size)
{
    return size >= 1 && size <= BAR_SIZE_COUNT ? &BAR_SIZE_TABLE[size - 1] : nullptr;
}

double bar_area(int size)
{
    const BarSize* b = bar_of(size);
    return b ? b->area : 0.0;
}

double bar_strength(int size)
{
    const BarSize* b = bar_of(size);
    return b && b->grade >= 1 && b->grade <= BAR_GRADE_COUNT ? BAR_GRADE_TABLE[b->grade - 1].strength : 0.0;
}

// The concrete grid of width d1 (along y) and depth d2 (along z), ny x nz
// fibres from fibre 0, rows from +z down, y growing within a row. One
// OpenMP loop over the rows, static schedule: every fibre's words depend on
// its row and column only.
int concrete_grid(std::vector<FibreRow>& f, int ny, int nz, double d1, double d2, const ConcreteEntry& c)
{
    // An empty grid leaves before the divisions by ny and nz. Otherwise f must already hold ny *
    // nz rows, because the parallel loop writes by index and cannot grow the vector.
    if (ny <= 0 || nz <= 0) return 0;
    // Brings the strength to the scale of the modulus: fc 200 becomes 0.2, beside a modulus of 210
    // at gamma 2.3.
    const double fc = c.fc / 1000.0;
    const double ec = CONCRETE_MODULUS(c);
    const double py = d1 / ny, pz = d2 / nz, area = d1 * d2 / (ny * nz);
    // Slope of the line from 0.85 fc, reached elastically at strain 0.85 fc / ec, up to fc at
    // strain 0.002. With fc 0.2 and ec 210 that is 0.03 / (0.002 - 0.00081), about 25.2.
    const double w5 = 0.15 * fc / (0.002 - 0.85 * fc / ec);
#pragma omp parallel for schedule(static)
    for (int r = 1; r <= nz; ++r)
        for (int col = 1; col <= ny; ++col) {
            FibreRow& w = f[static_cast<std::size_t>((r - 1) * ny + col - 1)];
            w[0] = 3.0f;
            w[1] = static_cast<float>(area);
            // Fibre centres, measured from the middle of the section: d1 = 40 with ny = 4 gives y
            // = -15, -5, 5, 15.
            w[2] = static_cast<float>(-d1 / 2 + (col - 0.5) * py);
            w[3] = static_cast<float>(d2 / 2 - (r - 0.5) * pz);
            w[4] = static_cast<float>(ec);
            w[5] = static_cast<float>(w5);
            w[6] = static_cast<float>(0.15 * fc);
            w[7] = static_cast<float>(500.0 * fc);
            w[8] = w[9] = 0.0f;
            // Falling slope: 0.9 fc is lost over a strain of 0.003, which leaves the 0.1 fc kept
            // in word 14. For fc 0.2 the slope is -60 and the remainder -0.02.
            w[10] = w[11] = static_cast<float>(0.9 * fc / -0.003);
            w[12] = static_cast<float>(-0.85 * fc);
            w[13] = static_cast<float>(-fc);
            w[14] = static_cast<float>(-0.1 * fc);
        }
    return ny * nz;
}

int steel_fibres(const std::array<int, 3>& tube, const std::array<int, 12>& counts, const SteelShape& x,
                 const SteelShape& y)
{
    return FIBER_STEEL_COUNT(tube, counts, x, y);
}

// The X steel (orientation 2) and the Y steel (orientation 1) of a column
// from fibre s + 1; ns fibres get the steel words.
void column_steel(std::vector<FibreRow>& f, int ns, int s0, const std::array<int, 3>& tube,
                  std::array<int, 12>& counts, const SteelShape& x, const SteelShape& y)
{
    // Number of rows the X steel takes. The Y steel starts right behind them, so kx must match
    // what the chosen builder writes.
    int kx = 0;
    if (h_like(x.code)) {
        int nf = counts[4];
        P1_FIBER_H(f, ns, s0, nf, counts[5], x, 2);
        // P1_FIBER_H may have rounded nf up to even. Writing it back lets the Y steel below, and
        // later columns, use the same flange count.
        counts[4] = nf;
        kx = counts[5] + 2 * nf + 2;
    } else if (box_like(x.code)) {
        P1_FIBER_BOX_AT(f, ns, s0, tube[1], tube[2], x);
        kx = 4 + 2 * (tube[1] + tube[2]);
    } else if (x.code == 4) {
        P1_FIBER_PIPE(f, ns, s0, tube[0], x);
        kx = std::max(tube[0], 0);
    }
    if (h_like(y.code)) {
        int nf = counts[4];
        P1_FIBER_H(f, ns - kx, s0 + kx, nf, counts[5], y, 1);
        counts[4] = nf;
    }
}

}  // namespace

// Grades count from 1, and an unknown grade has strength 0. The thickness picks one of three
// classes with inclusive limits: 4.0 takes the first, 5.0 the second, 8.0 the third. A thickness
// of 0, as passed for braces, falls in the first.
double STEEL_STRENGTH(const int& grade, const double& t)
{
    if (grade < 1 || grade > STEEL_GRADE_COUNT) return 0.0;
    const auto& s = STEEL_GRADE_TABLE[grade - 1].strength;
    return t <= 4.0 ? s[0] : t <= 7.5 ? s[1] : s[2];
}

// Gives 210 at fc 200 and gamma 2.3. The root makes fc 800 give 420, twice as much for four times
// the strength.
double CONCRETE_MODULUS(const ConcreteEntry& c)
{
    return 210.0 * std::pow(c.gamma / 2.3, 1.5) * std::sqrt(c.fc / 200.0);
}

// Writes nw + 2 nf + 2 rows from row s: the two flange pieces over the web, nf pieces for each
// flange, then the web. nf is changed for the caller too. n is the number of rows to mark as steel
// and may differ from the rows written here, as when a column passes its whole steel count.
void P1_FIBER_H(std::vector<FibreRow>& f, const int& n, const int& s, int& nf, const int& nw, const SteelShape& st,
                const int& orientation)
{
    // The flange pieces are split half and half on the two sides of the web, which needs an even
    // count: 5 becomes 6.
    if (nf % 2) ++nf;
    const double H = st.dim[0], B = st.dim[1], tw = st.dim[2], tf = st.dim[3];
    const double ff = STEEL_STRENGTH(st.grade1, tf), fw = STEEL_STRENGTH(st.grade2, tw);
    const int total = nw + 2 * nf + 2;
    // Grows f when the caller's count was short, instead of writing past its end. In
    // GENERATE_FIBRE_SECTIONS the final size is then compared with the reserved space.
    if (static_cast<int>(f.size()) < s + total) f.resize(static_cast<std::size_t>(s + total));
    // Orientation 1 stands the depth along z. Any other value swaps the two coordinates, so the
    // depth lies along y.
    auto at = [&](int k, double area, double across, double along, double strength) {
        if (orientation == 1) put(f, k, area, across, along, strength);
        else put(f, k, area, along, across, strength);
    };
    const double e = (H - tf) / 2;
    at(s, tf * tw, 0, e, ff);
    at(s + 1, tf * tw, 0, -e, ff);
    // The web's thickness is left out of the flange pieces, since the two junction pieces above
    // already cover it.
    const double w = nf > 0 ? (B - tw) / nf : 0.0;
    for (int side = 0; side < 2; ++side)
        for (int k = 1; k <= nf; ++k) {
            double across = -B / 2 + (k - 0.5) * w;
            // Steps over the web in the second half. With B = 20, tw = 1 and nf = 4 the pieces are
            // 4.75 wide, with centres at -7.625 and -2.875, then 1.875 and 6.625 moved by 1 to
            // 2.875 and 7.625.
            if (k > nf / 2) across += tw;
            at(s + 2 + side * nf + k - 1, tf * w, across, side == 0 ? e : -e, ff);
        }
    const double hw = H - 2 * tf;
    // With nw = 0 the loop does not run, so the division by nw is not reached.
    for (int k = 1; k <= nw; ++k) at(s + 2 + 2 * nf + k - 1, tw * hw / nw, 0, hw / 2 - (k - 0.5) * hw / nw, fw);
    steel_words(f, s, n);
}

// Rows from s are the four corners, bx pieces for the +z plate and bx for the -z plate, then by
// pieces for the -y plate and by for the +y plate. The corners hold tf * tw each, so the plates
// between them use only the clear lengths B - 2 tw and D - 2 tf.
void P1_FIBER_BOX_AT(std::vector<FibreRow>& f, const int& n, const int& s, const int& bx, const int& by,
                     const SteelShape& st)
{
    const double D = st.dim[0], B = st.dim[1], tw = st.dim[2], tf = st.dim[3];
    const double ft = STEEL_STRENGTH(st.grade1, tf), fs = STEEL_STRENGTH(st.grade1, tw);
    const int total = 4 + 2 * bx + 2 * by;
    if (static_cast<int>(f.size()) < s + total) f.resize(static_cast<std::size_t>(s + total));
    const double cy = (B - tw) / 2, cz = (D - tf) / 2;
    put(f, s, tf * tw, -cy, cz, ft);
    put(f, s + 1, tf * tw, cy, cz, ft);
    put(f, s + 2, tf * tw, -cy, -cz, ft);
    put(f, s + 3, tf * tw, cy, -cz, ft);
    const double bw = B - 2 * tw, dh = D - 2 * tf;
    int k0 = s + 4;
    // k0 moves on by bx after each plate and so ends where the side plates begin. Both loops rely
    // on that running position.
    for (int side = 0; side < 2; ++side, k0 += bx)
        for (int k = 1; k <= bx; ++k) put(f, k0 + k - 1, tf * bw / bx, -bw / 2 + (k - 0.5) * bw / bx, side ? -cz : cz, ft);
    for (int side = 0; side < 2; ++side, k0 += by)
        for (int k = 1; k <= by; ++k) put(f, k0 + k - 1, tw * dh / by, side ? cy : -cy, dh / 2 - (k - 0.5) * dh / by, fs);
    steel_words(f, s, n);
}

// Shares the ring's area equally among np points around the circle. With np of 0 or less no point
// is placed, but rows already in f from s on still get the steel words.
void P1_FIBER_PIPE(std::vector<FibreRow>& f, const int& n, const int& s, const int& np, const SteelShape& st)
{
    if (np > 0) {
        if (static_cast<int>(f.size()) < s + np) f.resize(static_cast<std::size_t>(s + np));
        const double r = st.dim[0] / 2, t = st.dim[1];
        const double area = PI * (r * r - (r - t) * (r - t)) / np, fy = STEEL_STRENGTH(st.grade1, st.dim[3]);
        for (int k = 0; k < np; ++k) {
            // The first point lies on +y and the angle turns towards +z: np = 4 gives (r, 0), (0,
            // r), (-r, 0), (0, -r).
            const double th = 2 * PI * k / np;
            put(f, s + k, area, r * std::cos(th), r * std::sin(th), fy);
        }
    }
    steel_words(f, s, n);
}

// Stands in a square of equal area for the brace, cut into ny x nz fibres with rows from +z down.
// Area 100 with a 2 x 2 grid gives side 10 and four fibres of 25 at y and z of plus or minus 2.5.
// An empty grid leaves no rows and does not reach the divisions.
int P1_FIBER_BRACE(const BraceSection& b, FibreHead& head, std::vector<FibreRow>& f, const int& ny, const int& nz)
{
    head = {};
    const int n = std::max(ny, 0) * std::max(nz, 0);
    f.assign(static_cast<std::size_t>(n), FibreRow{});
    // A negative area counts as 0, which keeps the root defined.
    const double a = std::sqrt(std::max<double>(b.area, 0.0));
    head[0] = static_cast<float>(n);
    head[1] = 4.0f;
    head[2] = 1.0f;
    head[3] = static_cast<float>(ny);
    head[4] = static_cast<float>(nz);
    head[6] = head[7] = static_cast<float>(a);
    const double fy = STEEL_STRENGTH(b.grade, 0.0);
    for (int r = 1; r <= nz; ++r)
        for (int c = 1; c <= ny; ++c)
            put(f, (r - 1) * ny + c - 1, a * a / n, -a / 2 + (c - 0.5) * a / ny, a / 2 - (r - 0.5) * a / nz, fy);
    steel_words(f, 0, n);
    return n;
}

// j is the position along the girder, held to 1 to 3. s is the girder direction and must be 1 or
// 2, since it picks the words of counts: flange and web divisions from words 0 and 1 or 2 and 3,
// the concrete grid from words 6 and 7 or 8 and 9. Returns the number of rows, also stored in
// head[0].
int P1_FIBER_SET_G(const GirderSection& g, FibreHead& head, std::vector<FibreRow>& f, const int& j,
                   std::array<int, 12>& counts, const int& s, const ConcreteEntry& concrete)
{
    head = {};
    const auto p = static_cast<std::size_t>(std::clamp(j, 1, 3) - 1);
    const SteelShape& st = g.steel[p];
    const GirderRC& rc = g.rc[p];
    // A reference, so the rounding done by P1_FIBER_H stays in counts for the girders that follow.
    int& nf = counts[static_cast<std::size_t>(2 * s - 2)];
    const int nw = counts[static_cast<std::size_t>(2 * s - 1)];
    // A concrete width of 0 marks a plain steel girder.
    if (rc.b == 0.0f) {
        head[1] = 3.0f;
        head[2] = 1.0f;
        head[3] = static_cast<float>(nf);
        head[4] = static_cast<float>(nw);
        head[5] = st.dim[1];
        head[6] = st.dim[0];
        head[7] = st.dim[2];
        head[8] = st.dim[3];
        const int n = FIBER_H_COUNT(nf, nw);
        f.assign(static_cast<std::size_t>(n), FibreRow{});
        P1_FIBER_H(f, n, 0, nf, nw, st, 1);
        head[0] = static_cast<float>(n);
        return n;
    }
    const int ny = counts[static_cast<std::size_t>(2 * s + 4)], nz = counts[static_cast<std::size_t>(2 * s + 5)];
    const int m = std::max(ny, 0) * std::max(nz, 0);
    head[1] = 4.0f;
    head[3] = static_cast<float>(ny);
    head[4] = static_cast<float>(nz);
    head[5] = 4.0f;
    head[6] = rc.b;
    head[7] = rc.d;
    // A flange width of 0 means no steel inside the concrete. The rows then end after the concrete
    // fibres and four bar fibres.
    const int nh = st.dim[1] != 0.0f ? FIBER_H_COUNT(nf, nw) : 0;
    const int total = m + 4 + nh;
    f.assign(static_cast<std::size_t>(total), FibreRow{});
    concrete_grid(f, ny, nz, rc.b, rc.d, concrete);
    const double ab = bar_area(rc.bar), fb = bar_strength(rc.bar);
    // The bar fibres lie 5 inside the concrete faces on both axes.
    const double ey = rc.b / 2.0 - 5.0, ez = rc.d / 2.0 - 5.0;
    // The bars of a face are gathered in its two corner fibres: 6 top bars put the area of 3 in
    // each.
    const double top = rc.topTotal * ab / 2, bottom = rc.bottomTotal * ab / 2;
    put(f, m, top, ey, ez, fb);
    put(f, m + 1, bottom, ey, -ez, fb);
    put(f, m + 2, top, -ey, ez, fb);
    put(f, m + 3, bottom, -ey, -ez, fb);
    steel_words(f, m, 4);
    if (nh) {
        P1_FIBER_H(f, nh, m + 4, nf, nw, st, 1);
        head[5] = static_cast<float>(nh + 4);
    }
    head[0] = static_cast<float>(total);
    return total;
}

// Fills head and f for position j, held to 1 or 2. The rows run concrete, bars, X steel, Y steel,
// and steel_fibres must agree with what column_steel writes. false means an impossible bar count,
// found before head or f is touched.
bool P1_FIBER_SET_C(const ColumnSection& c, FibreHead& head, std::vector<FibreRow>& f, const int& j,
                    const std::array<int, 3>& tube, std::array<int, 12>& counts, const ConcreteEntry& concrete,
                    int& total, const TraceLine& trace)
{
    const auto p = static_cast<std::size_t>(std::clamp(j, 1, 2) - 1);
    const SteelShape& x = c.steel[p][0];
    const SteelShape& y = c.steel[p][1];
    const ColumnRC& rc = c.rc[p];
    // More bars than the four faces can hold would make the corner share l below negative.
    if (rc.b != 0.0f && rc.bars[2] > 2 * (rc.bars[0] + rc.bars[1])) return false;
    head = {};
    head[2] = 1.0f;
    const int ns = steel_fibres(tube, counts, x, y);
    if (rc.b != 0.0f) {
        const int ny = counts[10], nz = counts[11];
        const int m = std::max(ny, 0) * std::max(nz, 0);
        const int nx_bars = rc.bars[0], ny_bars = rc.bars[1];
        // Corner bars belong to two faces, so twice the sum of the face counts exceeds the total
        // by the corner bars. With 4 and 4 per face and 12 in all, l = (16 - 12) / 2 = 2: each
        // corner fibre gets l / 2 = 1 bar and each face fibre 4 - 2 = 2, which makes 4 + 8 = 12
        // again.
        const int l = (2 * (nx_bars + ny_bars) - rc.bars[2]) / 2;
        // These two conditions must stay the same as those that place the mid-face fibres below,
        // or the bar rows and the steel behind them no longer fit the total.
        const int nbar = 4 + (nx_bars > l ? 2 : 0) + (ny_bars > l ? 2 : 0);
        const bool steel = x.dim[1] != 0.0f || y.dim[1] != 0.0f;
        total = m + nbar + (steel ? ns : 0);
        head[1] = 4.0f;
        head[3] = static_cast<float>(ny);
        head[4] = static_cast<float>(nz);
        head[5] = static_cast<float>(nbar + (steel ? ns : 0));
        head[6] = rc.b;
        head[7] = rc.d;
        f.assign(static_cast<std::size_t>(total), FibreRow{});
        concrete_grid(f, ny, nz, rc.b, rc.d, concrete);
        const double ab = bar_area(rc.bar), fb = bar_strength(rc.bar);
        const double ey = rc.b / 2.0 - 5.0, ez = rc.d / 2.0 - 5.0;
        put(f, m, l * ab / 2, ey, ez, fb);
        put(f, m + 1, l * ab / 2, ey, -ez, fb);
        put(f, m + 2, l * ab / 2, -ey, ez, fb);
        put(f, m + 3, l * ab / 2, -ey, -ez, fb);
        int k = m + 4;
        if (nx_bars > l) {
            put(f, k++, (nx_bars - l) * ab, ey, 0, fb);
            put(f, k++, (nx_bars - l) * ab, -ey, 0, fb);
        }
        if (ny_bars > l) {
            put(f, k++, (ny_bars - l) * ab, 0, ez, fb);
            put(f, k++, (ny_bars - l) * ab, 0, -ez, fb);
        }
        steel_words(f, m, nbar);
        if (trace) {
            trace(recio::format("(A,6I5,3F10.3)", "ns,nt,NNN,nn,1,2,xA,yA,cA=", m, nbar, l, m + 4, nx_bars, ny_bars,
                                (nx_bars - l) * ab, (ny_bars - l) * ab, l * ab / 2));
            if (nx_bars > l) trace("in1");
            if (ny_bars > l) trace("in2");
        }
        if (steel) column_steel(f, ns, m + nbar, tube, counts, x, y);
    } else {
        total = ns;
        f.assign(static_cast<std::size_t>(total), FibreRow{});
        if (h_like(x.code)) {
            head[1] = 3.0f;
        } else if (box_like(x.code)) {
            head[1] = 2.0f;
        } else if (x.code == 4) {
            head[1] = 1.0f;
        }
        // A pipe keeps its diameter and wall in words 3 and 4. The other shapes keep their plate
        // divisions there and their dimensions from word 5 on.
        if (x.code == 4) {
            head[3] = x.dim[0];
            head[4] = x.dim[1];
        } else {
            head[3] = static_cast<float>(tube[1]);
            head[4] = static_cast<float>(tube[2]);
            // Swaps the first two dimensions, so words 5 and 6 hold width and then depth, the
            // order used for girders.
            for (int w = 0; w < 4; ++w) head[static_cast<std::size_t>(5 + w)] = x.dim[static_cast<std::size_t>(w < 2 ? 1 - w : w)];
        }
        column_steel(f, ns, 0, tube, counts, x, y);
        // Runs after the X steel's entries because a Y steel of H kind replaces the type and
        // dimensions in the head.
        if (h_like(y.code)) {
            head[1] = 3.0f;
            head[3] = static_cast<float>(tube[1]);
            head[4] = static_cast<float>(tube[2]);
            head[5] = y.dim[1];
            head[6] = y.dim[0];
            head[7] = y.dim[2];
            head[8] = y.dim[3];
        }
    }
    head[0] = static_cast<float>(total);
    return true;
}

// Torsion factor of a rectangle for r = longer side / shorter side, by straight lines between
// table points. A ratio of 1 or less gives the square's value.
double TORSION_BETA(const double& r)
{
    static const double ratio[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0,
                                   2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    static const double beta[] = {0.1406, 0.154,  0.1661, 0.1771, 0.1869, 0.1958, 0.2037,
                                  0.2108, 0.2174, 0.2231, 0.2287, 0.2494, 0.2633, 0.2733,
                                  0.2808, 0.2913, 0.2983, 0.3033, 0.3071, 0.31,   0.3123};
    // Beyond the table the factor is the thin rectangle's limit of one third, at single precision.
    if (r > 10.0) return static_cast<double>(1.0f / 3.0f);
    if (r <= 1.0) return beta[0];
    int k = 1;
    while (k < 20 && ratio[k] < r) ++k;
    // For r = 2.25 the search stops at k = 11, between 2.0 and 2.5: 0.2287 + 0.0207 * 0.25 / 0.5 =
    // 0.23905.
    return beta[k - 1] + (beta[k] - beta[k - 1]) * (r - ratio[k - 1]) / (ratio[k] - ratio[k - 1]);
}

namespace {

// Overwrites the geometric and plastic values but leaves E, G and material to the caller. Area and
// inertias are the outer rectangle less the voids beside the web: H 40, B 20, tw 1, tf 2 gives 800
// - 36 * 19 = 116. The plastic moments give flanges and web their own strengths.
void steel_h_girder(SectionConstants& c, const SteelShape& s)
{
    const double H = s.dim[0], B = s.dim[1], tw = s.dim[2], tf = s.dim[3];
    const double ff = STEEL_STRENGTH(s.grade1, tf), fw = STEEL_STRENGTH(s.grade2, tw);
    const double hw = H - 2 * tf;
    c.A = H * B - hw * (B - tw);
    c.J = (2 * B * tf * tf * tf + H * tw * tw * tw) / 3;
    c.Iy = (H * H * H * B - hw * hw * hw * (B - tw)) / 12;
    c.Iz = B * B * B * tf / 6 + hw * tw * tw * tw / 12;
    c.Np = 2 * tf * B * ff + hw * tw * fw;
    c.Myp = (H - tf) * tf * B * ff + hw * hw * tw / 4 * fw;
    c.Mzp = tf * B * B / 2 * ff + hw * tw * tw / 4 * fw;
}

// This is 2100 / 2.6 with 2.6 held at single precision, the quotient P1_SECTION_B forms directly.
// The next constant is likewise 0.8 at single precision.
constexpr double G_STEEL = 807.692337318286;
constexpr double POINT8 = 0.800000011920929;

}  // namespace

// Takes steel and concrete from the girder's second position only. The encased steel is worked out
// first, because the concrete lines then scale the stiffness values already in c and add to the
// strengths.
void P1_SECTION_G(SectionConstants& c, const GirderSection& g, const ConcreteEntry& concrete)
{
    c = SectionConstants{};
    const SteelShape& st = g.steel[1];
    const GirderRC& rc = g.rc[1];
    if (rc.b == 0.0f) {
        steel_h_girder(c, st);
        c.E = 2100.0;
        c.G = G_STEEL;
        c.material = 1;
        return;
    }
    c.E = CONCRETE_MODULUS(concrete);
    // Equals E / (2 (1 + v)) for a Poisson ratio v of 1/6.
    c.G = 3 * c.E / 7;
    c.material = 3;
    double nn = 0.0;
    if (st.dim[1] != 0.0f) {
        steel_h_girder(c, st);
        // The concrete terms below use the full rectangle, including the space the steel fills, so
        // the steel adds only its excess stiffness. With a concrete modulus of 210 the factor is
        // 9, not 10. Without steel it stays 0.
        nn = (2100.0 - c.E) / c.E;
    }
    const double d1 = rc.b, d2 = rc.d, ab = bar_area(rc.bar), fb = bar_strength(rc.bar);
    const double lo = std::min(d1, d2), hi = std::max(d1, d2);
    c.A = nn * c.A + d1 * d2;
    // A zero side would make the ratio a division by zero, so the concrete then adds no torsion.
    c.J = nn * c.J + (lo > 0 ? TORSION_BETA(hi / lo) * hi * lo * lo * lo : 0.0);
    c.Iy = nn * c.Iy + d1 * d2 * d2 * d2 / 12;
    c.Iz = nn * c.Iz + d1 * d1 * d1 * d2 / 12;
    c.Np += fb * (rc.topTotal + rc.bottomTotal) * ab;
    // The weaker of the two faces limits the couple, with a lever arm of 0.8 of the depth.
    c.Myp += POINT8 * fb * std::min(rc.topTotal, rc.bottomTotal) * ab * d2;
    // Two bars per side face, plus one for each of top2 and bottom2 that is 2 or more: top2 = 2
    // with bottom2 = 0 counts 3.
    const double as = ab * (2 + (rc.top2 >= 2 ? 1 : 0) + (rc.bottom2 >= 2 ? 1 : 0));
    c.Mzp += POINT8 * fb * as * d1;
}

// c must come in zeroed, since with unknown codes only J is written. The X steel has its depth
// along y, so its strong axis feeds Iz and Mzp, while the Y steel's feeds Iy and Myp. J is summed
// over both shapes.
void P1_SECTION_STEEL(SectionConstants& c, const SteelShape& x, const SteelShape& y)
{
    const double H1 = x.dim[0], B1 = x.dim[1], tw1 = x.dim[2], tf1 = x.dim[3];
    const double H2 = y.dim[0], B2 = y.dim[1], tw2 = y.dim[2], tf2 = y.dim[3];
    const double ff1 = STEEL_STRENGTH(x.grade1, tf1), fw1 = STEEL_STRENGTH(x.grade2, tw1);
    const double ff2 = STEEL_STRENGTH(y.grade1, tf2), fw2 = STEEL_STRENGTH(y.grade2, tw2);
    const double hw1 = H1 - 2 * tf1, hw2 = H2 - 2 * tf2;
    auto cube = [](double v) { return v * v * v; };
    c.J = 0.0;
    if (h_like(x.code)) {
        c.J = (H1 * cube(tw1) + cube(tf1) * B1) / 3 + (x.code == 1 || x.code == 11 ? cube(tf1) * B1 / 3 : 0.0);
        // When the Y steel is of H kind too, the pair is handled together further down, and only
        // the torsion part is taken here.
        if (!h_like(y.code)) {
            c.A = H1 * B1 - (B1 - tw1) * hw1;
            c.Iy = (2 * tf1 * cube(B1) + cube(tw1) * hw1) / 12;
            c.Iz = (cube(H1) * B1 - cube(hw1) * (B1 - tw1)) / 12;
            c.Np = 2 * B1 * tf1 * ff1 + tw1 * hw1 * fw1;
            c.Myp = tf1 * B1 * B1 / 2 * ff1 + hw1 * tw1 * tw1 / 4 * fw1;
            c.Mzp = B1 * tf1 * (H1 - tf1) * ff1 + tw1 / 4 * hw1 * hw1 * fw1;
        }
    } else if (box_like(x.code)) {
        const double D = H1, B = B1, tw = tw1, tf = tf1;
        c.A = D * B - (D - 2 * tf) * (B - 2 * tw);
        // Bredt's formula for a closed thin tube, on the centre lines B - tw and D - tf.
        c.J = 2 * tw * tf * (B - tw) * (B - tw) * (D - tf) * (D - tf) / (tw * (B - tw) + tf * (D - tf));
        c.Iy = (cube(B) * D - cube(B - 2 * tw) * (D - 2 * tf)) / 12;
        c.Iz = (cube(D) * B - (B - 2 * tw) * cube(D - 2 * tf)) / 12;
        c.Np = 2 * B * tf * ff1 + 2 * (D - 2 * tf) * tw * fw1;
        c.Myp = tf * B * B / 2 * ff1 + (D - 2 * tf) * tw * (B - tw) * fw1;
        c.Mzp = B * tf * (D - tf) * ff1 + tw / 2 * (D - 2 * tf) * (D - 2 * tf) * fw1;
    } else if (x.code == 4) {
        const double D = H1, t = B1, r = D / 2;
        c.A = PI * (r * r - (r - t) * (r - t));
        c.J = PI * (std::pow(r, 4) - std::pow(r - t, 4)) / 2;
        c.Iy = c.Iz = c.J / 2;
        c.Np = c.A * ff1;
        // Plastic modulus of a ring: for a solid bar, t = D / 2, it becomes D cubed / 6. D must
        // not be 0.
        c.Myp = c.Mzp = cube(D) * (1 - cube(1 - 2 * t / D)) / 6 * ff1;
    }
    if (!h_like(y.code)) return;
    c.J += (H2 * cube(tw2) + cube(tf2) * B2) / 3 + (y.code == 1 || y.code == 11 ? cube(tf2) * B2 / 3 : 0.0);
    // The Y steel's web allowance is its own web.
    const double wa = tw2;
    if (h_like(x.code)) {
        // In a crossed pair each bending direction counts only the shape whose strong axis it is.
        // The other shape's small share is left out.
        c.Iy = (cube(H2) * B2 - cube(hw2) * (B2 - wa)) / 12;
        c.Iz = (cube(H1) * B1 - (B1 - tw1) * cube(hw1)) / 12;
        c.Mzp = (H1 - tf1) * tf1 * B1 * ff1 + tw1 / 4 * hw1 * hw1 * fw1;
        c.Myp = (H2 - tf2) * tf2 * B2 * ff2 + tw2 / 4 * hw2 * hw2 * fw2;
        const bool x_h = x.code == 1 || x.code == 11, y_h = y.code == 1 || y.code == 11;
        if (x_h && y_h) {
            c.A = H1 * B1 + H2 * B2 - tw1 * tw2 - (B1 - tw1) * hw1 - (B2 - tw2) * hw2;
            // The square where the webs cross is counted once, at the X web's strength, so the Y
            // web is shortened by tw1.
            c.Np = 2 * B1 * tf1 * ff1 + 2 * B2 * tf2 * ff2 + hw1 * tw1 * fw1 + tw2 * (hw2 - tw1) * fw2;
        } else if (x_h) {
            // The Y steel has one flange, and its web runs from there to the face of the X web,
            // with H2 measured from the X web's centre: H2 20, tf2 2, tw1 1 leaves 17.5.
            const double cc = tf2 * B2, d = tw2 * (H2 - tw1 / 2 - tf2);
            c.A = H1 * B1 + cc + d - (B1 - tw1) * hw1;
            c.Np = 2 * B1 * tf1 * ff1 + cc * ff2 + d * fw2 + hw1 * tw1 * fw1;
        } else if (y_h) {
            const double cc = tf1 * B1, d = tw1 * (H1 - tf1 - tw2 / 2);
            c.A = H2 * B2 + cc + d - (B2 - tw2) * hw2;
            c.Np = cc * ff1 + d * fw1 + 2 * B2 * tf2 * ff2 + tw2 * hw2 * fw2;
        } else {
            // Two T shapes back to back: each flange and each web once, the
            // webs' crossing counted once.
            const double c1 = tf1 * B1, d1 = tw1 * (H1 - tf1 - tw2 / 2);
            const double c2 = tf2 * B2, d2 = tw2 * (H2 - tf2 - tw1 / 2);
            c.A = c1 + d1 + c2 + d2 + tw1 * tw2;
            c.Np = c1 * ff1 + d1 * fw1 + c2 * ff2 + d2 * fw2 + tw1 * tw2 * fw1;
        }
    } else {
        c.Iy = (cube(H2) * B2 - cube(hw2) * (B2 - wa)) / 12;
        c.Iz = (2 * tf2 * cube(B2) + cube(tw2) * hw2) / 12;
        c.A = B2 * H2 - (B2 - wa) * hw2;
        c.Np = 2 * B2 * tf2 * ff2 + tw2 * hw2 * fw2;
        c.Myp = B2 * tf2 * (H2 - tf2) * ff2 + tw2 / 4 * hw2 * hw2 * fw2;
        c.Mzp = tf2 * B2 * B2 / 2 * ff2 + hw2 * tw2 * tw2 / 4 * fw2;
    }
}

// The first position supplies the steel and decides whether there is concrete. The concrete size
// and bars come from the second, so a column with concrete needs both filled. As for girders, the
// steel comes first and is then scaled.
void P1_SECTION_C(SectionConstants& c, const ColumnSection& col, const ConcreteEntry& concrete)
{
    c = SectionConstants{};
    const SteelShape& x = col.steel[0][0];
    const SteelShape& y = col.steel[0][1];
    if (col.rc[0].b == 0.0f) {
        c.E = 2100.0;
        c.G = G_STEEL;
        c.material = 1;
        P1_SECTION_STEEL(c, x, y);
        return;
    }
    c.E = CONCRETE_MODULUS(concrete);
    c.G = 3 * c.E / 7;
    c.material = 3;
    double nn = 0.0;
    if (x.dim[1] != 0.0f) {
        P1_SECTION_STEEL(c, x, y);
        nn = (2100.0 - c.E) / c.E;
    }
    const ColumnRC& rc = col.rc[1];
    const double d1 = rc.b, d2 = rc.d, ab = bar_area(rc.bar), fb = bar_strength(rc.bar);
    const double a1 = rc.bars[1] * ab, a2 = rc.bars[0] * ab;
    // A depth of 0 marks a round column with d1 as its diameter. The lever arm for its bars is
    // then taken from the side of a square of equal area.
    if (d2 == 0.0) {
        const double r = d1 / 2, ac = PI * r * r;
        c.A = nn * c.A + ac;
        c.J = nn * c.J + PI / 2 * std::pow(r, 4);
        c.Iy = nn * c.Iy + PI / 4 * std::pow(r, 4);
        c.Iz = nn * c.Iz + PI / 4 * std::pow(r, 4);
        c.Myp += POINT8 * fb * a1 * std::sqrt(ac);
        c.Mzp += POINT8 * fb * a2 * std::sqrt(ac);
    } else {
        const double lo = std::min(d1, d2), hi = std::max(d1, d2);
        c.A = nn * c.A + d1 * d2;
        c.J = nn * c.J + TORSION_BETA(hi / lo) * hi * lo * lo * lo;
        c.Iy = nn * c.Iy + d2 * d2 * d2 * d1 / 12;
        c.Iz = nn * c.Iz + d2 * d1 * d1 * d1 / 12;
        c.Myp += POINT8 * fb * a1 * d2;
        c.Mzp += POINT8 * fb * a2 * d1;
    }
    c.Np += rc.bars[2] * ab * fb;
}

// Works back from slenderness to inertia: length 400 and slenderness 80 give a radius of gyration
// of 5, so an area of 100 has an inertia of 2500 and a J of 5000. A length of 0 is taken as 1, and
// a slenderness of 0 gives no inertia.
void P1_SECTION_B(SectionConstants& c, const BraceSection& b, const double& length)
{
    c = SectionConstants{};
    const double L = length == 0.0 ? 1.0 : length;
    c.E = 2100.0;
    c.G = 2100.0 / static_cast<double>(2.6f);
    c.material = 1;
    const double i = b.slenderness != 0.0f ? L / b.slenderness : 0.0;
    c.A = b.area;
    c.Iy = c.Iz = i * i * b.area;
    c.J = 2 * c.Iy;
    // Diameter of the solid circle of equal area, whose plastic modulus d cubed / 6 is used for
    // both moments.
    const double d = 2 * std::sqrt(b.area / static_cast<double>(static_cast<float>(PI)));
    const double f = STEEL_STRENGTH(b.grade, 0.0);
    c.Np = b.area * f;
    c.Myp = c.Mzp = f * d * d * d / 6;
}

void DIVIDE_SEGMENT(std::vector<std::array<float, 3>>& points, const std::array<float, 3>& a,
                    const std::array<float, 3>& b, const int& n)
{
    points.clear();
    for (int l = 0; l < n; ++l) {
        const float f = static_cast<float>(l) / static_cast<float>(n);
        points.push_back({a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]), a[2] + f * (b[2] - a[2])});
    }
}

void SET_NODE_RESTRAINT(std::array<int, 6>& c, int& cls, const std::array<int, 6>& w, const int& plane_mode,
                        const bool& fix)
{
    if (fix) {
        c = {-1, -1, -1, -1, -1, -1};
    } else {
        const int z = std::min(w[1], w[4]);   // the fixed (-1) of the two vertical words
        // The codes are three shifts followed by three rotations, 0 free and -1 held, and the
        // support words come in another order. The vertical word z goes to both the vertical shift
        // and the rotation about the vertical.
        c = {w[0], w[3], z, w[5], w[2], z};
        // A plane frame cannot leave its plane, so the shift across it and the two rotations out
        // of it are held whatever the support says.
        if (plane_mode == 1) c[1] = c[3] = c[5] = -1;
        else if (plane_mode == 2) c[0] = c[4] = c[5] = -1;
    }
    const bool any = std::any_of(c.begin(), c.end(), [](int v) { return v != 0; });
    const bool all = std::all_of(c.begin(), c.end(), [](int v) { return v != 0; });
    // Class 0 is free and 1 fully held. A support with only w[1] = -1 becomes {0, 0, -1, 0, 0,
    // -1}: some codes are held but not all, and a held rotation gives class 5.
    if (!any) cls = 0;
    else if (all) cls = 1;
    else if (c[3] != 0 || c[4] != 0 || c[5] != 0 || c[2] == 0) cls = 5;
    else if (c[0] == 0) cls = 4;
    else if (c[1] == 0) cls = 3;
    else cls = 2;
}

// Numbers the nodes of levels s to t from 1 in the order they are added, level by level and
// X-group line by line. A 0 in gridNode means no node at that point. Other code finds inner nodes
// from this order, so changing the loops changes the numbering.
void GENERATE_NODES(FrameNodes& nodes, const Placements& p, const GridPoints& grid, const ModelSize& size,
                    const int& s, const int& t, const LinkSettings& set)
{
    nodes = FrameNodes{};
    nodes.gridNode.assign(static_cast<std::size_t>(std::max(p.ix * p.iy * p.iz, 0)), 0);
    nodes.ySpanFirst = nodes.ySpanStep = nodes.gridNode;
    // When the range starts above level 1, level s is the fixed base and its beams are ignored, so
    // beams count from s + 1.
    const int g = s == 1 ? 1 : s + 1;
    const int d = set.direction, n = set.frame;
    auto word = [&](int j, int i, int dir, int k) { return p.G(j, i, dir, k)[0]; };
    auto add = [&](const std::array<float, 3>& at, const std::array<int, 6>& w, bool fix) {
        std::array<int, 6> codes{};
        int cls = 0;
        SET_NODE_RESTRAINT(codes, cls, w, d, fix);
        nodes.xyz.push_back(at);
        nodes.restraint.push_back(codes);
        nodes.restraintClass.push_back(cls);
        if (cls != 0) ++nodes.supported;
        return static_cast<int>(nodes.xyz.size());
    };
    std::vector<std::array<float, 3>> points;
    for (int k = s; k <= t; ++k) {
        const bool fix = k == s && s > 1;
        for (int i = 1; i <= p.ix; ++i) {
            if (d == 1 && !FRAME_SELECTED(0, i, d, n, 1)) continue;
            for (int j = 1; j <= p.iy; ++j) {
                if (!FRAME_SELECTED(j, i, d, n, 0)) continue;
                int a = 0, cls = 0;
                if (k >= g) {
                    a = j < p.iy && word(j, i, 1, k) != 0;
                    // X beams add 1 each and Y beams 3 each, so the sum tells them apart: 1 or 2
                    // means X beams only, 3 or 6 Y beams only.
                    cls = a + (j > 1 && word(j - 1, i, 1, k) != 0) + (i < p.ix && word(j, i, 2, k) != 0 ? 3 : 0) +
                          (i > 1 && word(j, i - 1, 2, k) != 0 ? 3 : 0);
                }
                // A column above or below outweighs the beams: 10 lies outside the values dropped
                // next, so a column's node stays in a single frame.
                if ((k < t && k <= p.iz - 1 && p.C(j, i, k)[0] != 0) || (k > s && p.C(j, i, k - 1)[0] != 0)) cls = 10;
                // In a single frame, a point that has only beams running across the frame gets no
                // node.
                if (n > 0 && ((d == 1 && (cls == 3 || cls == 6)) || (d == 2 && (cls == 1 || cls == 2)))) continue;
                if (cls == 0) continue;
                const std::array<float, 3>& here = grid.at(j, i, k);
                const int node = add(here, size.support[p.point(j, i, k)], fix);
                nodes.gridNode[p.point(j, i, k)] = node;
                if (a) {
                    // In a single frame along Y the X beams are left undivided, so they get no
                    // inner nodes.
                    const int m = d == 2 && n > 0 ? 1 : set.beamDivX;
                    DIVIDE_SEGMENT(points, here, grid.at(j + 1, i, k), m);
                    for (int l = 1; l < m; ++l) add(points[static_cast<std::size_t>(l)], {}, fix);
                }
            }
            if (i < p.ix && k >= g) {
                int spans = 0;
                for (int j = 1; j <= p.iy; ++j)
                    if (word(j, i, 2, k) != 0 && FRAME_SELECTED(j, 0, d, n, 2)) ++spans;
                // Inner nodes go in layer by layer across the spans, so those of one span lie
                // `spans` apart. With 3 spans and beamDivY = 4, a span whose first inner node is
                // 101 continues with 104 and 107. ySpanFirst and ySpanStep record this, and stay 0
                // where the beams are not divided.
                for (int l = 1; l <= set.beamDivY - 1; ++l)
                    for (int j = 1; j <= p.iy; ++j)
                        if (word(j, i, 2, k) != 0 && FRAME_SELECTED(j, 0, d, n, 2)) {
                            DIVIDE_SEGMENT(points, grid.at(j, i, k), grid.at(j, i + 1, k), set.beamDivY);
                            const int node = add(points[static_cast<std::size_t>(l)], {}, false);
                            if (l == 1) {
                                nodes.ySpanFirst[p.point(j, i, k)] = node;
                                nodes.ySpanStep[p.point(j, i, k)] = spans;
                            }
                        }
            }
        }
    }
}

// Builds everything in r and moves it to out at the end, so a false return leaves out as it was.
// It fails on a section number out of range, on rows that do not exactly fill their reserved
// space, or on a column's impossible bar count.
bool GENERATE_FIBRE_SECTIONS(FrameFibres& out, const std::vector<GirderSection>& gm,
                             const std::vector<ColumnSection>& cm, const std::vector<BraceSection>& bm,
                             const ConcreteTable& concrete, const ModelSize& size, const LinkSettings& set,
                             const TraceLine& trace)
{
    FrameFibres r;
    r.heads.assign(static_cast<std::size_t>(size.nf), FibreHead{});
    r.rows.assign(static_cast<std::size_t>(size.ns), FibreRow{});
    // A working copy: rounded flange counts carry over to later sections while set stays
    // unchanged.
    std::array<int, 12> counts = set.fibreCounts;
    auto level = [&](int first, bool girder) {
        // Level numbers outside the table take its nearest end, so 7 in a table of 3 uses the
        // third. An empty table gives a default entry.
        const std::size_t k = static_cast<std::size_t>(std::clamp(first, 1, std::max(static_cast<int>(concrete.size()), 1)) - 1);
        return k < concrete.size() ? (girder ? concrete[k].girder : concrete[k].column) : ConcreteEntry{};
    };
    // Places one section's rows where the sizing reserved them.
    auto place = [&](const FibreEntry& e, const FibreHead& head, const std::vector<FibreRow>& rows, int next_rows) {
        if (e.section < 1 || e.section > size.nf || e.rowsBefore + static_cast<int>(rows.size()) != next_rows) return false;
        r.heads[static_cast<std::size_t>(e.section - 1)] = head;
        std::copy(rows.begin(), rows.end(), r.rows.begin() + e.rowsBefore);
        return true;
    };
    // The rows of a section end where the next section (by number) begins.
    std::vector<int> ends(static_cast<std::size_t>(size.nf), size.ns);
    std::vector<const FibreEntry*> all;
    for (const auto* list : {&size.girderX, &size.girderY, &size.column, &size.brace})
        for (const FibreEntry& e : *list) all.push_back(&e);
    // Looks up the successor by section number, since the four lists need not be in that order.
    // The last section keeps the default end, size.ns.
    for (const FibreEntry* e : all)
        for (const FibreEntry* f : all)
            if (f->section == e->section + 1) ends[static_cast<std::size_t>(e->section - 1)] = f->rowsBefore;
    FibreHead head;
    std::vector<FibreRow> rows;
    for (int d = 1; d <= 2; ++d)
        for (const FibreEntry& e : d == 1 ? size.girderX : size.girderY) {
            // Record numbers count from 1 and must name an existing section, as for columns and
            // braces below.
            const GirderSection& g = gm[static_cast<std::size_t>(e.record - 1)];
            P1_FIBER_SET_G(g, head, rows, e.position, counts, d, level(g.first, true));
            if (!place(e, head, rows, ends[static_cast<std::size_t>(e.section - 1)])) return false;
        }
    for (const FibreEntry& e : size.column) {
        const ColumnSection& c = cm[static_cast<std::size_t>(e.record - 1)];
        int n = 0;
        if (trace) trace(recio::format("(A,4I5)", " J1-4=", e.record, e.position, e.section, e.rowsBefore + 1));
        if (!P1_FIBER_SET_C(c, head, rows, e.position, set.tubeCounts, counts, level(c.first, false), n, trace))
            return false;
        if (!place(e, head, rows, ends[static_cast<std::size_t>(e.section - 1)])) return false;
    }
    for (const FibreEntry& e : size.brace) {
        // Braces share the grid divisions of the column concrete, words 10 and 11.
        P1_FIBER_BRACE(bm[static_cast<std::size_t>(e.record - 1)], head, rows, set.fibreCounts[10], set.fibreCounts[11]);
        if (!place(e, head, rows, ends[static_cast<std::size_t>(e.section - 1)])) return false;
    }
    out = std::move(r);
    return true;
}

}  // namespace sm
