// The file output: what it refuses before writing, a failure that leaves the
// old files and the case control file as they were, the names and stamps it
// records, and the case reading that leaves a bad file on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "casehub/handoff.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/structure_data.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/text/text.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

TEST(ModelFiles, StoresThatCannotBeWrittenAreRefusedBeforeAnyFile)
{
    // Deleted records are refused only when the structure file is not
    // written with them (its output compacts the store first).
    struct Case { const char* what; void (*spoil)(mw::ModelStore&); bool structure = true; };
    const Case cases[] = {
        {"deleted node", [](mw::ModelStore& s) { s.node(2).state = -1; }, false},
        {"deleted member", [](mw::ModelStore& s) { s.member(4).state = -1; }, false},
        {"deleted element", [](mw::ModelStore& s) { s.element(1).state = -1; }, false},
        {"member end outside", [](mw::ModelStore& s) { s.member(1).j_node = 5; }},
        {"element outside", [](mw::ModelStore& s) { s.member(1).element = 4; }},
        {"section list beyond the entries", [](mw::ModelStore& s) { s.element(3).refs[1] = 5; }},
        {"levels beyond the storey table", [](mw::ModelStore& s) { s.counts.n_level = 5; }},
        {"floors beyond the floor records", [](mw::ModelStore& s) { s.counts.n_floor = 100000; }},
        {"members beyond the member records", [](mw::ModelStore& s) { s.counts.n_member = 100000; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const fs::path dir = scratch();
        mw::ModelCase c = storefix::full_case(dir);
        if (!k.structure) c.output_flags[mw::KIND_STRUCT - 1] = 0;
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

TEST(ModelFiles, TheStructureOutputCompactsDeletedRecordsFirst)
{
    // Node 2 goes with the column and the beam that used it, and element 1
    // with them; the mass of node 3 follows it to number 2.
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::full_case(dir);
    mw::ModelStore s;
    storefix::sample_model(s);
    s.node(2).state = -1;
    s.member(1).state = -1;
    s.member(4).state = -1;
    s.element(1).state = -1;
    s.element(3).m_type = 1;   // the solver's arbitrary models need their own model file
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    EXPECT_EQ(s.counts.n_node, 3);
    EXPECT_EQ(s.counts.n_member, 3);
    EXPECT_EQ(s.counts.n_element, 2);

    mfix::SolverModel m;
    mfix::solver_read((dir / "struct.dat").string(), m);
    ASSERT_EQ(m.error, 0);
    ASSERT_EQ(m.p.node, 3);
    ASSERT_EQ(m.p.nelem, 2);
    ASSERT_EQ(m.p.memb, 2);   // the actuator is in its own file
    // Old nodes 3 and 4 are nodes 2 and 3 now; old member 3 (4 -> 3, the
    // fibre column) is member 1 on element 1, the brace (1 -> 3) member 2
    // on element 2.
    EXPECT_FLOAT_EQ(m.nodes(2).x, 600.0f);
    EXPECT_FLOAT_EQ(m.nodes(2).z, 350.0f);
    EXPECT_EQ(m.members(1).node_i, 3);
    EXPECT_EQ(m.members(1).node_j, 2);
    EXPECT_EQ(m.members(1).nm_element, 1);
    EXPECT_EQ(m.members(2).node_i, 1);
    EXPECT_EQ(m.members(2).node_j, 2);
    EXPECT_EQ(m.members(2).nm_element, 2);
    EXPECT_EQ(m.elements(1).N_SECTION(1), 1);   // the fibre column's sections as they were
    EXPECT_EQ(m.elements(1).N_SECTION(2), 2);
    // The mass file names the node by its new number.
    EXPECT_EQ(read_file(dir / "mass.dat"), "       1\n       2  0.20000000E+03  0.24000000E+03\n");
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
                                                 {"inistr", "inistr.dat"}, {"dload2", "dload2.dat", 1, 0},
                                                 {"romodl", "romodl.dat"}});
    write_file(dir / "inistr.dat", "kept");
    write_file(dir / "romodl.dat", "1\nthe RO models as read\n");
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
    // The RO model file has no writer: flagged, it is left as it is and said so.
    EXPECT_EQ(read_file(dir / "romodl.dat"), "1\nthe RO models as read\n");
    EXPECT_EQ(report.not_written, std::vector<int>{53});
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    EXPECT_EQ(again.name(mw::KIND_MASS), "mass_new.dat");
    EXPECT_EQ(again.note(mw::KIND_MASS).substr(8, 2), " /");
    EXPECT_EQ(again.note(mw::KIND_INISTR), c.note(mw::KIND_INISTR));   // not written, not stamped
    EXPECT_EQ(again.note(mw::KIND_STRUCT).substr(8, 2), " /");   // the structure is stamped as written
}

// A stamp says when a file was written: the structure file and its sensor
// and actuator files are stamped when they are written, a side file the
// model has nothing for is removed and gets no stamp.
TEST(ModelFiles, TheStructureAndItsSideFilesAreStampedOnlyWhenWritten)
{
    struct Case { bool sensors, actuators; } cases[] = {{true, true}, {false, false}, {true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.sensors << k.actuators);
        const fs::path dir = scratch();
        mw::ModelCase c = storefix::full_case(dir);
        write_file(dir / "Actsen.dat", "stale");
        write_file(dir / "Actuat.dat", "stale");
        mw::ModelStore s;
        storefix::sample_model(s);   // node 3 a sensor, member 2 an actuator
        if (!k.sensors) std::fill(std::begin(s.node(3).sensor), std::end(s.node(3).sensor), 0);
        if (!k.actuators) s.member(2).group = 1, s.member(2).element = 1, s.member(2).code = s.member(1).code;
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
        mw::ModelCase again;
        ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
        EXPECT_EQ(again.note(mw::KIND_STRUCT).substr(8, 2), " /");
        EXPECT_EQ(fs::exists(dir / "Actsen.dat"), k.sensors);
        EXPECT_EQ(fs::exists(dir / "Actuat.dat"), k.actuators);
        EXPECT_EQ(again.note(mw::KIND_SENSORS).substr(8, 2) == " /", k.sensors);
        EXPECT_EQ(again.note(mw::KIND_ACTUATORS).substr(8, 2) == " /", k.actuators);
    }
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

TEST(ModelCase, ARecordWithoutANameListsNoFileAndTheLaterRecordOfAKindCounts)
{
    const fs::path dir = scratch();
    write_file(dir / "mass2.dat", "2\n");
    mw::ModelCase c = storefix::write_case(dir, {{"struct", "", 1, 1}, {"mass", "mass1.dat", 0, 0},
                                                 {"mass", "mass2.dat", 1, 1}});
    EXPECT_EQ(c.readable(mw::KIND_STRUCT), -1);
    EXPECT_EQ(c.flag_b[std::size_t(mw::KIND_STRUCT - 1)], -1);
    EXPECT_NE(c.output_flag(mw::KIND_STRUCT), 1);
    int status = -1;
    mw::OPEN_PROJECT_FILE(c, mw::KIND_STRUCT, 5, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(c.name(mw::KIND_MASS), "mass2.dat");
    EXPECT_EQ(c.readable(mw::KIND_MASS), 1);
    mw::OPEN_PROJECT_FILE(c, mw::KIND_MASS, 5, status);
    EXPECT_EQ(status, 0);
    recio::try_close(5);
}

TEST(ModelCase, ReadAndWriteAccess)
{
    const fs::path dir = scratch();
    write_file(dir / "struct.dat", "kept");
    mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat", 1, 1}, {"mass", "mass.dat", 0, 0},
                                                 {"dload1", "gone/dload1.dat", 1, 1}});
    EXPECT_EQ(mw::CHECK_READ_ACCESS(c, mw::KIND_STRUCT, 5), 0);
    EXPECT_FALSE(recio::opened(5));
    EXPECT_EQ(mw::CHECK_READ_ACCESS(c, mw::KIND_MASS, 5), 1);
    EXPECT_EQ(mw::CHECK_READ_ACCESS(c, 5, 5), 2);
    EXPECT_EQ(mw::CHECK_WRITE_ACCESS(c, mw::KIND_STRUCT, 5), 0);
    EXPECT_EQ(read_file(dir / "struct.dat"), "kept");
    EXPECT_EQ(mw::CHECK_WRITE_ACCESS(c, mw::KIND_MASS, 5), 1);
    EXPECT_EQ(mw::CHECK_WRITE_ACCESS(c, 5, 5), 3);   // its folder is missing
    EXPECT_FALSE(fs::exists(dir / "gone"));

    // The report of what cannot be saved names each file by what keeps it
    // and says how each becomes savable; what can be saved is not named.
    const int kinds[3] = {mw::KIND_STRUCT, mw::KIND_MASS, 5};
    EXPECT_EQ(mw::write_access_report(c, kinds, 3),
              "書き込み禁止：mass.dat\nファイル名：gone/dload1.dat\n\n以上のファイルは保存出来ません。"
              "\n但し、それ以外のファイルは保存出来ます。\n保存可能にするには、\n    [VARDO]で\n         [I/Oﾃﾞｰﾀ]->"
              "\n           [ﾌｧｲﾙの入出力ﾁｪｯｸ]\n    の各画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。"
              "\n    ﾌｧｲﾙ名を確認して下さい。");
    EXPECT_EQ(mw::write_access_report(c, kinds, 1), "");
    // Files that are missing or empty are a new case's: nothing to tell of
    // their reading.
    write_file(dir / "mass.dat", "");
    EXPECT_EQ(mw::read_access_report(c), "");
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

// A stamp another program wrote into the case while it was open here (a
// solver's run) stays when the builder stamps its own files: only the
// notes this run changed are written back.
TEST(ModelCase, AStampWrittenMeanwhileStaysBesideTheBuildersOwn)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"struct", "struct.dat"}, {"disp_d", "disp_d.out"}});
    const std::string solver_stamp = "31-DEC-26/23:59:58";
    {
        std::vector<std::string> records;
        ASSERT_TRUE(casehub::read_case_control_file(c.ctl_path, records).result);
        for (std::string& r : records)
            if (casehub::record_kind(r) == "disp_d") casehub::set_record_entry(r, "disp_d.out", 1, 1, solver_stamp);
        ASSERT_TRUE(casehub::write_case_control_file(c.ctl_path, records));
    }
    int count = 0;
    mw::STAMP_KIND_NOTE(c, mw::KIND_STRUCT, count);
    ASSERT_TRUE(mw::UPDATE_CTL_FILE(c, count).ok());
    mw::ModelCase again;
    ASSERT_TRUE(mw::load_model_case(c.ctl_path, again).ok());
    EXPECT_EQ(again.note(casehub::FileKindTable.find("disp_d")).substr(0, 18), solver_stamp);
    EXPECT_EQ(again.note(mw::KIND_STRUCT).substr(0, 18), c.note(mw::KIND_STRUCT).substr(0, 18));
}
