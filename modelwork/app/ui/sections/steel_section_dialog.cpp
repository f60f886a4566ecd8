// modelwork/app/ui/sections/steel_section_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/steel_section_dialog.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/app/ui/sections/builtup_dialogs.h"
#include "modelwork/app/ui/sections/registration_fields.h"
#include "modelwork/sections/arb_sections.h"
#include "modelwork/sections/steel_sections.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

using namespace registration_fields;


// Runs the steel section dialog, in which catalogue sizes, typed dimensions, built-up plates and
// special sections all end up in dims_. The exchange set up in the constructor moves most of dims_
// to and from the fields, and the change handlers keep the size list, the fields and the choice of
// value source in agreement. opening_ mutes those handlers while code rather than the user changes
// the controls. on_ok checks dims_ and settles its size and plates, so fill, which turns dims_
// into an element record, belongs after an accepted OK.
std::string steel_section_name(const SteelDimensions& d)
{
    char buf[96];
    // Dimensions are in cm and the name in mm, hence the factor 10: a pipe with h 30 and tw 1.2
    // becomes "○-300.0X12.0". Shape 2 and unknown codes both take the default.
    switch (d.shape) {
    case 0: std::snprintf(buf, sizeof buf, "○-%.1fX%.1f", d.h * 10.0, d.tw * 10.0); break;
    case 1: std::snprintf(buf, sizeof buf, "□-%.1fX%.1fX%.1fX%.1f", d.h * 10.0, d.b * 10.0, d.tw * 10.0, d.tf * 10.0); break;
    case 3: std::snprintf(buf, sizeof buf, "□-%.1fX%.1f", d.h * 10.0, d.b * 10.0); break;
    case 4: std::snprintf(buf, sizeof buf, "TD-%.1f×%.1f", d.h * 10.0, d.b * 10.0); break;
    default: std::snprintf(buf, sizeof buf, "Ｈ-%.1fX%.1fX%.1fX%.1f", d.h * 10.0, d.b * 10.0, d.tw * 10.0, d.tf * 10.0);
    }
    return buf;
}

CDlgSteel::CDlgSteel(int number, const SteelDimensions& dims, float sigma_y, const MaterialCatalogue* catalogue,
                     const ModelStore* arb)
    : ui::Dialog(191, "鉄骨の材料断面・設定"), dims_(dims), sigma_y_(sigma_y), catalogue_(catalogue), arb_(arb)
{
    edit(1055, "NO.", 6, true);
    // The use's letter stands before the code typed: the label is the two.
    label("符号");
    label("G", 1230);
    label("C", 1227);
    label("B", 1226);
    edit(1077, "", 8);
    letter_heads_code(*this, {1230, 1227, 1226}, 1077);
    next_row();
    span_next(0);
    label("符号は必ず入力して下さい。", 1125);
    next_row();
    begin_group("使用部位選択");
    radio(1224, "はり", true);
    radio(1225, "柱");
    radio(1229, "ブレース");
    end_group();
    next_row();
    // The order of the items is the shape code: the index goes straight into dims_.shape and is
    // compared with 0 to 4 throughout, so an item inserted or moved changes the meaning of stored
    // sections.
    combo(1053, "形状", {"鋼管", "角形鋼管", "Ｈ形鋼", "矩形", "任意型特殊"});
    combo(1054, "名称", {});
    label("", 1228);
    button(1014, "ビルドアップ断面");
    button(1245, "検索");
    next_row();
    edit(1601, "H (cm)", 8);
    edit(1602, "B (cm)", 8);
    next_row();
    edit(1603, "tw (cm)", 8);
    edit(1604, "tf (cm)", 8);
    next_row();
    begin_group("断面性能");
    radio(1126, "DB値を採用", true);
    radio(1127, "内部計算値を採用");
    end_group();
    next_row();
    ok_cancel();
    show_control(1125, false);
    enable(1245, false);
    show_control(1228, false);
    set_text(1055, std::to_string(number));
    on_button(1014, [this] { OnBuiltUp(); });
    for (int k = 0; k < 3; ++k) on_button(k == 0 ? 1224 : k == 1 ? 1225 : 1229, [this, k] { show_prefix(k); });
    on_change(1053, [this] {
        // A shape chosen goes back to the catalogue's sizes; the special
        // section is chosen through "ビルドアップ断面".
        if (!opening_) {
            // The size list is brought back first because special_chosen may hide it again for
            // shape 4.
            show_control(1228, false);
            show_control(1054, true);
            if (combo_index(1053) == 4) special_chosen();
        }
        list_sizes(!opening_);
    });
    on_change(1054, [this] {
        // Filling the list from code also moves its selection; without this guard each such change
        // would overwrite the dimensions.
        if (!opening_) size_chosen();
    });
    for (int id = 1601; id <= 1604; ++id)
        on_change(id, [this] {
            if (!opening_) value_source_rule();
        });
    // The size and the plates flag are not exchanged here; on_ok works them out from the list and
    // the fields.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1077, dims_.label);
        ui::ddx_radio(dx, 1224, dims_.use);
        ui::ddx_combo_index(dx, 1053, dims_.shape);
        ui::ddx_real(dx, 1601, dims_.h);
        ui::ddx_real(dx, 1602, dims_.b);
        ui::ddx_real(dx, 1603, dims_.tw);
        ui::ddx_real(dx, 1604, dims_.tf);
        ui::ddx_radio(dx, 1126, dims_.value_source);
    });
}

