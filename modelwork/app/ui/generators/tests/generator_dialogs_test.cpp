// The generator dialogs of the shape page driven by the scripted asker, as
// a user fills them: zero data refused with the dialog's own message and
// the model untouched; then the values typed give the same model as the
// plain generator given the same numbers, and the element note follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/ui/generators/generator_dialogs.h"
#include "modelwork/app/ui/generators/wizard_pages.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/zone_table.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using Fill = std::vector<std::pair<int, const char*>>;

void type(ui::Dialog& d, const Fill& fill)
{
    for (const auto& [id, text] : fill) d.set_text(id, text);
}

constexpr const char* BASIC_TWO_LINES = "!! 基本データが設定されていません。\n 設定して下さい。";
constexpr const char* BASIC_ONE_LINE = "!! 基本データが設定されていません。設定して下さい。";

mw::DomeInput dome(int pattern, int ndiv, int n, float H, float D)
{
    mw::DomeInput in;
    in.pattern = pattern;
    in.ndiv = ndiv;
    in.n = n;
    in.H = H;
    in.D = D;
    return in;
}

struct Row {
    int shape;
    const char* refusal;    // shown for OK on zeros
    const char* note;       // shown after generating, nullptr for none
    Fill fill;
    std::function<mw::GeneratorResult(mw::ModelStore&)> core;
};

std::vector<Row> rows()
{
    mw::DoubleLayerInput vault2;
    vault2.vault = 1;
    vault2.d = 100;
    vault2.nx = 4;
    vault2.ny = 2;
    vault2.H = 250;
    vault2.Lx = 1000;
    vault2.Ly = 600;
    mw::DoubleLayerInput flat2;
    flat2.d = 100;
    flat2.nx = 4;
    flat2.ny = 3;
    flat2.Lx = 800;
    flat2.Ly = 600;
    mw::VaultInput vault1;
    vault1.nx = 4;
    vault1.ny = 2;
    vault1.H = 250;
    vault1.Lx = 1000;
    vault1.Ly = 600;
    mw::DomeInput layered = dome(mw::DOME_DOUBLE_LAYER, 4, 0, 300, 2000);
    layered.chord = 100;
    return {
        {mw::SHAPE_PARALLEL_LAMELLA_DOME, BASIC_ONE_LINE,
         "***** 注意 次のステップで2要素を設定して下さい *****\n 1:ドーム内部部材　2:ドームテンションリング ",
         {{1078, "4"}, {1008, "200"}, {1079, "1000"}},
         [](mw::ModelStore& s) { return mw::generate_dome(s, dome(mw::DOME_PARALLEL_LAMELLA, 4, 0, 200, 1000)); }},
        {mw::SHAPE_DOUBLE_LAYER_VAULT, BASIC_TWO_LINES,
         "***** 注意 次のステップで２要素を設定して下さい。*****\n １:上・下弦材 ２:斜材",
         {{1097, "100"}, {1092, "4"}, {1093, "2"}, {1094, "250"}, {1095, "1000"}, {1096, "600"}},
         [vault2](mw::ModelStore& s) { return mw::generate_double_layer(s, vault2); }},
        {mw::SHAPE_DOUBLE_LAYER_FLAT, BASIC_TWO_LINES,
         "***** 注意 次のステップで１要素を設定して下さい。 *****\n 1:屋根ラチス部材 ",
         {{1118, "100"}, {1114, "4"}, {1115, "3"}, {1116, "800"}, {1117, "600"}},
         [flat2](mw::ModelStore& s) { return mw::generate_double_layer(s, flat2); }},
        {mw::SHAPE_SINGLE_VAULT, BASIC_ONE_LINE, "***** 注意 次のステップで1要素を設定して下さい *****\n 1:屋根部材 ",
         {{1135, "4"}, {1136, "2"}, {1137, "250"}, {1138, "1000"}, {1139, "600"}},
         [vault1](mw::ModelStore& s) { return mw::generate_single_vault(s, vault1, 0); }},
        {mw::SHAPE_TRUSS_VAULT, BASIC_ONE_LINE, "***** 注意 次のステップで1要素を設定して下さい *****\n 1:屋根部材 ",
         {{1148, "4"}, {1160, "2"}, {1149, "250"}, {1150, "1000"}, {1151, "600"}},
         [vault1](mw::ModelStore& s) { return mw::generate_single_vault(s, vault1, 1); }},
        // The shells check nothing themselves: the generator refuses what would
        // divide by zero. C 300 and S 100 go to their own controls.
        {mw::SHAPE_EP_SHELL, BASIC_TWO_LINES, nullptr,
         {{1190, "4"}, {1191, "2"}, {1192, "300"}, {1195, "100"}, {1193, "1000"}, {1194, "800"}},
         [](mw::ModelStore& s) { return mw::generate_paraboloid(s, {0, 4, 2, 300, 100, 1000, 800}); }},
        {mw::SHAPE_HP_SHELL, BASIC_TWO_LINES, nullptr,
         {{1176, "4"}, {1177, "2"}, {1178, "300"}, {1181, "100"}, {1179, "1000"}, {1180, "800"}},
         [](mw::ModelStore& s) { return mw::generate_paraboloid(s, {0, 4, 2, 300, 100, 1000, 800}); }},
        {mw::SHAPE_HP_SHELL_DIAGONAL, BASIC_TWO_LINES, nullptr,
         {{1190, "2"}, {1194, "300"}, {1193, "100"}, {1191, "1000"}, {1192, "800"}},
         [](mw::ModelStore& s) { return mw::generate_paraboloid(s, {1, 2, 0, 300, 100, 1000, 800}); }},
        {mw::SHAPE_DOUBLE_LAYER_DOME, BASIC_TWO_LINES,
         "***** 注意 次のステップで2要素を設定して下さい。 *****\n 1:ドーム内部部材　2:ドームテンションリング ",
         {{1233, "4"}, {1234, "300"}, {1235, "2000"}, {1080, "100"}},
         [layered](mw::ModelStore& s) { return mw::generate_dome(s, layered); }},
        {mw::SHAPE_LAMELLA_DOME, "基本データが設定されていません。設定してください。",
         "***** 注意 次のステップで2要素を設定して下さい *****\n 1:ドームリング材　2:ドーム内部部材 ",
         {{1078, "4"}, {1080, "8"}, {1008, "200"}, {1079, "1000"}},
         [](mw::ModelStore& s) { return mw::generate_dome(s, dome(mw::DOME_LAMELLA, 4, 8, 200, 1000)); }},
        {mw::SHAPE_NETWORK_DOME, BASIC_ONE_LINE,
         "***** 注意 次のステップで2要素を設定して下さい *****\n 1:ドームリング材　2:ドーム内部部材 ",
         {{1078, "6"}, {1080, "8"}, {1008, "200"}, {1079, "1000"}},
         [](mw::ModelStore& s) { return mw::generate_dome(s, dome(mw::DOME_NETWORK, 6, 8, 200, 1000)); }},
    };
}

