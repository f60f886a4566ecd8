// modelwork/app/ui/members/steel_page_dialog.cpp, namespace mw::members_ui
// CO_Steel, the steel section page of the element-page sheet
// (element_sheet.h), over the steel page's apply (modelwork/members/steel_page.h).
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/sections/torsion.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

constexpr const char* kCaption = "VARDO";
// Shown both when the special shape is picked and when its dialog is asked for, in each case
// because no arbitrary sections are loaded.
constexpr const char* kNoSpecialMessage = "任意型特殊断面用ファイルが設定されていません。\nここでは、特殊断面は使用できません。";
constexpr const char* kBuildUpSpecialText = "ビルドアップ断面より\n特殊断面形状を決定してください。";

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

const char* steel_kind_text(int kind)
{
    switch (kind) {
    case 1: return "弾性";
    case 2: return "ファイバー";
    case 4: return "アナロジー";
    case 5: return "バネ";
    case 20: return "弾性・ファイバー";
    default: return "";
    }
}

QComboBox* combo_box(const ui::Dialog& d, int id) { return qobject_cast<QComboBox*>(d.control(id)); }

}  // namespace

// Lays out the page and wires it. The name list and the built-up label describe the same thing,
// the chosen section, and later code shows one or the other.
CO_Steel::CO_Steel(ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ElementPage(206, "鉄骨の材料断面・設定", shared), inputs_(inputs)
{
    edit(IDC_STEEL_SECTION, "使用断面番号", 6, true);
    edit(IDC_STEEL_KIND, "任意モデル要素名称", 16, true);
    next_row();
    combo(IDC_STEEL_SHAPE, "形状", {});
    combo(IDC_STEEL_NAME, "名称", {});
    control(IDC_STEEL_NAME)->setMinimumWidth(200);
    label(kBuildUpShapeText, IDC_STEEL_BUILT_LABEL);
    button(IDC_STEEL_BUILD_UP, "ビルドアップ断面");
    next_row();
    span_next(0);
    begin_group("断面性能");
    radio(IDC_STEEL_DB_VALUES, "DB値を採用", true);
    radio(IDC_STEEL_COMPUTED, "内部計算値を採用");
    end_group();
    next_row();
    button(IDC_STEEL_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    on_button(IDC_STEEL_APPLY, [this] { OnApply(); });
    on_button(IDC_STEEL_BUILD_UP, [this] { OnBuildUp(); });
    on_button(IDC_STEEL_DB_VALUES, [this] { value_source_ = 0; });
    on_button(IDC_STEEL_COMPUTED, [this] { value_source_ = 1; });
    on_change(IDC_STEEL_SHAPE, [this] {
        if (!filling_) OnShapeChange();
    });
    on_change(IDC_STEEL_NAME, [this] {
        // The flag keeps index changes made while the page fills its lists from being taken for a
        // choice.
        if (!filling_) name_ = combo_index(IDC_STEEL_NAME);
    });
}

// Returns to catalogue dimensions but keeps the shape and the value source chosen earlier on this
// page, which are put back into the controls.
bool CO_Steel::on_init()
{
    show_control(IDC_STEEL_BUILT_LABEL, false);
    set_text(IDC_STEEL_SECTION, std::to_string(section_no));
    set_text(IDC_STEEL_KIND, steel_kind_text(section_kind));
    set_text(IDC_PAGE_STATUS, "");
    dimension_source_ = 0;
    enable(IDC_STEEL_DB_VALUES, true);
    filling_ = true;
    QComboBox* shapes = combo_box(*this, IDC_STEEL_SHAPE);
    shapes->clear();
    for (const std::string& s : inputs_.steel_shapes) {
        if (s.empty()) break;
        shapes->addItem(ui::to_q(s));
    }
    shapes->setCurrentIndex(shape_ < shapes->count() ? shape_ : -1);
    filling_ = false;
    set_check(IDC_STEEL_DB_VALUES, value_source_ == 0);
    set_check(IDC_STEEL_COMPUTED, value_source_ == 1);
    // Forces the name list to be filled even if the shape has not changed since the page was last
    // shown.
    catalogue_ = -2;
    OnShapeChange();
    return true;
}

// Refills the names from catalogue_, skipping row 0 and stopping at the first unnamed row, so
// entry i is rows[i + 1] for OnApply.
void CO_Steel::fill_names()
{
    QComboBox* names = combo_box(*this, IDC_STEEL_NAME);
    const QSignalBlocker quiet(names);
    names->clear();
    if (catalogue_ < 0) return;
    const auto& rows = inputs_.steel_catalogues[std::size_t(catalogue_)];
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() <= 3 || rows[r][3].empty()) break;
        names->addItem(ui::to_q(rows[r][3]));
    }
    // The second entry is the one offered; a single entry is left unchosen.
    names->setCurrentIndex(names->count() > 1 ? 1 : -1);
    // The blocker silences the change handler that normally tracks the name, so name_ is set by
    // hand.
    name_ = names->currentIndex();
}

