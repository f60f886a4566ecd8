// structure/members/division.cpp
#include "structure/members/division.h"

#include <array>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/members/band.h"

namespace dyn {

namespace {

// Template codes of a map row: 0 none, -k end freedom k, NEW a new
// unknown, and tie(r, d) = 10 (r + 1) + d the value of freedom d of row r.
constexpr int32_t NEW = 1;
// The + 1 keeps row 0 clear of the plain codes: the smallest tie is 11, above NEW. tie(2, V) is
// 32, which number_map splits back into row 32 / 10 - 1 = 2 and freedom 32 % 10 = 2.
constexpr int32_t tie(int row, int dof) { return 10 * (row + 1) + dof; }
// Freedoms count from 1 as in the end numbering, so a Row is indexed with V - 1, W - 1 or T - 1.
constexpr int V = 2, W = 3, T = 4;

using Row = std::array<int32_t, 6>;
constexpr Row END_I = {-1, -2, -3, -4, -5, -6};
constexpr Row END_J = {-7, -8, -9, -10, -11, -12};
constexpr Row ALL_NEW = {NEW, NEW, NEW, NEW, NEW, NEW};

// Single-precision fractions of the clear length, widened as stored.
constexpr double F03 = static_cast<double>(0.03f);
constexpr double F47 = static_cast<double>(0.47f);
constexpr double F455 = static_cast<double>(0.455f);

// Decides how a spring is joined to the chain and which rows the plane code clears.
enum class Family { Fibre, TwoSections, ThreeSections };

// Sub-elements the fixed tables of the half-member chains (types 18, 19) hold.
constexpr int HALF_CHAIN_TABLE = 5;

// A chain without springs. kinds and fractions have one entry per sub-element and rows one more,
// for the nodes between and at the ends; nmax is the number of kinds plus 2, which leaves room for
// a spring at both ends.
struct BaseChain {
    Family family;
    int nmax;
    std::vector<int32_t> kinds;
    std::vector<double> fractions;
    std::vector<Row> rows;   // rows 0..m
};

BaseChain base_chain(int type)
{
    // A node separated from the end by a section of zero length: it shares v, w and torsion with
    // the end and has its own axial displacement and bending rotations, where the section can
    // deform.
    const Row near_i = {NEW, -2, -3, -4, NEW, NEW};
    const Row near_j = {NEW, -8, -9, -10, NEW, NEW};
    switch (type) {
    case 11:
        return {Family::Fibre, 6, {2, 1, 1, 2}, {F03, F47, F47, F03},
                {END_I, ALL_NEW, ALL_NEW, ALL_NEW, END_J}};
    case 12:
        return {Family::Fibre, 7, {2, 1, 2, 1, 2}, {F03, F455, F03, F455, F03},
                {END_I, ALL_NEW, ALL_NEW, ALL_NEW, ALL_NEW, END_J}};
    case 13:
    case 16:
        return {Family::TwoSections, 6, {2, 1, 1, 2}, {0.0, 0.5, 0.5, 0.0},
                {END_I, near_i, ALL_NEW, near_j, END_J}};
    default:   // 14, 17
        // The middle section also has zero length, so row 3 takes v, w and torsion from row 2 and
        // numbers only the other three. Without springs or removed freedoms this chain has 3 + 6 +
        // 3 + 3 = 15 unknowns.
        return {Family::ThreeSections, 7, {2, 1, 2, 1, 2}, {0.0, 0.5, 0.0, 0.5, 0.0},
                {END_I, near_i, ALL_NEW, {NEW, tie(2, V), tie(2, W), tie(2, T), NEW, NEW}, near_j, END_J}};
    }
}

// Numbers a template in place of walking it row by row: a new unknown
// takes the next number, a tie the value its target holds by then (a tie
// to a later row can only name an end freedom, which it reads as it is).
void number_map(const std::vector<Row>& rows, std::span<int32_t> map, int& N)
{
    N = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int d = 1; d <= 6; ++d) {
            // For type 13 without springs the rows become {1, -2, -3, -4, 2, 3}, then 4 to 9, then
            // {10, -8, -9, -10, 11, 12}, and N ends at 12.
            const int32_t code = rows[r][d - 1];
            int32_t& out = map[6 * r + d - 1];
            if (code <= 0) {
                out = code;
            } else if (code == NEW) {
                out = ++N;
            } else {
                const std::size_t tr = static_cast<std::size_t>(code / 10 - 1);
                const int td = code % 10;
                // Copies the finished map entry, so a tie to a freedom that was cleared turns into
                // 0 as well.
                if (tr < r || (tr == r && td < d)) out = map[6 * tr + td - 1];
                else out = rows[tr][td - 1] < 0 ? rows[tr][td - 1] : 0;
            }
        }
}

bool arrays_hold(std::span<int32_t> map, std::span<int32_t> kinds, std::span<double> lengths, int nmax)
{
    const std::size_t n = static_cast<std::size_t>(nmax);
    // A chain of n sub-elements has n + 1 nodes of six entries each: n = 6 needs 42 map entries.
    return map.size() >= 6 * (n + 1) && kinds.size() >= n && lengths.size() >= n;
}

// Builds the chain in local vectors, edits its row templates and only at the end writes kinds,
// lengths and map. n goes in as the tabled maximum and comes out as the actual count, so it must
// be set back before the next call: type 11 takes 6 and returns 4 without springs, 5 with one and
// 6 with two.
void divide(int type, std::span<int32_t> map, int& N, int& n, int& MU, const ElementData& element,
            const MemberData& member, std::span<int32_t> kinds, std::span<double> lengths,
            const double& RDI, const double& RDJ, const double& ks_i, const double& ks_j, int& status)
{
    BaseChain b = base_chain(type);
    // Zeroed before the size test so that a refused call reports no unknowns; n then keeps its
    // input value.
    N = 0;
    MU = 0;
    if (n != b.nmax || !arrays_hold(map, kinds, lengths, b.nmax)) {
        status = CHAIN_LENGTH_NOT_TABLED;
        return;
    }
    status = CHAIN_OK;
    const bool sections = b.family != Family::Fibre;
    // A stiffness of 0 or below means no spring sub-element at that end, yet its rigid length is
    // still taken off the clear length.
    const bool at_i = ks_i > 0.0, at_j = ks_j > 0.0;
    const double Lc = member.length - RDI - RDJ;

    // 1-3. Kinds, lengths and rows of the chain with its springs.
    std::vector<int32_t> kind;
    std::vector<double> length;
    std::vector<Row> rows;
    if (at_i) {
        kind.push_back(KIND_SHEAR_SPRING);
        length.push_back(RDI);
        // The outer end keeps only v and w, and the next row has its own v and w but the end's
        // axial displacement and rotations. The spring therefore works in v and w alone, and the
        // other four freedoms bypass it.
        rows.push_back({0, -2, -3, 0, 0, 0});
        rows.push_back({-1, NEW, NEW, -4, -5, -6});
        for (std::size_t r = 1; r < b.rows.size(); ++r) {
            Row row = b.rows[r];
            // Inserting the spring moves the base rows down by one, so ties must follow: 32, row
            // 2, becomes 42, row 3. Plain codes and end freedoms stay as they are.
            for (int32_t& code : row)
                if (code > NEW) code += 10;
            rows.push_back(row);
        }
        if (sections) {
            // The first section's far node was written with the end's own v and w; with a spring
            // between, it has to follow the inner side of the spring instead.
            rows[2][V - 1] = tie(1, V);
            rows[2][W - 1] = tie(1, W);
        }
    } else {
        rows = b.rows;
    }
    for (std::size_t k = 0; k < b.kinds.size(); ++k) {
        kind.push_back(b.kinds[k]);
        length.push_back(b.fractions[k] * Lc);
    }
    if (at_j) {
        const int last = static_cast<int>(rows.size()) - 1;
        // Both references point into rows, so the writes through them must be finished before the
        // push_back below, which may move the storage.
        Row& before = rows[static_cast<std::size_t>(last - 1)];
        Row& former = rows[static_cast<std::size_t>(last)];
        if (sections) {
            // The earlier row owns the new numbers for v and w and this later one ties to it,
            // because number_map copies a tie from entries it has already numbered.
            former = {-7, tie(last - 1, V), tie(last - 1, W), -10, -11, -12};
            before[V - 1] = NEW;
            before[W - 1] = NEW;
        } else {
            former = {-7, NEW, NEW, -10, -11, -12};
        }
        rows.push_back({0, -8, -9, 0, 0, 0});
        kind.push_back(KIND_SHEAR_SPRING);
        length.push_back(RDJ);
    }
    n = static_cast<int>(kind.size());

    auto clear = [&](int row, int dof) { rows[static_cast<std::size_t>(row)][dof - 1] = 0; };

    // 5. Plane code: beside a spring the chain drops v (1) or w (2).
    const int plane = member.plane_axis;
    // Row numbers below are those after the springs were inserted, so this block has to follow
    // both insertions.
    if ((at_i || at_j) && (plane == 1 || plane == 2)) {
        const int X = plane == 1 ? V : W;
        auto x_t = [&](int row) { clear(row, X); clear(row, T); };
        if (b.family == Family::Fibre) {
            if (at_i) clear(1, X);
            if (at_j) clear(n - 1, X);
        } else if (b.family == Family::TwoSections) {
            // With a spring at i, row 2 lies behind the first section, row 4 before the last one
            // and row 5 behind it. Without that spring the last two are rows 3 and 4.
            if (at_i) {
                clear(1, X);
                x_t(2);
                x_t(4);
                if (at_j) clear(5, X);
            } else {
                x_t(3);
                clear(4, X);
            }
        } else {
            // The middle section adds one node, so the row before the last section is 5 with a
            // spring at i and 4 without.
            if (at_i) {
                clear(1, X);
                x_t(2);
                x_t(4);
                x_t(5);
                if (at_j) clear(6, X);
            } else {
                x_t(4);
                clear(5, X);
            }
        }
    }

    // 6. Section values of exactly 0 remove freedoms of the inner rows.
    const int first = 1 + (at_i ? 1 : 0), last = n - 1 - (at_j ? 1 : 0);
    if (element.RIX == 0.0) {
        // With both springs the torsion range widens to the springs' inner rows: for type 11 with
        // n = 6 it covers rows 1 to 5, while the bending loop below covers 2 to 4.
        const int a = at_i && at_j ? 1 : first, z = at_i && at_j ? n - 1 : last;
        for (int r = a; r <= z; ++r) clear(r, T);
    }
    for (int r = first; r <= last; ++r) {
        // Each bending stiffness goes with a displacement and a rotation: w and 5 for RIY, v and 6
        // for RIZ. Clearing precedes numbering, so removed freedoms never become unknowns: type 11
        // without springs falls from 18 to 12 when RIY alone is 0.
        if (element.RIY == 0.0) { clear(r, W); clear(r, 5); }
        if (element.RIZ == 0.0) { clear(r, V); clear(r, 6); }
    }

    // 7-8. Numbering and half band.
    for (std::size_t k = 0; k < kind.size(); ++k) {
        // Fits without a further test, because the arrays were checked for nmax entries and two
        // springs at most fill the chain up to that.
        kinds[k] = kind[k];
        lengths[k] = length[k];
    }
    // The half band is derived from the finished map, so numbering must come first.
    number_map(rows, map, N);
    MEMBER_DOF_BANDWIDTH(map, n, MU);
}

// The start of a half-member division: N = MU = 0, and a count outside
// 1..5 (or arrays too short for it) refused before anything is written.
bool half_chain_fits(std::span<int32_t> map, int& N, const int& n, int& MU, std::span<int32_t> kinds,
                     std::span<double> lengths, int& status)
{
    N = 0;
    MU = 0;
    if (n < 1 || n > HALF_CHAIN_TABLE || !arrays_hold(map, kinds, lengths, n)) {
        status = CHAIN_LENGTH_NOT_TABLED;
        return false;
    }
    status = CHAIN_OK;
    return true;
}

// Rows 0..n of a half chain's pattern numbered, and its half band.
void number_half_chain(const std::vector<Row>& table, int n, std::span<int32_t> map, int& N, int& MU)
{
    // Only the first n + 1 rows are numbered, so a tie in a half-chain table must name a row that
    // is kept whenever its own row is.
    number_map(std::vector<Row>(table.begin(), table.begin() + n + 1), map, N);
    MEMBER_DOF_BANDWIDTH(map, n, MU);
}

}  // namespace

