/*
 * Moves the force limits with their delay data, and the semi-active settings, between two
 * formatted text files and the program's tables. Four functions do the file work on LimitFile and
 * SemiActiveFile; around them, one set of callers copies to and from ActiveControlTables in double
 * precision and another to and from single-precision arrays. Readers give 0 for data read, 1 for
 * no usable file and 2 for a file that is refused, and callers copy data out only on 0. When the
 * semi-active file gives nothing, its readers fill in built-in values instead. Both files go
 * through the same unit, so one must be closed before the other is opened.
 */
#include "dynsolve/core/activecontrol/control_limits.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr const char* INT_ROW = "(100I8)";
constexpr const char* REAL_ROW = "(100F12.4)";
// The first 100 limits share a record with the controller number and the rest follow 100 to a
// record, so 250 limits take three records. F12.4 keeps four decimals: 12.34567 comes back as
// 12.3457.
constexpr const char* LIMIT_ROW = "(I4,100F12.4/(100F12.4))";
// Used for reading four values at a time. Its field widths must stay equal to those of the
// (I4,4F16.6) in write_semiactive_file, or the columns no longer line up.
constexpr const char* SEMI_ROW = "(I4,8F16.6)";
constexpr const char* LIMIT_FILE = "アクティブ制御制限用ファイル";
constexpr const char* SEMI_FILE = "セミアクティブ免震用ファイル";

// False covers both a missing file and a failed open, which the callers report alike as 1.
bool open_kind(int kind, recio::Status status)
{
    std::string path;
    KIND_FILE_PATH(path, kind);
    if (status == recio::Status::Old && !recio::exists(path)) return false;
    // A writer replaces the file whole: a failed write leaves the old one.
    const bool atomic = status == recio::Status::Replace;
    return recio::try_open(ACT_FILE_UNIT, path, {status, recio::Form::Formatted, recio::Access::ReadWrite, atomic})
        .ok();
}

// The text continues a sentence that the caller starts with the file's name, as do the other texts
// stored in why.
std::string other_count(int32_t in_file, int32_t expected)
{
    return "の制御器数 " + std::to_string(in_file) + " が解析の制御器数 " + std::to_string(expected) + " と違います";
}

// Turns a number counted from 1 into a vector offset. The argument must be at least 1, since 0
// would wrap round to a huge offset.
std::size_t at(int32_t c) { return std::size_t(c - 1); }

}  // namespace

// The argument is the law number plus 1. Outside 2 to 5 the result is SemiActiveDefaults as it
// initialises itself. For r = 3 (law 2) the result has p = 0.4, 10000, 0 and T = 1.
SemiActiveDefaults semiactive_defaults(int32_t r)
{
    // Kept in single precision and widened afterwards, so the double is that of 0.85f, not of
    // 0.85. Double literals here would shift the results slightly.
    const float mr[4] = {0.087f, 0.85f, 9.95f, 0.8f};
    SemiActiveDefaults d;
    if (r < 2 || r > 5) return d;
    for (int k = 0; k < 4; ++k) d.mr[k] = double(mr[k]);
    const float p[5][3] = {{0, 0, 0}, {0, 0, 0}, {0.4f, 10000.0f, 0}, {0.55f, 0, 10000.0f}, {0.08f, 0, 10000.0f}};
    for (int k = 0; k < 3; ++k) d.p[k] = double(p[r - 1][k]);
    // Gives 0, 1, 2, 3 for r = 2, 3, 4, 5.
    d.T = r <= 2 ? 0 : r - 2;
    return d;
}

