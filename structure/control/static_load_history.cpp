/*
 * Turns one direction's load curve, given as up to ten time and value breakpoints, into a factor
 * per step in that direction's row of the table. STATIC_LOAD_HISTORY walks the breakpoints with a
 * running column, fills each segment by a straight or a sine-shaped rise, and holds the last value
 * to the end of the row. Factors that do not fit set status 1.
 */
#include "structure/control/static_load_history.h"

#include <algorithm>
#include <cmath>

#include "structure/control/control_record.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

void STATIC_LOAD_HISTORY(const double& dt, const int& n_step_less_one, const double& t1,
                         Vec1<const double> times, Vec1<const double> values,
                         Vec1<const std::int32_t> shape_codes, Mat1<double> table, const int& n_step,
                         const int& direction, int& status)
{
    status = 0;
    const std::size_t d = static_cast<std::size_t>(direction);
    // Never past the table the caller allocated, whatever n_step says.
    const long last = std::min<long>(n_step, static_cast<long>(table.cols()));
    for (long k = 1; k <= last; ++k) table(d, static_cast<std::size_t>(k)) = 0.0;
    // The row is already zeroed, so a run with too few steps or no positive dt returns a zero
    // history with status 0.
    if (!(n_step_less_one > 1 && dt > 0.0)) return;

    bool lost = false;
    // An entry past the table is lost; losing one that carries a factor of
    // the curve (not only the held last value) refuses the history.
    auto put = [&](long entry, double v, bool carries) {
        if (entry >= 1 && entry <= last)
            table(d, static_cast<std::size_t>(entry)) = v;
        else if (carries)
            lost = true;
    };

    double previous_time = 0.0, previous_value = 0.0;
    long i = 1;
    int counted = 0;
    for (int j = 1; j <= 10; ++j) {
        // Ten entries belong to each direction: direction 2, breakpoint 3 is entry 13.
        const std::size_t e = static_cast<std::size_t>(10 * (direction - 1) + j);
        const double time = times(e), value = values(e);
        // A time that runs backwards ends the curve, as when unused breakpoints after the last one
        // hold 0.
        if (time < previous_time) break;
        double segment_end = time;
        long n = 0;
        if (time != previous_time) {
            // A breakpoint beyond t1 is moved to t1 with its value unchanged; the loop ends after
            // it.
            segment_end = std::min(time, t1);
            // Bounded so that a far breakpoint cannot overflow the count; any
            // n beyond the table is lost anyway.
            const double steps = std::floor((segment_end - previous_time) / dt);
            n = steps > static_cast<double>(last + 2) ? last + 2 : static_cast<long>(std::max(steps, 0.0));
        }
        // A segment shorter than one step becomes a jump: the old value in this column, the new
        // one in the next.
        if (n < 1) {
            put(i, previous_value, true);
            put(i + 1, value, true);
            i += 1;
        } else {
            const double h = previous_value, v = value;
            double last_value = h;
            for (long m = 1; m <= n; ++m) {
                // From 0 to 10 over 4 steps, shape 1 gives 2.5, 5, 7.5, 10; the other shape starts
                // slowly with about 1.46, then 5.
                if (shape_codes(e) == 1)
                    last_value = h + static_cast<double>(m) * (v - h) / static_cast<double>(n);
                else
                    last_value = (h + v) / 2.0 + ((v - h) / 2.0) *
                        std::sin(static_cast<double>(m) * PI_SINGLE / static_cast<double>(n) - PI_SINGLE / 2.0);
                put(i + m - 1, last_value, true);
            }
            // This column is a placeholder that the next segment overwrites, so losing it past the
            // table is no error.
            put(i + n, last_value, false);
            i += n;
        }
        if (time > t1) break;
        ++counted;
        // Stops after the third breakpoint at time 0; otherwise ten zero times would use up a
        // column each.
        if ((time == 0.0 && counted > 2) || counted == 10) break;
        previous_value = value;
        previous_time = segment_end;
    }
    // Column i holds the last value reached, which is carried to the end of the row.
    if (i < last) {
        const double held = table(d, static_cast<std::size_t>(i));
        for (long k = i + 1; k <= last; ++k) table(d, static_cast<std::size_t>(k)) = held;
    }
    if (lost) {
        status = 1;
        log_format("(//A,I4)", " エラー：静的荷重の時刻歴が解析ステップ数を超えています。 方向：", direction);
    }
}

}  // namespace dyn
