// modelwork/app/ui/sections/element_registration.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/element_registration.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "modelwork/app/ui/control/connected_damper_dialog.h"
#include "modelwork/app/ui/control/controller_set_dialog.h"
#include "modelwork/app/ui/control/hysteretic_damper_dialog.h"
#include "modelwork/app/ui/control/tmd_dialog.h"
#include "modelwork/app/ui/control/velocity_damper_dialog.h"
#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/members/optional_section_dialog.h"
#include "modelwork/app/ui/members/wood_shear_dialog.h"
#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/app/ui/sections/beam_spring_dialog.h"
#include "modelwork/app/ui/sections/builtup_dialogs.h"
#include "modelwork/app/ui/sections/registration_fields.h"
#include "modelwork/app/ui/sections/rc_shear_dialog.h"
#include "modelwork/app/ui/sections/rc_section_dialog.h"
#include "modelwork/app/ui/sections/shear_spring_dialogs.h"
#include "modelwork/app/ui/sections/src_section_dialog.h"
#include "modelwork/app/ui/sections/wood_section_dialog.h"
#include "modelwork/sections/arb_sections.h"
#include "modelwork/sections/section_compaction.h"
#include "modelwork/store/shape_labels.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

using namespace registration_fields;

namespace {

constexpr const char* NOT_AVAILABLE = "!! 現在この機能は使用できません";

// The names the grid shows for an element's material code (1 steel, 2 RC,
// 3 SRC, 4 aluminium, 5 wood) and shape code (1 pipe, 2 box, 3 H, 4
// rectangle, 5 circle, 6 wall, 7 arbitrary-type special section); no name
// for 0 or a code the tables do not hold.
std::string material_name(int code)
{
    static const char* const NAMES[5] = {"鉄骨", "鉄筋ｺﾝｸﾘｰﾄ", "鉄骨鉄筋ｺﾝｸﾘｰﾄ", "アルミニウム", "木材"};
    return code >= 1 && code <= 5 ? NAMES[code - 1] : "";
}
std::string shape_name(int code)
{
    static const char* const NAMES[7] = {"鋼管", "角形鋼管", "Ｈ形鋼", "矩形", "円形", "壁", "任意型特殊"};
    return code >= 1 && code <= 7 ? NAMES[code - 1] : "";
}
// The shapes the arbitrary-type steel page offers, in the order its
// indices name: the circle and T shape of the RC sections (4, 5), which
// the steel page refuses, sit before the special section (6).
constexpr const char* STEEL_PAGE_SHAPES[7] = {"鋼管", "角形鋼管", "Ｈ形鋼", "矩形", "円形", "Ｔ形", "任意型特殊"};
constexpr const char* NO_MODULUS = "!! 材料のヤング係数が0のため要素を登録できません。";
constexpr const char* NO_ROOM = "!! 要素データの領域を確保できません。要素は登録されていません。";
constexpr const char* NO_TARGET = "!! 対象データがありません。";
constexpr const char* CREATE_FIRST = "!! 先に「特殊断面作成」ボタンを押して特殊断面を設定して下さい。";

}  // namespace

CDlgData::CDlgData(ui::Asker& asker, const ModelStore& s, const MaterialCatalogue& catalogue,
                   const MaterialChoice& material, const ModelDialogContext& context)
    : ui::Dialog(185, "要素データ登録"), asker_(asker), catalogue_(catalogue), context_(context)
{
    state_.material = material;
    state_.material.model_kind_choice = -1;
    const int n = std::clamp(s.counts.n_element, 0, int(s.element_array.size()));
    elements_.assign(s.element_array.begin(), s.element_array.begin() + n);
    ref_count_ = std::clamp(s.counts.n_element_ref, 0, int(s.element_ref_array.size()));
    refs_.assign(s.element_ref_array.begin(), s.element_ref_array.begin() + ref_count_);
    work_.counts = s.counts;
    work_.sections = s.fiber_section_array;
    work_.parts = s.fiber_part_array;
    work_.params = s.section_param_array;
    work_.arb_sections = s.arb_section_array;
    work_.arb_names = s.arb_section_names;
    work_.arb_params = s.arb_section_params;
    work_.fiber_part_count = s.counts.n_fiber_part;
    arb_.counts = s.counts;
    arb_.arb_section_array = s.arb_section_array;
    arb_.arb_section_names = s.arb_section_names;
    arb_.arb_section_params = s.arb_section_params;
    arb_.arb_title = s.arb_title;
    section_count_ = s.counts.n_fiber_section;
    param_count_ = s.counts.n_section_param;
    span_next(0);
    ui::Grid g = grid(1033, n + 1, 27);
    static const char* const headers[27] = {"", "モデル", "符号", "名称", "材種", "種別", "形状", "断面番号1", "断面番号2",
                                            "断面番号3", "断面番号4", "断面番号5", "mtype", "f_bound", "e01", "e02",
                                            "e03", "e04", "e05", "e06", "e07", "e08", "e09", "e10", "e11", "e12", "e13"};
    for (int c = 0; c < 27; ++c) g.set_text(0, c, headers[c]);
    g.set_editable(true);
    g.widget()->setMinimumSize(760, 300);
    for (int r = 1; r <= n; ++r) show_row(r);
    // Only the label can be edited in the grid, to 7 characters; an edit of
    // any other cell is undone.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (showing_ || row < 1 || row > int(elements_.size())) return;
        if (col == 2) put_text(elements_[std::size_t(row - 1)].name, limited(grid_view(1033).text(row, col), 7));
        show_row(row);
    });
    next_row();
    button(1051, "追加");
    button(4, "変更・削除・復帰");
    button(1078, "材種設定");
    button(1079, "特殊断面作成");
    next_row();
    ok_cancel();
    on_button(1051, [this] { add(); });
    on_button(1079, [this] { create_sections(); });
    on_button(4, [this] { change(); });
    on_button(1078, [this] {
        state_.material.model_kind_choice = -1;
        ensure_material_choice();
    });
}

CDlgData::~CDlgData() = default;

void CDlgData::show_row(int row)
{
    showing_ = true;
    ui::Grid g = grid_view(1033);
    if (g.rows() <= row) g.set_size(row + 1, 27);
    const ElementRecord& e = elements_[std::size_t(row - 1)];
    g.set_text(row, 0, std::to_string(row));
    g.set_text(row, 1, std::to_string(e.m_type));
    g.set_text(row, 2, e.name);
    g.set_text(row, 3, e.description);
    g.set_text(row, 4, material_name(e.unit_flag));
    g.set_text(row, 5, e.label);
    g.set_text(row, 6, shape_name(e.shape_form));
    for (int k = 0; k < 5; ++k) g.set_text(row, 7 + k, std::to_string(e.refs[k]));
    g.set_text(row, 12, std::to_string(e.codes[0]));
    g.set_text(row, 13, std::to_string(e.codes[1]));
    for (int k = 0; k < 13; ++k) g.set_text(row, 14 + k, format_real("%.5f", e.section[k]));
    showing_ = false;
}

bool CDlgData::ensure_material_choice()
{
    if (state_.material.model_kind_choice != -1) return true;
    MaterialChoice start = state_.material;
    start.material_kind = STEEL;
    CDlgMate d(catalogue_, start, work_.counts.n_scom_model);
    if (asker_.dialog(d) != ui::IDOK) return false;
    state_.material = d.choice();
    return true;
}

