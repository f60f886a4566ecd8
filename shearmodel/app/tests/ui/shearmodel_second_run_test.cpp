// Shearmodel started again on a case it saved, and run again over a model
// it holds: the program's frame with its command table and view, every
// question answered by the scripted asker.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>

#include <QImage>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/ui_test_app.h"
#include "appkit/ui/dialogs/close_question.h"
#include "shearmodel/app/logic/shell_tables.h"
#include "shearmodel/app/ui/frame_sheet.h"
#include "shearmodel/app/ui/shearmodel_view.h"
#include "builderkit/app/tests/wm/built_programs.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "builderkit/tests/shear_fixture.h"

using namespace sm::app;
namespace fs = std::filesystem;

namespace {

// One run of the program on the case: its frame, view and state.
struct ProgramRun {
    explicit ProgramRun(const std::string& handoff, std::vector<std::string>* startup = nullptr)
    {
        frame = std::make_unique<ui::MainFrame>(shearmodel_frame_spec());
        frame->resize(800, 700);
        view = open_shearmodel_windows(*frame, program);
        std::vector<std::string> messages = view->start(handoff);
        if (startup) *startup = messages;
        else EXPECT_TRUE(messages.empty()) << messages.front();
    }
    ShearProgram program;
    std::unique_ptr<ui::MainFrame> frame;
    ShearmodelView* view = nullptr;
};

struct ShearmodelSecondRun : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        handoff = smfix::write_case(dir);
    }
    fs::path dir;
    std::string handoff;
};

// Dialogs 234 and 167 and the sheets of a building of `stories` storeys in
// one frame, every storey 300 cm, 100 kN and the modified bilinear rule
// with its initial terms (a spring model record per storey).
void answer_building(ui::ScriptedAsker& asker, int stories)
{
    asker.answer_dialog([stories](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 234);
        d.set_text(1106, std::to_string(stories));
        d.set_text(1035, "1");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 167);
        d.set_text(1252, "300");
        d.press(1420);   // every height as the first
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([stories](ui::Dialog& d) {
        for (int r = 1; r <= stories; ++r) {
            const auto ids = FrameSheet::spring_row(r);
            d.set_text(ids[1], "100");
            d.set_combo_index(ids[3], 4);   // "5:修正BiLinear"
        }
        d.press(ui::IDOK);
        return 0;
    });
}

// Save through the frame: one message, a line per file written (7 with the
// spring model file of the laminated-rubber rules, or with the eigenvalue
// control data fitted to the model).
void save(ProgramRun& run, std::size_t files = 7)
{
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);   // one message for the whole Save
    ASSERT_TRUE(run.frame->run_command(ui::ID_FILE_SAVE));
    ASSERT_EQ(asker.messages().size(), 1u);
    if (files > 0) {
        EXPECT_EQ(testkit::lines_of(asker.messages()[0]).size(), files) << asker.messages()[0];
    }
}

QImage painted(ShearmodelView& view)
{
    QImage image(view.client_size().cx, view.client_size().cy, QImage::Format_RGB32);
    ui::DC dc(&image);
    view.on_draw(dc);
    return image;
}

int white_pixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    return n;
}

}  // namespace

