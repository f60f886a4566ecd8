// The file-set check dialogs: rows stored back, disabled rows, check-all,
// and the case-relative form of a chosen wave file.
#include "casehub/app/logic/file_sets.h"

#include "casehub/checks.h"
#include "casehub/registry.h"
#include "../../../tests/test_util.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace casehub;
using namespace casehub::app;
using namespace casehub_test;

namespace {

// Holds the case the dialogs work on: a control file in a temporary folder, the view that points
// to it and a host that stands in for the user interface. SetUp leaves host.show to the tests,
// whose callbacks edit the rows as a user would and return the dialog's answer.
struct FileSets : CaseTest {
    TempDir dir;
    CaseView view;
    std::vector<std::string> shown;
    FileSetHost host;

    void SetUp() override
    {
        CaseTest::SetUp();
        view.ctl_path = dir.file("case.ctl");
        view.ctl_state = 0;
        // In these records a blank mark means permitted and '*' not permitted. So sload1 loads
        // with flag 1, while both wave kinds start with their two flags at 0.
        write_file(view.ctl_path,
                   control_file({title_record("portal"), kind_record("dcontl", "dcontl.dat", ' ', ' '),
                                 kind_record("dcalcl", "dcalcl.dat", '*', ' ', "20260101 /10:00:00  "),
                                 kind_record("sload1", "s1.dat", ' ', ' '), kind_record("xeathf", "x.dat", '*', '*'),
                                 kind_record("yeathf", "y0.dat", '*', '*')}));
        CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
        host.message = [this](const std::string& t, const std::string&) { shown.push_back(t); };
    }
    // Reads the table in memory, not case.ctl. A check on what reached the file needs reload()
    // first.
    CaseFileEntry entry(int kind) const { return CaseFileTable.entry(kind); }
    // Fills the table from case.ctl again, so that later checks see what was really written. Mode,
    // title and flags only receive the loader's output; the 100 passed must match the vector's
    // size.
    void reload()
    {
        int mode = 0;
        std::string title;
        std::vector<int> flags(100);
        CTL_REGISTRY_LOAD_C(mode, view.ctl_path, static_cast<int>(view.ctl_path.size()), title, flags, 100);
    }
};

}  // namespace

TEST_F(FileSets, RowsAreFilledFromTheCaseAndStoredBack)
{
    const FileSetForm& form = *find_file_set(164);   // dynamic control files, sequence form
    FileSetState state;
    host.show = [](const FileSetForm&, FileSetState& s) {
        EXPECT_EQ(s.rows.at(0).name, "dcontl.dat");
        EXPECT_EQ(s.rows.at(1).date, "20260101 /10:00:00  ");
        s.rows.at(0).read = 0;
        s.rows.at(0).name = "d2.dat";
        s.rows.at(5).name = "";          // an empty name: length 0, no message
        s.rows.at(6).write = 1;          // a wave row's write box is fixed in this form
        s.rows.at(6).name = "y.dat";
        return 1;
    };
    EXPECT_EQ(run_file_set(form, view, state, host), 1);
    EXPECT_TRUE(shown.empty());
    // These two checks see the table as the run left it, before reload(). Kind 58 takes the new
    // name, but its write flag stays 0 as loaded although the callback set the box to 1.
    EXPECT_EQ(entry(58).flag_b, 0);
    EXPECT_EQ(entry(58).name.substr(0, 5), "y.dat");
    reload();
    EXPECT_EQ(entry(11).name.substr(0, 6), "d2.dat");
    EXPECT_EQ(entry(11).flag_a, 0);
    EXPECT_EQ(entry(57).length, 0);
    EXPECT_EQ(entry(12).description, "20260101 /10:00:00  ");   // never changed by a dialog
    EXPECT_EQ(view.read_flags[11], 0);
}

TEST_F(FileSets, EscAndDisabledRowsStoreWhatWasLoaded)
{
    // Lumped-mass structure form: the load rows are disabled.
    const FileSetForm& form = *find_file_set(169);
    FileSetState state;
    host.show = [](const FileSetForm& f, FileSetState& s) {
        for (std::size_t i = 0; i < s.rows.size(); ++i) {
            if (s.rows[i].kind == 3) {
                EXPECT_TRUE(row_disabled(f, 3));
                s.rows[i].name = "changed.dat";
            }
        }
        // An accepting answer: the typed name can only be refused because the row is disabled, not
        // because the dialog was cancelled.
        return 1;
    };
    run_file_set(form, view, state, host);
    reload();
    EXPECT_EQ(entry(3).name.substr(0, 6), "s1.dat");
    EXPECT_EQ(entry(3).flag_a, 1);

    const FileSetForm& results = *find_file_set(168);
    host.show = [](const FileSetForm&, FileSetState& s) {
        s.rows.at(0).name = "typed.dat";
        return 2;
    };
    EXPECT_EQ(run_file_set(results, view, state, host), 2);
    // A kind the case does not list is stored with flag 0 in the table.
    EXPECT_EQ(entry(36).length, 0);
    EXPECT_EQ(entry(36).flag_a, 0);
}

