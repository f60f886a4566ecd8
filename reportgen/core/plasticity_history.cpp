// reportgen/core/plasticity_history.cpp, namespace rg
#include "reportgen/core/plasticity_history.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "reportgen/core/plasticity.h"
#include "reportgen/core/table_file.h"
#include "structure/output/member_records.h"

namespace rg {

namespace {

// The same unit number as the pass in plasticity.cpp, so one pass has to close it before another
// opens it. read_history does so on each return after a successful open.
constexpr int HISTORY_UNIT = 98;

// Single-precision counterpart of the cumulative part of fold_ratio, without maximum or excursion
// count. E and C belong to the caller and carry the previous ratio and the running sum from step
// to step; both must be 0 before the first step.
void cumulate(float B, std::span<float> row, float& E, float& C)
{
    // A fall or a level step leaves C as it is. From E = 1.2 to B = 1.5 the sum grows by 0.3, from
    // E = 0.8 to B = 1.5 by 0.5, since the part below yield does not count.
    if (E < B) {
        if (E > 1.0f && B > 1.0f) C = C + B - E;
        else if (B > 1.0f) C = C + B - 1.0f;
    }
    row[0] = B;
    row[1] = C;
    E = B;
}

// Reads the headers and the steps; the status of the writers (0, 1, 2, 3).
// shear: every record of m counts, the last of a step standing, with the
// component `choice`; otherwise record p with the function `choice`.
int read_history(bool shear, const dyn::ResultCase& c, int file_kind, int choice, int m, int p, int N,
                 std::span<float> rows, std::span<int32_t> counts, std::span<std::array<double, 3>> reciprocals,
                 int S)
{
    if (!dyn::open_result_file(c, file_kind, HISTORY_UNIT, true)) return 1;
    auto close = [] { (void)recio::try_close(HISTORY_UNIT); };
    const std::size_t n = std::size_t(std::max(N, 0)), s = std::size_t(std::max(S, 0));
    // Tested after the open, hence the close before returning. An N of 0 or less ends here too,
    // because no m can then lie in 1..N.
    if (m < 1 || m > N || counts.size() < n || reciprocals.size() < n || rows.size() < s * SOSEI_HISTORY_ROW) {
        close();
        return 2;
    }
    // The headers of all N members are needed, not just that of m: the steps follow them in the
    // file, and the counts tell how many records of other members lie before and after those
    // wanted.
    for (std::size_t k = 0; k < n; ++k) {
        std::array<float, 4> h{};
        if (dyn::READ_DIBM_D_HEADER(HISTORY_UNIT, h) != 0) {
            close();
            return 2;
        }
        counts[k] = std::max(int32_t(std::trunc(h[0])), 0);
        reciprocals[k] = {double(h[1]), double(h[2]), double(h[3])};
    }
    // For the shear-type form p plays no part, so a member without sections passes there and gives
    // rows of 0 with status 0.
    if (!shear && counts[std::size_t(m - 1)] < p) {
        close();
        return 1;
    }
    // Cleared after the checks, so statuses 1 and 2 leave rows as the caller had them, while
    // counts and reciprocals may already be overwritten.
    std::fill(rows.begin(), rows.begin() + std::ptrdiff_t(s * SOSEI_HISTORY_ROW), 0.0f);
    float E = 0.0f, C = 0.0f;
    for (int step = 1; step <= S; ++step) {
        auto row = rows.subspan(std::size_t(step - 1) * SOSEI_HISTORY_ROW, SOSEI_HISTORY_ROW);
        for (int k = 1; k <= N; ++k)
            for (int r = 1; r <= counts[std::size_t(k - 1)]; ++r) {
                std::array<float, 3> raw{};
                // Status 3 keeps what was filled. If the file breaks off after the record of m
                // within a step, the row of that step stands as well.
                if (dyn::READ_DIBM_D_RECORD(HISTORY_UNIT, raw) != 0) {
                    close();
                    return 3;
                }
                // Read and dropped, to bring the file to the next record of m.
                if (k != m) continue;
                if (shear) {
                    // With several records in a step each one passes through E and C, so rises
                    // between them enter the cumulative ratio, while the row is overwritten and
                    // ends with the last.
                    SOSEI_HISTORY_STEP_S(choice, raw, reciprocals[std::size_t(k - 1)], row, E, C);
                } else if (r == p) {
                    SOSEI_HISTORY_STEP(choice, raw, reciprocals[std::size_t(k - 1)], row, E, C);
                }
            }
    }
    close();
    return 0;
}

// Turns a header's reciprocal back into the yield value for the headings; 0 stays 0 instead of
// becoming infinite.
double yield_of(double reciprocal) { return reciprocal == 0.0 ? 0.0 : 1.0 / reciprocal; }

}  // namespace

void SOSEI_HISTORY_STEP(const int& function_index, const std::array<float, 3>& raw,
                        const std::array<double, 3>& reciprocals, std::span<float> row, float& E, float& C)
{
    // A short row leaves E and C untouched too, so the step does not enter the sum.
    if (row.size() < SOSEI_HISTORY_ROW) return;
    const double x = double(raw[0]) * reciprocals[0], y = double(raw[1]) * reciprocals[1],
                 z = double(raw[2]) * reciprocals[2];
    // The ratio is rounded to single precision before it is compared with 1, so 1.00000001 counts
    // as exactly 1 and adds nothing.
    cumulate(float(sosei_ratio(function_index, x, y, z)), row, E, C);
    row[2] = float(x);
    row[3] = float(y);
    row[4] = float(z);
}

void SOSEI_HISTORY_STEP_S(const int& component, const std::array<float, 3>& raw,
                          const std::array<double, 3>& reciprocals, std::span<float> row, float& E, float& C)
{
    if (row.size() < SOSEI_HISTORY_ROW) return;
    const double y = double(raw[1]) * reciprocals[1], z = double(raw[2]) * reciprocals[2];
    cumulate(float(std::abs(component == 3 ? z : y)), row, E, C);
    // Both components are kept whichever of them gave the ratio. The fifth entry is not written
    // and stays 0 from the clearing in read_history.
    row[2] = float(y);
    row[3] = float(z);
}

void WRITE_SOSEI_HIST_OUT(const int& write_flag, const std::string& path, const int& length, const int& m,
                          const int& p, int& status, const dyn::ResultCase& c, const int& file_kind,
                          const int& function_index, const int& N, std::span<float> rows, std::span<int32_t> counts,
                          std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt)
{
    status = read_history(false, c, file_kind, function_index, m, p, N, rows, counts, reciprocals, S);
    // Status 3 goes on to the table, which then ends in rows of 0. With another write_flag the
    // rows are filled and the status of the reading stands.
    if ((status != 0 && status != 3) || write_flag != 1) return;
    // Statuses 0 and 3 guarantee that m lies in 1..N, so the index holds.
    const auto& r = reciprocals[std::size_t(m - 1)];
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A,I4,A,I4,A,I4)", " 時刻歴出力:部材番号：", m, "  位置：", p, "  分割数：", S);
            recio::write(u, "(/,A,F12.8,A,F12.8,A,F12.8,/)", " εy:", yield_of(r[0]), " Φyp:", yield_of(r[1]),
                         " Φzp:", yield_of(r[2]));
            recio::write(u, "(A,A)", "　　　  時刻      塑性率　 累積塑性率", "　    εx        Φy        Φz");
            for (int s = 1; s <= S; ++s) {
                const float* row = &rows[std::size_t(s - 1) * SOSEI_HISTORY_ROW];
                recio::write(u, "(F12.4,2F12.5,3F12.8)", float(s) * dt, row[0], row[1], row[2], row[3], row[4]);
            }
        }))
        status = 1;
}

