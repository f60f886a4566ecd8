// statsolve/app/logic/analysis_texts.cpp, namespace statsolve::app
#include "statsolve/app/logic/analysis_texts.h"

#include <cstdio>

#include "appkit/logic/analysis_control.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/eigen_run.h"
#include "structure/control/control_data.h"

namespace statsolve::app {

// The extern declaration in the header gives this constant external linkage; without that include
// a const pointer at namespace scope would be private to this unit. Both error tables return it
// from their default branch.
const char* const GENERAL_ERROR_TEXT = "  重大なエラーが生じました。処理を中止します。";

// Maps a driver code to one line by a plain switch. Because the labels mix SDRV_ constants with
// bare numbers, every value has to be distinct: a new constant equal to 27, for instance, would be
// a duplicate case and would not compile.
std::string analysis_error_text(std::int32_t code)
{
    switch (code) {
    // The texts the window programs share, where the code means the same.
    case SDRV_ANALYSIS_TYPE: case SDRV_CASE_CONTROL: case 5: case 6:
    case SDRV_STRUCT_OPEN: case SDRV_PARAMETER: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
    case 20: case SDRV_LOAD_POINTS: case SDRV_INIDIS: case SDRV_FIBERM:
        // The code is passed on unchanged, so a label belongs in this group only while the shared
        // table gives the same number the same meaning; otherwise it needs its own text below.
        return appkit::analysis_error_text(code);
    // The static control files, not the dynamic ones of the shared table.
    case SDRV_SCONTL: return "  エラー：静的解析の制御データファイル（scontl）が存在しないか、内容に誤りがある。";
    case SDRV_SOUTCL: return "  エラー：解析結果の出力制御データファイル（soutcl）が存在しないか、内容に誤りがある。";
    case SDRV_MENSIN: return "  エラー：免震装置データファイルが存在しないか、読み込めない。";
    case SDRV_FIBERM_REOPEN: return "  エラー：ファイバー用データファイルを読み込み用に再オープンできない。";
    case SDRV_SCOM: return "  エラー：静的縮合モデルファイルが存在しないか、データにエラーがある。";
    case SDRV_ROMODL_OPEN: return "  エラー：修正ROモデルデータファイルが存在しないか、オープンできない。";
    case SDRV_ROMODL: return "  エラー：修正ROモデルデータにエラーがあるか、データが不足している。";
    case SDRV_RESULT_OPEN: return "  エラー：解析結果ファイルを作成できない。";
    case 27: return "  エラー：質量ファイルが存在しないか、オープンできない。";
    case 28: return "  エラー：質量用データに矛盾あるいはエラーがある。";
    case 29: return "  エラー：レーリー減衰用ファイルが存在しないか、オープンできない。";
    case 30: return "  エラー：レーリー減衰用データに矛盾あるいはエラーがある。";
    case SDRV_ARC_NO_ROOT: return "  エラー：弧長法の増分に実数解がない。解析を中止しました。";
    case SDRV_NOT_CONVERGED: return "  エラー：荷重ステップが収束しない。解析を中止しました。";
    // Worded as the end of the analysis at the displacement limit, without the error prefix that
    // the neighbouring texts carry.
    case SDRV_DISPLACEMENT_BOUND: return "  最大変位が制限値を超えたため解析を終了しました。";
    case SDRV_DIVERGED: return "  エラー：荷重ステップの反復が発散した。解析を中止しました。";
    case SDRV_NOT_READY: return "  エラー：予備計算が済んでいないため、実行できない。";
    case 34: return "  エラー：初期応力用データに矛盾あるいはエラーがある。";
    case SDRV_MEMBER_NOT_CARRIED: return "  エラー：この解析で扱えない部材の種類あるいは履歴則がある。";
    case SDRV_ELEMENT_SETUP: return "  エラー：部材の初期設定でデータにエラーがある。";
    case SDRV_NO_UNKNOWNS: return "  エラー：自由な節点自由度がない。";
    case SDRV_RECORD_IO: return "  エラー：ファイルが途中で終わっているか、読めない値がある。";
    case SDRV_MEMBER_FAMILY_STEP: return "  エラー：荷重ステップ中に部材の状態が求められない。解析を中止しました。";
    case SDRV_SECTION_RECORD: return "  エラー：出力断面のファイバー数が１レコードの上限を超えている。";
    case SDRV_CONTROL_REWRITE: return "  エラー：コントロールファイルを書き換えられないため、解析結果を登録できない。";
    // This text tells the user that the earlier file is kept, so it has to stay in step with what
    // the driver does when a result write fails.
    case SDRV_RESULT_WRITE: return "  エラー：解析結果ファイルを最後まで書き込めない。元のファイルを残します。";
    case SDRV_SYSTEM_FAULT: return "  エラー：メモリ不足あるいは処理の制限を超えたため、処理を続けられない。";
    case SDRV_NO_LOAD_STEPS: return "  エラー：静的解析の制御データに荷重ステップがない。";
    case SDRV_NO_RESULT_FILES: return "  エラー：書き込み可能な結果ファイルがない。";
    case SDRV_DECOMPOSITION: return "  エラー：接線剛性行列の分解でピボットが０になった。解析を中止しました。";
    case SDRV_STAGE_NODES: return "  エラー：変位増分の節点あるいは自由度が存在しない。";
    case SDRV_NOT_A_NUMBER: return "  エラー：荷重ステップの応答が有限の数値にならない。解析を中止しました。";
    default: return GENERAL_ERROR_TEXT;
    }
}

// The code only decides where the reason comes from. Apart from the two control files, the text is
// whatever Static_run.failure holds at the time of the call, so it has to be asked for before
// another run changes that shared state.
std::string analysis_error_detail(std::int32_t code)
{
    // These two codes are tested first because their reason is kept by the control readers under
    // the file's name, not taken from Static_run.
    if (code == SDRV_SCONTL) return dyn::control_failure_text("scontl");
    if (code == SDRV_SOUTCL) return dyn::control_failure_text("soutcl");
    // What the driver found, in Statrun's words: the file, its record and
    // what it should hold.
    return code != SDRV_OK ? Static_run.failure : std::string();
}

// Shares Static_run.failure with analysis_error_detail but has no branch for the control files:
// SEIGEN_SCONTL also gets the run's own reason. The caller must pick the function that belongs to
// the run, since neither can tell from the number which run produced it.
std::string eigen_error_detail(std::int32_t code)
{
    return code != SEIGEN_OK ? Static_run.failure : std::string();
}

// Kept apart from analysis_error_text because the same number can mean something else here;
// passing a code to the wrong table gives a plausible but false text instead of an obvious
// failure.
std::string eigen_error_text(std::int32_t code)
{
    switch (code) {
    case SEIGEN_CASE_CONTROL: return "  エラー：コントロールファイルを読み込めないか、書き換えられない。";
    case SEIGEN_SCONTL: return "  エラー：静的解析の制御データを読み込めない。";
    case SEIGEN_SEIGEN: return "  エラー：固有値解析あるいは出力の制御データを読み込めない。";
    case SEIGEN_STRUCT: return "  エラー：構造データファイルが存在しないか、読み込めない。";
    case SEIGEN_INPUT: return "  エラー：初期不整ファイルあるいはファイバー用データファイルを読み込めない。";
    case SEIGEN_LOAD_POINTS: return "  エラー：荷重データを読み込めない。";
    case SEIGEN_SCOM: return "  エラー：静的縮合モデルファイルを読み込めない。";
    case SEIGEN_ELEMENT_SETUP: return "  エラー：部材の初期設定でデータにエラーがある。";
    case SEIGEN_SINGULAR: return "  エラー：弾性剛性行列の分解でピボットが０になった。";
    case SEIGEN_SOLVER: return "  エラー：固有値解析が収束しないか、有限の解が得られない。";
    case SEIGEN_ANALYSIS_TYPE: return "  エラー：解析種別が線形座屈解析ではない。";
    case SEIGEN_NO_MODES: return "  エラー：固有値解析のモード数が０になっている。";
    case SEIGEN_RECORD_IO: return "  エラー：ファイルが途中で終わっているか、読めない値がある。あるいは結果ファイルを書き込めない。";
    case SEIGEN_SYSTEM_FAULT: return "  エラー：メモリ不足あるいは処理の制限を超えたため、処理を続けられない。";
    default: return GENERAL_ERROR_TEXT;
    }
}

// Takes the TITLE_ selectors, whose values are 1, 3 and 8; a kind of 2, for example, ends in the
// default and gives a single blank.
std::string window_title_by_kind(int kind)
{
    switch (kind) {
    case TITLE_STRUCTURE: return "  Structure Window";
    case TITLE_LOAD_DISPLACEMENT: return "  Relationship of Load and Displacement";
    case TITLE_NODE_DISPLACEMENT: return "  Node Displacement for Load Steps";
    default: return " ";
    }
}

// Picks a format by kind and direction, then fills in the node number. For example kind 3, number
// 12, position 2 gives " Relationship of Load and Displacement (Point No. 12  : Y direction)".
std::string status_text_by_kind(int kind, int number, int position, int, const std::string& given)
{
    // Stays null when the kind or the direction has no text, which the test after the branches
    // turns into a single blank before anything is formatted.
    const char* format = nullptr;
    if (kind == TITLE_STRUCTURE) return given;
    if (kind == TITLE_LOAD_DISPLACEMENT) {
        switch (position) {
        case 1: format = " Relationship of Load and Displacement (Point No. %d  : X direction)"; break;
        case 2: format = " Relationship of Load and Displacement (Point No. %d  : Y direction)"; break;
        case 3: format = " Relationship of Load and Displacement (Point No. %d  : UD direction)"; break;
        default: break;
        }
    } else if (kind == TITLE_NODE_DISPLACEMENT) {
        switch (position) {
        case 1: format = " Displacements for Load Steps (Point No. %d  : X direction)"; break;
        case 2: format = " Displacement for Load Steps (Point No. %d  : Y direction)"; break;
        case 3: format = " Displacement for Load Steps (Point No. %d  : UD direction)"; break;
        default: break;
        }
    }
    if (!format) return " ";
    // Each format takes exactly one int. The longest one, with an 11-character number, comes to
    // about 78 characters, so 128 leaves room; snprintf would cut a longer text short instead of
    // overrunning the buffer.
    char text[128];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace statsolve::app
