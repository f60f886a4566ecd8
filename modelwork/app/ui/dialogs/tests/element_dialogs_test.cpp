// The element listing command and the group-wise member deletion dialog,
// driven by the scripted asker through their commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/app/ui/dialogs/element_dialogs.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;

// Checks two commands against small models: the element listing, by the file written and the
// opener's note, and group deletion, by its return value, its messages and the members' state.
// Answers are queued on the scripted asker before each command, in the order the command will ask
// for them. The deletion steps share one model and one kept choice, so each step depends on the
// ones before it.
TEST(ElementListingCommand, WritesTheListingAndOpensIt)
{
    const fs::path dir = testkit::scratch();
    dlgfix::DesktopOpener opener(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    ui::ScriptedAsker script;
    mw::dialogs::run_element_listing(script, s, dir.string() + "/");
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(opener.opened(), dir.string() + "/ELEMENT_output");
    const std::string listing = testkit::read_file(dir / "ELEMENT_output");
    EXPECT_NE(listing.find("要素データ一覧"), std::string::npos);
}

// An empty model ends silently: no answer is queued, nothing is shown and no file appears. The
// second half needs a message, so an OK is queued first.
TEST(ElementListingCommand, NoElementsNothingAndAFailureIsSaid)
{
    const fs::path dir = testkit::scratch();
    dlgfix::DesktopOpener opener(dir);
    mw::ModelStore empty = storefix::with_nodes({{0, 0, 0}});
    ui::ScriptedAsker script;
    mw::dialogs::run_element_listing(script, empty, dir.string() + "/");
    EXPECT_TRUE(script.shown().empty());
    EXPECT_FALSE(fs::exists(dir / "ELEMENT_output"));

    mw::ModelStore s;
    storefix::sample_model(s);
    script.answer(ui::IDOK);
    // The folder "missing" is never created, so the listing cannot be written there.
    mw::dialogs::run_element_listing(script, s, (dir / "missing").string() + "/");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "VARDO");
    EXPECT_NE(script.shown()[0].text.find("ELEMENT_output"), std::string::npos) << script.shown()[0].text;
}

TEST(GroupDeletionDialog, DeletesAGroupByKindAndKeepsTheChoice)
{
    mw::ModelStore s;
    storefix::sample_model(s);
    // Group 4: a floor replacement member (leading part -5) and a wall
    // (-4), storey 1, lines 1 and 1.
    s.counts.n_member = 7;
    const std::int32_t floor = -50101010, wall = -40101010;
    for (int m : {6, 7}) {
        s.member(m).i_node = 2;
        s.member(m).j_node = 3;
        s.member(m).element = 1;
        s.member(m).group = 4;
        s.member(m).code = m == 6 ? floor : wall;
    }
    ui::set_app_title("Modelwork");
    mw::dialogs::GroupDeletionChoice kept;
    ui::ScriptedAsker script;
    struct Step { const char* group; int radio; int deleted; const char* said; };
    // The order matters. The second step repeats the first and finds 0, because the columns are
    // already marked deleted. The last step asks for all kinds in group 4 but finds 1, since
    // member 6 went in the step before.
    const Step steps[] = {
        {"1", 1009, 2, "削除した部材は[2]です。"},          // the columns of group 1
        {"1", 1009, 0, " 該当する部材は存在しません。"},    // deleted ones are skipped
        {"4", 1013, 1, "削除した部材は[1]です。"},          // floor replacement, not the wall
        {"4", 1006, 1, "削除した部材は[1]です。"},          // all: the wall is left
    };
    for (const Step& k : steps) {
        SCOPED_TRACE(k.radio);
        // k is captured by value, so the callback holds its own copy of the step.
        script.answer_dialog([k](ui::Dialog& d) {
            d.set_text(1397, k.group);
            d.press(k.radio);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer(ui::IDOK);
        EXPECT_EQ(mw::dialogs::run_group_deletion(script, s, kept), k.deleted);
        // The script is not cleared between steps, so the newest message is the last one.
        EXPECT_EQ(script.messages().back(), k.said);
        EXPECT_EQ(script.shown().back().caption, "Modelwork");
    }
    EXPECT_EQ(s.member(1).state, -1);
    EXPECT_EQ(s.member(3).state, -1);
    // Member 4 is untouched by all four steps, and serves below to show that Cancel deletes
    // nothing.
    EXPECT_EQ(s.member(4).state, 0);
    EXPECT_EQ(s.member(6).state, -1);
    EXPECT_EQ(s.member(7).state, -1);
    // The dialog opens with the last choice; Cancel deletes nothing.
    EXPECT_EQ(kept.group, 4);
    // Choice 0 is radio 1006, pressed in the last step.
    EXPECT_EQ(kept.kind_choice, 0);
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1397), "4");
        EXPECT_EQ(d.checked(1006), 1);
        d.set_text(1397, "2");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    // Cancel gives -1, which keeps it apart from 0, an accepted run that found no member. The "2"
    // typed before Cancel must not reach kept, whose group stays 4.
    EXPECT_EQ(mw::dialogs::run_group_deletion(script, s, kept), -1);
    EXPECT_EQ(s.member(4).state, 0);
    EXPECT_EQ(kept.group, 4);
}

}  // namespace
