// The controller files of a case: every edit of the registration dialog on
// a case folder written here, the trailers it leaves, and the refusals that
// leave the analysis file byte for byte as it was. The dynamic solver's
// reading of the same files is checked in crossprogram/.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/controller_files.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using testkit::read_file;

// A block of the given sizes (H6 modes, H7 inputs, H8 forces, H10 state),
// its values numbered so that copies can be told apart.
std::string block(const std::string& title, int c6, int s7, int m8, int n10, double delay = 0.01, int kind = 1)
{
    std::string s = title + "\n heading\n";
    // std::to_string prints a double with six decimals, so the delay 0.01 stands in the header as
    // 0.010000. The delay test searches for exactly that text; another number format here would
    // break its search.
    s += std::to_string(kind) + " 0 1 1 0 " + std::to_string(c6) + " " + std::to_string(s7) + " " +
         std::to_string(m8) + " 0 " + std::to_string(n10) + " 0 1 " + std::to_string(delay) + " 0.05\n";
    // Writes r rows of n copies of the text v, under a heading line when head is given. With
    // nullptr the rows follow on directly, as the last six tables need.
    auto rows = [&](const char* head, int r, int n, const char* v) {
        if (head) s += std::string(head) + "\n";
        for (int i = 0; i < r; ++i) {
            for (int j = 0; j < n; ++j) s += std::string(j ? " " : "") + v;
            s += "\n";
        }
    };
    // The order and sizes of these tables follow from the header counts. With c6 = 2, s7 = 3, m8 =
    // 1 and n10 = 4, "reduced" has 2 rows of 3 and "state" 1 row of 4.
    rows("modes", 1, c6, "1");
    rows("reduced", c6, s7, "0.125");
    rows("directions", 3, m8, "1.0");
    rows("state", m8, n10, "2.5");
    rows("disp", m8, s7, "3.5");
    rows("vel", m8, s7, "4.5");
    rows("sensors", 3, s7, "2");
    rows("actuators", 3, m8, "3");
    for (const char* v : {"0.0", "7", "0", "0", "1.0", "0"}) rows(nullptr, 1, m8, v);
    return s;
}

// The trailer closes an analysis file: heading, number of blocks, then the maxima of H6, H7, H8,
// H9 and H10. The heading's last word tells the latest edit: "first" on creation, "postscript"
// after an append, "copy" after a delete or delay update, and nothing more after a replace.
std::string trailer(const std::string& heading, int count, const std::string& dims)
{
    return heading + "\n " + std::to_string(count) + "\n " + dims + "\n";
}

// Each test gets its own folder with a case that lists the new-controller file Actmod.act and the
// analysis file Act_in.dat. SetUp grants both the access the edits need; tests that want a refusal
// call make again with a flag at 0.
struct Files : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override { make(1, 1); }
    // Only the input flag of Actmod and the output flag of Act_in vary, the two that the edits
    // depend on. The call replaces c, so a note set on the case earlier has to be set again
    // afterwards.
    void make(int actmod_in, int act_in_out)
    {
        c = storefix::write_case(dir.path(), {{"Actmod", "Actmod.act", actmod_in, 1}, {"Act_in", "Act_in.dat", 1,
                                                                                          act_in_out}});
    }
    std::string act_in() const { return read_file(dir.path() / "Act_in.dat"); }
    void write(const std::string& name, const std::string& text) { testkit::write_file(dir.path() / name, text); }
    // The status argument works both ways: it carries the selected entry in, counted from 0 and
    // used by the delete, and brings the outcome back. Success is 0 for replace (1), 10 for append
    // (2) and 31 for delete (3), while 30 means that nothing was deleted.
    int reg(int operation, int status = 0)
    {
        mw::REGISTER_CONTROLLER(c, operation, status, mw::KIND_ACTMOD, mw::KIND_ACT_IN);
        return status;
    }
    mw::ControllerFile parsed()
    {
        mw::ControllerFile f;
        std::string why;
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void.
        // After a failed read the caller still gets f, with the reason in the test output.
        EXPECT_EQ(mw::read_controller_file((dir.path() / "Act_in.dat").string(), f, why), 0) << why;
        return f;
    }
};

