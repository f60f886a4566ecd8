// appkit/ui/dialogs/member_draw_dialog.h, namespace appkit
// Dialog 230 "部材の描画": the light, the materials of the member kinds, the
// background, the member drawing type and the joints of the solid display,
// edited on a working copy. While direct drawing is on, every slider move
// is stored into the working copy and `repaint` shows it in the window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/ui/dialogs/section_draw_dialog.h"
#include "platform/ui/dialog.h"

namespace appkit {

// The numbers and texts that set one program's form apart: its member-kind
// radios (kind 0 first) and the material entry each edits (empty: by
// member_kind_entry), the radios of the four items, the check box of the
// stress colours, the label that says whether the drawing follows the
// sliders, the slider rows of the section and reinforcing-bar
// magnifications (slider, edit, label; 0: the form has none), the initial
// values of "初期値", the number of the check box "接合部描画" and whether it
// shows (hidden, it still hands back the state it was given), and whether
// the section scale slider stands at the whole part of the scale.
struct MemberDrawForm {
    std::vector<int> kinds{1145, 1146, 1147, 1148, 1180, 1181, 1184, 1185, 1186, 1149, 1179, 1182, 1183};
    std::vector<const char*> kind_texts{"鋼管", "角型鋼管", "H型鋼", "矩形", "円柱", "T型はり", "床",
                                        "壁", "任意型特殊断面", "その他", "接合部", "部材塑性化",
                                        "塑性ヒンジ部分"};
    std::vector<int> entries;
    std::array<int, 4> items{1138, 1007, 1011, 1021};
    int stress_colour = 1294;
    int drawing_label = 1030;
    std::array<int, 3> section_scale{};
    std::array<int, 3> rebar_scale{};
    void (*initial_values)(dyn::disp::SolidColourTable&) = member_draw_initial_values;
    int joint_check = 1178;
    bool joint_box = true;
    bool scale_by_whole_part = false;
};

class MemberDrawDialog : public ui::Dialog {
public:
    // `section_form`: the model rows and shapes of the embedded dialog 231.
    // `reversed`: a program with stress colours gives its flag of the
    // reversed stress colour scale; check 1294 "応力色変更" then sets it at
    // once (the caller restores it on cancel).
    MemberDrawDialog(const dyn::disp::SolidColourTable& window_table, int draw_type, int joints,
                     std::function<void()> repaint, SectionForm section_form = {}, std::int32_t* reversed = nullptr,
                     MemberDrawForm form = {});

    // The working copy; while live() it is what the window draws.
    const dyn::disp::SolidColourTable& work() const { return work_; }
    bool live() const { return live_; }
    int draw_type() const { return draw_type_; }
    int joints() const { return joints_; }

    // The slider positions as shown.
    const std::array<int, 5>& positions_shown() const { return positions_; }

    // The section and reinforcing-bar magnifications of a form with their
    // rows (1 to 11 in steps of 0.1, 1 to 6 in steps of 0.05).
    void set_scales(float section, float rebar);
    const std::array<float, 2>& scales() const { return scales_; }

    bool on_init() override;

private:
    void load();          // edits, sliders, labels and grid from the working copy
    void select(int item);
    void slider_moved(int k);
    void scale_moved(int k);
    void set_values();    // button "設定"
    std::span<float, 4> vector() { return selected_vector(work_, item_, colour_item_, member_kind_, form_.entries); }
    int entry() const { return member_kind_entry(member_kind_, form_.entries); }

    dyn::disp::SolidColourTable work_;
    std::function<void()> repaint_;
    SectionForm sections_;
    int item_ = ITEM_LIGHT_POSITION, colour_item_ = 0, member_kind_ = 0, draw_type_ = 0, joints_ = 0;
    bool live_ = true;
    std::array<float, 5> values_{};
    std::array<int, 5> positions_{};
    std::array<float, 13> grid_{};
    std::string status_;
    std::int32_t* reversed_ = nullptr;
    MemberDrawForm form_;
    std::array<float, 2> scales_{1.0f, 1.0f};
    std::array<int, 2> scale_positions_{};
};

}  // namespace appkit
