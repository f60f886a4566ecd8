/*
 * Fills the store's node and member arrays with lattice roofs whose record numbers follow from row
 * and column positions alone. Each generate_ function runs one sequence: refuse unusable sizes,
 * set the counts, have the arrays set up from them, then write nodes, members and supports by
 * index. The count formulas and the writing loops must therefore agree exactly, and both must see
 * the same rounded nx, which is why the count routines take it by reference. A vault or
 * double-layer roof may also stand on a lower structure: its base point is then found before the
 * store is changed, and the roof gets no supports of its own.
 */
#include "modelwork/generators/roof_generators.h"

#include <algorithm>
#include <cmath>

#include "modelwork/store/record_setters.h"

namespace mw {

namespace {

// Members of the shells and vaults: no output switch, elasto-plastic, no
// rigid zones, no rotation.
void lattice_member(std::vector<MemberRecord>& members, const std::vector<NodeRecord>& nodes, int& m, int i, int j,
                    int element, int group, int tens, int thousands, int level, int kind)
{
    // The number goes up before the record is written, so a caller starts with m = 0, its first
    // member is number 1, and m ends as the number of members written.
    ++m;
    SET_MEMBER_RECORD(members, nodes, m, i, j, element, 0, group, 0, 0, 0.f, 0.f, 0.f, 0.f, 0.f, tens, thousands, 1,
                      level, kind);
}

// Every support passes through here, so `count` is the number of calls. A node passed twice would
// be counted twice, and the callers therefore need at least two distinct rows and columns.
void support(std::vector<NodeRecord>& nodes, int n, int code, int& count)
{
    SET_NODE_SUPPORT(nodes, n, code, 0.f, 1, 1);
    ++count;
}

// Integer division drops the odd unit: 7 gives 6, 4 stays 4, and 1 gives 0, which the callers'
// lower limit on nx then refuses.
int round_down_even(int n) { return 2 * (n / 2); }

// The supports of a grid of rows x cols nodes numbered row by row.
int grid_supports(std::vector<NodeRecord>& nodes, int rows, int cols, int position, int condition)
{
    // With 4 rows of 5 nodes, id(2, 3) is 8 and the corners are 1, 5, 16 and 20. This must stay
    // the numbering that the node loops of both paraboloid generators use.
    const auto id = [&](int r, int col) { return (r - 1) * cols + col; };
    const int code = support_code(condition);
    int count = 0;
    if (position == 0) {
        for (int r : {1, rows})
            for (int col = 1; col <= cols; ++col) support(nodes, id(r, col), code, count);
    } else if (position == 1) {
        for (int r = 1; r <= rows; ++r)
            for (int col : {1, cols}) support(nodes, id(r, col), code, count);
    } else {
        for (int n : {id(1, 1), id(1, cols), id(rows, 1), id(rows, cols)}) support(nodes, n, code, count);
    }
    // The caller stores this number as n_boundary, in place of the value set with the counts.
    return count;
}

// The support count of those radios, for the counts before generation.
int grid_support_count(int rows, int cols, int position)
{
    // Must mirror the three branches of grid_supports. For 4 rows of 5 nodes it gives 10, 8 and 4.
    return position == 0 ? 2 * cols : position == 1 ? 2 * rows : 4;
}

// The shells stand on no storey grid: no storeys or spans, and a single level and a single line in
// each direction. The counts must be set before alloc_grid_arrays is called.
void set_shell_grid_counts(ModelCounts& c)
{
    c.n_storey = c.n_x_span = c.n_y_span = 0;
    c.n_level = c.n_x_line = c.n_y_line = 1;
    c.n_aux = 0;
}

}  // namespace

float paraboloid_z(float x, float y, float S, float C, float Lx, float Ly)
{
    // The signs of S and C - S choose the surface. With C = 300 and S = 100 both terms fall away
    // from the centre, a dome; with S = -100 the surface rises along X and falls along Y, a
    // saddle. Lx and Ly are divisors and must not be zero.
    return C - 4.f * S * x * x / (Lx * Lx) - 4.f * (C - S) * y * y / (Ly * Ly);
}

// ---- paraboloid shells -------------------------------------------------------

void EPROOF_COUNTS(ModelCounts& c, int& nx, const int& ny)
{
    // The zig-zag diagonals start and end on the same row only if nx is even.
    nx = round_down_even(nx);
    c.n_node = (nx + 1) * (ny + 1);
    // One diagonal per cell is added to the row and column members. For nx = 4 and ny = 3 there
    // are 16 row members, 15 column members and 12 diagonals: 7 * 4 + 3 * 5 = 43.
    c.n_member = (2 * ny + 1) * nx + ny * (nx + 1);
    c.n_boundary = 4;
    c.n_local_system = c.n_rotation_axis = 0;
    set_shell_grid_counts(c);
}

void EPROOF_GENERATE(ModelCounts& c, std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                     const int& nx, const int& ny, const float& S, const float& C, const float& Lx, const float& Ly,
                     const int& position, const int& condition)
{
    // Rows are nx + 1 nodes long, so nx must already be the rounded value from EPROOF_COUNTS;
    // another value would shift every node number after the first row.
    const auto id = [&](int r, int col) { return (r - 1) * (nx + 1) + col; };
    for (int r = 1; r <= ny + 1; ++r) {
        // Rows run from -Ly/2 to Ly/2, which puts the rectangle's centre at the origin as
        // paraboloid_z expects. ny must be at least 1 here because it is a divisor.
        const float y = -Ly / 2 + float(r - 1) * Ly / float(ny);
        for (int col = 1; col <= nx + 1; ++col) {
            const float x = -Lx / 2 + float(col - 1) * Lx / float(nx);
            // Unit weights: the generated shell carries one kN per node.
            SET_NODE_RECORD(nodes, id(r, col), x, y, paraboloid_z(x, y, S, C, Lx, Ly), 0, 0, 1, 1.f, 1.f, 1.f, 1);
        }
    }
    const int supports = grid_supports(nodes, ny + 1, nx + 1, position, condition);
    int m = 0;
    for (int r = 1; r <= ny + 1; ++r)
        for (int col = 1; col <= nx; ++col) lattice_member(members, nodes, m, id(r, col), id(r, col + 1), 1, 1, 0, 0, 1, 5);
    for (int col = 1; col <= nx + 1; ++col)
        for (int r = 1; r <= ny; ++r) lattice_member(members, nodes, m, id(r, col), id(r + 1, col), 1, 2, 0, 0, 1, 5);
    // Diagonals as zig-zags from every odd row to its neighbours, so that the
    // diagonals of two cells meet on the odd row; with an odd ny the top band
    // gets its zig-zag from the odd row below it like every other band.
    const auto zigzag = [&](int row, int other) {
        // The line leaves `row` at odd columns and returns to it at even ones. For nx = 4 it joins
        // row 1, other 2, row 3, other 4 and row 5, giving nx members.
        for (int col = 1; col <= nx; ++col) {
            const int a = (col % 2 == 1) ? id(row, col) : id(other, col);
            const int b = (col % 2 == 1) ? id(other, col + 1) : id(row, col + 1);
            lattice_member(members, nodes, m, a, b, 1, 3, 0, 0, 1, 5);
        }
    };
    // Each odd row serves the band below it in number and the band above it, so no band is drawn
    // twice. With ny = 3, row 1 gives band 1-2, then row 3 gives bands 2-3 and 3-4; row 5 would be
    // past the last row and ends the loop.
    for (int b = 1; 2 * b - 1 <= ny + 1; ++b) {
        const int row = 2 * b - 1;
        if (b > 1) zigzag(row, row - 1);
        if (2 * b <= ny + 1) zigzag(row, row + 1);
    }
    c.n_boundary = supports;
}

void HPBROOF_COUNTS(ModelCounts& c, int& n)
{
    // An even n puts a node on the centre of the surface, at i = j = n/2 + 1.
    n = round_down_even(n);
    c.n_node = (n + 1) * (n + 1);
    // There are n + 1 lines of n members in each of the two directions and no diagonals: n = 4
    // gives 25 nodes and 40 members.
    c.n_member = 2 * n * (n + 1);
    c.n_boundary = 4;
    c.n_local_system = c.n_rotation_axis = 0;
    set_shell_grid_counts(c);
}

void HPBROOF_GENERATE(ModelCounts& c, std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                      const int& n, const float& S, const float& C, const float& Lx, const float& Ly,
                      const int& position, const int& condition)
{
    const auto id = [&](int i, int j) { return (i - 1) * (n + 1) + j; };
    for (int i = 1; i <= n + 1; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            // One step in j moves half a mesh right and up, one step in i half a mesh left and up.
            // The corners of the index square thus land on the mid-sides: (1, 1) at (0, -Ly/2),
            // (1, n+1) at (Lx/2, 0), (n+1, 1) at (-Lx/2, 0) and (n+1, n+1) at (0, Ly/2).
            const float x = float(j - i) * Lx / float(2 * n);
            const float y = -Ly / 2 + float(i + j - 2) * Ly / float(2 * n);
            SET_NODE_RECORD(nodes, id(i, j), x, y, paraboloid_z(x, y, S, C, Lx, Ly), 0, 0, 1, 1.f, 1.f, 1.f, 1);
        }
    // The corners supported here are the four mid-sides, and they are not level in general: those
    // on the Y axis have height S, those on the X axis C - S.
    const int supports = grid_supports(nodes, n + 1, n + 1, position, condition);
    int m = 0;
    for (int i = 1; i <= n + 1; ++i)
        for (int j = 1; j <= n; ++j) lattice_member(members, nodes, m, id(i, j), id(i, j + 1), 1, 1, 0, 0, 1, 5);
    for (int j = 1; j <= n + 1; ++j)
        for (int i = 1; i <= n; ++i) lattice_member(members, nodes, m, id(i, j), id(i + 1, j), 1, 2, 0, 0, 1, 5);
    c.n_boundary = supports;
}

GeneratorResult generate_paraboloid(ModelStore& s, const ParaboloidInput& in)
{
    // Rounded before the check, so that an nx of 1 becomes 0 and is refused.
    int nx = round_down_even(in.nx);
    const int ny = in.ny;
    // The diagonal grid takes both its divisions from nx, so ny is tested only for the square
    // grid. Writing !(Lx > 0) instead of Lx <= 0 also refuses a value that is not a number.
    if (nx < 2 || (in.diagonal == 0 && ny < 1) || !(in.Lx > 0) || !(in.Ly > 0)) return refused(MSG_BAD_BASIC_DATA);
    if (in.diagonal != 0)
        HPBROOF_COUNTS(s.counts, nx);
    else
        EPROOF_COUNTS(s.counts, nx, ny);
    // Clamped once so that the count estimate and the generator take the same branch; an
    // out-of-range radio value becomes the nearest valid one.
    const int position = std::clamp(in.support_position, 0, 2);
    // The diagonal grid has as many rows as columns, so its row count comes from nx and not from
    // ny.
    const int rows = in.diagonal != 0 ? nx + 1 : ny + 1;
    // The grid arrays are allocated only if the model arrays could be set up; failure of either
    // ends the run before any record is written.
    if (!start_generated_model(s, s.counts.n_node, s.counts.n_member, grid_support_count(rows, nx + 1, position)) ||
        alloc_grid_arrays(s, 0) != 0)
        return refused(MSG_BAD_BASIC_DATA);
    if (in.diagonal != 0)
        HPBROOF_GENERATE(s.counts, s.node_array, s.member_array, nx, in.S, in.C, in.Lx, in.Ly, position,
                         in.support_condition);
    else
        EPROOF_GENERATE(s.counts, s.node_array, s.member_array, nx, ny, in.S, in.C, in.Lx, in.Ly, position,
                        in.support_condition);
    return {};
}

// ---- single-layer barrel vaults -------------------------------------------------

void SLCYL_COUNTS(ModelCounts& c, int& nx, const int& ny)
{
    nx = round_down_even(nx);
    c.n_node = (nx + 1) * (ny + 1);
    c.n_member = nx * (ny + 1) + (nx + 1) * ny;
    c.n_boundary = 2 * ny + 2;
    // The storey, span and line counts are left alone: they describe either the single-roof grid
    // the caller has just set or the existing lower structure.
    c.n_local_system = c.n_rotation_axis = c.n_aux = 0;
}

void TRCYL_COUNTS(ModelCounts& c, int& nx, const int& ny)
{
    nx = round_down_even(nx);
    const int h = nx / 2;
    // The case depends on whether the crown column h + 1 is odd or even, since that decides which
    // inner rows hold h + 1 nodes and which hold h. For nx = 4 and ny = 2 the five rows hold 5, 2,
    // 3, 2 and 5 nodes: 17.
    if (nx % 4 == 0) {
        c.n_node = h * ny + 2 * nx + (ny - 1) * (h + 1) + 2;
        // The first term covers the two outer arcs and the 2 * ny zig-zag bands, the others the
        // members along Y. With nx = 4 and ny = 2 that is 24 + 6 + 6 = 36. nx is even, so the
        // division by 2 is exact.
        c.n_member = nx * (2 * ny + 2) + ny * (h + 1) + nx * (ny + 1) / 2;
        c.n_boundary = 2 * ny;
    } else {
        c.n_node = h * (ny - 1) + 2 * nx + ny * (h + 1) + 2;
        c.n_member = nx * (2 * ny + 2) + (ny + 1) * (h + 1) + nx * ny / 2;
        c.n_boundary = 2 * ny + 2;
    }
    c.n_local_system = c.n_rotation_axis = c.n_aux = 0;
}

namespace {

// A point of column c (1..nx+1) of the vault's arc; the springings exactly.
void vault_point(const VaultInput& in, int nx, int col, float& x, float& z)
{
    // Set directly because the sine and cosine would leave rounding errors at the springings,
    // which should lie exactly at +-Lx/2 and height 0.
    if (col == 1 || col == nx + 1) {
        x = (col == 1 ? -in.Lx : in.Lx) / 2;
        z = 0;
        return;
    }
    const Arc arc = arc_through(in.Lx, in.H);
    // Equal angles, not equal steps in x. With Lx = 800 and H = 400 the arc is a half circle of
    // radius 400; for nx = 4, column 2 lies at -45 degrees, about x = -283 and z = 283. An even nx
    // puts the middle column on the crown.
    const double phi = -arc.half_angle + double(col - 1) * 2.0 * arc.half_angle / nx;
    x = float(arc.radius * std::sin(phi));
    z = float(in.H - arc.radius + arc.radius * std::cos(phi));
}

// Grid lines of a vault node: on a lower structure only the outer rows and
// columns name their lines, exchanged with the coordinates.
void vault_lines(const VaultInput& in, bool first_row, bool last_row, bool first_col, bool last_col, int& y_line,
                 int& x_line)
{
    if (in.place.lower == 0) {
        y_line = x_line = 1;
        return;
    }
    y_line = first_row ? 1 : last_row ? in.place.y_spans + 1 : 0;
    x_line = first_col ? 1 : last_col ? in.place.x_spans + 1 : 0;
    if (in.place.orientation == 1) std::swap(y_line, x_line);
}

// Placement of a finished vault: onto the lower structure, or node 1 to the
// origin.
void place_vault(std::vector<NodeRecord>& nodes, int n_node, const RoofPlacement& p, const float base[3])
{
    if (p.lower != 0)
        place_on_lower_structure(nodes, n_node, 1, p, base);
    else
        move_to_origin(nodes, n_node, 1);
}

}  // namespace

int SLCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const VaultInput& in,
                   const int& nx, const float base[3])
{
    const int ny = in.ny;
    const int level = roof_level(in.place);
    const auto id = [&](int r, int col) { return (r - 1) * (nx + 1) + col; };
    for (int r = 1; r <= ny + 1; ++r) {
        const float y = float(r - 1) * in.Ly / float(ny);
        for (int col = 1; col <= nx + 1; ++col) {
            float x = 0, z = 0;
            // The point depends on the column alone, so every row repeats the same arc at another
            // y.
            vault_point(in, nx, col, x, z);
            int yl = 0, xl = 0;
            vault_lines(in, r == 1, r == ny + 1, col == 1, col == nx + 1, yl, xl);
            SET_NODE_RECORD(nodes, id(r, col), x, y, z, yl, xl, level, in.w_dyn, in.w_st1, in.w_st2, 1);
        }
    }
    int m = 0;
    for (int r = 1; r <= ny + 1; ++r)
        for (int col = 1; col <= nx; ++col) lattice_member(members, nodes, m, id(r, col), id(r, col + 1), 1, 1, 1, 1, level, 2);
    for (int col = 1; col <= nx + 1; ++col)
        for (int r = 1; r <= ny; ++r) lattice_member(members, nodes, m, id(r, col), id(r + 1, col), 1, 2, 1, 1, level, 3);
    const int n_node = (nx + 1) * (ny + 1);
    // Node 1, a springing of the first row, is the reference point in both cases, and the whole
    // roof is moved with it.
    place_vault(nodes, n_node, in.place, base);
    int supports = 0;
    // The lower structure carries the roof, so no support is set and the count returned is 0.
    if (in.place.lower != 0) return supports;
    const int code = support_code(in.support_condition);
    if (in.support_position == 0) {
        for (int r : {1, ny + 1})
            for (int col = 1; col <= nx + 1; ++col) support(nodes, id(r, col), code, supports);
    } else if (in.support_position == 1) {
        for (int r = 1; r <= ny + 1; ++r) {
            support(nodes, id(r, 1), code, supports);
            support(nodes, id(r, nx + 1), code, supports);
        }
    } else {
        // For nx = 4 and ny = 3 the corners are nodes 1, 5, 16 and 20.
        for (int n : {1, nx + 1, ny * (nx + 1) + 1, (ny + 1) * (nx + 1)}) support(nodes, n, code, supports);
    }
    return supports;
}

int TRCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const VaultInput& in,
                   const int& nx, const float base[3])
{
    const int ny = in.ny;
    // Each of the ny bays is halved by a staggered row. The odd rows are the bay limits, the even
    // rows lie midway between them.
    const int rows = 2 * ny + 1;
    const int h = nx / 2;
    const int level = roof_level(in.place);
    // Which columns a row carries: the outer rows all of them; inside, the
    // odd rows the crown column's parity, the even rows the other.
    const auto carries = [&](int k, int col) {
        if (k == 1 || k == rows) return true;
        // With nx = 4 the crown is column 3, so inner odd rows hold columns 1, 3 and 5 and even
        // rows hold 2 and 4. Neighbouring inner rows complement each other, which the diagonals
        // below rely on.
        const bool crown_parity = (col % 2) == ((h + 1) % 2);
        return (k % 2 == 1) == crown_parity;
    };
    // Rows have different lengths, so node numbers cannot be computed and are kept in this table.
    // It has a spare row and column for indices from 1, and 0 means that the row has no node in
    // that column.
    std::vector<std::vector<int>> id(std::size_t(rows + 1), std::vector<int>(std::size_t(nx + 2), 0));
    int n = 0;
    for (int k = 1; k <= rows; ++k) {
        const float y = float(k - 1) * in.Ly / float(2 * ny);
        for (int col = 1; col <= nx + 1; ++col) {
            if (!carries(k, col)) continue;
            float x = 0, z = 0;
            vault_point(in, nx, col, x, z);
            int yl = 0, xl = 0;
            vault_lines(in, k == 1, k == rows, col == 1, col == nx + 1, yl, xl);
            SET_NODE_RECORD(nodes, ++n, x, y, z, yl, xl, level, in.w_dyn, in.w_st1, in.w_st2, 1);
            id[std::size_t(k)][std::size_t(col)] = n;
        }
    }
    const auto at = [&](int k, int col) { return id[std::size_t(k)][std::size_t(col)]; };
    int m = 0;
    for (int k : {1, rows})
        for (int col = 1; col <= nx; ++col) lattice_member(members, nodes, m, at(k, col), at(k, col + 1), 1, 1, 1, 1, level, 2);
    // Each node is joined to the previous one found in its column, across rows that lack the
    // column. With nx = 4 and ny = 2, column 3 has nodes in rows 1, 3 and 5 and gives 2 members;
    // column 2 has them in rows 1, 2, 4 and 5 and gives 3.
    for (int col = 1; col <= nx + 1; ++col) {
        int previous = 0;
        for (int k = 1; k <= rows; ++k) {
            if (at(k, col) == 0) continue;
            if (previous != 0) lattice_member(members, nodes, m, previous, at(k, col), 1, 2, 1, 1, level, 3);
            previous = at(k, col);
        }
    }
    // Each pair of neighbouring rows gives one zig-zag across the arc. Every column supplies
    // exactly one node, from one row or the other, so a band has nx members.
    for (int k = 1; k < rows; ++k) {
        // A full row gives only the columns its neighbour lacks.
        const bool lower_full = k == 1;
        int previous = 0;
        for (int col = 1; col <= nx + 1; ++col) {
            int node = 0;
            if (lower_full)
                node = at(k + 1, col) != 0 ? at(k + 1, col) : at(k, col);
            else
                node = at(k, col) != 0 ? at(k, col) : at(k + 1, col);
            if (previous != 0) lattice_member(members, nodes, m, previous, node, 1, 3, 1, 1, level, 4);
            previous = node;
        }
    }
    place_vault(nodes, n, in.place, base);
    int supports = 0;
    if (in.place.lower != 0) return supports;
    const int code = support_code(in.support_condition);
    if (in.support_position == 0) {
        for (int k : {1, rows})
            for (int col = 1; col <= nx + 1; ++col) support(nodes, at(k, col), code, supports);
    } else if (in.support_position == 1) {
        for (int k = 1; k <= rows; ++k) {
            // nx is even, so columns 1 and nx + 1 have the same parity and a row holds both or
            // neither; testing column 1 is enough.
            if (at(k, 1) == 0) continue;
            support(nodes, at(k, 1), code, supports);
            support(nodes, at(k, nx + 1), code, supports);
        }
    } else {
        for (int k : {1, rows}) {
            support(nodes, at(k, 1), code, supports);
            support(nodes, at(k, nx + 1), code, supports);
        }
    }
    return supports;
}