void WRITE_SOSEI_HIST_CSV(const int& write_flag, const std::string& path, const int& length, const int& m,
                          const int& p, int& status, const dyn::ResultCase& c, const int& file_kind,
                          const int& function_index, const int& N, std::span<float> rows, std::span<int32_t> counts,
                          std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt)
{
    status = read_history(false, c, file_kind, function_index, m, p, N, rows, counts, reciprocals, S);
    if (status != 0 && status != 3) return;
    // Unlike the text writer, a flag other than 1 is reported as status 1, even though rows,
    // counts and reciprocals have been filled; it also replaces a status 3.
    if (write_flag != 1) {
        status = 1;
        return;
    }
    const auto& r = reciprocals[std::size_t(m - 1)];
    // A failed write replaces status 0 or 3 by 1, so an incomplete strain file is then no longer
    // visible in the status.
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A,I4,A,I4,A,I4)", " 時刻歴出力:部材番号：,", m, ",位置：,", p, ",分割数：,", S);
            recio::write(u, "(A,F12.8,A,F12.8,A,F12.8)", " εy:,", yield_of(r[0]), ",Φyp:,", yield_of(r[1]), ",Φzp:,",
                         yield_of(r[2]));
            recio::write(u, "(A,A)", "時刻,塑性率,累積塑性率,", "εx,Φy,Φz");
            for (int s = 1; s <= S; ++s) {
                const float* row = &rows[std::size_t(s - 1) * SOSEI_HISTORY_ROW];
                recio::write(u, "(F12.4,A,F12.5,A,F12.5,A,F12.8,A,F12.8,A,F12.8)", float(s) * dt, ",", row[0], ",",
                             row[1], ",", row[2], ",", row[3], ",", row[4]);
            }
        }))
        status = 1;
}