TEST(GeneratorDialogs, RefuseZeroDataThenBuildWhatTheGeneratorBuilds)
{
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.shape);
        mw::ModelStore s = genfix::fresh_store();
        mw::app::ShapePage page(s);
        ui::ScriptedAsker script;
        bool closed_at_once = true;
        script.answer_dialog([&](ui::Dialog& d) {
            d.press(ui::IDOK);                  // every value still 0
            closed_at_once = d.ended();
            type(d, r.fill);
            d.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        script.answer(ui::IDOK);                // the refusal
        if (r.note) script.answer(ui::IDOK);
        const int end = page.generator(r.shape).do_modal();
        EXPECT_FALSE(closed_at_once);
        EXPECT_EQ(end, ui::IDOK);
        const std::vector<std::string> shown = script.messages();
        ASSERT_EQ(shown.size(), r.note ? 2u : 1u);
        EXPECT_EQ(shown[0], r.refusal);
        if (r.note) {
            EXPECT_EQ(shown[1], r.note);
        }
        EXPECT_EQ(script.shown()[1].caption, "VARDO");

        mw::ModelStore ref = genfix::fresh_store();
        ASSERT_TRUE(r.core(ref).ok);
        ASSERT_GT(ref.counts.n_node, 0);
        EXPECT_EQ(s.counts.n_node, ref.counts.n_node);
        EXPECT_EQ(s.counts.n_member, ref.counts.n_member);
        EXPECT_EQ(s.counts.n_boundary, ref.counts.n_boundary);
        EXPECT_EQ(s.counts.n_x_line, ref.counts.n_x_line);
        EXPECT_EQ(s.counts.n_level, ref.counts.n_level);
        for (int k = 1; k <= std::min(s.counts.n_node, ref.counts.n_node); ++k) {
            EXPECT_NEAR(s.node(k).x, ref.node(k).x, 1e-3) << k;
            EXPECT_NEAR(s.node(k).y, ref.node(k).y, 1e-3) << k;
            EXPECT_NEAR(s.node(k).z, ref.node(k).z, 1e-3) << k;
        }
        for (int m = 1; m <= std::min(s.counts.n_member, ref.counts.n_member); ++m) {
            EXPECT_EQ(s.member(m).i_node, ref.member(m).i_node) << m;
            EXPECT_EQ(s.member(m).j_node, ref.member(m).j_node) << m;
        }
    }
}

// A value that does not read stops OK: nothing is generated from the value
// held before it.
TEST(GeneratorDialogs, ValueThatDoesNotReadGeneratesNothing)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::app::SingleVaultDialog d(s, 0);
    d.values = {};
    d.values.nx = 4;
    d.values.ny = 2;
    d.values.H = 250;
    d.values.Lx = 1000;
    d.values.Ly = 600;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1135, "6x");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);   // the standard message of a value that is no integer
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(s.counts.n_node, 0);
}

