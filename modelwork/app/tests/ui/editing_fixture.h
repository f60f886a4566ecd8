// modelwork/app/tests/ui/editing_fixture.h
// Modelwork on the example case with its four start-up windows painted and
// a grid laid on the example's frame, for the editing tests: the mode
// commands routed by number, the presses handed to the windows' own mouse
// handlers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QImage>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/drawing/plane.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/model/member_code.h"

namespace mw::app::test {

struct Editing : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        add_grid();
        name_elements();
        frame->show();
        program.open_startup_windows();
        std::vector<ModelworkView*> v;
        for (ui::View* w : frame->views()) v.push_back(static_cast<ModelworkView*>(w));
        for (auto w = v.rbegin(); w != v.rend(); ++w) (void)(*w)->grab();
        ASSERT_EQ(v.size(), 4u);
        perspective = v[0], plan = v[1], elevation = v[2];
        ASSERT_EQ(plan->window_type(), WINDOW_PLAN);
        ASSERT_EQ(perspective->window_type(), WINDOW_PERSPECTIVE);
    }
    // The example has no grid lines: its frame stands on three X lines 600
    // apart, two Y lines 500 apart and four levels 350 apart; the grid is
    // laid on it and its nodes given their storey and lines, as a model
    // built on a grid has them.
    void add_grid()
    {
        mw::ModelStore& s = *program.store;
        mw::ModelCounts& c = s.counts;
        c.n_level = 4, c.n_storey = 3;
        c.n_x_line = 3, c.n_y_line = 2;
        for (int n = 1; n <= c.n_node; ++n) {
            mw::NodeRecord& r = s.node_array[std::size_t(n - 1)];
            r.storey = int(std::lround(r.z / 350)) + 1;
            r.x_line = int(std::lround(r.x / 600)) + 1;
            r.y_line = int(std::lround(r.y / 500)) + 1;
        }
        ASSERT_EQ(mw::alloc_grid_arrays(s, 0), 0);
        for (auto& l : s.grid_x_lines) l.span = 600;
        for (auto& l : s.grid_y_lines) l.span = 500;
        for (auto& l : s.storey_table) l.height = 350;
        mw::GRID_NODE_COORDS(c, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
        ASSERT_EQ(c.grid_node_state, 3 * 2 * 4);
        program.display.GridDefined = 1;
    }
    // The example's two elements named as the element registration names
    // them (its file carries no names): a beam "G1" and a column "C1", so
    // that the member modes find the element of their kind.
    void name_elements()
    {
        mw::ModelStore& s = *program.store;
        ASSERT_GE(s.counts.n_element, 2);
        std::snprintf(s.element(1).name, sizeof s.element(1).name, "G1");
        std::snprintf(s.element(2).name, sizeof s.element(2).name, "C1");
    }
    // The example's members coded as a model built on the grid has them:
    // columns (kind 1) and X or Y beams (2, 3) with the lower end's storey.
    void code_members()
    {
        mw::ModelStore& st = *program.store;
        for (int m = 1; m <= st.counts.n_member; ++m) {
            mw::MemberRecord& r = st.member_array[std::size_t(m - 1)];
            const mw::NodeRecord& a = st.node_array[std::size_t(r.i_node - 1)];
            const mw::NodeRecord& b = st.node_array[std::size_t(r.j_node - 1)];
            const int kind = a.z != b.z ? 1 : a.y == b.y ? 2 : 3;
            dyn::ENCODE_MEMBER_CODE(r.code, std::min(a.y_line, b.y_line), std::min(a.x_line, b.x_line), 1,
                                    std::min(a.storey, b.storey), kind);
        }
    }
    void run(ModelworkView* v, int id)
    {
        frame->activate(v);
        frame->run_command(id);
    }
    static void press(ModelworkView* v, int x, int y, unsigned keys = 0)
    {
        v->on_mouse({ui::MouseEvent::left_down, x, y, keys | ui::MK_LBUTTON, 0});
        v->on_mouse({ui::MouseEvent::left_up, x, y, keys, 0});
    }
    static void drag(ModelworkView* v, int x0, int y0, int x1, int y1, unsigned keys = 0)
    {
        v->on_mouse({ui::MouseEvent::left_down, x0, y0, keys | ui::MK_LBUTTON, 0});
        v->on_mouse({ui::MouseEvent::move, x1, y1, keys | ui::MK_LBUTTON, 0});
        v->on_mouse({ui::MouseEvent::left_up, x1, y1, keys, 0});
    }
    // The plan on its lowest storey, picking on grid nodes.
    void plan_on_a_storey()
    {
        run(plan, ID_STOREY_TOP);
        ASSERT_NE(plan->settings().PlaneMode, 0);
        if (program.display.GridNodeMode != 1) run(plan, ID_GRID_NODE_MODE);
        ASSERT_EQ(program.display.GridNodeMode, 1);
    }
    // Two grid nodes of the plan's storey on one Y line, next to each
    // other, and their window points as this window projects them.
    bool two_grid_nodes(int& a, int& b)
    {
        plan->editing().update_screen_coords();
        const mw::ModelStore& s = *program.store;
        a = b = 0;
        for (int i = 1; i <= s.counts.grid_node_state && a == 0; ++i)
            for (int j = 1; j <= s.counts.grid_node_state; ++j) {
                const mw::GridNodeRecord& g = s.grid_nodes[std::size_t(i - 1)];
                const mw::GridNodeRecord& h = s.grid_nodes[std::size_t(j - 1)];
                if (g.state == 1 && h.state == 1 && g.y_line == h.y_line && h.x_line == g.x_line + 1) {
                    a = i, b = j;
                    break;
                }
            }
        if (a == 0) {
            for (int i = 1; i <= std::min(s.counts.grid_node_state, 12); ++i) {
                const mw::GridNodeRecord& g = s.grid_nodes[std::size_t(i - 1)];
                ADD_FAILURE() << i << " state " << g.state << " level " << g.level << " y " << g.y_line << " x "
                              << g.x_line << " at " << g.window[0] << "," << g.window[1];
            }
            ADD_FAILURE() << "grid nodes " << s.counts.grid_node_state << " plane " << plan->settings().PlaneMode
                          << " " << plan->settings().PlaneIndex;
        }
        return a != 0;
    }
    ui::Point at(int g) const
    {
        const mw::GridNodeRecord& r = program.store->grid_nodes[std::size_t(g - 1)];
        return {int(r.window[0]), int(r.window[1])};
    }
    int live_members() const
    {
        int n = 0;
        for (int m = 1; m <= program.store->counts.n_member; ++m)
            if (program.store->member(m).state != -1) ++n;
        return n;
    }
    ModelworkView* perspective = nullptr;
    ModelworkView* plan = nullptr;
    ModelworkView* elevation = nullptr;
};

// The next n message boxes are answered OK.
inline void oks(ui::ScriptedAsker& script, int n)
{
    for (int k = 0; k < n; ++k) script.answer(ui::IDOK);
}

inline bool red_near(const QImage& image, ui::Point p)
{
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const int x = p.x + dx, y = p.y + dy;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) return true;
        }
    return false;
}

}  // namespace mw::app::test