bool CDlgData::add()
{
    if (!changes_.changes.empty()) {
        asker_.message("!! 要素変更処理を実施しています。\n 変更を確定した後このダイアログを閉じ、再度要素追加処理を行って下さい", "VARDO",
                       ui::MB_OK);
        return false;
    }
    if (!ensure_material_choice()) return false;
    // e02..e13 and the section numbers start empty; e01 and the rest keep
    // the previous element's values, except words 17 to 20: a TMD's
    // frequencies and bandwidths there would be the next member's rigid
    // zones.
    std::fill(current_.section + 1, current_.section + 13, 0.0f);
    std::fill(current_.refs, current_.refs + 5, 0);
    std::fill(current_.end_values, current_.end_values + 4, 0.0f);
    const int choice = state_.material.model_kind_choice;
    bool added = false;
    if (choice == 10 || choice == 11) {
        added = add_floor(choice == 11);
    } else if (choice == 1) {
        added = add_shear_model();
    } else if (choice == 2) {
        added = add_truss_model();
    } else if (choice == 3) {
        added = add_cable_model();
    } else if (choice == 4) {
        added = add_quake_model();
    } else if (choice == 7 || choice == 8) {
        added = add_analogy_model(choice == 7 ? 31 : 32);
    } else if (choice == 12) {
        added = add_velocity_damper();
    } else if (choice == 13) {
        added = add_tmd();
    } else if (choice == 14) {
        added = add_hysteretic_damper();
    } else if (choice == 15) {
        added = add_connected_damper();
    } else if (choice >= 16 && choice <= 19) {
        added = add_control_device(choice);
    } else if (choice == 9) {
        added = add_optional_model();
    } else if (choice == 0 || choice == 5 || choice == 6 || choice > 19) {
        added = add_member();
    } else {
        asker_.message(NOT_AVAILABLE, "VARDO", ui::MB_OK);
    }
    if (!added) return false;
    current_.class_value = current_.m_type >= 2 && current_.m_type <= 10 ? 2.0f : 1.0f;
    current_.state = 0;
    current_.member_count = 0;
    elements_.push_back(current_);
    added_ = true;
    show_row(int(elements_.size()));
    return true;
}

bool CDlgData::change()
{
    if (added_) {
        asker_.message("!! 要素追加処理を実施しています。\n このダイアログを閉じ、再度要素変更処理を行って下さい", "VARDO", ui::MB_OK);
        return false;
    }
    if (!ensure_material_choice()) return false;
    for (const ElementRecord& e : elements_) {
        const int c = section_type_class(e.m_type);
        for (int k = 0; k < std::min(c, 3); ++k)
            if (e.refs[k] < 0) {
                asker_.message("!! 特殊断面データが未定状態です。\n先に「特殊断面作成」を押し、断面を設定して下さい。", "警告",
                               ui::MB_OK | ui::MB_ICONEXCLAMATION);
                return false;
            }
    }
    // The sections a change stages are kept only if the change dialog ends
    // with OK, and so are the changes it records.
    const SectionWork work = work_;
    const int sections = section_count_, params = param_count_;
    CDlgDataChg d(elements_, refs_, ref_count_);
    d.set_section_change(asker_, work_.sections, work_.counts.n_fiber_section, changes_,
                         [this](int kind, ElementRecord& e) {
                             if (kind == 1 || kind == 2 || kind == 3 || kind == 9) return define_steel_section(e);
                             if (kind == 5 || kind == 7 || kind == 8) return std::max(define_rc_section(e, true), 0);
                             if (kind == 4) return std::max(define_wood_section(e, true), 0);
                             if (kind == 6) return std::max(define_src_section(e, true), 0);
                             return 0;
                         });
    if (asker_.dialog(d) != ui::IDOK) {
        work_ = work;
        section_count_ = sections;
        param_count_ = params;
        return false;
    }
    elements_ = d.elements();
    refs_ = d.refs();
    changes_ = d.changes();
    for (int r = 1; r <= int(elements_.size()); ++r) show_row(r);
    return true;
}

bool CDlgData::add_member()
{
    const MaterialChoice& m = state_.material;
    if (m.material_kind == ALUMINIUM) return false;
    // Steel members are built here, with their fibre section when their
    // model has one; arbitrary-type models have a dialog of their own.
    const int sectioned = section_type_class(m.model_code);
    if ((m.material_kind == RC || m.material_kind == SRC) && sectioned != 1) {
        if ((m.material_kind == RC ? define_rc_section(current_, false) : define_src_section(current_, false)) < 0)
            return false;
        current_.m_type = m.model_code;
        current_.unit_flag = m.material_code();
        put_text(current_.label, m.material_text);
        return true;
    }
    if (m.material_kind == WOOD && sectioned != 1) {
        if (define_wood_section(current_, false) < 0) return false;
        current_.m_type = m.model_code;
        current_.unit_flag = m.material_code();
        put_text(current_.label, m.material_text);
        return true;
    }
    if (m.material_kind != STEEL || sectioned == 1) {
        asker_.message(NOT_AVAILABLE, "VARDO", ui::MB_OK);
        return false;
    }
    if (m.steel_grade < 0 || std::size_t(m.steel_grade) >= catalogue_.steel.size()) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return false;
    }
    const MaterialGrade& grade = catalogue_.steel[std::size_t(m.steel_grade)];
    CDlgSteel d(int(elements_.size()) + 1, new_element_steel(), grade.f, &catalogue_, &arb_);
    if (asker_.dialog(d) != ui::IDOK) return false;
    state_.steel = d.dimensions();
    d.fill(current_);
    current_.section[0] = grade.e;
    current_.section[1] = grade.g;
    current_.codes2[0] = m.steel_grade;
    current_.m_type = m.model_code;
    current_.unit_flag = m.material_code();
    put_text(current_.label, m.material_text);
    if (sectioned != 0) {
        const int number = stage_steel_section(d, grade);
        for (int k = 0; k < sectioned; ++k) current_.refs[k] = -number;
    }
    return true;
}

bool CDlgData::add_shear_model()
{
    const int registered = int(elements_.size());
    ElementStaging staged;
    int result = ui::IDCANCEL;
    if (state_.material.material_kind == WOOD) {
        static const members_ui::WoodShearTables no_tables;
        if (!wood_shear_)
            wood_shear_ = std::make_unique<members_ui::CShear_Model_Wood>(context_.wood_shear ? *context_.wood_shear
                                                                                             : no_tables);
        result = wood_shear_->ShowFor(staged, registered);
    } else {
        if (!shear_) shear_ = std::make_unique<members_ui::CShear_Model>();
        result = shear_->ShowFor(staged, registered);
    }
    if (result != ui::IDOK) return false;
    take_staged(staged);
    current_.m_type = 2;
    current_.unit_flag = 99;
    put_text(current_.label, std::string());
    put_text(current_.description, "せん断モデル");
    return true;
}

bool CDlgData::case_available()
{
    if (context_.model_case) return true;
    asker_.message(NOT_AVAILABLE, "VARDO", ui::MB_OK);
    return false;
}

void CDlgData::set_control_element(const std::string& name, int m_type, const char* description)
{
    put_text(current_.name, name);
    current_.m_type = m_type;
    current_.shape_form = 0;
    current_.unit_flag = 99;
    put_text(current_.label, std::string());
    put_text(current_.description, description);
}

bool CDlgData::add_hysteretic_damper()
{
    if (!case_available()) return false;
    // A new design dialog for each add: it numbers its element when it is made.
    control_ui::CDIGSSN d(asker_, *context_.model_case, int(elements_.size()) + 1);
    if (asker_.dialog(d) != ui::IDOK) return false;
    const HystereticElement& h = d.element();
    for (int k = 0; k < 13; ++k) current_.section[k] = h.props[std::size_t(k)];
    current_.nm_type = h.model_code;
    set_control_element(h.label, 8, "履歴減衰型制振モデル");
    return true;
}

