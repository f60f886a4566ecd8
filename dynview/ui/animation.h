// dynview/ui/animation.h, namespace dynview
// The animation clock's commands in a view: start, stop and restart of the
// time animation, the step commands, the rotations of all or chosen
// structure windows, the timer tick and the broadcast of WM_STEP_CHANGED to
// every registered window.
#pragma once

namespace dynview {

struct Program;
class CDynviewView;

// Wires the clock's commands, their update handlers and the timer of `v`.
void wire_animation(Program& p, CDynviewView& v);

// Sends WM_STEP_CHANGED to every registered window, the slot count read
// again after each send.
void broadcast_step(Program& p);

}  // namespace dynview
