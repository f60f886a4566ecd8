// The load cases of the printed captions, read from a copy of the example
// frame's case (static load 1, the X wave at 300 gal, no initial
// displacement), and what an unreadable control file leaves: no values, a
// status and a message, nothing kept from an earlier read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "presenter/frame/load_cases.h"
#include "platform/num/array.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

struct LoadCases : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dyn::CaseFileTable.reset();
        dir = testkit::scratch() / "frame3";
        fs::remove_all(dir);
        fs::copy(fs::path(VARDO_EXAMPLES) / "frame3", dir);
    }
    void TearDown() override { dyn::CaseFileTable.reset(); }
    void load()
    {
        int mode = 0;
        std::string title;
        std::vector<std::int32_t> flags(100);
        std::string ctl = (dir / "frame3.ctl").string();
        ctl.resize(550, ' ');
        dyn::SET_PROJECT_FOLDER(ctl);
        dyn::CTL_REGISTRY_IO(mode, ctl, title, Vec1<std::int32_t>(flags), 100);
        ASSERT_EQ(mode, 0);
    }
    static dynview::LoadCaseSummary sentinel()
    {
        dynview::LoadCaseSummary s;
        s.names.fill("untouched");
        s.flags.fill(-1);
        s.values.fill(-1.0f);
        return s;
    }
};

std::string field(const std::string& name)
{
    std::string f = name;
    f.resize(60, ' ');
    return f;
}

TEST_F(LoadCases, PresentCasesWithTheirNamesAndValues)
{
    load();
    dynview::LoadCaseSummary s = sentinel();
    int status = -1;
    std::string message = "old";
    dynview::GET_LOAD_CASES(s, status, message);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(s.flags, (std::array<int, 7>{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(s.values[0], 0.0f);
    EXPECT_EQ(s.values[1], 0.0f);   // values 1-3 always 0
    EXPECT_FLOAT_EQ(s.values[3], 300.0f);
    EXPECT_EQ(s.values[4], -1.0f);   // absent: the caller's value
    EXPECT_EQ(s.values[6], -1.0f);
    EXPECT_EQ(s.names[0], field("dload1.dat"));
    EXPECT_EQ(s.names[4], field("groundx.wav"));   // the X wave's name follows the initial displacement's
    EXPECT_EQ(s.names[1], "untouched");
    EXPECT_EQ(s.names[3], "untouched");
}

TEST_F(LoadCases, UnreadableControlDataGivesNoValuesAndSaysSo)
{
    load();
    dynview::LoadCaseSummary first = sentinel();
    int status = -1;
    std::string message;
    dynview::GET_LOAD_CASES(first, status, message);
    ASSERT_FLOAT_EQ(first.values[3], 300.0f);

    testkit::write_file(dir / "dcalcl.dat", "garbage\n");
    dynview::LoadCaseSummary s = sentinel();
    dynview::GET_LOAD_CASES(s, status, message);
    EXPECT_EQ(status, dynview::LOAD_CASES_DCALCL_UNREADABLE);
    EXPECT_NE(message.find("dcalcl"), std::string::npos);
    EXPECT_EQ(s.flags[3], 1);          // the wave is there
    EXPECT_EQ(s.values[3], -1.0f);     // but its acceleration is not known, nor taken from before

    fs::remove(dir / "dcontl.dat");
    s = sentinel();
    dynview::GET_LOAD_CASES(s, status, message);
    EXPECT_EQ(status, dynview::LOAD_CASES_DCALCL_UNREADABLE | dynview::LOAD_CASES_DCONTL_UNREADABLE);
    EXPECT_NE(message.find("dcontl"), std::string::npos);
    EXPECT_EQ(s.flags[6], 0);
}

TEST_F(LoadCases, InitialDisplacementNeedsItsSwitchAndItsFile)
{
    // dcontl integer 1 = 1 with the coefficient 0.5, but no inidis file.
    testkit::replace_in(dir / "dcontl.dat", "       0       1       1       0", "       1       1       1       0");
    testkit::replace_in(dir / "dcontl.dat", "    0.000000E+00    0.100000E+01    0.000000E+00    0.500000E+00",
                        "    0.500000E+00    0.100000E+01    0.000000E+00    0.500000E+00");
    load();
    dynview::LoadCaseSummary s = sentinel();
    int status = -1;
    std::string message;
    dynview::GET_LOAD_CASES(s, status, message);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.flags[6], 0);
    // With the kind permitted for input it is flagged with its coefficient.
    dyn::CaseFileTable.input_flag(16) = 1;
    dynview::GET_LOAD_CASES(s, status, message);
    EXPECT_EQ(s.flags[6], 1);
    EXPECT_FLOAT_EQ(s.values[6], 0.5f);
    EXPECT_EQ(s.names[3], field("inidis.dat"));
}

}  // namespace
