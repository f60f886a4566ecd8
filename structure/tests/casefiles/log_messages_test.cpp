// Message log: special file paths, the display log, the writers' layout and
// the texts of the output codes.
#include "structure/tests/casefiles/casefiles_fixture.h"

using namespace fixture;

namespace {

// TearDown runs even when a failed ASSERT ends a test early, so the process-wide folder and log
// set by one test do not carry into the next.
struct MessageLog : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

const char* const HEADING = "\n\n ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊\n";

}  // namespace

TEST_F(MessageLog, PathOfEachSpecialFile)
{
    dyn::SET_PROJECT_FOLDER(text::fixed("/abc/defgh/case.ctl", dyn::PATH_WIDTH));
    // The length counts the closing slash: "/abc/defgh" has 10 characters and the slash makes 11,
    // so position 11 is the first character of the file name below.
    ASSERT_EQ(dyn::CaseFileTable.folder_length, 11);
    struct Case { int code; const char* name; };
    const Case cases[] = {
        {7, "DOUTPUT"}, {8, "DOUTPUT"}, {10, "DOUTPUT"}, {6, "EOUTPUT"}, {0, "openglcolor.rgb"},
        {11, "EN_D.dat"}, {-1, "DAMMY.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string path;
        dyn::MESSAGE_LOG_PATH(path, c.code);
        ASSERT_EQ(path.size(), dyn::PATH_WIDTH);
        EXPECT_EQ(path, text::fixed(std::string("/abc/defgh/") + c.name, dyn::PATH_WIDTH));
        // Names longer than seven characters are compared by their first seven only, e.g.
        // "DAMMY.d"; DOUTPUT and EOUTPUT fit exactly.
        EXPECT_EQ(path.substr(11, 7), std::string(c.name).substr(0, 7));
    }
    // Codes without a file give no path at all, never a name of another call.
    for (int code : {1, 5, 12, -2}) {
        // Starting from "x" makes a call that leaves its argument alone fail the comparison with
        // blanks.
        std::string path = "x";
        dyn::MESSAGE_LOG_PATH(path, code);
        EXPECT_EQ(path, std::string(dyn::PATH_WIDTH, ' ')) << code;
    }
}

TEST_F(MessageLog, DisplayLogIsWrittenFromItsStartInTheCaseFolder)
{
    const fs::path dir = scratch();
    // The old text must be gone afterwards: the full comparison at the end fails if the open
    // appends or leaves a remainder.
    write_file(dir / "DAMMY.dat", "old contents of an earlier session\n");
    dyn::SET_PROJECT_FOLDER(text::fixed(dir.string() + "/case.ctl", dyn::PATH_WIDTH));
    dyn::OPEN_DISPLAY_LOG();
    ASSERT_TRUE(dyn::log_is_open());
    dyn::log_section(" 構造体：Control: ");
    dyn::log_echo(7, "       =  IANAL");
    dyn::log_text(" エラー：例");
    dyn::log_dashes();
    // Closing first puts all that was written on disk before the file is read back.
    recio::close(dyn::LOG_UNIT);
    EXPECT_EQ(read_file(dir / "DAMMY.dat"),
              "\n\n 構造体：Control: \n" + list_line(7, "       =  IANAL") + " エラー：例\n" +
                  list_line(std::string(50, '-')));
}

TEST_F(MessageLog, WritersStaySilentWithoutALog)
{
    const fs::path dir = scratch();
    const fs::path here = fs::current_path();
    // A file created under a relative name would land in this empty folder and fail the last
    // check.
    fs::current_path(dir);
    ASSERT_FALSE(dyn::log_is_open());
    EXPECT_NO_THROW(dyn::log_text(" エラー：どこにも書かない"));
    EXPECT_NO_THROW(dyn::ERROR_MESSAGE_BY_CODE(3));
    fs::current_path(here);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(MessageLog, TextsAreCp932OnDisk)
{
    // "エラー" in CP932: 83 47 83 89 81 5B.
    const std::string s = " エラー：";
    // One blank and three two-byte characters make at least seven bytes, so the slice of six below
    // is complete.
    ASSERT_GE(s.size(), 7u);
    EXPECT_EQ(s.substr(1, 6), "\x83\x47\x83\x89\x81\x5B");
}

TEST_F(MessageLog, ErrorMessageByCodeWritesHeadingAndText)
{
    struct Case { int code; std::string text; };
    const Case cases[] = {
        {1, " *** エラー：解析種別が間違っている。***\n\n"},
        {2, " コントロールファイルが存在しないので、存在するコントロールファイルを指定してください。\n\n"},
        {3, " 動的解析コントロールダイアログその１ファイルが存在しません。\n\n"},
        {4, " 動的解析ダイアログその２ファイルが存在しません。\n\n"},
        {5, " 動的解析結果の出力ダイアログファイルが存在しません。\n\n"},
        {6, " 減衰データダイアログファイルが存在しません。\n\n"},
        {7, " 免震・修正バイリニアファイルが存在しません。\n\n"},
        {10, "構造データファイルが存在しないか、オープンできない。\n\n"},
        {12, "構造データファイル中に上記のエラーがある。\n\n"},
        {14, "構造データファイル中に上記のエラーがある。\n\n"},
        {16, "モデルタイプに適合しない要素データがある。\n\n"},
        {20, "制震用セミアクティブダンパーのフィルターが、データに矛盾があって定義できなかった。\n\n"},
        {21, "地震加速度ファイルがないか、あるいは、入力不可となっています。\n\n"},
        {23, "動的解析用の節点荷重時刻歴が、間違っている。\n\n"},
        {29, "質量データにエラーがある。処理を中止する。\n\n"},
        {30, ""}, {32, ""}, {36, ""}, {8, ""},
    };
    // Codes with an empty text still write the heading, so the expected log is never empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const fs::path dir = scratch();
        LogCapture log(dir);
        dyn::ERROR_MESSAGE_BY_CODE(c.code);
        EXPECT_EQ(log.text(), HEADING + c.text);
    }
}