namespace {

// The checks shared by the roofs that may stand on a lower structure, and
// their base point; false with the message set when refused.
bool roof_base(const ModelStore& s, const RoofPlacement& p, float base[3], GeneratorResult& r)
{
    // The base is zero for a roof standing alone, where the placement does not use it. The span
    // and storey tests come before the lookup, which therefore runs only with counts of at least
    // 1.
    base[0] = base[1] = base[2] = 0;
    if (p.lower == 0) return true;
    if (p.storeys < 1 || p.x_spans < 1 || p.y_spans < 1 || !lower_structure_base_point(s, p, base)) {
        r = refused(MSG_NO_LOWER_GRID);
        return false;
    }
    return true;
}

}  // namespace

GeneratorResult generate_single_vault(ModelStore& s, const VaultInput& in, int truss)
{
    int nx = round_down_even(in.nx);
    if (nx < 2 || in.ny < 1 || !(in.H > 0) || !(in.Lx > 0) || !(in.Ly > 0)) return refused(MSG_BAD_BASIC_DATA);
    GeneratorResult result;
    float base[3];
    // Done while the store still holds the lower structure's data and before any count changes.
    if (!roof_base(s, in.place, base, result)) return result;
    ModelCounts& c = s.counts;
    // On a lower structure the existing grid is kept, because the roof's nodes name its lines.
    // Standing alone, the counts must be set before the allocation and the allocation made before
    // the grid is written.
    if (in.place.lower == 0) {
        set_single_roof_grid_counts(c);
        if (alloc_grid_arrays(s, 0) != 0) return refused(MSG_BAD_BASIC_DATA);
        write_single_roof_grid(s, in.H, in.Lx, in.Ly);
    }
    if (truss != 0)
        TRCYL_COUNTS(c, nx, in.ny);
    else
        SLCYL_COUNTS(c, nx, in.ny);
    if (!start_generated_model(s, c.n_node, c.n_member, c.n_boundary)) return refused(MSG_BAD_BASIC_DATA);
    // The number of supports depends on the chosen position and is 0 on a lower structure, so the
    // number set replaces the one from the count routine.
    c.n_boundary = truss != 0 ? TRCYL_GENERATE(s.node_array, s.member_array, in, nx, base)
                              : SLCYL_GENERATE(s.node_array, s.member_array, in, nx, base);
    return result;
}

