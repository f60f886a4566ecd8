#include "consolesolvers/common/run.h"

#include <new>
#include <stdexcept>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "consolesolvers/common/log.h"
#include "platform/sys/command_line.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace con {

namespace {
// The reason of the run's own stop, until run_console_program reports it.
std::string own_stop_reason;
}  // namespace

int stop_with_reason(int code, const std::string& reason)
{
    own_stop_reason = reason;
    return code;
}

int console_main(int argc, char** argv, const char* program, const char* version, const char* about, int (*body)())
{
    const std::string usage = std::string(about) +
                              "\n"
                              "Options:\n"
                              "  --help     print this text and exit\n"
                              "  --version  print the version and exit\n"
                              "\n"
                              "Exit status: 0 when the analysis ended normally; 1 when it stopped (the\n"
                              "reason on standard error and in the log); 2 for an argument it does not\n"
                              "take.\n";
    if (const auto answered = sys::answer_command_line(argc, argv, program, version, usage.c_str())) return *answered;
    sys::restart_with_env_default("OMP_WAIT_POLICY", "passive", argv);
    return body();
}

int refuse_without_results(const ResultUnits& units)
{
    for (const int open : units.open)
        if (open == 1) return CODE_OK;
    return stop_with_reason(CODE_NO_RESULT_FILES,
                            "エラー：書き込み可能な結果ファイルがありません。ケースの結果ファイルを書き込み可能にしてください。");
}

int error_stop(int code, bool with_message)
{
    if (with_message) ERROR_MESSAGE_BY_CODE_CON(code);
    return code;
}

namespace {

// The result files the run opened but wrote nothing to hold no result of
// theirs (the fibre records of a run without fibres): they are discarded,
// the old file left as it was, and their kinds are neither replaced nor
// stamped, so that no empty file passes for results. The log names each.
// Only a run that stored steps (its displacements, kind 38, hold one)
// judges so: one that stored none keeps its empty step files, which say so.
void drop_unwritten_results(ResultUnits& units)
{
    bool stored = false;
    for (std::size_t i = 0; i < units.open.size(); ++i)
        if (units.open[i] == 1 && units.kind[i] == 38) stored = recio::record_of(units.unit[i]) > 0;
    if (!stored) return;
    for (std::size_t i = 0; i < units.open.size(); ++i) {
        if (units.open[i] != 1 || recio::record_of(units.unit[i]) != 0) continue;
        (void)recio::try_close(units.unit[i], recio::Dispose::Delete);
        log_text(" この解析はこの結果を出力しないため、書かず、タイムスタンプも付けない: " +
                 trimmed(CaseFiles.kind(units.kind[i]).name));
        units.open[i] = 0;
        units.kind[i] = 0;
        units.unit[i] = 0;
    }
}

}  // namespace

int end_block(const std::string& ctl_path, int analysis_code)
{
    drop_unwritten_results(result_units);
    const ResultUnits written = result_units;
    std::string title;
    std::vector<int> flags(KIND_COUNT);
    const auto file_event = [] {
        if (after_commit_event) after_commit_event();
    };
    // The stamps of the kinds to be replaced are cleared before the first
    // rename and set after the last: a run that dies among the renames
    // leaves files without stamps, never new and old files under the old
    // stamps. A case control file that cannot be rewritten stops the run
    // before the first, so that the old results stay with their stamps.
    int will_stamp = 0;
    CLEAR_OUTPUT_KINDS_CON(written, analysis_code, will_stamp);
    if (will_stamp) {
        const recio::Result w = casehub::can_write_case_control_file(trimmed(ctl_path), CONTROL_UNIT);
        if (!w.ok()) {
            log_text(" NFILE: open err ");
            log_text(" " + w.message);
            return error_stop(CODE_CONTROL_REWRITE);
        }
        // Each load that a rewrite follows is held to it: another writer's
        // rewrite in between would be dropped by this one.
        const casehub::CaseControlHold hold(trimmed(ctl_path));
        if (!hold) return stop_with_reason(CODE_CONTROL_REWRITE, hold.result().message);
        int mode = 0;
        CTL_REGISTRY_IO_CON(mode, ctl_path, title, flags, KIND_COUNT);
        if (mode == -1) return error_stop(CODE_CONTROL_REWRITE, true);
        int cleared = 0;
        CLEAR_OUTPUT_KINDS_CON(written, analysis_code, cleared);
        mode = 1;
        CTL_REGISTRY_IO_CON(mode, ctl_path, title, flags, KIND_COUNT);
        if (mode == -1) return error_stop(CODE_CONTROL_REWRITE);
        file_event();
    }
    close_result_files(result_units, true);
    result_units.reset();
    log("*", " ファイルのクローズ ok");
    const casehub::CaseControlHold hold(trimmed(ctl_path));
    if (!hold) return stop_with_reason(CODE_CONTROL_REWRITE, hold.result().message);
    int mode = 0;
    CTL_REGISTRY_IO_CON(mode, ctl_path, title, flags, KIND_COUNT);
    if (mode == -1) return error_stop(CODE_CONTROL_REWRITE, true);
    int changed = 0;
    STAMP_OUTPUT_KINDS_CON(written, analysis_code, changed);
    log("*", " ファイルのタイムスタンプ ok", ctl_path);
    if (changed) {
        mode = 1;
        CTL_REGISTRY_IO_CON(mode, ctl_path, title, flags, KIND_COUNT);
        if (mode == -1) return error_stop(CODE_CONTROL_REWRITE);
        file_event();
    }
    return CODE_OK;
}