bool CDlgData::add_velocity_damper()
{
    if (!case_available()) return false;
    control_ui::CDIG_TMD d(asker_, *context_.model_case, int(elements_.size()) + 1);
    if (asker_.dialog(d) != ui::IDOK) return false;
    const control_ui::VelocityDamperElement& v = d.element();
    float* e = current_.section;
    e[0] = e[8] = float(v.control_type);
    e[1] = v.stiffness;
    e[2] = v.damping1;
    e[3] = v.damping2;
    e[5] = v.relief;
    // The dialog refuses a first damping coefficient below 0.0001.
    e[6] = v.relief / v.damping1;
    e[12] = float(v.device_type);
    current_.nm_type = v.direction + 1;
    set_control_element(v.label, 6, "速度依存型制振モデル");
    return true;
}

bool CDlgData::add_tmd()
{
    if (!case_available()) return false;
    control_ui::CDIGTMD d(asker_, *context_.model_case, int(elements_.size()) + 1);
    if (asker_.dialog(d) != ui::IDOK) return false;
    const control_ui::TmdElementDesign& t = d.design();
    float* e = current_.section;
    // The axial row, then the row across it; the spring stiffnesses times
    // 1000, as the solver's spring reads them back by 0.001.
    e[0] = t.row1[0];
    e[1] = t.row1[1] * 1000.0f;
    e[2] = t.row1[2];
    e[3] = t.row1[3];
    e[4] = t.row1[4];
    e[5] = t.row2[1] * 1000.0f;
    e[6] = t.row2[2];
    e[7] = t.row2[3];
    e[8] = t.row2[4];
    e[9] = t.other_stiffness;
    e[10] = e[11] = e[12] = 0.0f;
    current_.nm_type = t.damper_type + 1;
    current_.end_values[0] = t.row1[5];
    current_.end_values[1] = t.row1[6];
    current_.end_values[2] = t.row2[5];
    current_.end_values[3] = t.row2[6];
    current_.refs[4] = t.selection == 1 ? t.dampers : 0;
    set_control_element(t.label, 7, "TMD・MTMD制振");
    return true;
}

bool CDlgData::add_connected_damper()
{
    if (!case_available()) return false;
    control_ui::Dig_RENKETU d(asker_, *context_.model_case, int(elements_.size()) + 1);
    if (asker_.dialog(d) != ui::IDOK) return false;
    const control_ui::ConnectedDamperElement& r = d.element();
    // The coupling spring reads its stiffness from the second value.
    current_.section[0] = 0.0f;
    current_.section[1] = float(r.k0);
    current_.section[2] = float(r.c0);
    current_.nm_type = 1;
    set_control_element(r.label, 9, "パッシブ連結制振");
    return true;
}

bool CDlgData::add_control_device(int choice)
{
    const auto set = std::find_if(CONTROLLER_SETS.begin(), CONTROLLER_SETS.end(),
                                  [choice](const ControllerSet& c) { return c.element_class == choice; });
    if (set == CONTROLLER_SETS.end()) return false;
    control_ui::ControllerSetDialog d(asker_, *set, int(elements_.size()) + 1);
    if (asker_.dialog(d) != ui::IDOK) return false;
    set_control_element(d.name(), set->model_type, set->description);
    return true;
}

void CDlgData::fill_material_page_inputs(members_ui::ElementPageInputs& in) const
{
    const MaterialChoice& m = state_.material;
    auto in_range = [](int k, std::size_t n) { return k >= 0 && std::size_t(k) < n; };
    auto text = [](float v) { return ui::real_text(v); };
    const MaterialGrade* steel = in_range(m.steel_grade, catalogue_.steel.size()) ? &catalogue_.steel[std::size_t(m.steel_grade)]
                                                                                 : nullptr;
    const MaterialGrade* concrete =
        in_range(m.concrete_grade, catalogue_.concrete.size()) ? &catalogue_.concrete[std::size_t(m.concrete_grade)] : nullptr;
    if (steel) {
        in.steel_e = steel->e;
        in.steel_f = steel->f;
        // The steel's property row of the fibre rule: G, E, the second
        // stiffness and the strength in the places the SRC page reads.
        in.src.steel = {steel->g, steel->e, steel->e2, steel->e2, steel->e, steel->e2, steel->e2,
                        steel->f, steel->f,  steel->f,  steel->f};
    }
    // The RC pages' tables at their column positions. Bars: 2 the
    // designation, 3 one bar's area. A rebar grade: 1 its name, 2 E, 3 G,
    // 7 the second stiffness, 8 the yield strength, 9 its bars (1 deformed,
    // 2 round).
    RcPageTables& rc = in.rc;
    const std::vector<BarSize>* bars[2] = {&catalogue_.deformed, &catalogue_.round};
    for (std::size_t k = 0; k < 2; ++k) {
        rc.bars[k].assign(1, std::vector<std::string>(4));
        for (const BarSize& b : *bars[k]) rc.bars[k].push_back({"", "", b.name, text(b.area)});
    }
    auto rebar_row = [&](const RebarGrade& g) {
        std::vector<std::string> row(10);
        row[1] = g.name;
        row[2] = text(g.e);
        row[3] = text(g.g);
        row[7] = text(g.e2);
        row[8] = text(g.fy);
        row[9] = std::to_string(g.kind);
        return row;
    };
    rc.rebar_grades.assign(1, std::vector<std::string>(10));
    for (const RebarGrade& g : catalogue_.rebar) rc.rebar_grades.push_back(rebar_row(g));
    // The wall dialog's tables: the rebar grades as the RC page has them (1
    // the name, 9 the bar kind), the bars with their name in column 1 and
    // one bar's area in column 3.
    in.spandrel.materials = rc.rebar_grades;
    for (std::size_t k = 0; k < 2; ++k) {
        in.spandrel.bars[k].assign(1, std::vector<std::string>(4));
        for (const BarSize& b : *bars[k]) in.spandrel.bars[k].push_back({"", b.name, "", text(b.area)});
    }
    for (std::size_t k = 0; k < 3; ++k) {
        rc.rebar[k].clear();
        in.src.rebar[k] = {};
        if (!in_range(m.rebar_grade[k], catalogue_.rebar.size())) continue;
        const RebarGrade& g = catalogue_.rebar[std::size_t(m.rebar_grade[k])];
        rc.rebar[k] = rebar_row(g);
        // The bar's property row of the fibre rule; the shear bars carry no
        // strength of their own in word 3.
        in.src.rebar[k] = {g.g, g.e, g.e2, k == 2 ? 0.0f : g.fy, g.e, g.e2, 0.0f, g.fy, 0.0f, g.fy, 0.0f};
    }
    // The concrete: 5 G, 6 Fc, 7..10 AK_1..AK_4, 11..15 Q_1..Q_5, 16 the
    // value its fibre records carry, 19 the modular ratio, 20, 21 the
    // divisions.
    rc.concrete.clear();
    if (concrete) {
        const ConcreteModelParams& c = concrete->curve;
        rc.concrete.assign(22, "");
        const float values[12] = {concrete->g, concrete->f, c.ak1, c.ak2, c.ak3, c.ak4,
                                  c.q1,        c.q2,        c.q3,  c.q4,  c.q5,  concrete->extra};
        for (int k = 0; k < 12; ++k) rc.concrete[std::size_t(5 + k)] = text(values[k]);
        rc.concrete[19] = std::to_string(concrete->modular_ratio);
        rc.concrete[20] = text(concrete->div_z);
        rc.concrete[21] = text(concrete->div_y);
        in.concrete_e = concrete->e;
        in.concrete_g = concrete->g;
        in.src.concrete_e = concrete->e;
    }
    // The shape codes of the member sections: a rectangle (and a T beam,
    // a rectangle with its slab) 4, a circle 5.
    rc.rectangle_code = rc.tee_code = 4;
    rc.circle_code = 5;
    // Timber: the species and their grade values; the page counts species
    // from 1.
    in.wood.species.clear();
    in.wood.names.clear();
    in.wood.log_strength.clear();
    for (const WoodSpecies& w : catalogue_.wood) {
        in.wood.species.push_back(w.row);
        in.wood.names.push_back(w.name);
        in.wood.log_strength.push_back(w.log_strength);
    }
    in.wood.rectangle_code = 4;
    in.wood_species = m.wood_species + 1;
    in.wood_grade_index = m.wood_grade;
}

