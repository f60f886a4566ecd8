/*
 * Prepares the loads of a time-step analysis and gives their values at a time t. Ground motions
 * and load curves become tables with equal time steps, which the two interpolating functions read;
 * the assembly functions then add the forces to a right-hand side by unknown number. The table
 * readers are called twice: mode 1 finds the lengths, and the second call fills tables which by
 * then must have that size. Failures are returned in fail, and the caller decides what to do. The
 * last part turns damping ratios into Rayleigh coefficients with the frequencies that the mode
 * analysis wrote.
 */
#include "consolesolvers/stepsolve/dynamic_load.h"

#include <cmath>
#include <string>

#include "casehub/input_values.h"
#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/member_matrices.h"
#include "platform/num/constants.h"
#include "platform/num/convert.h"

namespace con {

DynamicLoadRecord Dynamic_load;

void reset_stepsolve_globals()
{
    Dynamic_load.reset();
    reset_globals();
}

// Stores the switches and amplitudes and sets the table lengths and time steps to 0. It has to
// come before the mode 1 calls of the two table readers, since it would wipe out what they found.
void SET_DYNAMIC_LOAD_CON(DynamicLoadRecord& record, const std::array<int, 3>& load_s,
                          const std::array<int, 3>& load_d, const std::array<double, 3>& amp_load_d,
                          const int& load_mass)
{
    record.load_s = load_s;
    record.load_d = load_d;
    record.amp_load_d = amp_load_d;
    record.load_mass = load_mass;
    record.dt_load_point = {0.0, 0.0, 0.0};
    record.dt_load_dynamic = {0.0, 0.0, 0.0};
    record.n_load_point = 0;
    record.n_load_dynamic = 0;
    log_blank(2);
    log_text(" 構造体：Dynamic_load");
    for (std::size_t d = 0; d < 3; ++d) {
        log("*", record.load_s[d], " =  load_s(i)");
        log("*", record.load_d[d], " =  load_d(i)");
        log("*", record.amp_load_d[d], " =  amp_load_d(i)");
        log("*", record.dt_load_dynamic[d], " =  dt_load_dynamic");
        log("*", record.dt_load_point[d], " =  dt_load_point");
    }
    log("*", record.load_mass, " =  load_mass");
    log("*", record.n_load_point, " =  n_load_point");
    log("*", record.n_load_dynamic, " =  n_load_dynamic");
}

namespace {

// Title line, then N and dt of an earthquake wave file open on unit 5.
bool read_wave_head(int32_t& n, double& dt)
{
    std::string title;
    if (!recio::try_read_line(INPUT_UNIT, title).ok()) return false;
    if (!recio::try_read(INPUT_UNIT, "*", n, dt).ok()) return false;
    // An infinite dt would pass the test dt > 0.0 below, so it is refused here and logged as a
    // non-finite value.
    if (!std::isfinite(dt)) {
        casehub::log_non_finite(INPUT_UNIT);
        return false;
    }
    return n >= 1 && dt > 0.0;
}

// The arrays of every direction are sized from the largest N: an N beyond
// the values the file holds is refused before anything is reserved.
bool wave_holds(int32_t n, int d)
{
    const long long present = recio::count_list_values(INPUT_UNIT, n);
    if (present >= n) return true;
    log("(A,I2,A,I12,A,I12)", " err: 地震波ファイルのデータ数が足りない（方向", d, "） N:", n, "  values present:",
        present);
    return false;
}

void wave_error(int d)
{
    // The wave files of directions 1 to 3 are file kinds 57 to 59.
    log("(A,I2,A,A)", " err: 地震波ファイルが読めない（方向", d, "）: ", trimmed(CaseFiles.kind(56 + d).name));
}

}  // namespace

// Mode 1 reads just the heads: it stores each dt and the largest N, and checks that the values are
// there. Any other mode opens the files again, reads the values and scales them. Directions with
// load_d at 0 are skipped in both.
void READ_EARTHQUAKE_WAVES_CON(const int& mode, DynamicModel& model, DynamicLoadRecord& record, int& fail)
{
    fail = 0;
    if (mode == 1) {
        record.n_load_dynamic = 0;
        for (int d = 1; d <= 3; ++d) {
            const std::size_t i = static_cast<std::size_t>(d - 1);
            if (record.load_d[i] == 0) continue;
            int status = 0;
            OPEN_KIND_FILE_CON(56 + d, INPUT_UNIT, status);
            if (status != 0) {
                // The direction is switched off and the loop goes on, so one call logs the trouble
                // with the files of the other directions too.
                record.load_d[i] = 0;
                fail = 1;
                continue;
            }
            int32_t n = 0;
            double dt = 0.0;
            const bool ok = read_wave_head(n, dt) && wave_holds(n, d);
            recio::close(INPUT_UNIT);
            if (!ok) {
                wave_error(d);
                record.load_d[i] = 0;
                fail = 1;
                continue;
            }
            record.dt_load_dynamic[i] = dt;
            // The directions share one table length. Records of 2000, 3000 and 1500 values give
            // 3000.
            record.n_load_dynamic = std::max(record.n_load_dynamic, static_cast<int>(n));
        }
        log_blank(2);
        log_text(" 構造体：Dynamic_load");
        log("*", record.n_load_dynamic, " =  n_load_dynamic");
        for (std::size_t i = 0; i < 3; ++i) {
            log("*", record.dt_load_dynamic[i], " =  dt_load_dynamic");
            log("*", record.load_d[i], " =  load_dynamic");
        }
        return;
    }

    const int nmax = record.n_load_dynamic;
    auto w = model.waves(nmax);
    for (int d = 1; d <= 3; ++d) {
        const std::size_t i = static_cast<std::size_t>(d - 1);
        if (record.load_d[i] == 0) continue;
        // Clearing the full row first lets a shorter record end in zeros: with 2000 values in a
        // table of 3000, places 2001 to 3000 stay 0, and that is the value held after the record.
        for (int k = 1; k <= nmax; ++k) w(d, k) = 0.0;
        int status = 0;
        OPEN_KIND_FILE_CON(56 + d, INPUT_UNIT, status);
        if (status != 0) {
            record.load_d[i] = 0;
            fail = 1;
            continue;
        }
        int32_t n = 0;
        double dt = 0.0;
        std::vector<double> values;
        // N comes from the file again, so it is compared with the length fixed in mode 1; a larger
        // one would write past the row.
        bool ok = read_wave_head(n, dt) && n <= nmax;
        if (ok) {
            values.assign(static_cast<std::size_t>(n), 0.0);
            ok = recio::try_read(INPUT_UNIT, "*", values).ok();
            if (ok && !casehub::all_finite(values)) {
                casehub::log_non_finite(INPUT_UNIT);
                ok = false;
            }
        }
        recio::close(INPUT_UNIT);
        if (!ok) {
            wave_error(d);
            fail = 1;
            continue;
        }
        double peak = 0.0;
        for (double v : values) peak = std::max(peak, std::abs(v));
        // Scales the record so that its largest absolute value becomes amp_load_d. A peak of -250
        // with an amplitude of 100 gives a factor of 0.4, and that sample becomes -100. A record
        // of zeros gets the factor 0 and no division.
        const double factor = peak != 0.0 ? record.amp_load_d[i] / peak : 0.0;
        for (int k = 1; k <= n; ++k) w(d, k) = values[static_cast<std::size_t>(k - 1)] * factor;
    }
}

// Reads the six load components per node for each direction that is switched on. A line is checked
// in full before it is stored, and the first bad line ends the reading of that file, while the
// next direction is still tried.
void READ_NODAL_LOADS_CON(DynamicModel& model, const ParameterRecord& parameter, DynamicLoadRecord& record,
                          int& fail)
{
    fail = 0;
    for (int d = 1; d <= 3; ++d) {
        const std::size_t i = static_cast<std::size_t>(d - 1);
        // Cleared before the switch is looked at, so a direction without loads holds zeros and not
        // old values.
        for (int node = 1; node <= parameter.n_point; ++node)
            for (int c = 1; c <= 6; ++c) model.node_load_at(d, c, node) = 0.0;
        if (record.load_s[i] == 0) continue;
        int status = 0;
        OPEN_KIND_FILE_CON(4 + d, INPUT_UNIT, status);
        if (status != 0) {
            log("(A,I2)", " err: 節点荷重ファイルが開けない。方向", d);
            record.load_s[i] = 0;
            fail = 1;
            continue;
        }
        int32_t count = 0;
        // A count of 0 is accepted and reads no lines; a negative one is an error.
        bool ok = recio::try_read(INPUT_UNIT, "*", count).ok() && count >= 0;
        if (ok) {
            log_blank(3);
            log("(A,I4)", " 節点荷重数：", count);
        }
        for (int k = 1; ok && k <= count; ++k) {
            int32_t node = 0;
            double f[6] = {0, 0, 0, 0, 0, 0};
            ok = recio::try_read(INPUT_UNIT, "*", node, f[0], f[1], f[2], f[3], f[4], f[5]).ok();
            if (!ok) break;
            if (!casehub::all_finite(f)) {
                casehub::log_non_finite(INPUT_UNIT);
                ok = false;
                break;
            }
            for (const double x : f)
                if (ok && !casehub::force_in_bounds(x)) {
                    casehub::log_out_of_bounds(INPUT_UNIT, std::string("節点荷重：") + casehub::force_bound_text(x), x);
                    ok = false;
                }
            if (!ok) break;
            log("(I4,6F12.4)", node, Vec1<const double>(f, 6));
            // The node number is used as an index just below, so it must lie between 1 and n_point
            // before anything is stored.
            if (node < 1 || node > parameter.n_point) {
                log("(A,I8,A,I8)", " data err: 節点番号", node, "  節点数:", parameter.n_point);
                ok = false;
                break;
            }
            // The values are set, not added: for a node listed twice the later line counts.
            for (int c = 1; c <= 6; ++c) model.node_load_at(d, c, node) = f[c - 1];
        }
        recio::close(INPUT_UNIT);
        if (!ok) {
            log("(A,A)", " err: 節点荷重ファイルにエラーがある: ", trimmed(CaseFiles.kind(4 + d).name));
            fail = 1;
        }
    }
}

// Reads no file. Mode 1 fixes the table length at n_step_1 and the time step at dt; the other mode
// tabulates the load curves already held in the model.
void READ_NODAL_LOAD_HISTORY_CON(const int& mode, DynamicModel& model, DynamicLoadRecord& record, int& fail,
                                 const NewmarkRecord& p)
{
    fail = 0;
    if (mode == 1) {
        const bool any = record.load_s[0] == 1 || record.load_s[1] == 1 || record.load_s[2] == 1;
        record.n_load_point = any ? std::max(p.n_step_1, 0) : 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (record.load_s[i] == 1) record.dt_load_point[i] = p.dt;
        return;
    }
    const int n = record.n_load_point;
    Mat1<const double> time(model.curve_time.data(), 10, 3), value(model.curve_value.data(), 10, 3);
    Mat1<const int> type(model.curve_type.data(), 10, 3);
    for (int d = 1; d <= 3; ++d) {
        if (record.load_s[static_cast<std::size_t>(d - 1)] != 1) continue;
        GENERATE_LOAD_CURVE_CON(record.dt_load_point[static_cast<std::size_t>(d - 1)], n - 1, p.t1, time, value,
                                type, model.factors(n), n, d);
    }
}

// Turns a curve of up to ten points into n samples, where sample k belongs to the time k * h and
// the curve starts from 0. With h = 0.5, t1 = 2, n = 5 and the points (1, 10) and (2, 10), both of
// type 1, the samples are 5, 10, 10, 10, 10.
void GENERATE_LOAD_CURVE_CON(const double& h, const int& n_minus_1, const double& t1, Mat1<const double> time,
                             Mat1<const double> value, Mat1<const int> type, Mat1<double> out, const int& n,
                             const int& d)
{
    for (int k = 1; k <= n; ++k) out(d, k) = 0.0;
    // With two samples or fewer, or without a positive step, the row stays 0. The divisions by h
    // below depend on this test.
    if (n_minus_1 <= 1 || h <= 0.0) return;
    const double pi = num::FLOAT_3_1415925;
    double t_prev = 0.0, v_prev = 0.0;
    int j = 1;
    // Every value also goes to the next place in advance, so that the last
    // one holds after the curve ends.
    auto put = [&](double v) {
        // Both places are checked against n, so j may run past the end of the table without a
        // write outside it.
        if (j <= n) out(d, j) = v;
        if (j + 1 <= n) out(d, j + 1) = v;
        ++j;
    };
    for (int k = 1; k <= 10; ++k) {
        const double T = time(k, d), V = value(k, d);
        // A time that goes back ends the curve. Unused rows with a time of 0 after a later point
        // are caught in this way.
        if (T < t_prev) break;
        // Two points at the same time make a jump: the new value takes the next place with no
        // ramp.
        if (T == t_prev) {
            put(V);
        } else {
            const double u = std::min(T, t1);
            // The number of steps in this segment. The conversion saturates, so a very small h
            // cannot overflow it, and the loops below stop at n anyway. A segment shorter than one
            // step gives 0 and stores its value directly, which avoids dividing by c.
            const int c = num::saturating_int32((u - t_prev) / h);
            if (c <= 0) {
                put(V);
            } else if (type(k, d) == 1) {
                for (int s = 1; s <= c && j <= n; ++s) put(v_prev + s * (V - v_prev) / c);
            } else {
                // Half a sine wave from v_prev to V, level at both ends. From 0 to 10 in 4 steps
                // it gives 1.46, 5, 8.54 and 10, where the straight line gives 2.5, 5, 7.5 and 10.
                const double a = (V - v_prev) / 2.0;
                for (int s = 1; s <= c && j <= n; ++s) put(a * std::sin(s * pi / c - pi / 2.0) + v_prev + a);
            }
            t_prev = u;
        }
        // The first part ends the curve once t1 has been passed. The second ends it at a third
        // time of 0, so that the rest of an empty table does not take up more places.
        if (T > t1 || (T == 0.0 && k >= 3)) break;
        v_prev = V;
    }
    if (j <= n) {
        // put has already stored the last value at place j, one ahead of the last sample, and from
        // there it is carried to the end of the row.
        const double last = out(d, j);
        for (int k = j + 1; k <= n; ++k) out(d, k) = last;
    }
}

// Adds up the nodal loads by unknown, one row of P for each direction, with the time factor left
// out; ADD_LOAD_PATTERN_CON applies that later. The rows are cleared first, so the call may be
// repeated.
void ASSEMBLE_LOAD_PATTERN_CON(DynamicModel& model, const ParameterRecord& parameter,
                               const DynamicLoadRecord& record)
{
    const int n = parameter.n_unknown;
    auto P = model.pattern(n);
    std::fill(model.load_pattern.begin(), model.load_pattern.end(), 0.0);
    for (int d = 1; d <= 3; ++d) {
        if (record.load_s[static_cast<std::size_t>(d - 1)] == 0) continue;
        for (int node = 1; node <= parameter.n_point; ++node) {
            const NodeData& nd = model.nodes(node);
            if (nd.local_coord == 0 || parameter.n_local_coord == 0) {
                for (int c = 1; c <= 6; ++c) {
                    const int u = nd.dof[static_cast<std::size_t>(c - 1)];
                    // Added rather than set, because nodes may share an unknown and their loads
                    // then act together.
                    if (u != 0) P(d, u) += model.node_load_at(d, c, node);
                }
                continue;
            }
            const auto R = mat3(model.local_systems, nd.local_coord);
            // Part 0 is the three forces and part 1 the three moments; each triple is turned on
            // its own.
            for (int part = 0; part < 2; ++part) {
                double g[3], l[3];
                for (int c = 0; c < 3; ++c) g[c] = model.node_load_at(d, 3 * part + c + 1, node);
                // The loads are given in global axes, and the transpose of R takes them to the
                // node's own. If the local x axis points along global y, R(2, 1) is 1, and a
                // global load (0, 5, 0) becomes 5 along local x.
                for (int i = 1; i <= 3; ++i) l[i - 1] = R(1, i) * g[0] + R(2, i) * g[1] + R(3, i) * g[2];
                for (int c = 0; c < 3; ++c) {
                    const int u = nd.dof[static_cast<std::size_t>(3 * part + c)];
                    if (u > 0) P(d, u) += l[c];
                }
            }
        }
    }
    log_blank(2);
    log("(A,I4)", " 静的荷重: ", n);
    for (std::size_t d = 0; d < 3; ++d)
        log("*", "load_point(" + std::to_string(d + 1) + ")", record.load_s[d]);
    for (int u = 1; u <= n; ++u) log("(I4,3F10.2)", u, P(1, u), P(2, u), P(3, u));
}

// Interpolates linearly in the wave table. The record starts at t1, before which the result is 0,
// and sample k lies at t1 + k * dtw. With dtw = 0.02 and t - t1 = 0.05, steps is 2.5, so the
// result is halfway between samples 2 and 3.
double GROUND_ACCELERATION_CON(const double& t, const int& d, DynamicModel& model,
                               const DynamicLoadRecord& record, const double& t1)
{
    const std::size_t i = static_cast<std::size_t>(d - 1);
    const double dtw = record.dt_load_dynamic[i];
    const int n = record.n_load_dynamic;
    const double tau = t - t1;
    if (record.load_d[i] == 0 || dtw == 0.0 || tau <= 0.0 || n < 1) return 0.0;
    auto w = model.waves(n);
    // Past the record (also for a time step so small that the step number
    // would not fit an integer) the last value holds.
    const double steps = tau / dtw;
    // Below this line steps is less than n, so k + 1 is at most n and the read stays inside the
    // table. The negated form sends a NaN here as well, before it can be converted to an integer.
    if (!(steps < n)) return w(d, n);
    const long k = static_cast<long>(steps);
    // Before the first sample the value rises in a straight line from 0, as the table has no entry
    // for time 0.
    if (k == 0) return w(d, 1) * tau / dtw;
    return w(d, k) + (w(d, k + 1) - w(d, k)) * (tau - k * dtw) / dtw;
}

// Reads the load curve table as GROUND_ACCELERATION_CON reads the waves, but counts the time from
// 0 and not from t1. After the last sample its value holds.
double NODAL_LOAD_FACTOR_CON(const double& t, const int& d, DynamicModel& model,
                             const DynamicLoadRecord& record)
{
    const std::size_t i = static_cast<std::size_t>(d - 1);
    const double h = record.dt_load_point[i];
    const int n = record.n_load_point;
    if (record.load_s[i] == 0 || h == 0.0 || n < 1) return 0.0;
    auto w = model.factors(n);
    const double steps = t / h;
    if (!(steps < n)) return w(d, n);
    const long k = static_cast<long>(steps);
    if (k == 0) return w(d, 1) * t / h;
    return w(d, k) + (w(d, k + 1) - w(d, k)) * (t - k * h) / h;
}

void ADD_LOAD_PATTERN_CON(const double& f1, const double& f2, const double& f3, Vec1<double> r,
                          const int& n_unknown, Mat1<const double> P)
{
    // r is added to and not cleared, so other loads already in it are kept.
    for (int u = 1; u <= n_unknown; ++u) r(u) += f1 * P(1, u) + f2 * P(2, u) + f3 * P(3, u);
}

// Puts the inertia force of the nodal masses on the right-hand side. It acts against the ground
// acceleration, hence the subtraction: a mass of 2 and agX = 3 take 6 off the x unknown. Rotations
// get nothing here.
void NODE_GROUND_LOAD_CON(const int& period, const double& agX, const double& agY, const double& agZ,
                          Vec1<double> r, const DynamicModel& model, const ParameterRecord& parameter)
{
    for (int node = 1; node <= parameter.n_point; ++node) {
        const NodeData& nd = model.nodes(node);
        const double m = model.mass_of(node, period);
        double F[3] = {m * agX, m * agY, m * agZ};
        if (parameter.n_local_coord != 0 && nd.local_coord != 0) {
            const auto R = mat3(model.local_systems, nd.local_coord);
            double l[3];
            // The unknowns of a node with a local system run along its own axes, so the force is
            // turned by the transpose of R before it is stored.
            for (int i = 1; i <= 3; ++i) l[i - 1] = R(1, i) * F[0] + R(2, i) * F[1] + R(3, i) * F[2];
            for (int c = 0; c < 3; ++c) F[c] = l[c];
        }
        for (int c = 0; c < 3; ++c) {
            const int u = nd.dof[static_cast<std::size_t>(c)];
            if (u > 0) r(u) -= F[c];
        }
    }
}

// Does for distributed member masses what NODE_GROUND_LOAD_CON does for nodal ones. Each 12 x 12
// member mass is multiplied by the ground acceleration at both ends, so rotational unknowns can
// receive a load as well.
void MEMBER_GROUND_LOAD_CON(const int& period, const double& agX, const double& agY, const double& agZ,
                            Vec1<double> r, const DynamicModel& model, const ParameterRecord& parameter)
{
    const double ag[3] = {agX, agY, agZ};
    for (int k = 1; k <= parameter.n_member; ++k) {
        const MemberData& mb = model.members(k);
        // Compared in single precision: a mass too small for a float, such as 1e-50, becomes 0
        // there and the member is skipped.
        if (static_cast<float>(element_mass(model.elements(mb.element), period)) == 0.0f) continue;
        double g[12] = {};
        for (int end = 0; end < 2; ++end) {
            const NodeData& nd = model.nodes(end == 0 ? mb.node_i : mb.node_j);
            if (parameter.n_local_coord != 0 && nd.local_coord != 0) {
                const auto R = mat3(model.local_systems, nd.local_coord);
                // The acceleration must be in the axes of the end's own node, and the two ends may
                // have different ones. Places 0 to 2 are the translations of end i and 6 to 8
                // those of end j; the rotations in between and after stay 0.
                for (int i = 1; i <= 3; ++i) g[6 * end + i - 1] = R(1, i) * ag[0] + R(2, i) * ag[1] + R(3, i) * ag[2];
            } else {
                for (int c = 0; c < 3; ++c) g[6 * end + c] = ag[c];
            }
        }
        const auto M = mat12(model.member_mass, k);
        for (int p = 1; p <= 12; ++p) {
            const int u = mb.end_unknowns[static_cast<std::size_t>(p - 1)];
            if (u <= 0) continue;
            double s = 0.0;
            for (int q = 1; q <= 12; ++q) s += M(p, q) * g[q - 1];
            r(u) -= s;
        }
    }
}

// Picks the frequencies of the reference modes from a file in the omeg_d form, already open on
// INPUT_UNIT, with one table for each period. The second frequency is filled only for damping type
// 3.
void READ_DAMPING_FREQUENCIES_CON(const int& n_damp_type, const int& n_damp_1, const int& n_damp_2,
                                  double& OMG1_1, double& OMG1_2, double& OMG2_1, double& OMG2_2, int& fail)
{
    fail = 0;
    OMG1_1 = OMG1_2 = OMG2_1 = OMG2_2 = 0.0;
    for (int table = 1; table <= 2; ++table) {
        std::string line;
        recio::Result r = recio::try_read_line(INPUT_UNIT, line);
        if (r.end()) return;   // a file of one table leaves the period-2 frequencies at 0
        int32_t count = 0;
        // The count is cut out of the first six columns, because the line also holds the number of
        // nodes. A blank or shorter line is handled by the min, which keeps substr within it.
        if (!r.ok() || !recio::try_read_string(line.substr(0, std::min<std::size_t>(line.size(), 6)), "(I6)", count).ok() || count < 0) {
            log_text(" err: omeg_d のモード数が読めない。");
            fail = 1;
            return;
        }
        // Skips the heading line between the count and the modes.
        if (!recio::try_read_line(INPUT_UNIT, line).ok()) {
            fail = 1;
            return;
        }
        const int needed = n_damp_type == 3 ? std::max(n_damp_1, n_damp_2) : n_damp_1;
        if (n_damp_1 < 1 || needed > count || (n_damp_type == 3 && n_damp_2 < 1)) {
            log("(A,2I6,A,I6)", " err: 減衰の基準モード番号が omeg_d のモード数を超えている。", n_damp_1, n_damp_2,
                "  モード数:", count);
            fail = 1;
            return;
        }
        // Goes through all the lines even after the wanted modes are found, since the second table
        // starts right after the last one. The mode is told by its place in the table, not by the
        // number read.
        for (int k = 1; k <= count; ++k) {
            int32_t mode = 0;
            double v[6] = {0, 0, 0, 0, 0, 0};
            const bool read = recio::try_read(INPUT_UNIT, "*", mode, v[0], v[1], v[2], v[3], v[4], v[5]).ok();
            if (read && !casehub::all_finite(v)) casehub::log_non_finite(INPUT_UNIT);
            if (!read || !casehub::all_finite(v)) {
                log_text(" err: omeg_d の読み込みエラー");
                fail = 1;
                return;
            }
            double& first = table == 1 ? OMG1_1 : OMG2_1;
            double& second = table == 1 ? OMG1_2 : OMG2_2;
            if (k == n_damp_1) first = v[0];
            if (n_damp_type == 3 && k == n_damp_2) second = v[0];
        }
    }
}

// Finds a0 and a1 so that the ratio (a0 / w + a1 * w) / 2 fits the given values, with the same
// formulas as mode_results uses. For another type h1 and h2 are taken as the coefficients
// themselves. It returns false, leaving a0 and a1 alone, where a frequency of 0 or two equal ones
// would divide by zero.
bool rayleigh(int type, double h1, double h2, double w1, double w2, double& a0, double& a1)
{
    switch (type) {
    case 1:
        a0 = 2.0 * h1 * w1;
        a1 = 0.0;
        return true;
    case 2:
        if (w1 == 0.0) return false;
        a1 = 2.0 * h1 / w1;
        a0 = 0.0;
        return true;
    case 3: {
        const double D = w2 * w2 - w1 * w1;
        if (D == 0.0) return false;
        a0 = 2.0 * w1 * w2 * (h1 * w2 - h2 * w1) / D;
        a1 = 2.0 * (h2 * w2 - h1 * w1) / D;
        return true;
    }
    default:
        a0 = h1;
        a1 = h2;
        return true;
    }
}

// Replaces the damping ratios in p by Rayleigh coefficients in the same fields. For types 1 to 3
// it must therefore run once per setting of p, as a second call would take the coefficients for
// ratios.
void SET_RAYLEIGH_DAMPING_CON(NewmarkRecord& p, int& fail)
{
    log_blank(2);
    log("(A,I4)", "レーリー減衰", p.n_damp_type);
    fail = 0;
    double w11 = 0.0, w12 = 0.0, w21 = 0.0, w22 = 0.0;
    READ_DAMPING_FREQUENCIES_CON(p.n_damp_type, p.n_damp_1, p.n_damp_2, w11, w12, w21, w22, fail);
    if (fail != 0) return;
    log("*", "Newmark_P.alf1_1:", p.bet1_1);
    log("*", "Newmark_P.alf1_2:", p.bet1_2);
    log("*", "Newmark_P.alf2_1:", p.bet2_1);
    log("*", "Newmark_P.alf2_2:", p.bet2_2);
    log("*", "Newmark_P.n_damp_1:", p.n_damp_1);
    log("*", "Newmark_P.n_damp_2:", p.n_damp_2);
    log("*", "OMG1_1:", w11);
    log("*", "OMG1_2:", w12);
    log("*", "OMG2_1:", w21);
    log("*", "OMG2_2:", w22);
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    // Both periods are worked out in local variables first, so a failure in either leaves p
    // unchanged. With just one table in the file the period-2 frequencies are 0, and types 2 and 3
    // fail here.
    if (!rayleigh(p.n_damp_type, p.bet1_1, p.bet1_2, w11, w12, a0, a1) ||
        !rayleigh(p.n_damp_type, p.bet2_1, p.bet2_2, w21, w22, b0, b1)) {
        fail = 1;
        return;
    }
    p.bet1_1 = a0;
    p.bet1_2 = a1;
    p.bet2_1 = b0;
    p.bet2_2 = b1;
    // The same labels as above, now with the coefficients, so the log shows the values before and
    // after.
    log("*", "Newmark_P.alf1_1:", p.bet1_1);
    log("*", "Newmark_P.alf1_2:", p.bet1_2);
    log("*", "Newmark_P.alf2_1:", p.bet2_1);
    log("*", "Newmark_P.alf2_2:", p.bet2_2);
}

}  // namespace con