void WRITE_SOSEI_HIST_S_OUT(const int& write_flag, const std::string& path, const int& length, const int& m,
                            int& status, const dyn::ResultCase& c, const int& file_kind, const int& d, const int& N,
                            std::span<float> rows, std::span<int32_t> counts,
                            std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt)
{
    // d + 1 turns direction 1 or 2 into component 2 or 3. The 1 after m fills the place of p,
    // which the shear branch does not use.
    status = read_history(true, c, file_kind, d + 1, m, 1, N, rows, counts, reciprocals, S);
    if ((status != 0 && status != 3) || write_flag != 1) return;
    const auto& r = reciprocals[std::size_t(m - 1)];
    if (!write_table(path, length, [&](int u) {
            // The position is printed as a fixed 1, since the records of the member share one
            // history.
            recio::write(u, "(A,I4,A,I4,A,I4)", " 時刻歴出力:部材番号：", m, "  位置：", 1, "  分割数：", S);
            recio::write(u, "(/,A,F12.8,A,F12.8,/)", " Uyp:", yield_of(r[1]), " Uzp:", yield_of(r[2]));
            recio::write(u, "(A,A)", "　　　  時刻      塑性率　 累積塑性率", "　    Uy        Uz");
            for (int s = 1; s <= S; ++s) {
                const float* row = &rows[std::size_t(s - 1) * SOSEI_HISTORY_ROW];
                recio::write(u, "(F12.4,2F12.5,2F12.8)", float(s) * dt, row[0], row[1], row[2], row[3]);
            }
        }))
        status = 1;
}

void WRITE_SOSEI_HIST_S_CSV(const int& write_flag, const std::string& path, const int& length, const int& m,
                            int& status, const dyn::ResultCase& c, const int& file_kind, const int& d, const int& N,
                            std::span<float> rows, std::span<int32_t> counts,
                            std::span<std::array<double, 3>> reciprocals, const int& S, const float& dt)
{
    // Same reading as the text form: the ratio follows direction d, but both the Uy and the Uz
    // columns are filled.
    status = read_history(true, c, file_kind, d + 1, m, 1, N, rows, counts, reciprocals, S);
    if (status != 0 && status != 3) return;
    // Reported as 1, as in the CSV writer for frame members, with the rows already filled.
    if (write_flag != 1) {
        status = 1;
        return;
    }
    const auto& r = reciprocals[std::size_t(m - 1)];
    if (!write_table(path, length, [&](int u) {
            recio::write(u, "(A,I4,A,I4,A,I4)", " 時刻歴出力:部材番号：,", m, ", 位置：,", 1, ",  分割数：,", S);
            recio::write(u, "(/,A,F12.8,A,F12.8)", " Uyp:,", yield_of(r[1]), ",Uzp:,", yield_of(r[2]));
            recio::write(u, "(A,A)", "時刻(sec), 塑性率,累積塑性率,", "Uy, Uz");
            for (int s = 1; s <= S; ++s) {
                const float* row = &rows[std::size_t(s - 1) * SOSEI_HISTORY_ROW];
                recio::write(u, "(F12.4,A,F12.5,A,F12.5,A,F12.8,A,F12.8)", float(s) * dt, ",", row[0], ",", row[1],
                             ",", row[2], ",", row[3]);
            }
        }))
        status = 1;
}

}  // namespace rg
