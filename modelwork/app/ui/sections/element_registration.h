// modelwork/app/ui/sections/element_registration.h, namespace mw::secdlg
// The element data registration of command 32791 "要素データ登録": dialog 185
// (`CDlgData`) lists the model's elements and adds new ones one at a time,
// each after the material dialog (189, `CDlgMate`) has chosen the material
// and the model kind and the dialog of that kind has filled the element:
// steel members through the steel section dialog (`CDlgSteel`), RC and
// SRC members through their section dialogs (`CDlgRC`, `CDlgSRC`), timber
// members through the timber dialogs (`CDlgWood`, `CDlgWood_Next`), floor
// braces and floor shear elements through dialogs 335 and 336 (`CDlgSlab`,
// `CDlgSlabS`), shear models through the shear model dialogs
// (`CShear_Model`, or `CShear_Model_Wood` for wood) and hysteretic dampers
// through their design dialog (`CDIGSSN`), truss, cable, rubber bearing
// and analogy models through their model dialogs, velocity-dependent,
// TMD and connected-structure dampers through their design dialogs and
// the four controllers through theirs. The dialog works on a copy of the elements: OK writes them
// into the store, Cancel leaves the store as it was.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/app/ui/sections/special_section_dialog.h"
#include "modelwork/sections/floor_elements.h"
#include "modelwork/sections/rc_section_values.h"
#include "modelwork/sections/steel_sections.h"
#include "modelwork/sections/wood_sections.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw {
struct ModelCase;
struct AnyModelTable;
struct IsolationTable;
struct ElementStaging;
}
namespace mw::members_ui {
class CShear_Model;
class CShear_Model_Wood;
class CTruss_Model;
class CCable_Model;
class CQuake_Model;
class CAnarogy_M;
struct WoodShearTables;
struct ElementPageInputs;
}

