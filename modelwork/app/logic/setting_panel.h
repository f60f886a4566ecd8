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
// and the values of columns 1 on, and beside each value the unit it is
// typed in ("" for codes, counts and ratios).
struct PanelContents {
    std::string title;
    std::vector<std::string> headers;
    std::vector<std::string> values;
    std::vector<std::string> units;
    // What the values are, where a header alone does not say it (the mass
    // panel's two stages), in Japanese and in English; empty for the others.
    std::string note, note_english;
};

// The unit of the value under a panel header: lengths cm, angles degrees,
// weights and forces kN, moments kN・cm; "" for the others.
std::string panel_unit(const std::string& header);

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

// The list a cell of the value column offers: its entries as shown and the
// value each stores (an element number, a code or an index).
struct PanelChoices {
    std::vector<std::string> entries;
    std::vector<int> values;
    int current = -1;   // the entry of the value set now; -1 none
};

// The list of row `row` of panel type `type` (no entries: the row is
// typed). The element rows (types 1, 9, 12-15 row 1, type 2 row 2) offer
// "%5d:設定なし" (0) and "%5d:%s" of every element in use whose name fits
// PanelMemberKind (match_element_prefix); the brace types (type 2 row 1),
// imperfection directions (row 10), load sets (types 3 and 4 row 1: three
// and four), the boundary codes -1..5 as "%2d:%s" (type 6 row 1), the
// sensor kinds (type 16 rows 1-3), controller kinds and force directions
// (type 17 rows 1, 2). `current` is the entry of the value set now.
PanelChoices panel_choices(int type, int row, const ProgramState& p);

// OnGridEditStarting: the list of the row about to be edited; with no
// element registered the selected element becomes 0.
PanelChoices panel_edit_starting(int type, int row, ProgramState& p);

// OnGridChoiceMade: entry `index` of the row's list stored in its field (a
// brace type in the store's count too). An element list stores nothing
// while no element is registered. True when type 6's boundary code was
// chosen: the caller sets the fixities of a named code (BOUNDARY_PRESET;
// "任意" keeps them), which the six rows below it show.
bool panel_choice_made(int type, int row, int index, ProgramState& p);

// MatchElementPrefix: whether an element name belongs to element class
// `kind`: 0 any; 1 G, 2 C, 3 B, 5 M, 6 W, 7 S, 8 T, 9 V, 10 R by the first
// letter; 4 P, or A not followed by B, M, R or T; 11 AS; 12 AA; 20 A
// followed by B, T, M or R; any other class none.
bool match_element_prefix(int kind, const std::string& name);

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

// The mode that the panel's "静荷" (type 3), "動荷" (type 4) or "質量"
// (type 5) chooses while a mode that sets one of those pages on the nodes
// is armed (`edit_mode` 11 the static loads, 7 the dynamic loads, 8 the
// masses): the mode command of the page it shows, so that a pick stores
// the values in sight and never another page's (a mass mode left running
// under the static loads would set the node's mass to the mass page's
// values); 0 when the mode stays as it is.
int load_mode_command(int panel_type, int edit_armed, int edit_mode);

}  // namespace mw::app
