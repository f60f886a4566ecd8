// The case manager's toolbars and keys: every button starts a command of
// the program, and the keys that reach commands are the three case keys.
#include "casehub/app/shell_tables.h"

#include "casehub/app/file_sets.h"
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
