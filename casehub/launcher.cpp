// casehub/launcher.cpp
#include "casehub/launcher.h"

#include "casehub/case_lock.h"
#include "casehub/checks.h"
#include "casehub/file_kinds.h"
#include "casehub/handoff.h"
#include "casehub/registry.h"
#include "platform/proc/proc.h"
#include "platform/sys/sys.h"

#include <array>

namespace casehub {
namespace {

// Captions of the start routines' failure messages.
constexpr const char* STATIC = "Static Analysis";
constexpr const char* DYNAMIC = "Dynamic Analysis";
constexpr const char* ACTIVE = "Dynamic Analysis with Active Control";
constexpr const char* TRAINING_STATIC = "Static Analysis by Training Processing";
constexpr const char* TRAINING_DYNAMIC = "Dynamic Analysis by Training Processing";
// The fibre modeller's own display name.
constexpr const char* FIBER = "Fiber Data";

//  id     type  program          caption                                   excl.  retry  sub     fibre
constexpr StartCommand COMMANDS[] = {
    {32773, 1, "Statsolve", STATIC, true, false, "", false},
    {32796, 2, "Statsolve", STATIC, true, false, "", false},
    {32797, 3, "Statsolve", STATIC, true, false, "", false},
    {32798, 4, "Statsolve", STATIC, true, false, "", false},
    {32799, 5, "Statsolve", STATIC, true, false, "", false},
    {32838, 2, "Statiter", STATIC, false, false, "", false},
    {32839, 4, "Statiter", STATIC, false, false, "", false},
    {32868, 1, "Statpar", STATIC, true, false, "", false},
    {32774, 6, "Dynsolve", DYNAMIC, true, false, "", false},
    {32800, 7, "Dynsolve", DYNAMIC, true, false, "", false},
    {32801, 8, "Dynsolve", DYNAMIC, true, false, "", false},
    {32802, 9, "Dynsolve", DYNAMIC, true, false, "", false},
    {32803, 10, "Dynsolve", DYNAMIC, true, false, "", false},
    {32845, 7, "Dynsolve", DYNAMIC, true, false, "", false},
    {32870, 7, "Dynpar", DYNAMIC, true, false, "", false},
    {32906, 6, "Dynactive", ACTIVE, true, false, "", false},
    {32905, 7, "Dynactive", ACTIVE, true, false, "", false},
    {32848, 8, "Dynactive", ACTIVE, true, false, "", false},
    {32849, 9, "Dynactive", ACTIVE, true, false, "", false},
    {32850, 10, "Dynactive", ACTIVE, true, false, "", false},
    {32855, 11, "Toolglen", TRAINING_STATIC, false, false, "", false},
    {32856, 12, "Toolholm", TRAINING_STATIC, false, false, "", false},
    {32857, 13, "Toolisle", TRAINING_DYNAMIC, false, false, "", false},
    {32858, 14, "Tooljett", TRAINING_DYNAMIC, false, false, "", false},
    {32777, 1, "Statview", "Presentation of Static Analysis", true, false, "", false},
    {32778, 1, "Dynview", "Presentation of Dynamic Analysis", true, false, "", false},
    {32898, 1, "Dynviewactive", "Presentation of Dynamic Analysis with Active Control", true, false, "", false},
    {32833, 1, "Reportgen", "Reporter", true, false, "", false},
    // The three builders each write the case's structure: one at a time,
    // as the start mark allows, so that none saves over another's model.
    {32804, 1, "Shearmodel", "New Creation of Model", true, true, "", false},
    {32805, 1, "Planemodel", "Modification of Model", true, true, "", false},
    {32860, 1, "Modelwork", "Member Section Planning", true, true, "ia32", false},
    {32827, 1, "Toolcove", FIBER, false, false, "", true},
    {32846, 0, "Sinegen", "Creation SinWave", false, false, "", false},
    {32872, 0, "Sinegen", "Creation SinWave", false, false, "", false},
    {32876, 0, "Sinegenalt", "Creation SinWave", false, false, "", false},
    {32851, 0, "Quakegen", "Creation Artificial Seismic Wave", false, false, "", false},
    {32852, 0, "Specan", "Analysis of Responce Spectrum", false, false, "", false},
    {32881, 0, nullptr, "非定常パワースぺクトルの解析", false, false, "", false},
    {32874, 0, "Recconv", "Creation Recconv", false, false, "", false},
    {32819, 0, "Quakegen", "Design of Earthquake Motion", false, false, "", false},
    {32821, 0, "Respview", "Simulation of Member's Dynamic Characteristic", false, false, "", false},
    {32824, 0, "Specan", "Analysis of Earthquake Waves", false, false, "", false},
};

// Stands in when the context carries no starter of its own, turning the process layer's result
// into the StartAttempt shape that a test's replacement returns too.
StartAttempt start_by_proc(const std::string& program, const std::vector<std::string>& args)
{
    const proc::StartResult r = proc::start_program(program, args);
    return StartAttempt{r.ok, r.message};
}

// An empty sink drops the text, so callers report without testing for a callback first. The
// default caption "" leaves the box with the application's title.
void show(const MessageSink& sink, const std::string& text, const std::string& caption = "")
{
    if (sink) sink(text, caption);
}

// After a start that did not happen, the case goes back to taking a start;
// a release that fails is reported, as the case then stays marked.
void release(const std::string& ctl_path, const MessageSink& sink)
{
    // The release loads the case control file again and sets only the second flag of kind 100 back
    // to 1. It returns 0 as well when there is no file or no kind 100 entry, so a message appears
    // only for a real failure, whose reason it has left in CaseFileTable.error.
    if (release_start_mark(ctl_path) != 0)
        show(sink, MSG_START_MARK_NOT_CLEARED + CaseFileTable.error);
}

}  // namespace

const char* const MSG_MODULE_EXCLUSION =
    "多重モジュール選択エラー\n他のモジュールを閉じてから起動してください。";
const char* const MSG_START_MARK_NOT_CLEARED = "Error! The start mark of the case could not be cleared.\n";

// The pointer leads into the constant table, so it stays valid for the whole run and nobody frees
// it.
const StartCommand* find_start_command(int id)
{
    for (const StartCommand& c : COMMANDS)
        if (c.id == id) return &c;
    return nullptr;
}

std::span<const StartCommand> start_commands() { return COMMANDS; }

std::string module_missing_message(const std::string& caption)
{
    return "Sorry! This module [ " + caption + " ] can not use for no integratiatin in the system.";
}

int check_module_exclusion(const std::string& ctl_path, const MessageSink& message)
{
    // Operation 10 fills the title and flags on a successful load, but nothing here reads them.
    // The marking works on the shared CaseFileTable instead.
    std::string title(NAME_WIDTH, ' ');
    std::vector<int> flags(KIND_COUNT, 0);
    const int length = static_cast<int>(ctl_path.size());
    // The test and the mark are one step: held from the load to the
    // rewrite, no second start comes between them.
    const CaseControlHold hold(ctl_path);
    if (!hold) {
        show(message, "Error! The start can not be marked in the case control file.\n" + hold.result().message);
        return 2;
    }
    // The operation number is also the result: the call replaces 10 with 0 for a loaded file,
    // REGISTRY_NEW_TABLE when there is none, -1 when the second flag of kind 100 is already 0, or
    // an error code. Unlike operation 0, it does not refuse on the first flag.
    int op = 10;
    CTL_REGISTRY_OP(op, ctl_path, length, title, flags, KIND_COUNT);
    if (op == -1) {
        show(message, MSG_MODULE_EXCLUSION);
        return 1;
    }
    // A case without a control file is accepted: operation 10 has then built a new table in memory
    // only, and the marking below writes it to disk.
    if (op != 0 && op != REGISTRY_NEW_TABLE) {
        show(message, "Error! The case control file can not be read.\n" + CaseFileTable.error);
        return 2;
    }
    // This relies on the table operation 10 has just loaded or built: it sets the second flag of
    // kind 100 to 0, keeps the first, and rewrites the whole file. On success the number stays 2;
    // on failure it becomes an error code and the flags in memory go back.
    op = 2;
    CTL_REGISTRY_OP(op, ctl_path, length, title, flags, KIND_COUNT);
    if (op != 2) {
        show(message, "Error! The start can not be marked in the case control file.\n" + CaseFileTable.error);
        return 2;
    }
    return 0;
}

LaunchResult run_start_command(int id, const LaunchContext& context)
{
    const StartCommand* command = find_start_command(id);
    if (!command) return LaunchResult::UnknownCommand;
    const MessageSink& message = context.message;
    // Tested ahead of everything else, so a command without a program needs no open case and
    // leaves neither a mark nor a hand-off file behind.
    if (!command->program) {
        show(message, module_missing_message(command->caption));
        return LaunchResult::StartFailed;
    }

    // The type decides two steps, this check and the hand-off file. Command 32796 has type 2, so
    // it needs a case and hands over 2; command 32846 has type 0 and skips both.
    const bool needs_case = command->analysis_type > 0;
    if (needs_case) {
        const CheckOutcome out = require_control_file(context.case_state);
        if (out.refused) {
            show(message, out.message, out.caption);
            return LaunchResult::NoCase;
        }
    }

    // The test comes before the hand-off file is written, so that a refused
    // start never rewrites the file a started program may still be reading.
    bool marked = false;
    if (command->exclusion) {
        const int r = check_module_exclusion(context.ctl_path, message);
        // Both refusals return while `marked` is still false. Releasing here would clear the mark
        // that belongs to the program already started on the case. The message has been shown by
        // then.
        if (r == 1) return LaunchResult::ExclusionRefused;
        if (r != 0) return LaunchResult::MarkFailed;
        marked = true;
    }

    if (needs_case) {
        const recio::Result r = write_handoff_file(handoff_file_path(), command->analysis_type, context.ctl_path);
        if (!r) {
            show(message, "Error! The hand-off file can not be written, so the program is not started.\n" + r.message);
            if (marked) release(context.ctl_path, message);
            return LaunchResult::HandoffFailed;
        }
    }

    std::vector<std::string> args;
    if (command->fiber_argument) {
        std::string name;
        // One byte is added because the call keeps the last byte of the given length free, so a
        // name of full NAME_WIDTH still fits. The name comes from CaseFileTable as it stands, and
        // a blank one comes back empty and passes no argument.
        CTL_KIND_FILE_NAME(name, static_cast<int>(NAME_WIDTH) + 1, KIND_FIBERM);
        if (!name.empty()) args.push_back(name);
    }

    const Starter start = context.start ? context.start : Starter(start_by_proc);
    const std::string program = command->program;
    bool started = start(program, args).ok;
    // Only after the start by name has failed, and with the same arguments. With an install folder
    // set, Modelwork is tried as ia32/Modelwork below it, while Shearmodel, whose subfolder is "",
    // is tried directly in it.
    if (!started && command->install_retry && !context.install_folder.empty()) {
        std::string folder = context.install_folder;
        if (*command->install_subfolder) folder = sys::join_path(folder, command->install_subfolder);
        started = start(sys::join_path(folder, program), args).ok;
    }
    // After a successful start the mark stays set, which is what makes the next command with
    // exclusion refuse this case.
    if (started) return LaunchResult::Started;

    // The mark goes first, so the case can take a start again before the message is shown. If the
    // release fails too, its message precedes this one.
    if (marked) release(context.ctl_path, message);
    show(message, module_missing_message(command->caption));
    return LaunchResult::StartFailed;
}

}  // namespace casehub
