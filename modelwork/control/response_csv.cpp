/*
 * Writes a frequency response as text through a fixed recio unit and finds the peak magnitudes of
 * its rows. The writer starts from a failure status and clears it only after the final close
 * succeeds. The peak search over the dampers runs the single-row search on each row after the
 * first.
 */
#include "modelwork/control/response_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/recio/recio.h"

namespace mw {

namespace {

constexpr int CSV_UNIT = 20;
constexpr std::size_t PAIRS_PER_RECORD = 150;

}  // namespace

void WRITE_RESPONSE_CSV(const std::string& path, const FrequencyResponse& response, int& status)
{
    status = 1;
    std::string p = path;
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(CSV_UNIT, p, o).ok()) return;
    // The last period is not written: 201 periods give 200 points. The empty case is separate
    // because size() - 1 would wrap around.
    const std::size_t n = response.periods.empty() ? 0 : response.periods.size() - 1;
    try {
        recio::write(CSV_UNIT, "(A)", "TMD&MTMDの周波数応答関数");
        recio::write(CSV_UNIT, "(8A,I5)", "No.ステップ", ",", "ω", ",", "骨組|Hω|", ",", "TMD1|Hω|", ",",
                     int32_t(response.rows.size()));
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<double> values{response.periods[i]};
            // A row shorter than the periods is padded with 0 to keep the columns aligned.
            for (const std::vector<double>& r : response.rows) values.push_back(i < r.size() ? r[i] : 0.0);
            std::string record = recio::format("(I10)", int32_t(i + 1));
            for (std::size_t v = 0; v < values.size(); ++v) {
                // The period is value 0 and counts towards the 150, so a period with 150 rows puts
                // the last value on a second record.
                if (v > 0 && v % PAIRS_PER_RECORD == 0) {
                    recio::write(CSV_UNIT, "(A)", record);
                    record.clear();
                }
                record += "," + recio::format("(F16.6)", values[v]);
            }
            recio::write(CSV_UNIT, "(A)", record);
        }
    } catch (const recio::Error&) {
        // Status is still 1 here, so a failed write is reported after the unit is released.
        recio::try_close(CSV_UNIT, recio::Dispose::Delete);
        return;
    }
    if (recio::try_close(CSV_UNIT).ok()) status = 0;
}

void MAX_ABS(float& result, std::span<const double> values, const int& count)
{
    double m = 0.0;
    // A negative count becomes 0 and a too large one stops at the end of the span.
    const std::size_t n = std::min(values.size(), std::size_t(std::max(count, 0)));
    // std::max keeps m when compared with NaN in this argument order, so NaN values are passed
    // over.
    for (std::size_t i = 0; i < n; ++i) m = std::max(m, std::abs(values[i]));
    result = float(m);
}

void MAX_ABS_AFTER_FIRST_ROW(float& result, const std::vector<std::vector<double>>& rows)
{
    float m = 0.0f;
    // Starts at 1 to leave out the frame's row, whose peak is not part of this result.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        float row = 0.0f;
        MAX_ABS(row, rows[r], int(rows[r].size()));
        m = std::max(m, row);
    }
    result = m;
}

}  // namespace mw
