// reportgen/core/story_tables.cpp, namespace rg
#include "reportgen/core/story_tables.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/recio/recio.h"
#include "reportgen/core/table_file.h"

namespace rg {

namespace {

// Formats already computed response maxima and static load curves into text and CSV tables; apart
// from the reciprocal drift angle and the times, it prints the values it is given. Each public
// writer first stores its failure code, checks array lengths against the counts, then hands
// write_table a lambda that writes the lines to the open unit. The code becomes 0 only when
// write_table returns true, so a short array and an unwritable file look the same to the caller.
// Story and floor rows run from the top down to 1, while the Q-δ curves follow the order of the
// stories argument.
bool holds(Vec1<const float> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }
// The negative test must come before the cast: −1 turned into std::size_t would be a huge length.
// A longer array passes, and only its first n entries are read.
bool holds(Vec1<const int32_t> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }

// The stored ratio is the denominator of the angle, so 200 gives 0.005. Zero is caught first
// because 1/0 would put an infinity in the table.
float angle(float ratio) { return ratio == 0.0f ? 0.0f : 1.0f / ratio; }

// The first line of the story tables and of the graph text.
void direction_heading(int unit, int direction, int per_line, int line)
{
    // Leaving here writes no record at all, not a blank one, so the column titles move up to the
    // first line. The grid line number is used only when per_line is 1.
    if (direction != 0 && direction != 1) return;
    if (per_line == 1)
        recio::write(unit, "(A,I4,A)", direction == 0 ? "X方向 　通り芯番号　（" : "Y方向 　通り芯番号　（", line,
                     " ) ");
    else
        recio::write(unit, "(A)", direction == 0 ? "X方向" : "Y方向");
}

const char* floor_title(int direction)
{
    // The null result for an unknown direction is a signal to the floor table writers, which test
    // it and then skip the title record.
    switch (direction) {
    case 0: return "X方向の最大応答";
    case 1: return "Y方向の最大応答";
    case 2: return "Z方向の最大応答";
    default: return nullptr;
    }
}

}  // namespace

// Writes four blocks for reading, one per quantity, and then repeats the same numbers side by side
// for a spreadsheet. Accelerations belong to floors and need N + 1 entries; moments, drifts and
// shears need N.
void WRITE_GRAPH_OUT(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                     Vec1<const float> acc_floor_max, Vec1<const float> m_overturn, Vec1<const float> q_story_max,
                     const int& N, int& status, const int& direction, const int& per_line, const int& line)
{
    // Set before the checks so that the early return already carries the failure code.
    status = 1;
    if (N < 1 || !holds(drift_ratio_r, N) || !holds(acc_floor_max, N + 1) || !holds(m_overturn, N) ||
        !holds(q_story_max, N))
        return;
    // Index of the roof in the 1-based floor array: with N = 3 the accelerations are read from
    // entries 4, 3, 2, 1.
    const std::size_t roof = std::size_t(N) + 1;
    const bool ok = write_table(path, length, [&](int u) {
        direction_heading(u, direction, per_line, line);
        recio::write(u, "(A)", "応答最大加速度");
        recio::write(u, "(A,7X,A)", "Floor", "gal");
        recio::write(u, "(2X,A,F10.2)", "RFL", acc_floor_max(roof));
        for (int n = N; n >= 1; --n) recio::write(u, "(I3,A,F10.2)", n, "FL", acc_floor_max(std::size_t(n)));
        recio::write(u, "(A)", "応答最大転倒モーメント");
        recio::write(u, "(A,7X,A)", "Floor", "kNm");
        // The roof moment is a literal zero, since m_overturn ends at story N and reading entry N
        // + 1 would run past the length checked above.
        recio::write(u, "(2X,A,F10.2)", "RFL", 0.0);
        for (int n = N; n >= 1; --n) recio::write(u, "(I3,A,F10.2)", n, "FL", m_overturn(std::size_t(n)));
        recio::write(u, "(A)", "応答最大層間変形角");
        recio::write(u, "(A)", "Floor");
        for (int n = N; n >= 1; --n) recio::write(u, "(I4,A,F10.6)", n, "F", angle(drift_ratio_r(std::size_t(n))));
        recio::write(u, "(A)", "応答最大せん断力");
        recio::write(u, "(A,8X,A)", "Floor", "kN");
        for (int n = N; n >= 1; --n) recio::write(u, "(I4,A,F10.2)", n, "F", q_story_max(std::size_t(n)));
        recio::write(u, "(/,/,A,/)", " Excel 用データ");
        // Four pairs of value and floor number: acceleration, moment, drift angle, shear. The roof
        // row supplies only the first two pairs, because drift and shear have no roof entry;
        // output stops where the values run out.
        const char* row = "(F14.2,I6,F14.3,I6,F14.8,I6,F14.2,I6)";
        recio::write(u, row, acc_floor_max(roof), N + 1, 0.0, N + 1);
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            recio::write(u, row, acc_floor_max(s), n, m_overturn(s), n, angle(drift_ratio_r(s)), n, q_story_max(s), n);
        }
    });
    if (ok) status = 0;
}