namespace mw::secdlg {

// One grade of a material catalogue: Young's modulus, shear modulus and
// strength (kN/cm2); a steel grade its second stiffness too, a concrete
// grade (f its strength Fc) its unconfined curve (AK1 = e), the value its
// fibre records carry, the modular ratio of its bars and its fibre
// divisions.
struct MaterialGrade {
    std::string name;
    float e = 0, g = 0, f = 0;
    float e2 = 0;
    ConcreteModelParams curve{};
    float extra = 0;
    int modular_ratio = 0;
    float div_z = 0, div_y = 0;
};

// One reinforcing bar grade: moduli, second stiffness and yield strength
// (kN/cm2), its bars 1 deformed, 2 round.
struct RebarGrade {
    std::string name;
    float e = 0, g = 0, e2 = 0, fy = 0;
    int kind = 1;
};

// One bar size and the area of one bar (cm2).
struct BarSize {
    std::string name;
    float area = 0;
};

// One row of the model list: its name and its model code.
struct ModelKind {
    std::string name;
    int code = 0;
};

// One timber species: its name, its values by grade and the strength a
// log's axial and plastic values take (its bending strength Fb).
struct WoodSpecies {
    std::string name;
    WoodSpeciesRow row;
    float log_strength = 0;
};

// One rolled steel size, its dimensions in cm: a pipe's diameter h and
// wall tw; a box's or an H's depth h, width b, web tw and flange tf. Its
// catalogue values as the catalogue holds them (text, "" where the row has
// none): A, J, I1, I2, Zp1, Zp2 and the two areas the shear form factors
// divide, in the order of the steel page's catalogue columns 9 to 16.
// What a fibre section of the size starts from: the hysteresis number of
// its fibres and its two division counts (a pipe's fibres round it in the
// first), 0 where the catalogue gives none.
struct SteelSize {
    SteelSize() = default;
    SteelSize(std::string name_, float h_, float b_, float tw_, float tf_)
        : name(std::move(name_)), h(h_), b(b_), tw(tw_), tf(tf_)
    {
    }
    std::string name;
    float h = 0, b = 0, tw = 0, tf = 0;
    std::array<std::string, 8> values;
    float rule = 0, divisions1 = 0, divisions2 = 0;
};

// The hysteresis number and division counts of a size's fibre sections:
// the catalogue's, each missing one that of the registration's own steel
// fibre sections (the plain bilinear rule; a pipe of 12 fibres, plates of
// 4). shape 0 pipe, 1 box, 2 H.
struct SteelFibreStart {
    float rule = 1;
    int divisions1 = 0, divisions2 = 0;
};
SteelFibreStart steel_fibre_start(int shape, const SteelSize& size);

// What the material dialog offers, from the reference catalogues.
struct MaterialCatalogue {
    std::vector<MaterialGrade> steel, concrete;
    std::vector<ModelKind> models;   // row r is model_kind_choice r
    std::vector<RebarGrade> rebar;
    std::vector<BarSize> deformed, round;
    std::vector<WoodSpecies> wood;   // row r is species r + 1
    std::vector<SteelSize> pipes, boxes, h_shapes;
    // The sizes of a rebar grade's bars.
    const std::vector<BarSize>& bars_of(const RebarGrade& g) const { return g.kind == 2 ? round : deformed; }
};

// The material kinds of the material dialog.
enum MaterialKind { STEEL = -1, RC = -2, SRC = -3, ALUMINIUM = -4, WOOD = -5 };

// The material dialog's choice, kept while the registration runs.
struct MaterialChoice {
    int material_kind = STEEL;
    int steel_grade = 0, concrete_grade = 0;
    int rebar_grade[3] = {0, 0, 0};   // main, secondary and shear bars
    int wood_species = 0, wood_grade = 0;   // list rows: a species below row 19 lists "特級" first
    int wall_use = 0;                       // RC: 0 beams and columns, 1 walls
    int model_kind_choice = -1;   // -1: nothing chosen yet
    int model_code = 0;
    std::string material_text;
    int material_code() const { return -material_kind; }
};

// CDlgMate (189 "使用材料の設定"): material kind radios 1035..1039
// (aluminium disabled), steel grade 1003 (steel and SRC), concrete grade
// 1075 and the main, secondary and shear bar grades 1076, 1083, 1084 (RC
// and SRC), the wood species 1078 and grade 1343 (wood), model list 1079;
// "次へ" (1261) accepts. A model list without
// rows cannot be accepted, nor a truss model of another material than
// steel; the RC use 1664 "はり、柱" / 1665 "壁" (walls only for the
// arbitrary-type models, row 9) names the bars of a wall "鉄筋(縦筋)",
// "鉄筋(横筋)", "鉄筋(付帯柱主筋)". The arbitrary-type member model (row
// 9) is refused while the model has no such definitions
// (`any_model_count` below 0: no "Scom_M" file was read).
class CDlgMate : public ui::Dialog {
public:
    CDlgMate(const MaterialCatalogue& catalogue, const MaterialChoice& choice, int any_model_count = 0);
    const MaterialChoice& choice() const { return choice_; }
    void on_ok() override;

private:
    const MaterialCatalogue& catalogue_;
    MaterialChoice choice_;
    int any_model_count_ = 0;
    int kind_index_ = 0;
    void material_rule();
    void species_chosen();
    void bar_labels();
};

// CDlgSlab (335 "床ブレース置換モデル") and CDlgSlabS (336 "床せん断要素置換モデル"):
// the label (1077), t (1098), Lx (1658), Ly (1100), beta (1101), kappa
// (1659), rho (1131). OK keeps the dialog open with the focus on the first
// field that fails (a missing label also shows the hint 1125), else fills
// the element's label, e04 = 0, e13 = t and e03 (brace area) or e01 (shear
// value) before the moduli.
class CDlgSlab : public ui::Dialog {
public:
    CDlgSlab(bool shear, int number, const FloorPanel& panel, const std::string& label_text);
    void on_ok() override;
    const FloorPanel& panel() const { return panel_; }
    const std::string& label_text() const { return label_; }
    int failed_field() const { return failed_; }   // the control that failed last, 0 none
    void fill(ElementRecord& e) const;

private:
    bool shear_;
    FloorPanel panel_;
    std::string label_;
    int failed_ = 0;
};

// CDlgSteel: the use site (1224 beam, 1225 column, 1229 brace), whose
// letter alone stands before the label (1230 "G", 1227 "C", 1226 "B"), the shape
// (1053: pipe, box, H, rectangle), the catalogue's sizes of the shape
// (1054 "名称": choosing one fills the dimensions; a shape chosen lists its
// sizes and takes its second), the dimensions H, B, tw, tf in cm
// (1601..1604, typed or given by "ビルドアップ断面" 1014 through the
// built-up dialog of the shape) and the label (1077); "検索" (1245) is
// never enabled. OK computes the section values with
// the grade's strength and names the section in mm ("Ｈ-%.1fX%.1fX%.1fX%.1f"
// and the like); a missing label or a dimension of 0 or less keeps the
// dialog open.
struct SteelDimensions {
    int use = 0;                       // 0 beam "G", 1 column "C", 2 brace "B"
    int shape = 2;                     // 0 pipe, 1 box, 2 H, 3 rectangle, 4 arbitrary-type special
    float h = 0, b = 0, tw = 0, tf = 0;
    std::string label;
    // An arbitrary-type section (shape 4): the one chosen (-1 none yet),
    // its parameter values and shear coefficients.
    int arb_index = -1;
    float arb_values[10] = {};
    float kappa_y = 1.2f, kappa_z = 1.2f;
};
class CDlgSteel : public ui::Dialog {
public:
    // `arb`: the model's arbitrary-type sections (counts and arrays), for
    // the shape "任意型特殊"; without it the shape offers none.
    CDlgSteel(int number, const SteelDimensions& dims, float sigma_y, const MaterialCatalogue* catalogue = nullptr,
              const ModelStore* arb = nullptr);
    bool on_init() override;
    void on_ok() override;
    const SteelDimensions& dimensions() const { return dims_; }
    int failed_field() const { return failed_; }
    // The element's label, name, shape code and e03..e13.
    void fill(ElementRecord& e) const;
    // The arbitrary-type section's A, Iy, Iz, J, Zpy, Zpz into `p` and its
    // origin and fibre count (ARB_SECTION_PROPERTIES).
    std::array<float, 3> special_properties(float (&p)[6]) const;

private:
    void list_sizes(bool take_size);
    void size_chosen();
    // "ビルドアップ断面" (1014): the built-up dialog of the shape gives the
    // dimensions; the name label 1228 shows the section in place of the
    // size list.
    void OnBuiltUp();
    // Only the letter of the use (0 "G", 1 "C", 2 "B") stands before the code.
    void show_prefix(int use);
    bool no_special_sections() const;
    void special_chosen();
    void choose_special();
    SteelDimensions dims_;
    float sigma_y_;
    int failed_ = 0;
    const MaterialCatalogue* catalogue_ = nullptr;
    const ModelStore* arb_ = nullptr;
    int listed_shape_ = -1;
    bool opening_ = true;
};

// The section name of a steel shape, in mm.
std::string steel_section_name(const SteelDimensions& d);

// CDlgDataChg (226 "要素データ変更"): the elements twice, on the tabs "要素データ"
// (grid 1034: status, label, model, e01..e13) and "材端データ" (grid 1035:
// status, name, rigid zones, section numbers or, above model 50, up to 10
// element references). Column 1 of either grid takes "有効", "断面変更" or
// "削除". OK writes the rows back into the copies it was given (element
// references only inside the array); Cancel leaves them as they were.
// "断面変更" (3), enabled once set_section_change has given the dialog its
// section definition: the first row marked "断面変更" of a model with
// special sections has one of its registered sections replaced by a new
// one (the choice 273 picks which and whether the row takes the new
// values), and the pair is recorded in changes().
//
// Dig_data_chang_num (273 "変更用断面番号の選択"): the radios "変更する" (0) and
// "変更しない（特殊断面のみ変更）" (1) each list the candidate numbers; OK is
// refused until one of them is chosen.
class Dig_data_chang_num : public ui::Dialog {
public:
    Dig_data_chang_num(ui::Asker& asker, const std::vector<int>& numbers);
    void on_ok() override;
    int choice() const { return choice_; }
    int selected() const { return selected_; }

private:
    void show_numbers();
    ui::Asker& asker_;
    std::vector<int> numbers_;
    int choice_ = -1, selected_ = 0;
};

class CDlgDataChg : public ui::Dialog {
public:
    CDlgDataChg(const std::vector<ElementRecord>& elements, const std::vector<std::int32_t>& refs, int ref_count);
    // What "断面変更" needs: the asker, the model's registered sections, the
    // changes recorded so far, and `define`, which runs the section dialog
    // of a section kind for the element of a row (its model, label and
    // values in `e`) and stages the new section: it returns the section's
    // number N > 0 and fills e's label, name and e03..e13; 0 when the
    // dialog was cancelled or the kind has none.
    using DefineSection = std::function<int(int kind, ElementRecord& e)>;
    void set_section_change(ui::Asker& asker, const std::vector<FiberSectionRecord>& sections, int model_sections,
                            const SectionChangeTable& changes, DefineSection define);
    void OnSectionChange();
    const SectionChangeTable& changes() const { return changes_; }
    void on_ok() override;
    const std::vector<ElementRecord>& elements() const { return elements_; }
    const std::vector<std::int32_t>& refs() const { return refs_; }
    // The status of row r (1-based): 0 kept, 1 marked for a section change, -1 deleted.
    int row_status(int r) const { return status_[std::size_t(r - 1)]; }
    // Copies the status text of row r of one grid into the other.
    void status_edited(int grid, int row);

private:
    // The element-reference positions (0-based) row r shows, inside the array.
    int ref_range(const ElementRecord& e, int& start) const;

