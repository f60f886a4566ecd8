// The case manager's toolbars and keys: every button starts a command of
// the program, and the keys that reach commands are the three case keys.
#include "casehub/app/logic/shell_tables.h"

#include "casehub/app/logic/editor_tables.h"
#include "casehub/app/logic/file_sets.h"
#include "casehub/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        EXPECT_EQ(buttons, japanese ? 20 : 15);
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
    const Case cases[] = {{32845, false, true}, {32838, false, true}, {32827, false, true}, {32821, false, true},
                          {32824, true, true},  {59393, false, true}, {32809, true, true}};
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

// Every command the Japanese menu reaches (its grayed entries reach
// nothing), the English one reaches too, and
// the entries that start one of the three model builders name the builder
// they start; the English toolbar starts each of them as well.
TEST(ShellTables, TheEnglishMenuReachesEveryCommandOfTheJapaneseOne)
{
    const std::set<int> en = menu_ids(false);
    for (const ui::MenuLine& l : casehub_menu(true)) {
        if (l.kind == ui::MenuKind::item && !l.grayed) {
            EXPECT_TRUE(en.count(l.id)) << "command " << l.id << " only on the Japanese menu";
        }
    }

    std::map<int, std::string> captions;
    for (const ui::MenuLine& l : casehub_menu(false))
        if (l.kind == ui::MenuKind::item) captions[l.id] = l.english;
    const std::pair<int, const char*> builders[] = {{32804, "Shearmodel"}, {32805, "Planemodel"}, {32860, "Modelwork"}};
    const std::span<const int> toolbar = toolbar_commands(false);
    for (const auto& [id, program] : builders) {
        const casehub::StartCommand* s = casehub::find_start_command(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(std::string(s->program), program) << id;
        EXPECT_NE(captions[id].find(program), std::string::npos) << id << ": " << captions[id];
        EXPECT_NE(std::find(toolbar.begin(), toolbar.end(), id), toolbar.end()) << id;
    }
    // The frame model's new case is not named for the lumped-mass model.
    EXPECT_EQ(captions[ui::ID_FILE_NEW].find("Lumped"), std::string::npos) << captions[ui::ID_FILE_NEW];
}
