// Modelwork's largest dialogs made as the program makes them, on the
// example case, and laid out by Qt in both languages: each must fit a
// 1280 x 1024 desktop with room for the frame and the task bar, so that
// its OK button stays in reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/control/hysteretic_damper_dialog.h"
#include "modelwork/app/ui/control/tmd_dialog.h"
#include "modelwork/app/ui/control/velocity_damper_dialog.h"
#include "modelwork/app/ui/generators/generator_dialogs.h"
#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/app/ui/sections/beam_spring_dialog.h"
#include "modelwork/app/ui/sections/rc_shear_dialog.h"
#include "modelwork/app/ui/sections/shear_spring_dialogs.h"
#include "modelwork/app/ui/sections/src_section_dialog.h"
#include "modelwork/app/ui/solid/joint_display_dialog.h"
#include "modelwork/app/ui/store_commands.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

using namespace mw;

using DialogSizes = mw::app::test::ProgramOnExample;

// Runs every dialog once per language: 13 factories times 2 languages give 26 modal runs. The size
// checks sit in the scripted answer, because only there has the dialog been filled and is still
// open.
TEST_F(DialogSizes, FitTheDesktop)
{
    // Built once and declared before the factories, which capture by reference, so the catalogue
    // outlives every dialog made from it.
    const secdlg::MaterialCatalogue materials = app::material_catalogue(program.catalogues);
    const secdlg::MaterialChoice choice;
    // A named empty table, so that the reference below has something lasting to bind to when the
    // program holds no isolation data.
    const IsolationTable no_sets{};
    const IsolationTable& sets = program.isolation ? *program.isolation : no_sets;
    struct Case {
        const char* name;
        // A factory rather than a finished dialog: construction waits until the loop has set the
        // language, and ui::asker() is looked up at that moment too.
        std::function<std::unique_ptr<ui::Dialog>()> make;
    };
    const Case cases[] = {
        {"tmd", [&] { return std::make_unique<control_ui::CDIGTMD>(ui::asker(), program.model_case, 1); }},
        {"velocity damper", [&] { return std::make_unique<control_ui::CDIG_TMD>(ui::asker(), program.model_case, 1); }},
        {"hysteretic damper",
         [&] { return std::make_unique<control_ui::CDIGSSN>(ui::asker(), program.model_case, 1); }},
        {"src section",
         [&] {
             return std::make_unique<secdlg::CDlgSRC>(ui::asker(), materials, choice, secdlg::RcDialogState{},
                                                      secdlg::RcTarget{11, 1, 0, 0, 0});
         }},
        {"double-layer flat", [&] { return std::make_unique<app::DoubleLayerDialog>(*program.store, 0); }},
        {"double-layer dome", [&] { return std::make_unique<app::DomeDialog>(*program.store, DOME_DOUBLE_LAYER); }},
        {"rubber bearing", [&] { return std::make_unique<members_ui::CQuake_Model>(sets); }},
        {"joint display", [] { return std::make_unique<JointDisplayDialog>(); }},
        {"arbitrary-type sections",
         [&] { return std::make_unique<secdlg::CDig_Set_TokushuD>(ui::asker(), *program.store); }},
        {"wall bending spring",
         [] { return std::make_unique<secdlg::CDlgROMage>(ui::asker(), WallSectionBlock{}, 0.0f, 0.0f,
                                                          secdlg::WallMaterials{}); }},
        {"wall shear spring",
         [] { return std::make_unique<secdlg::CDlgROSendan>(ui::asker(), WallSectionBlock{}, secdlg::WallShearBars{},
                                                            secdlg::WallMaterials{}); }},
        {"rc shear strength",
         [] { return std::make_unique<secdlg::CDlgRCShear>(ui::asker(), secdlg::RcShearInput{}); }},
        {"beam bending spring",
         [] { return std::make_unique<secdlg::Dig_r_o_ss_mage>(secdlg::BeamSpringInput{}, BeamBendingSpring{}); }},
    };
    ui::ScriptedAsker asker;
    // The language is global to the process, so it is kept here and put back at the end for the
    // tests that run afterwards.
    const ui::Language before = ui::language();
    for (ui::Language lang : {ui::Language::japanese, ui::Language::english}) {
        ui::set_language(lang);
        for (const Case& c : cases) {
            // Shown as the program shows it: filled by its on_init first.
            asker.answer_dialog([&c](ui::Dialog& d) {
                // Resizes the dialog to what its present texts and layout ask for, so the width
                // and height read next belong to this language.
                d.adjustSize();
                // 1260 leaves 20 of the 1280 pixels across, and 990 below leaves 34 of the 1024
                // down. A failed EXPECT lets the loop go on, so one run names every dialog that is
                // too large.
                EXPECT_LE(d.width(), 1260) << c.name;
                EXPECT_LE(d.height(), 990) << c.name;
                return ui::IDCANCEL;
            });
            // One answer is queued for each do_modal, which returns the value the answer gave. The
            // temporary pointer destroys the dialog at the end of this statement, before the next
            // one is made.
            EXPECT_EQ(c.make()->do_modal(), ui::IDCANCEL) << c.name;
        }
    }
    ui::set_language(before);
}