void CDlgSteel::show_prefix(int use)
{
    // Indexed by use: 0 shows "G", 1 "C", 2 "B". A use out of range is clamped, so one letter is
    // always shown.
    static constexpr int letters[3] = {1230, 1227, 1226};
    for (int k = 0; k < 3; ++k) show_control(letters[k], k == std::clamp(use, 0, 2));
}

bool CDlgSteel::on_init()
{
    opening_ = true;
    // Done before the fields are filled, and done here because size_chosen leaves the value source
    // alone while opening_ is set.
    if (dims_.plates) dims_.value_source = 0;
    dims_.plates = false;
    const bool ok = ui::Dialog::on_init();
    show_prefix(dims_.use);
    list_sizes(false);
    if (dims_.shape == 4 && arb_ && arb_->counts.n_arb_section > 0) special_chosen();
    opening_ = false;
    // The handlers were muted during the opening, so the rule is applied once to the fields as
    // they finally stand.
    value_source_rule();
    return ok;
}

// The sizes of the shape chosen, with the dimensions of one: a shape the
// user picks takes its second size, an opening the size chosen last (the
// second when there is none), so that the fields never show dimensions
// the size list does not.
void CDlgSteel::list_sizes(bool take_size)
{
    auto* box = qobject_cast<QComboBox*>(control(1054));
    const int shape = combo_index(1053);
    // The same shape again leaves the list and its selection untouched; listed_shape_ starts at
    // -1, so the first call gets through.
    if (!box || !catalogue_ || shape == listed_shape_) return;
    listed_shape_ = shape;
    const std::vector<SteelSize>* sizes = shape == 0   ? &catalogue_->pipes
                                          : shape == 1 ? &catalogue_->boxes
                                          : shape == 2 ? &catalogue_->h_shapes
                                                       : nullptr;
    // Clearing and refilling the list can signal changes while it is half built. The former value
    // is restored rather than false, since on_init calls this with opening_ already set.
    const bool was = opening_;
    opening_ = true;
    box->clear();
    if (sizes)
        for (const SteelSize& z : *sizes) {
            // The list ends at the first unnamed row instead of skipping it, which keeps a list
            // index equal to the row index size_of expects.
            if (z.name.empty()) break;
            box->addItem(ui::to_q(z.name));
        }
    // Index 1 is the second size. A remembered size of 7 in a list of 5 falls back to 1, a list of
    // one gives 0, and an empty list gives -1, no selection.
    int pick = take_size ? 1 : dims_.size;
    if (pick < 0 || pick >= box->count()) pick = std::min(1, box->count() - 1);
    box->setCurrentIndex(pick);
    opening_ = was;
    // Called directly because the handler was muted above, and after opening_ is restored so that
    // it can tell a user's choice from an opening.
    size_chosen();
}