// 0 means the type has no fixed count. For types 11 to 17 the values must agree with nmax in
// base_chain, since divide refuses any other count.
int chain_length_of_type(int element_type)
{
    switch (element_type) {
    case 11: case 13: case 16: return 6;
    case 12: case 14: case 17: return 7;
    case 18: case 19: return 3;
    default: return 0;
    }
}

// Tests run in order and the first failure sets the status, writes one log line and ends the
// check, so a member reports one problem at a time.
void check_chain_member(const int& m, const MemberData& member, const ElementData& element,
                        const int& nmax, int& status)
{
    status = CHAIN_OK;
    const int tabled = chain_length_of_type(member.element_type);
    if (tabled != 0 && nmax != tabled) {
        status = CHAIN_LENGTH_NOT_TABLED;
        log_format("(A,I8,A,I4,A,I4)", " エラー：部材の分割数が要素タイプの表にありません。部材:", m,
                   "  要素タイプ:", member.element_type, "  分割数:", nmax);
        return;
    }
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    // Written as a negated comparison so that a length that is not a number is refused too. A
    // length of 3 with rigid zones of 1.5 and 1.5 gives 0 and is refused.
    if (!(Lc > 0.0)) {
        status = CHAIN_NO_CLEAR_LENGTH;
        log_format("(A,I8,A,1PE13.5)", " エラー：剛域を除いた部材長さが正ではありません。部材:", m,
                   "  長さ:", Lc);
        return;
    }
    // Torsion of the inner rows (kept unless J is 0) and the shear factor
    // both need G; types 18 and 19 have no torsion freedom.
    const bool torsion = element.RIX != 0.0 && member.element_type != 18 && member.element_type != 19;
    // G = 0 is accepted when nothing uses it: a type 18 member with both shear areas 0 passes even
    // if RIX is not 0.
    if (element.G == 0.0 && (torsion || element.ASY != 0.0 || element.ASZ != 0.0)) {
        status = CHAIN_NO_SHEAR_MODULUS;
        log_format("(A,I8)", " エラー：部材のせん断弾性係数が0です。部材:", m);
    }
}

