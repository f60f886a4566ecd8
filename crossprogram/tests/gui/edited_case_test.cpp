// A case edited through Modelwork's own frame, as a user edits it: values
// typed and chosen in the setting panel, a beam picked on two grid nodes
// with the mouse, a support set on the new node, the structure written by
// the file output command. The dynamic solver's Get_structure and the
// static solver's input steps read back what was typed and picked.
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "crossprogram/tests/static_read.h"
#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/editing_fixture.h"
#include "modelwork/app/ui/frame_bars.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using namespace mw::app;
using mw::app::test::Editing;

// The panel grid's value cell of `row`: typed, or its list entry `index`
// chosen as a user chooses it (the cell made current, its editor opened).
void type_in_panel(SettingPanelBar& panel, int row, const std::string& text)
{
    panel.grid_view(1073).set_text(row, 1, text);
}
void choose_in_panel(SettingPanelBar& panel, int row, int index)
{
    QTableWidget* w = panel.grid_view(1073).widget();
    w->setCurrentCell(row, 1);
    QAbstractItemDelegate* delegate = w->itemDelegate();
    const QModelIndex cell = w->model()->index(row, 1);
    QWidget* editor = delegate->createEditor(w->viewport(), QStyleOptionViewItem(), cell);
    auto* box = qobject_cast<QComboBox*>(editor);
    ASSERT_NE(box, nullptr) << "row " << row << " offers no list";
    ASSERT_LT(index, box->count());
    box->setCurrentIndex(index);
    delegate->setModelData(box, w->model(), cell);
    delete editor;
}

struct EditedCase : Editing {
    // The node standing at a point, 0 when none.
    int node_at(const float (&xyz)[3]) const
    {
        const mw::ModelStore& s = *program.store;
        for (int n = 1; n <= s.counts.n_node; ++n) {
            const mw::NodeRecord& r = s.node(n);
            if (r.state != -1 && std::abs(r.x - xyz[0]) < 1e-3f && std::abs(r.y - xyz[1]) < 1e-3f &&
                std::abs(r.z - xyz[2]) < 1e-3f)
                return n;
        }
        return 0;
    }
};

TEST_F(EditedCase, WhatWasTypedAndPickedIsWhatTheSolversRead)
{
    ui::ScriptedAsker script;
    program.switches.RegistrationMessageFlag = 1;   // the modes' own messages off
    mw::ModelStore& s = *program.store;
    ASSERT_EQ(s.counts.n_element, 2);
    std::strncpy(s.element(1).name, "G1", 8);
    std::strncpy(s.element(2).name, "G2", 8);
    SettingPanelBar& panel = program.bars->panel();

    // A beam in two parts between two neighbouring grid nodes, with the
    // second beam element chosen and its angle and rigid zones typed.
    plan_on_a_storey();
    run(plan, ID_BEAM);
    ASSERT_EQ(panel.state().type, 1);
    choose_in_panel(panel, 1, 2);   // "    0:設定なし", "    1:G1", "    2:G2"
    type_in_panel(panel, 3, "15");
    type_in_panel(panel, 4, "20");
    type_in_panel(panel, 5, "25");
    type_in_panel(panel, 8, "2");
    int a = 0, b = 0;
    ASSERT_TRUE(two_grid_nodes(a, b));
    float pa[3], pb[3], middle[3];
    for (int k = 0; k < 3; ++k) {
        pa[k] = s.grid_nodes[std::size_t(a - 1)].base[k] + s.grid_nodes[std::size_t(a - 1)].offset[k];
        pb[k] = s.grid_nodes[std::size_t(b - 1)].base[k] + s.grid_nodes[std::size_t(b - 1)].offset[k];
        middle[k] = (pa[k] + pb[k]) / 2;
    }
    const int members = s.counts.n_member;
    press(plan, at(a).x, at(a).y);
    press(plan, at(b).x, at(b).y);
    ASSERT_EQ(s.counts.n_member, members + 2);
    run(plan, ID_END_EDITING);
    const int i_end = node_at(pa), mid = node_at(middle), j_end = node_at(pb);
    ASSERT_NE(mid, 0) << "the beam's middle node";
    ASSERT_NE(i_end, 0);
    ASSERT_NE(j_end, 0);

    // A pin on the middle node: "ピン" chosen on the boundary page, the node
    // picked as a real node.
    run(plan, ID_GRID_NODE_MODE);
    ASSERT_EQ(program.display.GridNodeMode, 0);
    script.answer(ui::IDOK);   // the real nodes the mode picks are shown
    run(plan, ID_BOUNDARY);
    ASSERT_EQ(panel.state().type, 6);
    choose_in_panel(panel, 1, 3);   // -1 任意, 0 自由, 1 固定, 2 ピン
    ASSERT_EQ(program.panel.boundary_type, 2);
    plan->editing().update_screen_coords();
    press(plan, int(s.node(mid).window_x), int(s.node(mid).window_y));
    run(plan, ID_END_EDITING);

    // The structure and its information written by the file output command.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1012);
        d.press(ui::IDOK);
        return 0;
    });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages(), (std::vector<std::string>{" 表示モードを変更しました。", " 正常にファイル出力しました。"}));

    const fs::path dir = fs::path(program.model_case.ctl_path).parent_path();
    // The static solver reads the case of the control file "case.ctl".
    fs::copy_file(program.model_case.ctl_path, dir / "case.ctl", fs::copy_options::overwrite_existing);
    crossfix::StaticRead stat;
    stat.run(dir);
    if (testing::Test::HasFatalFailure()) return;
    mfix::SolverModel dyn;
    mfix::solver_read((dir / "struct.dat").string(), dyn);
    ASSERT_EQ(dyn.pre_error, 0);
    ASSERT_EQ(dyn.error, 0);
    const mw::NodeRecord& fixed = s.node(1);   // the example's node 1 is fixed
    ASSERT_NE(fixed.fixity[0], 0);
    const mfix::SolverModel* const readers[] = {&stat, &dyn};
    for (const mfix::SolverModel* m : readers) {
        SCOPED_TRACE(m == &dyn ? "dynamic" : "static");
        EXPECT_EQ(m->p.node, s.counts.n_node);
        EXPECT_EQ(m->p.memb, members + 2);
        const dyn::NodeData& n = m->nodes(mid);
        EXPECT_NEAR(n.x, middle[0], 1e-3);
        EXPECT_NEAR(n.y, middle[1], 1e-3);
        EXPECT_NEAR(n.z, middle[2], 1e-3);
        // The pin: the three displacements held as the fixed node holds
        // them, the rotations free.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NE(m->nodes(1).dof(k), 0) << k;
            EXPECT_EQ(m->nodes(mid).dof(k), m->nodes(1).dof(k)) << k;
        }
        for (int k = 4; k <= 6; ++k) EXPECT_EQ(m->nodes(mid).dof(k), 0) << k;
        const int ends[2][2] = {{i_end, mid}, {mid, j_end}};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(testing::Message() << "member " << members + 1 + k);
            const dyn::MemberData& r = m->members(members + 1 + k);
            EXPECT_EQ(r.node_i, ends[k][0]);
            EXPECT_EQ(r.node_j, ends[k][1]);
            EXPECT_EQ(r.nm_element, 2);
            EXPECT_NEAR(r.rotation, 15.0, 1e-6);
            EXPECT_NEAR(r.rigid_i, 20.0, 1e-6);
            EXPECT_NEAR(r.rigid_j, 25.0, 1e-6);
        }
    }
}

}  // namespace
