// statview/ui/pick_commands.h, namespace statview
// The mouse in the windows and the pairing of structure and section
// windows: left drags turn, zoom, pan and scale a structure picture; a
// right click picks a member or node (its information, or the member sent
// to the assigned section window), fills or empties the pick memories, or
// opens the window menu; the wheel steps the assigned section or
// stress-strain window and its display method; command 32857 assigns the
// receiving window through dialog 162 and sends it the member (messages
// 1030 and 1032). The memory commands 32807 to 32810 start and clear the
// member and node memories, 32838 and 32841 the fibre memory of a section
// window's picture. In the 3-D section window the left drags turn, zoom,
// pan and scale the section, and right clicks pick its fibres.
#pragma once

namespace ui {
struct MouseEvent;
}

namespace statview {

struct Program;
class CDynviewView;

// What the mouse does across windows: the mode of the drag in progress (a
// right click overwrites it with its pick mode, so that the rest of a left
// drag pans), its last point and the slot of the window last clicked.
struct MouseState {
    int drag_mode = -1;
    int last_x = 0, last_y = 0;
    int last_slot = 0;
};

// The pick modes of a right-button click, which also become the drag mode
// of a left drag in progress.
enum PickMode : int {
    PICK_MEMBER = 0,          // Shift in a structure window: a member
    PICK_NODE = 1,            // Ctrl: a node
    PICK_MENU = 2,            // neither: the right-button menu 133
    PICK_ADD_MEMBER = 3,      // Shift with member, node or fibre memory input
    PICK_ADD_NODE = 4,
    PICK_REMOVE_MEMBER = 5,   // Ctrl with memory input
    PICK_REMOVE_NODE = 6,
    PICK_STOP_MEMORY = 7,     // neither, while a memory input is on
    PICK_ADD_FIBRE = 8,
    PICK_REMOVE_FIBRE = 9,
    PICK_SECTION_POINT = 100, // Shift in a section window under the fibre-stress setting
};

// RightButtonPickMode  The mode of a right click: Ctrl before Shift (both
// act as Ctrl); `memory_input` 0 none, 1 members, 2 nodes, 3 fibres.
int RightButtonPickMode(bool ctrl, bool shift, bool fibre_stress_setting, int kind, int memory_input);

// The mouse event `e` in the window of `v`; true when the window menu is
// to follow (a right click that picks nothing).
bool view_mouse(Program& p, CDynviewView& v, const ui::MouseEvent& e);

// PickInStructureWindow  A right click at (x, y) of a structure window. In
// the wireframe, marked at once: pick kind 1 the node under the mouse (its
// information), 0 the member (its information, or under the fibre-stress
// setting the member sent to the assigned section window). In the solid
// picture under the fibre-stress setting, kind 0 steps the section
// windows' member forward and kind 1 back. The picked (or stepped-to)
// number, 0 none.
int PickInStructureWindow(Program& p, CDynviewView& v, int x, int y, int pick_kind);


}  // namespace statview
