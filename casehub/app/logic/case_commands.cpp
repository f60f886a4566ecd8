// casehub/app/logic/case_commands.cpp
#include "casehub/app/logic/case_commands.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "casehub/case_lock.h"
#include "casehub/checks.h"
#include "casehub/registry.h"
#include "casehub/session.h"
#include "platform/text/text.h"

namespace casehub::app {

namespace {

// Runs one registry operation and returns the mode as the call left it, since `op` goes in as the
// request and comes back as the outcome. The title and flags are scratch and are dropped; what
// callers use afterwards is the shared CaseFileTable, including its `error` text.
int registry_op(int op, const std::string& path)
{
    std::string title;
    std::vector<int> flags(100, 0);
    CTL_REGISTRY_OP(op, path, static_cast<int>(path.size()), title, flags, 100);
    return op;
}

// Takes path P as the current control file.
void take(CaseSession& s, const std::string& path)
{
    // "/data/a/x.ctl" gives the name "x.ctl" and the folder "/data/a/". The trailing slash is kept
    // because copy_case builds its target by plain appending. A path without a slash gives an
    // empty folder.
    const std::size_t slash = path.rfind('/');
    s.file_name = slash == std::string::npos ? path : path.substr(slash + 1);
    s.case_folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    s.title = std::string(TITLE_PREFIX) + s.file_name;
    CTL_SET_CASE_FOLDER(s.case_folder, static_cast<int>(s.case_folder.size()));
    // `held`, `held_path` and `ctl_state` are left alone here. Callers rely on this: after a take,
    // release_held_case still finds the previous case.
    s.view->ctl_path = path;
}

std::string file_name_of(const std::string& path)
{
    // A path that ends in '/' yields "", which the new-case commands then pass to the blank-name
    // check.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A writer's stamp: the date in 8 digits, a blank, "/" and the time as
// hh:mm:ss (the control-data writer's and the solvers' form).
bool is_stamp(std::string_view s)
{
    // The length test comes first so that the indexes up to 17 are valid. "12345678 /12:34:56" is
    // exactly 18 characters and passes; text after the 18th character is not looked at.
    if (s.size() < 18 || s[8] != ' ' || s[9] != '/' || s[12] != ':' || s[15] != ':') return false;
    // Only the digits are checked, not their ranges, so an hour of 99 still counts as a stamp.
    for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 16, 17})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::string in_use_message(const std::string& path, bool japanese)
{
    if (!japanese) return "Error: \"" + path + "\"\nis in use already. Choose another control file.";
    return "エラー「" + path + "」は\n既に使用されています。他のコントロールファイルを指定してください";
}

}  // namespace

std::string mark_not_cleared_message(const std::string& path, const std::string& reason, bool japanese)
{
    if (japanese)
        return "「" + path + "」の使用中の印を消せませんでした。\n" + reason +
               "\n次にこのケースを開くとき、印を消すかどうか尋ねます。";
    return "The in-use mark of \"" + path + "\" could not be cleared:\n" + reason +
           "\nThe next open of the case asks whether to clear it.";
}

std::string release_held_case(CaseSession& s)
{
    // With nothing held the answer is "", the same as a clean release, so callers need not test
    // `held` first.
    if (!s.held) return {};
    std::string reason;
    {
        // One hold spans both the load and the write of the marks, and it ends with this block,
        // before the keep is let go.
        const CaseControlHold hold(s.held_path);
        if (!hold) {
            // The load must come first so that op 4 works on this case and not on whichever case
            // the shared table held. If the load fails, op 4 is not run. Op 4 succeeds only when
            // it comes back as 4.
            reason = hold.result().message;
        } else if (registry_op(0, s.held_path) == REGISTRY_UNREADABLE || registry_op(4, s.held_path) != 4) {
            reason = CaseFileTable.error;
        }
    }
    // The keep and the session's hold are dropped even when the marks could not be cleared. The
    // mark left in the file then has no keeper, which open_case recognises and asks about.
    let_case_go(s.held_path);
    // Copied before `held_path` is cleared, because the message still has to name the case.
    const std::string path = s.held_path;
    s.held = false;
    s.held_path.clear();
    return reason.empty() ? std::string() : mark_not_cleared_message(path, reason, s.japanese);
}

std::string stale_mark_question(const std::string& path, bool japanese)
{
    if (japanese)
        return "「" + path + "」には\n使用中の印がありますが、今これを使っているプログラムはありません\n" +
               "（これを開いていたVARDOが印を消さずに終了しました）。\n印を消してこのケースを開きますか？";
    return "\"" + path + "\"\nis marked in use, but no program holds it now:\nthe Casehub that held it ended " +
           "without giving it back.\nClear the mark and open the case?";
}

bool open_case(CaseSession& s, const std::string& path, const Sink& message, bool tell)
{
    // The result decides the path taken below: 0 is a free case, -1 a marked one, and other values
    // are refused. The load also fills CaseFileTable, whose `error` explains an unreadable file.
    const int loaded = registry_op(0, path);
    if (loaded == REGISTRY_UNREADABLE) {
        message(CaseFileTable.error, "");
        return false;
    }
    if (loaded == -1) {
        // Held, by a running Casehub (this one too), or by a mark that
        // nothing keeps any more.
        if (case_keeper(path).kept) {
            message(in_use_message(path, s.japanese), "");
            return false;
        }
        // No second box follows a No: the question has already told the user about the mark.
        if (!s.ask || !s.ask(stale_mark_question(path, s.japanese))) return false;
    } else if (loaded != 0) {
        message(in_use_message(path, s.japanese), "");
        return false;
    }
    // Kept from here on, so that a second Casehub that read the mark in
    // the meantime is refused.
    if (const recio::Result kept = keep_case(path); !kept) {
        message(in_use_message(path, s.japanese) + "\n" + kept.message, "");
        return false;
    }
    // Each refusal above returns before this line, so a failed open leaves the session and the
    // case held so far as they were.
    take(s, path);
    if (const std::string m = release_held_case(s); !m.empty()) message(m, "");
    {
        const CaseControlHold hold(path);
        // Loaded again because release_held_case may have put the previous case into the shared
        // table. Both the marking by op 3 and open_summary need the new case there.
        registry_op(0, path);
        // A mark that cannot be written is reported but does not stop the open; the case is
        // already kept and goes on to count as held.
        if (!hold) message(rewrite_failed_message(hold.result().message), "");
        else if (registry_op(3, path) == REGISTRY_WRITE_FAILED) message(rewrite_failed_message(CaseFileTable.error), "");
    }
    s.view->ctl_state = 1;
    if (tell) message(open_summary(path, s.japanese), "");
    // Set after release_held_case, which resets both fields.
    s.held = true;
    s.held_path = path;
    return true;
}

std::string open_summary(const std::string& path, bool japanese)
{
    const auto pick = [japanese](const char* ja, const char* en) { return japanese ? ja : en; };
    const CaseTable& t = CaseFileTable;
    std::string out = path + "\n";
    // A negative stored length is raised to 0, and substr cuts one that is too long. A title of
    // blanks alone trims to "" and shows as "(none)".
    const std::string title(text::rtrim(t.title.substr(0, std::size_t(std::max(t.title_length, 0)))));
    out += std::string(pick("タイトル：", "Title: ")) + (title.empty() ? pick("（なし）", "(none)") : title.c_str()) + "\n";
    struct Line {
        int kind;
        const char* japanese;
        const char* english;
    };
    // The structure data, then what each analysis writes first of all.
    const Line lines[] = {{1, "構造データ", "Structure data"},
                          {43, "固有値解析の結果", "Eigenvalue results"},
                          {38, "動的解析の結果", "Time-history results"},
                          {22, "静的解析の結果", "Static results"}};
    for (const Line& l : lines) {
        const CaseFileEntry& e = t.entry(l.kind);
        out += pick(l.japanese, l.english);
        out += pick("：", ": ");
        // This test also guards the cast of `length` further down: a negative length turned into a
        // size would take the whole name field.
        if (e.flag_a == -1 || e.length <= 0) {
            out += pick("ケースにありません", "not in the case");
            out += "\n";
            continue;
        }
        out += std::string(text::rtrim(e.name.substr(0, std::size_t(e.length))));
        // With an error code, a path that cannot be examined counts as not there instead of
        // throwing.
        std::error_code ec;
        const bool there = std::filesystem::is_regular_file(text::os_path(t.file_path(l.kind)), ec);
        // The first 18 characters are as much as is_stamp looks at. "12345678 /12:34:56 abc" is
        // shown as "12345678 /12:34:56"; a description that trims to fewer characters is shown as
        // having no date.
        const std::string stamp(text::rtrim(e.description.substr(0, std::min<std::size_t>(e.description.size(), 18))));
        const bool dated = is_stamp(stamp);
        // Existence is tested before the stamp, so a stamp left in the table for a file that is
        // gone is not shown.
        if (!there) out += pick("（まだありません）", " (not written yet)");
        else if (dated) out += pick("（", " (written ") + stamp + pick("）", ")");
        else out += pick("（日付なし）", " (no date)");
        out += "\n";
    }
    // Drops the last line's newline. The text cannot be empty here, since it starts with the path
    // and a newline.
    out.pop_back();
    return out;
}

HandoffCase handoff_case(const std::string& file, bool japanese)
{
    HandoffCase out;
    if (!recio::exists(file)) return out;
    casehub::Session handed;
    if (const recio::Result r = handed.read_handoff(file); !r) {
        out.message = (japanese ? "エラー：引継ぎファイルが読み込めません。\n" : "Error: the hand-off file cannot be read.\n") +
                      r.message;
        return out;
    }
    // A reference into `handed`, valid as long as that local lives; the result takes its own copy
    // at the end.
    const std::string& ctl = handed.control_path;
    const std::string named = japanese ? "エラー：引継ぎファイル「" + file + "」が指すコントロールファイル"
                                       : "Error: the case control file that the hand-off file\n\"" + file + "\" names";
    if (ctl.empty()) {
        out.message = japanese ? "エラー：引継ぎファイル「" + file + "」はコントロールファイルを指していません（2行目が空白です）。"
                               : "Error: the hand-off file \"" + file + "\"\nnames no case control file (its line 2 is blank).";
        return out;
    }
    bool characters = true;
    (void)text::to_utf8(ctl, &characters);
    // The conversion is called for its flag alone. A name that is no valid text is refused here,
    // before it is used as a path.
    if (!characters) {
        out.message = japanese ? named + "の名前に、文字でないバイトがあります：\n" + ctl
                               : named + "\nholds bytes that are no character in its name:\n" + ctl;
        return out;
    }
    std::error_code ec;
    // One status serves both tests below. It follows links, so a link to a regular file passes,
    // while a folder exists but is refused by the second test.
    const std::filesystem::file_status st = std::filesystem::status(text::os_path(ctl), ec);
    if (!std::filesystem::exists(st)) {
        out.message = japanese ? named + "\n「" + ctl + "」がありません。" : named + "\n\"" + ctl + "\" does not exist.";
        return out;
    }
    if (!std::filesystem::is_regular_file(st)) {
        out.message = japanese ? named + "\n「" + ctl + "」はファイルではありません。"
                               : named + "\n\"" + ctl + "\" is not a file.";
        return out;
    }
    // Set only after all the checks, so a result holds either a path or a message, not both.
    out.ctl_path = ctl;
    return out;
}

std::string copied_case_text(const std::string& from, const std::string& copy, bool japanese)
{
    const std::size_t slash = copy.rfind('/');
    const std::string folder = slash == std::string::npos ? copy : copy.substr(0, slash);
    if (japanese)
        return "ケース " + from + " はその場所では書き込まないため、\n" + folder +
               " にコピーしました。\n開いているのはこのコピーです。";
    return "The case " + from + " is not written where it lies;\nit was copied to " + folder +
           ",\nand the copy is open.";
}

DialogStart dialog_start(const CaseSession& s, const std::string& remembered)
{
    // The open case counts only when there is a view, its state is not -1 and its path is not
    // empty; otherwise the remembered path is used.
    const std::string& path = s.view && s.view->ctl_state != -1 && !s.view->ctl_path.empty() ? s.view->ctl_path
                                                                                               : remembered;
    const std::size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos) return {};
    // "/data/a/x.ctl" gives "/data/a" and "x.ctl". For "/x.ctl" the cut would leave "", which
    // means no folder, so the root is returned as "/".
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

std::string new_dialog_folder(const CaseSession& s, const std::string& current_folder)
{
    // The empty remembered path makes dialog_start answer for the open case alone.
    const std::string open = dialog_start(s, "").folder;
    return open.empty() ? current_folder : open;
}

bool copy_case(CaseSession& s, const CopyRequest& request, const std::function<bool(const std::string&)>& confirm,
               const Sink& message)
{
    if (const CheckOutcome need = require_control_file(s.view->ctl_state); need.refused) {
        message(need.message, need.caption);
        return false;
    }
    const std::string source = s.view->ctl_path;
    if (const CheckOutcome drive = check_case_drive(s.case_folder); drive.refused) {
        message(drive.message, drive.caption);
        return false;
    }
    if (request.new_name.empty()) {
        message(MSG_BLANK_NAME, "");
        message(" Error! Tthe file name is blank.", "");
        return false;
    }
    // The copy goes into the same folder, so an equal name would mean writing the case over
    // itself.
    if (request.new_name == s.file_name) {
        message(" Two file names are same. Sorry! The copy cannot do.", "");
        return false;
    }
    const std::string target = s.case_folder + request.new_name;
    if (!confirm(target)) return false;

    // The source as it stands, under its own marks; then the copy's table.
    std::string title;
    std::vector<int> flags(100, 0);
    int mode = 0;
    // The copy is made through the shared table: mode 0 loads the source into it, the title and
    // marks are changed there, and mode 1 below writes it under the target's path.
    CTL_REGISTRY_LOAD(mode, source, static_cast<int>(source.size()), title, flags, 100);
    if (mode == REGISTRY_UNREADABLE) {
        message(CaseFileTable.error, "");
        return false;
    }
    int set = 1, a = 0, b = 0, length = static_cast<int>(request.new_title.size());
    std::string new_title = request.new_title, unused;
    // Entry 0 carries the case's title; new_case stores a typed title through the same call.
    CTL_KIND_ENTRY(set, 0, a, new_title, length, b, unused);
    CTL_SET_OUTPUT_EXTENSION(request.extension.substr(0, 3));
    // The copy is held by this Casehub and no program runs on it.
    CaseFileEntry& marks = CaseFileTable.entry(KIND_S_CONT);
    // The table came from the source, marks included, so both flags have to be set after the load
    // and before the write.
    marks.flag_a = 0;
    marks.flag_b = 1;
    int write = 1;
    CTL_REGISTRY_LOAD(write, target, static_cast<int>(target.size()), title, flags, 100);
    // Up to here the session is unchanged, so after a failed write the source is still the current
    // case and still held.
    if (write == REGISTRY_WRITE_FAILED) {
        message(rewrite_failed_message(CaseFileTable.error), "");
        return false;
    }
    if (const std::string m = release_held_case(s); !m.empty()) message(m, "");
    take(s, target);
    // A failed keep is told but does not undo the copy, which is already written and current.
    if (const recio::Result kept = keep_case(target); !kept) message(kept.message, "");
    s.held = true;
    s.held_path = target;
    return true;
}

bool new_case(CaseSession& s, const std::string& path,
              const std::function<NewCaseAnswer(const std::string& title)>& confirm,
              const std::function<void()>& run_editors, const Sink& message)
{
    if (const CheckOutcome blank = check_blank_name(file_name_of(path)); blank.refused) {
        message(blank.message, blank.caption);
        return false;
    }
    // From here the session names the new path, while `held_path` names the previous case until
    // its release near the end.
    take(s, path);
    message(path, "");
    std::string title;
    std::vector<int> flags(100, 0);
    int mode = -1;
    CTL_REGISTRY_LOAD(mode, path, static_cast<int>(path.size()), title, flags, 100);
    // A load of mode -1 that succeeds leaves the mode as it came, which is
    // also the code of a failed write: only the table's reason tells them
    // apart.
    const bool failed = mode == REGISTRY_UNREADABLE || (mode == REGISTRY_WRITE_FAILED && !CaseFileTable.error.empty());
    // The flow goes on after this box. The later rewrites each reload the file and report for
    // themselves when they cannot.
    if (failed) message(rewrite_failed_message(CaseFileTable.error), "");
    const CaseTable& t = CaseFileTable;
    // The length is clamped to the range 0 to the field's size. The trimmed text is also what the
    // answer is compared with, so an unchanged title causes no write.
    const std::string current(text::rtrim(t.title.substr(0, std::size_t(std::clamp(t.title_length, 0, int(t.title.size()))))));
    const NewCaseAnswer answer = confirm(current);
    // The title goes into the file before the editors, which load it; into
    // the file as it stands now, not as it stood before the box: a run that
    // ended meanwhile keeps its stamps.
    if (answer.ok && answer.title != current) {
        const CaseControlHold hold(path);
        if (reload_for_rewrite(hold, false, *s.view, message)) {
            int set = 1, a = 0, b = 0, length = static_cast<int>(answer.title.size());
            std::string typed = answer.title, unused;
            CTL_KIND_ENTRY(set, 0, a, typed, length, b, unused);
            int write = 1;
            // An entry call that comes back as -1 skips the write, so the table is not written
            // without the typed title.
            if (set != -1) CTL_REGISTRY_LOAD(write, path, static_cast<int>(path.size()), title, flags, 100);
            if (write == REGISTRY_WRITE_FAILED) message(rewrite_failed_message(CaseFileTable.error), "");
        }
    }
    if (answer.ok && answer.generate) {
        // Must come before the editors, since each one checks `ctl_state` before anything else.
        // The hold above has ended by now; each editor takes its own on the same path.
        s.view->ctl_state = 1;
        run_editors();
    }
    {
        // Reloaded under a new hold because the editors may have rewritten the file; mode 2 then
        // writes what it holds now, not the table from before they ran.
        const CaseControlHold hold(path);
        if (reload_for_rewrite(hold, false, *s.view, message)) {
            mode = 2;
            CTL_REGISTRY_LOAD(mode, path, static_cast<int>(path.size()), title, flags, 100);
            if (mode == REGISTRY_WRITE_FAILED) message(rewrite_failed_message(CaseFileTable.error), "");
        }
    }
    registry_op(0, path);
    // One case is held at a time: the one held before is let go.
    if (s.held && s.held_path != path) {
        // Skipped when the new path is the held case itself, since the release would clear the
        // marks just written.
        if (const std::string m = release_held_case(s); !m.empty()) message(m, "");
    }
    if (const recio::Result kept = keep_case(path); !kept) message(kept.message, "");
    s.view->ctl_state = 1;
    s.held = true;
    s.held_path = path;
    return true;
}

bool new_lumped_case(CaseSession& s, const std::string& path, const std::function<void()>& run_sequence,
                     const Sink& message)
{
    if (const CheckOutcome blank = check_blank_name(file_name_of(path)); blank.refused) {
        message(blank.message, blank.caption);
        return false;
    }
    take(s, path);
    std::string title;
    std::vector<int> flags(100, 0);
    int mode = 0;
    // The lumped-mass form of the load is used throughout this function: the reload below passes
    // `true` for it, and the write uses it again.
    CTL_REGISTRY_LOAD_C(mode, path, static_cast<int>(path.size()), title, flags, 100);
    const bool loaded = mode != REGISTRY_WRITE_FAILED && mode != REGISTRY_UNREADABLE;
    if (!loaded) message(rewrite_failed_message(CaseFileTable.error), "");
    // Held by this Casehub as every case it works on, so that its close
    // clears the hold mark that a program's start sets with its own.
    if (loaded) {
        if (const recio::Result kept = keep_case(path); !kept) {
            message(kept.message, "");
        } else {
            // The previous case is released only once the new one is kept, so a failed keep leaves
            // the earlier hold in place.
            if (s.held && s.held_path != path) {
                if (const std::string m = release_held_case(s); !m.empty()) message(m, "");
            }
            const CaseControlHold hold(path);
            // The release above may have loaded the previous case into the shared table. Without
            // this reload, the write below would put that case's contents into this file.
            if (reload_for_rewrite(hold, true, *s.view, message)) {
                CaseFileTable.entry(KIND_S_CONT).flag_a = 0;
                int write = 1;
                CTL_REGISTRY_LOAD_C(write, path, static_cast<int>(path.size()), title, flags, 100);
                if (write == REGISTRY_WRITE_FAILED) message(rewrite_failed_message(CaseFileTable.error), "");
            }
            s.held = true;
            s.held_path = path;
        }
    }
    // Set before the sequence runs, because the step editors check it first, and set even when the
    // load failed and was reported.
    s.view->ctl_state = 1;
    run_sequence();
    return true;
}

void rebuild_case(const std::string& path, const Sink& message, bool japanese)
{
    // Works on the file and the shared table alone; no session is passed in, so no `held` field
    // changes here.
    const CaseControlHold hold(path);
    registry_op(0, path);
    // Without the hold op 4 is not run, so the file is not written. The box adds the hold's own
    // reason only in that case.
    if (!hold || registry_op(4, path) == REGISTRY_WRITE_FAILED)
        message(std::string(japanese ? "エラー：コントロールファイルの読み込み不可と\nモジュールの起動不可の開放ができませんでした。\n手動で変更してください"
                                     : "Error: the marks that the case is held and that a program runs on it\ncould not be "
                                       "released.\nChange them by hand.") +
                    (hold ? "" : "\n" + hold.result().message),
                "");
    else
        message(japanese ? "起動再構築が成功しました。\n一旦、VARDOを終了した後、再度立ち上げてください"
                         : "The start marks were rebuilt.\nEnd VARDO once and start it again.",
                "");
}

}  // namespace casehub::app