// Stamps out one named function per element type; they differ only in the number passed to divide,
// so a change to the signature is made here once.
#define DYN_DIVISION_BODY(name, type)                                                              \
    void name(std::span<int32_t> map, int& N, int& n, int& MU, const ElementData& element,         \
              const MemberData& member, std::span<int32_t> kinds, std::span<double> lengths,       \
              const double& RDI, const double& RDJ, const double& ks_i, const double& ks_j,        \
              int& status)                                                                         \
    {                                                                                              \
        divide(type, map, N, n, MU, element, member, kinds, lengths, RDI, RDJ, ks_i, ks_j, status); \
    }
DYN_DIVISION_BODY(MEMBER_DIVISION_T11, 11)
DYN_DIVISION_BODY(MEMBER_DIVISION_T12, 12)
DYN_DIVISION_BODY(MEMBER_DIVISION_T13, 13)
DYN_DIVISION_BODY(MEMBER_DIVISION_T14, 14)
DYN_DIVISION_BODY(MEMBER_DIVISION_T16, 16)
DYN_DIVISION_BODY(MEMBER_DIVISION_T17, 17)
#undef DYN_DIVISION_BODY

void MEMBER_DIVISION_T18(std::span<int32_t> map, int& N, const int& n, int& MU, const ElementData&,
                         const MemberData& member, std::span<int32_t> kinds, std::span<double> lengths,
                         const double& RDI, const double& RDJ, int& status)
{
    if (!half_chain_fits(map, N, n, MU, kinds, lengths, status)) return;
    const double Lc = member.length - RDI - RDJ;
    const int32_t k[HALF_CHAIN_TABLE] = {KIND_ELASTIC_SEGMENT, KIND_ELASTIC_SEGMENT, KIND_SECTION,
                                         KIND_ELASTIC_SEGMENT, KIND_ELASTIC_SEGMENT};
    // The first three fractions add up to 0.24 + 0.24 + 0.02 = 0.5, so a chain of three covers
    // half the clear length.
    const double f[HALF_CHAIN_TABLE] = {static_cast<double>(0.24f), static_cast<double>(0.24f),
                                        static_cast<double>(0.02f), static_cast<double>(0.248f),
                                        static_cast<double>(0.25f)};
    for (int s = 0; s < n; ++s) {
        kinds[static_cast<std::size_t>(s)] = k[s];
        lengths[static_cast<std::size_t>(s)] = f[s] * Lc;
    }
    // Torsion is 0 in each row. With n = 3 the rows take 2, 5, 5 and 2 new numbers, so N is 14;
    // row 3 holds the axial displacement and rotations at 0 and leaves v and w free.
    const std::vector<Row> table = {{-1, -2, -3, 0, NEW, NEW},   {NEW, NEW, NEW, 0, NEW, NEW},
                                    {NEW, NEW, NEW, 0, NEW, NEW}, {0, NEW, NEW, 0, 0, 0},
                                    {NEW, NEW, NEW, 0, NEW, NEW}, {-7, -8, -9, 0, NEW, NEW}};
    number_half_chain(table, n, map, N, MU);
}

