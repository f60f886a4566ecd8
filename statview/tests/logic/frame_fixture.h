// statview/tests/logic/frame_fixture.h
// Statview's stores holding a small frame seen in elevation (window x =
// 100 + model x, window y = 50 - model z in a frame 200 x 100): a column
// (nodes 1-2, element 1, layout 1) and a beam (nodes 2-3, element 2, layout
// 3), two load steps of displacements and member results.
#pragma once

#include <cstdint>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/tests/logic/frame_fixture.h"
#include "statview/frame/structure_scene.h"
#include "statview/shell/step_files.h"

namespace statview::test {

struct FrameStores {
    StatModelStore m;
    StaticResultStore s;
    WindowChoice w;
    appkit::PresentationSettings presentation;

    FrameStores()
    {
        dyn::disp::StaticDisplayModel& md = m.model;
        md.node_count = 3, md.element_count = 2, md.member_count = 2;
        md.allocate();
        const float X[3][3] = {{0, 0, 0}, {0, 0, 30}, {40, 0, 30}};
        for (int k = 1; k <= 3; ++k)
            for (int d = 1; d <= 3; ++d) md.node_xyz(d, k) = X[k - 1][d - 1];
        md.member_nodes(1, 1) = 1, md.member_nodes(2, 1) = 2;
        md.member_nodes(1, 2) = 2, md.member_nodes(2, 2) = 3;
        md.member_element(1) = 1, md.member_element(2) = 2;
        md.member_length(1) = 30, md.member_length(2) = 40;
        // Column: local x along global z; beam: local x along global x.
        const float axes[2][9] = {{0, 0, -1, 0, 1, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
        for (int p = 1; p <= 2; ++p)
            for (int r = 1; r <= 9; ++r) md.member_axis_matrix(r, p) = axes[p - 1][r - 1];
        md.element_layout_kind(1) = 1, md.element_layout_kind(2) = 3;
        for (int e = 1; e <= 2; ++e) {
            md.element_model_type(e) = beam_type();
            for (int k = 1; k <= 5; ++k) md.element_np(k, e) = 100.0f, md.element_mpy(k, e) = 10.0f,
                                         md.element_mpz(k, e) = 10.0f;
        }
        s.step_disp.assign(2 * 3 * 3, 0.0f);
        s.step_disp[9 + 3] = 1.0f;   // step 2: node 2 moves by 1 along x
        s.disp_loaded = true;
        s.spring_code.assign(2 * 2 * 5, 0);
        for (auto& a : s.spring_values) a.assign(2 * 2 * 5, 0.0f);
        s.spring_loaded = true;
        w.loaded_steps = 2;
        w.presentation = &presentation;
        w.displacement_scale = 10.0f;
        w.transform[0] = {1, 0, 0, 0};
        w.transform[1] = {0, 1, 0, 0};
        w.transform[2] = {0, 0, 1, 0};
        w.transform[3] = {0, 0, 0, 1};
    }
    // An M_TYPE of element type 1, the members drawn as curves.
    static int beam_type()
    {
        for (int t = 1; t <= 100; ++t)
            if (element_type_of(t) == 1) return t;
        return 0;
    }
    StatScene scene()
    {
        StatScene out;
        fill_scene(out, m, s, w);
        return out;
    }
    // The value of member p (from 1), section k (from 1) at step 2.
    static std::size_t at2(int p, int k) { return static_cast<std::size_t>((2 + p - 1) * 5 + k - 1); }
};

using dynview::test::has_line;
using dynview::test::text_at;

}  // namespace statview::test
