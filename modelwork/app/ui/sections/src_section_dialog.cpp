// modelwork/app/ui/sections/src_section_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/src_section_dialog.h"

#include <QComboBox>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "modelwork/sections/steel_sections.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::secdlg {

namespace {

// Gathers a concrete rectangle, its bars and an encased steel shape, and turns them into one
// staged section. The constructor builds the controls and ties them to handlers that keep shape_,
// pattern_, mode_, shear_type_ and value_source_ current. OnHysteresis and on_ok both start with
// read_controls, which moves the typed values into bars_, state_ and bar_choice_. Concrete curves
// accepted in the hysteresis dialog are marked by state_.user_set; without that mark on_ok
// computes the confined core itself. on_ok checks the input step by step and fills staging_ only
// after every check has passed.
constexpr int BAR_GRID = 1197, PLACE_GRID = 1217, SHAPE = 1214, X_SIZE = 1216, Y_SIZE = 1224;
constexpr int PATTERN_FIRST = 1203, MODE_FIRST = 1385, TYPE_FIRST = 1365, PITCH = 1364, WIDTH = 1199, DEPTH = 1198;

void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// Stops at the first unnamed size, so a combo index is also the index in the catalogue's list;
// skipping a blank in the middle would break that match.
void fill_combo(ui::Dialog& d, int id, const std::vector<SteelSize>& sizes)
{
    auto* box = qobject_cast<QComboBox*>(d.control(id));
    if (!box) return;
    box->clear();
    for (const SteelSize& s : sizes) {
        if (s.name.empty()) break;
        box->addItem(ui::to_q(s.name));
    }
}

}  // namespace

