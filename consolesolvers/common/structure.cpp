/*
 * Reads the structure and the nodal masses from the input unit into the 1-based node, element and
 * member tables, then derives what the solvers need: unknown numbers, member lengths, axes and end
 * transformations. The records are read strictly in sequence, so each section must consume exactly
 * its own records before the next begins. Restraint codes in NodeData::dof become unknown numbers
 * in place, and the member table copies them afterwards. Lengths come before the member check, and
 * member axes and node systems before they are combined per end. READ_STRUCTURE_CON reports 11 for
 * titles and counts, 12 for nodes, 13 for elements, 15 for members, 17 for rotations and 18 for a
 * file that ends early.
 */
#include "consolesolvers/common/structure.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "casehub/input_values.h"
#include "consolesolvers/common/log.h"
#include "numeric/transforms.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace con {

namespace {

void section_header(const char* text)
{
    log_blank(3);
    log_text(std::string(" ") + text);
    log_blank(1);
}

// One list-directed read from unit 5; false on a malformed record or end of
// file, with `end` telling which. A real that is not finite is no datum: the
// record is malformed, and the log names it.
template <class... T> bool read_values(bool& end, T&... items)
{
    const recio::Result r = recio::try_read(INPUT_UNIT, "*", items...);
    end = r.end();
    // A value that is not finite leaves `end` false, so the caller reports its section's own code
    // and not the one for a short file.
    if (r.ok() && !casehub::all_finite(items...)) {
        casehub::log_non_finite(INPUT_UNIT);
        return false;
    }
    return r.ok();
}

// End of file takes precedence over the section: the message and code passed in are used only for
// a bad record, while a short file gives 18 wherever it stops.
int fail_with(int code, bool end, const char* message)
{
    if (end) {
        log_text(" 構造データファイルが不足している。");
        return 18;
    }
    log_text(message);
    return code;
}

void out_of_range(const char* what, int number, int count)
{
    log("(A,A,I8,A,I8)", " data err: ", what, number, "  count:", count);
}

bool within_element_limit(double v) { return std::abs(v) <= casehub::kMaxElementValue; }

// Codes from -1 upward need no further check. Anything lower packs a tie to another node's freedom
// as -(10 * node + freedom): -123 gives k = 12 and d = 3, while -120 is refused for d = 0 and -7
// for k = 0.
bool valid_restraint(int code, int n_point)
{
    if (code >= -1) return true;
    const int k = -code / 10, d = -code - 10 * k;
    return k >= 1 && k <= n_point && d >= 1 && d <= 6;
}

}  // namespace

