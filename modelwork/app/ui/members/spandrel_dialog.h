// modelwork/app/ui/members/spandrel_dialog.h, namespace mw::members_ui
// CR_KoshiKabe (385 "腰壁・垂れ壁付き梁の断面設定"): the walls attached to
// an RC beam section, collected and checked (modelwork/members/spandrel_walls.h);
// its caller reads the walls and the bar areas after IDOK.
#pragma once

#include <array>
#include <string>

#include "modelwork/members/spandrel_walls.h"
#include "platform/ui/dialog.h"

namespace mw::members_ui {

enum : int {
    IDC_KK_SPANDREL = 1779, IDC_KK_HANGING = 1790, IDC_KK_BOTH = 1791, IDC_KK_LEFT = 1780, IDC_KK_CENTRE = 1792,
    IDC_KK_RIGHT = 1793, IDC_KK_SECTION = 1534, IDC_KK_KIND = 1535, IDC_KK_PICTURE = 2013,
};

class CR_KoshiKabe : public ui::Dialog {
public:
    explicit CR_KoshiKabe(const SpandrelTables& tables);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

    SpandrelWalls walls;
    std::array<float, 4> wall_bar_areas{};
    int section_no = 0;
    std::string kind_text;
    // The beam's section as the RC page has it (kRcTee or kRcRectangle of
    // modelwork/members/rc_page.h, the T's slab side 0 right, 1 left, 2
    // both), set before a run: "選択断面図" shows it with the walls chosen,
    // once both their kind and their position are.
    int shape = 2, slab_side = 2;
    // The picture control that stands for what the picture shows
    // (members_ui::rc_section_picture).
    int picture() const { return picture_; }

private:
    void set_kind(int kind);
    void show_picture();
    int picture_ = 0;
    void OnMaterialChange(int wall);

    const SpandrelTables& tables_;
};

}  // namespace mw::members_ui