// Same numbers as the spreadsheet block of WRITE_GRAPH_OUT, with commas between the fields. It
// takes no direction or grid line, so the file does not tell which direction it belongs to.
void WRITE_GRAPH_CSV(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                     Vec1<const float> acc_floor_max, Vec1<const float> m_overturn, Vec1<const float> q_story_max,
                     const int& N, int& status)
{
    status = 1;
    if (N < 1 || !holds(drift_ratio_r, N) || !holds(acc_floor_max, N + 1) || !holds(m_overturn, N) ||
        !holds(q_story_max, N))
        return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A)", "最大応答");
        recio::write(u, "(15A)", "最大加速度(gal)", ",", "階", ",", "転倒モーメント(kNm", ",", "階", ",", "層間変形角", ",",
                     "階", ",", "最大せん断力(kN)", ",", "階");
        // The roof row ends after four fields, while the story rows below have eight. Keeping
        // acceleration and moment in the leading columns is what lets the short row line up with
        // the headings.
        recio::write(u, "(F14.2,A,I6,A,F14.3,A,I6)", acc_floor_max(std::size_t(N) + 1), ",", N + 1, ",", 0.0, ",",
                     N + 1);
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            recio::write(u, "(F14.2,A,I6,A,F14.3,A,I6,A,F14.8,A,I6,A,F14.2,A,I6)", acc_floor_max(s), ",", n, ",",
                         m_overturn(s), ",", n, ",", angle(drift_ratio_r(s)), ",", n, ",", q_story_max(s), ",", n);
        }
    });
    if (ok) status = 0;
}

namespace {

// All six arrays are per floor, hence N + 1 entries each. Values and step numbers are checked
// together because a row reads both at the same index.
bool floor_arrays_hold(int N, Vec1<const float> acc, Vec1<const float> vel, Vec1<const float> disp,
                       Vec1<const int32_t> sa, Vec1<const int32_t> sv, Vec1<const int32_t> sd)
{
    return N >= 1 && holds(acc, N + 1) && holds(vel, N + 1) && holds(disp, N + 1) && holds(sa, N + 1) &&
           holds(sv, N + 1) && holds(sd, N + 1);
}

}  // namespace

