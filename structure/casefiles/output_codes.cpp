/*
 * Holds the shared output code and explains codes on the message log. ERROR_MESSAGE_BY_CODE takes
 * its wording from output_code_text, a lookup that changes nothing; neither reads DYN_ERROR_CODE,
 * so the caller passes the code in.
 */
#include "structure/casefiles/output_codes.h"

#include "structure/casefiles/message_log.h"

namespace dyn {

std::int32_t DYN_ERROR_CODE = 0;

void reset_dyn_error_code()
{
    DYN_ERROR_CODE = 0;
}

// The returned pointers refer to string literals, so they stay valid after the call.
OutputCodeText output_code_text(int code, bool content_refused)
{
    // A control file that is there but refused is not a missing one.
    const char* const missing =
        content_refused ? "ファイルの内容に誤りがあります。" : "ファイルが存在しません。";
    static const char* const structure = "構造データファイル中に上記のエラーがある。";
    switch (code) {
    case 1: return {" *** エラー：解析種別が間違っている。***", nullptr};
    case 2: return {" コントロールファイルが存在しないので、", "存在するコントロールファイルを指定してください。"};
    case 3: return {" 動的解析コントロールダイアログその１", missing};
    case 4: return {" 動的解析ダイアログその２", missing};
    case 5: return {" 動的解析結果の出力ダイアログ", missing};
    case 6: return {" 減衰データダイアログ", missing};
    case 7: return {" 免震・修正バイリニア", missing};
    case 10: return {"構造データファイルが存在しないか、", "オープンできない。"};
    // 16 is left out of this run because it has its own text below.
    case 11: case 12: case 13: case 14: case 15: case 17: case 18: case 19: return {structure, nullptr};
    case 16: return {"モデルタイプに適合しない要素データがある。", nullptr};
    case 20: return {"制震用セミアクティブダンパーのフィルターが、", "データに矛盾があって定義できなかった。"};
    case 21: return {"地震加速度ファイルがないか、", "あるいは、入力不可となっています。"};
    case 22: return {"動的解析用の節点荷重ファイルがないか、", "あるいは、入力不可となっています。"};
    case 23: return {"動的解析用の節点荷重時刻歴が、", "間違っている。"};
    case 24: return {"初期不整データが、存在しないか、", "オープンできない。"};
    case 25: return {"ファイバーデータファイルが、存在しないか、", "オープンできない。"};
    case 26: return {"ファイバーデータにエラーがある。", "処理を中止する。"};
    case 27: return {"免震用データファイルにエラーがある。", "処理を中止する。"};
    case 28: return {"質量データファイルが、存在しないか、", "オープンできない。"};
    case 29: return {"質量データにエラーがある。", "処理を中止する。"};
    case CODE_RESULT_OPEN: return {"結果ファイルがオープンできない。", "処理を中止する。"};
    default: return {};
    }
}

void ERROR_MESSAGE_BY_CODE(const int& code, bool content_refused)
{
    // Written before the lookup, so a code without text, such as 38, still leaves the heading.
    log_section(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊");
    const OutputCodeText t = output_code_text(code, content_refused);
    if (!t.first) return;
    // The empty string gives the second A an item for one-part codes such as 11; the closing slash
    // adds the empty line.
    log_format("(A,A/)", t.first, t.second ? t.second : "");
}

}  // namespace dyn
