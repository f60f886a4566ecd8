// platform/ui/tests/commands_test.cpp
#include "platform/ui/commands.h"

#include <gtest/gtest.h>

namespace {

// Puts the user interface language back when a test ends, even when a failed ASSERT returns early,
// because the destructor runs on every way out. The language outlives a single test, so a change
// left behind would reach the tests run after it.
struct LanguageGuard {
    ui::Language saved = ui::language();
    ~LanguageGuard() { ui::set_language(saved); }
};

TEST(SplitPrompt, PromptBeforeTheLineBreakTipAfter)
{
    struct Case {
        const char* text;
        const char* prompt;
        const char* tip;
    };
    const Case cases[] = {
        {"動的解析を始める（最初はここから始める）\n動的解析の開始", "動的解析を始める（最初はここから始める）", "動的解析の開始"},
        {"prompt only", "prompt only", ""},
        {"\ntip only", "", "tip only"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::PromptParts p = ui::split_prompt(c.text);
        EXPECT_EQ(p.prompt, c.prompt);
        EXPECT_EQ(p.tip, c.tip);
    }
}

TEST(Pick, CurrentLanguageElseTheOther)
{
    // Must stand before the first set_language: the guard saves the language current at its
    // construction.
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    EXPECT_STREQ(ui::pick("表示", "View"), "表示");
    // A null text means that the language has none. The other language's text then stands in, so
    // the result is null only when both are null.
    EXPECT_STREQ(ui::pick(nullptr, "View"), "View");
    ui::set_language(ui::Language::english);
    EXPECT_STREQ(ui::pick("表示", "View"), "View");
    EXPECT_STREQ(ui::pick("表示", nullptr), "表示");
    EXPECT_EQ(ui::pick(nullptr, nullptr), nullptr);
}

TEST(CheckMenu, StructureFaults)
{
    using K = ui::MenuKind;
    // A popup and its end must pair up. Popups, separators and ends carry no command number; only
    // an item needs one other than 0.
    const ui::MenuLine sound[] = {{K::popup, 0, "a", "a"}, {K::item, 1, "x", "x"}, {K::separator}, {K::end}};
    const ui::MenuLine open[] = {{K::popup, 0, "a", "a"}, {K::item, 1, "x", "x"}};
    const ui::MenuLine extra_end[] = {{K::item, 1, "x", "x"}, {K::end}};
    const ui::MenuLine no_id[] = {{K::popup, 0, "a", "a"}, {K::item, 0, "x", "x"}, {K::end}};
    EXPECT_EQ(ui::check_menu(sound), "");
    EXPECT_EQ(ui::check_menu(open), "1 popup(s) not closed");
    EXPECT_EQ(ui::check_menu(extra_end), "line 2: end without a popup");
    EXPECT_EQ(ui::check_menu(no_id), "line 2: item without a command number");
}

// The chain of a frame: view, frame, application.
struct Chain {
    // chain() returns pointers to these maps, so the Chain must outlive every use of the result.
    // The handlers also capture the object by reference: a copy's handlers would still write to
    // the original's list.
    ui::CommandMap view, frame, app;
    std::vector<std::string> ran;
    ui::CommandChain chain() const { return {&view, &frame, &app}; }
};

TEST(RouteCommand, FirstHandlerAlongTheChainRuns)
{
    Chain c;
    c.view.on(100, [&] { c.ran.push_back("view 100"); });
    c.frame.on(100, [&] { c.ran.push_back("frame 100"); });
    c.frame.on(200, [&] { c.ran.push_back("frame 200"); });
    c.app.on(300, [&] { c.ran.push_back("app 300"); });
    EXPECT_TRUE(ui::route_command(c.chain(), 100));
    EXPECT_TRUE(ui::route_command(c.chain(), 200));
    EXPECT_TRUE(ui::route_command(c.chain(), 300));
    EXPECT_FALSE(ui::route_command(c.chain(), 400));   // nobody handles it
    // Number 100 is registered in both view and frame, but only the view's handler leaves an
    // entry. The unhandled 400 leaves none.
    EXPECT_EQ(c.ran, (std::vector<std::string>{"view 100", "frame 200", "app 300"}));
}

TEST(RouteCommand, NullEntriesOfTheChainAreSkipped)
{
    ui::CommandMap frame;
    int runs = 0;
    frame.on(5, [&] { ++runs; });
    EXPECT_TRUE(ui::route_command({nullptr, &frame}, 5));
    EXPECT_EQ(runs, 1);
}

TEST(QueryCommand, UpdateHandlersDecideElseHandlersEnable)
{
    Chain c;
    // Captured by reference, so handlers registered once answer differently as the loop below
    // changes it.
    int state = 0;   // the analysis state an update handler reads
    c.view.on(10, [] {});
    c.frame.on(11, [] {});
    c.view.on_update(11, [&](ui::CommandUI& u) { u.enabled = state == 0; });
    // Sets only the check and leaves enabled alone; 12 stays enabled because the application has a
    // handler for it.
    c.frame.on_update(12, [&](ui::CommandUI& u) { u.check = state == 1 ? 1 : 0; });
    c.app.on(12, [] {});
    c.app.on_update(13, [](ui::CommandUI& u) { u.text = "計算中"; });

    struct Case {
        int id, state;
        bool enabled;
        int check;
        const char* text;
    };
    const Case cases[] = {
        {10, 0, true, 0, ""},      // a handler, no update handler
        {11, 0, true, 0, ""},      // the view's update handler decides for the frame's handler
        {11, 1, false, 0, ""},
        {12, 1, true, 1, ""},      // checked, still enabled
        {13, 0, true, 0, "計算中"}, // an update handler alone keeps the item enabled
        {14, 0, false, 0, ""},     // no handler anywhere: disabled
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "id=" << k.id << " state=" << k.state);
        state = k.state;
        const ui::CommandUI u = ui::query_command(c.chain(), k.id);
        EXPECT_EQ(u.enabled, k.enabled);
        EXPECT_EQ(u.check, k.check);
        EXPECT_EQ(u.text, k.text);
    }
}

TEST(RouteCommand, DisabledByItsUpdateHandlerDoesNotRun)
{
    Chain c;
    int runs = 0;
    bool computing = true;
    c.frame.on(32776, [&] { ++runs; });
    // The update handler sits in the view and the command handler in the frame: routing asks the
    // whole chain whether the command is enabled before it runs anything.
    c.view.on_update(32776, [&](ui::CommandUI& u) { u.enabled = !computing; });
    EXPECT_FALSE(ui::route_command(c.chain(), 32776));   // as an accelerator would
    computing = false;
    EXPECT_TRUE(ui::route_command(c.chain(), 32776));
    EXPECT_EQ(runs, 1);
}

TEST(CommandMap, RangeHandlerReceivesTheNumber)
{
    ui::CommandMap m;
    std::vector<int> got;
    // Both ends belong to the range: 57607 to 57609 covers three numbers, and 57610 is refused.
    m.on_range(57607, 57609, [&](int id) { got.push_back(id); });
    for (int id : {57607, 57608, 57609}) EXPECT_TRUE(ui::route_command({&m}, id));
    EXPECT_FALSE(ui::route_command({&m}, 57610));
    EXPECT_EQ(got, (std::vector<int>{57607, 57608, 57609}));
}

}  // namespace