// With limit_counts given, the caller's counts set how many limits are read per controller and the
// file's own counts are only stored in f; with null the file's counts are used. On status 2, f may
// be partly filled and why says what was wrong.
int32_t read_limit_file(int32_t expected_nc, const std::vector<int32_t>* limit_counts, LimitFile& f,
                        std::string& why)
{
    f = LimitFile{};
    if (!open_kind(KIND_ACT_LM, recio::Status::Old)) return 1;
    int32_t status = 0;
    try {
        recio::read(ACT_FILE_UNIT, "(I8,F12.8)", f.NC, f.dt);
        // Checked before the rows are sized, because their lengths follow from NC.
        if (f.NC != expected_nc) {
            why = other_count(f.NC, expected_nc);
            status = 2;
        } else {
            const std::size_t nc = std::size_t(std::max(f.NC, 0));
            f.counts.assign(nc, 0);
            f.steps = f.types = f.counts;
            f.loss.assign(nc, 0.0);
            recio::read(ACT_FILE_UNIT, INT_ROW, f.counts);
            recio::read(ACT_FILE_UNIT, INT_ROW, f.steps);
            recio::read(ACT_FILE_UNIT, INT_ROW, f.types);
            recio::read(ACT_FILE_UNIT, REAL_ROW, f.loss);
            const std::vector<int32_t>& counts = limit_counts ? *limit_counts : f.counts;
            // All counts are checked before a limit row is read: a negative count cast to size_t
            // would ask for an enormous vector.
            for (int32_t c = 1; c <= f.NC && status == 0; ++c) {
                if (f.steps[at(c)] < 0) {
                    why = "の遅延ステップ数が負です 制御器:" + std::to_string(c);
                    status = 2;
                } else if (at(c) >= counts.size() || counts[at(c)] < 0 ||
                           counts[at(c)] > ACT_MAX_LIMIT_SLOTS) {
                    why = "の制御力数が範囲外です 制御器:" + std::to_string(c);
                    status = 2;
                }
            }
            for (int32_t c = 1; c <= f.NC && status == 0; ++c) {
                int32_t number = 0;
                // A controller with count 0 still has a record of its own, holding just its
                // number, so it must be read to stay in step.
                std::vector<double> limits(std::size_t(counts[at(c)]), 0.0);
                recio::read(ACT_FILE_UNIT, LIMIT_ROW, number, limits);
                f.limits.push_back(std::move(limits));
            }
        }
    } catch (const recio::Error& e) {
        why = "が読めません 行:" + std::to_string(e.record());
        status = 2;
    }
    recio::close(ACT_FILE_UNIT);
    return status;
}

// Needs at least NC entries in f.limits. Returns 0 when written, 1 on failure.
int32_t write_limit_file(const LimitFile& f)
{
    if (!open_kind(KIND_ACT_LM, recio::Status::Replace)) return 1;
    try {
        recio::write(ACT_FILE_UNIT, "(I8,F12.8)", f.NC, f.dt);
        recio::write(ACT_FILE_UNIT, INT_ROW, f.counts);
        recio::write(ACT_FILE_UNIT, INT_ROW, f.steps);
        recio::write(ACT_FILE_UNIT, INT_ROW, f.types);
        recio::write(ACT_FILE_UNIT, REAL_ROW, f.loss);
        for (int32_t c = 1; c <= f.NC; ++c) recio::write(ACT_FILE_UNIT, LIMIT_ROW, c, f.limits[at(c)]);
        // Closed inside the try, so an error raised while closing also ends in the delete and the
        // result 1.
        recio::close(ACT_FILE_UNIT);
    } catch (const recio::Error&) {
        recio::close(ACT_FILE_UNIT, recio::Dispose::Delete);
        return 1;
    }
    return 0;
}

// Returns 0 with f filled, 1 when the file cannot be opened or holds no controllers, 2 when it is
// refused or unreadable, with the reason in why.
int32_t read_semiactive_file(int32_t expected_nc, SemiActiveFile& f, std::string& why)
{
    f = SemiActiveFile{};
    if (!open_kind(KIND_ACT_MN, recio::Status::Old)) return 1;
    int32_t status = 0;
    try {
        recio::read(ACT_FILE_UNIT, "(I4)", f.NC);
        // A file stating 0 controllers counts as no file, even when 0 are expected, so the callers
        // go to the built-in values without an error message.
        if (f.NC == 0) {
            status = 1;
        } else if (f.NC != expected_nc) {
            why = other_count(f.NC, expected_nc);
            status = 2;
        } else {
            // Read whole before anything is stored: a short file leaves the
            // tables on the built-in values, not half replaced.
            f.ints.resize(std::size_t(f.NC));
            f.rows.resize(std::size_t(f.NC));
            for (int32_t c = 1; c <= f.NC; ++c) {
                int32_t row = 0;
                // The eight values of a controller lie in one array: offsets 0 to 3 are row 1,
                // offsets 4 to 7 row 2.
                std::span<double> row1(f.rows[at(c)].data(), 4), row2(f.rows[at(c)].data() + 4, 4);
                recio::read(ACT_FILE_UNIT, "(5I4)", f.ints[at(c)]);
                recio::read(ACT_FILE_UNIT, SEMI_ROW, row, row1);
                recio::read(ACT_FILE_UNIT, SEMI_ROW, row, row2);
            }
            // An MR damper whose force ignores the current (a1 = a2 = 0)
            // cannot be commanded: the current of its law is 0 / 0. The
            // all-zero set of a controller without a law stays allowed.
            for (int32_t c = 1; c <= f.NC && status == 0; ++c) {
                const auto& v = f.ints[at(c)];
                const auto& mr = f.rows[at(c)];
                // Integers 0 and 4 are the controller kind and the semi-active type. A kind 2
                // entry with type 0 and values 0.087, 0.85, 0, 0 is refused; with all four at 0 it
                // passes.
                const bool damper = v[0] == 2 && v[4] >= 0 && (mr[0] != 0.0 || mr[1] != 0.0);
                if (damper && mr[2] == 0.0 && mr[3] == 0.0) {
                    why = "のMRダンパー係数 a1, a2 が共に0です 制御器:" + std::to_string(c);
                    status = 2;
                }
            }
        }
    } catch (const recio::Error& e) {
        why = "が読めません 行:" + std::to_string(e.record());
        status = 2;
    }
    recio::close(ACT_FILE_UNIT);
    return status;
}