// A saved building comes back at the next start: the structure window shows
// it with its names, springs and masses, and saving it again writes the
// same files byte for byte.
TEST_F(ShearmodelSecondRun, ASavedModelIsShownAgainAtTheNextStart)
{
    std::map<std::string, std::string> first;
    {
        ProgramRun run(handoff);
        ui::ScriptedAsker asker;
        answer_building(asker, 3);
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
        ASSERT_EQ(run.program.model.nNodes, 4);
        save(run);
        for (const char* f : {"info.dat", "struct.dat", "romodl.dat", "mass.dat"}) {
            ASSERT_TRUE(fs::exists(dir / f)) << f;
            first[f] = testkit::read_file(dir / f);
        }
    }
    ProgramRun again(handoff);
    const sm::BuilderModel& m = again.program.model;
    EXPECT_EQ(m.nNodes, 4);
    EXPECT_EQ(m.nElements, 3);
    EXPECT_EQ(m.nMembers, 3);
    EXPECT_EQ(m.nodeMass[3][0], 100.0f);
    EXPECT_EQ(m.elemRule[2], 11);
    EXPECT_EQ(m.springModels[2][0], 0.4429f);
    EXPECT_EQ(again.program.input.nStories, 3);
    EXPECT_EQ(again.program.input.modelKind, 1);
    EXPECT_EQ(sm::slot_name(again.program.input.levelNames, 3), " RFL");
    EXPECT_EQ(again.program.input.titleLines[3], "Lumped mass VARDO Ver4.10");
    EXPECT_EQ(again.view->title(), "   Option Window");
    // Not the white window of an empty start: the grey background and the
    // frame drawn on it.
    EXPECT_LT(white_pixels(painted(*again.view)), again.view->client_size().cx * again.view->client_size().cy / 2);
    // Nothing edited since the start: nothing unsaved, also after a Lumped
    // Mass run confirmed dialog by dialog as they open.
    EXPECT_FALSE(again.program.has_unwritten_edits());
    {
        ui::ScriptedAsker asker;
        for (int k = 0; k < 3; ++k)
            asker.answer_dialog([](ui::Dialog& d) {
                d.press(ui::IDOK);
                return 0;
            });
        ASSERT_TRUE(again.frame->run_command(CMD_LUMPED_MASS));
        EXPECT_TRUE(asker.messages().empty());
    }
    EXPECT_FALSE(again.program.has_unwritten_edits());
    save(again);
    for (const auto& [name, text] : first) EXPECT_EQ(testkit::read_file(dir / name), text) << name;
}

// A saved structure file cut short is named at the start, and nothing of
// the saved model is taken: the window stays empty, Save finds no data.
TEST_F(ShearmodelSecondRun, ADamagedSavedModelIsNamedAndNotTaken)
{
    {
        ProgramRun run(handoff);
        ui::ScriptedAsker asker;
        answer_building(asker, 2);
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
        save(run);
    }
    const std::string text = testkit::read_file(dir / "struct.dat");
    testkit::write_file(dir / "struct.dat", text.substr(0, text.size() / 2));
    std::vector<std::string> startup;
    ProgramRun again(handoff, &startup);
    ASSERT_EQ(startup.size(), 1u);
    EXPECT_NE(startup[0].find((dir / "struct.dat").string()), std::string::npos) << startup[0];
    EXPECT_EQ(again.program.model.nNodes, 0);
    EXPECT_EQ(again.program.input.nStories, 0);
    EXPECT_EQ(again.view->title(), "   Option Window");   // the structure window, empty
}

// A new case, no model yet: the program opens on the structure window with
// its hint in the status bar, not on an empty " New Window" with
// " No Window Title ".
TEST_F(ShearmodelSecondRun, ANewCaseOpensOnTheStructureWindow)
{
    ProgramRun run(handoff);
    ASSERT_EQ(run.program.model.nNodes, 0);
    EXPECT_EQ(run.view->title(), "   Option Window");
    EXPECT_EQ(run.frame->status_text(0), STRUCTURE_WINDOW_STATUS);
    run.view->on_activate(true);
    EXPECT_EQ(run.frame->status_text(0), STRUCTURE_WINDOW_STATUS);
}