namespace {

// The chosen materials as the RC springs read them, from the rows the
// pages were given: the concrete (6 Fc), the main (first), horizontal
// (second) and column (third) bar grades (2 E, 8 yield strength).
WallMaterials spring_materials(const members_ui::ElementPageInputs& in)
{
    const RcPageTables& t = in.rc;
    WallMaterials m;
    m.concrete_fc = float(rc_cell(t.concrete, 6));
    m.concrete_compressive = -m.concrete_fc;
    m.concrete_ec = in.concrete_e;
    m.concrete_g = in.concrete_g;
    m.main_bar_es = float(rc_cell(t.rebar[0], 2));
    m.main_bar_yield = float(rc_cell(t.rebar[0], 8));
    m.shear_bar_yield = float(rc_cell(t.rebar[1], 8));
    m.column_bar_yield = float(rc_cell(t.rebar[2], 8));
    return m;
}

// The yield strength of a wall's bar grade (list row `grade` of the
// wall dialog's grades, column 8), 0 without one.
float wall_grade_strength(const members_ui::ElementPageInputs& in, int grade)
{
    const auto& rows = in.spandrel.materials;
    return grade >= 0 && std::size_t(grade + 1) < rows.size() ? float(rc_cell(rows[std::size_t(grade + 1)], 8)) : 0.0f;
}

// The RC section last applied as the shear strength dialog reads it.
RcShearInput rc_shear_input(int member_type, const RcPublished& rc, const members_ui::ElementPageInputs& in)
{
    const RcPageInput& s = rc.in;
    const RcPageTables& t = in.rc;
    const WallMaterials m = spring_materials(in);
    RcShearInput r;
    r.member_type = member_type;
    r.shape = s.shape;
    r.width = s.b;
    r.depth = s.d;
    r.cover = s.cover;
    r.count = s.main1;
    r.bar_area = float(rc_bar_area(t, 0, s.main_choice));
    r.shear_bar_area = float(rc_bar_area(t, 2, s.shear_choice));
    r.main_bars = rc.result.bars;
    r.pitch = s.pitch;
    r.transformed_area = rc.result.values[2];
    r.shear_reinf_type = s.shear_type;
    r.fc = m.concrete_fc;
    r.g = m.concrete_g;
    r.fyh = float(rc_cell(t.rebar[2], 8));
    r.modular_ratio = int(rc_cell(t.concrete, 19));
    r.ts = s.ts;
    r.slab_length = s.slab_width;
    // The beam's walls as the wall dialog confirmed them: their size, the
    // pitch and one vertical bar of their vertical bars, two legs when
    // staggered or double, their horizontal bars' total area and their
    // grade's yield strength.
    const SpandrelWallData& w = s.walls;
    r.wall_kind = w.walls.kind;
    const AttachedWall& up = w.walls.wall[0];
    const AttachedWall& low = w.walls.wall[1];
    r.h1 = up.height, r.t1 = up.thickness, r.p1 = up.pitch, r.a1 = w.vertical_bar[0];
    r.h2 = low.height, r.t2 = low.thickness, r.p2 = low.pitch, r.a2 = w.vertical_bar[1];
    r.legs1 = up.arrangement == 1 || up.arrangement == 2 ? 2 : 1;
    r.legs2 = low.arrangement == 1 || low.arrangement == 2 ? 2 : 1;
    r.a1h = w.horizontal_area[0];
    r.a2h = w.horizontal_area[1];
    r.wall1_yield = wall_grade_strength(in, up.material);
    r.wall2_yield = wall_grade_strength(in, low.material);
    return r;
}

// The beam last applied as the beam bending spring reads it: its bars top
// (upper) and bottom (lower), the equivalent modulus and stiffness about y.
BeamSpringInput beam_spring_input(const RcPublished& rc, const members_ui::ElementPageInputs& in)
{
    const RcPageInput& s = rc.in;
    const double bar = rc_bar_area(in.rc, 0, s.main_choice);
    BeamSpringInput r;
    r.b = s.b;
    r.d = s.d;
    r.ts = s.ts;
    r.slab_width = s.slab_width;
    r.slab_kind = s.shape == kRcTee ? 1 : 2;
    r.at_upper = float(bar * s.main1[0]);
    r.at_lower = float(bar * s.main1[1]);
    r.sigma_y = float(rc_cell(in.rc.rebar[0], 8));
    const float iy = rc.result.values[4];
    r.ze = s.d > 0 ? 2 * iy / s.d : 0.0f;
    r.ei = double(in.concrete_e) * iy;
    // The walls: their kind and place, size, horizontal bars and grades.
    const SpandrelWallData& w = s.walls;
    r.wall_kind = w.walls.kind;
    r.wall_variant = w.walls.position;
    r.spandrel_t = w.walls.wall[0].thickness;
    r.spandrel_h = w.walls.wall[0].height;
    r.hanging_t = w.walls.wall[1].thickness;
    r.hanging_h = w.walls.wall[1].height;
    r.spandrel_bars = w.horizontal_area[0];
    r.hanging_bars = w.horizontal_area[1];
    r.spandrel_strength = wall_grade_strength(in, w.walls.wall[0].material);
    r.hanging_strength = wall_grade_strength(in, w.walls.wall[1].material);
    r.section_kind = s.slab_side;   // the slab to the right (0), the left (1) or both sides (2)
    return r;
}

}  // namespace

