/*
 * Checks which files a static run opens, on which units, and what it logs about them. Four tests
 * write a small control file into a scratch folder and load it before calling a statsolve routine,
 * because the routines find names and permissions through the loaded case. The opener of the
 * result files fills three parallel arrays (opened, kind, unit) that share one slot index, and the
 * stamping routine takes the first two as its input. The remaining tests set the case table or the
 * project folder directly.
 */
#include "structure/casefiles/static_case_files.h"

#include "structure/tests/control/stat_fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace statfix;

struct CaseFiles : StatTest {};

TEST_F(CaseFiles, OpenByKindReportsPermissionMissingFileAndSuccess)
{
    const fs::path dir = scratch();
    write_file(dir / "s.dat", "1\n");
    write_file(dir / "m.dat", "1\n");
    // "mass" carries the flags false, true that requested result files have further down, so it is
    // listed but not readable as input; "gone.dat" is readable by its flags but never written.
    const fs::path ctl = write_case_control(
        dir, {{"struct", "s.dat"}, {"mass", "m.dat", false, true}, {"sload1", "gone.dat"}});
    ASSERT_EQ(load_case(ctl), 0);
    const std::string name_s = text::fixed("s.dat", 50), name_g = text::fixed("gone.dat", 50);
    const std::string dashes = list_line(std::string(50, '-'));
    struct Row { int kind, ierr; std::string log; };
    // ierr tells two failures apart: 1 is a kind that may not be read, or kind 0, and stays
    // silent; 2 is a permitted kind whose file is missing, logged between two dashed lines.
    const Row rows[] = {
        {1, 0, list_line(name_s, "--  Now this file was opened.")},
        {2, 1, ""},       // listed with "*": never opened, nothing logged
        {4, 1, ""},       // not listed
        {3, 2, dashes + list_line(name_g, "--  エラー：ファイルが存在しない。--") + dashes},
        {0, 1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // The capture starts anew for each row, so the text compared below comes from that row's
        // call alone.
        LogCapture log(scratch());
        int ierr = -1;
        statsolve::OPEN_KIND_FILE_STATIC(r.kind, 5, ierr);
        EXPECT_EQ(ierr, r.ierr);
        EXPECT_EQ(recio::opened(5), r.ierr == 0);
        if (recio::opened(5)) recio::close(5);
        EXPECT_EQ(log.text(), r.log);
    }
}

TEST_F(CaseFiles, ResultFilesOpenOnlyTheRequestedKinds)
{
    const fs::path dir = scratch();
    const fs::path ctl = write_case_control(dir, {{"disp_s", "disp_s.dat", false, true},
                                                  {"pd_s", "pd_s.dat", false, true},
                                                  {"nofc_s", "nofc_s.dat", false, false},
                                                  {"T_Eign", "T_Eign.dat", false, false}});
    ASSERT_EQ(load_case(ctl), 0);
    // Filling with 9 shows that the opener writes all sixteen slots: those it does not open must
    // come back as 0, not keep the 9.
    std::vector<std::int32_t> opened(16, 9), kinds(16, 9), units(16, 9);
    int err = -1;
    statsolve::OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t>(opened), Vec1<std::int32_t>(kinds),
                                        Vec1<std::int32_t>(units), err, 1);
    EXPECT_EQ(err, 0);
    std::vector<std::int32_t> want_opened(16, 0), want_kinds(16, 0), want_units(16, 0);
    // The unit is the slot plus 11 in the slots checked here: slot 1 gives 12, slot 10 gives 21
    // and, in a later test, slot 12 gives 23.
    want_opened[1] = 1; want_kinds[1] = 22; want_units[1] = 12;
    want_opened[10] = 1; want_kinds[10] = 31; want_units[10] = 21;
    EXPECT_EQ(opened, want_opened);
    EXPECT_EQ(kinds, want_kinds);
    EXPECT_EQ(units, want_units);
    EXPECT_TRUE(recio::opened(12));
    EXPECT_TRUE(recio::opened(21));
    EXPECT_FALSE(recio::opened(23));   // "T_Eign" not asked for
    recio::close_all();
    EXPECT_TRUE(fs::exists(dir / "disp_s.dat"));
    // Opening a result file creates it, so a kind that was not asked for must not leave an empty
    // file in the folder.
    EXPECT_FALSE(fs::exists(dir / "nofc_s.dat"));
}

