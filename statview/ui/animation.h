// statview/ui/animation.h, namespace statview
// The load-step clock's commands in a view: start, stop and restart of the
// animation over the load steps, the step commands, the rotations of all
// or chosen structure windows, the timer tick and the broadcast of
// WM_STEP_CHANGED to every registered window in slot order.
#pragma once

namespace statview {

struct Program;
class CDynviewView;

// Wires the clock's commands, their update handlers and the timer of `v`.
void wire_animation(Program& p, CDynviewView& v);

// Sends WM_STEP_CHANGED to every registered window, the slot count read
// again after each send.
void broadcast_step(Program& p);

}  // namespace statview
