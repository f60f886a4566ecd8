// modelwork/app/ui/sections/wall_spring_dialogs.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/wall_spring_dialogs.h"

#include <QWidget>

#include <cstdio>
#include <string>

#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

constexpr int FACTOR = 1553, KT1 = 1547, KT2 = 1548, NY = 1549, NC_ELASTIC = 1550, NC_COMPUTED = 1557, KC1 = 1551,
              KC2 = 1552, ALPHA = 1588, BETA = 1589, RADIO_ELASTIC = 1006, RADIO_COMPUTED = 1007,
              RADIO_RECTANGLE = 1010, RADIO_I = 1011, SUMMARY = 1520;   // summary lines 1520..1526

void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// A field's value; text that is no number leaves `v` as it was.
template <class T> void take(const ui::Dialog& d, int id, T& v)
{
    if (const auto x = ui::parse_real(d.text(id))) v = T(*x);
}

std::string line(const char* format, double v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
std::string line(const char* format, int v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

const char* const MISSING[6] = {
    "!! 引張第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第二剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 引張第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一折れ点の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第一剛性の値が入力されていません。\n再度入力し直してください。",
    "!! 圧縮第二剛性の値が入力されていません。\n再度入力し直してください。",
};

}  // namespace

CDlgROJiku::CDlgROJiku(ui::Asker& asker, const WallSectionBlock& wall, const WallMaterials& m)
    : ui::Dialog(300, "耐震壁　軸ばねの設定"), asker_(asker), wall_(wall), m_(m)
{
    begin_group("断面形状");
    for (int k = 0; k < 7; ++k) {
        label("", SUMMARY + k);
        next_row();
    }
    end_group();
    begin_group("使用断面");
    radio(RADIO_RECTANGLE, "矩形断面", true);
    radio(RADIO_I, "I 型断面");
    end_group();
    groups_beside();
    next_row();
    label("引張第一剛性 Kt_1：");
    edit(FACTOR, "", 6);
    label("倍");
    edit(KT1, "Kt_1：", 10);
    label("kN/cm");
    next_row();
    span_next(0);
    label("* 軸方向ばねは剛塑性とする。既定値100倍");
    next_row();
    label("引張第二剛性 Kt_2 = α×Kt_1：");
    edit(ALPHA, "α：", 6);
    edit(KT2, "Kt_2：", 10);
    label("kN/cm");
    next_row();
    label("引張第一折れ点 Ny：");
    edit(NY, "", 10);
    label("kN");
    next_row();
    label("圧縮第一折れNc_1：");
    radio(RADIO_ELASTIC, "", true);
    edit(NC_ELASTIC, "", 10);
    radio(RADIO_COMPUTED, "");
    edit(NC_COMPUTED, "", 10);
    label("kN");
    next_row();
    span_next(0);
    label("(-1のときは圧縮側弾性モデル)");
    next_row();
    label("圧縮第一剛性 Kc_1：");
    edit(KC1, "", 10);
    label("kN/cm");
    next_row();
    label("圧縮第二剛性 Kc_2 = β×Kc_1：");
    edit(BETA, "β：", 6);
    edit(KC2, "Kc_2：", 10);
    label("kN/cm");
    next_row();
    ok_cancel();

    // Each field, once typed, recomputes what follows from it and shows
    // the rest; the field being typed keeps its text.
    auto on_field = [this](int id, auto compute) {
        on_change(id, [this, id, compute] {
            if (showing_) return;
            read_fields();
            compute();
            show_fields(id);
        });
    };
    on_field(FACTOR, [this] {
        spring_.kc1 = float(spring_.factor * base_c_);
        spring_.kt1 = float(spring_.factor * base_t_);
    });
    on_field(ALPHA, [this] {
        if (spring_.factor != 0) spring_.kt2 = float(spring_.kt1 / spring_.factor * alpha_);
    });
    on_field(BETA, [this] {
        if (spring_.factor != 0) spring_.kc2 = float(spring_.kc1 / spring_.factor * beta_);
    });
    on_field(NC_ELASTIC, [this] { compression_enabling(); });
    on_field(NC_COMPUTED, [this] { compression_enabling(); });
    for (int id : {KT1, KT2, NY, KC1, KC2}) on_field(id, [] {});
    on_button(RADIO_ELASTIC, [this] {
        mode_ = 1;
        compression_enabling();
    });
    on_button(RADIO_COMPUTED, [this] {
        mode_ = 2;
        compression_enabling();
    });
    for (int shape : {0, 1})
        on_button(shape == 0 ? RADIO_I : RADIO_RECTANGLE, [this, shape] {
            read_fields();
            used_section_ = shape;
            show_section(shape);
            // The compression side follows the shape; the tension side
            // keeps the values of the opening.
            WallAxialStiffness k;
            if (wall_axial_stiffness(wall_, shape, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                                     m_.concrete_compressive, k)) {
                base_c_ = k.compression;
                nc1_computed_ = float(k.nc);
                spring_.kc1 = float(spring_.factor * base_c_);
                spring_.kc2 = float(beta_ * base_c_);
            }
            show_fields();
        });
}

bool CDlgROJiku::on_init()
{
    const bool ok = ui::Dialog::on_init();
    confirmed_ = false;
    used_section_ = wall_.section_shape == 0 ? 0 : 1;
    show_section(used_section_);
    set_check(RADIO_I, used_section_ == 0 ? 1 : 0);
    set_check(RADIO_RECTANGLE, used_section_ == 1 ? 1 : 0);
    spring_ = WallAxialSpring{};
    base_t_ = base_c_ = 0;
    nc1_computed_ = 0;
    WallAxialStiffness k;
    if (wall_axial_spring(wall_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec, m_.concrete_compressive, spring_) &&
        wall_axial_stiffness(wall_, used_section_, m_.main_bar_es, m_.main_bar_yield, m_.concrete_ec,
                             m_.concrete_compressive, k)) {
        base_t_ = k.tension;
        base_c_ = k.compression;
    }
    nc1_computed_ = spring_.nc1;
    spring_.nc1 = -1;
    alpha_ = beta_ = 0.001;   // the ratios are doubles: 0.001 exactly as typed
    mode_ = 1;
    set_check(RADIO_ELASTIC, 1);
    set_check(RADIO_COMPUTED, 0);
    show_fields();
    enable(NC_ELASTIC, true);
    for (int id : {NC_COMPUTED, KC2, BETA}) enable(id, false);
    return ok;
}

void CDlgROJiku::show_section(int shape)
{
    const bool i_shaped = shape == 0;
    set_text(SUMMARY, line("壁厚 b： %g cm", double(wall_.wall_thickness)));
    set_text(SUMMARY + 1, line("壁全長 D： %g cm", double(wall_.wall_length)));
    set_text(SUMMARY + 2, line("壁高さ h： %g cm", double(wall_.wall_height)));
    set_text(SUMMARY + 3, line("縦筋本数： %d 本", wall_.vertical_bar_count));
    set_text(SUMMARY + 4, i_shaped ? line("付帯柱・幅 Dc： %g cm", double(wall_.left_column_width)) : "");
    set_text(SUMMARY + 5, i_shaped ? line("付帯柱・せい b： %g cm", double(wall_.left_column_depth)) : "");
    set_text(SUMMARY + 6, i_shaped ? line("引張側柱鉄筋本数： %d 本", wall_.left_bar_count) : "");
}

void CDlgROJiku::read_fields()
{
    take(*this, FACTOR, spring_.factor);
    take(*this, KT1, spring_.kt1);
    take(*this, KT2, spring_.kt2);
    take(*this, NY, spring_.ny);
    take(*this, NC_ELASTIC, spring_.nc1);
    take(*this, NC_COMPUTED, nc1_computed_);
    take(*this, KC1, spring_.kc1);
    take(*this, KC2, spring_.kc2);
    take(*this, ALPHA, alpha_);
    take(*this, BETA, beta_);
}

void CDlgROJiku::show_fields(int except)
{
    showing_ = true;
    const std::pair<int, double> fields[] = {
        {FACTOR, spring_.factor}, {KT1, spring_.kt1}, {KT2, spring_.kt2}, {NY, spring_.ny},
        {NC_ELASTIC, spring_.nc1}, {NC_COMPUTED, nc1_computed_}, {KC1, spring_.kc1}, {KC2, spring_.kc2},
        {ALPHA, alpha_}, {BETA, beta_},
    };
    for (const auto& [id, v] : fields)
        if (id != except) set_text(id, id == ALPHA || id == BETA ? ui::real_text(v) : ui::real_text(float(v)));
    showing_ = false;
}

// The second compression stiffness belongs to a bilinear compression: a
// break point of -1 is elastic.
void CDlgROJiku::compression_enabling()
{
    enable(NC_ELASTIC, mode_ == 1);
    enable(NC_COMPUTED, mode_ == 2);
    const bool bilinear = mode_ == 2 && nc1_computed_ != -1;
    const bool elastic_bilinear = mode_ == 1 && spring_.nc1 != -1;
    enable(KC2, bilinear || elastic_bilinear);
    enable(BETA, bilinear || elastic_bilinear);
}

void CDlgROJiku::on_ok()
{
    read_fields();
    const float nc = mode_ == 2 ? nc1_computed_ : spring_.nc1;
    const struct { bool missing; int field; } checks[6] = {
        {spring_.kt1 == 0, KT1},
        {spring_.kt2 == 0, KT2},
        {spring_.ny == 0, NY},
        {nc == 0, mode_ == 2 ? NC_COMPUTED : NC_ELASTIC},
        {spring_.kc1 == 0, KC1},
        {spring_.kc2 == 0 && (spring_.nc1 != -1 || nc1_computed_ != -1), KC2},
    };
    for (int k = 0; k < 6; ++k)
        if (checks[k].missing) {
            asker_.message(MISSING[k], "VARDO", ui::MB_OK);
            focus(*this, checks[k].field);
            return;
        }
    if (mode_ == 2) spring_.nc1 = nc1_computed_;
    spring_.alpha = float(alpha_);
    spring_.beta = float(beta_);
    confirmed_ = true;
    end(ui::IDOK);
}

}  // namespace mw::secdlg