namespace {

using K = ui::MenuKind;
// A popup menu resource: one popup holding the items, one submenu only in
// Japanese and one item only in English.
const ui::MenuLine window_menu[] = {
    {K::popup, 0, "_", "_"},
    {K::item, 32780, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
    {K::item, 32776, "解析画面", "Structure Window"},
    {K::popup, 0, "OpenGL描画用データ入出力", nullptr},
    {K::item, 32920, "OpenGL用描画データ出力", nullptr},
    {K::end},
    {K::item, 32999, nullptr, "English only"},
    {K::end},
    {K::popup, 0, "second", "second"},
    {K::item, 1, "x", "x"},
    {K::end},
};

std::vector<int> ids_of(const std::vector<ui::MenuLine>& lines)
{
    std::vector<int> ids;
    // Flattens a menu to numbers so that order and nesting compare in one step: an item gives its
    // command number, a popup -1, an end or separator -2.
    for (const ui::MenuLine& l : lines) ids.push_back(l.kind == K::item ? l.id : l.kind == K::popup ? -1 : -2);
    return ids;
}

TEST(MenuForLanguage, LinesOfTheOtherLanguageLeftOut)
{
    LanguageGuard guard;
    const auto popup = ui::first_popup(window_menu);
    // The popup's own opening line and its matching end are left out. The six lines are two items,
    // the submenu's opening, item and end, and the English item; the inner end does not finish the
    // popup, and the second popup is not included.
    ASSERT_EQ(popup.size(), 6u);
    ui::set_language(ui::Language::japanese);
    EXPECT_EQ(ids_of(ui::menu_for_language(popup)), (std::vector<int>{32780, 32776, -1, 32920, -2}));
    ui::set_language(ui::Language::english);
    // The submenu has no English text, so its opening, its item and its end all go together. An
    // end left behind (-2) would have no popup to close.
    EXPECT_EQ(ids_of(ui::menu_for_language(popup)), (std::vector<int>{32780, 32776, 32999}));
    EXPECT_TRUE(ui::first_popup(std::span<const ui::MenuLine>()).empty());
}

}  // namespace