    std::vector<ElementRecord> elements_;
    std::vector<std::int32_t> refs_;
    int ref_count_ = 0;
    std::vector<int> status_;
    bool syncing_ = false;
    void close_row_change(int row, int old_number, int new_number);
    ui::Asker* asker_ = nullptr;
    const std::vector<FiberSectionRecord>* sections_ = nullptr;
    int model_sections_ = 0;
    SectionChangeTable changes_;
    DefineSection define_;
    // The status column of each grid edits through its list.
    members_ui::CellLists element_lists_, end_lists_;
};

// What an RC or SRC section dialog keeps between its openings: the label
// (without its letter) and the use, given for a section change; the
// dimensions, the hoop pitch and the Iy factor; the concrete sets and
// whether the curve dialog set them, until a concrete mode is chosen
// again.
struct RcDialogState {
    std::string label;
    bool column = false;
    float b = 0, d = 0, pitch = 10, iy_factor = 0;
    ConcreteModelParams confined, unconfined;
    bool user_set = false;
};

// What one CDlgWood keeps between its openings: the inputs and the blocks
// once decided.
struct WoodDialogState {
    int use = 0;                        // 0 beam "G", 1 column "C"
    std::string label;
    float b = 0, d = 0;
    int width_divisions = 0, blocks = 0;
    bool decided = false;
    struct Block {
        std::string species, grade;
        int modulus = 0, laminae = 1;
        float pt = 0, pc = 0;
    };
    std::vector<Block> rows;
};

// What the dialogs of one registration keep from one add to the next: the
// material choice and the last inputs of each dialog.
struct RegistrationState {
    MaterialChoice material;
    FloorPanel brace, shear;
    std::string brace_label, shear_label;
    SteelDimensions steel;
    RcDialogState rc, src;
    WoodDialogState wood;
};

// CDlgData (185 "要素データ登録"): the element grid 1033 (one row per
// element: number, model, label, name, grade text, section numbers,
// e01..e13; only the label can be edited there, to 7 characters), "追加"
// (1051), "変更・削除・復帰" (4), "材種設定" (1078), "特殊断面作成" (1079), OK
// and Cancel. A steel, RC, SRC or timber member whose model has special
// sections stages its fibre section, numbered negative on the element
// until "特殊断面作成" has created it; OK is refused while a staged section
// waits. "断面変更" of the change dialog opens the section dialog of the
// section's kind (steel 1, 2, 3, 9; timber 4; RC 5, 7, 8; SRC 6).
// What the model dialogs of the add sequence read besides the catalogue:
// the case, whose eigen results and masses the hysteretic damper design
// reads, the arbitrary-type member models ("Scom_M") and the wood shear
// model's panel and nail tables. Without a case the damper, without models
// the arbitrary-type element cannot be added ("!! 現在この機能は使用できま
// せん"); without tables the wood shear dialog lists none.
struct ModelDialogContext {
    const ModelCase* model_case = nullptr;
    const AnyModelTable* any_models = nullptr;
    const members_ui::WoodShearTables* wood_shear = nullptr;
};

class CDlgData : public ui::Dialog {
public:
    CDlgData(ui::Asker& asker, const ModelStore& s, const MaterialCatalogue& catalogue, const MaterialChoice& material,
             const ModelDialogContext& context = {});
    ~CDlgData() override;
    const RegistrationState& state() const { return state_; }
    // The elements as the dialog holds them (the store's first, then those added).
    const std::vector<ElementRecord>& elements() const { return elements_; }
    // The add sequence of "追加"; true when an element was added.
    bool add();
    // "材種設定": the material dialog again, reset to steel.
    bool ensure_material_choice();
    // "変更・削除・復帰": the change dialog over the dialog's copies; true
    // when it ended with OK.
    bool change();
    // The element references as the dialog holds them.
    const std::vector<std::int32_t>& refs() const { return refs_; }
    // The section changes recorded by the change dialog.
    const SectionChangeTable& changes() const { return changes_; }
    // "特殊断面作成": the creation dialog over the staged sections; true
    // when it ended with OK (the elements' numbers are positive then).
    bool create_sections();
    // The section arrays as the dialog holds them.
    const SectionWork& sections() const { return work_; }
    void on_ok() override;

private:
    void show_row(int row);
    bool add_member();
    bool add_floor(bool shear);
    // Model kind 1: the shear model dialog of the material (wood or any
    // other), which fills e01..e13, the hysteresis code and the label.
    bool add_shear_model();
    // Model kind 14: the hysteretic damper design dialog over the case.
    // The case the design dialogs read; without one they are not available.
    bool case_available();
    // The end of a vibration-control add: name, model type, 99, no label.
    void set_control_element(const std::string& name, int m_type, const char* description);
    bool add_hysteretic_damper();
    // The velocity damper (12), the TMD (13), the connecting damper (15)
    // and the active devices (16-19) from their design dialogs.
    bool add_velocity_damper();
    bool add_tmd();
    bool add_connected_damper();
    bool add_control_device(int choice);
    // Model kind 2: the steel section dialog gives the axial values (area,
    // weak-axis and strong-axis second moments), the grade its two moduli
    // and yield stress, then the truss model dialog completes the element.
    bool add_truss_model();
    // Model kind 3: the cable model dialog.
    bool add_cable_model();
    // Model kind 4: the rubber bearing dialog, its property sets those of
    // the case's "mensin".
    bool add_quake_model();
    // The case's isolator hysteresis sets ("mensin"), read once.
    const IsolationTable& isolation_sets();
    // Model kinds 7 and 8 (models 31 and 32): the material's section
    // dialog gives the member's stiffness and strengths without a section
    // of its own, then the analogy dialog makes the element's one section.
    // Refused while a staged section waits, as an arbitrary-type element.
    bool add_analogy_model(int model);
    bool prepare_analogy_material();
    // Takes a model dialog's staged values: e01..e13, ntype, kei, 符号.
    void take_staged(const ElementStaging& staged);
    // The steel section dialog for the element being added; fills e,
    // e01, e02 and the grade. False when cancelled or the grade is missing.
    bool run_steel_dialog(ElementRecord& e, const MaterialGrade*& grade);
    // Model kind 9: step 1 of the arbitrary-type models and its sheet, over
    // the dialog's copies; the element's sections and records are complete
    // (nothing waits for "特殊断面作成"), so it is refused while a staged
    // section waits, whose number its sections would otherwise pass.
    bool add_optional_model();
    // The steel page's shapes, catalogues and built-up dialogs and the RC
    // page's concrete hysteresis dialog.
    void fill_steel_page_inputs(members_ui::ElementPageInputs& in);
    // The pages' material values and tables from the catalogue and the
    // grades chosen.
    void fill_material_page_inputs(members_ui::ElementPageInputs& in) const;
    // Stages the steel fibre section of dims for the element being
    // defined; returns its number.
    int stage_steel_section(const CDlgSteel& d, const MaterialGrade& grade);
    int define_steel_section(ElementRecord& e);
    // The RC section dialog for the element being added (`change` false) or
    // whose section is changed; fills e and stages its section when its
    // model has one. Returns the section's number (0 none), or -1 when
    // the dialog was cancelled or the grades are missing.
    int define_rc_section(ElementRecord& e, bool change);
    // The SRC section dialog, as define_rc_section (a change opens it
    // without the element's label, as a new one).
    int define_src_section(ElementRecord& e, bool change);
    // The two timber dialogs, as define_rc_section.
    int define_wood_section(ElementRecord& e, bool change);
    // Stages a section header with its records; returns its number.
    int stage_section(const FiberSectionRecord& header, const SectionParamRecord* params, int count);
    SectionChangeTable changes_;