// ---- double-layer flat grid and barrel vault ---------------------------------------

namespace {

void double_layer_prepare(ModelStore& s, int nx, const DoubleLayerInput& in)
{
    ModelCounts& c = s.counts;
    const int ny = in.ny;
    c.n_node = (nx + 1) * (ny + 1) + nx * ny;
    // The two layers have 4 * nx * ny chords together and each cell has four diagonals. For nx = 4
    // and ny = 3 that is 31 upper chords, 17 lower chords and 48 diagonals: 96.
    c.n_member = 8 * nx * ny;
    c.n_rotation_axis = c.n_local_system = 0;
    c.n_boundary = in.vault != 0 ? 2 * ny + 2 : 4;
    c.n_aux = 0;
    if (in.place.lower != 0) return;
    // Lower nodes sit at the middle of the cells, so the outer ones are one cell less than Lx
    // apart: 900 for Lx = 1200 and nx = 4. The vault keeps Lx because its support arc is laid
    // through the outer joint nodes themselves. The same applies to Y, where the vault is
    // straight.
    const float x_span = (in.vault == 0 && in.joint_layer == 1) ? in.Lx - in.Lx / float(nx) : in.Lx;
    const float y_span = in.joint_layer == 1 ? in.Ly - in.Ly / float(ny) : in.Ly;
    write_single_roof_grid(s, in.d, x_span, y_span);
}

}  // namespace