// The asker, catalogue and material are held by reference and must outlive the dialog, while state
// and target are copies. Use, the user_set mark and the pitch are reset here whatever the incoming
// state holds.
CDlgSRC::CDlgSRC(ui::Asker& asker, const MaterialCatalogue& catalogue, const MaterialChoice& material,
                 const RcDialogState& state, const RcTarget& target)
    : ui::Dialog(192, "鉄骨鉄筋コンクリートの材料・断面設定"), asker_(asker), catalogue_(catalogue), material_(material),
      state_(state), target_(target)
{
    state_.column = false;
    state_.user_set = false;
    state_.pitch = 10;
    edit(1200, "No.", 6, true);
    label("G", 1219);
    label("C", 1220);
    edit(1210, "符号", 8);
    next_row();
    span_next(0);
    label("符号は必ず入力してください", 1221);
    next_row();
    // Pairs of small groups stand side by side, the first under the first
    // row's number cells, the second under its code cells.
    groups_beside();
    span_next(3);
    begin_group("使用部位");
    radio(1201, "はり", true);
    radio(1202, "柱");
    end_group();
    span_next(0);
    begin_group("断面寸法");
    edit(WIDTH, "幅", 8);
    edit(DEPTH, "せい", 8);
    end_group();
    next_row();
    begin_group("径");
    const char* const bars[3] = {"主筋", "副筋", "せん断補強筋"};
    for (int k = 0; k < 3; ++k) combo(1211 + k, bars[k], bar_names(catalogue_, material_, k));
    end_group();
    next_row();
    begin_group("鉄筋本数");
    span_next(0);
    ui::Grid g = grid(BAR_GRID, 5, 5);
    next_row();
    span_next(0);
    label("注)”鉄筋重心まで ”は断面の表面から鉄筋の重心までの距離を表し、この値及び幅、せいはcmで入力してください");
    end_group();
    next_row();
    begin_group("使用鉄骨設定");
    combo(SHAPE, "形状", {"鋼管", "角形鋼管", "Ｈ形鋼"});
    combo(X_SIZE, "タイプ１，２断面\nx方向強軸断面", {});
    combo(Y_SIZE, "y方向強軸断面", {});
    next_row();
    label("断面性能");
    radio(1222, "DB値を採用", true);
    radio(1223, "内部計算値を採用");
    end_group();
    next_row();
    begin_group("鉄骨パターン選択");
    for (int k = 0; k < 7; ++k) radio(PATTERN_FIRST + k, "タイプ" + std::to_string(k + 1), k == 0);
    end_group();
    next_row();
    begin_group("鉄骨位置設定");
    span_next(0);
    ui::Grid place = grid(PLACE_GRID, 5, 2);
    next_row();
    span_next(0);
    label("鉄骨断面形状が鋼管、角型鋼管の場合、x方向強軸断面とy方向強軸断面の芯ずれのみ記入");
    end_group();
    next_row();
    groups_beside();
    span_next(3);
    begin_group("履歴");
    radio(MODE_FIRST, "コンファインドとアンコンファインドを使用", true);
    radio(MODE_FIRST + 1, "コンファインドのみ使用");
    radio(MODE_FIRST + 2, "アンコンファインドのみ使用");
    button(1014, "履歴設定");
    next_row();
    span_next(0);
    label("コンファインドを使用する場合は履歴を必ず検証すること");
    end_group();
    span_next(0);
    begin_group("せん断補強筋");
    for (int k = 0; k < 4; ++k) radio(TYPE_FIRST + k, "タイプ" + std::to_string(k + 1), k == 0);
    edit(PITCH, "補強筋ピッチ", 6);
    end_group();
    next_row();
    ok_cancel();

    // The grid is filled before the handler is connected, so these first texts do not start
    // corner_bars.
    build_bar_grid(g);
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (editing_grid_) return;
        ui::Grid bar_grid = grid_view(BAR_GRID);
        // corner_bars works on the same grid, and a cell it changes would call this handler again;
        // the flag breaks that loop.
        editing_grid_ = true;
        corner_bars(bar_grid);
        editing_grid_ = false;
        // Puts the cursor back on the cell the user has just edited.
        bar_grid.widget()->setCurrentCell(row, col);
    });
    const char* const places[4] = {"ｘ方向強軸断面の芯ずれ", "ｘ方向強軸断面のかぶり厚", "ｙ方向強軸断面の芯ずれ",
                                   "ｙ方向強軸断面のかぶり厚"};
    place.set_editable(true);
    place.set_text(0, 1, "鉄骨(cm)");
    for (int r = 0; r < 4; ++r) {
        place.set_text(r + 1, 0, places[r]);
        // Offsets start at 0 and covers at 12.5. The row order, x offset, x cover, y offset, y
        // cover, is the one on_ok reads back by row number.
        place.set_text(r + 1, 1, r % 2 == 0 ? "0" : "12.5");
    }
    place.set_col_width(0, 200);
    place.widget()->setMinimumSize(360, 180);

    set_text(1200, std::to_string(target_.number));
    show_control(1221, false);
    show_control(1220, false);
    // The steel's values are the catalogue's unless the user asks for
    // those of its plates.
    set_check(1222, 1);
    on_button(1222, [this] { value_source_ = 0; });
    on_button(1223, [this] { value_source_ = 1; });
    // No bar size is preselected; an index below 0 is what the later checks take as not chosen.
    for (int k = 0; k < 3; ++k) set_combo_index(1211 + k, -1);
    // The y-direction list holds H shapes whatever the shape, so it is filled once here and,
    // unlike the x-direction list, is not refilled by OnShapeChange.
    fill_combo(*this, Y_SIZE, catalogue_.h_shapes);
    enable(Y_SIZE, false);
    on_button(1201, [this] {
        state_.column = false;
        show_control(1219, true);
        show_control(1220, false);
    });
    on_button(1202, [this] {
        state_.column = true;
        show_control(1219, false);
        show_control(1220, true);
    });
    on_change(SHAPE, [this] { OnShapeChange(); });
    for (int k = 0; k < 7; ++k) on_button(PATTERN_FIRST + k, [this, k] { OnPattern(k + 1); });
    for (int k = 0; k < 3; ++k) on_button(MODE_FIRST + k, [this, k] { OnConcreteMode(k); });
    for (int k = 0; k < 4; ++k) on_button(TYPE_FIRST + k, [this, k] { shear_type_ = k; });
    on_button(1014, [this] { OnHysteresis(); });
    // One list of links serves both directions: update_data(false) shows state_ in the controls,
    // update_data(true) in read_controls brings the typed values back.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1210, state_.label);
        ui::ddx_real(dx, WIDTH, state_.b);
        ui::ddx_real(dx, DEPTH, state_.d);
        ui::ddx_real(dx, PITCH, state_.pitch);
    });
    update_data(false);
    set_check(1201, 1);
    set_check(MODE_FIRST, 1);
    set_check(TYPE_FIRST, 1);
    set_combo_index(SHAPE, 2);
    // Called directly to fill the size list for the H shape just selected. If the selection had
    // already triggered it, listed_shape_ would make this second call leave the list alone.
    OnShapeChange();
    // No pattern until one is chosen.
    for (int k = 0; k < 7; ++k) set_check(PATTERN_FIRST + k, 0);
}