TEST_F(Files, ReplaceAppendDeleteAndTheirTrailers)
{
    write("Actmod.act", block("first controller", 2, 3, 1, 4));
    EXPECT_EQ(reg(1), 0);
    mw::ControllerFile f = parsed();
    ASSERT_EQ(f.blocks.size(), 1u);
    EXPECT_EQ(f.heading, "Management Information");
    EXPECT_EQ(f.dims, (std::array<int32_t, 5>{2, 3, 1, 0, 4}));
    EXPECT_EQ(f.blocks[0].title, "first");   // a title is one word

    write("Actmod.act", block("second", 1, 5, 2, 2, 0.02, 3));
    EXPECT_EQ(reg(2), 10);
    write("Actmod.act", block("third", 3, 1, 1, 6, 0.03, 4));
    EXPECT_EQ(reg(2), 10);
    f = parsed();
    ASSERT_EQ(f.blocks.size(), 3u);
    EXPECT_EQ(f.heading, "Management Information postscript");
    // Maxima are taken column by column over the three blocks: H6 of 2, 1, 3 gives 3, H7 of 3, 5,
    // 1 gives 5, H8 of 1, 2, 1 gives 2 and H10 of 4, 2, 6 gives 6.
    EXPECT_EQ(f.dims, (std::array<int32_t, 5>{3, 5, 2, 0, 6}));

    int count = -1;
    mw::CHECK_CONTROLLER_FILES(c, 4, count, mw::KIND_ACT_IN);
    EXPECT_EQ(count, 3);
    mw::ControllerSummary s;
    int error = -1;
    // Entries count from 0, so 1 is the second block, and 3 further down is one past the last and
    // gives an error.
    mw::READ_ANALYSIS_CONTROLLER_ENTRY(c, 1, mw::KIND_ACT_IN, error, 3, s);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(s.kind, 3);
    // The summary holds display text: the delay with five decimals in a field of ten characters,
    // the title padded to 60.
    EXPECT_EQ(s.delay, " 0.02000  ");
    EXPECT_EQ(s.title.size(), 60u);
    EXPECT_EQ(s.title.substr(0, 7), "second ");
    mw::READ_ANALYSIS_CONTROLLER_ENTRY(c, 3, mw::KIND_ACT_IN, error, 3, s);
    EXPECT_EQ(error, 1);

    // Deleting the second: the maxima of the first and third only.
    EXPECT_EQ(reg(3, 1), 31);
    f = parsed();
    ASSERT_EQ(f.blocks.size(), 2u);
    EXPECT_EQ(f.heading, "Management Information copy");
    EXPECT_EQ(f.blocks[1].title, "third");
    // H7 falls from 5 to 3 and H8 from 2 to 1, so a delete works the maxima out anew from the
    // blocks that remain.
    EXPECT_EQ(f.dims, (std::array<int32_t, 5>{3, 3, 1, 0, 6}));

    // Nothing selected, or an entry beyond the count: nothing deleted.
    const std::string before = act_in();
    EXPECT_EQ(reg(3, -1), 30);
    EXPECT_EQ(reg(3, 2), 30);
    EXPECT_EQ(act_in(), before);

    // Entries move up after a delete, so the second call with 0 removes the block titled "third".
    // The emptied file keeps a trailer with zero maxima, and a further delete finds nothing.
    EXPECT_EQ(reg(3, 0), 31);
    EXPECT_EQ(reg(3, 0), 31);
    EXPECT_EQ(act_in(), trailer("Management Information copy", 0, "0 0 0 0 0"));
    EXPECT_EQ(reg(3, 0), 30);
}

TEST_F(Files, AppendRaisesTheTrailersMaxima)
{
    // The trailer's maxima are larger than the blocks need (2 2 1 0 2), which is accepted; only
    // maxima below a block's sizes count as damage.
    write("Act_in.dat", block("a", 1, 1, 1, 1) + block("b", 2, 2, 1, 2) +
                            trailer("Management Information", 2, "4 6 2 6 12"));
    write("Actmod.act", block("c", 5, 3, 1, 8));
    EXPECT_EQ(reg(2), 10);
    const mw::ControllerFile f = parsed();
    EXPECT_EQ(f.count, 3);
    // An append compares the new block with the trailer, not with the older blocks: 5 replaces 4,
    // while 6, 2 and 12 stand against the new 3, 1 and 8.
    EXPECT_EQ(f.dims, (std::array<int32_t, 5>{5, 6, 2, 6, 12}));
    // The fifth maximum is H10 (8 < 12); the fourth, H9, stays 6.
}