// Stops at the first bad record outside the member section and leaves the tables partly filled, so
// they may be used only when error is 0. The loops are sized by `parameter`, which must be filled
// beforehand and agree with the dimensions of the three arrays.
void READ_STRUCTURE_CON(Array1<NodeData>& nodes, Array1<MemberData>& members,
                        Array1<ElementData>& elements, const ParameterRecord& parameter, int& error)
{
    error = 0;
    bool end = false;
    const char* const TITLE_ERROR = " タイトル及び制御データにエラー、矛盾がある。";
    const char* const NODE_ERROR = " 節点データ、局所座標データ、境界条件にエラーがある。";
    const char* const ELEMENT_ERROR = " 要素データにエラーがある。";
    const char* const MEMBER_ERROR = " 部材データにエラーがある。";
    const char* const ROTATION_ERROR = " 主軸回転データにエラーがある。";

    int32_t titles = 0;
    if (!read_values(end, titles) || titles < 0) { error = fail_with(11, end, TITLE_ERROR); return; }
    if (titles != 0) {
        log_blank(3);
        log_text("     ----------- Title of dynamic analysis -----------");
        for (int k = 1; k <= titles; ++k) {
            std::string line;
            // Titles are read as whole lines, since a list-directed read would split them at
            // blanks.
            const recio::Result r = recio::try_read_line(INPUT_UNIT, line);
            if (!r.ok()) { error = fail_with(11, r.end(), TITLE_ERROR); return; }
            log("(10X,A)", text::fixed(line, 80));
        }
    }
    // These six counts are read to step past their record and are echoed to the log. The loops
    // below take their limits from `parameter`.
    int32_t counts[6] = {0, 0, 0, 0, 0, 0};
    if (!read_values(end, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5])) {
        error = fail_with(11, end, TITLE_ERROR);
        return;
    }
    const char* const labels[6] = {"   節点数 = ", "   要素数 = ", "   部材数 = ",
                                   "拘束節点数= ", "局所座標数= ", "回転部材数= "};
    log_blank(1);
    for (int k = 0; k < 6; ++k) log("(2X,A,I8)", labels[k], counts[k]);

    const int n_point = parameter.n_point;
    section_header("     節点座標");
    for (int k = 1; k <= n_point; ++k) {
        int32_t n = 0, extra = 0;
        double x = 0, y = 0, z = 0;
        if (!read_values(end, n, x, y, z, extra)) { error = fail_with(12, end, NODE_ERROR); return; }
        log("(I4,3F12.3,I4)", n, x, y, z, extra);
        // The node number comes from the record, so nodes may stand in any order and a repeated
        // number keeps the later record. The range test has to come before nodes(n) is touched.
        if (n < 1 || n > n_point) { out_of_range("node", n, n_point); error = fail_with(12, false, NODE_ERROR); return; }
        if (!(std::abs(x) <= casehub::kMaxCoordinate && std::abs(y) <= casehub::kMaxCoordinate &&
              std::abs(z) <= casehub::kMaxCoordinate)) {
            log("(A,I8)", " エラー：節点座標が大きすぎる。節点：", n);
            error = fail_with(12, false, NODE_ERROR);
            return;
        }
        nodes(n).x = x;
        nodes(n).y = y;
        nodes(n).z = z;
        nodes(n).floor_group = extra;
    }
    // Cleared ahead of the optional section, so a node without a record there has local_coord 0,
    // which later means that it uses the global axes.
    for (int k = 1; k <= n_point; ++k) {
        nodes(k).local_coord = 0;
        nodes(k).local_angles = {0.0, 0.0, 0.0};
    }
    if (parameter.n_local_coord != 0) {
        section_header("     局所座標");
        for (int k = 1; k <= parameter.n_local_coord; ++k) {
            int32_t n = 0;
            double a[3] = {0, 0, 0};
            if (!read_values(end, n, a[0], a[1], a[2])) { error = fail_with(12, end, NODE_ERROR); return; }
            log("(I4,3F12.3)", n, a[0], a[1], a[2]);
            if (n < 1 || n > n_point) { out_of_range("node", n, n_point); error = fail_with(12, false, NODE_ERROR); return; }
            // Stores the record's sequence number, not the node's. It is the slot of the node's 3
            // x 3 matrix in local_systems, and it stays within n_local_coord because k does.
            nodes(n).local_coord = k;
            nodes(n).local_angles = {a[0], a[1], a[2]};
        }
    }
    // 0 means free, so nodes without a boundary record keep all six freedoms. Until
    // NUMBER_UNKNOWNS_CON runs, dof holds restraint codes and not unknown numbers.
    for (int k = 1; k <= n_point; ++k) nodes(k).dof = {0, 0, 0, 0, 0, 0};
    if (parameter.n_boundary_p != 0) {
        section_header("     境界条件");
        for (int k = 1; k <= parameter.n_boundary_p; ++k) {
            int32_t n = 0, c[6] = {0, 0, 0, 0, 0, 0};
            if (!read_values(end, n, c[0], c[1], c[2], c[3], c[4], c[5])) { error = fail_with(12, end, NODE_ERROR); return; }
            log("(7I8)", n, c[0], c[1], c[2], c[3], c[4], c[5]);
            if (n < 1 || n > n_point) { out_of_range("node", n, n_point); error = fail_with(12, false, NODE_ERROR); return; }
            for (int d = 0; d < 6; ++d) {
                if (!valid_restraint(c[d], n_point)) {
                    out_of_range("tied node", -c[d] / 10, n_point);
                    error = fail_with(12, false, NODE_ERROR);
                    return;
                }
                nodes(n).dof[d] = c[d];
            }
        }
    }

    section_header("     要素モデルデータ");
    for (int j = 1; j <= parameter.n_element; ++j) {
        ElementData e;
        double v[13] = {};
        if (!read_values(end, e.M_TYPE, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                         v[10], v[11], v[12], e.NM_TYPE)) {
            error = fail_with(13, end, ELEMENT_ERROR);
            return;
        }
        log("(2I4,13E12.4,I4)", j, e.M_TYPE, Vec1<const double>(v, 13), e.NM_TYPE);
        // Checked on the values as read, before any of them is scaled or copied into the element.
        if (!std::all_of(std::begin(v), std::end(v), within_element_limit)) {
            log("(A,I8)", " エラー：要素データの数値が大きすぎる。要素：", j);
            error = fail_with(13, false, ELEMENT_ERROR);
            return;
        }
        if (const std::string why = casehub::element_record_refusal(j, e.M_TYPE, v, e.NM_TYPE); !why.empty()) {
            log("(A)", " エラー：" + std::string(text::trim(recio::path_of(INPUT_UNIT))) + ", record " +
                           std::to_string(recio::record_of(INPUT_UNIT)) + ": " + why);
            error = fail_with(13, false, ELEMENT_ERROR);
            return;
        }
        // Places 11 to 13 hold the capacities that divide the section forces
        // (ANP, AMPY, AMPZ of the members), but for the dampers and springs
        // of types 6 and 7, whose own parameters stand there.
        for (int c = 10; c <= 12 && e.M_TYPE != 6 && e.M_TYPE != 7; ++c)
            if (!casehub::force_in_bounds(v[c])) {
                casehub::log_out_of_bounds(INPUT_UNIT, std::string("要素 ") + std::to_string(j) + " の塑性耐力：" +
                                                           casehub::force_bound_text(v[c]), v[c]);
                error = fail_with(13, false, ELEMENT_ERROR);
                return;
            }
        e.E = v[0]; e.G = v[1]; e.A = v[2]; e.RIX = v[3]; e.RIY = v[4]; e.RIZ = v[5];
        e.ASY = v[6]; e.ASZ = v[7]; e.AM1 = v[8]; e.AM2 = v[9];
        e.ANP = v[10]; e.AMPY = v[11]; e.AMPZ = v[12];
        e.N_SECTION = {0, 0, 0};
        // Types 13 and 33 have no continuation record; their single section number is the NM_TYPE
        // of the main record.
        if (e.M_TYPE == 13 || e.M_TYPE == 33) e.N_SECTION[0] = e.NM_TYPE;
        const int t = e.M_TYPE;
        // Number of section numbers on the continuation record, where 0 means that the type has no
        // such record. Type 11 reads four reals and two integers, type 12 four reals and three. A
        // type missing from this list would have its continuation taken for the next element's
        // record.
        const int sections = (t == 11 || t == 15 || t == 21 || t == 31) ? 2
                           : (t == 12 || t == 22 || t == 32)            ? 3 : 0;
        if (sections != 0) {
            double c[4] = {0, 0, 0, 0};
            int32_t s[3] = {0, 0, 0};
            const bool ok = sections == 2 ? read_values(end, c[0], c[1], c[2], c[3], s[0], s[1])
                                          : read_values(end, c[0], c[1], c[2], c[3], s[0], s[1], s[2]);
            if (!ok) { error = fail_with(13, end, ELEMENT_ERROR); return; }
            if (!std::all_of(std::begin(c), std::end(c), within_element_limit)) {
                log("(A,I8)", " エラー：要素データの数値が大きすぎる。要素：", j);
                error = fail_with(13, false, ELEMENT_ERROR);
                return;
            }
            log("(4F12.4,3I4)", c[0], c[1], c[2], c[3], Vec1<const int32_t>(s, static_cast<std::size_t>(sections)));
            // Kept with the element because the member section falls back on these four reals
            // wherever a member gives a negative value.
            e.continuation = {c[0], c[1], c[2], c[3]};
            e.N_SECTION = {s[0], s[1], s[2]};
        }
        // Only AM1 and AM2 are scaled, and only for type 1 and the types above 10: 1960 read is
        // stored as 2.0. Other types keep the numbers as they were read.
        if (e.M_TYPE == 1 || e.M_TYPE > 10) {
            e.AM1 /= 980.0;
            e.AM2 /= 980.0;
        }
        elements(j) = e;
    }

    section_header("     部材データ");
    // int5 and the four reals are declared outside the loop, so an item that a read leaves
    // untouched keeps the previous member's value. The integers declared inside the loop start
    // again from 0 or 1 at each record.
    int32_t int5 = 1;
    double reals[4] = {0.0, 0.0, 0.0, 0.0};
    bool bad_member = false;
    for (int k = 1; k <= parameter.n_member; ++k) {
        int32_t m = 0, ni = 0, nj = 0, el = 0, int6 = 0, int7 = 0, int8 = 1, int9 = 1;
        if (!read_values(end, m, ni, nj, el, int5, int6, int7, int8, int9, reals[0], reals[1], reals[2], reals[3])) {
            error = fail_with(15, end, MEMBER_ERROR);
            return;
        }
        // A member record with a bad number is logged and skipped without returning, so one run
        // lists all of them. The refusal with code 15 follows after the loop.
        if (m < 1 || m > parameter.n_member || ni < 1 || ni > n_point || nj < 1 || nj > n_point ||
            el < 1 || el > parameter.n_element) {
            log("(A,4I8)", " data err:", m, ni, nj, el);
            bad_member = true;
            continue;
        }
        MemberData& mb = members(m);
        mb.element = el;
        mb.node_i = ni;
        mb.node_j = nj;
        mb.member_int_5 = int5;
        mb.member_int_6 = int6;
        mb.member_int_7 = int7;
        mb.member_int_8 = int8;
        mb.member_int_9 = int9;
        mb.end_flag_i = mb.end_flag_j = 1;
        mb.arbitrary = 0;
        mb.rotation = 0.0;
        // A negative real asks for the element's value at the same place: with continuation[0] =
        // 25, a member's -1 becomes 25, while 0 stays 0. The element table must therefore be
        // complete before members are read.
        for (int q = 0; q < 4; ++q)
            mb.member_values[q] = reals[q] < 0.0 ? elements(el).continuation[q] : reals[q];
        mb.M_TYPE = elements(el).M_TYPE;
        mb.arbitrary = mb.M_TYPE > 50 ? 1 : 0;
        log("(6I8,I12,2I8,4F10.2)", m, ni, nj, el, int5, int6, int7, int8, int9,
            Vec1<const double>(mb.member_values.data(), 4));
    }
    if (bad_member) {
        error = fail_with(15, false, MEMBER_ERROR);
        return;
    }

    if (parameter.n_rot_axis != 0) {
        section_header("     部材主軸回転データ");
        for (int k = 1; k <= parameter.n_rot_axis; ++k) {
            int32_t m = 0;
            double angle = 0.0;
            if (!read_values(end, m, angle)) { error = fail_with(17, end, ROTATION_ERROR); return; }
            log("(I6,F12.2)", m, angle);
            if (m < 1 || m > parameter.n_member) {
                out_of_range("member", m, parameter.n_member);
                error = fail_with(17, false, ROTATION_ERROR);
                return;
            }
            members(m).rotation = angle;
        }
    }
    // Runs last because the members may come in any order. With three members and records for 1, 2
    // and 2, member 3 still has node_i 0 and is refused here, before nodes(0) could be addressed;
    // this relies on a member table that starts zeroed.
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = members(k);
        if (mb.node_i == 0) {   // a member number that no record gave
            out_of_range("member", k, parameter.n_member);
            error = fail_with(15, false, MEMBER_ERROR);
            return;
        }
        // Copied to the member so that COMBINE_END_AXES_CON can choose the system of each end
        // without the node table.
        mb.local_coord_i = nodes(mb.node_i).local_coord;
        mb.local_coord_j = nodes(mb.node_j).local_coord;
    }
}

