#include "dynsolve/core/activecontrol/control_limits.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "dynsolve/core/casefiles/case_files.h"
#include "dynsolve/core/log/message_log.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

constexpr const char* INT_ROW = "(100I8)";
constexpr const char* REAL_ROW = "(100F12.4)";
constexpr const char* LIMIT_ROW = "(I4,100F12.4/(100F12.4))";
constexpr const char* SEMI_ROW = "(I4,8F16.6)";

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

void refuse(const char* file, const std::string& why)
{
    log_text(std::string(" エラー：") + file + " " + why);
}

}  // namespace

SemiActiveDefaults semiactive_defaults(int32_t r)
{
    const float mr[4] = {0.087f, 0.85f, 9.95f, 0.8f};
    SemiActiveDefaults d;
    if (r < 2 || r > 5) return d;
    for (int k = 0; k < 4; ++k) d.mr[k] = double(mr[k]);
    const float p[5][3] = {{0, 0, 0}, {0, 0, 0}, {0.4f, 10000.0f, 0}, {0.55f, 0, 10000.0f}, {0.08f, 0, 10000.0f}};
    for (int k = 0; k < 3; ++k) d.p[k] = double(p[r - 1][k]);
    d.T = r <= 2 ? 0 : r - 2;
    return d;
}

void READ_CONTROL_LIMITS(ActiveControlCounts& n, ActiveControlTables& t, double& dt_file, int32_t& status)
{
    const int32_t NC = n.NC;
    auto clear = [&] {
        for (int32_t c = 1; c <= NC; ++c) {
            t.controllers(c).delay_steps = 0;
            t.controllers(c).delay_type = 0;
            t.PowerLossTime[std::size_t(c - 1)] = 0.0;
            for (int32_t k = 1; k <= n.nact; ++k) t.ForceLimit(k, c) = 0.0;
        }
    };
    clear();
    status = 0;
    if (!open_kind(KIND_ACT_LM, recio::Status::Old)) {
        status = 1;
        return;
    }
    const char* file = "アクティブ制御制限用ファイル";
    int32_t nc_file = 0;
    std::vector<int32_t> counts, steps, types;
    std::vector<double> loss;
    try {
        recio::read(ACT_FILE_UNIT, "(I8,F12.8)", nc_file, dt_file);
        if (nc_file != NC) {
            recio::close(ACT_FILE_UNIT);
            refuse(file, "の制御器数 " + std::to_string(nc_file) + " が解析の制御器数 " + std::to_string(NC) +
                             " と違います");
            status = 2;
            return;
        }
        counts.assign(std::size_t(NC), 0);
        steps = types = counts;
        loss.assign(std::size_t(NC), 0.0);
        recio::read(ACT_FILE_UNIT, INT_ROW, counts);
        recio::read(ACT_FILE_UNIT, INT_ROW, steps);
        recio::read(ACT_FILE_UNIT, INT_ROW, types);
        recio::read(ACT_FILE_UNIT, REAL_ROW, loss);
        for (int32_t c = 1; c <= NC; ++c) {
            if (steps[std::size_t(c - 1)] < 0) {
                recio::close(ACT_FILE_UNIT);
                refuse(file, "の遅延ステップ数が負です 制御器:" + std::to_string(c));
                status = 2;
                return;
            }
        }
        for (int32_t c = 1; c <= NC; ++c) {
            int32_t number = 0;
            std::vector<double> limits(std::size_t(std::max(t.controllers(c).n_m, 0)), 0.0);
            recio::read(ACT_FILE_UNIT, LIMIT_ROW, number, limits);
            for (int32_t k = 1; k <= t.controllers(c).n_m; ++k) t.ForceLimit(k, c) = limits[std::size_t(k - 1)];
        }
        recio::close(ACT_FILE_UNIT);
    } catch (const recio::Error& e) {
        recio::close(ACT_FILE_UNIT);
        clear();
        refuse(file, "が読めません 行:" + std::to_string(e.record()));
        status = 2;
        return;
    }

    log_text("制御器数  増分時間(sec)");
    log_format("(I8,F12.8)", NC, dt_file);
    log_text("各制御器情報(1-制御器数");
    log_text("各制御器制御力数");
    log_format(INT_ROW, counts);
    log_text("制御遅延型　0;なし 1：連続型  2:ステップ型");
    log_format(INT_ROW, types);
    log_text("遅延ステップ数");
    log_format(INT_ROW, steps);
    log_text("電源喪失時刻(sec)");
    log_format(REAL_ROW, loss);
    log_text(std::string("制御器番号　制御器各アクチュエータの制限耐力") + "  :0は制限なしを意味する");
    n.continuous_delay = 0;
    n.max_delay_steps = 0;
    for (int32_t c = 1; c <= NC; ++c) {
        ControllerRecord& r = t.controllers(c);
        r.delay_steps = steps[std::size_t(c - 1)];
        r.delay_type = types[std::size_t(c - 1)];
        t.PowerLossTime[std::size_t(c - 1)] = loss[std::size_t(c - 1)];
        if (r.delay_type == 1) n.continuous_delay = 1;
        n.max_delay_steps = std::max(n.max_delay_steps, r.delay_steps);
        std::vector<double> limits;
        for (int32_t k = 1; k <= r.n_m; ++k) limits.push_back(t.ForceLimit(k, c));
        log_format("(I10,100F12.4/(10X,100F12.4))", c, limits);
    }
}

