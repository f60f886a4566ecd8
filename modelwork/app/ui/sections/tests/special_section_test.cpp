// The special-section creation of the element registration, driven by the
// scripted asker through its command entry: a steel H of a sectioned
// model is staged with a negative section number, OK waits for
// "特殊断面作成", the creation dialog follows the divisions typed with the
// fibre count and registers header, record and fibres, whose areas sum to
// the H's area with no first moment. Cancel after "作成開始" leaves the
// store byte for byte, and so does a refused generation.
#include <gtest/gtest.h>

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/sections/arb_section_definitions.h"
#include "modelwork/store/model_tables.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::MaterialCatalogue;

constexpr const char* CREATE_FIRST = "!! 先に「特殊断面作成」ボタンを押して特殊断面を設定して下さい。";

MaterialCatalogue catalogue()
{
    MaterialCatalogue c;
    c.steel = {{"SS400", 2.05e4f, 7.9e3f, 23.5f, 205}};
    c.concrete = {{"Fc24", 2.27e3f, 0.95e3f, 2.4f}};
    // Row 5 a fibre beam (model 11, two sections), row 6 one of model 12.
    for (int r = 0; r < 7; ++r) c.models.push_back({"モデル" + std::to_string(r), r == 5 ? 11 : r == 6 ? 12 : 1});
    return c;
}

std::function<int(ui::Dialog&)> steel_material(int model_row)
{
    return [=](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(1003, 0);
        d.set_combo_index(1079, model_row);
        d.press(1261);
        return ui::IDOK;
    };
}

// An H-400x200x8x13 (cm) or a pipe D 30, t 1.2.
std::function<int(ui::Dialog&)> steel(int shape)
{
    return [=](ui::Dialog& d) {
        d.set_text(1077, "1");
        d.set_combo_index(1053, shape);
        d.set_text(1601, shape == 0 ? "30" : "40");
        d.set_text(1602, "20");
        d.set_text(1603, shape == 0 ? "1.2" : "0.8");
        d.set_text(1604, "1.3");
        d.press(ui::IDOK);
        return ui::IDOK;
    };
}

struct Fixture : testing::Test {
    mw::ModelStore s;
    ui::ScriptedAsker script;
    MaterialCatalogue cat = catalogue();
    mw::secdlg::MaterialChoice state;
    void SetUp() override { storefix::sample_model(s); }
};

using SpecialSections = Fixture;

