// dynsolve/app/ui/dialogs/section_draw_dialog.h, namespace dyn::app
// Dialog 231 "図形描画用断面設定": the section each member model is drawn
// with in the solid display, and the joint sphere radius, on a working copy
// of the drawing sections.
#pragma once

#include <array>
#include <string>

#include "dynsolve/app/logic/member_draw_settings.h"
#include "platform/ui/dialog.h"

namespace dyn::app {

class SectionDrawDialog : public ui::Dialog {
public:
    SectionDrawDialog();
    void set_table(const disp::SectionDrawSettings& t) { table_ = t; }
    const disp::SectionDrawSettings& table() const { return table_; }
    float radius() const { return radius_; }

    bool on_init() override;

private:
    void show_shape_fields();
    void data_set();

    disp::SectionDrawSettings table_{};
    int model_ = -1, joint_ = -1, shape_ = -1;
    float radius_ = 0.0f;
    std::array<float, 4> values_{};   // edits 1135, 1136, 1137, 1138
    std::array<std::string, 4> labels_{"半径:", "D:", "TF:", "TW:"};
};

}  // namespace dyn::app
