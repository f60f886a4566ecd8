// planemodel/app/ui/element_dialogs.cpp, namespace pm::app
#include "planemodel/app/ui/element_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "appkit/ui/print_picture.h"
#include "planemodel/app/logic/division_sketch.h"
#include "planemodel/app/logic/plane_editing.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "builderkit/app/ui/builder_dialogs.h"

namespace pm::app {

namespace {

// Position k means the same value in this table, in a Labels table and in v_.p, so the three must
// keep one order. The ids are not consecutive: k = 9 is 1286 but k = 10 is 1300, so an id has to
// be looked up here and cannot be computed as 1277 + k.
constexpr int VALUE_IDS[13] = {1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286, 1300, 1301, 1302};

// The labels of P1..P13 by dialog; nullptr: the control is hidden.
using Labels = std::array<const char*, 13>;
constexpr Labels BEAM_LABELS{"ﾔﾝｸﾞ係数(kN/cm2)", "せん断弾性剛性(kN/cm2)", "断面積(cm2)", "断面極二次ﾓｰﾒﾝﾄ(cm4)",
                             "y軸断面二次ﾓｰﾒﾝﾄ(cm4)", "z軸断面二次ﾓｰﾒﾝﾄ(cm4)", "y軸回りせん断変形用等価面積(cm2)",
                             "z軸回りせん断変形用等価面積(cm2)", "第一ｽﾃｯﾌﾟ用単位長重量(kN)", "第二ｽﾃｯﾌﾟ用単位長重量(kN)",
                             "表示用基準化軸力(kN)", "表示用基準化y軸用ﾓｰﾒﾝﾄ(kN･cm)", "表示用基準化z軸用ﾓｰﾒﾝﾄ(kN･cm)"};
// Position 7 (id 1284) has no caption and stays hidden. Positions 8 and 9 are also used by number
// in the code below: v_.p[8] is the area handed to the Ramberg dialog, and v_.p[9] holds the
// number of the selected spring record.
constexpr Labels SHEAR_LABELS{"第一剛性(kN/cm2)", "第二剛性(kN/cm2)", "第三剛性(kN/cm2)", "第一折れ点せん断力(kN)",
                              "第二折れ点せん断力(kN)", "軸方向ﾊﾞﾈ(kN/cm)", "α", nullptr, "断面積(cm2)",
                              "履歴特性番号", "表示用基準化軸力(kN)", "表示用基準化y方向せん断力(kN)",
                              "表示用基準化z方向せん断力(kN)"};
// Six values show: positions 0 to 4 and 10. The other seven still get a hidden field, so they pass
// through exchange like the visible ones.
constexpr Labels ISOLATOR_LABELS{"ﾔﾝｸﾞ率(kN/cm2)", "第一剛性(kN/cm2)", "免震装置の断面積(cm2)", "第二剛性(kN/cm2)",
                                 "第一折れ点のせん断力(kN)", nullptr, nullptr, nullptr, nullptr, nullptr,
                                 "軸方向耐力(kN)", nullptr, nullptr};
// The Maxwell dialog's P1 and P9 are lists; P5, P8, P9 and P10 belong to
// the hidden semi-active group.
constexpr Labels MAXWELL_LABELS{nullptr, "剛性(kN/cm)", "第一減衰定数(kN/kine)", "第二減衰定数(kN/kine)", nullptr,
                                "ﾘﾘｰﾌ応力(kN)", "ﾘﾘｰﾌ速度(kine)", nullptr, nullptr, nullptr, "表示用基準化軸力(kN)",
                                "表示用基準化y方向せん断力(kN)", "表示用基準化y方向せん断力(kN)"};

struct Form {
    int resource;
    const char* caption;
    const char* group;
    const Labels* labels;
};
// The elastic form has no case of its own and takes the default. It shares the beam captions with
// the fibre form. The labels pointer refers to the constant tables above, so a Form can be
// returned and copied freely.
Form form_of(ElementForm f)
{
    switch (f) {
    case ElementForm::shear: return {242, "要素情報", "3次元せん断弾塑性ﾓﾃﾞﾙ", &SHEAR_LABELS};
    case ElementForm::isolator: return {247, "要素情報", "MSS免震弾塑性ﾓﾃﾞﾙ", &ISOLATOR_LABELS};
    case ElementForm::maxwell: return {241, "要素情報", "Maxwellﾓﾃﾞﾙ", &MAXWELL_LABELS};
    case ElementForm::fibre: return {243, "Fiber", "Fiberﾓﾃﾞﾙ", &BEAM_LABELS};
    default: return {240, "要素情報", "有限要素弾性ﾓﾃﾞﾙ", &BEAM_LABELS};
    }
}

}  // namespace

// The controls are built here from the form, while v_ holds the working copy of the element's
// values. The dialog keeps a reference to the model, which must outlive it; on_ok hands v_ to
// store_element.
ElementDialog::ElementDialog(PlaneModel& model, ElementForm form, int index, bool adding, int member_type)
    : ui::Dialog(form_of(form).resource, form_of(form).caption), pm_(model), form_(form), index_(index),
      adding_(adding), memberType_(member_type), v_(element_values(model, form, index, adding))
{
    const Form f = form_of(form);
    begin_group(f.group);
    edit(1311, "要素番号", 6, true);
    next_row();
    if (form == ElementForm::maxwell) {
        combo(1277, "ﾀｲﾌﾟ", {"0:ﾊﾟｯｼﾌﾞ"});
        next_row();
    }
    for (std::size_t k = 0; k < 13; ++k) {
        // Id 1277 already exists as the type list built above, so an edit field must not be made
        // for it again.
        if (form == ElementForm::maxwell && k == 0) continue;
        if (form == ElementForm::maxwell && k == 8) {
            // Hidden with its semi-active group, and so without its caption
            // "ﾌｨﾙﾀｰ使用".
            combo(VALUE_IDS[k], {}, {"0:しない", "1:する"});
            show_control(VALUE_IDS[k], false);
            next_row();
            continue;
        }
        const char* label = (*f.labels)[k];
        if (!label) {
            // A hidden value keeps its field but shows no row.
            edit(VALUE_IDS[k], {}, 12);
            // The field must exist even when hidden, because exchange runs over all thirteen ids,
            // apart from two for Maxwell, without looking at the captions.
            show_control(VALUE_IDS[k], false);
            next_row();
            continue;
        }
        edit(VALUE_IDS[k], label, 12);
        next_row();
    }
    if (form == ElementForm::elastic || form == ElementForm::fibre) {
        edit(1304, "ｉ端部剛域(cm)", 10);
        edit(1306, "ｊ端部剛域(cm)", 10);
        next_row();
        edit(1308, "ｉ端部せん断剛性(kN/cm2)", 10);
        edit(1310, "ｊ端部せん断剛性(kN/cm2)", 10);
        next_row();
    }
    std::vector<std::string> rules;
    const char* rule_label = "履歴ﾓﾃﾞﾙ";
    switch (form) {
    case ElementForm::shear: rules = {"01:TriLinear", "02:最大点指向型", "03:Takeda Model", "04:Bi-Linear"}; break;
    case ElementForm::isolator: rules = {"1:Bi-Linear", "2:Deg.Bi-Linear"}; break;
    case ElementForm::maxwell:
        rules = {"1:X方向", "2:Y方向", "3:Z方向"};
        rule_label = "減衰方向";
        break;
    default: rules = {"1:Tri-Linear", "2:最大点指向型", "3:Takeda model", "4:BiLiear", "5:修正BiLinear", "6:修正R-O"};
    }
    // The elastic and fibre dialogs keep their rule list hidden: no caption
    // stands for it.
    const bool rule_hidden = form == ElementForm::elastic || form == ElementForm::fibre;
    combo(1315, rule_hidden ? "" : rule_label, rules);
    if (form == ElementForm::shear) button(1447, "詳細");
    if (rule_hidden) {
        show_control(1315, false);
        enable(1315, false);
    }
    next_row();
    if (form == ElementForm::fibre) {
        edit(1323, "fiber要素番号", 6);
        edit(1324, {}, 6);
        edit(1325, {}, 6);
        next_row();
        button(1461, "詳細");
        button(1462, "詳細");
        button(1463, "詳細");
        next_row();
        // Button 1461 + k goes with the section number in field 1323 + k: button 1462 gives k = 1,
        // which reads v_.sections[1], filled from field 1324.
        for (int k = 0; k < 3; ++k) on_button(1461 + k, [this, k] { fibre_division(k); });
    }
    end_group();
    next_row();
    button(ui::IDOK, adding ? "追加" : "変更");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    if (form == ElementForm::shear) {
        enable(1284, false);
        on_change(1315, [this] { shear_rule(); });
        on_change(1286, [this] { select_typed_spring(); });
        on_button(1447, [this] { spring_detail(); });
    }
    if (form == ElementForm::maxwell)
        for (int id : {1281, 1284, 1285, 1286}) enable(id, false);   // the semi-active values: type 1 only
}

// One routine serves both directions: with dx.save() true the controls are read into v_, otherwise
// v_ is shown in the controls. A control added to the constructor needs its line here, under the
// same form condition.
void ElementDialog::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, 1311, v_.number);
    for (std::size_t k = 0; k < 13; ++k) {
        // For Maxwell these two ids are lists, not number fields; they are exchanged below as
        // positions.
        if (form_ == ElementForm::maxwell && (k == 0 || k == 8)) continue;
        ui::ddx_real(dx, VALUE_IDS[k], v_.p[k]);
    }
    if (form_ == ElementForm::maxwell) {
        ui::ddx_combo_index(dx, 1277, v_.typePosition);
        ui::ddx_combo_index(dx, 1285, v_.filterPosition);
    }
    if (form_ == ElementForm::elastic || form_ == ElementForm::fibre) {
        ui::ddx_real(dx, 1304, v_.rigidI);
        ui::ddx_real(dx, 1306, v_.rigidJ);
        ui::ddx_real(dx, 1308, v_.shearI);
        ui::ddx_real(dx, 1310, v_.shearJ);
    } else {
        // Rules 11 and 12 have no entry in the shear dialog's list: with
        // none selected the element keeps its rule.
        int position = v_.rule;
        ui::ddx_combo_index(dx, 1315, position);
        // Example: an element with v_.rule 4 finds no such entry among the list's four, the save
        // returns a negative position, and v_.rule stays 4. Without this test it would become
        // negative and the spring record handling for 4 and 5 would be lost.
        if (!(dx.save() && position < 0)) v_.rule = position;
    }
    if (form_ == ElementForm::fibre)
        for (std::size_t k = 0; k < 3; ++k) ui::ddx_int(dx, 1323 + static_cast<int>(k), v_.sections[k]);
}