TEST_F(SpecialSections, AnHIsStagedCreatedAndItsFibresMakeItsArea)
{
    const mw::ModelCounts before = s.counts;
    const int number = before.n_fiber_section + 1;
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1051);
        auto* reg = dynamic_cast<mw::secdlg::CDlgData*>(&d);
        EXPECT_EQ(reg->elements().back().refs[0], -number);
        EXPECT_EQ(reg->elements().back().refs[1], -number);
        d.press(ui::IDOK);   // refused: the section waits
        EXPECT_FALSE(d.ended());
        d.press(1079);
        EXPECT_EQ(reg->elements().back().refs[0], number);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog(steel(2));
    script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 156);
        ui::Grid g = d.grid_view(1085);
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(2, 0), std::to_string(number));
        // 2 x 4 flange divisions + 4 web divisions + 2.
        EXPECT_EQ(g.text(2, 1), "14");
        EXPECT_EQ(g.text(2, 2), "3");
        EXPECT_EQ(g.text(2, 3), "1");
        // An odd flange count is raised to 8: D + 2 x 8 + 2 = 4 + 18.
        g.set_text(2, 4, "7");
        EXPECT_EQ(g.text(2, 4), "8");
        EXPECT_EQ(g.text(2, 1), "22");
        // The dimensions are not the user's.
        g.set_text(2, 6, "999");
        EXPECT_EQ(g.text(2, 6), "20.00");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{CREATE_FIRST});
    ASSERT_EQ(s.counts.n_fiber_section, before.n_fiber_section + 1);
    ASSERT_EQ(s.counts.n_fiber_part, before.n_fiber_part + 22);
    ASSERT_EQ(s.counts.n_section_param, before.n_section_param + 1);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(number - 1)];
    EXPECT_EQ(h.values[0], 22.0f);
    EXPECT_EQ(h.values[3], 8.0f);
    EXPECT_EQ(h.values[19], float(before.n_fiber_part));
    EXPECT_EQ(h.values[18], float(before.n_section_param + 1));
    const mw::SectionParamRecord& p = s.section_param_array[std::size_t(before.n_section_param)];
    EXPECT_EQ(p.values[0], 22.0f);
    EXPECT_EQ(p.values[2], 1.0f);
    EXPECT_EQ(p.values[7], 8.0f);
    EXPECT_EQ(p.values[21], 7.9e3f);
    // The element's label for the drawings: the H's mm as cm (words 11 to
    // 14 width, depth, web, flange).
    const mw::ElementLabelRecord& label = s.element_label_array[std::size_t(s.counts.n_element - 1)];
    EXPECT_EQ(label.form, 3);
    EXPECT_FLOAT_EQ(label.dimensions[2], 20.0f);
    EXPECT_FLOAT_EQ(label.dimensions[3], 40.0f);
    EXPECT_FLOAT_EQ(label.dimensions[4], 0.8f);
    EXPECT_FLOAT_EQ(label.dimensions[5], 1.3f);
    // The steel rule: E, the second stiffness and the strength of SS400.
    const float rule[10] = {2.05e4f, 205, 205, 2.05e4f, 205, 205, 23.5f, 23.5f, 23.5f, 23.5f};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(p.values[11 + k], rule[k]) << "word " << 11 + k;
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    EXPECT_EQ(e.refs[0], number);
    EXPECT_EQ(e.refs[1], number);
    EXPECT_EQ(e.m_type, 11);
    // The fibres against the H: 2 B tf + (H - 2 tf) tw, centred.
    const double hh = 40, b = 20, tw = 0.8, tf = 1.3;
    double area = 0, my = 0, mz = 0;
    for (int k = 0; k < 22; ++k) {
        const mw::FiberPartRecord& f = s.fiber_part_array[std::size_t(before.n_fiber_part + k)];
        area += f.values[1];
        my += f.values[1] * f.values[2];
        mz += f.values[1] * f.values[3];
        EXPECT_EQ(f.values[21], float(number));
        EXPECT_EQ(f.values[22], float(k + 1));
        EXPECT_EQ(f.values[0], 1.0f) << k;     // the steel rule
        EXPECT_EQ(f.values[4], 2.05e4f) << k;  // its E
    }
    EXPECT_NEAR(area, 2 * b * tf + (hh - 2 * tf) * tw, 1e-3);
    EXPECT_NEAR(my, 0.0, 1e-2);
    EXPECT_NEAR(mz, 0.0, 1e-2);
}

// Everything but the element rows, as bytes.
struct Snapshot {
    mw::ModelCounts counts;
    std::vector<mw::ElementRecord> elements;
    std::vector<mw::FiberSectionRecord> sections;
    std::vector<mw::FiberPartRecord> parts;
    std::vector<mw::SectionParamRecord> params;
    explicit Snapshot(const mw::ModelStore& s)
        : counts(s.counts), elements(s.element_array), sections(s.fiber_section_array), parts(s.fiber_part_array),
          params(s.section_param_array)
    {
    }
    template <class T>
    static bool same(const std::vector<T>& a, const std::vector<T>& b)
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    }
    bool operator==(const mw::ModelStore& s) const
    {
        return std::memcmp(&counts, &s.counts, sizeof counts) == 0 && same(elements, s.element_array) &&
               same(sections, s.fiber_section_array) && same(parts, s.fiber_part_array) &&
               same(params, s.section_param_array);
    }
};

TEST_F(SpecialSections, CancelAfterCreationLeavesTheStoreByteForByte)
{
    const Snapshot before(s);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog(steel_material(6));
    script.answer_dialog(steel(0));
    script.answer_dialog([](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1085);
        // A pipe's fibre count is its width divisions; it has no depth ones.
        EXPECT_EQ(g.text(2, 1), "12");
        g.set_text(2, 4, "16");
        EXPECT_EQ(g.text(2, 1), "16");
        g.set_text(2, 5, "3");
        EXPECT_EQ(g.text(2, 5), "");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    EXPECT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDCANCEL);
    EXPECT_TRUE(before == s);
}

