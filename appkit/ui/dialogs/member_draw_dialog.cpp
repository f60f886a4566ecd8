// appkit/ui/dialogs/member_draw_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/member_draw_dialog.h"

#include <algorithm>

#include "platform/ui/asker.h"

namespace appkit {
namespace {

// Edits light, materials and background of the solid display on work_, a copy of the window's
// colour table. Three selections, item_, colour_item_ and member_kind_, decide which four floats
// of work_ the sliders and edits stand for; each change of selection ends in load(), which refills
// the controls from the copy. Values go back through slider_moved() while direct drawing is on, or
// through set_values() on "設定". The caller's repaint function is called after live changes, and
// the caller collects the result from work(), draw_type(), joints() and scales().
constexpr int SLIDERS[5] = {1130, 1132, 1133, 1139, 1155};
// Parallel to SLIDERS and SLIDER_LABELS: index k is the same row in all three. Rows 0 to 3 are the
// components of the selected vector, row 4 is the shininess.
constexpr int EDITS[5] = {1131, 1134, 1135, 1140, 1154};
constexpr int SLIDER_LABELS[5] = {1141, 1142, 1143, 1144, 1153};
// Row by row, four columns each, so row r and column c is index 4 * r + c; index 12 is the
// shininess. The numbers do not run in sequence: 1165 is the fourth column of the first row.
constexpr int GRID[13] = {1156, 1157, 1158, 1165, 1159, 1160, 1161, 1166, 1162, 1163, 1164, 1167, 1168};
constexpr int COLOUR_ITEMS[3] = {1150, 1151, 1152};
constexpr const char* DIRECT = "直接描画";
constexpr const char* DEFERRED = "｢設定」＋OK　後に描画";

}  // namespace

// The table is copied, but `reversed` is kept as a pointer to the caller's flag and must stay
// valid as long as the dialog; null leaves out the stress colour check. The body has to use form_,
// since `form` has been moved from.
MemberDrawDialog::MemberDrawDialog(const dyn::disp::SolidColourTable& window_table, int draw_type, int joints,
                                   std::function<void()> repaint, SectionForm section_form, std::int32_t* reversed,
                                   MemberDrawForm form)
    : ui::Dialog(230, "部材の描画"), work_(window_table), repaint_(std::move(repaint)),
      sections_(std::move(section_form)), draw_type_(draw_type),
      joints_(joints), status_(DIRECT), reversed_(reversed), form_(std::move(form))
{
    begin_group("選択項目");
    // The order of these four radios is the item number passed to select(), which also indexes its
    // text tables.
    radio(form_.items[0], "光源位置", true);
    radio(form_.items[1], "光源");
    radio(form_.items[2], "材質");
    radio(form_.items[3], "背景");
    end_group();
    begin_group("色項目選択");
    radio(1150, "環境", true);
    radio(1151, "鏡面");
    radio(1152, "放射（拡散）");
    end_group();
    next_row();
    begin_group("部材選択");
    // A kind without a text, or a text without a kind, gets no radio; the handlers below use the
    // same count.
    const std::size_t kinds = std::min(form_.kinds.size(), form_.kind_texts.size());
    for (std::size_t k = 0; k < kinds; ++k) {
        // Seven radios to a row: the 13 default kinds make one row of seven and one of six.
        if (k > 0 && k % 7 == 0) next_row();
        radio(form_.kinds[k], form_.kind_texts[k], k == 0);
    }
    end_group();
    next_row();
    begin_group("データ設定");
    for (int k = 0; k < 5; ++k) {
        if (k > 0) next_row();
        label({}, SLIDER_LABELS[k]);
        // The colour and position rows run from 0 to 255, the shininess row from 0 to 100.
        slider(SLIDERS[k], 0, k == 4 ? 100 : 255);
        edit(EDITS[k], {}, 8);
    }
    end_group();
    next_row();
    // The magnifications of the section drawing, where the form has them.
    if (form_.section_scale[0] != 0 || form_.rebar_scale[0] != 0) {
        begin_group("断面描画倍率");
        bool first = true;
        for (int k = 0; k < 2; ++k) {
            const auto& row = k == 0 ? form_.section_scale : form_.rebar_scale;
            if (row[0] == 0) continue;
            // The row break goes between two rows only, so a form with just the reinforcing-bar
            // row does not start with an empty one.
            if (!first) next_row();
            first = false;
            label(k == 0 ? "倍率" : "鉄筋断面", row[2]);
            slider(row[0], 0, 100);
            edit(row[1], {}, 8);
        }
        end_group();
        next_row();
    }
    // The grid: its title, the column heads over the four columns, the row
    // label before the first row.
    begin_group({});
    span_next(0);
    label("光源位置", 1177);
    next_row();
    label({});
    label("X", 1173);
    label("Y", 1174);
    label("Z", 1175);
    label("位置", 1176);
    for (int r = 0; r < 3; ++r) {
        next_row();
        // Rows 2 and 3 hold the specular and the diffuse (emission) values.
        if (r == 0) label("位置", 1172);
        else label(r == 1 ? "鏡面" : "放射拡散");
        for (int c = 0; c < 4; ++c) edit(GRID[4 * r + c], {}, 7, true);
    }
    next_row();
    edit(1168, "光沢", 7, true);
    end_group();
    begin_group("部材描画タイプ");
    radio(1136, "普通描画", true);
    radio(1137, "区別描画");
    radio(1171, "図芯描画");
    end_group();
    // The check box is created even when it is to be hidden, because the exchange names it in
    // every form.
    check(form_.joint_check, "接合部描画");
    if (!form_.joint_box) show_control(form_.joint_check, false);
    if (reversed_) {
        check(form_.stress_colour, "応力色変更");
        on_button(form_.stress_colour, [this] {
            *reversed_ = checked(form_.stress_colour) == 1 ? 1 : 0;
            // The flag is already changed at this point; with direct drawing off, only the redraw
            // is left out.
            if (live_ && repaint_) repaint_();
        });
    }
    next_row();
    button(1128, "初期値");
    button(1129, "設定");
    button(1169, "直接描画");
    button(1170, "断面設定");
    label(DIRECT, form_.drawing_label);
    next_row();
    ok_cancel();

    set_exchange([this](ui::DataExchange& dx) {
        for (int k = 0; k < 5; ++k) {
            ui::ddx_slider(dx, SLIDERS[k], positions_[std::size_t(k)]);
            ui::ddx_real(dx, EDITS[k], values_[std::size_t(k)], ui::FLOAT_DIGITS);
        }
        // The grid only displays: grid_ is rebuilt from work_, and what is read back from these
        // edits is never stored there.
        for (int k = 0; k < 13; ++k) ui::ddx_real(dx, GRID[k], grid_[std::size_t(k)], ui::FLOAT_DIGITS);
        ui::ddx_radio(dx, 1136, draw_type_);
        ui::ddx_check(dx, form_.joint_check, joints_);
        for (int k = 0; k < 2; ++k) {
            const auto& row = k == 0 ? form_.section_scale : form_.rebar_scale;
            // A row the form lacks has no controls to exchange.
            if (row[0] == 0) continue;
            ui::ddx_slider(dx, row[0], scale_positions_[std::size_t(k)]);
            ui::ddx_real(dx, row[1], scales_[std::size_t(k)], ui::FLOAT_DIGITS);
        }
    });
    for (int k = 0; k < 4; ++k) on_button(form_.items[std::size_t(k)], [this, k] { select(k); });
    for (int k = 0; k < 3; ++k)
        on_button(COLOUR_ITEMS[k], [this, k] {
            colour_item_ = k;
            load();
        });
    for (std::size_t k = 0; k < kinds; ++k)
        on_button(form_.kinds[k], [this, k] {
            member_kind_ = int(k);
            load();
        });
    for (int k = 0; k < 5; ++k) on_change(SLIDERS[k], [this, k] { slider_moved(k); });
    if (form_.section_scale[0] != 0) on_change(form_.section_scale[0], [this] { scale_moved(0); });
    if (form_.rebar_scale[0] != 0) on_change(form_.rebar_scale[0], [this] { scale_moved(1); });
    on_button(1129, [this] { set_values(); });
    // Replaces values in the working copy, then reloads, so that the current selection shows them.
    on_button(1128, [this] {
        form_.initial_values(work_);
        load();
    });
    on_button(1170, [this] {
        update_data(true);
        // The embedded dialog gets the working copy's settings and not the window's, so changes
        // from an earlier OK in this session are still there when it opens again.
        SectionDrawDialog sections(sections_);
        sections.set_table(work_.section_draw_settings);
        update_data(false);
        // The radius reaches the table through "データ設定" only: OK hands
        // back the table as it stands, so that a radius never set is not lost.
        if (ui::asker().dialog(sections) == ui::IDOK) work_.section_draw_settings = sections.table();
    });
    on_button(1169, [this] {
        // With direct drawing off, a slider still changes its edit, but the value reaches work_
        // only through "設定".
        live_ = !live_;
        set_text(form_.drawing_label, live_ ? DIRECT : DEFERRED);
    });
}

bool MemberDrawDialog::on_init()
{
    // The base call comes first: select() ends in load(), which starts by reading the controls,
    // and draw_type_ and joints_ would take over whatever unfilled controls held.
    const bool ok = ui::Dialog::on_init();
    item_ = ITEM_LIGHT_POSITION;
    colour_item_ = 0;
    member_kind_ = 0;
    live_ = true;
    // The selection radios are not part of the exchange, so they are checked by hand to match the
    // three fields just reset.
    set_check(form_.items[0], 1);
    set_check(COLOUR_ITEMS[0], 1);
    if (!form_.kinds.empty()) set_check(form_.kinds[0], 1);
    if (reversed_) set_check(form_.stress_colour, *reversed_ == 1 ? 1 : 0);
    select(ITEM_LIGHT_POSITION);
    return ok;
}

void MemberDrawDialog::select(int item)
{
    // Must be set before load() below, which chooses the vector and the slider scaling by it.
    item_ = item;
    const bool material = item == ITEM_MATERIAL;
    for (int id : form_.kinds) enable(id, material);
    // Light and material have separate ambient, specular and diffuse colours; light position and
    // background have a single vector, so the choice is disabled for them.
    for (int id : COLOUR_ITEMS) enable(id, item == ITEM_LIGHT || material);
    for (int id : {1153, 1154, 1155}) enable(id, material);
    // The fourth component can be edited only for the light position and for a material, where it
    // is the transparency.
    for (int id : {1139, 1140, 1144}) enable(id, item == ITEM_LIGHT_POSITION || material);
    static const char* const labels[4][6] = {{"位置", "光源位置", "X", "Y", "Z", "位置"},
                                             {"環境", "光源", "R", "G", "B", ""},
                                             {"環境", "材料", "R", "G", "B", "透明"},
                                             {"RGB値", "背景色", "R", "G", "B", ""}};
    // In the order of the columns of `labels`: first row label, grid title, then the four column
    // heads.
    const int ids[6] = {1172, 1177, 1173, 1174, 1175, 1176};
    for (int k = 0; k < 6; ++k) set_text(ids[k], labels[item][k]);
    static const char* const sliders[4][5] = {{"X", "Y", "Z", "位置:", ""},
                                              {"R", "G", "B", "", ""},
                                              {"R", "G", "B", "透明", "光沢"},
                                              {"R", "G", "B", "", ""}};
    for (int k = 0; k < 5; ++k) set_text(SLIDER_LABELS[k], sliders[item][k]);
    load();
}

void MemberDrawDialog::load()
{
    // Reads the controls first, because the transfer at the end rewrites all of them: draw type,
    // joints and magnifications entered meanwhile would otherwise be lost. Values typed into the
    // data edits are replaced below unless "設定" stored them.
    update_data(true);
    const auto v = vector();
    for (int k = 0; k < 4; ++k) {
        values_[std::size_t(k)] = v[std::size_t(k)];
        positions_[std::size_t(k)] = value_to_slider(v[std::size_t(k)], k, item_);
    }
    // Shininess belongs to materials only; for other items row 4 keeps its last value, disabled.
    if (item_ == ITEM_MATERIAL) {
        const float s = work_.material(entry()).shininess;
        values_[4] = s;
        positions_[4] = value_to_slider(s, 4, item_);
    }
    const ParameterGrid g = parameter_grid(work_, item_, member_kind_, form_.entries);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) grid_[std::size_t(4 * r + c)] = g.rows[std::size_t(r)][std::size_t(c)];
    grid_[12] = g.shininess;
    update_data(false);
}