bool ElementDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The third section field and its button go together; they show for member type 12 only.
    if (form_ == ElementForm::fibre && memberType_ != 12) {
        show_control(1325, false);
        show_control(1463, false);
    }
    // shear_rule reads the controls back into v_, so it comes after the base class's on_init.
    if (form_ == ElementForm::shear) shear_rule();
    return ok;
}

// Runs at opening and whenever the rule list changes. It first saves the typed values, so that the
// final update_data(false) does not overwrite them with older ones, then sets which fields can be
// edited from the flags apply_shear_rule returns.
void ElementDialog::shear_rule()
{
    update_data(true);
    const ShearEnabling e = apply_shear_rule(v_);
    for (int id : {1277, 1278, 1280}) enable(id, e.stiffness);
    for (int id : {1279, 1281}) enable(id, e.third);
    enable(1283, e.alpha);
    enable(1285, v_.rule == 5);
    enable(1286, v_.rule == 4 || v_.rule == 5);
    show_control(1447, v_.rule == 4 || v_.rule == 5);
    enable(1447, v_.rule == 4 || v_.rule == 5);
    update_data(false);
}

void ElementDialog::select_typed_spring()
{
    const std::string typed = text(1286);
    char* end = nullptr;
    // strtol stops at the first character that is no digit: "12a" selects 12, and an empty field
    // gives 0.
    const long number = std::strtol(typed.c_str(), &end, 10);
    // The words of the record selected stay with the dialog while its
    // number is retyped; another number takes that record's words.
    if (static_cast<int>(number) != v_.spring.number) v_.spring = select_spring(pm_, static_cast<int>(number));
}