TEST_F(SpecialSections, CancelledOrRefusedCreationKeepsTheSectionWaiting)
{
    const Snapshot before(s);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1079);   // nothing staged yet
        d.press(1051);
        auto* reg = dynamic_cast<mw::secdlg::CDlgData*>(&d);
        d.press(1079);   // cancelled
        EXPECT_LT(reg->elements().back().refs[0], 0);
        d.press(1079);   // refused: a negative division count
        EXPECT_LT(reg->elements().back().refs[0], 0);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    const int sections = s.counts.n_fiber_section;
    script.answer(ui::IDOK);
    script.answer_dialog(steel_material(5));
    script.answer_dialog(steel(1));
    script.answer_dialog([](ui::Dialog& d) {
        d.grid_view(1085).set_text(2, 4, "5");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([sections](ui::Dialog& d) {
        ui::Grid g = d.grid_view(1085);
        // A box of 4 x 4 divisions: 2 (4 + 4) + 4 fibres.
        EXPECT_EQ(g.text(2, 1), "20");
        g.set_text(2, 4, "-1");
        EXPECT_EQ(g.text(2, 1), "10");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        auto& spec = dynamic_cast<mw::secdlg::CDlgDataSpec&>(d);
        EXPECT_EQ(spec.work().counts.n_fiber_section, sections);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDCANCEL);
    EXPECT_TRUE(before == s);
    const std::vector<std::string> m = script.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "!! 対象データがありません。");
    EXPECT_EQ(m[1].rfind("!! 特殊断面 ", 0), 0u);
    EXPECT_EQ(m[2], CREATE_FIRST);
}

// The H of the first test registered with its section (4 x 4 divisions).
void register_h(ui::ScriptedAsker& script, mw::ModelStore& s, const MaterialCatalogue& cat,
                mw::secdlg::MaterialChoice& state)
{
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog(steel(2));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
}

TEST_F(SpecialSections, ASectionChangeReplacesTheHByAPipe)
{
    register_h(script, s, cat, state);
    const mw::ModelCounts before = s.counts;
    const int row = s.counts.n_element, old_number = s.element(row).refs[0];
    ASSERT_EQ(old_number, before.n_fiber_section);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(4);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 226);
        d.grid_view(1034).set_text(row, 1, "断面変更");
        d.press(3);
        ui::Grid ends = d.grid_view(1035);
        // Both ends now name the new, still pending section.
        EXPECT_EQ(ends.text(row, 5), std::to_string(-(before.n_fiber_section + 1)));
        EXPECT_EQ(ends.text(row, 6), std::to_string(-(before.n_fiber_section + 1)));
        EXPECT_EQ(d.grid_view(1034).text(row, 1), "有効");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 273);
        EXPECT_FALSE(d.has_control(ui::IDCANCEL));   // the choice is asked for
        d.press(ui::IDOK);   // refused: no choice yet
        EXPECT_FALSE(d.ended());
        d.press(1447);
        // Each section number once, whichever radio was pressed how often.
        d.press(1447);
        auto* box = qobject_cast<QComboBox*>(d.control(1449));
        EXPECT_TRUE(box != nullptr && box->count() >= 1);
        if (box) {
            std::vector<std::string> entries;
            for (int k = 0; k < box->count(); ++k) entries.push_back(ui::from_q(box->itemText(k)).value_or(""));
            std::vector<std::string> once = entries;
            std::sort(once.begin(), once.end());
            EXPECT_EQ(std::unique(once.begin(), once.end()), once.end());
            EXPECT_EQ(entries.front().rfind("断面番号:", 0), 0u);
        }
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        // The dialog starts from the element's label "G1".
        EXPECT_EQ(d.text(1077), "1");
        EXPECT_EQ(d.checked(1224), 1);
        return steel(0)(d);
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"データを入力してください"});
    // The H gave way to the pipe: as many sections as before, the H's 14
    // fibres and its record replaced by the pipe's 12 and its record.
    ASSERT_EQ(s.counts.n_fiber_section, before.n_fiber_section);
    EXPECT_EQ(s.counts.n_fiber_part, before.n_fiber_part - 14 + 12);
    EXPECT_EQ(s.counts.n_section_param, before.n_section_param);
    const mw::ElementRecord& e = s.element(row);
    const int number = e.refs[0];
    EXPECT_EQ(e.refs[1], number);
    ASSERT_GE(number, 1);
    ASSERT_LE(number, s.counts.n_fiber_section);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(number - 1)];
    EXPECT_EQ(h.values[20], 1.0f);
    EXPECT_EQ(h.values[3], 30.0f);
    EXPECT_NEAR(h.values[4], 1.2f, 1e-6);
    // The element took the pipe's values: pi/4 (D^2 - (D - 2t)^2).
    const double d = 30, t = 1.2;
    EXPECT_NEAR(e.section[2], 3.14159265 / 4 * (d * d - (d - 2 * t) * (d - 2 * t)), 1e-3);
    EXPECT_STREQ(e.description, "○-300.0X12.0");
    // The pipe's fibres are the section's parts and make its area.
    const int p0 = int(h.values[19]);
    double area = 0;
    for (int k = 0; k < 12; ++k) area += s.fiber_part_array[std::size_t(p0 + k)].values[1];
    EXPECT_NEAR(area, e.section[2], 1e-2);
}

