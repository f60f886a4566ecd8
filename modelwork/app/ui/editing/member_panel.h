// modelwork/app/ui/editing/member_panel.h, namespace mw::app
// The member information panel (183 "部材情報") of a registering band: one
// row per member in two tabs, "使用種別" (grid 1098: element, kind, group,
// angle, analysis kind, initial stress, stress output) and "両端情報"
// (grid 1100: end nodes, rigid zones, shear stiffness, wall corners). OK
// writes the changed cells only, after every row passed its checks; a
// refused OK says why and keeps the panel open; Cancel writes nothing.
// The element, analysis-kind and stress-output columns (and the kinds and
// states of modes 2 and 3) edit through their choice lists.
#pragma once

#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/editing/info_panels.h"
#include "platform/ui/dialog.h"

namespace mw::app {

class MemberPanel : public ui::Dialog {
public:
    // mode 0 members, 1 walls (their corner columns written too), 2 sensor
    // nodes (one tab "センサー情報"), 3 active controllers ("アクティブ制御器").
    // The element column lists the elements of `element_class` (the class
    // the armed mode selected; 0 every element).
    MemberPanel(ModelStore& s, std::vector<int> members, int mode, int element_class = 0);

private:
    bool on_init() override;
    void on_ok() override;
    void attach_lists();
    std::vector<MemberPanelRow> read_rows() const;
    PanelTable read_list() const;

    ModelStore& s_;
    std::vector<int> members_;
    int mode_;
    int element_class_;
    members_ui::CellLists lists_;   // the listed columns of the first grid
    std::vector<MemberPanelRow> shown_;
    PanelTable list_shown_;   // modes 2 and 3
};

}  // namespace mw::app
