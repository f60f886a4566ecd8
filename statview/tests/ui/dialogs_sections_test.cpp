// Command 32837 "Stress of sections" through Statview's own frame, view
// and dialog 165, on a fibre cantilever the static driver runs in the test
// with its member fibre file: the dialog offers the file's members and the
// last remembered fibre, the window shows the chosen section or becomes a
// section display or stress-strain window, and each refusal says which.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dynview/section/section_picture.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/shell/section_files.h"
#include "statview/tests/ui/dialogs_case_fixture.h"

namespace {

using namespace statview;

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
    ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], std::to_string(members[0]));
    EXPECT_EQ(boxes[1], std::to_string(count >= 2 ? members[1] : 0));
    EXPECT_EQ(v->kind(), KIND_SECTION);
    EXPECT_EQ(v->section.member, members[0]);
    EXPECT_EQ(v->section.position, 2);
    EXPECT_EQ(v->section.expression, 1);
    EXPECT_EQ(v->section.point, 3);
    EXPECT_EQ(v->title(), "  Stress and Strain of Member's Fibers");
    // A fibre picture takes the remembered fibre out of the memory.
    EXPECT_EQ(dynview::fibre_memory().count, 0);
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
    // Data the section part cannot find in the file.
    program.graph_makers.section = [](Program&, CDynviewView&, const SectionRequest& r) { return r.position != 1; };
    script.answer_dialog(choose(1239, 1236, 1151, 1195));
    script.answer(ui::IDOK);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(frame->run_command(ID_STRESS_OF_SECTIONS));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"指定はキャンセルされました。", "Sorry! No section data. 1",
                                                           "Sorry! No section data. 2", "Sorry! No section data. 5"}));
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