// A second Lumped Mass run over a model on the screen: Cancel on its first
// dialog, and Cancel back through dialogs 167 and 234 after new counts, both
// leave the model as it was, shown and saved as before.
TEST_F(ShearmodelSecondRun, CancelOfASecondRunKeepsTheModel)
{
    ProgramRun run(handoff);
    {
        ui::ScriptedAsker asker;
        answer_building(asker, 2);
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
    }
    const sm::BuilderModel before = run.program.model;
    ASSERT_EQ(before.nNodes, 3);
    auto same_model = [&] {
        const sm::BuilderModel& m = run.program.model;
        EXPECT_EQ(m.nNodes, before.nNodes);
        EXPECT_EQ(m.nMembers, before.nMembers);
        EXPECT_EQ(m.nodeXyz, before.nodeXyz);
        EXPECT_EQ(m.springModels, before.springModels);
        EXPECT_EQ(run.program.input.nStories, 2);
        EXPECT_EQ(sm::slot_name(run.program.input.levelNames, 2), " RFL");
        EXPECT_EQ(run.view->title(), "   Option Window");
    };
    {
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(1106), "2");
            d.press(ui::IDCANCEL);
            return 0;
        });
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
    }
    same_model();
    {
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            d.set_text(1106, "5");
            d.press(ui::IDOK);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 167);
            d.press(ui::IDCANCEL);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(1106), "5");
            d.press(ui::IDCANCEL);
            return 0;
        });
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
    }
    same_model();
    save(run);
    const std::vector<std::string> structure = testkit::lines_of(testkit::read_file(dir / "struct.dat"));
    ASSERT_GE(structure.size(), 8u);
    EXPECT_EQ(structure[7], "       3       2       2       3       0       0");
}

// Going back from dialog 167 to dialog 234 and on with more storeys: the
// roof is named once, at the new top, and the old top has its own name back.
TEST_F(ShearmodelSecondRun, GoingBackLeavesOneRoofLevel)
{
    ProgramRun run(handoff);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1106, "1");
        d.set_text(1035, "1");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1142), " RFL");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1106, "3");
        d.press(ui::IDOK);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1141), " 1FL");
        EXPECT_EQ(d.text(1142), " 2FL");
        EXPECT_EQ(d.text(1143), " 3FL");
        EXPECT_EQ(d.text(1144), " RFL");
        d.press(ui::IDCANCEL);
        return 0;
    });
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return 0;
    });
    ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
}