// The counterpart of read_semiactive_file: one record of integers and two numbered rows per
// controller. With NC = 0 it writes the count alone, which the reader then reports as 1.
int32_t write_semiactive_file(const SemiActiveFile& f)
{
    if (!open_kind(KIND_ACT_MN, recio::Status::Replace)) return 1;
    try {
        recio::write(ACT_FILE_UNIT, "(I4)", f.NC);
        for (int32_t c = 1; c <= f.NC; ++c) {
            const auto& r = f.rows[at(c)];
            recio::write(ACT_FILE_UNIT, "(5I4)", f.ints[at(c)]);
            recio::write(ACT_FILE_UNIT, "(I4,4F16.6)", 1, r[0], r[1], r[2], r[3]);
            recio::write(ACT_FILE_UNIT, "(I4,4F16.6)", 2, r[4], r[5], r[6], r[7]);
        }
        recio::close(ACT_FILE_UNIT);
    } catch (const recio::Error&) {
        recio::close(ACT_FILE_UNIT, recio::Dispose::Delete);
        return 1;
    }
    return 0;
}

// Sets the tables to no delay and no limits first, so they hold usable values when the file is
// absent or refused. dt_file and the delay summary in n are written only on status 0.
void READ_CONTROL_LIMITS(ActiveControlCounts& n, ActiveControlTables& t, double& dt_file, int32_t& status)
{
    const int32_t NC = n.NC;
    std::vector<int32_t> n_m;
    for (int32_t c = 1; c <= NC; ++c) {
        ControllerRecord& r = t.controllers(c);
        r.delay_steps = 0;
        r.delay_type = 0;
        t.PowerLossTime[at(c)] = 0.0;
        // Runs to nact rather than n_m, so slots beyond the controller's own actuators are cleared
        // too.
        for (int32_t k = 1; k <= n.nact; ++k) t.ForceLimit(k, c) = 0.0;
        n_m.push_back(r.n_m);
    }
    LimitFile f;
    std::string why;
    // Passing n_m makes each limit row exactly as long as the controller's actuator count, which
    // keeps the copy loop further down within f.limits.
    status = read_limit_file(NC, &n_m, f, why);
    if (status == 2) log_text(std::string(" エラー：") + LIMIT_FILE + " " + why);
    if (status != 0) return;
    dt_file = f.dt;

    log_text("制御器数  増分時間(sec)");
    log_format("(I8,F12.8)", NC, f.dt);
    log_text("各制御器情報(1-制御器数");
    log_text("各制御器制御力数");
    log_format(INT_ROW, f.counts);
    log_text("制御遅延型　0;なし 1：連続型  2:ステップ型");
    log_format(INT_ROW, f.types);
    log_text("遅延ステップ数");
    log_format(INT_ROW, f.steps);
    log_text("電源喪失時刻(sec)");
    log_format(REAL_ROW, f.loss);
    log_text(std::string("制御器番号　制御器各アクチュエータの制限耐力") + "  :0は制限なしを意味する");
    n.continuous_delay = 0;
    n.max_delay_steps = 0;
    for (int32_t c = 1; c <= NC; ++c) {
        ControllerRecord& r = t.controllers(c);
        r.delay_steps = f.steps[at(c)];
        r.delay_type = f.types[at(c)];
        t.PowerLossTime[at(c)] = f.loss[at(c)];
        // One controller of type 1 is enough to set the flag for the whole analysis.
        if (r.delay_type == 1) n.continuous_delay = 1;
        // The largest step count whatever the delay type: 3, 0 and 5 steps give 5.
        n.max_delay_steps = std::max(n.max_delay_steps, r.delay_steps);
        for (int32_t k = 1; k <= r.n_m; ++k) t.ForceLimit(k, c) = f.limits[at(c)][at(k)];
        log_format("(I10,100F12.4/(10X,100F12.4))", c, f.limits[at(c)]);
    }
}