void MEMBER_DIVISION_T19(std::span<int32_t> map, int& N, const int& n, int& MU, const ElementData&,
                         const MemberData& member, std::span<int32_t> kinds, std::span<double> lengths,
                         int& status)
{
    if (!half_chain_fits(map, N, n, MU, kinds, lengths, status)) return;
    // Fractions of the whole length: the hinge member has no rigid zones
    // in its chain.
    const int32_t k[HALF_CHAIN_TABLE] = {KIND_ELASTIC_SEGMENT, KIND_ELASTIC_SEGMENT, KIND_SECTION,
                                         KIND_ELASTIC_SEGMENT, KIND_ELASTIC_SEGMENT};
    // Two quarters reach the middle of the member, and the section after them has zero length.
    const double f[HALF_CHAIN_TABLE] = {0.25, 0.25, 0.0, 0.0, 0.0};
    for (int s = 0; s < n; ++s) {
        kinds[static_cast<std::size_t>(s)] = k[s];
        lengths[static_cast<std::size_t>(s)] = member.length * f[s];
    }
    const Row none = {0, 0, 0, 0, 0, 0};
    // Row 3 shares v and w with row 2 across the zero-length section and is otherwise held. With n
    // = 3, row 2 gets 8 to 12, row 3 repeats 9 and 10, and N is 12.
    const std::vector<Row> table = {{-1, -2, -3, 0, NEW, NEW},
                                    {NEW, NEW, NEW, 0, NEW, NEW},
                                    {NEW, NEW, NEW, 0, NEW, NEW},
                                    {0, tie(2, V), tie(2, W), 0, 0, 0},
                                    none,
                                    none};
    number_half_chain(table, n, map, N, MU);
}

// The member's plane code wins over the weak axis: code 1 drops v and leaves the xz plane, code 2
// drops w and leaves xy. Without such a code, a weak_axis other than 2 gives xz.
int32_t half_chain_plane(const MemberData& member, const int& weak_axis)
{
    if (member.plane_axis == 1) return HALF_CHAIN_XZ;
    if (member.plane_axis == 2) return HALF_CHAIN_XY;
    return weak_axis == 2 ? HALF_CHAIN_XY : HALF_CHAIN_XZ;
}

}  // namespace dyn
