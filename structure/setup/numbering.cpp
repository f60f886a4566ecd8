// structure/setup/numbering.cpp
#include "structure/setup/numbering.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"

namespace dyn {

// Turns per-node floor groups and freedom codes into the equation numbers and column addresses of
// the skyline matrix. Data passes through the node and member records: floors write tie codes into
// dof, the numbering replaces them with unknown numbers, the members copy those numbers, and the
// profile is laid out from the copies. Each stage overwrites or reads what the one before left, so
// the stages must run in that order. A floor's tied nodes end up sharing their centre's unknowns,
// which is how the coupling reaches the matrix without extra equations.
void SET_RIGID_FLOORS(ParameterC& Parameter_C, Array1<NodeData>& Node_data)
{
    Parameter_C.rigid_floor_flag = 0;
    const int nodes = Parameter_C.node;
    if (nodes <= 0) return;
    // Widened to 64 bits before abs, since the magnitude of the lowest 32-bit integer does not fit
    // in 32 bits.
    int64_t largest = 0;
    for (int i = 1; i <= nodes; ++i)
        largest = std::max(largest, std::abs(static_cast<int64_t>(Node_data(i).floor_group)));
    if (largest == 0) return;
    // The tables below are sized by the largest group; a group beyond the
    // node count (the structure reader refuses one) would size them past
    // any model, so no floor is formed and the log says why.
    if (largest > nodes) {
        log_format("(A,I12)", " エラー：剛床グループ番号が節点数を超える：", static_cast<int>(std::min<int64_t>(largest, INT32_MAX)));
        return;
    }
    const int groups = static_cast<int>(largest);
    log_format("(//,A,I4)", "  剛床グループ数", groups);
    Parameter_C.rigid_floor_flag = 1;
    // 0: no node names the group; -1: members but no centre yet; c: centre node.
    std::vector<int> centre(groups + 1, 0);
    // The first node with -g takes the centre even if positive members came before it; a later -g
    // node finds the centre taken and joins as an ordinary member. With words 2, -2, -2 on nodes 1
    // to 3, node 2 becomes the centre and node 3 ends with word 2.
    for (int i = 1; i <= nodes; ++i) {
        const int f = Node_data(i).floor_group;
        if (f > 0) {
            if (centre[f] == 0) centre[f] = -1;
        } else if (f < 0) {
            const int g = -f;
            if (centre[g] <= 0) {
                centre[g] = i;
                Node_data(i).floor_group = 0;
            } else {
                Node_data(i).floor_group = g;
            }
        }
    }
    // Only groups still at -1 need a centre chosen here. Numbers that no node uses stay 0 and are
    // skipped below.
    for (int g = 1; g <= groups; ++g) {
        if (centre[g] != -1) continue;
        for (int j = 1; j <= nodes; ++j)
            if (Node_data(j).floor_group == g) {
                centre[g] = j;
                Node_data(j).floor_group = 0;
                break;
            }
    }
    for (int g = 1; g <= groups; ++g) {
        const int c = centre[g];
        if (c <= 0) continue;
        const NodeData& cn = Node_data(c);
        for (int j = 1; j <= nodes; ++j) {
            NodeData& nd = Node_data(j);
            // The centre's own word was cleared to 0, so it never matches and is not tied to
            // itself.
            if (nd.floor_group != g) continue;
            // For a small rotation r about Z at the centre, a rigid floor moves node j by (y(c) -
            // y(j)) r along X and (x(j) - x(c)) r along Y, in addition to the centre's
            // translation.
            nd.floor_offset(1) = cn.y - nd.y;
            nd.floor_offset(2) = nd.x - cn.x;
            // The last digit is the freedom and the rest the node: centre 12 gives -121, -122 and
            // -126. As c is at least 1, no tie can be mistaken for the fixed code -1. Whatever
            // code the node had on these three freedoms is replaced.
            nd.dof(1) = -(10 * c + 1);
            nd.dof(2) = -(10 * c + 2);
            nd.dof(6) = -(10 * c + 6);
            log_format("(A,5I6,2F12.2)", " グループ: ", g, j, nd.dof(1), nd.dof(2), nd.dof(6),
                       nd.floor_offset(1), nd.floor_offset(2));
        }
    }
}

void NUMBER_NODE_UNKNOWNS(ParameterC& Parameter_C, Array1<NodeData>& Node_data, const int& IT_ANALYS)
{
    const int nodes = Parameter_C.node;
    int n = 0;
    for (int i = 1; i <= nodes; ++i) {
        NodeData& nd = Node_data(i);
        // Done before any number is given out, so that the out-of-plane freedoms use none; a floor
        // tie on them is overwritten too.
        if (IT_ANALYS == 1) nd.dof(2) = nd.dof(4) = nd.dof(6) = -1;
        else if (IT_ANALYS == 2) nd.dof(1) = nd.dof(5) = nd.dof(6) = -1;
    }
    // Free freedoms are numbered in node order and ties are left negative for the next pass. Zero
    // changes meaning here, from free to no unknown, so a second run without restoring the codes
    // would free every fixed freedom.
    for (int i = 1; i <= nodes; ++i)
        for (int k = 1; k <= 6; ++k) {
            int32_t& w = Node_data(i).dof(k);
            if (w >= 0) w = ++n;
            else if (w == -1) w = 0;
        }
    Parameter_C.n_unknown = n;
    // All free freedoms have numbers by now, so a tie may point to a later node. A tie to another
    // tie resolves only if that one was reached earlier in this pass.
    for (int i = 1; i <= nodes; ++i)
        for (int k = 1; k <= 6; ++k) {
            int32_t& w = Node_data(i).dof(k);
            if (w >= 0) continue;
            const int64_t d = -static_cast<int64_t>(w);
            // Cleared before the lookup, so a freedom tied to itself reads 0 and stays without an
            // unknown, as does a code whose node or freedom is out of range.
            w = 0;
            const int64_t q = d / 10, f = d % 10;
            if (q >= 1 && q <= nodes && f >= 1 && f <= 6) {
                const int32_t tied = Node_data(static_cast<int>(q)).dof(static_cast<int>(f));
                if (tied > 0) w = tied;
            }
        }
    log_format("(//,A,I5,A,I5)", " 節点未知番号表　未知数：", Parameter_C.n_unknown, " 解析状況：", IT_ANALYS);
    for (int i = 1; i <= nodes; ++i) {
        const NodeData& nd = Node_data(i);
        log_format("(7I8)", i, nd.dof(1), nd.dof(2), nd.dof(3), nd.dof(4), nd.dof(5), nd.dof(6));
    }
}

void CHECK_UNKNOWN_COUNT(const ParameterC& Parameter_C, int& status)
{
    status = 0;
    if (Parameter_C.n_unknown > 0) return;
    status = CODE_NO_UNKNOWNS;
    log_text(" エラー：未知数がありません。全ての自由度が拘束されています。");
}

void SET_MEMBER_CONSTRAINTS(const ParameterC& Parameter_C, Array1<MemberData>& Member_data,
                            const Array1<NodeData>& Node_data)
{
    log_format("(/,A,I5)", " 部材拘束表", Parameter_C.memb);
    for (int m = 1; m <= Parameter_C.memb; ++m) {
        MemberData& mb = Member_data(m);
        const NodeData& a = Node_data(mb.node_i);
        const NodeData& b = Node_data(mb.node_j);
        for (int k = 1; k <= 6; ++k) {
            // These are copies, so numbering the nodes again requires filling them again.
            mb.end_unknown(k) = a.dof(k);
            mb.end_unknown(6 + k) = b.dof(k);
        }
        log_format("(I4,6I8,4X,6I8)", m, std::span<const int32_t>(mb.end_unknown.data(), 6),
                   std::span<const int32_t>(mb.end_unknown.data() + 6, 6));
    }
}

namespace {

// The members' end unknowns as cliques of twelve: the words count by
// magnitude, and a word past the unknowns couples nothing.
std::vector<int32_t> member_cliques(const ParameterC& Parameter_C, const Array1<MemberData>& Member_data)
{
    const int n = Parameter_C.n_unknown;
    // The clamp comes before the multiplication because a negative count converted to size_t would
    // ask for a huge table.
    std::vector<int32_t> u(12 * static_cast<std::size_t>(std::max(Parameter_C.memb, 0)), 0);
    for (int m = 1; m <= Parameter_C.memb; ++m)
        for (int s = 1; s <= 12; ++s) {
            const int e = std::abs(Member_data(m).end_unknown(s));
            // Member 2, end freedom 3 lands at index 14. Zero marks an entry that couples nothing.
            u[12 * static_cast<std::size_t>(m - 1) + static_cast<std::size_t>(s - 1)] = e <= n ? e : 0;
        }
    return u;
}

void profile_in_order(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C, const std::vector<int32_t>& cliques,
                      const numeric::SkylineOrder& order)
{
    const int n = Parameter_C.n_unknown;
    if (!numeric::layout_addresses(n, numeric::SkylineCliques{cliques, 12}, order, SKYLINE_DIAG)) {
        Parameter_C.n_skyline = -1;
        Parameter_C.mean_half_band = 0;
        return;
    }
    const int32_t* d = SKYLINE_DIAG.data();
    // The last diagonal closes the storage, so its 1-based position is also the number of stored
    // terms.
    Parameter_C.n_skyline = d[n];
    // Integer division drops the remainder: 17 terms over 5 unknowns give 3.
    Parameter_C.mean_half_band = n > 0 ? Parameter_C.n_skyline / n : 0;
}

void log_profile(const ParameterC& Parameter_C)
{
    log_format("(//,A,I8)", "スカイライン行列未知数：", Parameter_C.n_unknown);
    log_format("(A,I8)", "スカイライン行列要素数：", Parameter_C.n_skyline);
    log_format("(A,I8)", "スカイライン行列平均半バンド幅：", Parameter_C.mean_half_band);
}

}  // namespace

void SKYLINE_PROFILE(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                     const Array1<MemberData>& Member_data)
{
    profile_in_order(SKYLINE_DIAG, Parameter_C, member_cliques(Parameter_C, Member_data), numeric::SkylineOrder{});
}

void SKYLINE_PROFILE(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                     const Array1<MemberData>& Member_data, numeric::SkylineOrder& order)
{
    // Built once, so the ordering and the layout see the same couplings.
    const std::vector<int32_t> cliques = member_cliques(Parameter_C, Member_data);
    order = numeric::order_skyline(Parameter_C.n_unknown, numeric::SkylineCliques{cliques, 12});
    profile_in_order(SKYLINE_DIAG, Parameter_C, cliques, order);
    // The negative count is the failure mark set by profile_in_order; the order is reset so that
    // the caller does not keep one without usable addresses.
    if (Parameter_C.n_skyline < 0) order = numeric::SkylineOrder{};
}

void SKYLINE_STATISTICS(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                        const Array1<MemberData>& Member_data)
{
    SKYLINE_PROFILE(SKYLINE_DIAG, Parameter_C, Member_data);
    log_profile(Parameter_C);
}

void SKYLINE_STATISTICS(std::span<int32_t> SKYLINE_DIAG, ParameterC& Parameter_C,
                        const Array1<MemberData>& Member_data, numeric::SkylineOrder& order)
{
    SKYLINE_PROFILE(SKYLINE_DIAG, Parameter_C, Member_data, order);
    log_profile(Parameter_C);
}

}  // namespace dyn
