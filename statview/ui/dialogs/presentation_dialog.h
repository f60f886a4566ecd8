// statview/ui/dialogs/presentation_dialog.h, namespace statview
// CDlg_Pstruct, dialog 135 "Properties of structure presentation" /
// "解析結果表示ﾌﾟﾛﾊﾟﾃｨ", in the static presenter's form: what a load-step
// or buckling-mode window draws of its results. A static run has only
// displacements, so the kind of display offers "変位" alone; the arrows
// are the nodal and the unbalanced forces, and there are no mass marks.
// The command fills the record from the window and reads it after OK.
// CDIG_stmax, dialog 147, the maximum stresses, is the presenters' dialog
// but for its Japanese "全て".
#pragma once

#include <array>

#include "appkit/logic/window_properties.h"
#include "platform/ui/dialog.h"
#include "presenter/ui/dialogs/properties_dialogs.h"

namespace statview {

// Radio groups and edits of the form, by their first button.
enum StaticPresentationControl : int {
    IDC_SHOWN_QUANTITY = 1072,   // "変位" only
    IDC_SHOWN_DIRECTION = 1010,
    IDC_SHOWN_HINGES = 1012,
    IDC_SHOWN_COLOURING = 1014,
    IDC_SHOWN_GRAPH = 1023,
    IDC_SHOWN_ARROWS = 1073,
    IDC_SHOWN_GRADE_UPPER = 1099,
    IDC_SHOWN_GRADE_LOWER = 1100,
    IDC_SHOWN_STRESS_LIMIT = 1105,
};

// The origin of a graph and the member groups are the presenters' shared
// parts of the dialog (dynview::origin_group, dynview::group_list, with
// their controls dynview::ORIGIN_RADIOS, ORIGIN_VALUES, IDC_GROUP_CHECK and
// GROUP_BOXES).

// The fields: the kit's presentation record, whose `displacement` is the
// quantity (always 0), `arrows` 0 none, 1 nodal, 2 unbalanced forces and
// `group_display` with `groups` the member list; `mass_marks` is not used.
class CDlg_Pstruct : public ui::Dialog {
public:
    CDlg_Pstruct();
    appkit::PresentationChoice fields;
};

class CDIG_stmax : public dynview::CDIG_stmax {
public:
    CDIG_stmax();
};

}  // namespace statview
