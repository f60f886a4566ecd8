// The special-file paths by the static programs' code table: names placed
// behind the folder, the position behind them, and the shared name field.
#include <gtest/gtest.h>

#include <string>

#include "structure/casefiles/case_files.h"
#include "structure/eigen/special_file_path.h"
#include "platform/text/text.h"

namespace {

constexpr int FOLDER = 7;   // "/cases/"

struct SpecialFilePath : testing::Test {
    void SetUp() override { dyn::SET_PROJECT_FOLDER(text::fixed("/cases/frame.ctl", dyn::PATH_WIDTH)); }
    void TearDown() override { dyn::CaseFileTable.reset(); }
};

TEST_F(SpecialFilePath, ListedCodesPlaceTheNameAndItsEnd)
{
    ASSERT_EQ(dyn::CaseFileTable.folder_length, FOLDER);
    struct Case { int code; const char* name; };
    const Case cases[] = {
        {0, "openglcolor.rgb"}, {1, "SOUTPUT"}, {4, "SOUTPUT"}, {5, "SEOUTPUT"}, {6, "EN_S.dat"},
        {11, "EOUTPUT"}, {-1, "DAMMY.dat"}, {-2, "MDoutput"}, {-3, "ELEMENT_output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string path;
        int end = -5;
        dyn::SPECIAL_FILE_PATH_END(path, c.code, end);
        const int len = static_cast<int>(std::string(c.name).size());
        EXPECT_EQ(end, FOLDER + len + 1);
        EXPECT_EQ(path.size(), dyn::PATH_WIDTH);
        // Up to the end position: folder, name and one blank, no more.
        EXPECT_EQ(path.substr(0, static_cast<std::size_t>(end)), std::string("/cases/") + c.name + " ");
        EXPECT_EQ(path.find_first_not_of(' ', static_cast<std::size_t>(end)), std::string::npos);
    }
}

TEST_F(SpecialFilePath, EoutputHasNoTrailingBlanksBeforeItsEnd)
{
    std::string path;
    int end = 0;
    dyn::EOUTPUT_PATH(path, end);
    EXPECT_EQ(end, FOLDER + 8);
    EXPECT_EQ(path.substr(0, FOLDER + 7), "/cases/EOUTPUT");
    // An unlisted code then repeats EOUTPUT from the shared field.
    int given = FOLDER + 8;
    dyn::SPECIAL_FILE_PATH_END(path, 9, given);
    EXPECT_EQ(given, FOLDER + 8);
    EXPECT_EQ(path.substr(0, FOLDER + 7), "/cases/EOUTPUT");
}

TEST_F(SpecialFilePath, UnlistedCodesUseTheCallersEndWithinTheNameField)
{
    std::string path;
    int end = 0;
    dyn::SPECIAL_FILE_PATH_END(path, 6, end);   // EN_S.dat
    struct Case { int given; std::string expect; };
    const Case cases[] = {
        {FOLDER + 9, "/cases/EN_S.dat"},
        {FOLDER + 4, "/cases/EN_S"},
        {FOLDER, "/cases/"},          // at or before the folder's end: the folder alone
        {FOLDER - 3, "/cases/"},
        {FOLDER + 400, "/cases/EN_S.dat"},   // beyond the name field: bounded by it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        int given = c.given;
        dyn::SPECIAL_FILE_PATH_END(path, 8, given);
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(path, text::fixed(c.expect, dyn::PATH_WIDTH));
    }
}

}  // namespace