TEST_F(FileSets, CancelInTheStandardFormChangesNothing)
{
    CTL_SET_CASE_FOLDER(dir.folder(), static_cast<int>(dir.folder().size()));
    // The whole text is compared, so a rewrite shows even in a record this dialog has no row for.
    const std::string before = read_file(view.ctl_path);
    FileSetState state;
    host.show = [](const FileSetForm&, FileSetState& s) {
        s.rows.at(0).read = 1;
        return 2;
    };
    run_file_set(*find_file_set(139), view, state, host);
    EXPECT_EQ(read_file(view.ctl_path), before);
}

TEST_F(FileSets, NoCaseGivesTheFormsResult)
{
    // A ctl_state of -1 stands for no open case. host.show is not assigned here, so both runs have
    // to end before showing a dialog. The result depends on the form, -3 or -2.
    view.ctl_state = -1;
    FileSetState state;
    EXPECT_EQ(run_file_set(*find_file_set(164), view, state, host), -3);
    EXPECT_EQ(run_file_set(*find_file_set(168), view, state, host), -2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], MSG_NO_CONTROL_FILE);
}

TEST(FileSetForms, CheckAllSetsOnlyItsBoxes)
{
    struct Case { int dialog; std::vector<int> untouched_kinds; };
    // The listed kinds are those the button must leave alone; an empty list means that it sets the
    // boxes of each row shown. In dialog 164 kinds 57 to 59 stay at 0 and the others go to 1.
    const Case cases[] = {
        {164, {57, 58, 59}}, {139, {57, 58, 59}}, {141, {33, 34, 35}}, {168, {44, 69, 70}}, {143, {}}, {140, {}},
    };
    for (const Case& c : cases) {
        const FileSetForm& form = *find_file_set(c.dialog);
        FileSetState state;
        for (const FileRow* r : shown_rows(form)) state.rows.push_back({r->kind, 0, 0, "", ""});
        state.rows.back().write = 1;   // a checked box stays checked
        check_all(form, state);
        for (const RowField& r : state.rows) {
            const bool untouched =
                std::find(c.untouched_kinds.begin(), c.untouched_kinds.end(), r.kind) != c.untouched_kinds.end();
            EXPECT_EQ(r.read, untouched ? 0 : 1) << c.dialog << " kind " << r.kind;
            // r is a reference into state.rows, so its address tells the last row. That row had
            // its write box set by hand and is judged after the loop.
            if (&r != &state.rows.back()) {
                EXPECT_EQ(r.write, untouched ? 0 : 1) << c.dialog << " kind " << r.kind;
            }
        }
        EXPECT_EQ(state.rows.back().write, 1);
    }
}

TEST(FileSetForms, RowsOfEachForm)
{
    EXPECT_EQ(shown_rows(*find_file_set(130)).size(), 14u);
    EXPECT_EQ(shown_rows(*find_file_set(169)).size(), 11u);
    EXPECT_EQ(shown_rows(*find_file_set(141)).size(), 15u);
    EXPECT_EQ(shown_rows(*find_file_set(143)).size(), 19u);
    // The row of "節点変位" edits kind 22 in the static results, 38 in the dynamic.
    EXPECT_EQ(find_file_set(141)->rows[1].kind, 22);
    EXPECT_EQ(std::string(find_file_set(141)->rows[1].label_ja), "節点変位");
    EXPECT_EQ(find_file_set(143)->rows[2].kind, 38);
    FileSetState state;
    // The title is judged before the rows, which are still empty here. 51 characters are too many
    // and 50 pass; then the 51 in row 2's name give that field's control number, 1015.
    state.title = std::string(51, 'a');
    EXPECT_EQ(first_too_long(*find_file_set(130), state), TITLE_EDIT);
    state.title = std::string(50, 'a');
    state.rows.resize(14);
    state.rows[2].name = std::string(51, 'b');
    EXPECT_EQ(first_too_long(*find_file_set(130), state), 1015);
}