// Unlike the graph writers, failure here is −1, not 1, so a caller must not test for 1. The three
// maxima of a floor may occur at different steps, which is why each has its own step array and
// time column.
void WRITE_KASOKU_HYO_OUT(const std::string& path, const int& length, Vec1<const float> acc_floor_max,
                          Vec1<const float> vel_floor_max, Vec1<const float> disp_floor_max, const int& direction,
                          const int& N, int& status, const double& N0, const double& dt, const double& t0,
                          Vec1<const int32_t> acc_floor_step, Vec1<const int32_t> vel_floor_step,
                          Vec1<const int32_t> disp_floor_step)
{
    status = -1;
    if (!floor_arrays_hold(N, acc_floor_max, vel_floor_max, disp_floor_max, acc_floor_step, vel_floor_step,
                           disp_floor_step))
        return;
    auto time = [&](Vec1<const int32_t> step, std::size_t f) { return occurrence(step(f), N0, dt, t0); };
    const bool ok = write_table(path, length, [&](int u) {
        if (const char* title = floor_title(direction)) recio::write(u, "(A,/,/)", title);
        recio::write(u, "(A,7X,A,7X,A,6X,A,7X,A,8X,A,7X,A)", "Floor", "gal", "sec", "kine", "sec", "cm", "sec");
        for (int f = N + 1; f >= 1; --f) {
            const std::size_t s = std::size_t(f);
            const double a = acc_floor_max(s), ta = time(acc_floor_step, s), v = vel_floor_max(s),
                         tv = time(vel_floor_step, s), d = disp_floor_max(s), td = time(disp_floor_step, s);
            // The roof gets a fixed label of five characters, the same width as I3 followed by
            // "FL", so the number columns stay aligned with the floors below.
            if (f == N + 1)
                recio::write(u, "(A,F10.0,F10.3,F10.0,F10.3,F10.1,F10.3)", "  RFL", a, ta, v, tv, d, td);
            else
                recio::write(u, "(I3,A,F10.0,F10.3,F10.0,F10.3,F10.1,F10.3)", f, "FL", a, ta, v, tv, d, td);
        }
    });
    if (ok) status = 0;
}

// Takes the same arguments as the text version and computes times the same way. Here the floor
// label carries its own comma, so the first separator is not among the arguments that follow it.
void WRITE_KASOKU_HYO_CSV(const std::string& path, const int& length, Vec1<const float> acc_floor_max,
                          Vec1<const float> vel_floor_max, Vec1<const float> disp_floor_max, const int& direction,
                          const int& N, int& status, const double& N0, const double& dt, const double& t0,
                          Vec1<const int32_t> acc_floor_step, Vec1<const int32_t> vel_floor_step,
                          Vec1<const int32_t> disp_floor_step)
{
    status = -1;
    if (!floor_arrays_hold(N, acc_floor_max, vel_floor_max, disp_floor_max, acc_floor_step, vel_floor_step,
                           disp_floor_step))
        return;
    auto time = [&](Vec1<const int32_t> step, std::size_t f) { return occurrence(step(f), N0, dt, t0); };
    const bool ok = write_table(path, length, [&](int u) {
        if (const char* title = floor_title(direction)) recio::write(u, "(A)", title);
        recio::write(u, "(13A)", "Floor", ",", "最大加速度(gal)", ",", "生起時刻(sec)", ",", "最大速度(kine)", ",",
                     "生起時刻(sec)", ",", "最大変位(cm)", ",", "生起時刻(sec)");
        for (int f = N + 1; f >= 1; --f) {
            const std::size_t s = std::size_t(f);
            const double a = acc_floor_max(s), ta = time(acc_floor_step, s), v = vel_floor_max(s),
                         tv = time(vel_floor_step, s), d = disp_floor_max(s), td = time(disp_floor_step, s);
            if (f == N + 1)
                recio::write(u, "(A,F10.0,A,F10.3,A,F10.0,A,F10.3,A,F10.1,A,F10.3)", "  RFL,", a, ",", ta, ",", v,
                             ",", tv, ",", d, ",", td);
            else
                recio::write(u, "(I3,A,F12.2,A,F12.3,A,F12.2,A,F12.3,A,F12.2,A,F12.3)", f, "FL,", a, ",", ta, ",",
                             v, ",", tv, ",", d, ",", td);
        }
    });
    if (ok) status = 0;
}

// The step numbers arrive as floats here, where the floor tables use integers; occurrence takes a
// double and accepts both.
void WRITE_SOUHEN_HYO_OUT(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                          Vec1<const float> d_story_max, Vec1<const float> d_story_step, const int& direction,
                          const int& N, const double& N0, const double& dt, const double& t0, const int& per_line,
                          const int& line, int& error)
{
    error = 1;
    if (N < 1 || !holds(drift_ratio_r, N) || !holds(d_story_max, N) || !holds(d_story_step, N)) return;
    const bool ok = write_table(path, length, [&](int u) {
        direction_heading(u, direction, per_line, line);
        recio::write(u, "(A,3X,A,3X,A,7X,A)", "層", "層間変形角", "層間変位(cm)", "sec");
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            // The ratio is printed as stored, after the text "1/": 250 reads as one 250th. The CSV
            // version writes the quotient instead, 0.004 for the same story.
            recio::write(u, "(I4,A,3X,A,F8.0,5X,F10.2,F10.3)", n, "F", "1/", drift_ratio_r(s), d_story_max(s),
                         occurrence(d_story_step(s), N0, dt, t0));
        }
    });
    if (ok) error = 0;
}

