// modelwork/app/logic/view_registry.h, namespace mw::app
// The registry of Modelwork's model windows over the kit's registry of 100
// five-word slots: each window enters itself with its window type and keeps
// its 1-based slot number in its user data (0: never registered), and the
// senders reach every registered window through the table, in slot order.
// Window thread only; the table holds handles and owns nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "appkit/logic/result_registry.h"

namespace mw::app {

// ViewWindowType: the kind of a model window in the registry. The view
// setting ViewKind numbers the plane windows one lower (0 perspective).
enum ViewWindowType : int {
    WINDOW_NONE = -1,
    WINDOW_PERSPECTIVE = 1,
    WINDOW_PLAN = 2,
    WINDOW_Y_ELEVATION = 3,
    WINDOW_X_ELEVATION = 4,
};

using Registry = appkit::ResultRegistry;
using Handle = appkit::ResultRegistry::Handle;

// The text shown when a window would need a 101st slot.
const char* view_registry_full_text();

// RegisterViewSlot: slot `slot` is refilled when 1 <= slot <= the count;
// otherwise the lowest free slot, else a new one at count + 1. The slot now
// used; 0 when all 100 are in use and none is free: the window is not
// registered (it draws nothing) and the table is untouched.
int RegisterViewSlot(Registry& r, int slot, int type, Handle window);

// GetViewSlotWindow, GetViewSlotType: the handle (0) and the type (-1) of a
// slot in use within 1..count; 0 and -1 for any other number.
Handle GetViewSlotWindow(const Registry& r, int slot);
int GetViewSlotType(const Registry& r, int slot);

// CheckViewSlot: true while the window of slot index + 1 exists; otherwise
// the slot is freed (handle 0, five words 0) and false.
bool CheckViewSlot(Registry& r, int index, const std::function<bool(Handle)>& is_window);
// ReleaseViewSlot: frees every slot of `window`; true when one was.
bool ReleaseViewSlot(Registry& r, Handle window);
// CheckAllViewSlots: frees the slots whose window is gone; true while any
// registered window still exists.
bool CheckAllViewSlots(Registry& r, const std::function<bool(Handle)>& is_window);

// Sends one message to a window and waits for its answer.
using Sender = std::function<std::intptr_t(Handle window, int message, std::uintptr_t wparam, std::intptr_t lparam)>;

// The senders. Each walks slots 1..count in order, the count read again
// after every message (a receiver may register a window), and sends to
// every slot of type > 0 with lparam = the receiver's slot number.
// RedrawAllViews: WM_VIEW_REDRAW, wparam 0, to every window.
void RedrawAllViews(const Registry& r, const Sender& send);
// RedrawOtherViews: WM_VIEW_REDRAW, wparam 1 to every window but `own`, 0 to it.
void RedrawOtherViews(const Registry& r, int own, const Sender& send);
// InvalidateAllViews: WM_VIEW_INVALIDATE to every window but `own`, then to
// `own` last when it is a slot in use.
void InvalidateAllViews(const Registry& r, int own, const Sender& send);
// RebuildAllViews: WM_VIEW_REBUILD to every window, `own` included.
void RebuildAllViews(const Registry& r, const Sender& send);

}  // namespace mw::app