// The windows of the program: New Window opens a further view of the same
// model, without a window kind until Structure Window gives it one;
// Cascade and Tile arrange them; the View menu switches the bars.
TEST_F(ShearmodelSecondRun, NewWindowCascadeTileAndTheViewMenu)
{
    ProgramRun run(handoff);
    ui::MainFrame& f = *run.frame;
    EXPECT_EQ(f.menu_titles(), (std::vector<std::string>{ui::pick("ファイル", "&File"), ui::pick("モデル作成", "&Make"),
                                                          ui::pick("表示", "&View"), ui::pick("ウィンドウ", "&Window"),
                                                          ui::pick("ヘルプ", "&Help")}));
    for (int id : std::initializer_list<int>{CMD_NEW_WINDOW, ui::ID_WINDOW_CASCADE, ui::ID_WINDOW_TILE_HORZ, ui::ID_VIEW_TOOLBAR,
                   ui::ID_VIEW_STATUS_BAR}) {
        SCOPED_TRACE(id);
        ASSERT_NE(f.action(id), nullptr);
        EXPECT_TRUE(f.command_state(id).enabled);
    }
    {
        ui::ScriptedAsker asker;
        answer_building(asker, 2);
        ASSERT_TRUE(f.run_command(CMD_LUMPED_MASS));
    }
    ASSERT_TRUE(f.run_command(CMD_NEW_WINDOW));
    ASSERT_EQ(f.views().size(), 2u);
    auto* second = dynamic_cast<ShearmodelView*>(f.active_view());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, run.view);
    EXPECT_EQ(second->title(), NEW_WINDOW_TITLE);
    const QImage empty = painted(*second);
    EXPECT_EQ(white_pixels(empty), empty.width() * empty.height());
    ASSERT_TRUE(f.run_command(CMD_STRUCTURE_WINDOW));   // the active window
    EXPECT_EQ(second->title(), "   Option Window");
    EXPECT_LT(white_pixels(painted(*second)), empty.width() * empty.height() / 2);
    EXPECT_TRUE(f.run_command(ui::ID_WINDOW_CASCADE));
    EXPECT_TRUE(f.run_command(ui::ID_WINDOW_TILE_HORZ));
    EXPECT_EQ(f.views().size(), 2u);
    EXPECT_EQ(&second->program(), &run.program);
    f.show();
    ASSERT_TRUE(f.toolbar_visible());
    EXPECT_TRUE(f.run_command(ui::ID_VIEW_TOOLBAR));
    EXPECT_FALSE(f.toolbar_visible());
    EXPECT_TRUE(f.run_command(ui::ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(f.status_bar_visible());
}

namespace {

// The four storeys, bottom first: 400 cm then 350; 1000 kN and 500 kN/cm
// each (the bilinear rule, K2 50, Q1 200); a passive damper in storey 2.
constexpr float WEIGHT = 1000.0f, K1 = 500.0f;
constexpr const char* HEIGHTS[] = {"400", "350", "350", "350"};

}  // namespace

// The round trip of a 4-storey shear building with a damper and static
// loads: entered through dialogs 234, 167, the sheet and dialog 239, saved,
// closed (Exit asks while the loads are unsaved, "No" keeps the program),
// opened again, where every dialog shows what was entered; Modesolve's first
// period on the saved files against the closed form of a uniform shear
// chain; one storey's stiffness and one load changed through the dialogs
// and saved: only their lines change.
TEST_F(ShearmodelSecondRun, AFourStoreyBuildingGoesRoundTheFiles)
{
    handoff = smfix::write_eigen_case(dir, 4);
    std::map<std::string, std::string> first;
    {
        ProgramRun run(handoff);
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            d.set_text(1106, "4");
            d.set_text(1035, "1");
            d.press(ui::IDOK);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            for (int k = 1; k <= 4; ++k) d.set_text(BasicInformationDialog::height_id(k), HEIGHTS[k - 1]);
            d.press(ui::IDOK);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            for (int row = 1; row <= 4; ++row) {
                const auto ids = FrameSheet::spring_row(row);
                d.set_text(ids[1], "1000");
                d.set_combo_index(ids[3], 3);   // "04:BiLiear"
                d.set_text(ids[4], "500");
                d.set_text(ids[5], "50");
                d.set_text(ids[7], "200");
            }
            const auto damper = FrameSheet::damper_row(3);   // storey 2
            d.set_combo_index(DAMPER_IDS + damper[1], 1);
            d.set_text(DAMPER_IDS + damper[2], "200");
            d.set_text(DAMPER_IDS + damper[3], "30");
            d.set_text(DAMPER_IDS + damper[4], "3");
            d.set_text(DAMPER_IDS + damper[5], "150");
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(run.frame->run_command(CMD_LUMPED_MASS));
        ASSERT_EQ(run.program.model.nNodes, 5);
        ASSERT_EQ(run.program.model.nMembers, 5);   // four springs, one damper
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 239);
            const char* loads[] = {"120", "100", "80", "60"};   // nodes 5 .. 2
            for (int i = 1; i <= 4; ++i) d.set_text(1081 + i, loads[i - 1]);
            d.press(1418);
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(run.frame->run_command(CMD_STATIC_LOAD));
        // Unsaved: Exit asks, and Cancel keeps the program.
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(appkit::CLOSE_QUESTION_TEXT), ASK_UNSAVED_EXIT);
            d.press(appkit::CLOSE_CANCEL);
            return int(ui::IDCANCEL);
        });
        ASSERT_TRUE(run.frame->run_command(ui::ID_APP_EXIT));
        EXPECT_FALSE(run.frame->closed());
        save(run, 7);   // the eigenvalue control data fitted to the four storeys
        // Saved: Exit ends without a question.
        const std::size_t shown = asker.messages().size();
        ASSERT_TRUE(run.frame->run_command(ui::ID_APP_EXIT));
        EXPECT_TRUE(run.frame->closed());
        EXPECT_EQ(asker.messages().size(), shown);
        for (const char* f : {"info.dat", "struct.dat", "mass.dat", "sload1.dat"}) first[f] = testkit::read_file(dir / f);
    }
    EXPECT_NE(first["sload1.dat"].find("120.0000"), std::string::npos);

    // Modesolve on the saved files: a uniform chain fixed at its foot,
    // ω_j² = 4 (k/m) sin²((2j - 1) π / (2 (2n + 1))), n = 4, m = W / 980.
    const double omega2 = 4.0 * K1 / (WEIGHT / 980.0) * std::pow(std::sin(std::numbers::pi / 18.0), 2);
    EXPECT_NEAR(bkwm::first_period(dir), 2.0 * std::numbers::pi / std::sqrt(omega2), 1e-3);

    ProgramRun again(handoff);
    {
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(1106), "4");
            EXPECT_EQ(d.text(1035), "1");
            d.press(ui::IDOK);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.text(BasicInformationDialog::height_id(k)), HEIGHTS[k - 1]) << k;
            EXPECT_EQ(d.text(BasicInformationDialog::level_name_id(5)), " RFL");
            d.press(ui::IDOK);
            return 0;
        });
        asker.answer_dialog([](ui::Dialog& d) {
            for (int row = 1; row <= 4; ++row) {
                SCOPED_TRACE(row);
                const auto ids = FrameSheet::spring_row(row);
                EXPECT_EQ(d.text(ids[1]), "1000");
                EXPECT_EQ(d.text(ids[2]), HEIGHTS[4 - row]);
                EXPECT_EQ(d.combo_index(ids[3]), 3);
                EXPECT_EQ(d.text(ids[4]), "500");
                EXPECT_EQ(d.text(ids[5]), "50");
                EXPECT_EQ(d.text(ids[7]), "200");
                const auto damper = FrameSheet::damper_row(row);
                EXPECT_EQ(d.combo_index(DAMPER_IDS + damper[1]), row == 3 ? 1 : 0);
            }
            const auto damper = FrameSheet::damper_row(3);
            EXPECT_EQ(d.text(DAMPER_IDS + damper[2]), "200");
            EXPECT_EQ(d.text(DAMPER_IDS + damper[3]), "30");
            EXPECT_EQ(d.text(DAMPER_IDS + damper[4]), "3");
            EXPECT_EQ(d.text(DAMPER_IDS + damper[5]), "150");
            d.set_text(FrameSheet::spring_row(2)[4], "450");   // storey 3's stiffness
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(again.frame->run_command(CMD_LUMPED_MASS));
        asker.answer_dialog([](ui::Dialog& d) {
            const char* loads[] = {"120", "100", "80", "60"};
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.text(1081 + i), loads[i - 1]) << i;
            d.set_text(1082, "130");
            d.press(1418);
            d.press(ui::IDOK);
            return 0;
        });
        ASSERT_TRUE(again.frame->run_command(CMD_STATIC_LOAD));
    }
    save(again, 6);
    // The structure file: storey 3's spring element alone; the loads: node
    // 5's line alone; the information and mass files as they were.
    const std::vector<std::size_t> structure = smfix::changed_lines(first["struct.dat"], testkit::read_file(dir / "struct.dat"));
    ASSERT_EQ(structure.size(), 1u);
    EXPECT_NE(testkit::lines_of(testkit::read_file(dir / "struct.dat"))[structure[0]].find("450.00000"), std::string::npos);
    const std::vector<std::size_t> loads = smfix::changed_lines(first["sload1.dat"], testkit::read_file(dir / "sload1.dat"));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(testkit::lines_of(testkit::read_file(dir / "sload1.dat"))[loads[0]].substr(0, 7), "      5");
    for (const char* f : {"info.dat", "mass.dat"}) EXPECT_EQ(testkit::read_file(dir / f), first[f]) << f;
}