void CDlgData::fill_steel_page_inputs(members_ui::ElementPageInputs& in)
{
    in.steel_shapes.assign(std::begin(STEEL_PAGE_SHAPES), std::end(STEEL_PAGE_SHAPES));
    // The catalogue rows at the page's column positions: 3 the name, 9 to
    // 16 the catalogue's section values (A, J, I1, I2, Zp1, Zp2 and the
    // areas before the shear form factors), a pipe's D and t in 20 and 21,
    // a box's or H's B, H, t1, t2 in 21 to 24, and the fibre rule and
    // division counts (8, 19, 20) those of the registration's own steel
    // fibre sections.
    const std::vector<SteelSize>* sizes[3] = {&catalogue_.pipes, &catalogue_.boxes, &catalogue_.h_shapes};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& rows = in.steel_catalogues[k];
        rows.assign(1, std::vector<std::string>(25));
        for (const SteelSize& z : *sizes[k]) {
            std::vector<std::string> row(25);
            row[3] = z.name;
            for (std::size_t v = 0; v < z.values.size(); ++v) row[9 + v] = z.values[v];
            const SteelFibreStart f = steel_fibre_start(int(k), z);
            row[8] = ui::real_text(f.rule);
            if (k == 0) {
                row[19] = std::to_string(f.divisions1);
                row[20] = ui::real_text(z.h);
                row[21] = ui::real_text(z.tw);
            } else {
                row[19] = std::to_string(f.divisions1);
                row[20] = std::to_string(f.divisions2);
                row[21] = ui::real_text(z.b);
                row[22] = ui::real_text(z.h);
                row[23] = ui::real_text(z.tw);
                row[24] = ui::real_text(z.tf);
            }
            rows.push_back(std::move(row));
        }
    }
    // The page's dimensions (a pipe's d and t, a box's or H's h, b, t1, t2,
    // a rectangle's depth d and b) through the registration's own dialogs.
    in.steel_build_up = [this](int shape, mw::SteelDimensions& d) {
        SteelDimensions dims;
        dims.shape = shape;
        dims.h = float(shape == 0 || shape == 3 ? d.d : d.h);
        dims.b = float(d.b);
        dims.tw = float(shape == 0 ? d.t : d.t1);
        dims.tf = float(d.t2);
        std::unique_ptr<BuiltUpSection> dialog = built_up_dialog(shape, dims);
        if (asker_.dialog(*dialog) != ui::IDOK || !dialog->confirmed) return false;
        const SteelDimensions& r = dialog->dimensions();
        d = mw::SteelDimensions{};
        if (shape == 0) {
            d.d = r.h;
            d.t = r.tw;
        } else if (shape == 3) {
            d.d = r.h;
            d.b = r.b;
        } else {
            d.h = r.h;
            d.b = r.b;
            d.t1 = r.tw;
            d.t2 = r.tf;
        }
        return true;
    };
    in.concrete_hysteresis = [this](int mode, ConcreteModelParams& confined, ConcreteModelParams& unconfined,
                                    bool& set_by_user) {
        CDlgRireki d(mode, confined, unconfined);
        if (asker_.dialog(d) != ui::IDOK) return false;
        confined = d.confined();
        unconfined = d.unconfined();
        set_by_user = d.set_by_user();
        return true;
    };
    // The special shape through the choice dialog, its properties those the
    // steel dialog takes.
    in.steel_special = [this](mw::SteelSpecial& special) {
        ArbSectionChoice choice;
        choice.index = std::max(special.index, 0);
        choice.kappa_y = special.kappa1;
        choice.kappa_z = special.kappa2;
        CDig_set_tokudan d(asker_, arb_, choice);
        if (asker_.dialog(d) != ui::IDOK) return false;
        const ArbSectionChoice& c = d.choice();
        mw::SteelSpecial s;
        s.index = c.index;
        s.count = c.index >= 0 && c.index < int(arb_.arb_section_array.size())
                      ? std::clamp(arb_.arb_section_array[std::size_t(c.index)].words[1], 0, 10)
                      : 0;
        std::copy(c.values.begin(), c.values.begin() + s.count, s.params.begin());
        s.kappa1 = c.kappa_y;
        s.kappa2 = c.kappa_z;
        const std::vector<float> values(s.params.begin(), s.params.end());
        ARB_SECTION_PROPERTIES(s.a, s.iy, s.iz, s.j, s.zpy, s.zpz, values, s.index, arb_.arb_section_array,
                               arb_.arb_section_names, arb_.arb_section_params, s.origin);
        special = s;
        return true;
    };
    // The spring page's RC springs, over the section the RC or shear-wall
    // page last applied and the materials of the moment.
    in.wall_spring = [this, &in](int which, const WallSectionBlock& wall, const WallSpringSource& source,
                                 std::array<double, 8>& values, bool& solver_axial) {
        const WallMaterials m = spring_materials(in);
        values = {};
        solver_axial = false;
        if (which == 0) {
            CDlgROJiku d(asker_, wall, m);
            if (asker_.dialog(d) != ui::IDOK || !d.confirmed()) return false;
            const WallAxialSpring& a = d.spring();
            values = {a.kt1, a.kt2, a.ny, a.nc1, a.kc1, a.kc2, 0, 0};
            return true;
        }
        if (which == 1) {
            CDlgROMage d(asker_, wall, source.inertia_own, source.inertia_other, m);
            if (asker_.dialog(d) != ui::IDOK || !d.confirmed()) return false;
            const WallBendingSpring& b = d.spring();
            values = {b.k1, b.k2, b.k3, b.mc, b.my, b.mc_axial, b.my_axial, b.my_axial2};
            solver_axial = d.solver_axial();
            return true;
        }
        WallShearBars bars;
        bars.count = source.horizontal_count;
        bars.arrangement = source.arrangement;
        bars.area = source.horizontal_area;
        bars.pitch = source.pitch;
        bars.equivalent_area_own = source.area_own;
        bars.equivalent_area_other = source.area_other;
        CDlgROSendan d(asker_, wall, bars, m);
        if (asker_.dialog(d) != ui::IDOK || !d.confirmed()) return false;
        const ShearSkeleton& k = d.skeleton();
        values = {k.k1, k.k2, k.k3, k.qc, k.qy, k.qu, k.qy_axial, k.qc_axial};
        solver_axial = d.solver_axial();
        return true;
    };
    in.rc_shear = [this, &in](int member_type, const RcPublished& rc, std::array<double, 11>& y,
                              std::array<double, 11>& z) {
        CDlgRCShear d(asker_, rc_shear_input(member_type, rc, in));
        if (asker_.dialog(d) != ui::IDOK || !d.confirmed()) return false;
        y = d.block(0);
        z = d.block(1);
        return true;
    };
    in.beam_bending = [this, &in](const RcPublished& rc, BeamBendingSpring& kept, std::array<double, 7>& values) {
        const BeamSpringInput b = beam_spring_input(rc, in);
        kept.my_lower = kept.my_upper = rc.result.values[11];
        recalculate_bending_spring(kept, b.ei);
        Dig_r_o_ss_mage d(b, kept);
        if (asker_.dialog(d) != ui::IDOK || !d.accepted()) return false;
        kept = d.spring();
        values = {kept.k1, kept.k2, kept.k3, kept.mc_upper, kept.my_upper, kept.mc_lower, kept.my_lower};
        return true;
    };
}

bool CDlgData::add_optional_model()
{
    const MaterialChoice& m = state_.material;
    if (!context_.any_models || (m.material_kind != STEEL && m.material_kind != RC && m.material_kind != SRC &&
                                 m.material_kind != WOOD)) {
        if (m.material_kind != ALUMINIUM) asker_.message(NOT_AVAILABLE, "VARDO", ui::MB_OK);
        return false;
    }
    if (section_count_ != work_.counts.n_fiber_section) {
        asker_.message(CREATE_FIRST, "VARDO", ui::MB_OK);
        return false;
    }
    // The step works on a store: one made of the dialog's copies, whose
    // arrays the dialog takes back when the element was added.
    ModelStore scratch;
    scratch.counts = work_.counts;
    scratch.counts.n_element = int(elements_.size());
    scratch.counts.n_element_ref = int(refs_.size());
    scratch.element_array = elements_;
    scratch.element_ref_array = refs_;
    scratch.fiber_section_array = work_.sections;
    scratch.section_param_array = work_.params;
    if (!page_inputs_) {
        page_inputs_ = std::make_unique<members_ui::ElementPageInputs>();
        fill_steel_page_inputs(*page_inputs_);
        // The isolator pages' hysteresis sets: their names, and whether
        // each is a Kikuchi set (first division count -1), a modified
        // bilinear one (1 and more) or fits both (0).
        const IsolationTable& sets = isolation_sets();
        page_inputs_->isolation = &sets;
        for (int k = 0; k < std::min(sets.n, int(sets.element.size())); ++k) {
            const IsolationElement& e = sets.element[std::size_t(k)];
            page_inputs_->isolator_set_names.emplace_back(text::rtrim(e.subtitle));
            page_inputs_->spring.isolator_indicators.push_back(e.row[0].divisions);
        }
    }
    // The records the pages make follow those registered and staged.
    page_inputs_->spring.section_param_count = param_count_;
    page_inputs_->spring.fiber_part_count = work_.fiber_part_count;
    page_inputs_->arb_section_count = arb_.counts.n_arb_section;
    fill_material_page_inputs(*page_inputs_);
    if (members_ui::run_optional_section(asker_, scratch, *context_.any_models, m.material_code(), m.wall_use,
                                         m.material_text, *page_inputs_) != ui::IDOK)
        return false;
    const int n = scratch.counts.n_element;
    if (n != int(elements_.size()) + 1) return false;
    current_ = scratch.element_array[std::size_t(n - 1)];
    // An elastic section (kinds 1 and 20) takes the material's moduli and
    // grade as a member element of the material does.
    bool elastic = false;
    for (const AnyModelSlot& slot : context_.any_models->models)
        if (slot.defined && slot.number == current_.m_type)
            for (int k = 0; k < std::min(slot.n, MAX_INTERNAL); ++k)
                elastic = elastic || slot.kind[std::size_t(k)] == 1 || slot.kind[std::size_t(k)] == 20;
    if (elastic) {
        const auto in_range = [](int k, std::size_t size) { return k >= 0 && std::size_t(k) < size; };
        if (m.material_kind == STEEL && in_range(m.steel_grade, catalogue_.steel.size())) {
            const MaterialGrade& g = catalogue_.steel[std::size_t(m.steel_grade)];
            current_.section[0] = g.e;
            current_.section[1] = g.g;
            current_.codes2[0] = m.steel_grade;
        } else if ((m.material_kind == RC || m.material_kind == SRC) &&
                   in_range(m.concrete_grade, catalogue_.concrete.size())) {
            const MaterialGrade& g = catalogue_.concrete[std::size_t(m.concrete_grade)];
            current_.section[0] = g.e;
            current_.section[1] = g.g;
            current_.codes2[1] = m.concrete_grade;
        } else if (m.material_kind == WOOD) {
            current_.codes2[4] = m.wood_species;
        }
    }
    refs_.assign(scratch.element_ref_array.begin(), scratch.element_ref_array.begin() + scratch.counts.n_element_ref);
    work_.sections = std::move(scratch.fiber_section_array);
    work_.params = std::move(scratch.section_param_array);
    work_.counts.n_fiber_section = section_count_ = scratch.counts.n_fiber_section;
    work_.counts.n_section_param = param_count_ = scratch.counts.n_section_param;
    return true;
}

