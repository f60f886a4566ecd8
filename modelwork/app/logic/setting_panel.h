// modelwork/app/logic/setting_panel.h, namespace mw::app
// The setting panel of the main frame: one header row and one value row
// showing the values the next creation uses, the panel type following the
// mode the view has entered. What the panel shows is decided here; the
// frame's dock only writes the texts into its grid.
#pragma once

#include <string>
#include <vector>

#include "modelwork/app/logic/program_state.h"

namespace mw::app {

// A panel type drawn: its title (column 0 of the header row), the headers
// and the values of columns 1 on.
struct PanelContents {
    std::string title;
    std::vector<std::string> headers;
    std::vector<std::string> values;
};

// What the frame has drawn: the type (1-17) and the PanelMemberKind it was
// drawn for.
struct PanelState {
    int type = 0;
    int kind = -1;
};

// The contents of panel type 1-17. Shown anew (`shown_anew`), types 1 and
// 12-15 set the rotation to -90 for kinds 2, 4, 5, 6 and to 0 otherwise and
// the member panels match the selected element to the kind first; a refresh
// (false) shows the values as they stand, so what a setting dialog stored
// stays. Types 16 and 17 reset their fields.
PanelContents panel_contents(int type, ProgramState& p, bool shown_anew = true);

// ShowPanel: false (nothing drawn) when `type` is shown and was drawn for
// the current kind; otherwise type 2 sets the kind to 3 and type 9 to 7,
// the state records type and kind, and true.
bool show_panel(PanelState& state, int type, ProgramState& p);

// OnGridValueEdited: the text typed into row `row` (1 on) of the value
// column of panel type `type`, read as a whole number and as a real, stored
// in the field that row shows (the element rows, the lists and the rows of
// no field are left alone). True when a boundary fixity changed: the
// caller recomputes the boundary type, which row 1 of type 6 shows.
// `refused` gets the message of an isolator division count outside 1..11,
// which changes nothing.
bool panel_value_edited(int type, int row, const std::string& text, ProgramState& p, std::string& refused);

// MatchPanelElement: the selected element kept when its name begins with
// the letter of PanelMemberKind, else the first element whose name does (0
// when none).
void match_panel_element(ProgramState& p);

// ShowEditMode: the caption of a mode code, the kind a registration code
// sets (-1: kept) and the panel type it shows (0: none).
struct EditModeCaption {
    const char* caption = "処理終了";
    int kind = -1;
    int panel = 0;
};
EditModeCaption edit_mode_caption(int code);

// The panel buttons and the types they show.
struct PanelButton {
    int id;
    const char* japanese;
    const char* english;
    int type;
};
std::vector<PanelButton> panel_buttons();

}  // namespace mw::app