void MemberDrawDialog::slider_moved(int k)
{
    // When the transfer fails, nothing is stored or redrawn.
    if (!update_data(true)) return;
    const float v = slider_to_value(positions_[std::size_t(k)], k, item_);
    values_[std::size_t(k)] = v;
    if (live_) {
        // Shininess is a separate member of the material; the vector has indexes 0 to 3 only, so k
        // = 4 must not reach it.
        if (k == 4) work_.material(entry()).shininess = v;
        else vector()[std::size_t(k)] = v;
        const ParameterGrid g = parameter_grid(work_, item_, member_kind_, form_.entries);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) grid_[std::size_t(4 * r + c)] = g.rows[std::size_t(r)][std::size_t(c)];
        grid_[12] = g.shininess;
    }
    // Shows the new number in the edit in both modes; the window is redrawn after that, when work_
    // already holds the value.
    update_data(false);
    if (live_ && repaint_) repaint_();
}

void MemberDrawDialog::set_scales(float section, float rebar)
{
    scales_ = {section, rebar};
    // With scale_by_whole_part a scale of 2.7 puts the slider where 2.0 stands, while scales_ and
    // the edit keep 2.7. Only fields are set here; the exchange carries them to the controls.
    scale_positions_ = {scale_to_slider(form_.scale_by_whole_part ? float(int(section)) : section, 0),
                        scale_to_slider(rebar, 1)};
}

void MemberDrawDialog::scale_moved(int k)
{
    if (!update_data(true)) return;
    // Unlike the colour values, a magnification is stored whether or not direct drawing is on;
    // live_ decides only about the redraw.
    scales_[std::size_t(k)] = slider_to_scale(scale_positions_[std::size_t(k)], k);
    update_data(false);
    if (live_ && repaint_) repaint_();
}

void MemberDrawDialog::set_values()
{
    if (!update_data(true)) return;
    // The auto variable is a span into work_, so the loop writes to the table itself and not to a
    // copy.
    auto v = vector();
    for (int k = 0; k < 4; ++k) v[std::size_t(k)] = values_[std::size_t(k)];
    if (item_ == ITEM_MATERIAL) work_.material(entry()).shininess = values_[4];
    // Moves the sliders to the typed values and rebuilds the grid from the table.
    load();
}

}  // namespace appkit
