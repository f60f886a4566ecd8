// dynsolve/app/logic/eigen_texts.cpp, namespace dyn::app
#include "dynsolve/app/logic/eigen_texts.h"

#include <cstdio>
#include <vector>

#include "appkit/logic/analysis_control.h"
#include "platform/text/text.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "structure/casefiles/result_case.h"
#include "structure/eigen/mode_tables.h"

namespace dyn::app {

// Builds the period listing of an eigenvalue run from its result file and turns the run's failure
// codes into status texts. The listing goes through the file's tables stage by stage and appends a
// heading, the modes and, past the listing limit, a count of the rest. It is all or nothing: an
// empty path, no modes, no tables or one stage that fails to read gives an empty string. The error
// texts come from a table local to their function, and a code not found there goes on to the
// analysis kit's own texts. Both take the language as a flag, and neither keeps state between
// calls.
std::string eigen_periods_text(const std::string& omeg_path, bool english)
{
    if (omeg_path.empty()) return {};
    dyn::ResultCase c;
    // The readers below find the file through this case object, so the path has to be set before
    // the counts are read.
    c.set(dyn::RESULT_OMEG_D, omeg_path);
    int count = 0, tables = 0;
    dyn::READ_MODE_COUNT(c, count);
    dyn::READ_MODE_TABLE_COUNT(c, tables);
    // Checked before the table is sized, since 5 * count must be positive for the block positions
    // to mean anything.
    if (count < 1 || tables < 1) return {};
    std::string out;
    for (int stage = 1; stage <= tables; ++stage) {
        // Participation 2: βx, βy, βz with their signs in blocks 1 to 3,
        // the frequency and the period in blocks 4 and 5.
        std::vector<float> table(std::size_t(5 * count), 0.0f);
        std::vector<float> extremes(6, 0.0f);
        int status = 0;
        dyn::READ_MODE_TABLE(c, table, count, status, 2, extremes, nullptr, stage);
        // A stage that cannot be read drops the stages already listed too, so a partial listing is
        // never taken for a complete one.
        if (status != 0) return {};
        // Blocks count from 1 and modes from 0. With count = 10, block(5, 0) is table[40], the
        // first mode's period, and block(1, 9) is table[9].
        const auto block = [&table, count](int b, int i) { return double(table[std::size_t((b - 1) * count + i)]); };
        // Each stage's table under its name when the file holds more than one.
        if (!out.empty()) out += "\n";
        if (tables > 1) {
            char head[64];
            std::snprintf(head, sizeof head, english ? "Stage %d\n" : "第%d段階\n", stage);
            out += head;
        }
        // The participation factors carry their names on every row: the
        // box's proportional font aligns no column of blanks.
        out += english ? "Mode    Period (s)  Frequency (Hz)  Participation"
                       : "モード  固有周期(秒)  固有振動数(Hz)  刺激係数";
        // Ends at the number of modes or at MAX_LISTED_MODES, whichever comes first.
        for (int i = 0; i < count && i < MAX_LISTED_MODES; ++i) {
            // The frequency is worked out from this period and block 4 is not used, so the two
            // columns agree: 0.5 s gives 2.000 Hz. A period of zero or less gives 0.000 in place
            // of a division by zero.
            const double period = block(5, i);
            char line[64];
            // Each row brings its own line break in front, so the heading has none and the text
            // ends without one. This is why a later stage first adds a break.
            std::snprintf(line, sizeof line, "\n%4d  %12.4f  %14.3f", i + 1, period, period > 0.0 ? 1.0 / period : 0.0);
            // A factor that rounds to zero reads 0.000, not -0.000.
            out += line + std::string("    βx ") + text::shown_real("%7.3f", block(1, i)) + "  βy " +
                   text::shown_real("%7.3f", block(2, i)) + "  βz " + text::shown_real("%7.3f", block(3, i));
        }
        // With 25 modes and a limit of 20, the closing line speaks of 5 more.
        if (count > MAX_LISTED_MODES) {
            char more[96];
            std::snprintf(more, sizeof more, english ? "\n... and %d modes more (omeg_d)" : "\n…ほか %d モード（omeg_d）",
                          count - MAX_LISTED_MODES);
            out += more;
        }
    }
    return out;
}

// Looks the code up row by row and returns the first match in the wanted language. SolverDriver
// uses it for eigenvalue runs and also for the empty second mass set of a time history.
std::string eigen_run_error_text(int32_t code, bool english)
{
    struct Row {
        int32_t code;
        const char* japanese;
        const char* english;
    };
    // The rows need no order, as the search compares each code. A new eigenvalue code needs a row
    // here, otherwise it is looked up among the kit's texts.
    static const Row rows[] = {
        {dyn::EIGEN_CASE_CONTROL, "  エラー：コントロールファイルが存在しないか、読み込めない。",
         "  Error: the case control file does not exist or cannot be read."},
        {dyn::EIGEN_DCONTL, "  エラー：動的解析ダイアログその１ファイルが存在しません。",
         "  Error: the dynamic analysis control file (dcontl) does not exist."},
        {dyn::EIGEN_DCALCL, "  エラー：動的解析ダイアログその２ファイルが存在しません。",
         "  Error: the dynamic calculation control file (dcalcl) does not exist."},
        {dyn::EIGEN_DEIGEN, "  エラー：固有値解析コントロールファイルが存在しないか、読み込めない。",
         "  Error: the eigenvalue control file (deigen) does not exist or cannot be read."},
        {dyn::EIGEN_DAMP, "  エラー：減衰ダイアログファイルが存在しません。", "  Error: the damping file (damp) does not exist."},
        {dyn::EIGEN_MASS_OPEN, "  エラー：質量ファイルが存在しないか、オープンできない。",
         "  Error: the mass file does not exist or cannot be opened."},
        {dyn::EIGEN_MASS_DATA, "  エラー：質量用データに矛盾あるいはエラーがある。",
         "  Error: the mass data are wrong or contradict each other."},
        {dyn::EIGEN_SOLVER, "  エラー：固有値解析が収束しないか、求めるモードが得られない。",
         "  Error: the eigenvalue solution did not converge or missed a mode."},
        {dyn::EIGEN_ANALYSIS_CODE, "  エラー：解析種別が間違っている。解析種別の変更をしてください。",
         "  Error: the analysis type is wrong. Change the analysis type."},
        {dyn::EIGEN_NO_MODES, "  エラー：固有値解析で求めるモード数が０になっている。",
         "  Error: the number of modes to compute is 0."},
        {dyn::EIGEN_ZERO_MASS, "  エラー：質量のない自由度がある。", "  Error: a free degree of freedom has no mass."},
        {dyn::EIGEN_SCOM_FILE, "  エラー：静的縮合モデルファイルを読み込めない。",
         "  Error: the static-condensation model file cannot be read."},
        {dyn::EIGEN_DAMP_MODE, "  エラー：減衰定数で指定したモードが求められていない。",
         "  Error: a mode the damping data refer to was not computed."},
        {dyn::EIGEN_NOT_POSITIVE, "  エラー：負の固有値がある。モデルが不安定です。",
         "  Error: a negative eigenvalue: the model is not stable."},
        {dyn::EIGEN_PROFILE, "  エラー：剛性行列の項がスカイラインの外にある。",
         "  Error: a matrix entry lies outside the skyline profile."},
        {dyn::EIGEN_JACOBI, "  エラー：一般化ヤコビ法が収束しない。", "  Error: the generalized Jacobi method did not converge."},
        {dyn::EIGEN_NO_MASS_SEGMENT_1,
         "  エラー：第1段階の質量がない（質量ファイルの第1段階節点重量がすべて 0）。Modelwork の質量の入力で第1段階節点重量を入れてください。",
         "  Error: the first-stage mass set is empty (every first-stage node weight of the mass file is 0). Enter the "
         "first-stage node weights (第1段階節点重量) in Modelwork's mass input."},
        {dyn::EIGEN_NO_MASS_SEGMENT_2,
         "  エラー：第2段階の質量がない（質量ファイルの第2段階節点重量がすべて 0）。Modelwork の質量の入力で第2段階節点重量を入れてください。",
         "  Error: the second-stage mass set is empty (every second-stage node weight of the mass file is 0). Enter the "
         "second-stage node weights (第2段階節点重量) in Modelwork's mass input."},
    };
    // The whole table is tried before the fallback, so a code listed here takes precedence over
    // the kit's text for the same number.
    for (const Row& r : rows)
        if (r.code == code) return english ? r.english : r.japanese;
    // The structure reader's codes mean what they mean in a time history.
    return appkit::analysis_error_text(code, english);
}

}  // namespace dyn::app
