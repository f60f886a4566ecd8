// statview/ui/fibre_commands.cpp, namespace statview
// The displays that need result files start-up does not read, each read
// the first time it is switched on and kept for the rest of the run:
// 32852 the member-end displacements, 32855 the fibres drawn inside the
// solid sections, 32856 the fibre-stress setting (picks feed the assigned
// section or stress-strain window). A load that fails or is cancelled
// leaves its data unloaded, so the next use tries again.
#include <new>
#include <string>

#include "platform/ui/asker.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/ui/result_loaders.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

constexpr int PROGRESS_MEMBER_ENDS = 9, PROGRESS_FIBRE_STRESSES = 10, PROGRESS_FIBRE_STRAINS = 11;
// The read state that closes a fibre file.
constexpr int CLOSE_FIBRE_FILE = 10;

using FibreReader = void (*)(const dynview::DynCase&, int&, std::vector<float>&, const int&, const int&, const int&);

// Sizes `a` to `n` values; false, and `a` empty, when the memory is not there.
bool allocate(std::vector<float>& a, std::size_t n)
{
    try {
        a.assign(n, 0.0f);
        return true;
    } catch (const std::bad_alloc&) {
        std::vector<float>().swap(a);
        return false;
    }
}

// What a fibre file's load ended in: loaded, or why it stopped.
enum class FibreLoad { loaded, not_opened, no_memory, no_data, other_output, cancelled };

// The messages of a stopped load, stresses first, strains second.
struct FibreTexts {
    const char* not_opened;   // nullptr: no message
    const char* no_data;
    const char* other_output;
};
constexpr FibreTexts STRESS_TEXTS{"現在では応力ファイルが読めません。\n従って、断面応力表示機能は利用できません。",
                                  "エラー：応力ファイルにデータが保存されていません",
                                  "エラー：応力出力パラメータと出力ファイルの設定が異なっています"};
constexpr FibreTexts STRAIN_TEXTS{nullptr, "エラー：歪ファイルにデータが保存されていません",
                                  "エラー：応力・歪出力パラメータと出力ファイルの設定が異なっています"};

// Opens a fibre file, sizes its array, checks its output code against the
// control data and reads every load step under the progress dialog.
FibreLoad load_fibre_file(Program& p, FibreReader read, std::vector<float>& values, int progress_kind,
                          const FibreTexts& texts)
{
    const StatModelStore& m = p.model;
    const dynview::DynCase& c = p.startup.c;
    const int count = m.n_result_steps * m.n_fiber_values;
    int state = 0;
    read(c, state, values, count, 1, 0);
    if (state != 0) {
        if (texts.not_opened) ui::message_box(texts.not_opened);
        return FibreLoad::not_opened;
    }
    const auto close = [&] {
        int s = CLOSE_FIBRE_FILE;
        read(c, s, values, count, 1, 0);
    };
    if (!allocate(values, std::size_t(m.n_result_steps + FIBRE_SPARE_STEPS) * std::size_t(m.n_fiber_values))) {
        ui::message_box("Sorry! Memory allocation failure. You should stop this application.");
        close();
        return FibreLoad::no_memory;
    }
    state = 2;
    read(c, state, values, count, 1, 0);
    if (state == -1) {
        ui::message_box(texts.no_data);
        return FibreLoad::no_data;
    }
    if (state != m.concrete_stress_out + 10 * m.bane_out) {
        ui::message_box(texts.other_output);
        close();
        return FibreLoad::other_output;
    }
    dynview::CProgressDlg dlg(progress_kind, count, [&](int& status, int first, int length) {
        if (status == -1) status = CLOSE_FIBRE_FILE;
        read(c, status, values, count, first, length);
    });
    return dlg.do_modal() == ui::IDOK ? FibreLoad::loaded : FibreLoad::cancelled;
}

// The fibre stresses, read unless they are; false when they are not there.
bool fibre_stresses(Program& p)
{
    StaticResultStore& s = p.store;
    if (s.fibre_stress_loaded) return true;
    s.fibre_stress_loaded =
        load_fibre_file(p, READ_LINR_S, s.fibre_stress_all, PROGRESS_FIBRE_STRESSES, STRESS_TEXTS) == FibreLoad::loaded;
    return s.fibre_stress_loaded;
}