const std::vector<SteelSize>& CDlgSRC::sizes() const
{
    return shape_ == 0 ? catalogue_.pipes : shape_ == 1 ? catalogue_.boxes : catalogue_.h_shapes;
}

void CDlgSRC::OnShapeChange()
{
    // A combo without a selection gives -1, which the clamp turns into 0, the pipe.
    shape_ = std::clamp(combo_index(SHAPE), 0, 2);
    for (int k = 0; k < 7; ++k) enable(PATTERN_FIRST + k, shape_ == 2);
    if (shape_ != 2) enable(Y_SIZE, false);
    // Choosing the same shape again must not refill the list, as that would lose the size already
    // selected.
    if (shape_ == listed_shape_) return;
    listed_shape_ = shape_;
    fill_combo(*this, X_SIZE, sizes());
    // The list opens on its second size.
    set_combo_index(X_SIZE, sizes().size() > 1 ? 1 : 0);
}

void CDlgSRC::OnPattern(int pattern)
{
    // From pattern 3 on there is a second H, so its size list opens; on_ok applies the same limit
    // when it sets pair.
    pattern_ = pattern;
    enable(Y_SIZE, pattern >= 3);
}

void CDlgSRC::OnConcreteMode(int mode)
{
    mode_ = std::clamp(mode, 0, 2);
    // Curves accepted for the previous mode no longer count as the user's, so on_ok computes the
    // core again unless the new mode is 2, unconfined only.
    state_.user_set = false;
    for (int k = 0; k < 4; ++k) enable(TYPE_FIRST + k, mode_ != 2);
}

// Returns false when a field cannot be taken over. By then bars_ has been read, but bar_choice_
// still holds the earlier selection.
bool CDlgSRC::read_controls()
{
    read_bar_grid(grid_view(BAR_GRID), bars_);
    if (!update_data(true)) return false;
    for (int k = 0; k < 3; ++k) bar_choice_[k] = combo_index(1211 + k);
    return true;
}