// A new element is a section of its own: its dialog opens without a code,
// on the first size of the default shape, never on the previous element's
// label and size, whose code the user would type behind.
SteelDimensions CDlgData::new_element_steel()
{
    SteelDimensions fresh;
    fresh.size = 0;
    return fresh;
}

bool CDlgData::run_steel_dialog(ElementRecord& e, const MaterialGrade*& grade)
{
    const MaterialChoice& m = state_.material;
    if (m.steel_grade < 0 || std::size_t(m.steel_grade) >= catalogue_.steel.size()) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return false;
    }
    grade = &catalogue_.steel[std::size_t(m.steel_grade)];
    CDlgSteel d(int(elements_.size()) + 1, new_element_steel(), grade->f, &catalogue_);
    if (asker_.dialog(d) != ui::IDOK) return false;
    state_.steel = d.dimensions();
    d.fill(e);
    e.section[0] = grade->e;
    e.section[1] = grade->g;
    e.codes2[0] = m.steel_grade;
    return true;
}

void CDlgData::take_staged(const ElementStaging& staged)
{
    for (int k = 0; k < 13; ++k) current_.section[k] = staged.e[std::size_t(k)];
    current_.nm_type = staged.ntype;
    current_.shape_form = staged.kei;
    put_text(current_.name, staged.label);
}

bool CDlgData::add_truss_model()
{
    ElementRecord steel = current_;
    const MaterialGrade* grade = nullptr;
    if (!run_steel_dialog(steel, grade)) return false;
    // An axial member: e03 the area, e04 the weak-axis second moment (the
    // beam's z value), the strong-axis one (the beam's y value) kept for
    // the truss dialog's "強軸"; e05..e13 stay empty for the truss dialog.
    const float strong = steel.section[4];
    current_.section[0] = grade->e;
    current_.section[1] = grade->e2;
    current_.section[2] = steel.section[2];
    current_.section[3] = steel.section[5];
    current_.section[4] = grade->f;
    std::memcpy(current_.name, steel.name, sizeof current_.name);
    current_.shape_form = steel.shape_form;
    current_.codes2[0] = steel.codes2[0];
    if (!truss_) truss_ = std::make_unique<members_ui::CTruss_Model>();
    ElementStaging staged;
    for (int k = 0; k < 13; ++k) staged.e[std::size_t(k)] = current_.section[k];
    staged.ntype = current_.nm_type;
    const members_ui::TrussSection section{grade->e, grade->e2, grade->f, strong};
    if (truss_->ShowForSection(1, staged, section, int(elements_.size())) != ui::IDOK) return false;
    for (int k = 0; k < 13; ++k) current_.section[k] = staged.e[std::size_t(k)];
    current_.nm_type = staged.ntype;
    current_.m_type = 3;
    current_.unit_flag = 1;
    put_text(current_.label, state_.material.material_text);
    put_text(current_.description, "トラスモデル");
    return true;
}

bool CDlgData::add_cable_model()
{
    if (!cable_) cable_ = std::make_unique<members_ui::CCable_Model>();
    // A cable of another type than the slip bilinear one has ntype 0, not
    // the previous element's code.
    ElementStaging staged;
    if (cable_->ShowFor(staged, int(elements_.size()), kCableModelTypes) != ui::IDOK) return false;
    take_staged(staged);
    current_.m_type = 4;
    current_.unit_flag = 99;
    put_text(current_.label, std::string());
    put_text(current_.description, "ケーブルモデル");
    return true;
}

const IsolationTable& CDlgData::isolation_sets()
{
    if (!isolation_) {
        // The property sets of the modified bilinear and Kikuchi bearings
        // are the case's; without a readable "mensin" there are none.
        isolation_ = std::make_unique<IsolationTable>();
        if (context_.model_case) {
            ReadReport report;
            READ_MENSIN_MW(*context_.model_case, *isolation_, report);
            if (report.status != 0) *isolation_ = IsolationTable{};
        }
    }
    return *isolation_;
}

bool CDlgData::add_quake_model()
{
    if (!quake_) quake_ = std::make_unique<members_ui::CQuake_Model>(isolation_sets());
    ElementStaging staged;
    if (quake_->ShowFor(staged, int(elements_.size())) != ui::IDOK) return false;
    take_staged(staged);
    current_.m_type = 5;
    current_.unit_flag = 99;
    put_text(current_.label, std::string());
    put_text(current_.description, "免震モデル");
    return true;
}

bool CDlgData::prepare_analogy_material()
{
    const MaterialChoice& m = state_.material;
    // The section dialogs stage a section when the model has special
    // sections; the analogy element's one section is the analogy dialog's,
    // so whatever they staged is taken back.
    const SectionWork work = work_;
    const int sections = section_count_, params = param_count_;
    bool ok = false;
    if (m.material_kind == STEEL) {
        const MaterialGrade* grade = nullptr;
        ok = run_steel_dialog(current_, grade);
    } else if (m.material_kind == RC) {
        ok = define_rc_section(current_, false) >= 0;
    } else if (m.material_kind == SRC) {
        ok = define_src_section(current_, false) >= 0;
    } else if (m.material_kind == WOOD) {
        ok = define_wood_section(current_, false) >= 0;
    } else if (m.material_kind != ALUMINIUM) {
        asker_.message(NOT_AVAILABLE, "VARDO", ui::MB_OK);
    }
    work_ = work;
    section_count_ = sections;
    param_count_ = params;
    std::fill(current_.refs, current_.refs + 5, 0);
    if (ok) {
        current_.unit_flag = m.material_code();
        put_text(current_.label, m.material_text);
    }
    return ok;
}

bool CDlgData::add_analogy_model(int model)
{
    // The element's section is registered with it, so it would take the
    // number of a staged section that waits.
    if (section_count_ != work_.counts.n_fiber_section) {
        asker_.message(CREATE_FIRST, "VARDO", ui::MB_OK);
        return false;
    }
    // The analogy dialog opens also when the section dialog was cancelled:
    // its stiffnesses can be typed.
    prepare_analogy_material();
    if (!analogy_) analogy_ = std::make_unique<members_ui::CAnarogy_M>();
    ElementStaging staged;
    for (int k = 0; k < 13; ++k) staged.e[std::size_t(k)] = current_.section[k];
    members_ui::RegistrationCounts counts{int(elements_.size()) + 1, section_count_, work_.fiber_part_count,
                                          param_count_};
    FiberSectionRecord header;
    SectionParamRecord part;
    if (analogy_->ShowFor(staged, counts, header, part) != ui::IDOK) return false;
    const int number = stage_section(header, &part, 1);
    work_.counts.n_fiber_section = section_count_;
    work_.counts.n_section_param = param_count_;
    for (int k = 0; k < section_type_class(model); ++k) current_.refs[k] = number;
    current_.m_type = model;
    put_text(current_.label, std::string());
    put_text(current_.description, "アナロジーモデル");
    return true;
}

