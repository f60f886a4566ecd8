/*
 * Goes through the three load cases in turn, opening, reading and closing one file for each active
 * case and storing its forces in a shared table by case, direction and node. The case switches in
 * the control record decide what is read and are changed when a file does not open.
 */
#include "structure/model/static_loads.h"

#include <cstdint>
#include <string>

#include "structure/casefiles/message_log.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/model/model_io.h"
#include "platform/recio/recio.h"

namespace statsolve {

namespace {

// Reads the load records of one case from unit 5; 0 read, 3 refused.
int read_load_case(dyn::LoadPointTable& table, int c, int n_point)
{
    using namespace dyn::model_io;
    std::int32_t n = 0;
    int o = entry(n);
    // A count of 0 is accepted and leaves the case with the cleared table values.
    if (o != kRead || n < 0) {
        dyn::log_text(" エラー：節点荷重ファイルの荷重数が読めない。");
        return 3;
    }
    dyn::log_format("(A,I4)", " 節点荷重数：", n);
    for (std::int32_t r = 1; r <= n; ++r) {
        std::int32_t k = 0;
        double f[6] = {};
        o = entry(k, f[0], f[1], f[2], f[3], f[4], f[5]);
        if (o != kRead) {
            dyn::log_format("(A,I8)", " エラー：節点荷重データが読めない。荷重番号：", r);
            return 3;
        }
        // All six values are tested before any is stored, so a refused record puts nothing in the
        // table; records stored before it remain.
        for (const double x : f)
            if (!casehub::force_in_bounds(x)) {
                casehub::log_out_of_bounds(kUnit, std::string("節点荷重：") + casehub::force_bound_text(x), x);
                return 3;
            }
        dyn::log_format("(I4,6F12.4)", k, f[0], f[1], f[2], f[3], f[4], f[5]);
        if (k < 1 || k > n_point) {
            dyn::log_format("(A,I8)", " エラー：節点荷重の節点番号が範囲外：", k);
            return 3;
        }
        for (int d = 1; d <= 6; ++d) table(c, d, k) = f[d - 1];
    }
    return 0;
}

}  // namespace

void READ_LOAD_POINTS_STATIC(dyn::LoadPointTable& table, const ParameterRecord& counts,
                             ControlRecord& control, int& code)
{
    code = 0;
    table.assign(counts.node);
    for (int c = 1; c <= 3; ++c) {
        if (control.load_point(c) == 0) continue;
        dyn::log_format("(/,A,I4)", "節点荷重情報", c);
        int ierr = 0;
        OPEN_KIND_FILE_STATIC(c + 2, INPUT_UNIT, ierr);
        if (ierr != 0) {
            // Clearing the switch makes the case inactive for whatever reads control afterwards.
            control.load_point(c) = 0;
            // The first failure stands: a later case that reads well must not
            // hide a load case the run has lost.
            if (code == 0) code = ierr;
            continue;
        }
        const int r = read_load_case(table, c, counts.node);
        recio::close(INPUT_UNIT);
        // Unlike a failed open, refused data ends the whole read and its code replaces an earlier
        // one: case 1 failing to open with 2, then case 2 malformed, returns 3.
        if (r != 0) {
            code = r;
            return;
        }
    }
}

}  // namespace statsolve