void WRITE_SOUHEN_HYO_CSV(const std::string& path, const int& length, Vec1<const float> drift_ratio_r,
                          Vec1<const float> d_story_max, Vec1<const float> d_story_step, const int& direction,
                          const int& N, const double& N0, const double& dt, const double& t0, const int& per_line,
                          const int& line, int& error)
{
    error = 1;
    if (N < 1 || !holds(drift_ratio_r, N) || !holds(d_story_max, N) || !holds(d_story_step, N)) return;
    const bool ok = write_table(path, length, [&](int u) {
        // The heading is spelled out instead of calling direction_heading because this one has a
        // comma before the grid line text, which puts it in a cell of its own. The direction test
        // therefore has to be repeated here.
        if (direction == 0 || direction == 1) {
            if (per_line == 1)
                recio::write(u, "(A,I4,A)", direction == 0 ? "X方向 　,通り芯番号　（" : "Y方向 　,通り芯番号　（",
                             line, " ) ");
            else
                recio::write(u, "(A)", direction == 0 ? "X方向" : "Y方向");
        }
        // Six columns, with the story number repeated before each quantity so that every pair can
        // be plotted on its own. The row format below must keep this order.
        recio::write(u, "(A)", "層,層間変形角,層,層間変位(cm),層,生起時刻(sec)");
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            recio::write(u, "(I4,A,E18.8,A,I4,A,F10.2,A,I4,A,F10.3)", n, "F,", angle(drift_ratio_r(s)), ",", n, ",",
                         d_story_max(s), ",", n, ",", occurrence(d_story_step(s), N0, dt, t0));
        }
    });
    if (ok) error = 0;
}

// The coefficients are printed as given; they are not derived here from the shears and the weight.
// The weight is a single value for the building and follows the last story row.
void WRITE_SOUSEN_HYO_OUT(const std::string& path, const int& length, Vec1<const float> q_story_max,
                          Vec1<const float> q_story_coef, const float& w_total_above_1f,
                          Vec1<const float> q_story_step, const int& direction, const int& N, const double& N0,
                          const double& dt, const double& t0, const int& per_line, const int& line, int& error)
{
    error = 1;
    if (N < 1 || !holds(q_story_max, N) || !holds(q_story_coef, N) || !holds(q_story_step, N)) return;
    const bool ok = write_table(path, length, [&](int u) {
        direction_heading(u, direction, per_line, line);
        recio::write(u, "(A,8X,A,3X,A,7X,A)", "層", "kN", "層せん断力係数", "sec");
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            recio::write(u, "(I4,A,F10.2,7X,F10.2,F10.3)", n, "F", q_story_max(s), q_story_coef(s),
                         occurrence(q_story_step(s), N0, dt, t0));
        }
        recio::write(u, "(A,F12.2)", "１階床より上の全重量(kN)", w_total_above_1f);
    });
    if (ok) error = 0;
}

