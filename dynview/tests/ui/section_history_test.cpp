// 32848 "Stress of sections" on a member-stress file written by the
// analysis' own writer: the example case with a stbm_d of two listed
// members (3 with three output sections, 5 with two), written step by step
// for every stored step, read back through Dynview's frame, command table,
// dialog 165 and progress dialog: a fibre's history every value where the
// writer put it, and the section stresses refused without the section's
// own data.
#include <gtest/gtest.h>

#include <QLabel>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/section_window.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/model/model_records.h"
#include "structure/output/member_records.h"
#include "structure/output/result_slots.h"

namespace {

using namespace dynview;
using namespace dynview_test;

// Section k (1..5 over the file) has D = 2, 3, 4 (member 3) and 5, 6
// (member 5) fibres; fibre q of section k in step s (from 0) has stress
// 100 s + 10 k + q and strain minus that, and the section values
// 1000 k + 100 s + t, t = 1..3.
float stress_of(int s, int k, int q) { return float(100 * s + 10 * k + q); }

dyn::StbmHeader write_member_stresses(const fs::path& file, int steps)
{
    Array1<dyn::MemberData> members(5);
    Array1<dyn::ElementData> elements(2);
    members(3).element_type = 12;
    members(3).nm_element = 1;
    members(5).element_type = 11;
    members(5).nm_element = 2;
    for (int e = 1; e <= 2; ++e)
        for (int s = 1; s <= 3; ++s) {
            elements(e).N_SECTION(s) = 10 * e + s;
            elements(e).section_fibre_count(s) = 3 * (e - 1) + s + 1;
        }
    const std::array<std::int32_t, 3> list{2, 3, 5};
    std::array<std::int32_t, 29> flags{}, units{};
    constexpr int UNIT = 36;
    flags[dyn::SLOT_STBM - 1] = 1;
    units[dyn::SLOT_STBM - 1] = UNIT;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(UNIT, file.string(), o);
    const Vec1<const std::int32_t> f(flags.data(), 29), u(units.data(), 29);
    dyn::StbmHeader header{};
    dyn::WRITE_STBM_D_HEADER(members, elements, 5, Vec1<const std::int32_t>(list.data(), 3), header, f, u);
    for (int s = 0; s < steps; ++s) {
        std::vector<float> stress, strain, values;
        for (int k = 1; k <= header[1]; ++k) {
            for (int q = 1; q <= header[std::size_t(74 + k - 1)]; ++q) {
                stress.push_back(stress_of(s, k, q));
                strain.push_back(-stress_of(s, k, q));
            }
            for (int t = 1; t <= 3; ++t) values.push_back(float(1000 * k + 100 * s + t));
        }
        dyn::WRITE_STBM_D_STEP(header, Vec1<const float>(stress), Vec1<const float>(values),
                               Vec1<const float>(strain), f, u);
    }
    recio::close(UNIT);
    return header;
}

struct SectionHistory : testing::Test {
    void SetUp() override
    {
        dir = case_copy("section-history");
        let_results_be_read(dir / "frame3.ctl", {"||stbm_d||"});
        c = std::make_unique<CaseProgram>(dir);
        steps = c->program.store.stored_step_count;
        ASSERT_GT(steps, 1);
        header = write_member_stresses(dir / "stbm_d.dat", steps);
        ASSERT_EQ(header[1], 5);
        v = open_new_window(c->program);
        v->resize(400, 300);
        c->frame->activate(v);
    }
    // Dialog 165 on row `row` (0, 1), the position radio `position`, the
    // picture radio `display` and fibre `fibre`.
    void choose(ui::ScriptedAsker& script, int row, int position, int display, int fibre)
    {
        script.answer_dialog([=](ui::Dialog& d) {
            // The dialog speaks the user interface's language: no Japanese
            // text is left in its English form.
            EXPECT_EQ(d.caption(), ui::pick("断面応力表示の選択", "Expression of Member's Stress"));
            if (ui::language() == ui::Language::english) {
                for (const QLabel* l : d.findChildren<QLabel*>())
                    for (const QChar ch : l->text()) {
                        EXPECT_LT(ch.unicode(), 0x3000) << l->text().toStdString();
                    }
            }
            EXPECT_EQ(d.text(1227), "3");
            EXPECT_EQ(d.text(1228), "5");
            d.press(row == 0 ? 1239 : 1240);
            d.press(position);
            d.press(display);
            d.set_text(1251, std::to_string(fibre));
            d.press(ui::IDOK);
            return ui::IDOK;
        });
    }
    fs::path dir;
    std::unique_ptr<CaseProgram> c;
    int steps = 0;
    dyn::StbmHeader header{};
    CDynviewView* v = nullptr;
};

}  // namespace

TEST_F(SectionHistory, SectionStressesNeedTheSectionsOwnDataAndLeaveTheWindowWithoutIt)
{
    ui::ScriptedAsker script;
    // Member 5 (row 2), its j end: the file's fifth section, six fibres of
    // section model 22, which the example's model does not hold.
    choose(script, 1, 1237, 1248, 1);
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c->frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(script.messages().back(), "Sorry! No section data.2");
    EXPECT_EQ(v->kind(), -1);
}