TEST_F(SpecialSections, CancelOfTheChangeDialogDropsWhatItStaged)
{
    register_h(script, s, cat, state);
    const Snapshot before(s);
    const int row = s.counts.n_element;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(4);
        auto* reg = dynamic_cast<mw::secdlg::CDlgData*>(&d);
        EXPECT_TRUE(reg->changes().changes.empty());
        d.press(1079);   // nothing is pending
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog([&](ui::Dialog& d) {
        d.grid_view(1034).set_text(row, 1, "断面変更");
        d.press(3);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1448);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel(0));
    script.answer(ui::IDOK);
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 対象データがありません。"});
    EXPECT_TRUE(before == s);
}

TEST(SpecialSectionDialog, AnRcRectangleTakesFourRecordsAndFillsItsArea)
{
    // A staged RC rectangle 40 x 60 in 4 x 4 core divisions, covers of 5,
    // its four corner bars alone (of no area here): (4 + 2)(4 + 2) + 4
    // fibres over four parameter records.
    mw::secdlg::SectionWork work;
    mw::FiberSectionRecord h;
    const std::pair<int, float> words[] = {{0, 40}, {1, 4}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 40}, {7, 60}, {18, 1}, {20, 5}};
    for (auto [w, v] : words) h.values[w] = v;
    work.sections = {h};
    work.params.assign(4, {});
    for (int k = 4; k <= 7; ++k) work.params[2].values[k] = 5;
    ui::ScriptedAsker script;
    mw::secdlg::CDlgDataSpec d(script, work, {1}, 2);
    script.answer_dialog([](ui::Dialog& dlg) {
        ui::Grid g = dlg.grid_view(1085);
        EXPECT_EQ(g.text(2, 1), "40");
        EXPECT_EQ(g.text(2, 9), "4");
        // The hysteresis is the user's; the hidden header follows it.
        g.set_text(2, 3, "4");
        EXPECT_EQ(g.text(2, 3), "4");
        EXPECT_EQ(g.text(2, 1), "40");
        dlg.press(ui::IDOK);
        return int(ui::IDOK);
    });
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    const mw::secdlg::SectionWork& w = d.work();
    EXPECT_EQ(w.counts.n_fiber_section, 1);
    EXPECT_EQ(w.counts.n_section_param, 4);
    ASSERT_EQ(w.counts.n_fiber_part, 40);
    // The hysteresis typed reaches the section's first record, which its
    // concrete fibres take their rule from.
    EXPECT_EQ(w.params[0].values[2], 4.0f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.params[std::size_t(k)].values[24], 0.0f);
    double area = 0;
    for (int k = 0; k < 40; ++k) area += w.parts[std::size_t(k)].values[1];
    EXPECT_NEAR(area, 40.0 * 60.0, 1e-2);
}

}  // namespace

namespace {

// An arbitrary-type element registers its sections whole: it is refused
// while a staged section waits, whose number its own would pass, and the
// store keeps its elements.
TEST_F(SpecialSections, AnArbitraryTypeElementWaitsForTheStagedSections)
{
    for (int r = 7; r < 10; ++r) cat.models.push_back({"任意" + std::to_string(r), 51});
    const mw::AnyModelTable models;
    mw::secdlg::ModelDialogContext context;
    context.any_models = &models;
    const int elements = s.counts.n_element;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1051);   // a steel fibre beam, its section staged
        d.press(1078);   // the material again, for the arbitrary type
        d.press(1051);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog(steel(2));
    script.answer_dialog(steel_material(9));
    script.answer(ui::IDOK);
    EXPECT_EQ(mw::secdlg::run_element_registration(script, s, cat, state, context), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), std::vector<std::string>{CREATE_FIRST});
    EXPECT_EQ(s.counts.n_element, elements);
}

