// modelwork/app/ui/members/spandrel_dialog.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/spandrel_dialog.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "modelwork/app/ui/members/section_pictures.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// Per wall: material, vertical, horizontal, arrangement, pitch, thickness, length, height.
constexpr int kIds[2][8] = {{1550, 1536, 1537, 1538, 1539, 1540, 1541, 1542},
                            {1551, 1543, 1544, 1545, 1546, 1547, 1548, 1549}};

// Replaces a list's items and leaves it with no choice. Signals are blocked because clearing the
// box and adding the first item to an empty one both move the current index, which would run
// change handlers such as OnMaterialChange in the middle of a refill.
void fill(QComboBox* box, const std::vector<std::string>& items)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& s : items) box->addItem(ui::to_q(s));
    box->setCurrentIndex(-1);
}

}  // namespace

// The tables are held by reference, so they must outlive the dialog. The constructor only lays out
// controls and ties handlers to them; the material lists and the starting state come from on_init.
CR_KoshiKabe::CR_KoshiKabe(const SpandrelTables& tables)
    : ui::Dialog(385, "腰壁・垂れ壁付き梁の断面設定"), tables_(tables)
{
    edit(IDC_KK_SECTION, "使用断面番号", 6, true);
    edit(IDC_KK_KIND, "任意モデル要素名称", 16, true);
    next_row();
    // The walls' kind and position, each choice a line, and beside them
    // the beam with the walls chosen.
    groups_beside();
    begin_group("付帯壁");
    radio(IDC_KK_SPANDREL, "腰壁", true);
    next_row();
    radio(IDC_KK_HANGING, "垂れ壁");
    next_row();
    radio(IDC_KK_BOTH, "腰壁+垂れ壁");
    end_group();
    begin_group("付帯壁位置");
    radio(IDC_KK_LEFT, "左端", true);
    next_row();
    radio(IDC_KK_CENTRE, "中央");
    next_row();
    radio(IDC_KK_RIGHT, "右端");
    end_group();
    begin_group("選択断面図");
    label("", IDC_KK_PICTURE);
    end_group();
    static const char* const groups[2] = {"腰壁　断面設定", "垂れ壁　断面設定"};
    static const char* const sizes[2][3] = {{"壁厚 twc", "壁全長 D", "壁高さ Dwc"}, {"壁厚 tws", "壁全長 D", "壁高さ Dws"}};
    // Index 0 is the spandrel wall and 1 the hanging wall, the same order as the rows of kIds and
    // the entries of walls.wall.
    for (int k = 0; k < 2; ++k) {
        next_row();
        span_next(0);
        begin_group(groups[k]);
        edit(kIds[k][5], sizes[k][0], 8);
        edit(kIds[k][6], sizes[k][1], 8);
        edit(kIds[k][7], sizes[k][2], 8);
        next_row();
        span_next(0);
        begin_group("鉄筋種類");
        combo(kIds[k][0], "材種", {});
        end_group();
        span_next(0);
        begin_group("径");
        combo(kIds[k][1], "縦筋", {});
        combo(kIds[k][2], "横筋", {});
        end_group();
        span_next(0);
        begin_group("配筋");
        combo(kIds[k][3], "配筋種別", {"シングル", "千鳥", "ダブル"});
        edit(kIds[k][4], "ピッチ", 8);
        label("cm");
        end_group();
        end_group();
        on_change(kIds[k][0], [this, k] { OnMaterialChange(k); });
    }
    next_row();
    ok_cancel();
    on_button(IDC_KK_SPANDREL, [this] { set_kind(1); });
    on_button(IDC_KK_HANGING, [this] { set_kind(2); });
    on_button(IDC_KK_BOTH, [this] { set_kind(3); });
    static constexpr int positions[3] = {IDC_KK_LEFT, IDC_KK_CENTRE, IDC_KK_RIGHT};
    for (int k = 0; k < 3; ++k)
        on_button(positions[k], [this, k] {
            walls.position = k + 1;
            show_picture();
        });
}

// Runs after each change of kind or position, so picture_ and the drawing stay in step. For a T
// with its slab on both sides, a hanging wall (kind 2) in the centre (position 2) gives 1929 + 3 +
// 2 = 1934.
void CR_KoshiKabe::show_picture()
{
    // The beam alone until both the walls' kind and their position are
    // chosen (the pictures take walls only of a kind and a position both
    // in 1..3); then the beam with them.
    picture_ = rc_section_picture(shape, slab_side, walls.kind, walls.position);
    put_section_picture(*this, IDC_KK_PICTURE, 160, 120, shape, slab_side, walls.kind, walls.position);
}