TEST_F(SectionHistory, FibreHistoryReadsOneFibresStressAndStrainOfEveryStep)
{
    ui::ScriptedAsker script;
    // Member 3 (row 1), its centre: the member's third section in the file,
    // fibre 3 of its 4.
    choose(script, 0, 1238, 1249, 3);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c->frame->run_command(ID_STRESS_OF_SECTIONS));
    ASSERT_EQ(v->kind(), KIND_SECTION);
    ASSERT_NE(section_of(*v), nullptr);
    const SectionContent& s = section_of(*v)->content;
    ASSERT_EQ(s.values.size(), std::size_t(steps));
    ASSERT_EQ(s.strains.size(), std::size_t(steps));
    for (int st = 0; st < steps; ++st) {
        ASSERT_EQ(s.values[std::size_t(st)], stress_of(st, 3, 3)) << st;
        ASSERT_EQ(s.strains[std::size_t(st)], -stress_of(st, 3, 3)) << st;
    }
    EXPECT_EQ(s.max_stress, stress_of(steps - 1, 3, 3));
    // Its page names the member by the model's number, not by its row
    // among the file's listed members.
    {
        appkit::test::RecordingCanvas page;
        section_of(*v)->print_page(page, {0, 0, 4800, 6800});
        bool member = false, number = false, clock = false;
        for (const auto& d : page.items) {
            if (d.kind != appkit::test::Drawn::label) continue;
            member = member || d.text == "The number of member";
            number = number || d.text == ":     3";
            clock = clock || d.text == "Time";
        }
        EXPECT_TRUE(member);
        EXPECT_TRUE(number);
        // A history over every stored step stands at no one time: no clock.
        EXPECT_FALSE(clock);
    }

    // Written out: a row a stored step, its number, the time the solver
    // stored it (step k at k intervals), the fibre's strain and stress as the
    // file holds them.
    const fs::path out = dir / "fibre history.out";
    script.answer_file(out.string());
    ASSERT_TRUE(c->frame->run_command(ID_OUTPUT_WAVE_DATA));
    EXPECT_TRUE(script.messages().empty());
    std::istringstream in(testkit::read_file(out));
    const float dt = c->program.store.stored_step_interval;
    int row = 0;
    double number = 0.0, t = 0.0, strain = 0.0, stress = 0.0;
    while (in >> number >> t >> strain >> stress) {
        SCOPED_TRACE(row);
        EXPECT_EQ(number, row + 1);
        EXPECT_NEAR(t, (row + 1) * dt, 1e-3);
        EXPECT_EQ(stress, stress_of(row, 3, 3));
        EXPECT_EQ(strain, -stress_of(row, 3, 3));
        ++row;
    }
    EXPECT_EQ(row, steps);
}

// The fibre's history and its stress-strain curve printed to PDF: the
// page names the member, and every number of the graph stands whole on
// the paper (ink in both halves of its box: none cut by the picture's
// edge) and apart from the others.
TEST_F(SectionHistory, PrintedFibreGraphsShowEveryLabelWholeAndApart)
{
    if (!ui_test::can_render_pdf() || !ui_test::can_read_pdf_text()) GTEST_SKIP() << "poppler-utils are not installed";
    for (int display : {1249, 1250}) {   // the fibre's history, its stress-strain curve
        SCOPED_TRACE(display);
        ui::ScriptedAsker script;
        choose(script, 0, 1238, display, 3);
        script.answer_dialog(let_it_load);
        ASSERT_TRUE(c->frame->run_command(ID_STRESS_OF_SECTIONS));
        ASSERT_EQ(v->kind(), KIND_SECTION);
        c->frame->run_command(ID_TEN_STEPS_FORWARD);
        const fs::path pdf = dir / ("fibre-" + std::to_string(display) + ".pdf");
        ui::PrintableView doc(*v);
        ASSERT_EQ(ui::print_to_pdf(doc, pdf.string()), 1);
        const std::vector<ui_test::PdfWord> words = ui_test::pdf_words(pdf.string());
        std::string all;
        for (const auto& w : words) all += w.text + " ";
        EXPECT_NE(all.find("The number of member : 3"), std::string::npos) << all;
        // A4 at 72 dpi: one pixel a point.
        const QImage page = ui_test::rendered_pdf(pdf.string(), 72, 0, 0, 8.27, 11.69, dir);
        ASSERT_FALSE(page.isNull());
        const auto ink = [&](double x0, double x1, double y0, double y1) {
            int n = 0;
            for (int y = int(y0); y <= int(y1) && y < page.height(); ++y)
                for (int x = int(x0); x <= int(x1) && x < page.width(); ++x) n += qGray(page.pixel(x, y)) < 160;
            return n;
        };
        std::vector<ui_test::PdfWord> numbers;
        for (const auto& w : words) {
            char* end = nullptr;
            std::strtod(w.text.c_str(), &end);
            if (end == w.text.c_str() || *end != 0) continue;
            SCOPED_TRACE(w.text);
            const double mid = (w.x_min + w.x_max) / 2;
            EXPECT_GT(ink(w.x_min, mid, w.y_min, w.y_max), 0);
            EXPECT_GT(ink(mid, w.x_max, w.y_min, w.y_max), 0);
            for (const auto& o : numbers)
                EXPECT_FALSE(o.x_min < w.x_max && w.x_min < o.x_max && o.y_min < w.y_max && w.y_min < o.y_max) << o.text;
            numbers.push_back(w);
        }
        EXPECT_GE(numbers.size(), 8u);
    }
}