// Gathers the tables into a LimitFile before the file is touched, then logs what was written. A
// limit of 0 is stored as it is and means no limit.
void WRITE_CONTROL_LIMITS(const ActiveControlCounts& n, const ActiveControlTables& t, const double& dt,
                          int32_t& status)
{
    log_text("新規制御ファイルの設定");
    LimitFile f;
    f.NC = n.NC;
    f.dt = dt;
    for (int32_t c = 1; c <= n.NC; ++c) {
        const ControllerRecord& r = t.controllers(c);
        f.counts.push_back(r.n_m);
        f.steps.push_back(r.delay_steps);
        f.types.push_back(r.delay_type);
        f.loss.push_back(t.PowerLossTime[at(c)]);
        f.limits.emplace_back();
        for (int32_t k = 1; k <= r.n_m; ++k) f.limits.back().push_back(t.ForceLimit(k, c));
    }
    status = write_limit_file(f);
    if (status != 0) {
        log_text("");
        log_text("出力エラー：アクティブ制御制限用ファイル");
        log_text("");
        return;
    }
    log_format("(I8,F12.8)", f.NC, dt);
    log_format(INT_ROW, f.counts);
    log_format(INT_ROW, f.steps);
    log_format(REAL_ROW, f.loss);
    for (int32_t c = 1; c <= f.NC; ++c) log_format(LIMIT_ROW, c, f.limits[at(c)]);
}

// Status 1 and 2 still leave the parameters filled, from the built-in values, so a non-zero status
// tells where they came from. Only status 2 logs an error.
void READ_SEMIACT_SETTINGS(const ActiveControlCounts& n, ActiveControlTables& t, int32_t& status)
{
    const int32_t NC = n.NC;
    SemiActiveFile f;
    std::string why;
    status = read_semiactive_file(NC, f, why);
    if (status == 2) log_text(std::string(" エラー：") + SEMI_FILE + " " + why);
    if (status == 0) {
        for (int32_t c = 1; c <= NC; ++c) {
            const auto& v = f.ints[at(c)];
            for (int i = 1; i <= 4; ++i) t.SemiActiveSetting(i, c) = v[at(i)];
            t.SemiActiveType[at(c)] = v[4];
            for (int r = 1; r <= 2; ++r)
                for (int k = 1; k <= 4; ++k) t.SemiActiveParams(r, k, c) = f.rows[at(c)][at(4 * (r - 1) + k)];
            log_format("(5I4)", v);
            for (int r = 1; r <= 2; ++r)
                log_format("(I4,4F16.6)", r, t.SemiActiveParams(r, 1, c), t.SemiActiveParams(r, 2, c),
                           t.SemiActiveParams(r, 3, c), t.SemiActiveParams(r, 4, c));
        }
        return;
    }

    log_format("(A,I4)", "免震ファイルがない場合 nx=", NC);
    for (int32_t c = 1; c <= NC; ++c) {
        // Overwrites the caller's fourth setting; the first three stay and choose the defaults
        // below.
        t.SemiActiveSetting(4, c) = 1;
        const int32_t kind = t.SemiActiveSetting(1, c), law = t.SemiActiveSetting(2, c);
        // Kind 2 with law 3 gives 4; another kind, or a law outside 0 to 4, gives 1, for which
        // semiactive_defaults returns its untouched initial values.
        const int32_t r = (kind == 2 && law >= 0 && law <= 4) ? law + 1 : 1;
        log_format("(A,5I4)", "免震コントロール", r, t.SemiActiveSetting(1, c), t.SemiActiveSetting(2, c),
                   t.SemiActiveSetting(3, c), t.SemiActiveSetting(4, c));
        const SemiActiveDefaults d = semiactive_defaults(r);
        t.SemiActiveType[at(c)] = d.T;
        for (int k = 1; k <= 4; ++k) t.SemiActiveParams(1, k, c) = d.mr[k - 1];
        // Starts at column 2, so column 1 of the second row keeps the value it had.
        for (int k = 2; k <= 4; ++k) t.SemiActiveParams(2, k, c) = d.p[k - 2];
        log_format("(4I4)", c, r, kind, law);
        for (int row = 1; row <= 2; ++row)
            log_format("(I4,4F14.6)", row, t.SemiActiveParams(row, 1, c), t.SemiActiveParams(row, 2, c),
                       t.SemiActiveParams(row, 3, c), t.SemiActiveParams(row, 4, c));
    }
}

