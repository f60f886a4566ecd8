// reportgen/app/logic/plasticity_report.cpp
#include "reportgen/app/logic/plasticity_report.h"

#include <algorithm>

#include "reportgen/core/plasticity_history.h"
#include "reportgen/core/plasticity_tables.h"

namespace rg::app {

// Computes the plasticity tables behind the dialog's buttons and, given a path, has them written
// as text or CSV. run_plasticity checks the grid line, sizes the per-member arrays of the work
// structure, and then either goes on itself or hands over to run_shear, which relies on those
// arrays being sized. Story and member forms first fold the maxima over all steps and then build
// their page table from them; the history forms skip the fold and read the case directly. The page
// number tells the caller which layout the filled table belongs to.
const char* check_plasticity_line(const PlasticityChoice& ch, const rg::ReportInfo& info)
{
    // `shear` has to be tested first because the two form enumerations overlap: SOSEI_S_MEMBER is
    // 1, the same number as SOSEI_STORY_LINE.
    if (ch.shear || (ch.form != SOSEI_STORY_LINE && ch.form != SOSEI_MEMBER_LINE)) return nullptr;
    if (ch.direction == 0) return ch.line >= 1 && ch.line <= info.n_xline ? nullptr : "x方向通り芯番号入力エラー";
    return ch.line >= 1 && ch.line <= info.n_yline ? nullptr : "y方向通り芯番号入力エラー";
}

namespace {

// Every floor level the story tables list: the roof beams carry the level
// above the top story in their codes.
int story_rows(const rg::ReportInfo& info)
{
    // The 0 keeps a negative count from becoming a huge size when the caller converts it. With 5
    // stories and 6 floor levels the tables get 6 rows.
    return std::max({info.n_story, info.n_floor, 0});
}

// The shear-type members' forms, in the member axis direction + 1 (1 Y,
// 2 Z); the arrays of `w` sized by the caller.
const char* run_shear(const dyn::ResultCase& c, const rg::ReportInfo& info, int M, int steps, float dt,
                      const std::vector<int32_t>& codes, const PlasticityChoice& ch, const std::string& path,
                      bool csv, PlasticityWork& w, int& page)
{
    const int write = path.empty() ? 0 : 1;
    const int length = int(path.size());
    // Direction 1 gives 2, the Z axis; any other value, −1 included, gives 1, the Y axis.
    const int d = ch.direction == 1 ? 2 : 1;
    int status = 0;
    if (ch.form != SOSEI_S_HISTORY) {
        rg::CAL_SOSEI_MAX_S(c, status, DIBM_D_KIND, d, M, w.records, w.counters, w.counts, w.reciprocals, dt, steps,
                            codes);
        if (status == 1) return "最大塑性率は入力失敗";
    }
    // Statuses other than 1 from the fold are accepted, so they are cleared here lest the checks
    // after the writer take them for its own.
    status = 0;
    if (ch.form == SOSEI_S_STORY) {
        const int stories = story_rows(info);
        // assign() also clears what an earlier run left in the table. Three levels take 3 x 18 =
        // 54 reals and 3 x 39 = 117 integers.
        w.page_real.assign(std::size_t(stories) * rg::SOSEI_STORY_REALS, 0.0f);
        w.page_int.assign(std::size_t(stories) * rg::SOSEI_STORY_INTS, 0);
        const auto writer = csv ? rg::WRITE_SOSEI_STORY_S_CSV : rg::WRITE_SOSEI_STORY_S_OUT;
        writer(write, path, length, ch.form, M, codes, w.records, w.counters, d, w.counts, w.page_real, w.page_int,
               stories, status);
        page = 16;
    } else if (ch.form == SOSEI_S_MEMBER) {
        w.page_real.assign(std::size_t(M) * rg::SOSEI_MEMBER_REALS, 0.0f);
        w.page_int.assign(std::size_t(M) * rg::SOSEI_MEMBER_INTS, 0);
        const auto writer = csv ? rg::WRITE_SOSEI_MEMBER_S_CSV : rg::WRITE_SOSEI_MEMBER_S_OUT;
        writer(write, path, length, ch.form, M, codes, w.records, w.counters, d, w.counts, w.page_real, w.page_int,
               ch.limit, status);
        page = 17;
    } else {
        w.page_real.assign(std::size_t(steps) * 5, 0.0f);
        w.page_int.assign(std::size_t(steps), 0);
        if (csv)
            rg::WRITE_SOSEI_HIST_S_CSV(1, path, length, ch.member, status, c, DIBM_D_KIND, d, M, w.page_real,
                                       w.counts, w.reciprocals, steps, dt);
        else
            rg::WRITE_SOSEI_HIST_S_OUT(write, path, length, ch.member, status, c, DIBM_D_KIND, d, M, w.page_real,
                                       w.counts, w.reciprocals, steps, dt);
        page = 18;
        // Status 3 stands for a file that ended inside the steps; the rows read so far are kept as
        // a valid page.
        if (status == 3) status = 0;
        if (status != 0 && write == 0) return "最大塑性率は入力失敗";
    }
    if (status != 0 && write == 1) return "Error! The system can not output this file.";
    return nullptr;
}

}  // namespace

const char* run_plasticity(const dyn::ResultCase& c, const rg::ReportInfo& info, const rg::ReportModel& m, int S,
                           float dt, const PlasticityChoice& ch, const std::string& path, bool csv,
                           PlasticityWork& w, int& page)
{
    // A refused line returns before anything is resized, so `work` and `page` keep their earlier
    // contents.
    if (const char* why = check_plasticity_line(ch, info)) return why;
    const int M = std::max(m.member_count(), 0);
    const int steps = std::max(S, 0);
    // Each member owns a fixed block of SOSEI_POSITIONS entries, however many sections it really
    // has; 10 members at 5 positions take 50 records and 50 counters.
    const std::size_t positions = std::size_t(M) * rg::SOSEI_POSITIONS;
    w.records.assign(positions, rg::SOSEI_POSITION_RECORD{});
    w.counters.assign(positions, rg::SOSEI_COUNTER{});
    w.counts.assign(std::size_t(M), 0);
    w.reciprocals.assign(std::size_t(M), std::array<double, 3>{});
    const std::vector<int32_t> codes(m.codes().begin(), m.codes().end());
    const int write = path.empty() ? 0 : 1;
    const int length = int(path.size());
    // The core counts directions from 1: X becomes 1, Y becomes 2 and none (−1) becomes 0.
    // run_shear does its own mapping from the dialog's value.
    const int direction = ch.direction + 1;
    int status = 0;
    // Must come before any test of `form`, since SOSEI_S_HISTORY is 2 and would be taken for
    // SOSEI_MEMBER_ALL below.
    if (ch.shear) return run_shear(c, info, M, steps, dt, codes, ch, path, csv, w, page);
    if (ch.form != SOSEI_HISTORY) {
        rg::CAL_SOSEI_MAX(c, status, DIBM_D_KIND, ch.function, M, w.records, w.counters, w.counts, w.reciprocals, dt,
                          steps, codes);
        // A file that ends early is read up to its end.
        if (status == 1) return "最大塑性率は入力失敗";
    }
    status = 0;
    switch (ch.form) {
    case SOSEI_STORY_ALL:
    case SOSEI_STORY_LINE: {
        const int stories = story_rows(info);
        w.page_real.assign(std::size_t(stories) * rg::SOSEI_STORY_REALS, 0.0f);
        w.page_int.assign(std::size_t(stories) * rg::SOSEI_STORY_INTS, 0);
        // The text and CSV writers share one signature, so a single call serves both; with `write`
        // 0 it only fills the page table.
        const auto writer = csv ? rg::WRITE_SOSEI_STORY_CSV : rg::WRITE_SOSEI_STORY_OUT;
        writer(write, path, length, ch.form, M, codes, w.records, w.counters, w.counts, w.page_real, w.page_int,
               direction, ch.line, stories, status);
        page = 13;
        break;
    }
    case SOSEI_MEMBER_ALL:
    case SOSEI_MEMBER_LINE: {
        w.page_real.assign(std::size_t(M) * rg::SOSEI_MEMBER_REALS, 0.0f);
        w.page_int.assign(std::size_t(M) * rg::SOSEI_MEMBER_INTS, 0);
        const auto writer = csv ? rg::WRITE_SOSEI_MEMBER_CSV : rg::WRITE_SOSEI_MEMBER_OUT;
        writer(write, path, length, ch.form, M, codes, w.records, w.counters, w.counts, w.page_real, w.page_int,
               direction, ch.line, ch.limit, status);
        page = 14;
        break;
    }
    default: {
        // Five reals a step: 1000 steps take 5000.
        w.page_real.assign(std::size_t(steps) * 5, 0.0f);
        w.page_int.assign(std::size_t(steps), 0);
        if (csv)
            rg::WRITE_SOSEI_HIST_CSV(1, path, length, ch.member, ch.position, status, c, DIBM_D_KIND, ch.function, M,
                                     w.page_real, w.counts, w.reciprocals, steps, dt);
        else
            rg::WRITE_SOSEI_HIST_OUT(write, path, length, ch.member, ch.position, status, c, DIBM_D_KIND,
                                     ch.function, M, w.page_real, w.counts, w.reciprocals, steps, dt);
        page = 15;
        // A file that ends inside the steps is written with its rows read;
        // a history the file cannot give is no page either.
        if (status == 3) status = 0;
        // Without a path a failure can only concern the data, hence the input message; with one it
        // falls through to the output message below.
        if (status != 0 && write == 0) return "最大塑性率は入力失敗";
        break;
    }
    }
    if (status != 0 && write == 1) return "Error! The system can not output this file.";
    return nullptr;
}

}  // namespace rg::app
