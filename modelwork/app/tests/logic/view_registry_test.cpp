// The registry of the model windows: slot reuse, the refused 101st window,
// the getters' bounds and the order in which the senders reach fake
// windows.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/view_registry.h"

namespace {

using namespace mw::app;

struct Sent {
    Handle window;
    int message;
    std::uintptr_t wparam;
    std::intptr_t lparam;
    bool operator==(const Sent&) const = default;
};

struct FakeWindows {
    std::vector<Sent> sent;
    Sender sender()
    {
        return [this](Handle w, int m, std::uintptr_t wp, std::intptr_t lp) -> std::intptr_t {
            sent.push_back({w, m, wp, lp});
            return 0;
        };
    }
};

TEST(ViewRegistry, SlotsAreTakenInTurnAndAFreedOneIsReusedFirst)
{
    Registry r;
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_PERSPECTIVE, 11), 1);
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_PLAN, 12), 2);
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_Y_ELEVATION, 13), 3);
    // A window that changes kind keeps its slot.
    EXPECT_EQ(RegisterViewSlot(r, 2, WINDOW_X_ELEVATION, 12), 2);
    EXPECT_EQ(GetViewSlotType(r, 2), WINDOW_X_ELEVATION);
    EXPECT_TRUE(ReleaseViewSlot(r, 12));
    EXPECT_FALSE(ReleaseViewSlot(r, 12));
    // A slot number above the count (or 0) takes the lowest free slot.
    EXPECT_EQ(RegisterViewSlot(r, 7, WINDOW_PLAN, 14), 2);
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_PLAN, 15), 4);
    EXPECT_EQ(r.count(), 4);
}

TEST(ViewRegistry, GettersAnswerOnlyForSlotsInUse)
{
    Registry r;
    RegisterViewSlot(r, 0, WINDOW_PLAN, 21);
    RegisterViewSlot(r, 0, WINDOW_Y_ELEVATION, 22);
    ReleaseViewSlot(r, 22);
    struct Case {
        int slot;
        Handle window;
        int type;
    };
    const Case cases[] = {{0, 0, -1}, {1, 21, WINDOW_PLAN}, {2, 0, -1}, {3, 0, -1}, {-1, 0, -1}, {101, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(GetViewSlotWindow(r, c.slot), c.window);
        EXPECT_EQ(GetViewSlotType(r, c.slot), c.type);
    }
}

TEST(ViewRegistry, AHundredAndFirstWindowIsRefusedAndTheTableStaysWhole)
{
    Registry r;
    for (int k = 1; k <= 100; ++k) ASSERT_EQ(RegisterViewSlot(r, 0, WINDOW_PLAN, Handle(k)), k);
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_PLAN, 1000), 0);
    EXPECT_EQ(RegisterViewSlot(r, 101, WINDOW_PLAN, 1000), 0);
    EXPECT_EQ(r.count(), 100);
    for (int k = 1; k <= 100; ++k) ASSERT_EQ(GetViewSlotWindow(r, k), Handle(k));
    EXPECT_NE(std::string(view_registry_full_text()), "");
    // Once a window goes, its slot is there for the next.
    ReleaseViewSlot(r, 40);
    EXPECT_EQ(RegisterViewSlot(r, 0, WINDOW_PLAN, 1000), 40);
}

TEST(ViewRegistry, ADeadWindowsSlotIsFreedWhenChecked)
{
    Registry r;
    RegisterViewSlot(r, 0, WINDOW_PLAN, 31);
    RegisterViewSlot(r, 0, WINDOW_PLAN, 32);
    const std::set<Handle> alive{31};
    auto is_window = [&](Handle h) { return alive.count(h) != 0; };
    EXPECT_TRUE(CheckViewSlot(r, 0, is_window));
    EXPECT_FALSE(CheckViewSlot(r, 1, is_window));
    EXPECT_EQ(GetViewSlotType(r, 2), -1);
    EXPECT_TRUE(CheckAllViewSlots(r, is_window));
    EXPECT_FALSE(CheckAllViewSlots(r, [](Handle) { return false; }));
    EXPECT_EQ(GetViewSlotWindow(r, 1), 0u);
}

// Windows 1, 2 and 4 registered; slot 3 freed. The senders skip it, keep
// slot order and treat the sender's own slot as each one says.
TEST(ViewRegistry, SendersReachEveryRegisteredWindowInSlotOrder)
{
    Registry r;
    for (Handle h : {41u, 42u, 43u, 44u}) RegisterViewSlot(r, 0, WINDOW_PLAN, h);
    ReleaseViewSlot(r, 43);
    FakeWindows w;

    RedrawAllViews(r, w.sender());
    EXPECT_EQ(w.sent, (std::vector<Sent>{{41, WM_VIEW_REDRAW, 0, 1}, {42, WM_VIEW_REDRAW, 0, 2}, {44, WM_VIEW_REDRAW, 0, 4}}));
    w.sent.clear();
    RedrawOtherViews(r, 2, w.sender());
    EXPECT_EQ(w.sent, (std::vector<Sent>{{41, WM_VIEW_REDRAW, 1, 1}, {42, WM_VIEW_REDRAW, 0, 2}, {44, WM_VIEW_REDRAW, 1, 4}}));
    w.sent.clear();
    InvalidateAllViews(r, 2, w.sender());
    EXPECT_EQ(w.sent, (std::vector<Sent>{{41, WM_VIEW_INVALIDATE, 0, 1}, {44, WM_VIEW_INVALIDATE, 0, 4},
                                         {42, WM_VIEW_INVALIDATE, 0, 2}}));
    w.sent.clear();
    InvalidateAllViews(r, 0, w.sender());   // a window without a slot: the others only
    EXPECT_EQ(w.sent, (std::vector<Sent>{{41, WM_VIEW_INVALIDATE, 0, 1}, {42, WM_VIEW_INVALIDATE, 0, 2},
                                         {44, WM_VIEW_INVALIDATE, 0, 4}}));
    w.sent.clear();
    RebuildAllViews(r, w.sender());
    EXPECT_EQ(w.sent, (std::vector<Sent>{{41, WM_VIEW_REBUILD, 0, 1}, {42, WM_VIEW_REBUILD, 0, 2}, {44, WM_VIEW_REBUILD, 0, 4}}));
}

// A receiver that opens a window while a broadcast runs is reached by the
// same broadcast: the count is read again after every message.
TEST(ViewRegistry, AWindowRegisteredDuringABroadcastIsReached)
{
    Registry r;
    RegisterViewSlot(r, 0, WINDOW_PLAN, 51);
    std::vector<Handle> reached;
    RebuildAllViews(r, [&](Handle h, int, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        reached.push_back(h);
        if (h == 51) RegisterViewSlot(r, 0, WINDOW_PLAN, 52);
        return 1;
    });
    EXPECT_EQ(reached, (std::vector<Handle>{51, 52}));
}

}  // namespace