// The fibre strains, read unless they are. A file that is missing or does
// not fit in memory leaves the stress setting without strains (true); one
// without data or of other output, or a cancelled load, ends the command.
bool fibre_strains(Program& p)
{
    StaticResultStore& s = p.store;
    if (s.fibre_strain_loaded) return true;
    const FibreLoad r = load_fibre_file(p, READ_SRY_S, s.fibre_strain_all, PROGRESS_FIBRE_STRAINS, STRAIN_TEXTS);
    s.fibre_strain_loaded = r == FibreLoad::loaded;
    return r == FibreLoad::loaded || r == FibreLoad::not_opened || r == FibreLoad::no_memory;
}

// 32852: member deflections from the member-end displacements.
void member_end_displacements(Program& p, CDynviewView& v)
{
    v.member_end = !v.member_end;
    StaticResultStore& s = p.store;
    // Switching the display off needs no data.
    if (!v.member_end || s.end_disp_loaded) return;
    const int steps = p.model.n_result_steps, members = p.model.model.member_count;
    if (!fits_model(p, KIND_SHAR_S, dynview::member_step_layout(p.model.model))) {
        v.member_end = false;
        return;
    }
    if (!allocate(s.step_end_disp, step_array_size(steps, members, END_DISP_VALUES))) {
        ui::message_box("Sorry! Memory allocation failure.");
        v.member_end = false;
        return;
    }
    std::int32_t read_steps = 0;
    int state = 0;
    READ_SHAR_S(p.startup.c, s.step_end_disp, state, 0, members, read_steps);
    if (state != 0) {
        ui::message_box(" Sorry! System did not open this file.  「部材両端変位ファイル」");
        v.member_end = false;
        return;
    }
    dynview::CProgressDlg dlg(PROGRESS_MEMBER_ENDS, steps, [&](int& status, int step) {
        READ_SHAR_S(p.startup.c, s.step_end_disp, status, step, members, read_steps);
    });
    if (dlg.do_modal() != ui::IDOK) return;
    v.loaded_steps = dlg.loaded_step_count();
    s.end_disp_loaded = true;
}

// 32855: off -> 1; with composite concrete in the stresses 1 -> 2 -> 3 ->
// off, else 1 -> off.
void fibre_section_display(Program& p, CDynviewView& v)
{
    if (!fibre_stresses(p)) return;
    if (!v.fibre_section) {
        v.fibre_section = true;
        v.fibre_section_mode = 1;
    } else if (p.model.concrete_stress_out != 1 || v.fibre_section_mode >= 3) {
        v.fibre_section = false;
        v.fibre_section_mode = 0;
    } else {
        ++v.fibre_section_mode;
    }
    v.invalidate();
}

// 32856: the fibre-stress setting of a structure or section window.
void fibre_stress_setting(Program& p, CDynviewView& v)
{
    const int kind = v.kind();
    if (kind == -1) return;
    if (kind != KIND_STRUCTURE && kind != KIND_SECTION) {
        ui::message_box("このウインドウでは、ファイバー応力-歪表示機能は使用できません。\n ワイアフレームの構造画面で使用してください。");
        return;
    }
    if (!fibre_stresses(p) || !fibre_strains(p)) return;
    const bool was = v.fibre_stress_setting;
    v.fibre_stress_setting = !was;
    ui::message_box(was ? "ファイバー応力表示設定機能を終了します。"
                        : "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。");
    if (kind == KIND_STRUCTURE && v.solid) v.invalidate();
}

}  // namespace

std::span<const ui::MenuLine> fibre_menu_lines() { return {}; }

void wire_fibre_commands(Program& p, CDynviewView& v)
{
    auto& c = v.commands();
    c.on(ID_MEMBER_END_DISPLACEMENTS, [&p, &v] { member_end_displacements(p, v); });
    c.on(ID_FIBRE_SECTION_DISPLAY, [&p, &v] { fibre_section_display(p, v); });
    c.on(ID_FIBRE_STRESS_SETTING, [&p, &v] { fibre_stress_setting(p, v); });
    c.on_update(ID_MEMBER_END_DISPLACEMENTS, [&v](ui::CommandUI& u) { u.check = v.member_end ? 1 : 0; });
    c.on_update(ID_FIBRE_SECTION_DISPLAY, [&v](ui::CommandUI& u) { u.check = v.fibre_section ? 1 : 0; });
    c.on_update(ID_FIBRE_STRESS_SETTING, [&v](ui::CommandUI& u) { u.check = v.fibre_stress_setting ? 1 : 0; });
}

void add_fibre_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
