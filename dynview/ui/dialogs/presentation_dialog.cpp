// dynview/ui/dialogs/presentation_dialog.cpp, namespace dynview
#include "dynview/ui/dialogs/presentation_dialog.h"

#include "platform/ui/commands.h"

namespace dynview {

// Builds five radio groups and ties each to one integer by its first button: four go to choices,
// the direction to displacement_direction. The exchange is the only path between buttons and
// values, so a new group needs both its buttons and a line there.
CDlg_Pstruct::CDlg_Pstruct() : ui::Dialog(135, "Properties of structure presentation")
{
    begin_group("Response");
    radio(IDC_RESPONSE, "Displacement", true);
    radio(IDC_RESPONSE + 1, "Velocity");
    radio(IDC_RESPONSE + 2, "Relative Acceleration");
    radio(IDC_RESPONSE + 3, "Absolute Acceleration");
    // The absolute displacements rebuilt from the waves: the Japanese form only.
    if (ui::language() == ui::Language::japanese) radio(IDC_RESPONSE + 4, "絶対変位");
    end_group();
    next_row();
    begin_group("Displacement");
    // Only the first button has a named number; the others continue at 1201, not at 1011, and 1012
    // already opens the hinge group.
    radio(IDC_DIRECTION, "All", true);
    radio(1201, "X direction");
    radio(1202, "Y direction");
    radio(1203, "Z direction");
    radio(1204, "Invisible");
    end_group();
    next_row();
    begin_group("Plastic hinges");
    radio(IDC_HINGES, "Invisible", true);
    radio(1301, "Visible");
    end_group();
    begin_group("Arrow");
    radio(IDC_ARROWS, "Invisible", true);
    radio(1401, "Nodal force");
    radio(1402, "Unbalanced force");
    end_group();
    begin_group("Mass");
    radio(IDC_MASS, "Invisible", true);
    radio(1501, "Visible");
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        // Outside the Japanese form the group has four buttons, so a choice made there stays
        // within the first four responses.
        ui::ddx_radio(dx, IDC_RESPONSE, choices.response_kind);
        ui::ddx_radio(dx, IDC_DIRECTION, displacement_direction);
        ui::ddx_radio(dx, IDC_HINGES, choices.hinge_display);
        ui::ddx_radio(dx, IDC_ARROWS, choices.arrow_kind);
        ui::ddx_radio(dx, IDC_MASS, choices.mass_visible);
    });
}

}  // namespace dynview