void WRITE_SEMIACT_SETTINGS(const ActiveControlCounts& n, const ActiveControlTables& t, int32_t& status)
{
    SemiActiveFile f;
    f.NC = n.NC;
    for (int32_t c = 1; c <= n.NC; ++c) {
        // The type goes last, at offset 4, where the readers look for it.
        f.ints.push_back({t.SemiActiveSetting(1, c), t.SemiActiveSetting(2, c), t.SemiActiveSetting(3, c),
                          t.SemiActiveSetting(4, c), t.SemiActiveType[at(c)]});
        std::array<double, 8> rows{};
        for (int r = 1; r <= 2; ++r)
            for (int k = 1; k <= 4; ++k) rows[at(4 * (r - 1) + k)] = t.SemiActiveParams(r, k, c);
        f.rows.push_back(rows);
    }
    status = write_semiactive_file(f);
}

// The single-precision counterpart of READ_CONTROL_LIMITS. The presets, with actuator_counts as
// the counts, remain when the result is not 0; on 0 the file's own counts replace them. The reason
// for a refusal is not logged.
void READ_ACT_LIMIT_FILE(const int32_t& NC, Vec1<const int32_t> actuator_counts, Table2<int32_t>& records,
                         Vec1<float> loss, Vec1<float> limit_list, int32_t& result)
{
    for (int32_t c = 1; c <= NC; ++c) {
        records(1, std::size_t(c)) = actuator_counts(std::size_t(c));
        records(2, std::size_t(c)) = 0;
        records(3, std::size_t(c)) = 0;
        loss(std::size_t(c)) = 0.0f;
    }
    for (std::size_t i = 1; i <= limit_list.size(); ++i) limit_list(i) = 0.0f;
    LimitFile f;
    std::string why;
    result = read_limit_file(NC, nullptr, f, why);
    if (result != 0) return;
    std::size_t total = 0;
    for (int32_t count : f.counts) total += std::size_t(count);
    // Tested before the first copy, so a list that is too short leaves the presets whole.
    if (total > limit_list.size()) {
        result = 2;
        return;
    }
    std::size_t slot = 0;
    for (int32_t c = 1; c <= NC; ++c) {
        records(1, std::size_t(c)) = f.counts[at(c)];
        records(2, std::size_t(c)) = f.steps[at(c)];
        records(3, std::size_t(c)) = f.types[at(c)];
        loss(std::size_t(c)) = float(f.loss[at(c)]);
        // Limits are packed without gaps, controller after controller: counts 2 and 3 fill slots 1
        // to 2 and 3 to 5. A reader of the list must add up the counts to find a controller.
        for (double x : f.limits[at(c)]) limit_list(++slot) = float(x);
    }
}

void WRITE_ACT_LIMIT_FILE(const int32_t& NC, Vec1<const float> limit_list, Vec1<const float> loss,
                          const Table2<int32_t>& records, const double& dt, int32_t& result)
{
    LimitFile f;
    f.NC = NC;
    f.dt = dt;
    std::size_t slot = 0;
    for (int32_t c = 1; c <= NC; ++c) {
        const int32_t count = records(1, std::size_t(c));
        // Refuses counts that do not fit the packed list. The file has not been opened yet, so the
        // existing one stays as it is.
        if (count < 0 || slot + std::size_t(count) > limit_list.size()) {
            result = 1;
            return;
        }
        f.counts.push_back(count);
        f.steps.push_back(records(2, std::size_t(c)));
        f.types.push_back(records(3, std::size_t(c)));
        f.loss.push_back(double(loss(std::size_t(c))));
        f.limits.emplace_back();
        for (int32_t k = 1; k <= count; ++k) f.limits.back().push_back(double(limit_list(++slot)));
    }
    result = write_limit_file(f);
}