TEST_F(Files, RefusalsLeaveTheAnalysisFileAsItWas)
{
    const std::string good = block("kept", 1, 1, 1, 1) + trailer("Management Information", 1, "1 1 1 0 1");
    const std::string whole = block("new", 1, 1, 1, 1);
    // Drops the "actuators" table and the six rows after it, so the block starts well but ends too
    // early.
    const std::string cut = whole.substr(0, whole.rfind("actuators"));
    struct Case {
        const char* what;
        std::string act_in, actmod;
        int actmod_in, act_in_out, operation, selected, status;
    };
    // Replace answers 1 for trouble with the new file and 2 for the analysis file. Append
    // separates a new file that is not input (11) from an incomplete block (13), with 12 for the
    // analysis file; a refused delete gives 32. In the damaged block, the first 40 characters end
    // inside the header, at "0." of the delay.
    const Case cases[] = {
        {"replace: new block incomplete", good, cut, 1, 1, 1, 0, 1},
        {"replace: no new-controller file", good, "", 1, 1, 1, 0, 1},
        {"replace: new file not input", good, whole, 0, 1, 1, 0, 1},
        {"replace: analysis not output", good, whole, 1, 0, 1, 0, 2},
        {"append: new file not input", good, whole, 0, 1, 2, 0, 11},
        {"append: analysis not output", good, whole, 1, 0, 2, 0, 12},
        {"append: new block incomplete", good, cut, 1, 1, 2, 0, 13},
        {"append: damaged trailer", block("kept", 1, 1, 1, 1) + "Management Information\n 1\n 1 1 x 0 1\n", whole, 1,
         1, 2, 0, 12},
        {"append: count beyond the blocks", block("kept", 1, 1, 1, 1) + trailer("Management Information", 2, "1 1 1 0 1"),
         whole, 1, 1, 2, 0, 12},
        {"append: no trailer", block("kept", 1, 1, 1, 1), whole, 1, 1, 2, 0, 12},
        {"append: maxima below a block", block("kept", 2, 1, 1, 1) + trailer("Management Information", 1, "1 1 1 0 1"),
         whole, 1, 1, 2, 0, 12},
        {"delete: damaged block", good.substr(0, 40) + trailer("Management Information", 1, "1 1 1 0 1"), whole, 1, 1,
         3, 0, 32},
        {"delete: analysis not output", good, whole, 1, 0, 3, 0, 32},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        make(k.actmod_in, k.act_in_out);
        // Set after make, which would otherwise replace the case and the note with it.
        c.note(mw::KIND_ACT_IN) = "19990101 /00:00:00  ";
        write("Act_in.dat", k.act_in);
        // Without this the file of the previous case would remain and the case with no
        // new-controller file would find one.
        std::filesystem::remove(dir.path() / "Actmod.act");
        if (!k.actmod.empty()) write("Actmod.act", k.actmod);
        EXPECT_EQ(reg(k.operation, k.selected), k.status);
        EXPECT_EQ(act_in(), k.act_in);
        EXPECT_EQ(c.note(mw::KIND_ACT_IN), "19990101 /00:00:00  ");   // notes kept after a refusal
    }
    // A successful edit clears them.
    make(1, 1);
    c.note(mw::KIND_ACT_IN) = "19990101 /00:00:00  ";
    write("Actmod.act", whole);
    EXPECT_EQ(reg(1), 0);
    // Cleared means 20 blanks, the full width of the note, not an empty string.
    EXPECT_EQ(c.note(mw::KIND_ACT_IN), std::string(20, ' '));
}