// Follows the chosen shape: fills its catalogue's names, swaps the name list and the label, and
// drops a built-up section. Returning early, as for an unavailable special shape, skips the swap
// and the drop, though shape_ and the names have already moved on.
void CO_Steel::OnShapeChange()
{
    const int shape = combo_index(IDC_STEEL_SHAPE);
    if (shape < 0) return;
    shape_ = shape;
    const std::string text = shape < int(inputs_.steel_shapes.size()) ? inputs_.steel_shapes[std::size_t(shape)] : "";
    const int catalogue = steel_catalogue_of(text);
    // A shape with the same catalogue keeps its names and the present choice.
    if (catalogue != catalogue_) {
        catalogue_ = catalogue;
        if (catalogue >= 0) fill_names();
    }
    const bool listed = shape <= kShapeH;
    if (shape == kShapeSpecial && inputs_.arb_section_count <= 0) return say(kNoSpecialMessage);
    // Shapes beyond the rectangle, other than the special one, leave label and name list as they
    // were.
    if (shape > kShapeRectangle && shape != kShapeSpecial) return;
    // These two shapes have no catalogue names; the label tells the user to make the section with
    // the build-up button.
    const bool own = shape == kShapeRectangle || shape == kShapeSpecial;
    if (shape == kShapeRectangle) set_text(IDC_STEEL_BUILT_LABEL, kBuildUpShapeText);
    if (shape == kShapeSpecial) set_text(IDC_STEEL_BUILT_LABEL, kBuildUpSpecialText);
    show_control(IDC_STEEL_BUILT_LABEL, own);
    show_control(IDC_STEEL_NAME, listed);
    // A new shape drops a built-up section: back to the catalogue's values.
    if (dimension_source_ == 1) {
        dimension_source_ = 0;
        value_source_ = 0;
        if (own) show_control(IDC_STEEL_BUILT_LABEL, false);
        enable(IDC_STEEL_DB_VALUES, true);
        set_check(IDC_STEEL_DB_VALUES, 1);
        set_check(IDC_STEEL_COMPUTED, 0);
    }
}

// Opens the dialog fitting the shape and switches the page to the section made there. Shapes 4 and
// 5 are turned away first.
void CO_Steel::OnBuildUp()
{
    if (shape_ == 4 || shape_ == 5) return say(kUnusableShapeMessage);
    // Must come before the next test, which would answer the special shape with the unavailable
    // message.
    if (shape_ == kShapeSpecial) return OnSpecial();
    if (shape_ > kShapeRectangle || !inputs_.steel_build_up) return say("!! 現在この機能は使用できません");
    // Edited as a copy, so cancelling keeps the former dimensions.
    SteelDimensions dims = built_;
    if (!inputs_.steel_build_up(shape_, dims)) return;
    built_ = dims;
    // Marks the section as built by hand. OnShapeChange looks at this to know there is something
    // to drop, and OnApply passes it on.
    dimension_source_ = 1;
    value_source_ = 1;
    built_label_ = steel_built_label(shape_, built_);
    set_text(IDC_STEEL_BUILT_LABEL, built_label_);
    show_control(IDC_STEEL_BUILT_LABEL, true);
    show_control(IDC_STEEL_NAME, false);
    // The staged description takes at most 26 bytes of the label, with cut_length deciding where
    // the cut falls.
    shared_.element.description = built_label_.substr(0, text::cut_length(built_label_, std::min<std::size_t>(built_label_.size(), 26)));
    // A built-up section has no catalogue values.
    set_check(IDC_STEEL_DB_VALUES, 0);
    enable(IDC_STEEL_DB_VALUES, false);
    set_check(IDC_STEEL_COMPUTED, 1);
}