// Continues from the input unit's current position, so it must be called where the mass section
// begins. A bad record and an early end of file both give fail = 1, and records read before the
// fault stay stored.
void READ_MASS_CON(int& fail, Array1<NodeData>& nodes, const ParameterRecord& parameter)
{
    fail = 0;
    bool end = false;
    // Nodes that no record names keep zero mass. A node named twice keeps the later pair; the two
    // are not added.
    for (int k = 1; k <= parameter.n_point; ++k) nodes(k).node_mass = {0.0, 0.0};
    int32_t count = 0;
    if (!recio::try_read(INPUT_UNIT, "*", count).ok() || count < 0) {
        fail = 1;
        return;
    }
    log_blank(2);
    log("(A,I4)", " 質量節点数： ", count);
    for (int k = 1; k <= count; ++k) {
        int32_t j = 0;
        double w1 = 0.0, w2 = 0.0;
        if (!read_values(end, j, w1, w2)) {
            fail = 1;
            return;
        }
        if (j < 1 || j > parameter.n_point) {
            out_of_range("mass node", j, parameter.n_point);
            fail = 1;
            return;
        }
        for (const double w : {w1, w2})
            if (!(std::abs(w) <= casehub::kMaxForce)) {
                casehub::log_out_of_bounds(INPUT_UNIT, "節点 " + std::to_string(j) + " の重量：値が 1.0E+15 より大きい", w);
                fail = 1;
                return;
            }
        // The limit above applies to the value read, the table and the log hold it divided by
        // 980.0: 490 is stored and printed as 0.5.
        nodes(j).node_mass = {w1 / 980.0, w2 / 980.0};
        log("(I4,2F12.4)", j, nodes(j).node_mass[0], nodes(j).node_mass[1]);
    }
}