// Like READ_SEMIACT_SETTINGS in single precision, except that without a usable file settings is
// only read: its fourth entry is not set to 1.
void READ_SEMIACT_ISO_FILE(const int32_t& NC, Table2<int32_t>& settings, Vec1<int32_t> types,
                           Table3<float>& params, int32_t& result)
{
    SemiActiveFile f;
    std::string why;
    result = read_semiactive_file(NC, f, why);
    if (result == 0) {
        for (int32_t c = 1; c <= NC; ++c) {
            for (int i = 1; i <= 4; ++i) settings(std::size_t(i), std::size_t(c)) = f.ints[at(c)][at(i)];
            types(std::size_t(c)) = f.ints[at(c)][4];
            for (int r = 1; r <= 2; ++r)
                for (int k = 1; k <= 4; ++k)
                    params(std::size_t(r), std::size_t(k), std::size_t(c)) = float(f.rows[at(c)][at(4 * (r - 1) + k)]);
        }
        return;
    }
    for (int32_t c = 1; c <= NC; ++c) {
        const int32_t kind = settings(1, std::size_t(c)), law = settings(2, std::size_t(c));
        const int32_t r = (kind == 2 && law >= 0 && law <= 4) ? law + 1 : 1;
        const SemiActiveDefaults d = semiactive_defaults(r);
        types(std::size_t(c)) = d.T;
        for (int k = 1; k <= 4; ++k) params(1, std::size_t(k), std::size_t(c)) = float(d.mr[k - 1]);
        // Column 1 of row 2 is left as the caller passed it, and is also what the log line below
        // shows.
        for (int k = 2; k <= 4; ++k) params(2, std::size_t(k), std::size_t(c)) = float(d.p[k - 2]);
        for (int row = 1; row <= 2; ++row)
            log_format("(I4,4F14.6)", row, params(std::size_t(row), 1, std::size_t(c)),
                       params(std::size_t(row), 2, std::size_t(c)), params(std::size_t(row), 3, std::size_t(c)),
                       params(std::size_t(row), 4, std::size_t(c)));
    }
}

void WRITE_SEMIACT_ISO_FILE(const int32_t& NC, const Table2<int32_t>& settings, Vec1<const int32_t> types,
                            const Table3<float>& params, int32_t& result)
{
    result = 1;
    // Without controllers nothing is written and the result is 1, so an existing file is kept.
    if (NC == 0) return;
    SemiActiveFile f;
    f.NC = NC;
    for (int32_t c = 1; c <= NC; ++c) {
        const std::size_t cc = std::size_t(c);
        f.ints.push_back({settings(1, cc), settings(2, cc), settings(3, cc), settings(4, cc), types(cc)});
        std::array<double, 8> rows{};
        for (int r = 1; r <= 2; ++r)
            for (int k = 1; k <= 4; ++k) rows[at(4 * (r - 1) + k)] = double(params(std::size_t(r), std::size_t(k), cc));
        f.rows.push_back(rows);
    }
    result = write_semiactive_file(f);
}

// Choice 1 deletes the limit file, any other value the semi-active one. A file that does not exist
// gives 1, the same as a failed delete.
void ERASE_ANALYSIS_INFO_FILE(const int32_t& choice, int32_t& result)
{
    result = 1;
    if (!open_kind(choice == 1 ? KIND_ACT_LM : KIND_ACT_MN, recio::Status::Old)) return;
    // The deletion happens through the close, which is why the file is opened first.
    result = recio::try_close(ACT_FILE_UNIT, recio::Dispose::Delete).ok() ? 0 : 1;
}

// k is the law number, 1 to 4, and these four laws share the same values. Another k passes 0 on
// and returns the initial values of SemiActiveDefaults.
void MR_DAMPER_DEFAULTS(const int32_t& k, float& C0, float& a0, float& a1, float& a2)
{
    const SemiActiveDefaults d = semiactive_defaults(k >= 1 && k <= 4 ? k + 1 : 0);
    C0 = float(d.mr[0]);
    a0 = float(d.mr[1]);
    a1 = float(d.mr[2]);
    a2 = float(d.mr[3]);
}

// Unlike the damper values, these depend on the law: k = 1 gives 0, 0, 0 and k = 4 gives 0.08, 0,
// 10000. They belong in columns 2 to 4 of the second parameter row.
void CONTROL_TYPE_DEFAULTS(const int32_t& k, float& p2, float& p3, float& p4)
{
    const SemiActiveDefaults d = semiactive_defaults(k >= 1 && k <= 4 ? k + 1 : 0);
    p2 = float(d.p[0]);
    p3 = float(d.p[1]);
    p4 = float(d.p[2]);
}

}  // namespace dyn
