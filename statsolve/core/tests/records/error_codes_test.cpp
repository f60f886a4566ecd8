/*
 * Calls the static error reporter once per code and compares the whole log text, so heading,
 * message and line ends must match exactly.
 */
#include "statsolve/core/records/error_codes.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

struct ErrorCodes : StatTest {};

TEST_F(ErrorCodes, EachCodeWritesTheHeadingAndItsLine)
{
    const std::string head = "\n\n ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊\n";
    // An empty tail means that the code has no line of its own: 9 or 250 writes the heading alone.
    // The codes -3, 0 and 1 share one message.
    struct Row { int code; std::string tail; };
    const Row rows[] = {
        {100, " エラー：節点数、部材数が解析条件を超えている。\n\n"},
        {150, "節点数及び部材数の制限条件を超えている。\n\n"},
        {10, "構造データファイルが存在しないか、オープンできない。\n\n"},
        {0, " *** エラー：解析種別が間違っている。***\n\n"},
        {-3, " *** エラー：解析種別が間違っている。***\n\n"},
        {1, " *** エラー：解析種別が間違っている。***\n\n"},
        {2, " コントロールファイルが存在しないので、存在するコントロールファイルを指定してください。\n\n"},
        {7, " 免震・修正バイリニアファイルが存在しません。\n\n"},
        {14, "構造データファイル中に上記のエラーがある。\n\n"},
        {23, "荷重データにエラーがある。処理を中止します。\n\n"},
        {25, "ファイバーデータにエラーがある。処理を中止します。\n\n"},
        {26, "出力ファイル設定デにエラーがある。\n"},
        {101, "変位増分法に関連する節点などが間違っている。\n\n"},
        {9, ""}, {27, ""}, {35, ""}, {105, ""}, {250, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // A new capture per row keeps out the text of earlier codes.
        LogCapture log(scratch());
        statsolve::ERROR_MESSAGE_BY_CODE_STATIC(r.code);
        EXPECT_EQ(log.text(), head + r.tail);
    }
}