int CDlgData::define_steel_section(ElementRecord& e)
{
    const MaterialChoice& m = state_.material;
    if (m.steel_grade < 0 || std::size_t(m.steel_grade) >= catalogue_.steel.size()) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return 0;
    }
    const MaterialGrade& grade = catalogue_.steel[std::size_t(m.steel_grade)];
    // The dialog starts from the element's label: its prefix the use, the
    // rest the code.
    SteelDimensions dims = state_.steel;
    const std::string label = e.name;
    dims.use = label.empty() ? 1 : label[0] == 'G' ? 0 : label[0] == 'B' ? 2 : 1;
    dims.label = label.size() > 1 ? limited(label.substr(1), 8) : std::string();
    CDlgSteel d(int(elements_.size()), dims, grade.f, &catalogue_, &arb_);
    if (asker_.dialog(d) != ui::IDOK) return 0;
    state_.steel = d.dimensions();
    const int nm_type = e.nm_type;
    d.fill(e);
    e.nm_type = nm_type;
    return stage_steel_section(d, grade);
}

int CDlgData::define_rc_section(ElementRecord& e, bool change)
{
    const MaterialChoice& m = state_.material;
    const int grade = m.concrete_grade;
    if (grade < 0 || std::size_t(grade) >= catalogue_.concrete.size() || !(catalogue_.concrete[std::size_t(grade)].e > 0)) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return -1;
    }
    // A change opens the dialog for the element's label and use.
    if (change) set_label(state_.rc, e.name);
    const RcTarget target{change ? e.m_type : m.model_code, int(elements_.size()) + (change ? 0 : 1), section_count_,
                          param_count_, work_.fiber_part_count};
    CDlgRC d(asker_, catalogue_, m, state_.rc, target, change);
    if (asker_.dialog(d) != ui::IDOK) return -1;
    state_.rc = d.state();
    const RcStaging& st = d.staging();
    const MaterialGrade& concrete = catalogue_.concrete[std::size_t(grade)];
    std::memcpy(e.name, st.element.name, sizeof e.name);
    std::memcpy(e.description, st.element.description, sizeof e.description);
    e.shape_form = st.element.shape_form;
    std::copy(st.element.section + 2, st.element.section + 13, e.section + 2);
    if (!change) {
        e.section[0] = concrete.e;
        e.section[1] = concrete.g;
        e.codes2[1] = grade;
        std::copy(st.element.refs, st.element.refs + 5, e.refs);
    }
    return st.has_section ? stage_section(st.header, st.params, 4) : 0;
}

int CDlgData::define_src_section(ElementRecord& e, bool change)
{
    const MaterialChoice& m = state_.material;
    const int grade = m.concrete_grade;
    if (grade < 0 || std::size_t(grade) >= catalogue_.concrete.size() || !(catalogue_.concrete[std::size_t(grade)].e > 0)) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return -1;
    }
    const RcTarget target{change ? e.m_type : m.model_code, int(elements_.size()) + (change ? 0 : 1), section_count_,
                          param_count_, work_.fiber_part_count};
    CDlgSRC d(asker_, catalogue_, m, state_.src, target);
    if (asker_.dialog(d) != ui::IDOK) return -1;
    state_.src = d.state();
    const RcStaging& st = d.staging();
    const MaterialGrade& concrete = catalogue_.concrete[std::size_t(grade)];
    std::memcpy(e.name, st.element.name, sizeof e.name);
    std::memcpy(e.description, st.element.description, sizeof e.description);
    e.shape_form = st.element.shape_form;
    std::copy(st.element.section + 2, st.element.section + 13, e.section + 2);
    e.nm_type = 0;
    if (!change) {
        e.section[0] = concrete.e;
        e.section[1] = concrete.g;
        e.codes2[1] = grade;
        std::copy(st.element.refs, st.element.refs + 5, e.refs);
    }
    return st.has_section ? stage_section(st.header, st.params, 6) : 0;
}

int CDlgData::define_wood_section(ElementRecord& e, bool change)
{
    const MaterialChoice& m = state_.material;
    if (change) {
        const std::string label = e.name;
        state_.wood.use = !label.empty() && label[0] == 'C' ? 1 : 0;
        state_.wood.label = label.size() > 1 ? limited(label.substr(1), 7) : std::string();
    }
    const int model = change ? e.m_type : m.model_code;
    CDlgWood first(asker_, catalogue_, m, state_.wood, model, int(elements_.size()) + (change ? 0 : 1), section_count_);
    if (asker_.dialog(first) != ui::IDOK) return -1;
    state_.wood = first.state();
    CDlgWood_Next second(state_.wood, first.staging(), param_count_, work_.fiber_part_count);
    if (asker_.dialog(second) != ui::IDOK) return -1;
    const WoodStaging& st = second.staging();
    std::memcpy(e.name, st.element.name, sizeof e.name);
    std::memcpy(e.description, st.element.description, sizeof e.description);
    e.shape_form = st.element.shape_form;
    // A change keeps the element's moduli; an add takes the section's.
    std::copy(st.element.section + (change ? 2 : 0), st.element.section + 13, e.section + (change ? 2 : 0));
    if (!change) {
        std::copy(st.element.refs, st.element.refs + 5, e.refs);
        e.codes2[4] = m.wood_species;
    }
    return st.has_section ? stage_section(st.header, st.params.data(), int(st.params.size())) : 0;
}

int CDlgData::stage_section(const FiberSectionRecord& header, const SectionParamRecord* params, int count)
{
    const int number = ++section_count_;
    if (work_.sections.size() < std::size_t(number)) work_.sections.resize(std::size_t(number));
    work_.sections[std::size_t(number - 1)] = header;
    work_.sections[std::size_t(number - 1)].values[18] = float(param_count_ + 1);
    if (work_.params.size() < std::size_t(param_count_ + count)) work_.params.resize(std::size_t(param_count_ + count));
    for (int k = 0; k < count; ++k) work_.params[std::size_t(param_count_ + k)] = params[k];
    param_count_ += count;
    return number;
}

int CDlgData::stage_steel_section(const CDlgSteel& d, const MaterialGrade& grade)
{
    static const SteelShape shapes[4] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape, SteelShape::rectangle};
    const SteelDimensions& dims = d.dimensions();
    float p6[6];
    SteelFibreSection f = dims.shape == 4 ? arb_steel_fibre_section(dims.arb_index, dims.arb_values,
                                                                    d.special_properties(p6), param_count_,
                                                                    work_.fiber_part_count)
                                          : steel_fibre_section(shapes[std::clamp(dims.shape, 0, 3)], dims.h, dims.b,
                                                                dims.tw, dims.tf, param_count_, work_.fiber_part_count);
    // The grade's values for the steel rule: E in words 11 and 14, its
    // second stiffness in 12, 13, 15 and 16, the yield strength in 17 to
    // 20, G in 21.
    float* p = f.param.values;
    p[11] = p[14] = grade.e;
    p[12] = p[13] = p[15] = p[16] = grade.e2;
    for (int k = 17; k <= 20; ++k) p[k] = grade.f;
    p[21] = grade.g;
    const int number = ++section_count_;
    ++param_count_;
    if (work_.sections.size() < std::size_t(number)) work_.sections.resize(std::size_t(number));
    if (work_.params.size() < std::size_t(param_count_)) work_.params.resize(std::size_t(param_count_));
    work_.sections[std::size_t(number - 1)] = f.header;
    work_.params[std::size_t(param_count_ - 1)] = f.param;
    return number;
}