// Turns the restraint codes in dof into unknown numbers in two passes, because a tie may point to
// a node that has not been numbered yet. Take node 1 with {0, -1, -23, -1, -1, -1} and node 2 with
// {0, 0, 0, -1, -1, -1}. The first pass gives 1 to node 1 and 2, 3, 4 to node 2; the second
// resolves -23 to node 2, freedom 3, hence 4. Call it once only: restrained freedoms are 0
// afterwards, and a second call would number them as free.
void NUMBER_UNKNOWNS_CON(ParameterRecord& parameter, Array1<NodeData>& nodes)
{
    int next = 0;
    for (int i = 1; i <= parameter.n_point; ++i) {
        for (int d = 0; d < 6; ++d) {
            int32_t& c = nodes(i).dof[d];
            if (c >= 0) c = ++next;
            else if (c == -1) c = 0;
        }
    }
    // Ties add no unknowns, so the count is final before they are resolved.
    parameter.n_unknown = next;
    for (int i = 1; i <= parameter.n_point; ++i) {
        for (int d = 0; d < 6; ++d) {
            int32_t& c = nodes(i).dof[d];
            // After the first pass only ties are still below -1; numbers and zeros are left alone.
            if (c >= -1) continue;
            const int code = -c;
            // Cleared before the lookup, so a tie to a restrained freedom, or to itself, ends as
            // restrained and no negative code reaches the member table.
            c = 0;
            const int k = code / 10, dd = code - 10 * k;
            if (k >= 1 && k <= parameter.n_point && dd >= 1 && dd <= 6 && nodes(k).dof[dd - 1] > 0)
                c = nodes(k).dof[dd - 1];
        }
    }
    log("*", " n_unknown:", parameter.n_unknown);
    for (int i = 1; i <= parameter.n_point; ++i)
        log("(7I8)", i, Vec1<const int32_t>(nodes(i).dof.data(), 6));
}

