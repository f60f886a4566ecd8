// presenter/ui/dialogs/member_divisions_dialog.h, namespace dynview
// Dig_zukei_mx: the division count of the curved solid members, one integer
// edit (1292 "部材分割数") preset with the count in force. Dynview's form is
// dialog 170, Statview's dialog 159; both under the same title.
#pragma once

#include "platform/ui/dialog.h"
#include "presenter/frame/member_shape.h"

namespace dynview {

inline constexpr int IDC_MEMBER_DIVISIONS = 1292;

class Dig_zukei_mx : public ui::Dialog {
public:
    Dig_zukei_mx(int resource, int divisions);
    int value;
};

// Asks for the division count in dialog `resource`. The value the dialog
// ends with is taken, after Cancel the preset: outside 4 to 30 a message
// says it is ignored and nothing changes (false); inside, `divisions`
// takes it and `tables` are rebuilt for it (true).
bool ask_member_divisions(int resource, int& divisions, StationTables& tables);

}  // namespace dynview
