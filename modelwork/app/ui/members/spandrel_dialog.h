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
    IDC_KK_RIGHT = 1793, IDC_KK_SECTION = 1534, IDC_KK_KIND = 1535,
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

private:
    void set_kind(int kind);
    void OnMaterialChange(int wall);

    const SpandrelTables& tables_;
};

}  // namespace mw::members_ui