// The lower-structure button: nothing without a lower structure or with a
// zero count (so that a Cancel afterwards leaves counts and tables
// together); with one, the grid tables for its counts and the grid-line
// dialog, then the grid nodes.
TEST(GeneratorDialogs, LowerGridButtonKeepsCountsAndTablesTogether)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::app::DoubleLayerDialog d(s, 0);
    int grid_dialogs = 0;
    d.grid_lines = [&](mw::ModelStore& st, int kind) {
        ++grid_dialogs;
        EXPECT_EQ(kind, 3);
        EXPECT_GE(int(st.grid_x_lines.size()), st.counts.n_x_line);
        return false;   // closed without confirming
    };
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1045, "3");
        dlg.set_text(1046, "2");
        dlg.set_text(1047, "0");
        dlg.press(1245);              // no lower structure: nothing
        dlg.press(1244);
        dlg.press(1245);              // no storey: the message
        dlg.set_text(1047, "4");
        dlg.press(1245);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), std::vector<std::string>{" !! 先に、スパン数と階数を入力して下さい"});
    EXPECT_EQ(grid_dialogs, 1);
    const mw::ModelCounts& c = s.counts;
    EXPECT_EQ(c.n_x_line, 4);
    EXPECT_EQ(c.n_y_line, 3);
    EXPECT_EQ(c.n_level, 5);
    EXPECT_GE(int(s.grid_x_lines.size()), c.n_x_line);
    EXPECT_GE(int(s.grid_y_lines.size()), c.n_y_line);
    EXPECT_GE(int(s.storey_table.size()), c.n_level);
    EXPECT_EQ(c.grid_node_state, 4 * 3 * 5);
    EXPECT_EQ(c.n_node, 0);          // Cancel: no roof
}

// The shells' boundary radios reach the supports: the ends of every row,
// rollers free in Y.
TEST(GeneratorDialogs, ShellBoundaryRadiosChooseTheSupports)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::app::ShellDialog d(s, mw::app::ShellDialog::HYPERBOLIC);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& g) {
        EXPECT_EQ(g.checked(1184), 1);   // the corners until told otherwise
        type(g, {{1176, "4"}, {1177, "2"}, {1178, "300"}, {1181, "100"}, {1179, "1000"}, {1180, "800"}});
        g.press(1183);
        g.press(1187);
        g.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(d.do_modal(), ui::IDOK);
    EXPECT_EQ(genfix::supported_nodes(s), (std::vector<int>{1, 5, 6, 10, 11, 15}));
    EXPECT_EQ(s.counts.n_boundary, 6);
    EXPECT_EQ(s.node(6).fixity[0], -1);
    EXPECT_EQ(s.node(6).fixity[1], 0);
    EXPECT_EQ(s.node(6).fixity[2], -1);
}

// A roof on a lower structure whose grid was never set is refused with the
// generator's message, and the dialog stays open.
TEST(GeneratorDialogs, RoofOnALowerStructureWithoutItsGridIsRefused)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::app::SingleVaultDialog d(s, 1);
    ui::ScriptedAsker script;
    bool open = false;
    script.answer_dialog([&](ui::Dialog& g) {
        type(g, {{1148, "4"}, {1160, "2"}, {1149, "250"}, {1150, "1000"}, {1151, "600"}});
        g.press(1244);
        EXPECT_FALSE(g.enabled(1153));   // the supports give way to the lower structure
        type(g, {{1045, "2"}, {1046, "2"}, {1047, "1"}});
        g.press(ui::IDOK);
        open = !g.ended();
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    EXPECT_EQ(d.do_modal(), ui::IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(script.messages(), std::vector<std::string>{mw::MSG_NO_LOWER_GRID});
    EXPECT_EQ(s.counts.n_node, 0);
}

// The shape page: the shells are not offered; a generator cancelled leaves
// the page open on the same shape; one confirmed registers its zones.
TEST(ShapePage, CancelledGeneratorKeepsThePageAndConfirmedOneRegistersZones)
{
    mw::ModelStore s = genfix::fresh_store();
    mw::clear_zone_table(s);
    mw::app::ShapePage page(s);
    ui::ScriptedAsker script;
    bool open_after_cancel = false;
    int shape_after_cancel = -1;
    script.answer_dialog([&](ui::Dialog& d) {
        for (int id : {1011, 1012, 1013}) EXPECT_FALSE(d.enabled(id));
        d.press(1012);
        d.press(1014);                // the double-layer dome
        d.press(1261);
        open_after_cancel = !d.ended();
        shape_after_cancel = d.checked(1014);
        d.press(1261);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& g) {
        EXPECT_EQ(g.resource(), 232);
        g.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& g) {
        type(g, {{1233, "4"}, {1234, "300"}, {1235, "2000"}, {1080, "100"}});
        g.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);   // the element note
    EXPECT_EQ(page.do_modal(), ui::IDOK);
    EXPECT_TRUE(open_after_cancel);
    EXPECT_EQ(shape_after_cancel, 1);
    EXPECT_EQ(page.shape, mw::SHAPE_DOUBLE_LAYER_DOME);
    EXPECT_EQ(s.counts.n_node, 37);
    EXPECT_EQ(mw::zone_count(s), 1);   // one level: one dome zone
    EXPECT_EQ(s.grid_zone_table.words[1], 3);
}

}  // namespace
