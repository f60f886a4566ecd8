// presenter/ui/output_info.h, namespace dynview
// What the member and node information dialogs show of a picked member or
// node: its state at the clock's step, its extremes over the loaded steps
// and, for a member, its plastic capacities. Plain values; the dialogs
// show them and write them as a CSV table.
#pragma once

#include <array>
#include <span>
#include <string>

#include "presenter/frame/member_values.h"
#include "presenter/graphs/graph_export.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/result_store.h"

namespace dynview {

// Left, centre and right of a member's capacity or result record.
using Triple = std::array<float, 3>;

struct MemberStressSummary {
    std::array<Triple, 3> capacity{};   // Np, Myp (or Qyp), Mzp (or Qzp)
    std::array<Triple, 4> current{};    // axial force, y, z, plastic function
    std::array<Triple, 4> maximum{};    // largest |N|, |y|, |z|; largest plastic function
    // The N, y and z of the largest magnitude with their own signs (the
    // earliest step where two are as large): a member pressed at every
    // step shows its largest force as a pressure.
    std::array<Triple, 3> signed_maximum{};
};

// MEMBER_STRESS_SUMMARY  Member `member` (from 1) of `members`, its
// element's layout code `layout` (1 values 1 and 2 at the ends, no centre;
// 2 values 2 and 3; 3 values 1, 2, 3; 4 values 2, 3, 4; another code
// leaves everything 0), over `steps` loaded steps, at `step` (from 1;
// outside 1..steps the current values are 0). Capacities: 5 floats each.
// The maxima start at 0, so the plastic function's is never below 0.
void MEMBER_STRESS_SUMMARY(const int& member, const int& layout, const int& members, const int& steps,
                           const int& step, std::span<const float> Np, std::span<const float> Myp,
                           std::span<const float> Mzp, const MemberResultArrays& values, MemberStressSummary& out);

// Dialog 151's values.
struct MemberInfo {
    int member = 0, node_i = 0, node_j = 0, element = 0, group = 0, code = 0, layout = 0;
    float time = 0.0f;
    std::string type_text;
    std::array<std::string, 4> labels;   // y, z, yp, zp rows
    std::string unit;                    // beside every y and z value
    MemberStressSummary values;
    // False when the structure file gives not all of the element's Np, Myp
    // and Mzp: the capacities shown are the 1.0 that stands for them.
    bool capacities_given = true;
};
// Whether the y and z rows of a member of this code are moments (code 1
// and above 10) rather than shears.
bool member_carries_moments(int code);
// The member's type and the names of its y, z, yp and zp rows in the user
// interface's language: SetMemberInfo's Japanese texts under a Japanese
// user interface, their English otherwise ("" for a code without a type
// name, rows without names kept empty).
std::string member_type_in_language(const MemberInfo& m);
std::array<std::string, 4> member_rows_in_language(const MemberInfo& m);
// The member's values (CDIG_MEMPIK::SetMemberInfo).
MemberInfo SetMemberInfo(const DynResultStore& s, const MemberResultArrays& values, int member, int steps, int step,
                         float time);
// The same on a model alone: the static presenter passes its load number
// as `time`.
MemberInfo SetMemberInfo(const dyn::disp::DisplayModel& model, const MemberResultArrays& values, int member, int steps,
                         int step, float time);
// The member-force files hold the moment about the member z axis with its
// sign reversed (item 3 of a "stsp_d" record, item 4 of "stsp_s"), as the
// drawings take it; both presenters' dialogs name the value Mz and show
// the moment itself: the current z values of a member that carries
// moments (code 1 and above 10) negated, but the centre of codes 13 and
// 33, whose record there holds state values; their signed maxima alike.
// The magnitudes stay.
void SHOW_Z_MOMENTS_WITH_THEIR_SIGN(MemberInfo& m);
MemberCsvValues MemberCsv(const MemberInfo& m);

// Dialog 152's values.
struct NodeInfo {
    int node = 0;
    float time = 0.0f;
    std::array<std::string, 6> boundary;       // "Free" or "Fix" for x, y, z, θx, θy, θz
    Triple displacement{}, relative_acceleration{}, absolute_acceleration{}, velocity{};
    std::array<std::string, 3> current_marks;  // relative acc., absolute acc., velocity: "O" loaded, "X" not
    Triple negative{}, positive{}, max_relative_acceleration{}, max_absolute_acceleration{}, max_velocity{};
    std::array<std::string, 3> maximum_marks;
};
// The node's values (CDIG_nodpik::SetNodeInfo): the present state and the
// extremes as the files hold them, however small (an extreme cut to 0
// beside a present value of -5.6e-5 would be no extreme). The negative
// extreme is at most 0 and the positive at least 0.
NodeInfo SetNodeInfo(const DynResultStore& s, const LoadedResults& loaded, int node, int steps, int step,
                     float time);
NodeCsvValues NodeCsv(const NodeInfo& n);

}  // namespace dynview
