// Loading on demand: what the choices need, the array sizes, and what each
// failure resets and says.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"

#include "presenter/shell/result_loading.h"

namespace {

using namespace dynview;

// A choice left at 0 asks for nothing. The list comes back in a fixed order (response, arrows,
// graph), which the vector comparisons below depend on.
TEST(ResultLoading, OnlyTheChosenResultsNotYetLoaded)
{
    LoadedResults loaded;
    ResultChoices c;
    EXPECT_TRUE(ResultsNeeded(c, loaded).empty());   // displacements come with the structure window
    c.response_kind = 1;
    c.arrow_kind = 2;
    c.graph_kind = 3;
    EXPECT_EQ(ResultsNeeded(c, loaded),
              (std::vector<OnDemand>{OnDemand::velocity, OnDemand::unbalanced_force, OnDemand::member_end}));
    // The flags are indexed by the enum's own value. A result marked here drops out of the list,
    // and the ones still missing keep their order.
    loaded.loaded[std::size_t(OnDemand::velocity)] = true;
    EXPECT_EQ(ResultsNeeded(c, loaded), (std::vector<OnDemand>{OnDemand::unbalanced_force, OnDemand::member_end}));
    // Clearing the whole struct also drops the arrow and graph choices, so the response kind alone
    // decides the next list.
    c = {};
    c.response_kind = 4;
    EXPECT_EQ(ResultsNeeded(c, loaded), std::vector<OnDemand>{OnDemand::absolute_displacement});
    EXPECT_EQ(ProgressKindOf(OnDemand::velocity), 2);
    EXPECT_EQ(ProgressKindOf(OnDemand::unbalanced_force), 6);
    EXPECT_EQ(ProgressKindOf(OnDemand::member_end), 1);
    EXPECT_EQ(ProgressKindOf(OnDemand::absolute_displacement), -1);
}

TEST(ResultLoading, ArraysSizedFromTheStoredSteps)
{
    DynResultStore s;
    s.node_count = 4;
    s.member_count = 3;
    s.stored_step_count = 500;
    ASSERT_TRUE(AllocateResult(s, OnDemand::velocity));
    // Three values for each node at each stored step: 500 * 4 * 3 = 6000.
    EXPECT_EQ(s.node_velocity.size(), 500u * 4 * 3);
    // Member-end arrays hold every stored step, whichever window asks first.
    ASSERT_TRUE(AllocateResult(s, OnDemand::member_end));
    // Five places for each member at each stored step, 500 * 3 * 5 = 7500. Every array of
    // spring_values has the same length as spring_state, so one index serves them all.
    EXPECT_EQ(s.spring_state.size(), 500u * 3 * 5);
    for (const auto& v : s.spring_values) EXPECT_EQ(v.size(), 500u * 3 * 5);
    // More than the machine has: nothing kept.
    s.node_count = 1 << 30;
    // 2^30 nodes times 2^30 steps is 2^60, whose low 32 bits are all zero. A size worked out in 32
    // bits could come to nothing and seem to fit, so the product has to be formed in a wider type
    // for the request to be refused.
    s.stored_step_count = 1 << 30;
    // Running out of memory is reported by the return value, not by an exception that reaches the
    // caller, and the array is left empty rather than partly sized.
    EXPECT_FALSE(AllocateResult(s, OnDemand::nodal_force));
    EXPECT_TRUE(s.nodal_force.empty());
}

// Each row starts with every choice switched on, passes one load outcome to AfterLoad and compares
// what is left. A failed response result clears response_kind, a failed force clears arrow_kind,
// and failed member-end results clear hinge display, member colouring and graph together, since
// all three draw on them.
TEST(ResultLoading, FailuresResetTheChoiceThatAsked)
{
    const char* not_opened = " Sorry! System did not open this file.";
    struct Case {
        OnDemand r;
        LoadEnd end;
        // Null means that no message is expected, as for a load that succeeded.
        const char* message;
        // Not every failure ends the command: in the rows below a velocity file that fails to open
        // lets it go on, while the same failure for member-end results stops it.
        bool end_command;
        ResultChoices after;
    };
    // All values are nonzero, so a reset to 0 shows up and so does a reset of the wrong field. The
    // positional lists in the rows follow this same field order.
    const ResultChoices all{.response_kind = 1, .arrow_kind = 1, .hinge_display = 1, .member_colouring = 2,
                            .graph_kind = 3, .mass_visible = 1};
    const Case cases[] = {
        {OnDemand::velocity, LoadEnd::failed, not_opened, false, {0, 1, 1, 2, 3, 1}},
        {OnDemand::absolute_displacement, LoadEnd::failed, not_opened, true, {0, 1, 1, 2, 3, 1}},
        // From no displacements nothing is computed, and nothing is marked loaded.
        {OnDemand::absolute_displacement, LoadEnd::not_available, "Sorry! System cannot excute this option. ", true,
         {0, 1, 1, 2, 3, 1}},
        {OnDemand::nodal_force, LoadEnd::failed, not_opened, false, {1, 0, 1, 2, 3, 1}},
        {OnDemand::member_end, LoadEnd::failed, not_opened, true, {1, 1, 0, 0, 0, 1}},
        {OnDemand::unbalanced_force, LoadEnd::no_memory, "Sorry! Memory allocation failure.", true, {1, 0, 1, 2, 3, 1}},
        {OnDemand::relative_acceleration, LoadEnd::loaded, nullptr, false, {1, 1, 1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << int(c.r) << " end " << int(c.end));
        // AfterLoad changes the choices and the loaded flags in place, so each row needs its own
        // copies.
        ResultChoices choices = all;
        LoadedResults loaded;
        const LoadVerdict v = AfterLoad(c.r, c.end, choices, loaded);
        if (c.message) EXPECT_STREQ(v.message, c.message);
        else EXPECT_EQ(v.message, nullptr);
        EXPECT_EQ(v.end_command, c.end_command);
        // Only a completed load sets the flag. After a failure the result still counts as missing.
        EXPECT_EQ(loaded.is_loaded(c.r), c.end == LoadEnd::loaded);
        EXPECT_EQ(choices.response_kind, c.after.response_kind);
        EXPECT_EQ(choices.arrow_kind, c.after.arrow_kind);
        EXPECT_EQ(choices.hinge_display, c.after.hinge_display);
        EXPECT_EQ(choices.member_colouring, c.after.member_colouring);
        EXPECT_EQ(choices.graph_kind, c.after.graph_kind);
    }
}

// The first argument tells whether the memory was obtained, the second is the status of reading
// the file. Either failure sets the choice back to 0 and returns its own message; success returns
// null, keeps the choice and sets the flag.
TEST(ResultLoading, MassFlags)
{
    LoadedResults loaded;
    int choice = 1;
    EXPECT_STREQ(AfterMassFlags(true, -1, choice, loaded), " File of mass could not open.");
    EXPECT_EQ(choice, 0);
    EXPECT_FALSE(loaded.mass_flags);
    choice = 2;
    EXPECT_STREQ(AfterMassFlags(false, 0, choice, loaded),
                 "Sorry! Memory allocation failure. You should stop this application.");
    EXPECT_EQ(choice, 0);
    // The failure above cleared the choice, so it is set again to show that success leaves it
    // alone.
    choice = 1;
    EXPECT_EQ(AfterMassFlags(true, 0, choice, loaded), nullptr);
    EXPECT_EQ(choice, 1);
    EXPECT_TRUE(loaded.mass_flags);
}

// Records of 12 bytes framed by marks of 12, one damaged per row: the first
// record whose framing breaks, with its mark, or "" for a clean end.
TEST(ResultLoading, RecordFramingFaultNamesTheFirstBrokenRecord)
{
    // Writes the length as four bytes, lowest first: 12 becomes 0c 00 00 00. The shift binds
    // tighter than the mask, so each term picks out one byte.
    const auto mark = [](std::uint32_t m) {
        return std::string{char(m & 0xFF), char(m >> 8 & 0xFF), char(m >> 16 & 0xFF), char(m >> 24 & 0xFF)};
    };
    // The payload is 12 bytes whatever the marks say, so a row can falsify one mark without moving
    // the bytes after it. A whole record takes 4 + 12 + 4 = 20 bytes.
    const auto record = [&](std::uint32_t lead, std::uint32_t trail) {
        return mark(lead) + std::string(12, '\x01') + mark(trail);
    };
    const std::string good = record(12, 12);
    struct Row { const char* what; std::string bytes; std::string said; };
    const Row rows[] = {
        {"clean", good + good, ""},
        {"empty", "", ""},
        {"leading mark of record 2", good + record(13, 12), ", record 2: its leading length mark reads 13 bytes, 12 expected"},
        {"trailing mark of record 3", good + good + record(12, 0), ", record 3: its trailing length mark reads 0 bytes, 12 expected"},
        {"cut inside a mark", good + "\x0c\x00", ", record 2: the file ends inside its leading length mark"},
        {"cut inside a record", good + mark(12) + "abc", ", record 2: the file ends inside the record"},
    };
    const std::filesystem::path dir = testkit::scratch();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::filesystem::path f = dir / "disp_s.out";
        testkit::write_file(f, r.bytes);
        // The fault text starts with the file's path, so the rows hold only what follows it. A
        // clean or empty file gives an empty string with no path.
        EXPECT_EQ(dynview::RecordFramingFault(f.string(), 12), r.said.empty() ? "" : f.string() + r.said);
    }
    // A file that does not exist also gives an empty string, so an empty answer does not prove
    // that the file is there.
    EXPECT_EQ(dynview::RecordFramingFault((dir / "none.out").string(), 12), "");
}

}  // namespace
