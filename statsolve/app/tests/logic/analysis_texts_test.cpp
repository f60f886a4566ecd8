// The status-bar texts of the drivers' codes and the titles and status
// texts of the result windows, byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "statsolve/app/logic/analysis_texts.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/eigen/eigen_run.h"

namespace {

using namespace statsolve::app;

// The fallback for a code without an entry. The tests below also use it to detect a missing entry,
// so no code in use may have this text as its own.
const std::string GENERAL = "  重大なエラーが生じました。処理を中止します。";

TEST(AnalysisTexts, EachDriverCodeSaysWhatFailed)
{
    // The rows hold plain pointers; those taken from GENERAL stay valid because it lives at
    // namespace scope and is never changed.
    const struct { int code; const char* text; } rows[] = {
        // Codes whose texts name the input the static driver reads.
        {1, "  エラー：解析種別が間違っている。解析種別の変更をしてください。"},
        {2, "  エラー：コントロールファイルが存在しません。"},
        {10, "  エラー：構造データファイルが存在しないか、オープンできない。"},
        {11, "  エラー： タイトル及び制御データにエラー、矛盾がある。"},
        {18, "  エラー： 構造データファイルが不足している。"},
        {23, "  エラー：静的荷重履歴のセットに失敗した。。"},   // two full stops
        {24, "  エラー：初期不整ファイルが存在しないか、オープンできない。"},
        // Codes that mean another fault in this driver than the file the
        // general table names: the static control files, not the dynamic.
        {3, "  エラー：静的解析の制御データファイル（scontl）が存在しないか、内容に誤りがある。"},
        {4, "  エラー：解析結果の出力制御データファイル（soutcl）が存在しないか、内容に誤りがある。"},
        {7, "  エラー：免震装置データファイルが存在しないか、読み込めない。"},
        {21, "  エラー：修正ROモデルデータファイルが存在しないか、オープンできない。"},
        {26, "  エラー：解析結果ファイルを作成できない。"},
        {31, "  エラー：弧長法の増分に実数解がない。解析を中止しました。"},
        {32, "  エラー：荷重ステップが収束しない。解析を中止しました。"},
        {33, "  エラー：予備計算が済んでいないため、実行できない。"},
        {100, "  エラー：接線剛性行列の分解でピボットが０になった。解析を中止しました。"},
        {101, "  エラー：変位増分の節点あるいは自由度が存在しない。"},
        {102, "  エラー：荷重ステップの応答が有限の数値にならない。解析を中止しました。"},
        // No code of the driver: the general text.
        {0, GENERAL.c_str()}, {9, GENERAL.c_str()}, {35, GENERAL.c_str()}, {99, GENERAL.c_str()},
        {103, GENERAL.c_str()}, {-1, GENERAL.c_str()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(analysis_error_text(row.code), row.text);
    }
    // Every code the driver returns has a text of its own, each another.
    const int in_use[] = {1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26,
                          31, 32, 33, 41, 42, 44, 45, 46, 47, 48, 49, 50, 100, 101, 102};
    // A set keeps equal texts once: if two of the 37 codes shared a text, it would hold 36 and the
    // size check below would fail. A code listed twice would fail it too.
    std::set<std::string> texts;
    for (int code : in_use) {
        SCOPED_TRACE(code);
        const std::string t = analysis_error_text(code);
        EXPECT_NE(t, GENERAL);
        // Two leading blanks belong to each text; the status bar shows them, so they are part of
        // the byte-for-byte contract.
        EXPECT_EQ(t.substr(0, 2), "  ");
        texts.insert(t);
    }
    EXPECT_EQ(texts.size(), std::size(in_use));
}

TEST(AnalysisTexts, EigenOnlyCodesHaveTheirOwnTexts)
{
    using namespace statsolve;
    // Code 100 also exists in the static table, where it speaks of the tangent stiffness; here it
    // is the elastic stiffness. A code must therefore be looked up in the table of the run that
    // returned it.
    EXPECT_EQ(eigen_error_text(SEIGEN_SINGULAR), "  エラー：弾性剛性行列の分解でピボットが０になった。");
    EXPECT_EQ(eigen_error_text(SEIGEN_NO_MODES), "  エラー：固有値解析のモード数が０になっている。");
    EXPECT_EQ(eigen_error_text(0), GENERAL);
    // Code 3 has a text of its own in the static table but none here, so the eigenvalue lookup
    // must not fall through to the static one.
    EXPECT_EQ(eigen_error_text(3), GENERAL);
    const int in_use[] = {SEIGEN_CASE_CONTROL, SEIGEN_SCONTL, SEIGEN_SEIGEN, SEIGEN_STRUCT, SEIGEN_INPUT,
                          SEIGEN_LOAD_POINTS, SEIGEN_SCOM, SEIGEN_ELEMENT_SETUP, SEIGEN_SINGULAR, SEIGEN_SOLVER,
                          SEIGEN_ANALYSIS_TYPE, SEIGEN_NO_MODES, SEIGEN_RECORD_IO, SEIGEN_SYSTEM_FAULT};
    // The same check as for the static codes: fourteen codes must give fourteen different texts.
    std::set<std::string> texts;
    for (int code : in_use) {
        SCOPED_TRACE(code);
        EXPECT_NE(eigen_error_text(code), GENERAL);
        texts.insert(eigen_error_text(code));
    }
    EXPECT_EQ(texts.size(), std::size(in_use));
}

TEST(AnalysisTexts, WindowTitlesAndStatusTexts)
{
    EXPECT_EQ(window_title_by_kind(TITLE_STRUCTURE), "  Structure Window");
    EXPECT_EQ(window_title_by_kind(TITLE_LOAD_DISPLACEMENT), "  Relationship of Load and Displacement");
    EXPECT_EQ(window_title_by_kind(TITLE_NODE_DISPLACEMENT), "  Node Displacement for Load Steps");
    // A kind without a title gives a single blank, not an empty string.
    EXPECT_EQ(window_title_by_kind(2), " ");

    // Kind 1 returns the given text unchanged, trailing blanks included. Kinds 3 and 8 build
    // theirs from node and direction, with 1, 2 and 3 for X, Y and UD; another direction gives one
    // blank, and so does kind 2 even when a text is given. For kind 8 the X text reads
    // "Displacements" and the other two "Displacement".
    const struct { int kind, node, direction; std::string given, text; } rows[] = {
        {1, 0, 0, "Example two-storey pushover   ", "Example two-storey pushover   "},
        {3, 5, 1, "", " Relationship of Load and Displacement (Point No. 5  : X direction)"},
        {3, 12, 2, "", " Relationship of Load and Displacement (Point No. 12  : Y direction)"},
        {3, 5, 3, "", " Relationship of Load and Displacement (Point No. 5  : UD direction)"},
        {3, 5, 4, "", " "},
        {8, 7, 1, "", " Displacements for Load Steps (Point No. 7  : X direction)"},
        {8, 7, 2, "", " Displacement for Load Steps (Point No. 7  : Y direction)"},
        {8, 7, 3, "", " Displacement for Load Steps (Point No. 7  : UD direction)"},
        {8, 7, 0, "", " "},
        {2, 7, 1, "given", " "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(status_text_by_kind(row.kind, row.node, row.direction, 0, row.given), row.text);
    }
}

}  // namespace
