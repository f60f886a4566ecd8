// reportgen/app/ui/report_case.cpp
#include "reportgen/app/ui/report_case.h"

#include "platform/ui/asker.h"
#include "structure/eigen/mode_tables.h"

namespace rg::app {

namespace {

int kind_of(std::string_view kind)
{
    return casehub::FileKindTable.find(kind);
}

void read_modes(ReportCase& c)
{
    int count = 0;
    dyn::READ_MODE_COUNT(c.results, count);
    if (count < 1) return;
    std::vector<float> table(std::size_t(5 * count));
    std::array<float, 6> extremes{};
    int status = 0;
    dyn::READ_MODE_TABLE(c.results, table, count, status, 1, extremes);
    if (status != 0) {
        ui::message_box("omeg_dファイルが読み込める状態か確認してください");
        return;
    }
    c.n_mode = count;
    c.mode_table = std::move(table);
}

}  // namespace

bool load_report_case(ReportCase& c)
{
    c.case_kind_flag.fill(-1);
    const casehub::CaseLoad load = c.session.load_from_handoff();
    if (!load.result.ok()) {
        ui::message_box(load.result.message, ui::MB_ICONEXCLAMATION);
        return false;
    }
    c.loaded = true;
    c.case_ctl_path = c.session.control_path.substr(0, 100);
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) {
        c.case_kind_flag[std::size_t(k - 1)] = c.session.flag_a(k);
        if (c.session.flag_a(k) == 1) c.results.set(k, c.session.path(k));
    }
    // The model information: the reports that list stories and grid lines
    // need it; without it they find none.
    if (c.session.open_kind(kind_of("info"), 5) != casehub::KindOpen::opened)
        ui::message_box("infoファイルが読み込める状態か確認してください");
    else
        recio::close(5);
    if (c.session.flag_a(kind_of("omeg_d")) == 1) read_modes(c);
    return true;
}

bool close_report_case(ReportCase& c)
{
    if (!c.loaded) return true;
    const recio::Result r = c.session.rewrite();
    if (!r.ok()) {
        ui::message_box(r.message, ui::MB_ICONEXCLAMATION);
        return false;
    }
    c.loaded = false;
    return true;
}

}  // namespace rg::app