void DLFLAT_PREPARE(ModelStore& s, int& nx, const DoubleLayerInput& in) { double_layer_prepare(s, nx, in); }

void DLCYL_PREPARE(ModelStore& s, int& nx, const DoubleLayerInput& in)
{
    // An even nx gives the upper layer a node on the crown. The flat grid has no such need and
    // takes nx as it is.
    nx = round_down_even(nx);
    double_layer_prepare(s, nx, in);
}

namespace {

int double_layer_generate(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members,
                          const DoubleLayerInput& in, int nx)
{
    const int ny = in.ny;
    const bool vault = in.vault != 0;
    const int level = roof_level(in.place);
    const int n_upper = (nx + 1) * (ny + 1);
    const auto up = [&](int k, int col) { return (k - 1) * (nx + 1) + col; };
    // Lower nodes follow all upper ones and have nx to a row, not nx + 1. With nx = 4 and ny = 3
    // the first lower node is 21.
    const auto lo = [&](int k, int col) { return n_upper + (k - 1) * nx + col; };
    const float dx = in.Lx / float(nx), dy = in.Ly / float(ny);

    // Arcs of the vault: the support arc through the joint layer's outer
    // nodes, the other layer concentric at the chord distance.
    double ru = 0, rl = 0, step = 0, opening = 0;
    if (vault) {
        if (in.joint_layer == 0) {
            const Arc a = arc_through(in.Lx, in.H);
            ru = a.radius;
            rl = a.radius - in.d;
            opening = 2 * a.half_angle;
            // A step is half a division: upper nodes lie on the even steps and lower nodes on the
            // odd ones, midway between them.
            step = opening / (2 * nx);
        } else {
            const Arc a = arc_through(in.Lx, in.H - in.d);
            rl = a.radius;
            ru = a.radius + in.d;
            // The nx lower nodes span 2 * nx - 2 steps, and the upper layer reaches one step
            // further at each end. For nx = 4 and a half angle of 60 degrees the step is 20 and
            // the opening 160: lower nodes at -60, -20, 20 and 60, upper ones at -80, -40, 0, 40
            // and 80. nx must be at least 2 here.
            step = 2 * a.half_angle / (2 * nx - 2);
            opening = 2 * a.half_angle + 2 * step;
        }
    }
    const auto lines = [&](bool joint, int k, int rows, int col, int cols, int& yl, int& xl) {
        if (in.place.lower == 0) {
            yl = xl = 1;
            return;
        }
        yl = xl = 0;
        // Only the layer that carries the joints meets the lower grid; nodes of the other layer
        // name no line.
        if (!joint) return;
        yl = k == 1 ? 1 : k == rows ? in.place.y_spans + 1 : 0;
        xl = col == 1 ? 1 : col == cols ? in.place.x_spans + 1 : 0;
        if (vault && in.place.orientation == 1) std::swap(yl, xl);
    };
    for (int k = 1; k <= ny + 1; ++k)
        for (int col = 1; col <= nx + 1; ++col) {
            float x = float(col - 1) * dx, z = in.d;
            if (vault) {
                const double phi = double(2 * col - 2) * step - opening / 2;
                x = float(ru * std::sin(phi));
                z = float(in.H - ru + ru * std::cos(phi));
            }
            int yl = 0, xl = 0;
            lines(in.joint_layer == 0, k, ny + 1, col, nx + 1, yl, xl);
            SET_NODE_RECORD(nodes, up(k, col), x, float(k - 1) * dy, z, yl, xl, level, in.upper_w[0], in.upper_w[1],
                            in.upper_w[2], 1);
        }
    for (int k = 1; k <= ny; ++k)
        for (int col = 1; col <= nx; ++col) {
            float x = (float(col) - 0.5f) * dx, z = 0;
            if (vault) {
                const double phi = double(2 * col - 1) * step - opening / 2;
                x = float(rl * std::sin(phi));
                // The shared centre is at height H - ru, so the lower crown lies at H - d
                // whichever layer carries the joints.
                z = float(in.H - ru + rl * std::cos(phi));
            }
            int yl = 0, xl = 0;
            lines(in.joint_layer == 1, k, ny, col, nx, yl, xl);
            SET_NODE_RECORD(nodes, lo(k, col), x, (float(k) - 0.5f) * dy, z, yl, xl, level, in.lower_w[0],
                            in.lower_w[1], in.lower_w[2], 1);
        }

    int m = 0;
    const auto chord = [&](int i, int j, int group, int vault_kind) {
        // The flat grid reads the direction from the coordinates of the two end nodes, so both
        // layers must be written before the first chord. Node i is held in entry i - 1.
        const int kind = vault ? vault_kind : BEAM_DIRECTION(nodes[std::size_t(i - 1)], nodes[std::size_t(j - 1)]);
        lattice_member(members, nodes, m, i, j, 1, group, 1, 1, level, kind);
    };
    for (int k = 1; k <= ny + 1; ++k)
        for (int col = 1; col <= nx; ++col) chord(up(k, col), up(k, col + 1), 1, 2);
    for (int col = 1; col <= nx + 1; ++col)
        for (int k = 1; k <= ny; ++k) chord(up(k, col), up(k + 1, col), 2, 3);
    for (int k = 1; k <= ny; ++k)
        for (int col = 1; col < nx; ++col) chord(lo(k, col), lo(k, col + 1), 3, 2);
    for (int col = 1; col <= nx; ++col)
        for (int k = 1; k < ny; ++k) chord(lo(k, col), lo(k + 1, col), 4, 3);
    const int diagonal_element = vault ? 2 : 1;
    for (int c = 1; c <= ny; ++c)
        for (int row : {c, c + 1}) {
            int previous = up(row, 1);
            for (int col = 1; col <= nx; ++col) {
                lattice_member(members, nodes, m, previous, lo(c, col), diagonal_element, 5, 1, 1, level, 4);
                lattice_member(members, nodes, m, lo(c, col), up(row, col + 1), diagonal_element, 5, 1, 1, level, 4);
                previous = up(row, col + 1);
            }
        }
    return n_upper + nx * ny;
}

int double_layer_supports(std::vector<NodeRecord>& nodes, const DoubleLayerInput& in, int nx)
{
    const int ny = in.ny;
    const int n_upper = (nx + 1) * (ny + 1);
    const bool upper = in.joint_layer == 0;
    // The supports use the grid of the joint layer alone. With nx = 4, ny = 3 and lower joints it
    // is 3 rows of 4, and its corners are nodes 21, 24, 29 and 32.
    const int rows = upper ? ny + 1 : ny, cols = upper ? nx + 1 : nx;
    const int first = upper ? 1 : n_upper + 1;
    const auto id = [&](int k, int col) { return first + (k - 1) * cols + col - 1; };
    const int code = support_code(in.support_condition);
    int supports = 0;
    if (in.support_position == 0) {
        for (int k : {1, rows})
            for (int col = 1; col <= cols; ++col) support(nodes, id(k, col), code, supports);
    } else if (in.support_position == 1) {
        for (int k = 1; k <= rows; ++k) {
            support(nodes, id(k, 1), code, supports);
            support(nodes, id(k, cols), code, supports);
        }
    } else {
        for (int n : {id(1, 1), id(1, cols), id(rows, 1), id(rows, cols)}) support(nodes, n, code, supports);
    }
    return supports;
}

int double_layer_finish(std::vector<NodeRecord>& nodes, const DoubleLayerInput& in, int nx, int n_node,
                        const float base[3])
{
    // The reference is the first node of the joint layer, so it is a joint node that comes to the
    // base point or the origin, whichever layer that is.
    const int ref = in.joint_layer == 0 ? 1 : (nx + 1) * (in.ny + 1) + 1;
    int supports = 0;
    if (in.place.lower != 0) {
        place_on_lower_structure(nodes, n_node, ref, in.place, base);
    } else {
        move_to_origin(nodes, n_node, ref);
        supports = double_layer_supports(nodes, in, nx);
    }
    // Runs after the supports so that these values also hold on the supported nodes; entries 0 to
    // 2 of the fixity stay as they were.
    if (in.roof_joints == 0)
        for (int n = 0; n < n_node; ++n) {
            NodeRecord& r = nodes[std::size_t(n)];
            r.fixity[3] = r.fixity[4] = r.fixity[5] = -1;
            r.boundary_flag = PIN_JOINTED_LATTICE_NODE;
        }
    return supports;
}

}  // namespace