// The order matters: the fields are saved first, then the record is matched to the typed number,
// so the detail dialog opens on the record the user sees. Cancelling the detail dialog leaves its
// words and the area unchanged.
void ElementDialog::spring_detail()
{
    update_data(true);
    select_typed_spring();
    if (v_.rule == 4) {
        sm::app::BilinearTerms terms = bilinear_terms_of(pm_, v_.spring);
        sm::app::BilinearDialog dialog(terms);
        if (dialog.do_modal() == ui::IDOK) v_.spring.words = sm::app::bilinear_record(terms);
    } else if (v_.rule == 5) {
        sm::app::RambergTerms terms = ramberg_terms_of(pm_, v_.spring);
        float area = v_.p[8];
        sm::app::RambergDialog dialog(terms, area);
        if (dialog.do_modal() == ui::IDOK) {
            v_.spring.words = sm::app::ramberg_record(terms);
            v_.p[8] = area;
        }
    }
    v_.p[9] = static_cast<float>(v_.spring.number);
    update_data(false);
}

void ElementDialog::fibre_division(int k)
{
    update_data(true);
    const int section = v_.sections[static_cast<std::size_t>(k)];
    // The smaller of the two counts is used, so a section number accepted against it has an entry
    // in fibreHeads: with nSections 5 and 3 heads, the limit is 3.
    const int sections = std::min(pm_.nSections, static_cast<int>(pm_.fibreHeads.size()));
    if (const std::string refusal = fibre_section_number_text(section, sections); !refusal.empty()) {
        ui::message_box(refusal);
        return;
    }
    // Section numbers start at 1 and fibreHeads at 0. This index relies on the refusal above
    // having returned for any number outside 1 to sections.
    const int shape = static_cast<int>(pm_.fibreHeads[static_cast<std::size_t>(section - 1)][1]);
    if (has_fibre_division_dialog(shape)) {
        FibreDivisionDialog dialog(shape);
        dialog.do_modal();
    }
    update_data(false);
}