// No arbitrary-type section in the model: the shape has nothing to offer.
bool CDlgSteel::no_special_sections() const
{
    if (arb_ && arb_->counts.n_arb_section > 0) return false;
    ui::asker().message("任意型特殊断面用ファイルが設定されていません。\nここでは、特殊断面は使用できません。", "VARDO",
                        ui::MB_OK);
    return true;
}

void CDlgSteel::special_chosen()
{
    if (no_special_sections()) return;
    set_text(1228, dims_.arb_index >= 0 ? steel_section_name(dims_) : "ビルドアップ断面より\n特殊断面形状を決定してください。");
    show_control(1228, true);
    show_control(1054, false);
}

// "ビルドアップ断面" on the special shape: the section and its values from
// the choice dialog; its first two values name it.
void CDlgSteel::choose_special()
{
    if (no_special_sections()) return;
    ArbSectionChoice choice;
    // With none chosen yet (-1) the choice dialog starts on the first section.
    choice.index = std::max(dims_.arb_index, 0);
    choice.kappa_y = dims_.kappa_y;
    choice.kappa_z = dims_.kappa_z;
    CDig_set_tokudan d(ui::asker(), *arb_, choice);
    if (ui::asker().dialog(d) != ui::IDOK) return;
    const ArbSectionChoice& c = d.choice();
    // words[1] serves as the number of values to take, held to the ten arb_values has room for; an
    // index beyond the array takes none.
    const int count = c.index < int(arb_->arb_section_array.size())
                          ? std::clamp(arb_->arb_section_array[std::size_t(c.index)].words[1], 0, 10)
                          : 0;
    dims_.arb_index = c.index;
    // All ten are cleared first, so going from a section of five values to one of three leaves no
    // old fourth and fifth.
    std::fill(dims_.arb_values, dims_.arb_values + 10, 0.0f);
    std::copy(c.values.begin(), c.values.begin() + count, dims_.arb_values);
    dims_.kappa_y = c.kappa_y;
    dims_.kappa_z = c.kappa_z;
    // h and b carry the first two values because steel_section_name builds the special section's
    // name from them.
    dims_.h = dims_.arb_values[0];
    dims_.b = count > 1 ? dims_.arb_values[1] : 0.0f;
    dims_.tw = dims_.tf = 0;
    update_data(false);
    set_text(1228, steel_section_name(dims_));
    show_control(1228, true);
    show_control(1054, false);
}


void CDlgSteel::OnBuiltUp()
{
    // Reads the typed fields first, so the built-up dialog starts from what is on screen.
    if (!update_data(true)) return;
    if (dims_.shape == 4) return choose_special();
    const std::unique_ptr<BuiltUpSection> d = built_up_dialog(dims_.shape, dims_);
    if (ui::asker().dialog(*d) != ui::IDOK || !d->confirmed) return;
    // The whole of dims_ is replaced below, so what belongs to this dialog and not to the plates
    // is set aside and put back.
    const std::string label = dims_.label;
    const int use = dims_.use, shape = dims_.shape;
    const int size = dims_.size;
    dims_ = d->dimensions();
    dims_.size = size;
    // Stays computed even if the plates equal a listed size: value_source_rule then enables the
    // catalogue's choice but does not select it.
    dims_.value_source = 1;
    dims_.label = label;
    dims_.use = use;
    dims_.shape = shape;
    update_data(false);
    // The section is its plates now: named by them, without a size.
    set_text(1228, steel_section_name(dims_));
    show_control(1228, true);
    show_control(1054, false);
}