int DLFLAT_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const DoubleLayerInput& in,
                    const int& nx, const float base[3])
{
    // The shared routines branch on the vault flag, so it is fixed in a copy and the routine
    // called decides the shape, whatever the input says.
    DoubleLayerInput flat = in;
    flat.vault = 0;
    const int n_node = double_layer_generate(nodes, members, flat, nx);
    return double_layer_finish(nodes, flat, nx, n_node, base);
}

int DLCYL_GENERATE(std::vector<NodeRecord>& nodes, std::vector<MemberRecord>& members, const DoubleLayerInput& in,
                   const int& nx, const float base[3])
{
    // nx comes as an argument because the copy still holds the unrounded in.nx; the numbering
    // needs the value DLCYL_PREPARE left.
    DoubleLayerInput vault = in;
    vault.vault = 1;
    const int n_node = double_layer_generate(nodes, members, vault, nx);
    return double_layer_finish(nodes, vault, nx, n_node, base);
}

GeneratorResult generate_double_layer(ModelStore& s, const DoubleLayerInput& in)
{
    int nx = in.vault != 0 ? round_down_even(in.nx) : in.nx;
    // The lower-chord joints need two lower nodes a row (the support arc
    // runs through the outer ones).
    const int least = in.joint_layer == 1 || in.vault != 0 ? 2 : 1;
    // Lower joints need ny of at least 2, since a single lower row would be first and last at once
    // and its supports would be set and counted twice. With lower joints a vault's H must exceed
    // d, as the support arc has the rise H - d.
    if (nx < least || in.ny < (in.joint_layer == 1 ? 2 : 1) || !(in.d > 0) || !(in.Lx > 0) || !(in.Ly > 0) ||
        (in.vault != 0 && !(in.H > (in.joint_layer == 1 ? in.d : 0.f))))
        return refused(MSG_BAD_BASIC_DATA);
    GeneratorResult result;
    float base[3];
    if (!roof_base(s, in.place, base, result)) return result;
    // The allocation must come before the PREPARE call, which writes the single-roof grid into
    // these arrays.
    if (in.place.lower == 0) {
        set_single_roof_grid_counts(s.counts);
        if (alloc_grid_arrays(s, 0) != 0) return refused(MSG_BAD_BASIC_DATA);
    }
    if (in.vault != 0)
        DLCYL_PREPARE(s, nx, in);
    else
        DLFLAT_PREPARE(s, nx, in);
    ModelCounts& c = s.counts;
    if (!start_generated_model(s, c.n_node, c.n_member, c.n_boundary)) return refused(MSG_BAD_BASIC_DATA);
    c.n_boundary = in.vault != 0 ? DLCYL_GENERATE(s.node_array, s.member_array, in, nx, base)
                                 : DLFLAT_GENERATE(s.node_array, s.member_array, in, nx, base);
    return result;
}

}  // namespace mw