void ElementDialog::on_ok()
{
    update_data(true);
    if (form_ == ElementForm::shear) {
        // Values may have been typed since the rule last changed, so the rule is applied once more
        // to what was just saved. Only its effect on v_ matters here; the returned flags are
        // dropped.
        apply_shear_rule(v_);
        if (v_.rule == 4 || v_.rule == 5) {
            select_typed_spring();
            v_.p[9] = static_cast<float>(v_.spring.number);
        }
    }
    // On failure the dialog stays open with the typed values, since end is not called.
    if (!store_element(pm_, form_, index_, adding_, v_)) {
        ui::message_box(MSG_NO_ELEMENT);
        return;
    }
    ui::message_box(adding_ ? MSG_ELEMENT_ADDED : MSG_ELEMENT_CHANGED);
    end(ui::IDOK);
}

namespace {

struct DivisionField {
    int id;
    const char* label;
};
struct DivisionForm {
    int resource;
    const char* caption;
    const char* group;
    std::vector<DivisionField> fields;
};
// Returns a pointer into static data, valid for the rest of the program, or null for a shape
// outside 1 to 4. Shape 3 gives forms[2], resource 172; shapes 0 and 5 give null.
const DivisionForm* division_form(int shape)
{
    // Shared by shapes 2 and 3. An id's meaning depends on the shape: 1450 is H here but B in the
    // rectangular form, and 1462 is tf here but H there.
    static const std::vector<DivisionField> steel{{1099, "b="},         {1100, "h="},
                                                  {1449, "B(cm)="},     {1450, "H(cm)="},
                                                  {1462, "tf(cm)="},    {1452, "tw(cm)="},
                                                  {1115, "ﾌﾗﾝｼﾞF(tf/cm2)="}, {1116, "ｳｪﾌﾞF(tf/cm2)="}};
    static const DivisionForm forms[4] = {
        {245, "ﾌｧｲﾊﾞｰ分割：鋼管", "鋼管ファイバー設定",
         {{1453, "b="}, {1099, "D(cm)="}, {1100, "t(cm)="}, {1115, "ﾌﾗﾝｼﾞF(kN/cm2)="}}},
        {244, "ﾌｧｲﾊﾞｰ分割：角型鋼管", "角型鋼管", steel},
        {172, "ﾌｧｲﾊﾞｰ分割：H型鋼", "H型鋼", steel},
        {246, "ﾌｧｲﾊﾞｰ分割：矩形", "矩形断面",
         {{1099, "b="}, {1100, "h="}, {1450, "B(cm)="}, {1462, "H(cm)="}, {1194, "鉄筋断面数"},
          {1061, "鉄骨断面数"}, {1101, "fc(kgf/cm2)="}, {1102, "γ="}, {1115, "鉄筋F(tf/cm2)="},
          {1116, "鉄骨F(tf/cm2)="}}},
    };
    return shape >= 1 && shape <= 4 ? &forms[shape - 1] : nullptr;
}

}  // namespace

bool has_fibre_division_dialog(int shape) { return division_form(shape) != nullptr; }

// The base class is constructed before the body can test for null, hence the fallback resource and
// empty caption. For an unknown shape the dialog stays without fields or buttons, so callers ask
// has_fibre_division_dialog first.
FibreDivisionDialog::FibreDivisionDialog(int shape)
    : ui::Dialog(division_form(shape) ? division_form(shape)->resource : 245,
                 division_form(shape) ? division_form(shape)->caption : "")
{
    const DivisionForm* f = division_form(shape);
    if (!f) return;
    begin_group(f->group);
    for (const DivisionField& field : f->fields) {
        edit(field.id, field.label, 10);
        ids_.push_back(field.id);
        next_row();
    }
    // The sketch of the shape with the dimensions the fields name.
    const int picture = sketch_id(shape);
    label("", picture);
    if (auto* l = qobject_cast<QLabel*>(control(picture))) {
        const ui::Bitmap sketch = appkit::picture_of(SKETCH_WIDTH, SKETCH_HEIGHT, [shape](appkit::Canvas& c) {
            draw_division_sketch(c, shape, SKETCH_WIDTH, SKETCH_HEIGHT);
        });
        l->setPixmap(QPixmap::fromImage(sketch.image()));
    }
    next_row();
    end_group();
    next_row();
    // Sized only after every field has added its id, because exchange uses one index for both
    // vectors: four values for shape 1, ten for shape 4.
    values_.assign(ids_.size(), 0.0f);
    button(ui::IDOK, "OK");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
}

void FibreDivisionDialog::exchange(ui::DataExchange& dx)
{
    for (std::size_t k = 0; k < ids_.size(); ++k) ui::ddx_real(dx, ids_[k], values_[k]);
}

}  // namespace pm::app
