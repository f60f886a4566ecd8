// modelwork/app/logic/view_registry.cpp, namespace mw::app
#include "modelwork/app/logic/view_registry.h"

#include "modelwork/app/logic/commands.h"

namespace mw::app {

// Shown when RegisterViewSlot returns 0; the number 100 in the text is the slot count of the kit's
// registry and has to change with it.
const char* view_registry_full_text()
{
    return "モデルウィンドウは100個までです。ウィンドウを閉じてから実行してください。";
}

int RegisterViewSlot(Registry& r, int slot, int type, Handle window)
{
    return r.register_window(slot, type, window);
}

Handle GetViewSlotWindow(const Registry& r, int slot) { return r.handle(slot); }

int GetViewSlotType(const Registry& r, int slot) { return r.kind(slot); }

bool CheckViewSlot(Registry& r, int index, const std::function<bool(Handle)>& is_window)
{
    // Callers count from 0 and the registry from 1, so index 0 tests slot 1.
    return r.release_dead(index + 1, is_window);
}

bool ReleaseViewSlot(Registry& r, Handle window) { return r.release(window); }

bool CheckAllViewSlots(Registry& r, const std::function<bool(Handle)>& is_window) { return r.any_alive(is_window); }

void RedrawAllViews(const Registry& r, const Sender& send)
{
    r.broadcast([&](int n) { send(r.handle(n), WM_VIEW_REDRAW, 0, n); });
}

void RedrawOtherViews(const Registry& r, int own, const Sender& send)
{
    r.broadcast([&](int n) { send(r.handle(n), WM_VIEW_REDRAW, n == own ? 0 : 1, n); });
}

void InvalidateAllViews(const Registry& r, int own, const Sender& send)
{
    r.broadcast([&](int n) {
        // The own window is passed over here so that it isn't sent the message twice.
        if (n != own) send(r.handle(n), WM_VIEW_INVALIDATE, 0, n);
    });
    // Slot 0 means a window that was never registered. The kind is read after the walk, so a
    // window whose slot was freed by a receiver meanwhile gets no message.
    if (own > 0 && r.kind(own) > 0) send(r.handle(own), WM_VIEW_INVALIDATE, 0, own);
}

void RebuildAllViews(const Registry& r, const Sender& send)
{
    r.broadcast([&](int n) { send(r.handle(n), WM_VIEW_REBUILD, 0, n); });
}

}  // namespace mw::app
