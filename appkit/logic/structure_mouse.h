// appkit/logic/structure_mouse.h, namespace appkit
// The mouse in a structure window: which drag a left button starts, what a
// right click asks for, the drag itself and the pick of the member or node
// under the mouse. Plain decisions over the view state, so that the window
// only forwards its mouse events.
#pragma once

#include <string>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "display/projection.h"

namespace appkit {

// Key flags of a mouse event, as the window layer gives them.
inline constexpr unsigned MOUSE_SHIFT = 4, MOUSE_CONTROL = 8;

// The drag mode of a left press (plain or double click): scaling -1,
// rotation 0 (Shift), turn about the vertical 1 (Ctrl); after a double
// click pan along x 2 (Shift) or along y 3 (Ctrl). Ctrl decides when both
// keys are held.
int drag_mode_for(bool double_click, unsigned keys);

// A drag in progress: its mode and the last mouse position.
struct StructureDrag {
    bool dragging = false;
    int mode = -1;
    int x = 0, y = 0;
};

// A left press in a window of `kind`: only a structure window (kind 1)
// starts a drag; false leaves `drag` idle.
bool begin_structure_drag(StructureDrag& drag, int kind, bool double_click, unsigned keys, int x, int y);

// One mouse move of a drag: the view turned, moved or scaled by the
// previous minus the current position and projected towards `target` again;
// the position is kept for the next move. False (nothing changed) when no
// drag is in progress.
bool drag_structure(StructureDrag& drag, dyn::disp::ViewParameters& view, int x, int y, float reference_scale,
                    const dyn::disp::Point3& target);

// What a right click shows: the window menu, or in a wireframe structure
// window with Shift the number of the member under the mouse, with Ctrl
// the number of its nearer node (Ctrl decides). A solid window always
// shows the menu.
enum class RightClick { menu, member, node };
RightClick right_click_choice(int kind, int solid_mode, unsigned keys);

// The member whose projected midpoint is nearest to (x, y) on the
// undeformed model and its end node nearer to the mouse, over the group
// display's visible members; `xy` the projected positions (2 per node)
// that the picture of the pick is drawn on.
struct StructurePick {
    int member = 0;
    int node = 0;
    std::vector<float> xy;
};
StructurePick pick_structure(const StructureScene& scene, int x, int y);

// The message that names the pick.
std::string pick_message(const StructurePick& pick, bool node_wanted);

}  // namespace appkit
