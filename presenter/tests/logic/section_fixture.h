// presenter/tests/logic/section_fixture.h
// A result store with fibre members of four section shapes, built in the
// test: member 1 an H-shape, 2 a box tube, 3 a pipe, 4 a reinforced
// rectangle with four bars, each a fibre member (type 11) with the same
// section at both ends. Fibre j (0-based) of a result row holds
// sign(j) x 120 x (step + 1), + for even j and - for odd, so that step 0
// colours cells lightly and step 1 onwards beyond the limits of 235.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "presenter/section/section_geometry.h"
#include "presenter/shell/fibre_readers.h"
#include "presenter/shell/result_store.h"

namespace section_fixture {

inline constexpr int STEPS = 4;
inline constexpr float DT = 0.5f;
inline constexpr float LIMIT = 235.0f;

// The hundredths name the column, so that a value read from the wrong place
// shows.
inline float row_value(int step, int j) { return (j % 2 == 0 ? 1.0f : -1.0f) * (120.0f * float(step + 1) + 0.01f * float(j)); }

struct Section {
    std::array<float, 20> shape{};
    std::vector<dynview::SectionPoint> fibres;
};

inline dynview::SectionPoint centre(const dynview::SectionCell& c)
{
    return {(c.left + c.right) / 2, (c.top + c.bottom) / 2};
}

inline std::vector<Section> sections()
{
    using namespace dynview;
    std::vector<Section> out(4);
    std::vector<SectionCell> cells(64);
    std::int32_t n = 0;
    // H 30 deep, flanges 20 wide and 2 thick, web 1: 4 flange and 2 web divisions.
    out[0].shape = {3, 1, 4, 2, 20, 30, 1, 2};
    H_SHAPE_CELLS(30, 20, 2, 1, 2, 4, cells, n);
    for (int i = 0; i < n; ++i) out[0].fibres.push_back(centre(cells[std::size_t(i)]));
    // Box tube 20 wide, 30 deep, walls 1 and 1.5, two divisions a wall.
    out[1].shape = {2, 1, 2, 2, 20, 30, 1, 1.5f};
    BOX_TUBE_CELLS(30, 20, 1.5f, 1, 2, 2, cells, n);
    for (int i = 0; i < n; ++i) out[1].fibres.push_back(centre(cells[std::size_t(i)]));
    // Pipe 30 across, wall 2, eight fibres, fibre 1 centred on +h.
    out[2].shape = {1, 1, 30, 2};
    for (int i = 0; i < 8; ++i) {
        const float t = float(i) * 2.0f * std::numbers::pi_v<float> / 8.0f;
        out[2].fibres.push_back({14.0f * std::cos(t), 14.0f * std::sin(t)});
    }
    // Rectangle 40 wide, 60 deep in 2 x 2 cells, four bars.
    out[3].shape = {4, 1, 2, 2, 4, 40, 60, 0};
    GRID_SECTION_CELLS(60, 40, 2, 2, cells, n);
    for (int i = 0; i < n; ++i) out[3].fibres.push_back(centre(cells[std::size_t(i)]));
    for (const SectionPoint b : {SectionPoint{-15, 25}, {15, 25}, {-15, -25}, {15, -25}}) out[3].fibres.push_back(b);
    return out;
}

inline void fill(dynview::DynResultStore& s)
{
    const std::vector<Section> list = sections();
    auto& m = s.model;
    m.member_count = m.display_member_count = m.element_count = int(list.size());
    m.node_count = 2;
    m.allocate();
    s.stress_output_17 = 1;   // concrete and bars apart
    for (std::size_t k = 1; k <= list.size(); ++k) {
        m.member_element(k) = int(k);
        m.member_group(k) = 1;
        m.element_model_type(k) = 11;
        m.section_refs(1, k) = int(k);
        m.section_refs(2, k) = int(k);
        dyn::disp::FibreSectionDisplay head{};
        head[0] = float(list[k - 1].fibres.size());
        for (std::size_t w = 0; w < 20; ++w) head[w + 1] = list[k - 1].shape[w];
        m.fibre_sections.push_back(head);
        m.fibre_extra.push_back({});
        for (const auto& f : list[k - 1].fibres) {
            s.fibre.fibre_part_values.push_back({0.0f, f.h, f.v});
            s.fibre.fibre_part_limits.push_back({LIMIT, LIMIT});
        }
    }
    s.fibre.fibre_section_count = int(list.size());
    s.fibre.fibre_part_total = int(s.fibre.fibre_part_values.size());
    s.member_count = m.member_count;
    dynview::MEMBER_FIBRE_OFFSETS(s);
    s.stored_step_count = STEPS;
    s.stored_step_interval = DT;
    s.end_time = float(STEPS - 1) * DT;
    s.loaded_step_count = STEPS;
    const int total = s.fibre_result_total;
    s.fibre_stress.assign(std::size_t(STEPS) * std::size_t(total), 0.0f);
    s.fibre_strain.assign(s.fibre_stress.size(), 0.0f);
    for (int k = 0; k < STEPS; ++k)
        for (int j = 0; j < total; ++j) {
            s.fibre_stress[std::size_t(k * total + j)] = row_value(k, j);
            s.fibre_strain[std::size_t(k * total + j)] = row_value(k, j) / 200000.0f;
        }
    s.fibre_stress_allocated = s.fibre_strain_allocated = true;
    s.view_point_1 = {0, 0, 0};
    s.view_point_2 = {100, -100, 60};
    s.picture_scale = 60.0f;
}

}  // namespace section_fixture