bool CDlgData::create_sections()
{
    // The staged sections, in row order, each once.
    std::vector<int> pending;
    for (const ElementRecord& e : elements_) {
        const int c = section_type_class(e.m_type);
        if (c < 2) continue;
        for (int k = 0; k < c; ++k)
            if (e.refs[k] < 0 && -e.refs[k] > work_.counts.n_fiber_section &&
                std::find(pending.begin(), pending.end(), -e.refs[k]) == pending.end())
                pending.push_back(-e.refs[k]);
    }
    if (pending.empty()) {
        asker_.message(NO_TARGET, "VARDO", ui::MB_OK);
        return false;
    }
    CDlgDataSpec d(asker_, work_, pending, state_.material.material_code());
    if (asker_.dialog(d) != ui::IDOK) return false;
    work_ = d.work();
    for (int r = 1; r <= int(elements_.size()); ++r) {
        ElementRecord& e = elements_[std::size_t(r - 1)];
        const int c = section_type_class(e.m_type);
        if (c < 2) continue;
        for (int k = 0; k < c; ++k) e.refs[k] = std::abs(e.refs[k]);
        show_row(r);
    }
    return true;
}

void CDlgData::on_ok()
{
    if (section_count_ != work_.counts.n_fiber_section) {
        asker_.message(CREATE_FIRST, "VARDO", ui::MB_OK);
        return;
    }
    end(ui::IDOK);
}

bool CDlgData::add_floor(bool shear)
{
    const MaterialChoice& m = state_.material;
    const bool steel = m.material_kind == STEEL;
    const std::vector<MaterialGrade>& rows = steel ? catalogue_.steel : catalogue_.concrete;
    const int index = steel ? m.steel_grade : m.concrete_grade;
    const MaterialGrade* grade = index >= 0 && std::size_t(index) < rows.size() ? &rows[std::size_t(index)] : nullptr;
    CDlgSlab d(shear, int(elements_.size()) + 1, shear ? state_.shear : state_.brace,
               shear ? state_.shear_label : state_.brace_label);
    if (asker_.dialog(d) != ui::IDOK) return false;
    (shear ? state_.shear : state_.brace) = d.panel();
    (shear ? state_.shear_label : state_.brace_label) = d.label_text();
    // The brace's area is scaled by G / E: a grade without E cannot give it.
    if (grade == nullptr || (!shear && !(grade->e > 0))) {
        asker_.message(NO_MODULUS, "VARDO", ui::MB_OK);
        return false;
    }
    d.fill(current_);
    const float e = grade->e, g = grade->g;
    current_.codes2[0] = index;
    if (shear) {
        std::fill(current_.section + 1, current_.section + 12, 0.0f);
        current_.section[0] = current_.section[0] * g;
        current_.nm_type = 21;
        current_.m_type = 2;
    } else {
        current_.section[0] = e;
        current_.section[1] = 0;
        current_.section[2] = current_.section[2] * g / e;
        current_.section[4] = 0;
        current_.m_type = 3;
    }
    current_.unit_flag = steel ? 1 : m.material_code();
    put_text(current_.description, shear ? "床せん断要素" : "床ブレース");
    put_text(current_.label, m.material_text);
    return true;
}

int run_element_registration(ui::Asker& asker, ModelStore& s, const MaterialCatalogue& catalogue,
                             MaterialChoice& material, const ModelDialogContext& context)
{
    CDlgData d(asker, s, catalogue, material, context);
    const int result = asker.dialog(d);
    // The grades chosen stay, the model kind is asked for again.
    material = d.state().material;
    material.model_kind_choice = -1;
    if (result != ui::IDOK) return ui::IDCANCEL;
    const std::vector<ElementRecord>& elements = d.elements();
    const int n = int(elements.size());
    const int added = n - s.counts.n_element;
    if (added > 0 && model_array_full(s, KIND_ELEMENTS, added) != 0 && grow_model_array(s, KIND_ELEMENTS, added) == 0) {
        asker.message(NO_ROOM, "VARDO", ui::MB_OK);
        return ui::IDCANCEL;
    }
    // Arbitrary-type elements added their element references after the
    // store's.
    const int refs = int(d.refs().size());
    const int more_refs = refs - s.counts.n_element_ref;
    if (more_refs > 0 && model_array_full(s, KIND_ELEMENT_REFS, more_refs) != 0 &&
        grow_model_array(s, KIND_ELEMENT_REFS, more_refs) == 0) {
        asker.message(NO_ROOM, "VARDO", ui::MB_OK);
        return ui::IDCANCEL;
    }
    if (s.element_array.size() < std::size_t(n)) s.element_array.resize(std::size_t(n));
    if (s.element_label_array.size() < std::size_t(n)) s.element_label_array.resize(std::size_t(n));
    std::copy(elements.begin(), elements.end(), s.element_array.begin());
    s.counts.n_element = n;
    // The change dialog edits references only within the array it was given.
    if (s.element_ref_array.size() < std::size_t(refs)) s.element_ref_array.resize(std::size_t(refs));
    std::copy(d.refs().begin(), d.refs().end(), s.element_ref_array.begin());
    s.counts.n_element_ref = std::max(s.counts.n_element_ref, refs);
    // The special sections created in this run, with their parts and records.
    const SectionWork& w = d.sections();
    auto keep = [](auto& into, const auto& from, int count) {
        const std::size_t size = std::size_t(std::max(count, 0));
        if (into.size() < size) into.resize(size);
        std::copy(from.begin(), from.begin() + std::ptrdiff_t(std::min(size, from.size())), into.begin());
    };
    if (w.counts.n_fiber_section != s.counts.n_fiber_section || w.counts.n_section_param != s.counts.n_section_param) {
        keep(s.fiber_section_array, w.sections, w.counts.n_fiber_section);
        keep(s.fiber_part_array, w.parts, w.counts.n_fiber_part);
        keep(s.section_param_array, w.params, w.counts.n_section_param);
        s.counts.n_fiber_section = w.counts.n_fiber_section;
        s.counts.n_fiber_part = w.counts.n_fiber_part;
        s.counts.n_section_param = w.counts.n_section_param;
    }
    // The sections replaced give way to their replacements, the elements
    // sharing them follow, and the arrays are packed again.
    const SectionChangeTable& changes = d.changes();
    if (!changes.changes.empty()) {
        // Only the numbers of elements with special sections are section
        // numbers.
        for (int k = 0; k < n; ++k) {
            ElementRecord& e = s.element_array[std::size_t(k)];
            if (section_type_class(e.m_type) >= 2)
                REMAP_ELEMENT_SECTIONS(e.m_type, std::span<std::int32_t, 3>(e.refs, 3), changes, s.fiber_section_array);
        }
        // The replacing section keeps its own record (the remapping's link
        // would have it take the replaced one's), the replaced is given up.
        const int sections = std::min(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
        for (const SectionChange& c : changes.changes) {
            if (c.old_number == c.new_number || c.old_number < 1 || c.new_number < 1 || c.old_number > sections ||
                c.new_number > sections)
                continue;
            s.fiber_section_array[std::size_t(c.new_number - 1)].state = 0;
            s.fiber_section_array[std::size_t(c.old_number - 1)].state = -2;
        }
        COMPACT_SPECIAL_SECTIONS(s.counts, s.element_array, s.fiber_section_array, s.fiber_part_array,
                                 s.section_param_array, s.element_ref_array, changes);
    }
    // The drawings read the elements' sizes from their labels.
    build_element_shape_labels(s);
    PARSE_ELEMENT_SHAPE_LABELS(s.counts.n_element, s.element_label_array);
    return ui::IDOK;
}

}  // namespace mw::secdlg
