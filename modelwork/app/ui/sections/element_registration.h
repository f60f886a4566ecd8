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

#include "modelwork/app/ui/sections/element_change_dialog.h"
#include "modelwork/app/ui/sections/material_catalogue.h"
#include "modelwork/app/ui/sections/material_dialog.h"
#include "modelwork/app/ui/sections/section_number_dialog.h"
#include "modelwork/app/ui/sections/slab_dialog.h"
#include "modelwork/app/ui/sections/special_section_dialog.h"
#include "modelwork/app/ui/sections/steel_section_dialog.h"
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
// material choice and the last inputs of each dialog (the steel dialog's
// only for a section change: a new steel element starts afresh).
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
    static SteelDimensions new_element_steel();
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
