// Command 32837 "Stress of sections" through Statview's own frame, view
// and dialog 165, on a fibre cantilever the static driver runs in the test
// with its member fibre file: the dialog offers the file's members and the
// last remembered fibre, the window shows the chosen section or becomes a
// section display or stress-strain window, and each refusal says which.
// The section is read from the member fibre file under the progress dialog.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presenter/section/section_picture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/shell/section_files.h"
#include "statview/tests/ui/dialogs_case_fixture.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/section_window.h"
#include "structure/output/result_layout.h"

namespace {

using namespace statview;
using namespace datafix;
using statview_test::let_it_load;

struct Sections : dialogsfix::CantileverWindow {
    // The Japanese form of dialog 165: ten member rows and the window choice.
    void SetUp() override
    {
        dialogsfix::CantileverWindow::SetUp();
        language = ui::language();
        ui::set_language(ui::Language::japanese);
        dynview::fibre_memory().reset();
    }
    void TearDown() override
    {
        dynview::fibre_memory().reset();
        ui::set_language(language);
        dialogsfix::CantileverWindow::TearDown();
    }
    // The member fibre file's list as its reader gives it.
    void read_list()
    {
        int status = 0;
        READ_STBM_S_HEADER(program.startup.c, status, count, members, sections);
        ASSERT_EQ(status, 0);
        ASSERT_GE(count, 1);
    }
    // Dialog 165's answer: member row, position choice, picture, window.
    static std::function<int(ui::Dialog&)> choose(int row_button, int position_button, int display_button,
                                                  int window_button)
    {
        return [=](ui::Dialog& d) {
            d.press(row_button);
            d.press(position_button);
            d.press(display_button);
            d.press(window_button);
            d.press(ui::IDOK);
            return ui::IDCANCEL;
        };
    }
    // The member fibre file cut back to its header.
    void keep_only_the_header()
    {
        const std::string path = (dir / "stbm_s.dat").string();
        recio::OpenOptions o;
        o.form = recio::Form::Unformatted;
        recio::open(90, path, o);
        statsolve::FibreOutputHeader h;
        ASSERT_EQ(statsolve::READ_FIBRE_OUTPUT_HEADER_STATIC(90, h), 0);
        recio::close(90);
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        recio::open(90, path, o);
        statsolve::WRITE_FIBRE_OUTPUT_HEADER_STATIC(90, h);
        recio::close(90);
    }
    ui::Language language = ui::Language::english;
    int count = 0;
    std::vector<std::int32_t> members, sections;
};

TEST_F(Sections, TheChosenSectionOfAListedMemberIsShown)
{
    open({"stbm_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    read_list();
    ASSERT_GE(sections[0], 2);
    // The last remembered fibre presets the row (member 1 of the list) and the fibre.
    dynview::MemorizeFibre(dynview::fibre_memory(), 1, 10003);
    std::vector<std::string> boxes;
    ui::ScriptedAsker script;
    script.answer_dialog([&](ui::Dialog& d) {
        boxes = {d.text(1227), d.text(1228)};
        EXPECT_EQ(d.checked(1239), 1);
        EXPECT_EQ(d.text(1251), "3");
        d.press(1237);   // j end
        d.press(1249);   // fibre history
        d.press(1195);   // this window
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], std::to_string(members[0]));
    EXPECT_EQ(boxes[1], std::to_string(count >= 2 ? members[1] : 0));
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_EQ(v->section.member, members[0]);
    EXPECT_EQ(v->section.position, 1);   // from 0: the j end
    EXPECT_EQ(v->section.expression, 1);
    EXPECT_EQ(v->section.point, 3);
    EXPECT_EQ(v->title(), "  Stress and Strain of Member's Fibers");
    // The window holds fibre 3's history of every load step.
    StaticSection* s = static_section_of(*v);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->content.subkind, dynview::SECTION_STRESS_HISTORY);
    EXPECT_EQ(s->content.value_rows, dialogsfix::STEPS);
    EXPECT_EQ(s->content.title_member, members[0]);
    // A fibre picture takes the remembered fibre out of the memory.
    EXPECT_EQ(dynview::fibre_memory().count, 0);
}

// Each picture of the clamped end's section, read from the member fibre
// file: its fibres at +-5 from the axis carry M c / I = P L 5 / I at the
// last load step (beam theory), growing with the load, and strain as
// stress over E; the 3-D picture has the section's outline to draw.
TEST_F(Sections, EachPictureShowsTheClampedSectionAsBeamTheoryHasIt)
{
    open({"stbm_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    read_list();
    const double sigma = CANT_P * CANT_L * 5.0 / CANT_I;
    struct Case { int button; int picture; };
    const Case cases[] = {
        {1248, dynview::SECTION_COLOUR_MAP},
        {1249, dynview::SECTION_STRESS_HISTORY},
        {1250, dynview::SECTION_STRESS_STRAIN},
        {1151, dynview::SECTION_ARROWS},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "button " << row.button);
        ui::ScriptedAsker script;
        script.answer_dialog([&](ui::Dialog& d) {
            d.press(1239);
            d.press(1236);   // i end: the clamped end
            d.press(row.button);
            d.set_text(1251, "1");
            d.press(1195);
            d.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        script.answer_dialog(let_it_load);
        ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
        EXPECT_TRUE(script.messages().empty());
        StaticSection* s = static_section_of(*v);
        ASSERT_NE(s, nullptr);
        const dynview::SectionContent& sc = s->content;
        ASSERT_EQ(sc.subkind, row.picture);
        ASSERT_EQ(sc.value_rows, dialogsfix::STEPS);
        EXPECT_EQ(v->section.expression, row.picture);
        const bool whole = row.picture == dynview::SECTION_COLOUR_MAP || row.picture == dynview::SECTION_ARROWS;
        for (int k = 1; k <= dialogsfix::STEPS; ++k) {
            const double expected = sigma * k / dialogsfix::STEPS;
            const std::size_t at = whole ? std::size_t((k - 1) * 4) : std::size_t(k - 1);
            ASSERT_LT(at, sc.values.size());
            EXPECT_NEAR(std::fabs(sc.values[at]), expected, 0.05 * expected);
            if (!whole) {
                EXPECT_NEAR(sc.values[at] / sc.strains[at], CANT_E, 0.01 * CANT_E);
            }
        }
        if (whole) {
            EXPECT_EQ(sc.fibre_count, 4);
        }
        // The i end, counted from 0 as the printed page names it.
        EXPECT_EQ(sc.position, 0);
        EXPECT_EQ(v->section.position, 0);
        if (row.picture == dynview::SECTION_ARROWS) {
            EXPECT_GT(sc.outline_count2, 0);
        }
    }
}

TEST_F(Sections, RefusalsSayWhichAndLeaveTheWindow)
{
    open({"stbm_s"}, KIND_STRUCTURE);
    if (HasFatalFailure()) return;
    read_list();
    ui::ScriptedAsker script;
    // A cancelled dialog says so.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    // A row past the file's list; a given position past the member's sections.
    script.answer_dialog(choose(1239 + count, 1236, 1248, 1195));
    script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1239);
        d.press(1042);
        d.set_text(1082, std::to_string(sections[0] + 1));
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    // A fibre the section does not have.
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1239);
        d.press(1236);
        d.press(1249);
        d.set_text(1251, "99");
        d.press(1195);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    // A file that lists the member but holds no load step: no section to
    // show, in any picture.
    keep_only_the_header();
    script.answer_dialog(choose(1239, 1236, 1248, 1195));
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    script.answer_dialog(choose(1239, 1236, 1151, 1195));
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{"指定はキャンセルされました。", "Sorry! No section data. 1",
                                        "Sorry! No section data. 2", "Sorry! No section data. 4",
                                        "Sorry! No section data. 3", "Sorry! No section data. 5"}));
    EXPECT_EQ(static_section_of(*v), nullptr);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
}

TEST_F(Sections, TheWindowBecomesASectionDisplayOrStressStrainWindow)
{
    open({"stbm_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer_dialog(choose(1239, 1236, 1248, 1196));
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_TRUE(v->fibre_stress_setting);
    EXPECT_EQ(v->section.expression, -1);
    EXPECT_EQ(v->title(), "  Stress and Strain of Member's Section No.0");
    ASSERT_EQ(program.sections.stress.count, 1);
    EXPECT_EQ(program.sections.stress.slot[0], v->slot());

    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    script.answer_dialog(choose(1239, 1236, 1248, 1197));
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(w->title(), "  Stress and Strain of Member's Fibers No.0");
    EXPECT_EQ(program.sections.strain.count, 1);
    // The dialog opens again with the last answer.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1197), 1);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
}

}  // namespace