// Gives null for a missing catalogue, for shapes 3 and 4, and for an index out of range, -1
// included. The pointer is into the catalogue's own list.
const SteelSize* CDlgSteel::size_of(int shape, int k) const
{
    const std::vector<SteelSize>* sizes = !catalogue_ ? nullptr
                                          : shape == 0 ? &catalogue_->pipes
                                          : shape == 1 ? &catalogue_->boxes
                                          : shape == 2 ? &catalogue_->h_shapes
                                                       : nullptr;
    return sizes && k >= 0 && std::size_t(k) < sizes->size() ? &(*sizes)[std::size_t(k)] : nullptr;
}

bool CDlgSteel::fields_hold_size() const
{
    const int shape = combo_index(1053);
    const SteelSize* z = size_of(shape, combo_index(1054));
    if (!z) return false;
    // The typed number is narrowed to float before comparing: 0.55 in double precision differs
    // from the stored 0.55f, but narrowed it is equal. Text that does not parse counts as no
    // match.
    auto holds = [this](int id, float v) {
        const auto x = ui::parse_real(text(id));
        return x && float(*x) == v;
    };
    // A pipe has its diameter and wall only.
    return holds(1601, z->h) && holds(1603, z->tw) && (shape == 0 || (holds(1602, z->b) && holds(1604, z->tf)));
}

// Only ever switches from the catalogue to computed values; the way back is the user's choice or
// size_chosen.
void CDlgSteel::value_source_rule()
{
    const bool offered = fields_hold_size();
    enable(1126, offered);
    if (!offered) {
        set_check(1126, 0);
        set_check(1127, 1);
    }
}

void CDlgSteel::size_chosen()
{
    const SteelSize* z = size_of(combo_index(1053), combo_index(1054));
    if (!z) return value_source_rule();
    // A size chosen after plates of its own returns to the catalogue's
    // values; a computed choice of the user's stays.
    const bool forced = !enabled(1126);
    const bool was = opening_;
    opening_ = true;
    // Reads the fields before the new dimensions go in, otherwise the write back below would undo
    // a label or use just entered.
    update_data(true);
    dims_.h = z->h;
    dims_.b = z->b;
    dims_.tw = z->tw;
    dims_.tf = z->tf;
    // Only a computed choice that value_source_rule had imposed is undone, and only for a change
    // by the user.
    if (forced && !was) dims_.value_source = 0;
    update_data(false);
    opening_ = was;
    value_source_rule();
}

bool CDlgSteel::catalogue_values(SteelSectionValues& v) const
{
    // Works from dims_.size, not from the list, so on_ok must store the size before it calls this.
    const SteelSize* z = dims_.shape <= 2 ? size_of(dims_.shape, dims_.size) : nullptr;
    if (!z) return false;
    std::array<double, 8> cells{};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // A cell that does not parse counts as 0.
        const auto x = ui::parse_real(z->values[k]);
        cells[k] = x ? *x : 0.0;
    }
    SteelSectionValues out;
    if (!catalogue_section_values(cells, sigma_y_, out)) return false;
    // The catalogue's shear areas are the whole areas the form factors of
    // the shape divide, as the computed values' are.
    static const SteelShape shapes[3] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape};
    const SteelSectionGeometry g = steel_section_geometry(shapes[dims_.shape], z->h, z->b, z->tw, z->tf);
    // Replaces the shear areas after the other values are set: a cell of 60 with a form factor of
    // 1.2 gives 50. v is written only once everything has succeeded.
    out.shear_y = float(cells[6] / g.ky);
    out.shear_z = float(cells[7] / g.kz);
    v = out;
    return true;
}

