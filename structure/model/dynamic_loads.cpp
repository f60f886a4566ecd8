/*
 * Fills the dynamic-load record and reads the ground-motion waves, the nodal load distributions
 * and the nodal load histories of a time-history run. The wave and history readers work in two
 * passes over one DynamicLoadRecord: pass 1 sets steps and counts, from which the table is sized,
 * and pass 2 fills that table. ECHO_DYNAMIC_LOAD has to run first, because it sets the switches
 * that both passes test. The file readers share the unit kUnit, so a file is closed before the
 * next one is opened.
 */
#include "structure/model/dynamic_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/control/static_load_history.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

using namespace model_io;

void ECHO_DYNAMIC_LOAD(DynamicLoadRecord& d, Vec1<const int32_t> load_s, Vec1<const int32_t> load_d,
                       Vec1<const double> amp_load_d, const int& load_mass)
{
    for (int i = 1; i <= 3; ++i) {
        d.load_s(i) = load_s(i);
        d.load_d(i) = load_d(i);
        d.amp_load_d(i) = amp_load_d(i);
        // A direction that is off keeps this zero, since the pass 1 readers set a width only for
        // directions that are on.
        d.dt_load_point(i) = 0.0;
        d.dt_load_dynamic(i) = 0.0;
    }
    d.load_mass = load_mass;
    d.n_load_point = 0;
    d.n_load_dynamic = 0;
    log_section(" 構造体：Dynamic_load");
    for (int i = 1; i <= 3; ++i) {
        log_echo(d.load_s(i), " =  load_s(i)");
        log_echo(d.load_d(i), " =  load_d(i)");
        log_echo(d.amp_load_d(i), " =  amp_load_d(i)");
        log_echo(d.dt_load_dynamic(i), " =  dt_load_dynamic");
        log_echo(d.dt_load_point(i), " =  dt_load_point");
    }
    log_echo(d.load_mass, " =  load_mass");
    log_echo(d.n_load_point, " =  n_load_point");
    log_echo(d.n_load_dynamic, " =  n_load_dynamic");
}

namespace {

// Title, N and dt of an opened wave file; 0 or the read's outcome.
int read_wave_header(int32_t& n, double& dt)
{
    std::string title;
    int o = text_line(title, 80);
    if (o != kRead) return o;
    o = entry(n, dt);
    if (o != kRead) return o;
    // A negative N is turned away here, so both passes can use n as a size and as a loop bound.
    return n < 0 ? kBad : kRead;
}

void log_wave_failure(int kind)
{
    log_format("(A,I4)", " エラー：地震波形ファイルが読めない。ファイル種別：", kind);
}

}  // namespace

void READ_EARTHQUAKE_WAVES(const int& pass, Mat1<double> wave, DynamicLoadRecord& d, int& error)
{
    error = 0;
    if (pass == 1) {
        // Cleared first because the loop below only raises it with max; a second count pass would
        // otherwise keep the older, longer width.
        d.n_load_dynamic = 0;
        for (int i = 1; i <= 3; ++i) log_echo(d.load_d(i), " =  load_dynamic");
        for (int i = 1; i <= 3; ++i) {
            if (d.load_d(i) == 0) continue;
            const int kind = 56 + i;
            int open_error = 0;
            OPEN_KIND_FILE(kind, kUnit, open_error);
            if (open_error != 0) {
                // Switching the direction off makes a later pass 2 skip it.
                d.load_d(i) = 0;
                error = 1;
                return;
            }
            int32_t n = 0;
            double dt = 0.0;
            const int o = read_wave_header(n, dt);
            // The wave table is reserved from the largest N: an N beyond the
            // values the file holds is refused before anything is reserved.
            const long long present = o == kRead ? recio::count_list_values(kUnit, n) : 0;
            // Closed before the outcome is tested, so that the error returns below leave the unit
            // free for the next file.
            recio::close(kUnit);
            if (o != kRead) {
                log_wave_failure(kind);
                error = 1;
                return;
            }
            if (present < n) {
                log_format("(A,I4,A,I12,A,I12)", " エラー：地震波形ファイル", kind, "のデータ数", n,
                           "に値が足りない：", static_cast<int32_t>(present));
                error = 1;
                return;
            }
            // Samples need a positive step to be placed in time.
            if (n > 0 && !(dt > 0.0)) {
                log_format("(A,I4,A,E16.6)", " エラー：地震波形ファイル", kind, "の時間刻みが正でない：", dt);
                error = 1;
                return;
            }
            d.dt_load_dynamic(i) = dt;
            // The longest wave sets the table width: waves of 2000, 3000 and 1500 samples give
            // 3000, and pass 2 pads the two shorter rows with zeros.
            d.n_load_dynamic = std::max(d.n_load_dynamic, n);
        }
        log_section(" 構造体：Dynamic_load");
        log_echo(d.n_load_dynamic, " =  n_load_dynamic");
        for (int i = 1; i <= 3; ++i) {
            log_echo(d.dt_load_dynamic(i), " =  dt_load_dynamic");
            log_echo(d.load_d(i), " =  load_dynamic");
        }
        return;
    }

    // Bounds the writes below by the counted width and by the real width of the table, so a table
    // narrower than the count leads to an error for a long wave and not to a write past its end.
    const int32_t samples = std::min<int32_t>(d.n_load_dynamic, static_cast<int32_t>(wave.cols()));
    if (wave.rows() < 3 && samples > 0) {
        error = 1;
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        if (d.load_d(i) == 0) continue;
        const int kind = 56 + i;
        int32_t n = 0;
        int open_error = 0;
        OPEN_KIND_FILE(kind, kUnit, open_error);
        if (open_error == 0) {
            double dt = 0.0;
            int o = read_wave_header(n, dt);
            // The header is read afresh in this pass, so N is compared with the table again and
            // not taken from the count pass.
            if (o == kRead && n > samples) {
                log_format("(A,I4,A,I8,A,I8)", " エラー：地震波形ファイル", kind, "のデータ数", n,
                           "が領域", samples);
                o = kBad;
            }
            // The samples go through a buffer, so a read that fails leaves this row of the table
            // as it was. After a bad header the buffer is empty.
            std::vector<double> acc(static_cast<std::size_t>(o == kRead ? n : 0), 0.0);
            // A wave of no samples has no value record to read.
            if (o == kRead && n > 0) o = entry(acc);
            recio::close(kUnit);
            if (o != kRead) {
                log_wave_failure(kind);
                error = 1;
                return;
            }
            for (int32_t k = 1; k <= n; ++k) wave(i, k) = acc[static_cast<std::size_t>(k - 1)];
        }
        // When the file did not open, n is still 0: the peak stays 0 and the next loop fills the
        // whole row with zeros.
        double peak = 0.0;
        for (int32_t k = 1; k <= n; ++k) peak = std::max(peak, std::abs(wave(i, k)));
        for (int32_t k = n + 1; k <= samples; ++k) wave(i, k) = 0.0;
        // With amp_load_d = 200 and samples whose extreme is -400 the factor is 0.5, and that
        // sample becomes -200. A peak of 0 gives the factor 0 and avoids a division by zero.
        const double factor = peak != 0.0 ? d.amp_load_d(i) / peak : 0.0;
        for (int32_t k = 1; k <= n; ++k) wave(i, k) *= factor;
    }
}