void WRITE_CONTROL_LIMITS(const ActiveControlCounts& n, const ActiveControlTables& t, const double& dt,
                          int32_t& status)
{
    log_text("新規制御ファイルの設定");
    status = 0;
    if (!open_kind(KIND_ACT_LM, recio::Status::Replace)) {
        log_text("");
        log_text("出力エラー：アクティブ制御制限用ファイル");
        log_text("");
        status = 1;
        return;
    }
    const int32_t NC = n.NC;
    std::vector<int32_t> counts, steps, types;
    std::vector<double> loss;
    for (int32_t c = 1; c <= NC; ++c) {
        counts.push_back(t.controllers(c).n_m);
        steps.push_back(t.controllers(c).delay_steps);
        types.push_back(t.controllers(c).delay_type);
        loss.push_back(t.PowerLossTime[std::size_t(c - 1)]);
    }
    try {
        recio::write(ACT_FILE_UNIT, "(I8,F12.8)", NC, dt);
        recio::write(ACT_FILE_UNIT, INT_ROW, counts);
        recio::write(ACT_FILE_UNIT, INT_ROW, steps);
        recio::write(ACT_FILE_UNIT, INT_ROW, types);
        recio::write(ACT_FILE_UNIT, REAL_ROW, loss);
        for (int32_t c = 1; c <= NC; ++c) {
            std::vector<double> limits;
            for (int32_t k = 1; k <= t.controllers(c).n_m; ++k) limits.push_back(t.ForceLimit(k, c));
            recio::write(ACT_FILE_UNIT, LIMIT_ROW, c, limits);
        }
        recio::close(ACT_FILE_UNIT);
    } catch (const recio::Error&) {
        recio::close(ACT_FILE_UNIT, recio::Dispose::Delete);
        log_text("");
        log_text("出力エラー：アクティブ制御制限用ファイル");
        log_text("");
        status = 1;
        return;
    }
    log_format("(I8,F12.8)", NC, dt);
    log_format(INT_ROW, counts);
    log_format(INT_ROW, steps);
    log_format(REAL_ROW, loss);
}