// Differs from the text version in order and precision: the weight comes before the direction
// heading, and the coefficient has four decimals instead of two.
void WRITE_SOUSEN_HYO_CSV(const std::string& path, const int& length, Vec1<const float> q_story_max,
                          Vec1<const float> q_story_coef, const float& w_total_above_1f,
                          Vec1<const float> q_story_step, const int& direction, const int& N, const double& N0,
                          const double& dt, const double& t0, const int& per_line, const int& line, int& error)
{
    error = 1;
    if (N < 1 || !holds(q_story_max, N) || !holds(q_story_coef, N) || !holds(q_story_step, N)) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A)", "応答最大層せん断力及び層せん断力係数");
        recio::write(u, "(A,F12.2)", "１階床より上の全重量(kN)", w_total_above_1f);
        direction_heading(u, direction, per_line, line);
        recio::write(u, "(A)", "層,層せん断力(kN),層,層せん断力係数,層,生起時刻(sec)");
        for (int n = N; n >= 1; --n) {
            const std::size_t s = std::size_t(n);
            recio::write(u, "(I4,A,F10.2,A,I5,A,7X,F10.4,A,I5,A,F10.3)", n, "F,", q_story_max(s), ",", n, ",",
                         q_story_coef(s), ",", n, ",", occurrence(q_story_step(s), N0, dt, t0));
        }
    });
    if (ok) error = 0;
}

namespace {

// Two floats per point, so 2 stories of 10 steps need 40. The product is formed in std::size_t to
// avoid int overflow. Zero counts pass, giving a file with headings but no points.
bool curves_hold(std::span<const float> m_shear, int N, int n, std::span<const int32_t> stories)
{
    return N >= 0 && n >= 0 && stories.size() >= std::size_t(n) &&
           m_shear.size() >= 2 * std::size_t(N) * std::size_t(n);
}

}  // namespace

// N counts load steps here, not stories as in the other tables; n counts the curves. Each curve is
// listed in full under its story number before the next one starts.
void WRITE_QD_OUT(const std::string& path, const int& length, std::span<const float> m_shear, const int& N,
                  const int& n, std::span<const int32_t> stories, const int& direction, int& status,
                  const int& per_line, const int& line)
{
    status = 1;
    if (!curves_hold(m_shear, N, n, stories)) return;
    const bool ok = write_table(path, length, [&](int u) {
        direction_heading(u, direction, per_line, line);
        for (int r = 1; r <= n; ++r) {
            recio::write(u, "(I3,A)", stories[std::size_t(r - 1)], "F");
            recio::write(u, "(8X,A,8X,A)", "δ", "Ｑ");
            for (int k = 1; k <= N; ++k) {
                // Start of a pair in the flat array, curves stored one after another. With N = 10,
                // curve 2 at step 3 gives 2·(10 + 2) = 24: Q is at 24 and δ at 25, so p + 1 is
                // printed first.
                const std::size_t p = 2 * (std::size_t(r - 1) * std::size_t(N) + std::size_t(k - 1));
                recio::write(u, "(2F10.2)", m_shear[p + 1], m_shear[p]);
            }
        }
    });
    if (ok) status = 0;
}

// Turns the layout round: one row per load step, with the curves side by side.
void WRITE_QD_CSV(const std::string& path, const int& length, std::span<const float> m_shear, const int& N,
                  const int& n, std::span<const int32_t> stories, const int& direction, int& status,
                  const int& per_line, const int& line)
{
    status = 1;
    if (!curves_hold(m_shear, N, n, stories)) return;
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A)", "静的解析結果：Ｑ－δ関係");
        direction_heading(u, direction, per_line, line);
        // Built as one string because the number of columns depends on n. Each story adds two
        // cells, so header and rows both have 1 + 2n fields.
        std::string header = recio::format("(A)", "荷重ステップ");
        for (int r = 1; r <= n; ++r)
            header += recio::format("(A,I3,A,I3,A)", ",", stories[std::size_t(r - 1)], "階,",
                                    stories[std::size_t(r - 1)], "F Ｑ(kN)-δ(cm)");
        recio::write(u, "(A)", header);
        for (int k = 1; k <= N; ++k) {
            std::string row = recio::format("(I10)", k);
            for (int r = 1; r <= n; ++r) {
                // Same index as in WRITE_QD_OUT, but the inner loop now runs over the curves, so
                // successive pairs lie 2N floats apart.
                const std::size_t p = 2 * (std::size_t(r - 1) * std::size_t(N) + std::size_t(k - 1));
                row += recio::format("(A,E18.8,A,E18.8)", ",", m_shear[p + 1], ",", m_shear[p]);
            }
            recio::write(u, "(A)", row);
        }
    });
    if (ok) status = 0;
}

}  // namespace rg
