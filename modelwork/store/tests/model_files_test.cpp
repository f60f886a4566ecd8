// The file output: what it refuses before writing, a failure that leaves the
// old files and the case control file as they were, the names and stamps it
// records, and the case reading that leaves a bad file on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/store/model_files.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/structure_data.h"
#include "modelwork/store/tests/store_fixture.h"
#include "casehub/handoff.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

TEST(ModelFiles, StoresThatCannotBeWrittenAreRefusedBeforeAnyFile)
{
    struct Case { const char* what; void (*spoil)(mw::ModelStore&); };
    const Case cases[] = {
        {"deleted node", [](mw::ModelStore& s) { s.node(2).state = -1; }},
        {"deleted member", [](mw::ModelStore& s) { s.member(4).state = -1; }},
        {"deleted element", [](mw::ModelStore& s) { s.element(1).state = -1; }},
        {"member end outside", [](mw::ModelStore& s) { s.member(1).j_node = 5; }},
        {"element outside", [](mw::ModelStore& s) { s.member(1).element = 4; }},
        {"section list beyond the entries", [](mw::ModelStore& s) { s.element(3).refs[1] = 5; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const fs::path dir = scratch();
        mw::ModelCase c = storefix::full_case(dir);
        write_file(dir / "struct.dat", "old");
        const std::string ctl = read_file(c.ctl_path);
        mw::ModelStore s;
        storefix::sample_model(s);
        k.spoil(s);
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        EXPECT_EQ(report.result, 2);
        EXPECT_FALSE(report.message.empty());
        EXPECT_EQ(read_file(dir / "struct.dat"), "old");
        EXPECT_FALSE(fs::exists(dir / "mass.dat"));
        EXPECT_EQ(read_file(c.ctl_path), ctl);
    }
}

TEST(ModelFiles, AFailedFileStopsTheOutputAndLeavesTheCaseControlFile)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::full_case(dir);
    fs::create_directory(dir / "inidis.dat");   // a folder where the file should go
    write_file(dir / "inistr.dat", "old inistr");
    const std::string ctl = read_file(c.ctl_path);
    mw::ModelStore s;
    storefix::sample_model(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    EXPECT_EQ(report.result, 1);
    EXPECT_NE(report.message.find("inidis.dat"), std::string::npos) << report.message;
    EXPECT_TRUE(fs::exists(dir / "struct.dat"));      // written before it
    EXPECT_TRUE(fs::exists(dir / "mass.dat"));
    EXPECT_EQ(read_file(dir / "inistr.dat"), "old inistr");   // never reached
    EXPECT_EQ(read_file(c.ctl_path), ctl);
}

TEST(ModelFiles, ATypedNameIsRecordedAndEmptyFilesAreLeftAlone)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat"}, {"mass", "mass.dat"},
                                                 {"inistr", "inistr.dat"}, {"dload2", "dload2.dat", 1, 0}});
    write_file(dir / "inistr.dat", "kept");
    write_file(dir / "dload2.dat", "not flagged");
    mw::ModelStore s;
    storefix::sample_model(s);
    s.counts.n_member = 0;                  // nothing for inistr to hold
    c.name(mw::KIND_MASS) = "mass_new.dat";
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    EXPECT_TRUE(fs::exists(dir / "mass_new.dat"));
    EXPECT_FALSE(fs::exists(dir / "mass.dat"));
    EXPECT_EQ(read_file(dir / "inistr.dat"), "kept");
    EXPECT_EQ(read_file(dir / "dload2.dat"), "not flagged");
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    EXPECT_EQ(again.name(mw::KIND_MASS), "mass_new.dat");
    EXPECT_EQ(again.note(mw::KIND_MASS).substr(8, 2), " /");
    EXPECT_EQ(again.note(mw::KIND_INISTR), c.note(mw::KIND_INISTR));   // not written, not stamped
    EXPECT_EQ(again.note(mw::KIND_STRUCT), c.note(mw::KIND_STRUCT));   // the structure keeps its note
}

TEST(ModelFiles, NothingFlaggedWritesNothing)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::full_case(dir);
    c.output_flags.fill(0);
    const std::string ctl = read_file(c.ctl_path);
    const auto stamp = fs::last_write_time(c.ctl_path);
    mw::ModelStore s;
    storefix::sample_model(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    EXPECT_EQ(report.result, 0);
    EXPECT_TRUE(report.written.empty());
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));
    EXPECT_EQ(fs::last_write_time(c.ctl_path), stamp);
}

TEST(ModelCase, AnEmptyOrMissingFileIsNotReadAndStaysOnDisk)
{
    struct Case { const char* what; bool create; const char* bytes; int flag_a; int status; };
    const Case cases[] = {
        {"empty file", true, "", 1, 2},
        {"missing file", false, "", 1, 2},
        {"not marked for reading", true, "1\nt\n0 0 0 0 0 0\n", 0, 1},
        {"readable", true, "1\nt\n0 0 0 0 0 0\n", 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const fs::path dir = scratch();
        if (k.create) write_file(dir / "struct.dat", k.bytes);
        const mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat", k.flag_a, 1}});
        int status = -1;
        mw::OPEN_PROJECT_FILE(c, mw::KIND_STRUCT, 5, status);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(recio::opened(5), k.status == 0);
        recio::try_close(5);
        EXPECT_EQ(fs::exists(dir / "struct.dat"), k.create);
    }
}

TEST(ModelCase, AFailedReloadKeepsTheCaseAndTheHandOffNamesTheCase)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::full_case(dir);
    const mw::ModelCase before = c;
    EXPECT_FALSE(mw::load_model_case((dir / "missing.ctl").string(), c).ok());
    EXPECT_EQ(c.ctl_path, before.ctl_path);
    EXPECT_EQ(c.names, before.names);
    EXPECT_EQ(c.notes, before.notes);

    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", dir.string());
    testkit::EnvGuard::set("TEMP", std::nullopt);
    ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 3, before.ctl_path).ok());
    mw::ModelCase loaded;
    int type = -1;
    ASSERT_TRUE(mw::load_handoff_case(loaded, type).ok());
    EXPECT_EQ(type, 3);
    EXPECT_EQ(loaded.ctl_path, before.ctl_path);
    EXPECT_EQ(loaded.name(mw::KIND_STRUCT), "struct.dat");
    EXPECT_EQ(loaded.folder, dir.string() + "/");
}

TEST(NodeFiles, ANodeOutsideTheModelRefusesTheFileButOnlyDropsALoad)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::full_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    write_file(dir / "mass.dat", "2\n1 5.0 6.0\n9 1.0 1.0\n");
    write_file(dir / "sload1.dat", "2\n9 1 1 1 1 1 1\n2 0 0 -250 0 0 0\n");
    mw::ReadReport r;
    mw::READ_MASS_MW(c, s, r);
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.message.find("mass.dat"), std::string::npos) << r.message;
    EXPECT_EQ(s.node(1).mass[0], 0.0f);            // nothing of a refused file stays
    float largest = 100.0f;
    mw::READ_NODE_LOADS(c, 0, s, r, largest);
    EXPECT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(largest, 250.0f);
    EXPECT_FLOAT_EQ(s.node(2).load[0][2], -250.0f);
    largest = 100.0f;
    mw::READ_NODE_LOADS(c, 4, s, r, largest);      // dload3: no file
    EXPECT_EQ(r.status, -1);
    EXPECT_FLOAT_EQ(largest, 100.0f);
}

}  // namespace