// The special shape's section from the choice dialog, named by its first
// two parameters; Cancel keeps the page as it was.
void CO_Steel::OnSpecial()
{
    if (inputs_.arb_section_count <= 0) return say(kNoSpecialMessage);
    if (!inputs_.steel_special) return say("!! 現在この機能は使用できません");
    SteelSpecial chosen = special_;
    if (!inputs_.steel_special(chosen)) return;
    special_ = chosen;
    // The same state OnBuildUp leaves behind, so a later change of shape drops a special section
    // in the same way.
    dimension_source_ = 1;
    value_source_ = 1;
    built_label_ = steel_special_label(special_);
    set_text(IDC_STEEL_BUILT_LABEL, built_label_);
    show_control(IDC_STEEL_BUILT_LABEL, true);
    show_control(IDC_STEEL_NAME, false);
    shared_.element.description = built_label_.substr(0, text::cut_length(built_label_, std::min<std::size_t>(built_label_.size(), 26)));
    set_check(IDC_STEEL_DB_VALUES, 0);
    enable(IDC_STEEL_DB_VALUES, false);
    set_check(IDC_STEEL_COMPUTED, 1);
}

// Builds the input from the page's state, checks that a section is chosen, and stages the computed
// result. Refusals return before result_ changes, so records keeps the last accepted section.
void CO_Steel::OnApply()
{
    SteelPageInput in;
    in.section_no = section_no;
    in.section_kind = section_kind;
    in.shape = shape_;
    // Read from the button itself, so what the user sees decides.
    in.value_source = checked(IDC_STEEL_COMPUTED) ? 1 : 0;
    in.dimension_source = dimension_source_;
    in.built = built_;
    in.built_label = built_label_;
    in.special = special_;
    in.e = inputs_.steel_e;
    in.f = inputs_.steel_f;
    name_ = combo_index(IDC_STEEL_NAME);
    if (catalogue_ >= 0 && name_ >= 0) {
        const auto& rows = inputs_.steel_catalogues[std::size_t(catalogue_)];
        // Entry 0 is row 1. With no catalogue or no name the row stays empty, which the next check
        // looks at.
        if (std::size_t(name_ + 1) < rows.size()) in.row = rows[std::size_t(name_ + 1)];
    }
    // A listed shape needs a catalogue row, except when its dimensions are built up and the kind
    // is 1 (elastic). A built-up section of kind 2 (fibre) without a row is still refused.
    if (shape_ <= kShapeH && in.row.empty() && (dimension_source_ == 0 || section_kind != 1)) {
        apply_refused("!! 断面が選択されていません。");
        return;
    }
    SteelPageResult r;
    // The torsion constant of a rectangle is passed in as a function, so steel_page_apply does not
    // have to call the sections code itself.
    const std::string message = steel_page_apply(in, [](double u, double v) { return RectTorsionConstant(u, v); }, r);
    if (!message.empty()) {
        apply_refused(message);
        return;
    }
    result_ = r;
    // Only the kinds with an elastic part, 1 and 20, fill the staging. Other kinds are applied
    // too, but reach the sheet through records and, for section 1, the analogy defaults.
    if (section_kind == 1 || section_kind == 20) {
        ElementStaging& e = shared_.element;
        for (int k = 2; k < 13; ++k) e.e[std::size_t(k)] = r.values[std::size_t(k)];
        e.ntype = 0;
        e.kei = r.kei;
        e.description = r.description;
    }
    if (section_no == 1) shared_.analogy_defaults = r.analogy;
    applied_ = 1;
    set_text(IDC_PAGE_STATUS, kPageAppliedText);
}

// A steel section gives a single part, so params holds one entry or none.
PageRecords CO_Steel::records() const
{
    PageRecords p;
    p.has_records = applied_ != 0 && result_.has_records;
    p.header = result_.header;
    if (p.has_records) p.params.push_back(result_.part);
    return p;
}

}  // namespace mw::members_ui