TEST_F(Files, ChecksOfTheTwoFiles)
{
    const std::string whole = block("new", 1, 1, 1, 1);
    struct Case {
        const char* what;
        const char* act_in;   // nullptr: no file
        std::string actmod;
        int check, kind, result;
    };
    // A count of 0 makes check 2 answer 2, the same as for a missing file.
    const std::string first = trailer("Management Information first", 0, "1 1 1 1 1");
    const std::string one = whole + trailer("Management Information", 1, "1 1 1 0 1");
    // Checks 1 to 3 return a state with 0 for usable, but check 4 returns the number of blocks, so
    // its 0 stands for a damaged file as well. The incomplete block of 60 characters ends just
    // after the first letter of "reduced".
    const Case cases[] = {
        {"new file present", nullptr, whole, 1, mw::KIND_ACTMOD, 0},
        {"new file missing", nullptr, "", 1, mw::KIND_ACTMOD, 2},
        {"analysis file missing", nullptr, whole, 2, mw::KIND_ACT_IN, 2},
        {"analysis file just created", first.c_str(), whole, 2, mw::KIND_ACT_IN, 2},
        {"analysis file of one", one.c_str(), whole, 2, mw::KIND_ACT_IN, 0},
        {"new block complete", nullptr, whole, 3, mw::KIND_ACTMOD, 0},
        {"new block incomplete", nullptr, whole.substr(0, 60), 3, mw::KIND_ACTMOD, 1},
        {"count of one", one.c_str(), whole, 4, mw::KIND_ACT_IN, 1},
        {"count of a damaged file", "x\n", whole, 4, mw::KIND_ACT_IN, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::filesystem::remove(dir.path() / "Act_in.dat");
        std::filesystem::remove(dir.path() / "Actmod.act");
        if (k.act_in) write("Act_in.dat", k.act_in);
        if (!k.actmod.empty()) write("Actmod.act", k.actmod);
        int result = -1;
        mw::CHECK_CONTROLLER_FILES(c, k.check, result, k.kind);
        EXPECT_EQ(result, k.result);
    }
    // Both files still exist from the last case, so the result 1 comes from the flags alone.
    make(0, 0);
    int result = -1;
    mw::CHECK_CONTROLLER_FILES(c, 1, result, mw::KIND_ACTMOD);
    EXPECT_EQ(result, 1);
    mw::CHECK_CONTROLLER_FILES(c, 2, result, mw::KIND_ACT_IN);
    EXPECT_EQ(result, 1);
    std::string name;
    mw::GET_KIND_FILE_NAME(c, name, 51, mw::KIND_ACT_IN);
    EXPECT_EQ(name, "Act_in.dat");
    // The length counts one place more than the characters returned: 5 gives the four of "Act_".
    mw::GET_KIND_FILE_NAME(c, name, 5, mw::KIND_ACT_IN);
    EXPECT_EQ(name, "Act_");
}

TEST_F(Files, DelayUpdateRewritesOnlyTheChosenHeaders)
{
    const std::string a = block("a", 1, 1, 1, 1, 0.01), b = block("b", 2, 1, 1, 1, 0.01);
    write("Act_in.dat", a + b + trailer("Management Information postscript", 2, "2 1 1 0 1"));
    // One mode for each entry, in file order: 0 leaves the first block alone, 2 gives the second
    // the new delay.
    const std::vector<int> one = {0, 2};
    int error = -1;
    mw::UPDATE_CONTROLLER_DELAY(c, mw::KIND_ACT_IN, one, 0.25f, error);
    ASSERT_EQ(error, 0);
    std::string b2 = b;
    const std::string old_header = "1 0 1 1 0 2 1 1 0 1 0 1 0.010000 0.05";
    // A rewritten header starts with a blank and has the delay in short form, 0.25 without
    // trailing zeros. The other header values and the whole of block a stay the same to the byte.
    b2.replace(b2.find(old_header), old_header.size(), " 1 0 1 1 0 2 1 1 0 1 0 1 0.25 0.05");
    EXPECT_EQ(act_in(), a + b2 + trailer("Management Information copy", 2, "2 1 1 0 1"));

    const std::string before = act_in();
    mw::UPDATE_CONTROLLER_DELAY(c, mw::KIND_ACT_IN, std::vector<int>{2}, 0.5f, error);
    EXPECT_EQ(error, 100);   // one mode per entry
    // The trailer claims three blocks where two stand, so the update is refused before anything is
    // written.
    write("Act_in.dat", a + b + trailer("Management Information", 3, "2 1 1 0 1"));
    mw::UPDATE_CONTROLLER_DELAY(c, mw::KIND_ACT_IN, one, 0.5f, error);
    EXPECT_EQ(error, 100);   // damaged: nothing changed
    EXPECT_EQ(act_in(), a + b + trailer("Management Information", 3, "2 1 1 0 1"));
    (void)before;
}

TEST_F(Files, BackupAndCancelRestoreTheFile)
{
    // Leftovers of an interrupted session go when the dialog opens.
    write("Act_in__.dat", "old backup");
    write("Act_in___.dat", "old work");
    std::string path, backup;
    int result = -1, count = -1;
    // The two calls together remove both leftovers, the backup with two underscores and the work
    // file with three.
    mw::ANALYSIS_CONTROLLER_BACKUP(c, -1, mw::KIND_ACT_IN, path, backup, result, count);
    mw::ANALYSIS_CONTROLLER_BACKUP(c, -2, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Act_in__.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Act_in___.dat"));

    // A kind the case does not let the builder write is not made.
    make(1, 0);
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 1, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Act_in.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Act_in__.dat"));
    make(1, 1);

    // No analysis file yet: created empty, backed up.
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 1, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(backup, (dir.path() / "Act_in__.dat").string());
    const std::string first = trailer("Management Information first", 0, "1 1 1 1 1");
    EXPECT_EQ(act_in(), first);
    write("Actmod.act", block("new", 1, 1, 1, 1));
    EXPECT_EQ(reg(1), 0);
    EXPECT_EQ(reg(2), 10);
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 2, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(act_in(), first);
    EXPECT_FALSE(std::filesystem::exists(backup));

    // Cancel without a backup restores nothing and says so.
    EXPECT_EQ(reg(1), 0);
    const std::string edited = act_in();
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 2, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(act_in(), edited);

    // OK keeps the edits and removes the backup.
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 1, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(reg(3, 0), 31);
    mw::ANALYSIS_CONTROLLER_BACKUP(c, 3, mw::KIND_ACT_IN, path, backup, result, count);
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_EQ(act_in(), trailer("Management Information copy", 0, "0 0 0 0 0"));
}

}  // namespace