    ui::Asker& asker_;
    const MaterialCatalogue& catalogue_;
    RegistrationState state_;
    std::vector<ElementRecord> elements_;
    std::vector<std::int32_t> refs_;
    int ref_count_ = 0;
    bool added_ = false;
    bool showing_ = false;   // the grid is being filled, not edited
    ElementRecord current_;
    SectionWork work_;
    ModelStore arb_;          // the model's arbitrary-type sections, for the steel dialog
    int section_count_ = 0;   // sections registered or staged
    int param_count_ = 0;     // parameter records registered or staged
    ModelDialogContext context_;
    // The shear model dialogs keep their inputs from one add to the next.
    std::unique_ptr<members_ui::CShear_Model> shear_;
    std::unique_ptr<members_ui::CShear_Model_Wood> wood_shear_;
    std::unique_ptr<members_ui::CTruss_Model> truss_;
    std::unique_ptr<members_ui::CCable_Model> cable_;
    std::unique_ptr<IsolationTable> isolation_;   // read from the case at the first bearing
    std::unique_ptr<members_ui::CQuake_Model> quake_;
    std::unique_ptr<members_ui::CAnarogy_M> analogy_;
    std::unique_ptr<members_ui::ElementPageInputs> page_inputs_;   // kept for the sheet's pages
};

// The command 32791: the registration dialog over the store. On OK the
// dialog's elements, element references and special sections replace the
// store's (the arrays grown when they must) and the elements' shape labels
// are made again from their names; returns IDOK then, IDCANCEL with the
// store untouched. The grades chosen are kept in `material` for the next
// run, whose first add asks for the model kind again. The new-model
// command runs it too.
int run_element_registration(ui::Asker& asker, ModelStore& s, const MaterialCatalogue& catalogue,
                             MaterialChoice& material, const ModelDialogContext& context = {});

}  // namespace mw::secdlg