// Needs the result of NUMBER_UNKNOWNS_CON. Entries 0 to 5 belong to end i and 6 to 11 to end j,
// the order in which the rows and columns of the 12 x 12 member matrices are matched to unknowns.
// If dof changes later, this table has to be rebuilt.
void MEMBER_UNKNOWN_TABLE_CON(const ParameterRecord& parameter, Array1<MemberData>& members,
                              const Array1<NodeData>& nodes)
{
    log("*", " 部材未知番号表", parameter.n_member);
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = members(k);
        for (int d = 0; d < 6; ++d) {
            mb.end_unknowns[d] = nodes(mb.node_i).dof[d];
            mb.end_unknowns[6 + d] = nodes(mb.node_j).dof[d];
        }
        log("(I4,6I8,4X,6I8)", k, Vec1<const int32_t>(mb.end_unknowns.data(), 6),
            Vec1<const int32_t>(mb.end_unknowns.data() + 6, 6));
    }
}

// Straight distance between the end nodes. Coincident nodes give exactly 0, which is accepted here
// and judged by CHECK_MEMBERS_CON, so that check must run before anything divides by the length.
void MEMBER_LENGTHS_CON(Array1<MemberData>& members, const Array1<NodeData>& nodes,
                        const ParameterRecord& parameter)
{
    for (int k = 1; k <= parameter.n_member; ++k) {
        MemberData& mb = members(k);
        const NodeData& a = nodes(mb.node_i);
        const NodeData& b = nodes(mb.node_j);
        mb.length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    }
}