// The buckling modes are the linear-buckling run's alone and every other
// kind the static runs': with all asked for, each run opens only its own,
// and the files of the other kind of run keep what they held.
TEST_F(CaseFiles, EachRunOpensOnlyTheKindsItWrites)
{
    struct Row { int analysis_type; std::vector<int> opened_kinds; };
    const Row rows[] = {{1, {22, 24, 70}}, {3, {22, 24, 70}}, {5, {27}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.analysis_type);
        const fs::path dir = scratch();
        // The kind decides, not the file name: "dibm_s" points at strn_s.dat, and kind 24 is
        // checked through that file.
        const fs::path ctl = write_case_control(dir, {{"disp_s", "disp_s.dat", false, true},
                                                      {"dibm_s", "strn_s.dat", false, true},
                                                      {"mode_s", "mode_s.dat", false, true},
                                                      {"T_Eign", "T_Eign.dat", false, true}});
        // The text works as a marker: a file opened for output ends up empty, an untouched one
        // still holds it.
        for (const char* name : {"disp_s.dat", "strn_s.dat", "mode_s.dat", "T_Eign.dat"})
            write_file(dir / name, "an earlier run's\n");
        ASSERT_EQ(load_case(ctl), 0);
        std::vector<std::int32_t> opened(16, 9), kinds(16, 9), units(16, 9);
        int err = -1;
        statsolve::OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t>(opened), Vec1<std::int32_t>(kinds),
                                            Vec1<std::int32_t>(units), err, r.analysis_type);
        EXPECT_EQ(err, 0);
        std::vector<int> got;
        // Kinds are collected in slot order, so the comparison below fixes their order as well as
        // the set.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (opened[i] == 1) got.push_back(kinds[i]);
        EXPECT_EQ(got, r.opened_kinds);
        recio::close_all();   // kept: the opened files are replaced, empty
        for (const auto& [kind, name] : {std::pair{22, "disp_s.dat"}, std::pair{24, "strn_s.dat"},
                                         std::pair{27, "mode_s.dat"}, std::pair{70, "T_Eign.dat"}}) {
            const bool mine = std::find(got.begin(), got.end(), kind) != got.end();
            EXPECT_EQ(read_file(dir / name), mine ? "" : "an earlier run's\n") << name;
        }
    }
}

TEST_F(CaseFiles, EigenTableOpensWhenAskedAndNamedAndAFailedOpenIsReported)
{
    const fs::path dir = scratch();
    // The folder "no/such" does not exist, so this open fails although the kind is asked for and
    // named.
    const fs::path ctl = write_case_control(dir, {{"T_Eign", "T_Eign.dat", false, true},
                                                  {"stsp_s", "no/such/folder.dat", false, true}});
    ASSERT_EQ(load_case(ctl), 0);
    std::vector<std::int32_t> opened(16), kinds(16), units(16);
    int err = 0;
    LogCapture log(scratch());
    statsolve::OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t>(opened), Vec1<std::int32_t>(kinds),
                                        Vec1<std::int32_t>(units), err, 1);
    // err is 1 for the failure in slot 4, yet slot 12 is open on its unit: one failed kind does
    // not keep another from opening, so err alone does not say that nothing is open.
    EXPECT_EQ(err, 1);
    EXPECT_EQ(opened[4], 0);
    EXPECT_EQ(opened[12], 1);
    EXPECT_EQ(kinds[12], 70);
    EXPECT_EQ(units[12], 23);
    EXPECT_NE(log.text().find("folder.dat"), std::string::npos);
}

TEST_F(CaseFiles, StampMarksModeFileOnlyInBucklingRuns)
{
    struct Row { int type; std::vector<int> stamped_kinds; std::vector<int> untouched; };
    const Row rows[] = {{5, {27}, {22, 70}}, {1, {22, 70}, {27}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        dyn::CaseFileTable.reset();
        // Twenty dashes stand for "not stamped"; any other text afterwards counts as a stamp.
        for (int k : {22, 27, 70}) dyn::CaseFileTable.description(k) = std::string(20, '-');
        std::vector<std::int32_t> opened(13, 0), kinds(13, 0);
        // All three kinds are marked open whatever the run type, so only the type passed in can
        // decide which are stamped.
        opened[1] = 1; kinds[1] = 22;
        opened[6] = 1; kinds[6] = 27;
        opened[12] = 1; kinds[12] = 70;
        int stamped = -1;
        statsolve::STAMP_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t>(opened), Vec1<const std::int32_t>(kinds),
                                             r.type, stamped);
        // stamped is a flag and not a count: type 1 stamps two kinds and still returns 1.
        EXPECT_EQ(stamped, 1);
        for (int k : r.stamped_kinds) EXPECT_NE(dyn::CaseFileTable.description(k), std::string(20, '-')) << k;
        for (int k : r.untouched) EXPECT_EQ(dyn::CaseFileTable.description(k), std::string(20, '-')) << k;
    }
    // With no slot open nothing is stamped and the flag is 0, even for a buckling run.
    std::vector<std::int32_t> none(13, 0);
    int stamped = -1;
    statsolve::STAMP_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t>(none), Vec1<const std::int32_t>(none), 5, stamped);
    EXPECT_EQ(stamped, 0);
}

TEST_F(CaseFiles, LogPathsByCode)
{
    const fs::path dir = scratch();
    dyn::SET_PROJECT_FOLDER(field(dir / "case.ctl"));
    const std::string folder = dir.string() + "/";
    struct Row { int code; const char* name; };
    // A null name marks a code without a file; its path must be all blanks but still 550
    // characters wide.
    const Row rows[] = {{0, "openglcolor.rgb"}, {1, "SOUTPUT"}, {4, "SOUTPUT"}, {5, "SEOUTPUT"},
                        {6, "EN_S.dat"}, {-1, "DAMMY.dat"}, {7, nullptr}, {-2, nullptr}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        std::string path;
        statsolve::MESSAGE_LOG_PATH_STATIC(path, r.code);
        ASSERT_EQ(path.size(), 550u);
        EXPECT_EQ(text::rtrim(path), r.name ? folder + r.name : "");
    }
    // The static opener and the dyn writers share one log: what log_text writes after this call
    // goes to the file that code 5 names.
    statsolve::OPEN_MESSAGE_LOG_STATIC(5);
    dyn::log_text("x");
    recio::close_all();
    EXPECT_EQ(read_file(dir / "SEOUTPUT"), "x\n");
}