TEST(CaseRelativePath, Examples)
{
    const std::string hyou = "表";   // 95 5C: its trail byte is a backslash in CP932
    // Two bytes hold only if the test is built with CP932 as its execution character set; in UTF-8
    // the character takes three, and the double-byte cases below would lose their point.
    ASSERT_EQ(hyou.size(), 2u);
    struct Case { std::string path, folder, stored; };
    // The shared part ends at a separator: /work/cas and /work/case agree in nine characters yet
    // share only /work/, which gives "../cas/w1.dat". From /a/x/y/ two folders lie below /a/,
    // hence "../../" before b/c/w.dat. The literal "\x95" "A" is split because the hex escape
    // would otherwise take the A as a digit.
    const Case cases[] = {
        {"/work/earth/w1.dat", "/work/case/", "../earth/w1.dat"},
        {"/work/case/waves/w1.dat", "/work/case/", "waves/w1.dat"},
        {"/work/cas/w1.dat", "/work/case/", "../cas/w1.dat"},
        {"/data/w1.dat", "/work/case/", "/data/w1.dat"},           // only the root shared
        {"/Work/case/w1.dat", "/work/case/", "/Work/case/w1.dat"}, // letter case counts
        {"/a/b/c/w.dat", "/a/x/y/", "../../b/c/w.dat"},
        {"C:/data/w.dat", "C:/work/case/", "C:/data/w.dat"},        // a drive root
        {"D:/work/w.dat", "C:/work/case/", "D:/work/w.dat"},
        // Folders that differ in the second byte of a double-byte character
        // share only what lies before that character.
        {"/w/" + hyou + "a/x.dat", "/w/" + hyou + "b/", "../" + hyou + "a/x.dat"},
        {"/w/\x95" "A/x.dat", "/w/" + hyou + "/", "../\x95" "A/x.dat"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeCaseRelativePath(c.path, c.folder), c.stored) << c.path;
    // A relative form longer than 512 bytes where the path is not: the path.
    std::string deep = "/r/";
    // 200 folders below /r/ need 200 times "../", which is 600 bytes and over the limit, while the
    // path itself has 10.
    for (int k = 0; k < 200; ++k) deep += "d/";
    const std::string path = "/r/e/w.dat";
    EXPECT_EQ(MakeCaseRelativePath(path, deep), path);
}

TEST_F(FileSets, ActiveControlFilesShowDefaultsAndCheckAllStoresBothFlags)
{
    // The case lists one active-control kind, not permitted either way.
    write_file(view.ctl_path, control_file({title_record("portal"), kind_record("A_sens", "mysens.dat", '*', '*'),
                                            kind_record("dcontl", "dcontl.dat")}));
    const FileSetForm& form = *find_file_set(ACTIVE_DIALOG);
    EXPECT_EQ(form.command, ACTIVE_COMMAND);
    FileSetState state;
    host.show = [&form](const FileSetForm&, FileSetState& s) {
        // Only A_sens is in the case, so row 0 shows its listed name and the other seven show
        // default names. Kind 74 stands third: the rows do not run in kind order.
        const char* const names[] = {"mysens.dat", "Actuat.dat", "RdimMd.act", "Actmod.act",
                                     "Act_in.dat", "A_out1.dat", "A_out2.dat", "A_out3.dat"};
        const int kinds[] = {75, 76, 74, 77, 78, 79, 80, 81};
        // EXPECT and not ASSERT, since a fatal check returns without a value and this callback
        // must return its answer. The loop therefore bounds i itself.
        EXPECT_EQ(s.rows.size(), 8u);
        for (std::size_t i = 0; i < s.rows.size() && i < 8; ++i) {
            EXPECT_EQ(s.rows[i].kind, kinds[i]);
            EXPECT_EQ(s.rows[i].name, names[i]);
            EXPECT_EQ(s.rows[i].read + s.rows[i].write, 0);
        }
        s.rows.at(3).read = 1;
        // Called while the dialog is up, before row 1's name is cleared. Emptying the name does
        // not take the flags back: kind 76 ends with length 0 and both flags 1.
        check_all(form, s);
        s.rows.at(1).name = "";   // cleared: length 0, no blank-name check
        return 1;
    };
    run_file_set(form, view, state, host);
    EXPECT_TRUE(shown.empty());
    for (int kind = 74; kind <= 81; ++kind) {
        EXPECT_EQ(entry(kind).flag_a, 1) << kind;
        EXPECT_EQ(entry(kind).flag_b, 1) << kind;
    }
    EXPECT_EQ(entry(76).length, 0);
    EXPECT_EQ(entry(82).flag_a, 0);   // not shown, left as loaded
    // The listed kind's record reads permitted both ways: blanks in columns
    // 3 and 66.
    const std::string text = read_file(view.ctl_path);
    const std::size_t at = text.find("A_sens");
    ASSERT_NE(at, std::string::npos);
    // If the record stood on the first line, rfind would give npos, and npos + 1 wraps to 0, the
    // start of the text. Columns count from 1, so column 3 is offset 2.
    const std::size_t line = text.rfind('\n', at) + 1;
    EXPECT_EQ(text[line + 2], ' ');
    EXPECT_EQ(text[line + 65], ' ');
    EXPECT_EQ(view.read_flags[75], 1);
}

TEST_F(FileSets, WaveFilePickerStoresTheCaseRelativeFormAndEndsInTheCaseFolder)
{
    // choose_wave_file moves the whole process into the case folder, so the starting folder is
    // kept here and restored after the loop.
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string folder = dir.folder();   // ends with '/'
    std::vector<std::pair<std::string, std::string>> said;
    const auto message = [&](const std::string& t, const std::string& c) { said.emplace_back(t, c); };
    std::string too_long = "/";
    for (int k = 0; k < 110; ++k) too_long += "abcd/";
    too_long += "w.dat";

    struct Case {
        std::vector<std::optional<std::string>> answers;
        bool sequence;
        std::optional<std::string> stored;
        int asked, messages;
    };
    // The search starts at size() - 2 to step over the closing '/'. For /tmp/x/ it finds the slash
    // at index 4, and the + 1 keeps it: /tmp/.
    const std::string parent = folder.substr(0, folder.rfind('/', folder.size() - 2) + 1);
    const Case cases[] = {
        {{std::nullopt}, false, std::nullopt, 1, 0},                                   // cancelled
        {{"", parent + "earth/w1.dat"}, false, "../earth/w1.dat", 2, 0},               // empty: asked again
        {{folder + "waves/x.dat"}, true, "waves/x.dat", 1, 0},
        {{too_long, std::nullopt}, false, std::nullopt, 2, 1},                         // too long, then cancel
        {{too_long, "/elsewhere/y.dat"}, true, "/elsewhere/y.dat", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        said.clear();
        // Going back before each case makes the check at the loop's end prove that this call
        // entered the folder, and not an earlier one.
        std::filesystem::current_path(before);
        std::size_t next = 0;
        const auto pick = [&]() -> std::optional<std::string> {
            return next < c.answers.size() ? c.answers[next++] : std::nullopt;
        };
        EXPECT_EQ(choose_wave_file(folder, c.sequence, pick, message), c.stored);
        EXPECT_EQ(static_cast<int>(next), c.asked);
        ASSERT_EQ(static_cast<int>(said.size()), c.messages);
        if (c.messages) {
            EXPECT_EQ(said[0].second, "VARDO");
            EXPECT_EQ(said[0].first, c.sequence ? WAVE_TOO_LONG_STEP : WAVE_TOO_LONG);
        }
        // equivalent compares the folders themselves and not their spelling, so the closing '/' or
        // a symbolic link in the temporary path does not matter.
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));
    }
    std::filesystem::current_path(before);
    // A result of 0 means that the row has no wave button: kind 11 in dialog 139, and kind 57 in
    // dialog 133.
    EXPECT_EQ(wave_button(*find_file_set(164), 58), 1287);
    EXPECT_EQ(wave_button(*find_file_set(139), 59), 1288);
    EXPECT_EQ(wave_button(*find_file_set(139), 11), 0);
    EXPECT_EQ(wave_button(*find_file_set(133), 57), 0);
}

TEST(FileSetForms, NoRowControlSharesANumberWithAButton)
{
    for (const FileSetForm& form : file_set_forms()) {
        std::vector<int> buttons = {CHECK_ALL_BUTTON};
        if (form.sequence) buttons.insert(buttons.end(), {1289, 1290, 1291});
        for (const FileRow* r : shown_rows(form)) {
            for (int id : {r->read_box, r->name_edit, r->write_box, r->date_edit}) {
                // A row may take the check-all number only in a form whose check_all list is
                // empty; the three further numbers stay barred in each sequence form.
                const bool clash = std::find(buttons.begin(), buttons.end(), id) != buttons.end() &&
                                   !(id == CHECK_ALL_BUTTON && form.check_all.empty());
                EXPECT_FALSE(clash) << "dialog " << form.dialog << " control " << id;
            }
        }
    }
}