// A steel member of an arbitrary-type section: a B x H rectangle (corners
// (0, 0), (B, 0), (B, -H), (0, -H), origin at its upper left corner, 2 x 3
// cells) chosen with B 30 and H 60 takes its properties about the corner
// (A = B H, Iy = B H^3 / 3) and its six fibres of 300 at y 7.5, 22.5 and
// z -10, -30, -50.
TEST_F(SpecialSections, AnArbitraryTypeSteelSectionGivesItsFibres)
{
    mw::ArbSectionDefinition rect;
    rect.title = "矩形";
    rect.names = {"B", "H"};
    mw::ArbSectionParamRecord q;
    const int ys[4][2] = {{0, 0}, {1, 1}, {1, 1}, {0, 0}}, zs[4][2] = {{0, 0}, {0, 0}, {2, -1}, {2, -1}};
    for (int k = 0; k < 4; ++k) {
        q.words[k] = 1;
        q.words[16 + 3 * k] = ys[k][0] == 0 ? 1 : ys[k][0];
        q.set_real(4 + 3 * k, float(ys[k][1]));
        q.words[28 + k] = 1;
        q.words[44 + 3 * k] = zs[k][0] == 0 ? 2 : zs[k][0];
        q.set_real(32 + 3 * k, float(zs[k][1]));
    }
    q.words[56] = 2;
    q.words[57] = 3;
    rect.quads = {q};
    ASSERT_EQ(mw::store_arb_section(s, mw::open_arb_section_slot(s), true, "断面", rect), 0);
    const mw::ModelCounts before = s.counts;
    const int number = before.n_fiber_section + 1;
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1051);
        d.press(1079);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(steel_material(5));
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1077, "1");
        d.set_combo_index(1053, 4);
        d.press(ui::IDOK);   // no section chosen yet
        EXPECT_FALSE(d.ended());
        d.press(1014);
        EXPECT_EQ(d.text(1228), "TD-300.0×600.0");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([](ui::Dialog& t) {
        EXPECT_EQ(t.resource(), 383);
        ui::Grid g = t.grid_view(1578);
        g.set_text(1, 2, "30");
        g.set_text(2, 2, "60");
        t.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 156);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_EQ(mw::secdlg::run_element_registration(script, s, cat, state), ui::IDOK);
    const mw::ElementRecord& e = s.element(s.counts.n_element);
    EXPECT_EQ(e.shape_form, 7);
    EXPECT_NEAR(e.section[2], 30 * 60, 1e-3);
    EXPECT_NEAR(e.section[4], 30.0 * 60 * 60 * 60 / 3, 1.0);
    EXPECT_NEAR(e.section[5], 30.0 * 30 * 30 * 60 / 3, 1.0);
    EXPECT_NEAR(e.section[6], 30 * 60 / 1.2, 1e-2);
    EXPECT_NEAR(e.section[10], 23.5 * 1800, 1e-1);
    ASSERT_EQ(s.counts.n_fiber_section, number);
    const mw::FiberSectionRecord& h = s.fiber_section_array[std::size_t(number - 1)];
    EXPECT_EQ(h.values[1], 101.0f);
    EXPECT_EQ(h.values[20], 100.0f);
    EXPECT_EQ(h.values[5], 30.0f);
    EXPECT_EQ(h.values[6], 60.0f);
    ASSERT_EQ(h.values[0], 6.0f);
    ASSERT_EQ(s.counts.n_fiber_part, before.n_fiber_part + 6);
    const int p0 = int(h.values[19]);
    const float y[2] = {7.5f, 22.5f}, z[3] = {-10, -30, -50};
    for (int k = 0; k < 6; ++k) {
        const mw::FiberPartRecord& f = s.fiber_part_array[std::size_t(p0 + k)];
        EXPECT_NEAR(f.values[1], 300, 1e-3) << k;
        EXPECT_NEAR(f.values[2], y[k % 2], 1e-4) << k;
        EXPECT_NEAR(f.values[3], z[k / 2], 1e-4) << k;
    }
}

}  // namespace