void CDlgSteel::on_ok()
{
    if (!update_data(true)) return;
    dims_.label = limited(dims_.label, 7);
    failed_ = 0;
    const bool pipe = dims_.shape == 0, rectangle = dims_.shape == 3;
    // -1 when the shape has no list or nothing is selected.
    dims_.size = size_of(dims_.shape, combo_index(1054)) ? combo_index(1054) : -1;
    // The rectangle and the special section have no size to match, so they always count as plates
    // and take computed values.
    dims_.plates = !fields_hold_size();
    if (dims_.plates) dims_.value_source = 1;
    SteelSectionValues tabled;
    // The first failure decides which control gets the focus. The comparisons are written as !(x >
    // 0) so that a NaN is refused too.
    if (dims_.label.empty()) {
        show_control(1125, true);
        failed_ = 1077;
    } else if (dims_.shape == 4) {
        // A special section needs one chosen; its plates are its own.
        if (dims_.arb_index < 0 || !arb_ || dims_.arb_index >= arb_->counts.n_arb_section) failed_ = 1014;
    } else if (!(dims_.h > 0)) {
        failed_ = 1601;
    } else if (!pipe && !(dims_.b > 0)) {
        failed_ = 1602;
    } else if (!rectangle && !(dims_.tw > 0)) {
        failed_ = 1603;
    } else if (!pipe && !rectangle && !(dims_.tf > 0)) {
        // The values read here are discarded; the call only proves that the row has some, and fill
        // reads them again.
        failed_ = 1604;
    } else if (dims_.value_source == 0 && !catalogue_values(tabled)) {
        ui::asker().message(no_catalogue_values_text(), "VARDO", ui::MB_OK);
        failed_ = 1127;
    }
    if (failed_ != 0) {
        focus(*this, failed_);
        return;
    }
    end(ui::IDOK);
}

std::array<float, 3> CDlgSteel::special_properties(float (&p)[6]) const
{
    std::array<float, 3> origin{};
    const std::vector<float> values(dims_.arb_values, dims_.arb_values + 10);
    // Without a model the six properties stay 0.
    std::fill(p, p + 6, 0.0f);
    if (arb_)
        ARB_SECTION_PROPERTIES(p[0], p[1], p[2], p[3], p[4], p[5], values, dims_.arb_index, arb_->arb_section_array,
                               arb_->arb_section_names, arb_->arb_section_params, origin);
    return origin;
}

void CDlgSteel::fill(ElementRecord& e) const
{
    static const char prefix[3] = {'G', 'C', 'B'};
    // A column labelled "12" is stored as "C12".
    put_text(e.name, std::string(1, prefix[std::clamp(dims_.use, 0, 2)]) + dims_.label);
    put_text(e.description, steel_section_name(dims_));
    e.nm_type = 0;
    if (dims_.shape == 4) {
        // The special section's own properties about its origin: A, Iy,
        // Iz, J, Zpy, Zpz; shear areas by the coefficients chosen.
        float p[6];
        special_properties(p);
        const float sy = sigma_y_;
        // Reordered to the record's layout, with torsion p[3] second. A coefficient of 0 gives a
        // shear area of 0 instead of a division by zero; an area of 60 with 1.2 gives 50.
        const float values[11] = {p[0], p[3], p[1], p[2], dims_.kappa_y > 0 ? p[0] / dims_.kappa_y : 0.0f,
                                  dims_.kappa_z > 0 ? p[0] / dims_.kappa_z : 0.0f, 0, 0, sy * p[0], sy * p[4], sy * p[5]};
        std::copy(values, values + 11, e.section + 2);
        e.shape_form = 7;
        return;
    }
    static const SteelShape shapes[4] = {SteelShape::pipe, SteelShape::box, SteelShape::h_shape, SteelShape::rectangle};
    const SteelShape shape = shapes[std::clamp(dims_.shape, 0, 3)];
    SteelSectionValues v;
    // Computed values also step in when the catalogue's are chosen but the row yields none, so v
    // is filled on either path.
    if (dims_.value_source != 0 || !catalogue_values(v))
        v = steel_section_values(shape, dims_.h, dims_.b, dims_.tw, dims_.tf, sigma_y_);
    // The shape code plus one, so an H (2) is stored as 3; the special section has its own 7
    // above.
    e.shape_form = std::clamp(dims_.shape, 0, 3) + 1;
    const float values[11] = {v.area, v.torsion, v.iy, v.iz, v.shear_y, v.shear_z, 0, 0, v.axial_strength, v.mp_y, v.mp_z};
    // The eleven values fill section[2] to section[12]; the first two entries are left as they
    // were.
    std::copy(values, values + 11, e.section + 2);
}

}  // namespace mw::secdlg
