// statsolve/core/members/static_half_chain.cpp
#include "statsolve/core/members/static_half_chain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "statsolve/core/members/static_member_families.h"
#include "structure/members/band.h"
#include "structure/members/division.h"
#include "structure/members/section_fibre.h"
#include "structure/model/fibre_sections.h"

namespace statsolve {

namespace {

using Row = std::array<std::int32_t, 6>;
using Rows = std::array<Row, HALF_CHAIN_SEGMENTS + 1>;
using Fractions = std::array<double, HALF_CHAIN_SEGMENTS>;

// The rows of each chain in its plane: end i holds its axial freedom and
// turns, the inner nodes move along and across the member and turn; at
// mid-length only the lateral freedom is free (18) or that of node 4 (19,
// the hinge having no length). Each row is (u, lateral, turn) numbered in
// order, laid into the freedoms of the plane: w and θy (x-z), v and θz (x-y).
Rows rows_of(std::int32_t last_lateral, std::int32_t plane)
{
    const bool xy = plane == dyn::HALF_CHAIN_XY;
    const auto row = [xy](std::int32_t u, std::int32_t lateral, std::int32_t turn) {
        return xy ? Row{u, lateral, 0, 0, 0, turn} : Row{u, 0, lateral, 0, turn, 0};
    };
    return {row(-1, 0, 1), row(2, 3, 4), row(5, 6, 7), row(8, 9, 10), row(11, 12, 13), row(0, last_lateral, 0)};
}

int fill(dyn::ChainWork& w, const Rows& rows, const Fractions& lengths, int N)
{
    const std::size_t n = HALF_CHAIN_SEGMENTS;
    if (w.n != HALF_CHAIN_SEGMENTS || w.kinds.size() < n || w.lengths.size() < n || w.map.size() < 6 * (n + 1))
        return dyn::CHAIN_LENGTH_NOT_TABLED;
    for (std::size_t s = 0; s < n; ++s) {
        w.kinds[s] = s + 1 < n ? dyn::KIND_ELASTIC_SEGMENT : dyn::KIND_SECTION;
        w.lengths[s] = lengths[s];
    }
    for (std::size_t r = 0; r <= n; ++r)
        for (std::size_t d = 0; d < 6; ++d) w.map[6 * r + d] = rows[r][d];
    w.N = N;
    dyn::MEMBER_DOF_BANDWIDTH(std::span<const std::int32_t>(w.map), w.n, w.MU);
    return dyn::CHAIN_OK;
}

}  // namespace

int MEMBER_DIVISION_T18_STATIC(dyn::ChainWork& w, const dyn::MemberData& member, std::int32_t plane)
{
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    const double segment = static_cast<double>(0.12f) * Lc;
    return fill(w, rows_of(14, plane), {segment, segment, segment, segment, static_cast<double>(0.02f) * Lc}, 14);
}

int MEMBER_INTEGRATION_POINTS_STATIC(dyn::ChainWork& w, const dyn::MemberData& member, std::int32_t plane)
{
    const double segment = 0.125 * member.length;
    return fill(w, rows_of(12, plane), {segment, segment, segment, segment, 0.0}, 13);
}

void HALF_CHAIN_OFFSET_STATIC(const dyn::ChainWork& w, const double& rise, std::int32_t plane,
                              dyn::MemberModelWords& words)
{
    const bool xy = plane == dyn::HALF_CHAIN_XY;
    double half = 0.0;
    for (int k = 1; k <= w.n; ++k) half += w.lengths[static_cast<std::size_t>(k - 1)];
    double x = 0.0, before = 0.0;
    for (int k = 1; k <= w.n; ++k) {
        x += w.lengths[static_cast<std::size_t>(k - 1)];
        const double at = half > 0.0 ? rise * std::sin(0.5 * std::numbers::pi * x / half) : 0.0;
        words.chord_dy(static_cast<std::size_t>(k)) = xy ? at - before : 0.0;
        words.chord_dz(static_cast<std::size_t>(k)) = xy ? 0.0 : at - before;
        before = at;
    }
}

void FIBRE_SECTION_T18_STATIC(const ControlRecord& control, Mat1<double> K, const double& L,
                              const dyn::MemberData& member, const dyn::ElementData& element,
                              Vec1<const std::int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                              Vec1<const double> states, const int& after_step)
{
    if (control.tangent_update != 1 || after_step == 1) {
        const int unused = 0;
        dyn::FIBRE_SECTION_T18(unused, K, L, member, element, unused, unused, record);
        return;
    }
    const int F = entries(1), n = entries(2);
    const int S = dyn::slot_state_index(dyn::section_slot(record, 1));
    // A softened fibre adds nothing to the section's stiffness.
    std::vector<double> tangents(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        tangents[static_cast<std::size_t>(i)] =
            std::max(states(static_cast<std::size_t>((S + i - 1) * dyn::SPRING_STATE_RECORD_WORDS + 7 + 1)), 0.0);
    dyn::SectionValues sums;
    int area = 0;
    dyn::FIBRE_SECTION_SUMS_OF(fibres, F, n, Vec1<const double>(tangents), sums, area);
    dyn::SECTION_AXIAL_FLOOR(family_control_static(control), sums.EA, fibres, F, n);
    dyn::section_segment_matrix(K, L, sums, element);
}

namespace {

// The fibre segment between steps, under the run's Control.
void section_between_steps(Mat1<double> K, const double& L, const dyn::MemberData& member,
                           const dyn::ElementData& element, Vec1<const std::int32_t> entries,
                           Vec1<const double> fibres, Vec1<double> record, Vec1<const double> states)
{
    const int between = 0;
    FIBRE_SECTION_T18_STATIC(Control, K, L, member, element, entries, fibres, record, states, between);
}

}  // namespace

const dyn::HalfChainForm& half_chain_form_static()
{
    // The tangent takes each piece's terms of its axial force and chords.
    static const dyn::HalfChainForm form{HALF_CHAIN_SEGMENTS, MEMBER_DIVISION_T18_STATIC,
                                         MEMBER_INTEGRATION_POINTS_STATIC, HALF_CHAIN_OFFSET_STATIC,
                                         section_between_steps, true};
    return form;
}

}  // namespace statsolve