TEST_F(SectionHistory, RefusedSectionStressesLeaveTheFibreHistoryTheWindowShows)
{
    ui::ScriptedAsker script;
    choose(script, 0, 1238, 1249, 3);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c->frame->run_command(ID_STRESS_OF_SECTIONS));
    ASSERT_EQ(v->kind(), KIND_SECTION);
    ASSERT_NE(section_of(*v), nullptr);
    const SectionContent& s = section_of(*v)->content;
    const std::vector<float> history = s.values;
    const int subkind = s.subkind, fibre = s.fibre, position = s.position;

    choose(script, 1, 1237, 1248, 1);   // needs section model 22, which the model lacks
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c->frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(script.messages().back(), "Sorry! No section data.2");
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_EQ(s.values, history);
    EXPECT_EQ(s.subkind, subkind);
    EXPECT_EQ(s.fibre, fibre);
    EXPECT_EQ(s.position, position);
}

namespace {

// A fibre model file of models 1 ... 13 in file order, model k of one code-1
// fibre below 11, of k - 9 fibres from 11 on; the four fibres of model 13
// carry the material codes whose stress limits the section window takes
// from their own parameters.
void write_fibre_models(const fs::path& file)
{
    std::string text = "13\n";
    const std::string head = " 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    for (int k = 1; k <= 12; ++k) {
        const int fibres = k < 11 ? 1 : k - 9;
        text += std::to_string(k) + " " + std::to_string(fibres) + head;
        for (int j = 1; j <= fibres; ++j) text += std::to_string(j) + " 1 1.0 0.0 0.0 20500 205 23.5 7900 0 0\n";
    }
    text += "13 4" + head;
    text += "1 22 1.0 1.0 2.0 11 12 -13 14 -15 16\n";      // x10
    text += "2 35 1.0 3.0 4.0 11 12 -13 14 -15 16\n";      // x8 and x11
    text += "3 25 1.0 5.0 6.0 11 12 -13 14 -15 16\n";      // x9
    text += "4 3 1.0 7.0 8.0 11 12 0 14 -15 16\n"          // x8 of 0 gives 1; extra 4
            "0.1 0.2 0.3 -0.4 0.5\n";
    testkit::write_file(file, text);
}

}  // namespace

// The section stresses colour each fibre between the limits its material
// gives, read from the section's own model in the model file when the
// window loads: code 22 by its tenth parameter, 35 by its eighth and
// eleventh, 25 by its ninth, 3 with no eighth by 1 and its extra line.
TEST(SectionHistoryModel, SectionStressesTakeTheirFibresLimitsFromTheSectionsModel)
{
    const fs::path dir = case_copy("section-model");
    let_results_be_read(dir / "frame3.ctl", {"||stbm_d||", "||fiberm||"});
    write_fibre_models(dir / "fiberm.dat");
    CaseProgram cp(dir);
    const int steps = cp.program.store.stored_step_count;
    ASSERT_GT(steps, 1);
    ASSERT_EQ(write_member_stresses(dir / "stbm_d.dat", steps)[1], 5);
    CDynviewView* v = open_new_window(cp.program);
    v->resize(400, 300);
    cp.frame->activate(v);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1239);   // member 3
        d.press(1238);   // its centre: model 13
        d.press(1248);   // the section's stresses
        d.set_text(1251, "1");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(cp.frame->run_command(ID_STRESS_OF_SECTIONS));
    ASSERT_EQ(v->kind(), KIND_SECTION);
    ASSERT_NE(section_of(*v), nullptr);
    const SectionContent& s = section_of(*v)->content;
    ASSERT_EQ(s.fibre_count, 4);
    ASSERT_GE(s.limits.size(), 4u);
    ASSERT_GE(s.fibre_pos.size(), 5u);
    struct Row { float positive, negative, y, z; };
    const Row rows[] = {{15, 15, 1, 2}, {13, 16, 3, 4}, {14, 14, 5, 6}, {1, 0.4f, 7, 8}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_FLOAT_EQ(s.limits[k][0], rows[k].positive);
        EXPECT_FLOAT_EQ(s.limits[k][1], rows[k].negative);
        EXPECT_FLOAT_EQ(s.fibre_pos[k + 1].h, rows[k].y);
        EXPECT_FLOAT_EQ(s.fibre_pos[k + 1].v, rows[k].z);
    }
}
