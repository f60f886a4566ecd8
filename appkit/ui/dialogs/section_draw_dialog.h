// appkit/ui/dialogs/section_draw_dialog.h, namespace appkit
// Dialog 231 "図形描画用断面設定": the section each member model is drawn
// with in the solid display, and the joint sphere radius, on a working copy
// of the drawing sections.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "appkit/logic/member_draw_settings.h"
#include "platform/ui/dialog.h"

namespace appkit {

// The member models and section shapes a program's dialog 231 offers: model
// k is radio 1265 + k and row k of the table (at most 10 rows, row 10 being
// the joint's); shape k is the k-th of the radios 1276, 1277, 1278, 1279,
// 1280, 1282, 1283. The default offers all of them.
struct SectionForm {
    std::vector<const char*> models{"弾性部材", "せん断部材", "トラス部材", "ケーブル部材", "免震部材",
                                    "制震部材\n連結制振", "TMD・MTMD\nバネ部材", "アクティブ\nAMD・MAMD",
                                    "セミアクティブ\n免震", "アクティブ\n制振・連結制振"};
    std::vector<const char*> shapes{"鋼管", "角型鋼管", "H型鋼", "矩形", "円柱", "T型はり", "その他"};
    int other_shape = 6;   // the shape that stores its index only
    SectionShapes kinds() const { return {int(shapes.size()), other_shape}; }
};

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
