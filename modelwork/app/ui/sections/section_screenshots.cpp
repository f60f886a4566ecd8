// modelwork/app/ui/sections/section_screenshots.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/section_screenshots.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/app/ui/sections/beam_spring_dialog.h"
#include "modelwork/app/ui/sections/builtup_dialogs.h"
#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/app/ui/sections/member_replacement_dialog.h"
#include "modelwork/app/ui/sections/rc_section_dialog.h"
#include "modelwork/app/ui/sections/rc_shear_dialog.h"
#include "modelwork/app/ui/sections/special_section_dialog.h"
#include "modelwork/app/ui/sections/src_section_dialog.h"
#include "modelwork/app/ui/sections/shear_spring_dialogs.h"
#include "modelwork/app/ui/sections/wood_section_dialog.h"
#include "modelwork/sections/arb_section_definitions.h"
#include "modelwork/sections/steel_sections.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"

namespace mw::secdlg {

// Registers, under fixed names, the functions that build each section dialog with sample data when
// its picture is wanted. Nothing is shown during registration: each lambda creates its dialog,
// hands it to `shown` and returns the widget, some after typing values or pressing buttons. Sample
// data that must outlast a lambda is held in function-local statics, and some of it is shared by
// several pictures. Pictures of the model itself call `store` at that moment, the member
// replacement ones through a copy.
void add_section_dialog_screenshots(std::function<const ModelStore&()> store, ui::MainFrame& frame)
{
    // The dialogs keep references to these while they are shown.
    static const ConcreteModelParams fc24{2468.3f, 792.69f, -1280, -100.66f, 0.36f, -1.2f, -2.4f, -0.48f, 0.216f};
    // Static storage also lets the lambdas below name the catalogue, the concrete and the material
    // without capturing them, though they run after this function has returned.
    static const MaterialCatalogue catalogue{{{"SS400", 2.05e4f, 7.9e3f, 23.5f}},
                                             {{"Fc24", 2468.3f, 1028.5f, 2.4f, 0, fc24, 0, 15, 12, 12}},
                                             {{"はり、柱", 1}, {"床ブレース", 3}},
                                             {{"SD345", 2.05e4f, 7.9e3f, 205, 34.5f, 1}},
                                             {{"D13", 1.267f}, {"D22", 3.871f}},
                                             {{"φ13", 1.327f}},
                                             {{"べいまつ", {1000, {2.04f, 1.38f, 1.08f}, {2.7f, 1.8f, 1.38f}}}},
                                             {{"φ-318.5x6.9", 31.85f, 0, 0.69f, 0.69f}},
                                             {},
                                             {{"H-300x150x6.5x9", 30, 15, 0.65f, 0.9f}, {"H-400x200x8x13", 40, 20, 0.8f, 1.3f}}};
    static const MaterialChoice material;
    using ui::screenshot::shown;
    // `store` is captured by value because the parameter is gone by the time the lambda runs;
    // `frame` is captured by reference and so has to outlive the registered pictures.
    ui::screenshot::add("element-registration-dialog",
                        [store, &frame] { return shown(new CDlgData(ui::asker(), store(), catalogue, material), frame); });
    ui::screenshot::add("material-dialog", [&frame] { return shown(new CDlgMate(catalogue, material), frame); });
    // The same class serves this picture and the next; the first argument selects between the
    // floor brace and the floor shear dialog.
    ui::screenshot::add("floor-brace-dialog", [&frame] { return shown(new CDlgSlab(false, 1, {}, ""), frame); });
    ui::screenshot::add("floor-shear-dialog", [&frame] { return shown(new CDlgSlab(true, 1, {}, ""), frame); });
    ui::screenshot::add("steel-section-dialog", [&frame] { return shown(new CDlgSteel(1, {}, 23.5f, &catalogue), frame); });
    ui::screenshot::add("rc-section-dialog", [&frame] {
        return shown(new CDlgRC(ui::asker(), catalogue, material, {}, {11, 1, 0, 0, 0}, false), frame);
    });
    ui::screenshot::add("concrete-curve-dialog", [&frame] {
        // The core concrete starts as a copy of the plain Fc24 and differs from it in three values
        // only, so the two curves share the rest.
        ConcreteModelParams core = fc24;
        core.q3 = -3.1f;
        core.eps_cc = 0.0031f;
        core.eps_20 = -0.0052f;
        return shown(new CDlgRireki(0, core, fc24), frame);
    });
    ui::screenshot::add("src-section-dialog", [&frame] {
        return shown(new CDlgSRC(ui::asker(), catalogue, material, {}, {11, 1, 0, 0, 0}), frame);
    });
    ui::screenshot::add("wood-section-dialog", [&frame] {
        auto* d = new CDlgWood(ui::asker(), catalogue, material, {}, 11, 1, 0);
        // The dialog is shown first and then driven through `d`, so `shown` has to leave it alive;
        // the widget it returned is kept in `w` for the caller.
        QWidget* w = shown(d, frame);
        d->set_text(1347, "3");
        d->press(1337);
        return w;
    });
    ui::screenshot::add("wood-values-dialog", [&frame] {
        WoodDialogState st;
        st.b = 12;
        st.d = 30;
        st.width_divisions = 4;
        st.rows = {{"べいまつ", "特級", 1000, 2, 2.04f, 2.7f}, {"べいまつ", "1級", 900, 3, 1.38f, 1.8f}};
        return shown(new CDlgWood_Next(st, {}, 0, 0), frame);
    });
    ui::screenshot::add("special-section-dialog", [&frame] {
        // An H and a pipe staged after a model without special sections.
        static SectionWork work;
        const SteelFibreSection h = steel_fibre_section(SteelShape::h_shape, 40, 20, 0.8f, 1.3f, 0, 0);
        const SteelFibreSection pipe = steel_fibre_section(SteelShape::pipe, 30, 0, 1.2f, 0, 1, 0);
        // The static work outlives the lambda, which returns while the dialog is still open, and
        // is emptied first so that nothing staged during an earlier picture remains.
        work = SectionWork{};
        // Headers and parameters are parallel lists: the H comes first in both and the pipe
        // second.
        work.sections = {h.header, pipe.header};
        work.params = {h.param, pipe.param};
        return shown(new CDlgDataSpec(ui::asker(), work, {1, 2}, 1), frame);
    });
    // The replacement works on a copy of the model, whose elements without
    // a label are shown by their number.
    static ModelStore copy;
    // Each call refills the one static copy from the current model, which drops whatever an
    // earlier picture changed in it. The return type is spelled out because a lambda would
    // otherwise return the store by value, and the dialog would work on a temporary.
    auto labelled = [store]() -> ModelStore& {
        copy = store();
        for (std::size_t k = 0; k < copy.element_array.size(); ++k)
            if (copy.element_array[k].name[0] == 0) {
                // Numbers count from 1, so the unnamed element at index 0 becomes "E1".
                const std::string number = "E" + std::to_string(k + 1);
                // The reference keeps the array's size, so `sizeof name` is 9 and at most 8
                // characters are copied, leaving the last byte alone. A char pointer would give
                // the size of a pointer instead.
                char (&name)[9] = copy.element_array[k].name;
                std::memcpy(name, number.data(), std::min(number.size(), sizeof name - 1));
            }
        return copy;
    };
    ui::screenshot::add("built-up-h-dialog", [&frame] {
        SteelDimensions d;
        d.h = 40, d.b = 20, d.tw = 0.8f, d.tf = 1.3f;
        return shown(new CDlgBuildH(d), frame);
    });
    ui::screenshot::add("built-up-pipe-dialog", [&frame] { return shown(new CDlgBuildK({}), frame); });
    ui::screenshot::add("section-choice-dialog", [&frame] {
        auto* d = new Dig_data_chang_num(ui::asker(), {3, 7});
        QWidget* w = shown(d, frame);
        d->press(1001);
        return w;
    });
    ui::screenshot::add("member-replacement-dialog", [labelled, &frame] {
        static ReplacementChoice choice;
        return shown(new rep_member(ui::asker(), labelled(), choice), frame);
    });
    ui::screenshot::add("member-replacement-report", [labelled, &frame] {
        auto* d = new Crep_member_yes;
        // The report takes its contents from Prepare, which therefore runs before the dialog is
        // shown.
        d->Prepare(labelled(), 1, 2, 4, 3, 0, 0, 0, 0, 0);
        return shown(d, frame);
    });
    // An arbitrary-type channel of four parameters and three plates.
    static ModelStore arb;
    // The sample model is rebuilt from an empty store at each call, so both pictures below start
    // from the same single definition even if the first dialog changed it.
    auto channel = []() -> ModelStore& {
        arb = ModelStore{};
        init_growth_steps(arb.counts);
        ArbSectionDefinition d;
        d.title = "溝形鋼";
        d.names = {"H", "B", "tw", "tf"};
        d.quads.resize(3);
        for (ArbSectionParamRecord& q : d.quads) {
            q.words[56] = 4;
            q.words[57] = 1;
        }
        d.y_code = d.z_code = -1;
        store_arb_section(arb, open_arb_section_slot(arb), true, "任意型断面", d);
        return arb;
    };
    ui::screenshot::add("arb-section-definition-dialog", [channel, &frame] {
        return shown(new CDig_Set_TokushuD(ui::asker(), channel()), frame);
    });
    ui::screenshot::add("arb-section-choice-dialog", [channel, &frame] {
        static ArbSectionChoice choice;
        return shown(new CDig_set_tokudan(ui::asker(), channel(), choice), frame);
    });
    // An I-shaped wall 20 x 300 cm, 350 cm high, with 50 x 50 columns.
    static WallSectionBlock wall;
    // Filled once, at registration, and shared by the axial, bending, shear and cracking pictures;
    // a change here alters all four.
    wall.wall_thickness = 20;
    wall.wall_length = 300;
    wall.wall_height = 350;
    wall.vertical_bar_count = 20;
    wall.vertical_bar_area = 1.267f;
    wall.modular_ratio = 15;
    wall.section_shape = 0;
    wall.left_column_width = wall.right_column_width = wall.left_column_depth = wall.right_column_depth = 50;
    wall.left_bar_count = wall.right_bar_count = 8;
    wall.left_bar_area = wall.right_bar_area = 3.871f;
    static const WallMaterials wall_materials{2270, -2.4f, 20500, 29.5f, 2.4f, 34.5f};
    ui::screenshot::add("wall-axial-spring-dialog",
                        [&frame] { return shown(new CDlgROJiku(ui::asker(), wall, wall_materials), frame); });
    ui::screenshot::add("wall-bending-spring-dialog", [&frame] {
        auto* d = new CDlgROMage(ui::asker(), wall, 1.6e8f, 4.5e7f, wall_materials);
        QWidget* w = shown(d, frame);
        d->press(1590);
        return w;
    });
    // Repeats wall_materials and adds two values at its end, which the other set leaves at their
    // defaults. The shear calculation reads a shear modulus and a shear bar yield, and a σwh that
    // is not positive would stop it with a message.
    static const WallMaterials shear_materials{2270, -2.4f, 20500, 29.5f, 2.4f, 34.5f, 946, 29.5f};
    ui::screenshot::add("wall-shear-spring-dialog", [&frame] {
        auto* d = new CDlgROSendan(ui::asker(), wall, {34, 2, 0.713f, 20, 11500, 6200}, shear_materials);
        QWidget* w = shown(d, frame);
        // 1590 is "計算". It is pressed after the dialog is shown because on_init derives the inputs
        // the calculation requires and clears any earlier result.
        d->press(1590);
        return w;
    });
    // Mode 0 opens the formula route: Aw = 300 x 20 = 6000 and pg = 8 x 3.871 / 6000 x 100 = 0.516
    // %, so τc = 0.1757 and Qc is about 1054 kN.
    ui::screenshot::add("wall-cracking-strength-dialog",
                        [&frame] { return shown(new CDlgROSendanQc(wall, 2.4, 2000, 0), frame); });
    ui::screenshot::add("shear-hysteresis-dialog", [&frame] {
        ShearSkeleton s;
        // The values match the ratios 0.1, -0.05, 0.5 and 0.3 to K_1 and Qy, for example Qu = 0.3
        // x 2016.4 = 604.92. The ratio members themselves keep their defaults.
        s.k1 = 13517;
        s.k2 = 1351.7;
        s.k3 = -675.86;
        s.qy = 2016.4;
        s.qc = 1008.2;
        s.qu = 604.92;
        return shown(new CDlgROSendanRireki(s, 350, 0), frame);
    });
    ui::screenshot::add("beam-bending-spring-dialog", [&frame] {
        // A 40 x 70 beam with a spandrel wall and a T slab; EI of the beam.
        BeamSpringInput in;
        in.b = 40;
        in.d = 70;
        in.ts = 15;
        in.slab_width = 120;
        in.slab_kind = 1;
        in.wall_kind = 1;
        in.wall_variant = 1;
        in.spandrel_t = 15;
        in.spandrel_h = 90;
        in.spandrel_strength = 29.5f;
        in.ei = 2.6e11;
        BeamBendingSpring spring;
        spring.my_lower = 3.2e4f;
        spring.my_upper = 4.1e4f;
        // Called once both yield moments are set, as it works from them and EI.
        recalculate_bending_spring(spring, in.ei);
        return shown(new Dig_r_o_ss_mage(in, spring), frame);
    });
    ui::screenshot::add("rc-shear-strength-dialog", [&frame] {
        // A 60 x 60 column, twelve D22 and four-leg D10 hoops at 10 cm.
        RcShearInput in;
        in.member_type = 1;
        in.width = in.depth = 60;
        in.cover = {5, 5, 5, 5};
        in.count = {4, 4, 4, 4};
        in.bar_area = 3.871f;
        in.shear_bar_area = 0.713f;
        // Four bars on each face share the corners: 4 x 4 - 4 = 12. The hoops' legs are the type
        // plus 2, hence type 2 for four legs.
        in.main_bars = 12;
        in.pitch = 10;
        in.transformed_area = 3800;
        in.shear_reinf_type = 2;
        in.fc = 2.4f;
        in.g = 946;
        in.fyh = 29.5f;
        in.modular_ratio = 15;
        // The dialog keeps its own copy of the input, so a local is enough here.
        auto* d = new CDlgRCShear(ui::asker(), in);
        QWidget* w = shown(d, frame);
        // The clear span is typed before "計算" (1718) is pressed, so that the calculation uses it.
        d->set_text(1702, "300");
        d->press(1718);
        return w;
    });
    ui::screenshot::add("element-change-dialog", [store, &frame] {
        const ModelStore& s = store();
        // The count is held within the array, so that the copied range cannot run past its end: a
        // count of 5 over 3 records copies 3, and a negative count copies none.
        const int n = std::clamp(s.counts.n_element, 0, int(s.element_array.size()));
        const std::vector<ElementRecord> elements(s.element_array.begin(), s.element_array.begin() + n);
        return shown(new CDlgDataChg(elements, s.element_ref_array, s.counts.n_element_ref), frame);
    });
}

}  // namespace mw::secdlg
