// casehub/app/ui/casehub_view.cpp
#include "casehub/app/ui/casehub_view.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <QApplication>
#include <QMetaObject>
#include <QPointer>

#include "casehub/app/logic/output_lists.h"
#include "casehub/app/logic/shell_tables.h"
#include "casehub/app/ui/casehub_dialogs.h"
#include "casehub/app/ui/new_case_dialog.h"
#include "casehub/checks.h"
#include "casehub/launcher.h"
#include "casehub/registry.h"
#include "platform/proc/proc.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/frame.h"

namespace casehub::app {

namespace {

std::string_view text_rtrim(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

CasehubView::CasehubView(ui::MainFrame& frame) : frame_(frame)
{
    // The case is let go as the frame closes, while a box can still say
    // that its marks could not be cleared.
    frame.on_close([this] {
        release_held();
        return true;
    });
    session_.view = &view_;
    session_.japanese = ui::language() == ui::Language::japanese;
    session_.ask = [](const std::string& question) {
        return ui::message_box(question, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    };
    editor_host_.japanese = session_.japanese;
    for (const EditorSpec& e : editor_specs())
        for (Form f : {Form::menu, Form::sequence})
            editor_states_[{e.kind, f}] = initial_state(e, f);
    editor_host_.show = [this](const EditorSpec& spec, Form form, EditorState& state) {
        EditorDialog d(spec, form, state);
        const int code = d.do_modal();
        return form == Form::menu ? code : (code == ui::IDCANCEL ? 2 : code);
    };
    editor_host_.message = [](const std::string& text, const std::string& caption) {
        ui::message_box(text, ui::MB_OK, caption);
    };
    editor_host_.rename = [this](const std::string& current_name) -> std::optional<std::string> {
        rename_names_.old_name = current_name;
        rename_names_.new_name = current_name;
        RenameDialog d(rename_names_);
        if (d.do_modal() != ui::IDOK) return std::nullopt;
        return rename_names_.new_name;
    };
    file_host_.show = [](const FileSetForm& form, FileSetState& state) {
        FileSetDialog d(form, state);
        const int code = d.do_modal();
        return form.sequence && code == ui::IDCANCEL ? 2 : code;
    };
    file_host_.message = editor_host_.message;
}

void CasehubView::route(ui::CommandMap& map)
{
    map.on(ui::ID_FILE_OPEN, [this] { open_command(); });
    map.on(32809, [this] { copy_command(); });
    map.on(ui::ID_FILE_NEW, [this] { new_command(false); });
    map.on(32843, [this] { new_command(true); });
    map.on(32902, [this] { rebuild_command(); });
    map.on(ui::ID_APP_ABOUT, show_about);
    for (const EditorSpec& e : editor_specs()) {
        map.on(e.menu_command, [this, &e] { run_menu_editor(e, view_, editor_states_[{e.kind, Form::menu}], editor_host_); });
    }
    for (const FileSetForm& f : file_set_forms()) {
        if (f.sequence) continue;
        map.on(f.command, [this, &f] { run_file_set(f, view_, file_states_[f.dialog], file_host_); });
    }
    for (const StartCommand& s : start_commands()) {
        map.on(s.id, [this, id = s.id] {
            LaunchContext context;
            context.case_state = view_.ctl_state;
            context.ctl_path = view_.ctl_path;
            context.message = editor_host_.message;
            context.start = starter_;
            run_start_command(id, context);
        });
    }
    for (int id : {32814, 32815, 32820, 32854, 32896}) {
        map.on(id, [this, id] {
            show_output_list(
                id, view_.ctl_state, CaseFileTable.folder(),
                [this](const std::string& path) { return open_in_viewer(path); }, editor_host_.message);
        });
    }
    map.on(ID_LUMPED_SEQUENCE, [this] { sequence({169, 164}, {12, 13, 14, 15}, {11, 12, 13, 14, 15}); });
    map.on(ID_FRAME_STATIC_SEQUENCE, [this] { frame_static(); });
    map.on(ID_FRAME_DYNAMIC_SEQUENCE, [this] { frame_dynamic(); });
}

// The desktop's opener is watched: when it ends without showing the file
// (no program for it, say), the box tells so on the window thread.
OpenResult CasehubView::open_in_viewer(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(text::os_path(path), ec)) {
        const proc::StartResult missing = proc::open_with_desktop(path);
        return {missing.ok, missing.message};
    }
    const bool japanese = session_.japanese;
    const std::function<void(const std::string&, const std::string&)> message = editor_host_.message;
    QPointer<ui::MainFrame> frame(&frame_);
    const proc::StartResult r = proc::start_program_watched("xdg-open", {path}, [=](int status) {
        const std::string text = viewer_failure_text(path, status, japanese);
        if (text.empty()) return;
        QMetaObject::invokeMethod(
            qApp, [frame, message, text] { if (frame) message(text, ""); }, Qt::QueuedConnection);
    });
    return {r.ok, r.message};
}

bool CasehubView::open_case(const std::string& path, bool tell_path)
{
    const bool ok = casehub::app::open_case(session_, path, editor_host_.message, tell_path);
    if (ok) case_taken();
    return ok;
}

void CasehubView::release_held()
{
    if (const std::string m = release_held_case(session_); !m.empty()) editor_host_.message(m, "");
}

void CasehubView::open_command()
{
    ui::FileRequest r;
    r.title = ui::pick("ｺﾝﾄﾛｰﾙﾌｧｲﾙを開く", "Open");
    r.filter = "Control files (*.ctl)|*.ctl|All files|*.*|";
    r.default_ext = "ctl";
    const DialogStart start = dialog_start(session_, remembered_);
    r.folder = start.folder;
    r.name = start.name;
    if (const auto path = ui::asker().file(r)) open_case(*path);
}

Step CasehubView::editor_step(int kind)
{
    return [this, kind](bool silent) {
        view_.silent = silent;
        const int r = run_step_editor(*find_editor(kind), view_, editor_states_[{kind, Form::sequence}], editor_host_);
        view_.silent = false;
        return r;
    };
}

Step CasehubView::file_step(int dialog)
{
    return [this, dialog](bool silent) {
        view_.silent = silent;
        const int r = run_file_set(*find_file_set(dialog), view_, file_states_[dialog], file_host_);
        view_.silent = false;
        return r;
    };
}

bool CasehubView::need_case()
{
    const CheckOutcome out = require_control_file(view_.ctl_state);
    if (out.refused) ui::message_box(out.message, ui::MB_OK, out.caption);
    return !out.refused;
}

void CasehubView::sequence(std::vector<int> file_dialogs, std::vector<int> editors, std::vector<int> completion)
{
    if (!need_case()) return;
    editor_step(17)(true);
    Series s;
    for (int d : file_dialogs) s.steps.push_back(file_step(d));
    for (int k : editors) s.steps.push_back(editor_step(k));
    for (int k : completion) s.completion.push_back(editor_step(k));
    s.closing = s.completion;
    walk_series(s);
}

void CasehubView::frame_static()
{
    if (!need_case()) return;
    view_.silent = false;
    Series s;
    s.steps = {file_step(171), file_step(170), file_step(173), file_step(167),
               editor_step(17), editor_step(8), editor_step(9), editor_step(10)};
    s.completion = {editor_step(8), editor_step(10), editor_step(9), file_step(173),
                    editor_step(15), file_step(167), editor_step(17)};
    s.closing = {editor_step(8), editor_step(10), editor_step(9), editor_step(17), file_step(173), file_step(167)};
    walk_series(s);
}

void CasehubView::frame_dynamic()
{
    if (!need_case()) return;
    editor_step(17)(true);
    Series s;
    s.steps = {file_step(172), file_step(164), file_step(168), file_step(167), editor_step(17),
               editor_step(11), editor_step(12), editor_step(13), editor_step(14), editor_step(15)};
    s.completion = {file_step(168), editor_step(11), editor_step(12), editor_step(13),
                    editor_step(14), editor_step(15), file_step(167), editor_step(17)};
    s.closing = {editor_step(11), editor_step(12), editor_step(13), editor_step(14),
                 editor_step(15), editor_step(17), file_step(167)};
    walk_series(s);
}

void CasehubView::copy_command()
{
    if (!need_case()) return;
    ui::Dialog d(159, ui::pick("ﾌｧｲﾙのｺﾋﾟｰ", "Copy of control data file"));
    d.edit(1188, ui::pick("旧ﾌｧｲﾙ名", "Old file name"), 30, true);
    d.edit(1189, ui::pick("旧ﾀｲﾄﾙ", "Old title"), 30, true);
    d.next_row();
    d.edit(1190, ui::pick("新ﾌｧｲﾙ名", "New file name"), 30);
    d.edit(1191, ui::pick("新ﾀｲﾄﾙ", "New title"), 30);
    d.next_row();
    d.edit(1068, ui::pick("拡張子", "Extension"), 4);
    d.label(ui::pick("出力ﾌｧｲﾙを変更する為に、拡張子を入力してください。",
                     "Input  three extra characters, if you wish to modify the name of output files."));
    d.next_row();
    d.ok_cancel();
    std::string old_name = session_.file_name, old_title = std::string(text_rtrim(CaseFileTable.title));
    CopyRequest request{session_.file_name, old_title, "dat"};
    d.set_exchange([&](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1188, old_name);
        ui::ddx_text(dx, 1189, old_title);
        ui::ddx_text(dx, 1190, request.new_name);
        ui::ddv_max_chars(dx, request.new_name, 150);
        ui::ddx_text(dx, 1191, request.new_title);
        ui::ddx_text(dx, 1068, request.extension);
        ui::ddv_max_chars(dx, request.extension, 3);
    });
    if (d.do_modal() != ui::IDOK) return;
    const bool copied = copy_case(
        session_, request,
        [](const std::string& q) {
            return ui::message_box(q, ui::MB_OKCANCEL, ui::pick("確認ﾀﾞｲｱﾛｸﾞ", "Are you OK?")) == ui::IDOK;
        },
        editor_host_.message);
    if (copied) case_taken();
}

void CasehubView::new_command(bool lumped)
{
    ui::FileRequest r;
    r.save = true;
    r.name = "****.ctl";
    r.folder = new_dialog_folder(session_, sys::current_folder());
    r.filter = "Control files (*.ctl)|*.ctl|All files|*.*|";
    r.default_ext = "ctl";
    const auto path = ui::asker().file(r);
    if (!path) return;
    if (lumped) {
        if (new_lumped_case(session_, *path, [this] { sequence({169, 164}, {12, 13, 14, 15}, {11, 12, 13, 14, 15}); },
                            editor_host_.message))
            case_taken();
        return;
    }
    const auto confirm = [this](const std::string& title) {
        NewCaseFields fields{session_.case_folder, session_.file_name, title, generate_};
        NewCaseDialog d(fields);
        NewCaseAnswer answer{d.do_modal() == ui::IDOK, false, title};
        if (!answer.ok) return answer;
        generate_ = fields.generate;
        answer.generate = fields.generate == 1;
        answer.title = fields.title;
        return answer;
    };
    const auto editors = [this] {
        for (int kind : {8, 9, 10, 11, 13, 12, 14, 15, 17})
            run_menu_editor(*find_editor(kind), view_, editor_states_[{kind, Form::menu}], editor_host_);
    };
    if (new_case(session_, *path, confirm, editors, editor_host_.message)) case_taken();
}

void CasehubView::case_taken()
{
    frame_.set_title(session_.title);
    if (case_taken_) case_taken_(session_.view->ctl_path);
}

void CasehubView::rebuild_command()
{
    ui::message_box(ui::pick("起動再構築を行います。構築するコントロールファイルを入力してください",
                             "The start marks of a case are rebuilt. Choose its control file."));
    ui::FileRequest r;
    r.filter = "Control files (*.ctl)|*.ctl|All files|*.*|";
    r.default_ext = "ctl";
    r.folder = dialog_start(session_, remembered_).folder;
    if (const auto path = ui::asker().file(r)) rebuild_case(*path, editor_host_.message, session_.japanese);
}

void show_about()
{
    ui::Dialog d(ABOUT_DIALOG, ui::pick("VARDO について", "About VARDO"));
    d.label(INITIAL_TITLE);
    d.next_row();
    d.edit(ABOUT_MEMORY, ui::pick("使用可能なメモリ :", "Free Physical Memory :"), 16, true);
    d.next_row();
    d.button(ui::IDOK, "OK");
    std::string memory;
    if (const auto m = sys::memory_status()) memory = about_memory_text(m->available_bytes);
    d.set_exchange([&](ui::DataExchange& dx) { ui::ddx_text(dx, ABOUT_MEMORY, memory); });
    d.do_modal();
}

}  // namespace casehub::app
