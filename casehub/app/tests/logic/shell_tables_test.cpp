// The case manager's toolbars and keys: every button starts a command of
// the program, and the keys that reach commands are the three case keys.
#include "casehub/app/logic/shell_tables.h"

#include "casehub/app/logic/editor_tables.h"
#include "casehub/app/logic/file_sets.h"
#include "casehub/launcher.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace casehub::app;

TEST(ShellTables, EveryToolbarButtonReachesACommand)
{
    // The case commands, the sequences and the about box; the rest start
    // programs.
    std::set<int> handled = {57601, 57600, 32809, 32843, 32844, 32861, 32862, 57664};
    for (const casehub::StartCommand& s : casehub::start_commands()) handled.insert(s.id);
    for (bool japanese : {true, false}) {
        int buttons = 0, separators = 0;
        for (int id : toolbar_commands(japanese)) {
            if (id == 0) {
                ++separators;
                continue;
            }
            ++buttons;
            EXPECT_TRUE(handled.count(id)) << "button " << id << " reaches nothing";
        }
        EXPECT_EQ(buttons, japanese ? 20 : 14);
        EXPECT_EQ(separators, japanese ? 7 : 6);
    }
    EXPECT_EQ(toolbar_commands(true)[1], 57600);    // Japanese: new before copy
    EXPECT_EQ(toolbar_commands(false)[1], 32809);   // English: copy before new
}

TEST(ShellTables, CtrlCCopiesTheControlFile)
{
    std::map<std::string, int> keys;
    for (const Accelerator& a : accelerator_table())
        EXPECT_TRUE(keys.emplace(a.keys, a.id).second) << a.keys << " bound twice";
    EXPECT_EQ(keys.size(), 14u);
    EXPECT_EQ(keys["Ctrl+C"], 32809);
    EXPECT_EQ(keys["Ctrl+N"], 57600);
    EXPECT_EQ(keys["Ctrl+O"], 57601);
}

TEST(ShellTables, AboutBoxMemoryInWholeMillions)
{
    EXPECT_EQ(about_memory_text(3999999), "3  M byte");   // integer division
    EXPECT_EQ(about_memory_text(0), "0  M byte");
    EXPECT_EQ(about_memory_text(16000000000ull), "16000  M byte");
}

namespace {
std::set<int> menu_ids(bool japanese)
{
    std::set<int> ids;
    for (const ui::MenuLine& l : casehub_menu(japanese))
        if (l.kind == ui::MenuKind::item) ids.insert(l.id);
    return ids;
}
}  // namespace

TEST(ShellTables, EveryCommandOfTheProgramIsOnAMenu)
{
    const std::set<int> ja = menu_ids(true), en = menu_ids(false);
    std::set<int> commands = {57601, 57600, 32843, 32809, 32902, 32844, 32861, 32862, 32892,
                              32814, 32815, 32820, 32854, 32896, 57664, 57665};
    for (const casehub::StartCommand& s : casehub::start_commands()) commands.insert(s.id);
    for (const EditorSpec& e : editor_specs()) commands.insert(e.menu_command);
    for (const FileSetForm& f : file_set_forms())
        if (!f.sequence) commands.insert(f.command);
    for (int id : commands) EXPECT_TRUE(ja.count(id) || en.count(id)) << "command " << id << " on no menu";

    // Entries of one language only.
    struct Case { int id; bool in_ja, in_en; };
    const Case cases[] = {{32843, true, false}, {32892, true, false}, {32902, true, false}, {32845, false, true},
                          {32838, false, true}, {32827, false, true}, {32821, false, true}, {32824, true, true},
                          {32896, true, false}, {59393, false, true}, {32809, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ja.count(c.id) == 1, c.in_ja) << c.id;
        EXPECT_EQ(en.count(c.id) == 1, c.in_en) << c.id;
    }
    for (bool japanese : {true, false}) {
        int depth = 0, top = 0;
        for (const ui::MenuLine& l : casehub_menu(japanese)) {
            if (l.kind == ui::MenuKind::popup && depth++ == 0) ++top;
            if (l.kind == ui::MenuKind::end) --depth;
            EXPECT_GE(depth, 0);
        }
        EXPECT_EQ(depth, 0);
        EXPECT_EQ(top, 9);   // nine menus in both languages
    }
}