// The outputs are in degrees, tilt in phi and azimuth in theta, ready for AXES_MATRIX_CON. All
// arguments are doubles, so swapping the two angles would compile unnoticed.
void MEMBER_ANGLES_CON(const double& dx, const double& dy, const double& dz, double& phi, double& theta)
{
    const numeric::MemberDirection<double> d = numeric::member_direction_degrees(dx, dy, dz);
    theta = d.azimuth;
    phi = d.tilt;
}

void AXES_MATRIX_CON(const double& gamma, const double& phi, const double& theta, Mat1<double> T)
{
    numeric::axes_from_degrees(gamma, phi, theta, T.data());
}

// Uses the same kernel as the member axes with all three signs reversed. NODE_LOCAL_AXES_CON
// already passes the second angle negated, so input angles (10, 20, 30) reach the kernel as (-10,
// 20, -30).
void NODE_AXES_MATRIX_CON(const double& gamma, const double& phi, const double& theta, Mat1<double> T)
{
    numeric::axes_from_degrees(-gamma, -phi, -theta, T.data());
}

void MEMBER_AXES_CON(std::vector<double>& axes, const ParameterRecord& parameter,
                     const Array1<NodeData>& nodes, const Array1<MemberData>& members)
{
    // Nine doubles per member; mat3(axes, k) addresses the block of the 1-based member k.
    axes.assign(static_cast<std::size_t>(parameter.n_member) * 9, 0.0);
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = members(k);
        const NodeData& a = nodes(mb.node_i);
        const NodeData& b = nodes(mb.node_j);
        double phi = 0.0, theta = 0.0;
        MEMBER_ANGLES_CON(b.x - a.x, b.y - a.y, b.z - a.z, phi, theta);
        AXES_MATRIX_CON(mb.rotation, phi, theta, mat3(axes, k));
    }
}

void NODE_LOCAL_AXES_CON(std::vector<double>& local_systems, const ParameterRecord& parameter,
                         const Array1<NodeData>& nodes)
{
    // Holds at least one 3 x 3 block even without local systems, so the buffer is never empty;
    // that block stays zero and no node refers to it.
    local_systems.assign(static_cast<std::size_t>(std::max(parameter.n_local_coord, 1)) * 9, 0.0);
    if (parameter.n_local_coord == 0) return;
    for (int i = 1; i <= parameter.n_point; ++i) {
        const NodeData& nd = nodes(i);
        if (nd.local_coord == 0) continue;
        // The slot is the node's local_coord, so blocks follow the order of the input records
        // rather than the node numbers.
        NODE_AXES_MATRIX_CON(nd.local_angles[0], -nd.local_angles[1], nd.local_angles[2],
                             mat3(local_systems, nd.local_coord));
    }
}

// Gives each member end the matrix T L, where T holds the member's axes and L the local system of
// the node at that end. It needs the results of MEMBER_AXES_CON and NODE_LOCAL_AXES_CON, and the
// members' local_coord_i and local_coord_j.
void COMBINE_END_AXES_CON(std::vector<double>& end_axes, const std::vector<double>& axes,
                          const std::vector<double>& local_systems, const ParameterRecord& parameter,
                          const Array1<MemberData>& members)
{
    end_axes.assign(static_cast<std::size_t>(parameter.n_member) * 18, 0.0);
    for (int k = 1; k <= parameter.n_member; ++k) {
        const auto T = mat3(axes, k);
        for (int end = 1; end <= 2; ++end) {
            const int lc = end == 1 ? members(k).local_coord_i : members(k).local_coord_j;
            // Two blocks per member, end i first: member 3 uses blocks 5 and 6.
            auto out = mat3(end_axes, 2 * (k - 1) + end);
            // Without a local system the product would be T itself. Slot 0 does not exist in
            // local_systems, so the lookup below must not be reached.
            if (lc == 0) {
                std::copy(T.data(), T.data() + 9, out.data());
                continue;
            }
            const auto L = mat3(local_systems, lc);
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j)
                    out(i, j) = T(i, 1) * L(1, j) + T(i, 2) * L(2, j) + T(i, 3) * L(3, j);
        }
    }
}

