// reportgen/app/fuzz/report_case_driver.cpp
// A driver of scripts/fuzz-runs: Reportgen's start-up reads of a case (the
// case control file given): the information file, the structure file's
// model, then the response figure's maxima of absa_d, vel_d and disp_d read
// to their ends and the automatic axes of the response-maximum graphs over
// them. One line on standard output per reader that refused.
#include <cstdio>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "reportgen/app/logic/frame_view.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/core/report_model.h"
#include "structure/casefiles/result_case.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s case.ctl\n", argv[0]);
        return 2;
    }
    casehub::Session session;
    const casehub::CaseLoad load = session.load(argv[1]);
    if (!load.result.ok()) {
        std::printf("case refused: %s\n", load.result.message.c_str());
        return 0;
    }
    dyn::ResultCase results;
    for (int k = 1; k <= casehub::KIND_COUNT; ++k)
        if (session.flag_a(k) == 1) results.set(k, session.path(k));
    rg::ReportInfo info;
    int status = 0;
    std::string why;
    rg::READ_INFO_FILE(results, info, status, why);
    if (status != 0) std::printf("info %d %s\n", status, why.c_str());
    rg::ReportModel model;
    std::vector<float> levels = info.floor_level;
    rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 0, 0.0f, levels, model, status);
    if (status != 0) std::printf("struct %d\n", status);
    for (int kind = 0; kind < 3; ++kind) {
        std::vector<float> maxima;
        if (!rg::app::node_response_maxima(results, kind, model.node_count(), 1 << 30, maxima)) {
            std::printf("%s not read\n", rg::app::response_kind(kind).file);
            continue;
        }
        float largest = 0.0f;
        for (float v : maxima) largest = largest > v ? largest : v;
        std::printf("%s axes %g %g %g %g\n", rg::app::response_kind(kind).file,
                    double(rg::app::acceleration_axis_max(largest)), double(rg::app::shear_axis_max(largest)),
                    double(rg::app::moment_axis_max(largest)), double(rg::app::drift_axis_max(largest)));
    }
    return 0;
}
