// appkit/ui/dialogs/section_draw_dialog.h, namespace appkit
// Dialog 231 "図形描画用断面設定": the section each member model is drawn
// with in the solid display, and the joint sphere radius, on a working copy
// of the drawing sections.
#pragma once

#include <array>
#include <string>

#include "appkit/logic/member_draw_settings.h"
#include "platform/ui/dialog.h"

namespace appkit {

class SectionDrawDialog : public ui::Dialog {
public:
    explicit SectionDrawDialog(SectionForm form = {});
    void set_table(const dyn::disp::SectionDrawSettings& t) { table_ = t; }
    const dyn::disp::SectionDrawSettings& table() const { return table_; }
    float radius() const { return radius_; }

    bool on_init() override;

private:
    bool model_known() const { return model_ >= 0 && model_ < int(form_.models.size()); }
    void show_shape_fields();
    void data_set();

    SectionForm form_;
    dyn::disp::SectionDrawSettings table_{};
    int model_ = -1, joint_ = -1, shape_ = -1;
    float radius_ = 0.0f;
    std::array<float, 4> values_{};   // edits 1135, 1136, 1137, 1138
    std::array<std::string, 4> labels_{"半径:", "D:", "TF:", "TW:"};
};

}  // namespace appkit
