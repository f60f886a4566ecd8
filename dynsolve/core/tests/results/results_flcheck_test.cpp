// Result file opening by slot: which kinds a run opens, on which units, and
// what a failed open leaves behind.
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/results/result_files.h"

#include <set>

#include <unistd.h>

using namespace fixture;

namespace {

struct ResultFiles : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

std::vector<int> open_slots(const dyn::ResultSlotTables& t)
{
    std::vector<int> slots;
    for (int s = 1; s <= dyn::RESULT_SLOTS; ++s)
        if (t.opened(s) == 1) slots.push_back(s);
    return slots;
}

void run_flcheck(int code, int complex_flag, int& error)
{
    dyn::flcheck(dyn::RESULT_SLOT.opened.view(), dyn::RESULT_SLOT.kind.view(), dyn::RESULT_SLOT.unit.view(),
                 error, code, complex_flag);
}

}  // namespace

TEST_F(ResultFiles, TimeHistoryOpensThePermittedKindsAndTEign)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    const std::set<std::string> before = files_in(dir);
    LogCapture log(dir.parent_path());
    dyn::RESULT_SLOT.opened(25) = 1;   // stale entries of an earlier run are cleared
    int error = -1;
    run_flcheck(9, 0, error);
    EXPECT_EQ(error, 0);
    // nofc_d, disp_d and T_Eign carry a blank output flag; hing_d, mode_d, omeg_d "*".
    EXPECT_EQ(open_slots(dyn::RESULT_SLOT), (std::vector<int>{1, 3, 19}));
    const int units[] = {11, 13, 29}, kinds[] = {36, 38, 70};
    for (int i = 0; i < 3; ++i) {
        const int s = std::vector<int>{1, 3, 19}[i];
        EXPECT_EQ(dyn::RESULT_SLOT.unit(s), units[i]);
        EXPECT_EQ(dyn::RESULT_SLOT.kind(s), kinds[i]);
        EXPECT_TRUE(recio::opened(units[i]));
    }
    for (int s = 23; s <= 29; ++s) EXPECT_EQ(dyn::RESULT_SLOT.unit(s), 0);
    recio::write_record(13, 1.5f);
    recio::close_all();
    std::set<std::string> after = before;
    after.insert({"nofc_d.dat", "disp_d.dat", "T_Eign.dat"});
    EXPECT_EQ(files_in(dir), after);
    // Unformatted: 4-byte length, the record, the length again.
    EXPECT_EQ(read_file(dir / "disp_d.dat").size(), 12u);
    EXPECT_EQ(log.text(), "");
}

TEST_F(ResultFiles, OnlyDispDPermittedOpensUnits13And29)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    for (int k = 1; k <= dyn::KIND_COUNT; ++k)
        if (k != 38 && k != 70) dyn::CaseFileTable.output_flag(k) = 0;
    dyn::CaseFileTable.output_flag(70) = 0;   // T_Eign opens whatever its flag
    int error = -1;
    run_flcheck(7, 0, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(open_slots(dyn::RESULT_SLOT), (std::vector<int>{3, 19}));
    for (int u : {11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 40, 41, 42})
        EXPECT_FALSE(recio::opened(u)) << u;
}

TEST_F(ResultFiles, RealEigenRunOpensModeDAndClearsAbsentOmegD)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    dyn::CaseFileTable.output_flag(42) = 1;
    dyn::CaseFileTable.output_flag(43) = -1;
    LogCapture log(dir.parent_path());
    int error = -1;
    run_flcheck(6, 0, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(open_slots(dyn::RESULT_SLOT), (std::vector<int>{7}));
    EXPECT_EQ(dyn::RESULT_SLOT.unit(7), 17);
    EXPECT_EQ(dyn::CaseFileTable.output_flag(43), 0);
    EXPECT_EQ(log.text(), "");
}

TEST_F(ResultFiles, ComplexEigenRunOpensOnlyCEignAndLogsIt)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    dyn::CaseFileTable.file_name(69) = text::fixed("C_Eign.dat", 50);
    dyn::CaseFileTable.output_flag(69) = 1;
    dyn::CaseFileTable.output_flag(42) = 1;
    LogCapture log(dir.parent_path());
    int error = -1;
    run_flcheck(6, 1, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(open_slots(dyn::RESULT_SLOT), (std::vector<int>{18}));
    EXPECT_EQ(dyn::RESULT_SLOT.unit(18), 28);
    std::string path;
    dyn::KIND_FILE_PATH(path, 69);
    EXPECT_EQ(log.text(), " ファイルオープン  18" + path + "\n");
}

// Opening a result file empties it: when any file of the run cannot be
// opened (no T_Eign record, a folder that does not exist), none is opened,
// so that the results of an earlier run stay whole.
TEST_F(ResultFiles, AFileThatCannotBeOpenedOpensNone)
{
    const fs::path dir = case_copy();
    ASSERT_EQ(load_case(dir), 0);
    auto& t = dyn::CaseFileTable;
    t.file_name(36) = text::fixed("no-such-folder/nofc_d.dat", 50);
    t.file_name(70) = std::string(50, ' ');   // no T_Eign record: no path at all
    t.output_flag(70) = -1;
    // A full path: the 50-byte field cannot hold the test folder, so the
    // system's temporary folder takes this one.
    const fs::path vel = fs::temp_directory_path() / ("dyn1-vel-" + std::to_string(getpid()) + ".dat");
    ASSERT_LE(vel.string().size(), 50u);
    t.file_name(46) = text::fixed(vel.string(), 50);
    t.output_flag(46) = 1;
    LogCapture log(dir.parent_path());
    int error = -1;
    run_flcheck(9, 0, error);
    EXPECT_NE(error, 0);
    EXPECT_EQ(open_slots(dyn::RESULT_SLOT), (std::vector<int>{}));
    EXPECT_EQ(dyn::RESULT_SLOT.unit(1), 0);
    EXPECT_EQ(dyn::RESULT_SLOT.kind(19), 0);
    EXPECT_FALSE(fs::exists(vel));
    std::string nofc_path;
    dyn::KIND_FILE_PATH(nofc_path, 36);
    EXPECT_EQ(log.text(),
              "\n\n エラー：結果ファイル[ nofc_d ]をオープンできません。\n" + list_line(nofc_path) +
                  "\n\n エラー：結果ファイル[ T_Eign ]をオープンできません。\n" +
                  list_line(std::string(dyn::PATH_WIDTH, ' ')));
    recio::close_all();
    // Nothing was written, so nothing is stamped.
    int stamped = 0;
    dyn::STAMP_OUTPUT_KINDS(dyn::RESULT_SLOT.opened.view(), dyn::RESULT_SLOT.kind.view(), 9, stamped, 0);
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(t.description(36), text::fixed("old-nofc", 20));
    EXPECT_EQ(t.description(38), text::fixed("old-disp..........XY", 20));
    fs::remove(vel);
}