void READ_LOAD_POINTS(LoadPointTable& table, const ParameterC& p, Vec1<int32_t> load_s, int& error)
{
    error = 0;
    table.assign(p.node);
    const int32_t node = table.nodes;
    for (int i = 1; i <= 3; ++i) {
        if (load_s(i) == 0) continue;
        int open_error = 0;
        OPEN_KIND_FILE(i + 4, kUnit, open_error);
        if (open_error != 0) {
            load_s(i) = 0;
            // Only the first error is kept, and the remaining directions are still read.
            if (error == 0) error = open_error;
            continue;
        }
        // Closes the unit itself, so a path that calls it must not reach the close after the entry
        // loop; inside the loop, ok = false sees to that.
        auto bad_file = [&](int o) {
            recio::close(kUnit);
            log_format("(A,I4,A)", " エラー：節点荷重ファイル", i + 4,
                       o == kEnd ? "が途中で終わっている。" : "にエラーがある。");
            if (error == 0) error = 3;
        };
        int32_t count = 0;
        int o = entry(count);
        if (o != kRead) {
            bad_file(o);
            continue;
        }
        log_format("(///A,I4)", " 節点荷重数：", count);
        bool ok = true;
        // A count of 0 or less reads no entries, and the file counts as read.
        for (int32_t k = 1; k <= count; ++k) {
            int32_t n = 0;
            std::array<double, 6> f{};
            o = entry(n, f);
            if (o != kRead) {
                bad_file(o);
                ok = false;
                break;
            }
            // A value out of bounds ends the reading of this file, but the entries stored before
            // it stay in the table.
            if (const auto bad = std::find_if(f.begin(), f.end(), [](double x) { return !casehub::force_in_bounds(x); });
                bad != f.end()) {
                casehub::log_out_of_bounds(kUnit, std::string("節点荷重：") + casehub::force_bound_text(*bad), *bad);
                recio::close(kUnit);
                if (error == 0) error = 3;
                ok = false;
                break;
            }
            log_format("(I4,6F12.4)", n, f);
            if (n < 1 || n > node) {
                log_list("errer load point number:", n);
                // The six loads have already been read with the node number, so skipping the entry
                // leaves the next read at the right place.
                continue;
            }
            for (int q = 1; q <= 6; ++q) table(i, q, n) = f[static_cast<std::size_t>(q - 1)];
        }
        if (ok) recio::close(kUnit);
    }
}

void READ_NODAL_LOAD_HISTORY(const int& pass, Mat1<double> table, DynamicLoadRecord& d, int& error,
                             const NewmarkRecord& nm, Vec1<const double> times, Vec1<const double> values,
                             Vec1<const int32_t> shape_codes)
{
    error = 0;
    if (pass == 1) {
        d.n_load_point = 0;
        for (int i = 1; i <= 3; ++i) {
            // Only the value 1 selects a load curve, whereas READ_LOAD_POINTS acts on any switch
            // that is not 0.
            if (d.load_s(i) != 1) continue;
            d.dt_load_point(i) = nm.dt;
            d.n_load_point = std::max(d.n_load_point, nm.first_dynamic_step);
        }
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        if (d.load_s(i) != 1) continue;
        if (table.rows() < 3 || table.cols() < static_cast<std::size_t>(std::max(d.n_load_point, 0))) {
            log_text(" エラー：節点荷重時刻歴の領域が不足している。");
            error = 1;
            return;
        }
        // The count includes the starting point, so the steps are one fewer: t1 = 1.0 with dt =
        // 0.01 gives 101 points and 100 steps.
        const int less_one = d.n_load_point - 1;
        int status = 0;
        STATIC_LOAD_HISTORY(d.dt_load_point(i), less_one, nm.t1, times, values, shape_codes,
                            Mat1<double>(table.data(), 3, static_cast<std::size_t>(d.n_load_point)),
                            d.n_load_point, i, status);
        if (status != 0) {
            error = 1;
            return;
        }
    }
}

}  // namespace dyn
