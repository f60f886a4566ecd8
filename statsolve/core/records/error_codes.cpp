/*
 * Turns a driver code into log text by falling through ranges from low to high, then writes it
 * below a heading. The lookup has no side effects, so the text can also be had without logging.
 */
#include "statsolve/core/records/error_codes.h"

#include "structure/casefiles/message_log.h"

namespace statsolve {

StaticCodeText static_code_text(int code)
{
    static constexpr const char* kMissing = "ファイルが存在しません。";
    static constexpr const char* kStop = "処理を中止します。";
    static constexpr const char* kCannotOpen = "オープンできない。";
    if (code == 100) return {" エラー：節点数、部材数が解析条件を超えている。"};
    if (code <= 9) {
        switch (code) {
        case 2: return {" コントロールファイルが存在しないので、", "存在するコントロールファイルを指定してください。"};
        case 3: return {" 静的解析コントロールダイアログ", kMissing};
        case 4: return {" 動的解析ダイアログその２", kMissing};
        case 5: return {" 解析結果の出力ダイアログ", kMissing};
        case 6: return {" 減衰ダイアログ", kMissing};
        case 7: return {" 免震・修正バイリニア", kMissing};
        case 8: return {" ファイバーモデルデータ", kMissing};
        case 9: return {};
        // Code 0 lands here too, so a call with 0 logs an error text.
        default: return {" *** エラー：解析種別が間違っている。***"};   // 1, 0 and below
        }
    }
    if (code == 10) return {"構造データファイルが存在しないか、", kCannotOpen};
    // Only 11 to 19 get here, as 10 and below have already returned.
    if (code <= 19) return {"構造データファイル中に上記のエラーがある。"};
    switch (code) {
    case 20: return {"制震用セミアクティブダンパーのフィルターが、", "データに矛盾があって定義できなかった。"};
    case 21: return {"修正ROモデルデータファイルが存在しないか、", kCannotOpen};
    case 22: return {"修正ROモデルデータにエラーがある。", kStop};
    case 23: return {"荷重データにエラーがある。", kStop};
    case 24: return {"初期不整データにエラーがある。", kStop};
    case 25: return {"ファイバーデータにエラーがある。", kStop};
    case 26: return {"出力ファイル設定デにエラーがある。", nullptr, false};
    default: break;
    }
    if (code == 101) return {"変位増分法に関連する節点などが間違っている。"};
    if (code >= 110 && code <= 199) return {"節点数及び部材数の制限条件を超えている。"};
    // Reached by 27 to 99, 102 to 109 and 200 upwards.
    return {};
}

void ERROR_MESSAGE_BY_CODE_STATIC(const int& code)
{
    dyn::log_section(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊");
    const StaticCodeText t = static_code_text(code);
    // The heading is already written, so a code without text leaves it standing alone.
    if (!t.first) return;
    // The format joins both parts without a separator, so any punctuation between them belongs to
    // the first part.
    if (t.second)
        dyn::log_format("(2A)", t.first, t.second);
    else
        dyn::log_text(t.first);
    if (t.blank_after) dyn::log_text("");
}

}  // namespace statsolve