// The material lists, the walls' kind and their position are not exchanged here: the button
// handlers set the last two, and OnMaterialChange and on_ok read the material.
void CR_KoshiKabe::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, IDC_KK_SECTION, section_no);
    ui::ddx_text(dx, IDC_KK_KIND, kind_text);
    for (int k = 0; k < 2; ++k) {
        AttachedWall& a = walls.wall[std::size_t(k)];
        ui::ddx_combo_index(dx, kIds[k][1], a.vertical);
        ui::ddx_combo_index(dx, kIds[k][2], a.horizontal);
        ui::ddx_combo_index(dx, kIds[k][3], a.arrangement);
        ui::ddx_real(dx, kIds[k][4], a.pitch);
        ui::ddx_real(dx, kIds[k][5], a.thickness);
        ui::ddx_real(dx, kIds[k][6], a.length);
        ui::ddx_real(dx, kIds[k][7], a.height);
    }
}

bool CR_KoshiKabe::on_init()
{
    std::vector<std::string> materials;
    // Row 0 is skipped and the first row without a name ends the list, rather than being passed
    // over, so list index i always means table row i + 1.
    for (std::size_t r = 1; r < tables_.materials.size(); ++r) {
        if (tables_.materials[r].size() <= 1 || tables_.materials[r][1].empty()) break;
        materials.push_back(tables_.materials[r][1]);
    }
    for (int k = 0; k < 2; ++k) {
        fill(qobject_cast<QComboBox*>(control(kIds[k][0])), materials);
        walls.wall[std::size_t(k)].material = -1;
        // Everything starts disabled; set_kind enables a wall's controls once a kind that includes
        // it is chosen.
        for (int id : kIds[k]) enable(id, false);
    }
    // A run starts with no wall chosen; its lists without a choice.
    walls.kind = walls.position = 0;
    for (int id : {IDC_KK_SPANDREL, IDC_KK_HANGING, IDC_KK_BOTH, IDC_KK_LEFT, IDC_KK_CENTRE, IDC_KK_RIGHT})
        set_check(id, 0);
    update_data(false);
    // This has to follow update_data(false), which puts the stored indices into these same lists.
    for (int k = 0; k < 2; ++k)
        for (int c = 1; c <= 3; ++c) set_combo_index(kIds[k][c], -1);
    show_picture();
    return true;
}

void CR_KoshiKabe::set_kind(int kind)
{
    walls.kind = kind;
    for (int k = 0; k < 2; ++k) {
        // The kind works as a bit mask, bit 1 for the spandrel wall and bit 2 for the hanging one:
        // kind 2 gives 2 & 1 = 0 for the first and 2 & 2 = 2 for the second, while kind 3 turns
        // both on.
        const bool on = (kind & (k + 1)) != 0;
        for (int c = 0; c < 8; ++c) enable(kIds[k][c], on && c != 6);   // the length stays the beam's
    }
    show_picture();
}

// The bar names depend on the material, so both bar lists are refilled and lose their choice
// whenever it changes.
void CR_KoshiKabe::OnMaterialChange(int wall)
{
    const int material = combo_index(kIds[wall][0]);
    walls.wall[std::size_t(wall)].material = material;
    const std::vector<std::string> names = spandrel_bar_names(tables_, material);
    fill(qobject_cast<QComboBox*>(control(kIds[wall][1])), names);
    fill(qobject_cast<QComboBox*>(control(kIds[wall][2])), names);
}

void CR_KoshiKabe::on_ok()
{
    if (!update_data(true)) return;
    // The exchange leaves the material out, so it is taken from the lists before the check uses
    // it.
    for (int k = 0; k < 2; ++k) walls.wall[std::size_t(k)].material = combo_index(kIds[k][0]);
    const SpandrelCheck r = check_spandrel_walls(walls, tables_, wall_bar_areas);
    // A message means the walls are refused: the dialog stays open with the focus on the control
    // the check names, if it names one.
    if (!r.message.empty()) {
        ui::asker().message(r.message, "VARDO", ui::MB_OK);
        if (QWidget* w = r.focus ? control(r.focus) : nullptr) w->setFocus();
        return;
    }
    end(ui::IDOK);
}

}  // namespace mw::members_ui