// Needs the lengths from MEMBER_LENGTHS_CON. It does not stop at a fault: each faulty member is
// logged, and error ends as 15 if there was at least one.
void CHECK_MEMBERS_CON(const Array1<MemberData>& members, const Array1<ElementData>& elements,
                       const ParameterRecord& parameter, int& error)
{
    error = 0;
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = members(k);
        const ElementData& el = elements(mb.element);
        const bool beam = mb.M_TYPE != 2;
        // A shear spring between two nodes at one place is ordinary; only its
        // stiffness per length (NM_TYPE 12) divides by the length.
        const bool needs_length = beam || el.NM_TYPE == 12;
        const char* fault = nullptr;
        // The length is tested first and only one fault is named per member. A zero G is refused
        // only for members other than type 2 whose element has a non-zero ASY or ASZ.
        if (mb.length == 0.0 && needs_length) fault = " err: 部材長さがゼロ";
        else if (beam && el.G == 0.0 && (el.ASY != 0.0 || el.ASZ != 0.0)) fault = " err: せん断弾性係数がゼロ";
        if (fault) {
            log("(A,A,I8)", fault, "  member:", k);
            error = 15;
        }
    }
}

}  // namespace con

namespace con {

LeftOutParts count_left_out_parts(const Array1<NodeData>& nodes, const Array1<MemberData>& members,
                                  const ParameterRecord& parameter)
{
    LeftOutParts out;
    // Nodes per group, by |group|: a negative number names the group's
    // centre, a positive one a node the floor carries along.
    std::map<int64_t, int> per_group;
    // Widened to 64 bits before abs, because the lowest 32-bit value has no positive counterpart.
    // Groups -5 and 5 are counted under the same key.
    for (int n = 1; n <= parameter.n_point; ++n)
        if (const int32_t g = nodes(n).floor_group; g != 0) ++per_group[std::abs(int64_t(g))];
    // A group with a single node ties nothing together, so it is not counted as a floor.
    for (const auto& [group, count] : per_group)
        if (count >= 2) ++out.rigid_floors;
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = members(k);
        // The first two member values are tested separately, so one member can add two zones. They
        // already include any value taken over from the element's continuation record.
        if (mb.member_values[0] > 0.0) ++out.rigid_zones;
        if (mb.member_values[1] > 0.0) ++out.rigid_zones;
    }
    return out;
}

// Returns an empty string when both counts are 0, which announce_left_out_parts takes as nothing
// to say.
std::string left_out_notice(const LeftOutParts& parts, bool japanese)
{
    if (parts.rigid_floors == 0 && parts.rigid_zones == 0) return {};
    if (!japanese)
        return recio::format("(A,I6,A,I6,A)", " Note: this solver leaves out", parts.rigid_floors,
                             " rigid floors and", parts.rigid_zones,
                             " rigid zones of member ends (the floors' nodes are not tied, the zones' lengths are 0);"
                             " Dynsolve takes them.");
    return recio::format("(A,I6,A,I6,A)", " 注意：このソルバーは剛床", parts.rigid_floors, " 組と部材端の剛域",
                         parts.rigid_zones,
                         " 箇所を考慮しない（剛床の節点は拘束せず、剛域長は 0 とする）。Dynsolve はこれらを考慮する。");
}

void announce_left_out_parts(const LeftOutParts& parts)
{
    const std::string line = left_out_notice(parts, sys::japanese_environment());
    if (line.empty()) return;
    log_text(line);
    text::print_out(line + "\n");
}

}  // namespace con
