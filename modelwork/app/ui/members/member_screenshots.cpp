// modelwork/app/ui/members/member_screenshots.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/member_screenshots.h"

#include "modelwork/app/ui/members/any_model_dialogs.h"
#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/isolator_dialog.h"
#include "modelwork/app/ui/members/optional_section_dialog.h"
#include "modelwork/app/ui/members/spandrel_dialog.h"
#include "modelwork/app/ui/members/wood_joint_dialogs.h"
#include "modelwork/app/ui/members/wood_shear_dialog.h"
#include "platform/ui/screenshot.h"

namespace mw::members_ui {

namespace {

// Builds the shared state a CO_Set sheet starts from. use_part counts as in COptionalSection: 0
// beam, 1 column, 2 wall, 3 isolator.
ElementSheetShared sheet_for(const std::string& label, int use_part)
{
    ElementSheetShared s;
    s.element.label = label;
    s.use_part = use_part;
    return s;
}

// What the pictured dialogs work on: one model of three elements, one
// isolator element, an empty element being registered.
struct Pictured {
    ModelCase model_case;
    AnyModelTable models;
    AnyModelListState list;
    IsolationTable isolation;
    IsolatorCommon common;
    ElementStaging staged;
    ElementSheetShared sheet, spring_sheet, wall_spring_sheet, isolator_sheet, steel_sheet, rc_sheet, src_sheet, wood_sheet, wall_sheet;
    ElementPageInputs inputs;
    WoodShearTables wood_shear;
    SpandrelTables spandrel;
    // Fills in just enough data for the dialogs to show something. Where a table's first row is
    // blank or holds headings, the entries start at row 1, as the pages' list filling expects.
    Pictured()
    {
        // The analogy page is pictured without any page applied before it, so its starting values
        // are given here. In use, CO_R::OnApply publishes them from section 1.
        sheet.analogy_defaults = {2.05e6f, 4.1e7f, 1.2e7f, 2350.0f, 9000.0f, 4000.0f};
        (void)store_model_detail(initial_detail(3), 1, models);
        // The spring page's element: an axial and a z bending spring.
        models.models[0].dof[0] = {1, 0, 0, 0, 0, 1};
        models.models[0].dof[1] = {1, 0, 0, 0, 0, -1};
        // inputs points at members of this same object, so a Pictured must stay where it was
        // built; a copy would still refer to the tables of the first one.
        inputs.models = &models;
        inputs.isolation = &isolation;
        spring_sheet = sheet_for("C1", 0);
        wall_spring_sheet = sheet_for("W1", 2);
        isolator_sheet = sheet_for("M1", 3);
        models.models[0].name = "three elastic";
        list.rows = {{"有効", "51", "three elastic"}, {"追加", "52", ""}};
        list.title_1 = "arbitrary-type member models";
        list.title_2 = "example";
        // The count and the element go together: with n = 1, a list of sets built from this table
        // has the single entry "HDR".
        isolation.n = 1;
        isolation.element[0].type = 11;
        isolation.element[0].rows = 1;
        isolation.element[0].subtitle = "HDR";
        isolation.element[0].row[0] = {1, {2.5f, 0.06f, 0, 0, 0, 0, 0}};
        // The steel page's shapes and an H catalogue of two sections.
        inputs.steel_shapes = {"鋼管", "角形鋼管", "Ｈ形鋼", "矩形"};
        // Both catalogue rows begin as copies of this 25-column row, and the second then gets its
        // own name in column 3. The catalogue sits at index 2, the same index as the H shape in
        // steel_shapes.
        std::vector<std::string> row(25, "0");
        row[3] = "H-200x100x5.5x8";
        inputs.steel_catalogues[2] = {std::vector<std::string>(25, ""), row, row};
        inputs.steel_catalogues[2][2][3] = "H-400x200x8x13";
        inputs.wood_joints.side_plate_nails = {{"", "", "名称"}, {"", "", "ZN40", "0.4", "30"}, {"", "", "ZN65", "0.5", "30"}};
        inputs.wood_joints.hold_downs = {{}, {"", "", "HD-B10", "20", "18", "15"}};
        wood_shear.panel_sizes = {"2'×6'版に釘ピッチ15cm", "3'×3'版に釘ピッチ15cm"};
        wood_shear.panel_types = {"OSB(9.5mm)", "構造用合板(ラワン)(9mm)"};
        wood_shear.nailing_tables["木造PA"] = {{}, {"", "PA-1", "0.5", "0.5", "0.5"}};
        spandrel.materials = {{}, {"", "SD295A", "", "", "", "", "", "", "", "1"}};
        // The RC page's bar lists.
        inputs.rc.bars[0] = {{"", "", "径", "断面積"}, {"", "", "D10", "0.7133"}, {"", "", "D13", "1.267"},
                             {"", "", "D19", "2.865"}, {"", "", "D25", "5.067"}};
        // The label matters to the RC page as well as the title: its leading C makes CO_R treat
        // the member as a column, which enables the circle and disables the T shape.
        rc_sheet = sheet_for("C1", 1);
        src_sheet = sheet_for("C2", 1);
        wood_sheet = sheet_for("G3", 0);
        wall_sheet = sheet_for("W1", 2);
        // species and names are parallel, so both get 34 entries although only the first is
        // filled.
        inputs.wood.species.resize(34);
        inputs.wood.names.assign(34, "");
        inputs.wood.species[0] = {12000, {2.4f, 1.8f, 1.5f}, {2.7f, 2.1f, 1.8f}};
        inputs.wood.names[0] = "べいまつ";
        staged.e[2] = 12.5f;
        staged.e[3] = 1234.6f;
    }
};

// Built on the first call and kept until the program ends, so the references and pointers the
// dialogs take from it stay valid. The scenarios share this one object: whatever a dialog writes
// into it is there for the next one.
Pictured& pictured()
{
    static Pictured p;
    return p;
}

}  // namespace

// Only registers the scenarios. Each callback builds a new dialog when it is run and returns the
// widget from shown(). The callbacks hold the frame by reference, so it must outlive them.
void add_member_dialog_screenshots(ui::MainFrame& frame)
{
    using ui::screenshot::shown;
    ui::screenshot::add("arbitrary-model-list", [&frame] {
        Pictured& p = pictured();
        return shown(new Cdig_any_member_model(p.model_case, p.models, p.list), frame);
    });
    ui::screenshot::add("arbitrary-model-detail", [&frame] {
        auto* d = new Cdig_any_member_model_set(pictured().models);
        // Prepared before it is shown. Index 0 is the slot the constructor of Pictured filled and
        // named.
        d->Prepare(0, 1, "three elastic");
        return shown(d, frame);
    });
    ui::screenshot::add("arbitrary-model-row-deletion", [&frame] {
        auto* d = new Cdig_member_model_yes;
        d->SetRows(3);
        return shown(d, frame);
    });
    ui::screenshot::add("arbitrary-model-output", [&frame] { return shown(new Cdig_member_model_yes2, frame); });
    ui::screenshot::add("arbitrary-model-warning", [&frame] { return shown(new Cdig_any_member_yes3, frame); });
    ui::screenshot::add("isolator-data", [&frame] {
        Pictured& p = pictured();
        return shown(new Dig_menshin_set(p.isolation, p.common), frame);
    });
    ui::screenshot::add("shear-model", [&frame] { return shown(new CShear_Model, frame); });
    ui::screenshot::add("truss-model", [&frame] { return shown(new CTruss_Model, frame); });
    ui::screenshot::add("element-page-analogy", [&frame] {
        // The arguments are the section kinds, their representatives, the material (1 steel, 2 RC,
        // 3 SRC, 5 wood), the shared state and the inputs. Here two sections of kind 4 are given
        // to a steel element.
        return shown(new CO_Set({4, 4}, {0, 1}, 1, pictured().sheet, pictured().inputs), frame);
    });
    ui::screenshot::add("element-page-spring", [&frame] {
        Pictured& p = pictured();
        return shown(new CO_Set({5}, {0}, 5, p.spring_sheet, p.inputs), frame);
    });
    // An RC wall's springs: the wall spring dialogs' three buttons.
    ui::screenshot::add("element-page-spring-rc-wall", [&frame] {
        Pictured& p = pictured();
        return shown(new CO_Set({6}, {0}, 2, p.wall_spring_sheet, p.inputs), frame);
    });
    ui::screenshot::add("element-page-isolator", [&frame] {
        Pictured& p = pictured();
        return shown(new CO_Set({7}, {0}, 2, p.isolator_sheet, p.inputs), frame);
    });
    ui::screenshot::add("element-page-steel", [&frame] {
        Pictured& p = pictured();
        auto* sheet = new CO_Set({20}, {1}, 1, p.steel_sheet, p.inputs);
        QWidget* w = shown(sheet, frame);
        // The page is reached after shown() and only if the sheet has one. Index 2 picks the H
        // shape, whose catalogue was filled above.
        if (sheet->page_count() > 0) sheet->page(0).set_combo_index(IDC_STEEL_SHAPE, 2);
        return w;
    });
    ui::screenshot::add("element-page-rc", [&frame] {
        Pictured& p = pictured();
        return shown(new CO_Set({2}, {0}, 2, p.rc_sheet, p.inputs), frame);
    });
    ui::screenshot::add("element-page-src", [&frame] {
        Pictured& p = pictured();
        // Kind 20 is the combined elastic and fibre section. The material number 3 is what sets
        // this scenario apart from the RC, wood and steel ones.
        return shown(new CO_Set({20}, {0}, 3, p.src_sheet, p.inputs), frame);
    });
    ui::screenshot::add("element-page-wood", [&frame] {
        Pictured& p = pictured();
        auto* sheet = new CO_Set({20}, {0}, 5, p.wood_sheet, p.inputs);
        QWidget* w = shown(sheet, frame);
        if (sheet->page_count() > 0) {
            ElementPage& page = sheet->page(0);
            // The block count is typed before the button is pressed, so that the press finds it.
            page.set_text(IDC_WOOD_BLOCKS, "2");
            page.press(IDC_WOOD_DEFINE);
        }
        return w;
    });
    ui::screenshot::add("element-page-shear-wall", [&frame] {
        Pictured& p = pictured();
        // Same RC material number as the RC page's scenario; the wall comes from the shared state,
        // label W1 and use part 2.
        return shown(new CO_Set({20}, {0}, 2, p.wall_sheet, p.inputs), frame);
    });
    ui::screenshot::add("element-step1", [&frame] {
        Pictured& p = pictured();
        // Twelve elements exist already, so the dialog shows number 13. With RC and no wall
        // chosen, the wall button is disabled and the other three can be pressed.
        auto* d = new COptionalSection(p.models, 2, 0, 12, p.inputs);
        QWidget* w = shown(d, frame);
        // The three inputs follow shown() because the dialog's on_init resets the part and the
        // model choice. The part comes before the model, since OnModelCloseUp checks the model
        // against the part in force.
        d->press(IDC_OPT_COLUMN);
        d->set_combo_index(IDC_OPT_MODEL, 0);
        d->set_text(IDC_OPT_LABEL, "1");
        return w;
    });
    ui::screenshot::add("drift-pin-joint", [&frame] { return shown(new CO_Wood_Pin(pictured().staged), frame); });
    ui::screenshot::add("side-plate-joint", [&frame] {
        Pictured& p = pictured();
        return shown(new CWood_Soe(p.staged, p.inputs.wood_joints), frame);
    });
    ui::screenshot::add("hold-down-joint", [&frame] {
        Pictured& p = pictured();
        return shown(new CWood_Hikiyose(p.staged, p.inputs.wood_joints), frame);
    });
    ui::screenshot::add("wood-shear-model", [&frame] { return shown(new CShear_Model_Wood(pictured().wood_shear), frame); });
    ui::screenshot::add("wood-panel-detail", [&frame] { return shown(new Cwood_shear_model_set, frame); });
    ui::screenshot::add("spandrel-walls", [&frame] {
        auto* d = new CR_KoshiKabe(pictured().spandrel);
        QWidget* w = shown(d, frame);
        // Pressed on the dialog already shown, so the picture has both walls chosen.
        d->press(IDC_KK_BOTH);
        return w;
    });
    ui::screenshot::add("analogy-model", [&frame] { return shown(new CAnarogy_M, frame); });
    ui::screenshot::add("cable-model", [&frame] { return shown(new CCable_Model, frame); });
    ui::screenshot::add("rubber-bearing-model", [&frame] { return shown(new CQuake_Model(pictured().isolation), frame); });
}

}  // namespace mw::members_ui
