// The result window registry: slots taken over, reused lowest first, freed
// with their windows, and no window beyond the hundredth slot.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "appkit/logic/result_registry.h"

namespace {

using appkit::ResultRegistry;

TEST(ResultRegistry, SlotsAreTakenOverReusedAndFreed)
{
    ResultRegistry r;
    EXPECT_EQ(r.register_window(0, 1, 101), 1);
    EXPECT_EQ(r.register_window(0, 2, 102), 2);
    EXPECT_EQ(r.register_window(0, 2, 103), 3);
    EXPECT_EQ(r.register_window(2, 1, 102), 2);   // an open window keeps its slot, new kind
    EXPECT_EQ(r.kind(2), 1);
    EXPECT_EQ(r.subkind(2), 0);
    r.set_subkind(2, 1);
    EXPECT_EQ(r.subkind(2), 1);
    EXPECT_TRUE(r.release(102));
    EXPECT_EQ(r.kind(2), -1);
    EXPECT_EQ(r.handle(2), 0u);
    EXPECT_EQ(r.register_window(0, 2, 104), 2);   // the lowest free slot
    EXPECT_EQ(r.count(), 3);
    // A window found gone is cleared at the sweep.
    const std::set<ResultRegistry::Handle> alive{101, 104};
    auto is_window = [&](ResultRegistry::Handle h) { return alive.count(h) != 0; };
    EXPECT_TRUE(r.any_alive(is_window));
    EXPECT_EQ(r.kind(3), -1);
    std::vector<int> redrawn;
    r.broadcast([&](int n) { redrawn.push_back(n); });
    EXPECT_EQ(redrawn, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.kind(0), -1);
    EXPECT_EQ(r.kind(101), -1);
}

TEST(ResultRegistry, NoSlotBeyondTheHundredth)
{
    ResultRegistry r;
    for (int k = 1; k <= 100; ++k) ASSERT_EQ(r.register_window(0, 2, 1000 + k), k);
    EXPECT_EQ(r.register_window(0, 2, 5000), 0);
    EXPECT_EQ(r.count(), 100);
    r.release(1050);
    EXPECT_EQ(r.register_window(0, 2, 5000), 50);
}

}  // namespace

namespace {

// The rotation word: one window's by its handle, or every counted slot's;
// a new registration clears it.
TEST(ResultRegistry, RotationWordOfOneWindowOrOfAll)
{
    ResultRegistry r;
    r.register_window(0, 1, 201);
    r.register_window(0, 1, 202);
    r.register_window(0, 1, 202);   // a second slot of the same window
    r.set_rotation(-1, 1, 202);
    EXPECT_EQ(r.rotation(1), 0);
    EXPECT_EQ(r.rotation(2), 1);
    EXPECT_EQ(r.rotation(3), 0);    // only the first slot of the window
    r.set_rotation(0, 1, 0);
    EXPECT_EQ(r.rotation(1), 1);
    EXPECT_EQ(r.rotation(3), 1);
    r.register_window(1, 2, 201);
    EXPECT_EQ(r.rotation(1), 0);
    r.set_rotation(-1, 1, 999);     // no such window: nothing changes
    EXPECT_EQ(r.rotation(1), 0);
    EXPECT_EQ(r.rotation(0), 0);
    EXPECT_EQ(r.rotation(4), 0);
}

}  // namespace