void READ_SEMIACT_SETTINGS(const ActiveControlCounts& n, ActiveControlTables& t, int32_t& status)
{
    const int32_t NC = n.NC;
    status = 0;
    if (open_kind(KIND_ACT_MN, recio::Status::Old)) {
        const char* file = "セミアクティブ免震用ファイル";
        try {
            int32_t nc_file = 0;
            recio::read(ACT_FILE_UNIT, "(I4)", nc_file);
            if (nc_file != 0 && nc_file != NC) {
                refuse(file, "の制御器数 " + std::to_string(nc_file) + " が解析の制御器数 " + std::to_string(NC) +
                                 " と違います");
                status = 2;
            } else if (nc_file != 0) {
                // Read whole before anything is stored: a short file leaves the
                // tables on the built-in values, not half replaced.
                std::vector<int32_t> ints(std::size_t(5 * NC));
                std::vector<double> rows(std::size_t(8 * NC));
                for (int32_t c = 0; c < NC; ++c) {
                    int32_t row = 0;
                    std::span<int32_t> five(ints.data() + 5 * c, 5);
                    std::span<double> row1(rows.data() + 8 * c, 4), row2(rows.data() + 8 * c + 4, 4);
                    recio::read(ACT_FILE_UNIT, "(5I4)", five);
                    recio::read(ACT_FILE_UNIT, SEMI_ROW, row, row1);
                    recio::read(ACT_FILE_UNIT, SEMI_ROW, row, row2);
                }
                // An MR damper whose force ignores the current (a1 = a2 = 0)
                // cannot be commanded: the current of its law is 0 / 0. The
                // all-zero set of a controller without a law stays allowed.
                for (int32_t c = 1; c <= NC; ++c) {
                    const int32_t* v = ints.data() + 5 * (c - 1);
                    const double* mr = rows.data() + 8 * (c - 1);
                    const bool damper = v[0] == 2 && v[4] >= 0 && (mr[0] != 0.0 || mr[1] != 0.0);
                    if (damper && mr[2] == 0.0 && mr[3] == 0.0) {
                        refuse(file, "のMRダンパー係数 a1, a2 が共に0です 制御器:" + std::to_string(c));
                        status = 2;
                    }
                }
                for (int32_t c = 1; c <= NC && status == 0; ++c) {
                    const int32_t* v = ints.data() + 5 * (c - 1);
                    for (int i = 1; i <= 4; ++i) t.SemiActiveSetting(i, c) = v[i - 1];
                    t.SemiActiveType[std::size_t(c - 1)] = v[4];
                    for (int r = 1; r <= 2; ++r)
                        for (int k = 1; k <= 4; ++k)
                            t.SemiActiveParams(r, k, c) = rows[std::size_t(8 * (c - 1) + 4 * (r - 1) + k - 1)];
                    log_format("(5I4)", v[0], v[1], v[2], v[3], v[4]);
                    for (int r = 1; r <= 2; ++r)
                        log_format("(I4,4F16.6)", r, t.SemiActiveParams(r, 1, c), t.SemiActiveParams(r, 2, c),
                                   t.SemiActiveParams(r, 3, c), t.SemiActiveParams(r, 4, c));
                }
                if (status == 0) {
                    recio::close(ACT_FILE_UNIT);
                    return;
                }
            }
        } catch (const recio::Error& e) {
            refuse(file, "が読めません 行:" + std::to_string(e.record()));
            status = 2;
        }
        recio::close(ACT_FILE_UNIT);
    }

    log_format("(A,I4)", "免震ファイルがない場合 nx=", NC);
    for (int32_t c = 1; c <= NC; ++c) {
        t.SemiActiveSetting(4, c) = 1;
        const int32_t kind = t.SemiActiveSetting(1, c), law = t.SemiActiveSetting(2, c);
        const int32_t r = (kind == 2 && law >= 0 && law <= 4) ? law + 1 : 1;
        log_format("(A,5I4)", "免震コントロール", r, t.SemiActiveSetting(1, c), t.SemiActiveSetting(2, c),
                   t.SemiActiveSetting(3, c), t.SemiActiveSetting(4, c));
        const SemiActiveDefaults d = semiactive_defaults(r);
        t.SemiActiveType[std::size_t(c - 1)] = d.T;
        for (int k = 1; k <= 4; ++k) t.SemiActiveParams(1, k, c) = d.mr[k - 1];
        for (int k = 2; k <= 4; ++k) t.SemiActiveParams(2, k, c) = d.p[k - 2];
        log_format("(4I4)", c, r, kind, law);
        for (int row = 1; row <= 2; ++row)
            log_format("(I4,4F14.6)", row, t.SemiActiveParams(row, 1, c), t.SemiActiveParams(row, 2, c),
                       t.SemiActiveParams(row, 3, c), t.SemiActiveParams(row, 4, c));
    }
    if (status == 0) status = 1;
}

void WRITE_SEMIACT_SETTINGS(const ActiveControlCounts& n, const ActiveControlTables& t, int32_t& status)
{
    status = 0;
    if (!open_kind(KIND_ACT_MN, recio::Status::Replace)) {
        status = 1;
        return;
    }
    try {
        recio::write(ACT_FILE_UNIT, "(I4)", n.NC);
        for (int32_t c = 1; c <= n.NC; ++c) {
            recio::write(ACT_FILE_UNIT, "(5I4)", t.SemiActiveSetting(1, c), t.SemiActiveSetting(2, c),
                         t.SemiActiveSetting(3, c), t.SemiActiveSetting(4, c), t.SemiActiveType[std::size_t(c - 1)]);
            for (int r = 1; r <= 2; ++r)
                recio::write(ACT_FILE_UNIT, "(I4,4F16.6)", r, t.SemiActiveParams(r, 1, c),
                             t.SemiActiveParams(r, 2, c), t.SemiActiveParams(r, 3, c), t.SemiActiveParams(r, 4, c));
        }
        recio::close(ACT_FILE_UNIT);
    } catch (const recio::Error&) {
        recio::close(ACT_FILE_UNIT, recio::Dispose::Delete);
        status = 1;
    }
}

}  // namespace dyn