int run_console_program(const char* program, const char* log_name, const std::function<int()>& body)
{
    const std::string log_path = sys::join_path(sys::current_folder(), log_name);
    const recio::Result opened = recio::try_open(
        LOG_UNIT, log_name, {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    if (!opened.ok()) {
        text::print_err(std::string(program) + ": the log " + log_path + " cannot be written: " +
                        opened.message + "\n");
        return 1;
    }
    int code = 0;
    bool stopped = true;
    std::string reason;
    own_stop_reason.clear();
    bool own_reason = false;   // the run's own reason also goes to standard error
    try {
        code = body();
        stopped = code != CODE_OK;
        if (stopped) reason = own_stop_reason;
        own_reason = !reason.empty();
    } catch (const recio::Error& e) {
        code = -1;
        reason = e.what();
    } catch (const std::bad_alloc&) {
        code = -1;
        reason = "not enough memory for the model's arrays";
    } catch (const std::length_error&) {
        code = -1;
        reason = "the model's counts are too large for its arrays";
    } catch (const std::exception& e) {
        code = -1;
        reason = e.what();
    }
    if (stopped) {
        close_result_files(result_units, false);
        result_units.reset();
        recio::close(HANDOFF_UNIT);
        recio::close(CONTROL_UNIT);
        recio::close(INPUT_UNIT);
        recio::try_close(SCRATCH_UNIT, recio::Dispose::Delete);
        // The log itself may be what failed (a full disk): then standard
        // error carries the reason, since the log cannot.
        std::string log_failure;
        try {
            if (!reason.empty()) log_text(" " + reason);
            log("(A,I6)", " 計算を中止しました。エラーコード:", code);
        } catch (const recio::Error& e) {
            log_failure = e.what();
        }
        const recio::Result closed = recio::try_close(LOG_UNIT);
        if (log_failure.empty() && !closed.ok()) log_failure = closed.message;
        // The terminal speaks the user's language; the log keeps its own
        // Japanese line above.
        const bool japanese = sys::japanese_environment();
        std::string line = std::string(program) + (japanese ? ": 計算を中止しました（エラーコード " : ": the run stopped (error code ") +
                           std::to_string(code) + (japanese ? "）。" : ").");
        if (log_failure.empty()) {
            if (own_reason) line += " " + reason;
            line += japanese ? "ログ: " + log_path : " Log: " + log_path;
        } else {
            if (!reason.empty() && reason != log_failure) line += " " + reason + (japanese ? "。" : ".");
            line += japanese ? " ログ " + log_path + " に書けません: " + log_failure
                             : " The log " + log_path + " cannot be written: " + log_failure;
        }
        text::print_err(line + "\n");
        return 1;
    }
    // A log cut short at its end leaves the results whole: they stand, and
    // standard error says what the log lacks.
    const recio::Result closed = recio::try_close(LOG_UNIT);
    if (!closed.ok())
        text::print_err(std::string(program) +
                        (sys::japanese_environment() ? ": ログ " + log_path + " の終わりが書けません: "
                                                     : ": the end of the log " + log_path + " cannot be written: ") +
                        closed.message + "\n");
    return 0;
}

}  // namespace con