// Checks what the confinement calculation needs, computes the core and offers the curves for
// editing. Cancel leaves both curves and user_set as they were; the pitch and hoop type matter
// only when the mode uses confined concrete.
void CDlgSRC::OnHysteresis()
{
    if (!read_controls()) return;
    const bool confined = mode_ != 2;
    if (bar_choice_[2] < 0) {
        asker_.message("!! せん断補強筋径が選択されていません。", "VARDO", ui::MB_OK);
        return;
    }
    if (confined && !(state_.pitch != 0)) {
        asker_.message("!! 補強筋ピッチを入力して下さい。", "VARDO", ui::MB_OK);
        focus(*this, PITCH);
        return;
    }
    if (!(state_.b != 0)) {
        asker_.message("!! 幅を入力して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    bool typed = false;
    // At least one hoop type button must be checked; shear_type_ alone cannot tell, since it
    // starts at 0, a valid type.
    for (int k = 0; k < 4; ++k) typed = typed || checked(TYPE_FIRST + k);
    if (confined && !typed) {
        asker_.message("!! せん断補強筋を選択して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    // The null pointer asks for the grade without user curves, so the dialog opens on the table's
    // unconfined values; on_ok passes the user's curve here when there is one.
    const RcConcreteGrade table = concrete_of(catalogue_, material_, nullptr);
    // A copy, so that a failed calculation or a cancelled dialog does not touch state_.confined.
    ConcreteModelParams core = state_.confined;
    ConfinementInput in;
    in.width = state_.b;
    in.cover_left = bars_.cover[RC_LEFT];
    in.cover_right = bars_.cover[RC_RIGHT];
    in.shear_type = shear_type_;
    in.hoop_area = bar_area_of(catalogue_, material_, 2, bar_choice_[2]);
    in.pitch = state_.pitch;
    if (confined && !confine_core(catalogue_, material_, in, core)) {
        asker_.message("!! コンファインドコンクリートを計算できません。かぶり厚と補強筋を確認して下さい。", "VARDO", ui::MB_OK);
        return;
    }
    CDlgRireki d(mode_, core, table.unconfined);
    if (asker_.dialog(d) != ui::IDOK) return;
    state_.unconfined = d.unconfined();
    if (confined) {
        state_.confined = d.confined();
        // These two strains are kept from the computed core and not taken from the dialog's
        // result.
        state_.confined.eps_cc = core.eps_cc;
        state_.confined.eps_20 = core.eps_20;
    }
    state_.user_set = d.set_by_user();
}

// The checks run from the label through dimensions, core and bars to the steel, and the first
// failure shows its message and leaves the dialog open. state_ already carries the typed values by
// then, but staging_ is untouched.
void CDlgSRC::on_ok()
{
    if (!read_controls()) return;
    if (state_.label.empty()) {
        show_control(1221, true);
        focus(*this, 1210);
        asker_.message("!! 符号は必ず入力してください。", "VARDO", ui::MB_OK);
        return;
    }
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negatives.
    if (!(state_.b > 0) || !(state_.d > 0)) {
        const bool width = !(state_.b > 0);
        asker_.message(width ? "!! 幅に0以下が入力されています。再度入力し直してください。"
                             : "!! せいに0以下が入力されています。再度入力し直してください。",
                       "VARDO", ui::MB_OK);
        focus(*this, width ? WIDTH : DEPTH);
        return;
    }
    ConcreteModelParams core = state_.confined;
    // Curves set by the user are taken as they are, and mode 2 needs no confined core; in both
    // cases core stays the copy of state_.confined.
    if (!state_.user_set && mode_ != 2) {
        ConfinementInput in;
        in.width = state_.b;
        in.cover_left = bars_.cover[RC_LEFT];
        in.cover_right = bars_.cover[RC_RIGHT];
        in.shear_type = shear_type_;
        in.hoop_area = bar_area_of(catalogue_, material_, 2, bar_choice_[2]);
        in.pitch = state_.pitch;
        if (!confine_core(catalogue_, material_, in, core)) {
            asker_.message("!! コンファインドコンクリートを計算できません。かぶり厚と補強筋を確認して下さい。", "VARDO", ui::MB_OK);
            return;
        }
    }
    const std::string faults = bar_faults(bars_, bar_choice_[0] >= 0, bar_choice_[1] >= 0, bar_choice_[2] >= 0);
    if (!faults.empty()) {
        asker_.message(faults, "VARDO", ui::MB_OK);
        return;
    }
    // The steel: a size of the catalogue, and for an H its pattern.
    const int x = combo_index(X_SIZE), y = combo_index(Y_SIZE);
    // Covers both no selection and an empty size list; the index is used on sizes() without
    // another check.
    if (x < 0 || std::size_t(x) >= sizes().size()) {
        asker_.message("!! 鉄骨断面を選択してください。", "VARDO", ui::MB_OK);
        return;
    }
    if (shape_ == 2 && pattern_ == 0) {
        asker_.message("!! 鉄骨のパターンを選択してください。", "VARDO", ui::MB_OK);
        return;
    }
    // Only an H in patterns 3 to 7 has a second steel, and only then is the y-direction size
    // required and read.
    const bool pair = shape_ == 2 && pattern_ >= 3;
    if (pair && (y < 0 || std::size_t(y) >= catalogue_.h_shapes.size())) {
        asker_.message("!! 鉄骨断面を選択してください。", "VARDO", ui::MB_OK);
        return;
    }
    // The grade supplies the moduli and strength used below, so a missing one has to stop here,
    // before the array is indexed.
    const int sg = material_.steel_grade;
    if (sg < 0 || std::size_t(sg) >= catalogue_.steel.size()) {
        asker_.message("!! 材料のヤング係数が0のため要素を登録できません。", "VARDO", ui::MB_OK);
        return;
    }
    const MaterialGrade& grade = catalogue_.steel[std::size_t(sg)];
    const SteelSize& s1 = sizes()[std::size_t(x)];
    SrcStagingSteel st;
    st.steel.shape = shape_;
    // Pipes and boxes are staged with pattern 0, even if a pattern was picked earlier while the
    // shape was H.
    st.steel.pattern = shape_ == 2 ? pattern_ : 0;
    st.steel.h = s1.h;
    st.steel.b = s1.b;
    st.steel.tw = s1.tw;
    st.steel.tf = s1.tf;
    if (pair) {
        const SteelSize& s2 = catalogue_.h_shapes[std::size_t(y)];
        st.steel.h2 = s2.h;
        st.steel.b2 = s2.b;
        st.steel.tw2 = s2.tw;
        st.steel.tf2 = s2.tf;
    }
    // Must be set before the catalogue values are looked up, because the lambda below passes this
    // strength on.
    st.steel.sigma_y = grade.f;
    if (value_source_ == 0) {
        // The catalogue's section values of the size (and of the second H).
        auto tabled = [&st](const SteelSize& z, SteelSectionValues& v) {
            std::array<double, 8> catalogue{};
            for (std::size_t k = 0; k < catalogue.size(); ++k) {
                const auto cell = ui::parse_real(z.values[k]);
                // A cell that is no number counts as 0; whether the eight values are usable is
                // left to catalogue_section_values, whose false result ends in the message below.
                catalogue[k] = cell ? *cell : 0.0;
            }
            return catalogue_section_values(catalogue, st.steel.sigma_y, v);
        };
        st.steel.tabled = true;
        // The second table is looked up only for a pair, so a single steel is not refused over a
        // y-direction size it does not use.
        if (!tabled(s1, st.steel.table1) || (pair && !tabled(catalogue_.h_shapes[std::size_t(y)], st.steel.table2))) {
            asker_.message(no_catalogue_values_text(), "VARDO", ui::MB_OK);
            return;
        }
    }
    // The steel's fibre divisions are those of its sizes in the catalogue.
    const SteelFibreStart f1 = steel_fibre_start(shape_, s1);
    st.rule = f1.rule;
    st.u1 = f1.divisions1;
    st.u2 = f1.divisions2;
    if (pair) {
        // The shape is fixed at 2 because the second steel comes from the H list.
        const SteelFibreStart f2 = steel_fibre_start(2, catalogue_.h_shapes[std::size_t(y)]);
        st.y1 = f2.divisions1;
        st.y2 = f2.divisions2;
    }
    const ui::Grid place = grid_view(PLACE_GRID);
    // Rows 1 to 4 hold ex, cx, ey and cy; row 0 is the heading. Empty or non-numeric text reads as
    // 0 without a message.
    st.ex = std::strtof(place.text(1, 1).c_str(), nullptr);
    st.cx = std::strtof(place.text(2, 1).c_str(), nullptr);
    st.ey = std::strtof(place.text(3, 1).c_str(), nullptr);
    st.cy = std::strtof(place.text(4, 1).c_str(), nullptr);
    st.grade = {grade.e, grade.e2, grade.f, grade.g};
    st.name = s1.name;

    RcStagingInput in;
    in.model = target_.model;
    in.column = state_.column;
    in.label = state_.label;
    in.b = state_.b;
    in.d = state_.d;
    in.cover = bars_.cover;
    in.main1 = bars_.main1;
    in.secondary1 = bars_.secondary1;
    in.main2 = bars_.main2;
    in.main_area = bar_area_of(catalogue_, material_, 0, bar_choice_[0]);
    in.secondary_area = bar_area_of(catalogue_, material_, 1, bar_choice_[1]);
    in.hoop_area = bar_area_of(catalogue_, material_, 2, bar_choice_[2]);
    in.shear_type = shear_type_;
    in.pitch = state_.pitch;
    in.main = rebar_of(catalogue_, material_, 0);
    in.secondary = rebar_of(catalogue_, material_, 1);
    // Passing the user's unconfined curve only when user_set is true keeps it in step with core,
    // which follows the same flag.
    in.concrete = concrete_of(catalogue_, material_, state_.user_set ? &state_.unconfined : nullptr);
    in.mode = RcConcreteMode(mode_);
    in.confined = core;
    in.user_set = state_.user_set;
    in.section_count = target_.section_count;
    in.param_count = target_.param_count;
    in.part_count = target_.part_count;
    staging_ = src_section_staging(in, st);
    // Stored so that the caller reading state() gets the core that was staged, including one
    // computed just now.
    state_.confined = core;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
