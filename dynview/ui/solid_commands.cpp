// dynview/ui/solid_commands.cpp, namespace dynview
// The solid display's commands of a structure window: solids on and off,
// the perspective cut and its steps, curved and see-through members, the
// member divisions, the fibre pictures and the fibre-stress setting mode,
// the colour file, and dialog 230 in place of the window's properties
// while solids are shown.
#include "dynview/ui/window_parts.h"

#include <exception>
#include <limits>
#include <string>

#include "appkit/logic/member_draw_settings.h"
#include "appkit/ui/dialogs/colour_file_commands.h"
#include "appkit/ui/dialogs/member_draw_dialog.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/solid_window.h"
#include "dynview/ui/structure_window.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screenshot.h"
#include "presenter/shell/startup_load.h"
#include "presenter/solid/gl_settings.h"
#include "presenter/ui/dialogs/member_divisions_dialog.h"
#include "presenter/ui/dialogs/progress_dialog.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

namespace {

using ui::MenuKind;

const char* const NO_MEMORY = "Sorry! Memory allocation failure.";
const char* const NO_MEMORY_STOP = "Sorry! Memory allocation failure. You should stop this application.";
const char* const END_FILE_NOT_OPENED = " Sorry! System did not open this file. 「部材両端変位ファイル」";
const char* const STRESS_FILE_UNREADABLE =
    "現在では応力ファイルが読めません。\n従って、断面応力表示機能は利用できません。";
const char* const STRESS_RECORD_MISSING = "エラー：応力ファイルにデータが保存されていません。";
const char* const STRESS_RECORD_MISSING_SETTING = "応力ファイルにデータが保存されていません。";
const char* const STRESS_CODE_DIFFERS = "エラー：応力出力パラメータと出力ファイルの設定が異なっています";
const char* const STRAIN_RECORD_MISSING = "歪ファイルにデータが保存されていません。";
const char* const STRAIN_CODE_DIFFERS = "エラー：応力・歪出力パラメータと出力ファイルの設定が異なっています";
const char* const SETTING_NOT_HERE = "このウインドウでは、ファイバー応力-歪表示機能は使用できません。\n "
                                     "ワイアフレームの構造画面で使用してください。";
const char* const SETTING_ENDS = "ファイバー応力表示設定機能を終了します。";
const char* const SETTING_STARTS =
    "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。";
const char* const COLOUR_FILTER = "Open_gl cloer (*.rgb)|*.rgb|All files|*.*||";
const char* const COLOUR_FILE = "openglcolor.rgb";

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_MEMBER_DIVISIONS, "高精度ソリッド描画区間設定", "Divisions of Precise Solid Drawing"},
    {MenuKind::item, ID_FIBRE_STRESSES, "ファイバー断面内鉄筋描画", "Bars in Fibre Sections"},
    // The colour file of the solid drawing, read and written by hand.
    {MenuKind::item, ID_LOAD_GL_COLOURS, "OpenGL用描画データ入力", "Read OpenGL Drawing Data..."},
    {MenuKind::item, ID_SAVE_GL_COLOURS, "OpenGL用描画データ出力", "Write OpenGL Drawing Data..."},
};

SolidDisplay& solid_of(CDynviewView& v) { return *v.solid; }

// The members' packed codes, one per member.
std::span<const std::int32_t> member_codes(const Program& p)
{
    const auto& codes = p.store.model.member_code;
    const std::size_t m = std::size_t(std::max(0, p.store.member_count));
    return std::span<const std::int32_t>(codes.data(), std::min(m, codes.size()));
}

void cut_drawing(Program& p, CDynviewView& v)
{
    press_cut(solid_of(v), member_codes(p));
    repaint_solid(v);
}

// The building grid the cut steps through: the information file's grid
// lines of both directions and its levels (its reader gives 1, 1 and the
// storeys + 1 where the file's head leaves them 0); all 0 without the file,
// when the members' codes alone bound the cut.
std::array<int, 3> building_grid(const Program& p)
{
    const dyn::disp::DisplayModelCounts& k = p.store.model.counts;
    return {k.first_line_count, k.second_line_count, k.level_count};
}

void cut_step(Program& p, CDynviewView& v, int by)
{
    if (!step_cut(solid_of(v), member_codes(p), by, building_grid(p))) {
        ui::message_box(cut_first_text(), ui::MB_OK, cut_first_caption());
        return;
    }
    repaint_solid(v);
}

// Runs the progress dialog over the open file of `kind`; the steps read,
// -1 when cancelled.
int read_steps(Program& p, int kind, int n)
{
    CProgressDlg dlg(kind, n, p.files->reader(kind));
    const bool whole = dlg.do_modal() == ui::IDOK;
    say_unshowable(p);
    if (!whole) return -1;
    return dlg.loaded_step_count();
}

void curved_members(Program& p, CDynviewView& v)
{
    SolidDisplay& d = solid_of(v);
    // Said, and the command goes on: the wire picture still bends the
    // members of the window.
    if (v.structure().pictures().mode_kind == 2) ui::message_box(COMPLEX_MODE_NO_SOLID_TEXT);
    d.curved = d.curved != 0 ? 0 : 1;
    DynResultStore& s = p.store;
    if (p.solid.member_end_displacement_steps <= 0) {
        try {
            s.member_end_displacement.assign(
                s.step_count_size() * 12 * std::size_t(std::max(0, s.member_count)), 0.0f);
        } catch (const std::exception&) {
            s.member_end_displacement = {};
            ui::message_box(NO_MEMORY);
            return;
        }
        if (!p.files || !p.files->open(9)) {
            ui::message_box(refusal_or(p, END_FILE_NOT_OPENED));
            d.curved = 0;
            return;
        }
        const int n = read_steps(p, 9, s.stored_step_count);
        if (n < 0) return;
        p.solid.member_end_displacement_steps = n;
        p.loaded.member_end_steps = std::max(p.loaded.member_end_steps, n);
    }
    repaint_solid(v);
}

// Dialog 170; nothing is redrawn: the next paint draws with the new count.
// The count is the program's: the wire windows' curved members take it and
// its station tables as the solids do, and the solid work sizes follow it.
void member_divisions(Program& p)
{
    if (!ask_member_divisions(170, p.solid.member_divisions, p.solid.tables)) return;
    p.store.member_divisions = p.solid.member_divisions;
    COMPUTE_SOLID_BUFFER_SIZES(p.store);
}

// Which command loads the fibre results: the texts of a missing stress
// record differ.
enum class FibreCommand { in_solid, setting };

// The parameter code a fibre file of this case must carry: the concrete
// output switch plus ten times the item output switch.
int expected_fibre_code(const DynResultStore& s) { return s.stress_output_17 + 10 * s.stress_output_19; }

// Room for the fibre values of every stored step and ten steps more.
bool take_fibre_buffer(std::vector<float>& buffer, std::size_t n, std::size_t per_step)
{
    try {
        buffer.assign(n + 10 * per_step, 0.0f);
        return true;
    } catch (const std::exception&) {
        buffer = {};
        return false;
    }
}

// Runs the progress dialog over the open fibre file of `kind` (ten
// chunks of n values); false when the user stopped it.
bool read_chunks(Program& p, int kind, int n)
{
    CProgressDlg dlg(kind, n, p.files->chunk_reader(kind, n));
    const bool whole = dlg.do_modal() == ui::IDOK && !dlg.cancelled();
    // The dialog closes the file after its load; one that ended before
    // loading leaves it to be closed here.
    if (!whole) p.files->close(kind);
    return whole;
}

// A message and, below it, the file of `kind` and why it gives nothing
// (result_file_fault), or its path when the file holds something.
std::string with_fault(const char* message, const Program& p, int kind)
{
    const std::string fault = result_file_fault(p, kind);
    return std::string(message) + "\n" + (fault.empty() ? p.startup.c.files.path(kind) : fault);
}

// The fibre stresses of every stored step, loaded once; false (the command
// stops) when they are not at hand.
bool load_fibre_stresses(Program& p, FibreCommand from)
{
    if (p.solid.fibre_stresses_loaded) return true;
    if (!p.files || !p.files->open(10)) {
        ui::message_box(refusal_or(p, with_fault(STRESS_FILE_UNREADABLE, p, dyn::RESULT_AVE_D)));
        return false;
    }
    DynResultStore& s = p.store;
    const std::size_t per_step = std::size_t(std::max(0, s.fibre_result_total));
    const std::size_t n = s.step_count_size() * per_step;
    s.fibre_stress_allocated = false;
    // The file is closed on every way out, so that the next try opens it afresh.
    if (n > std::size_t(std::numeric_limits<int>::max()) || !take_fibre_buffer(s.fibre_stress, n, per_step)) {
        p.files->close(10);
        ui::message_box(NO_MEMORY_STOP);
        return false;
    }
    const int code = p.files->fibre_header(10);
    if (code == -1) {
        p.files->close(10);
        ui::message_box(with_fault(from == FibreCommand::in_solid ? STRESS_RECORD_MISSING : STRESS_RECORD_MISSING_SETTING,
                                   p, dyn::RESULT_AVE_D));
        return false;
    }
    if (code != expected_fibre_code(s)) {
        p.files->close(10);
        ui::message_box(STRESS_CODE_DIFFERS);
        return false;
    }
    if (!read_chunks(p, 10, int(n))) return false;
    p.solid.fibre_stresses_loaded = true;
    s.fibre_stress_allocated = true;
    return true;
}

// The fibre strains, loaded once for the setting mode: false when the
// command stops; a strain file that cannot be opened, or no room for it,
// lets the mode go on without them.
bool load_fibre_strains(Program& p)
{
    if (p.solid.fibre_strains_loaded) return true;
    if (!p.files || !p.files->open(11)) {
        // A strain file of another model is said; the mode goes on without it.
        if (const std::string why = refusal_or(p, ""); !why.empty()) ui::message_box(why);
        return true;
    }
    DynResultStore& s = p.store;
    const std::size_t per_step = std::size_t(std::max(0, s.fibre_result_total));
    const std::size_t n = s.step_count_size() * per_step;
    s.fibre_strain_allocated = false;
    if (n > std::size_t(std::numeric_limits<int>::max()) || !take_fibre_buffer(s.fibre_strain, n, per_step)) {
        p.files->close(11);
        ui::message_box(NO_MEMORY_STOP);
        return true;
    }
    const int code = p.files->fibre_header(11);
    if (code == -1) ui::message_box(with_fault(STRAIN_RECORD_MISSING, p, dyn::RESULT_STRA_D));
    if (code != expected_fibre_code(s)) {
        p.files->close(11);
        ui::message_box(STRAIN_CODE_DIFFERS);
        return false;
    }
    if (!read_chunks(p, 11, int(n))) return false;
    p.solid.fibre_strains_loaded = true;
    s.fibre_strain_allocated = true;
    return true;
}

void fibre_in_solid(Program& p, CDynviewView& v)
{
    SolidDisplay& d = solid_of(v);
    if (load_fibre_stresses(p, FibreCommand::in_solid)) {
        // With the concrete cells in the file the pictures cycle through
        // cells and bars, cells only, bars and items only.
        const int states = p.store.stress_output_17 == 1 ? 3 : 1;
        if (d.fibre_in_solid == 0) {
            d.fibre_in_solid = 1;
            d.fibre_state = 1;
        } else if (d.fibre_state < states) {
            d.fibre_state += 1;
        } else {
            d.fibre_in_solid = 0;
            d.fibre_state = 0;
        }
    }
    repaint_solid(v);
}

void fibre_setting(Program& p, CDynviewView& v)
{
    if (v.slot() <= 0) return;
    if (v.kind() != KIND_STRUCTURE && v.kind() != KIND_SECTION) {
        ui::message_box(SETTING_NOT_HERE);
        return;
    }
    if (!load_fibre_results(p)) return;
    // One switch of the window: the picks of its wire and solid pictures
    // and its wheel follow it.
    int& setting = v.section.fibre_setting_mode;
    ui::message_box(setting == 1 ? SETTING_ENDS : SETTING_STARTS);
    setting = setting == 1 ? 0 : 1;
    if (v.kind() == KIND_STRUCTURE && solid_of(v).solid_mode == 1) repaint_solid(v);
}

ui::FileRequest colour_request(const Program& p, bool save)
{
    ui::FileRequest r;
    r.save = save;
    r.folder = p.startup.c.files.folder;
    r.name = COLOUR_FILE;
    r.filter = COLOUR_FILTER;
    r.default_ext = "rgb";
    return r;
}

void load_colours(Program& p, CDynviewView& v)
{
    SolidDisplay& d = solid_of(v);
    if (d.solid_mode == 0) return;
    const std::optional<std::string> path = ui::asker().file(colour_request(p, false));
    if (!path || path->empty()) return;
    dyn::disp::SectionDrawSettings table{};
    appkit::ResetSectionDrawSettings(table);
    int result = 0;
    READ_GL_SETTINGS(result, *path, int(path->size()), d.stored.table, table, p.solid.stress_colour_reversed);
    if (result == 1) ui::message_box(" Sorry! System did not open this file.");
    if (result == 2) ui::message_box(appkit::colour_file_old_text(true));
    // A file not read to its end leaves the drawing sections at their
    // defaults, as a window starts without one.
    if (result != 0) appkit::ResetSectionDrawSettings(table);
    d.stored.table.section_draw_settings = table;
}

void save_colours(Program& p, CDynviewView& v)
{
    SolidDisplay& d = solid_of(v);
    if (d.solid_mode == 0) return;
    const std::optional<std::string> path = ui::asker().file(colour_request(p, true));
    if (!path || path->empty()) return;
    int result = 0;
    WRITE_GL_SETTINGS(result, *path, int(path->size()), d.stored.table, p.solid.stress_colour_reversed);
    // A file left as it was is said, naming it, so that nothing is lost
    // unnoticed.
    if (result != 0) ui::message_box(appkit::colour_file_not_written_text(*path));
}

// Dynview's form of dialog 230: the eighteen member kinds with the
// reinforcing bars and the wall openings, the joint check 1254, and the
// group "断面描画倍率" with the section and bar-section magnifications.
// The values of "初期値": the kit's, and the two kinds Dynview's dialog
// adds, the rebar yield with crushed concrete and the wall openings.
void dynamic_initial_values(dyn::disp::SolidColourTable& t)
{
    appkit::member_draw_initial_values(t);
    t.material(15) = {70, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}};
    t.material(16) = {50, {0.8f, 0.8f, 0.8f, 0.5f}, {0, 0, 0, 0.3f}, {0, 0, 0, 0.3f}};
}

appkit::MemberDrawForm dynamic_member_draw_form()
{
    appkit::MemberDrawForm f;
    f.kinds = {1039, 1146, 1147, 1148, 1181, 1182, 1183, 1184, 1185,
               1149, 1178, 1179, 1180, 1191, 1192, 1193, 1194, 1195};
    f.kind_texts = {"鋼管", "角型鋼管", "H型鋼", "矩形", "丸柱", "T型はり", "床", "壁", "任意型特殊断面", "その他",
                    "接合部", "部材塑性化", "塑性ヒンヂ部分", "鉄筋", "鉄筋降伏", "コンクリート圧壊",
                    "鉄筋降伏＋コンクリート圧壊経験", "壁開口部"};
    f.stress_colour = 1294;
    f.drawing_label = 1282;
    f.section_scale = {1145, 1186, 1187};
    f.rebar_scale = {1188, 1189, 1190};
    f.joint_check = 1254;
    f.initial_values = dynamic_initial_values;
    return f;
}

// Dynview's form of dialog 231: its "丸柱" and its template's numbers of
// the last three member models, the shapes and the dimension captions.
appkit::SectionForm dynamic_section_form()
{
    appkit::SectionForm f;
    f.shapes = {"鋼管", "角型鋼管", "H型鋼", "矩形", "丸柱", "T型はり", "その他"};
    f.model_controls = {1265, 1266, 1267, 1268, 1269, 1270, 1271, 1284, 1285, 1286};
    f.shape_controls = {1276, 1277, 1278, 1279, 1282, 1283, 1280};
    f.label_controls = {1272, 1273, 1274, 1275};
    return f;
}

// The joint spheres' radius of the drawing-section table (row 10): a
// radius left at 0 is the spheres' own 20.
constexpr std::size_t JOINT_ROW = 10;
constexpr float JOINT_RADIUS_START = 20.0f;

// Dialog 230 on a working set that the window draws from while the dialog
// draws live; OK keeps it, Cancel restores the stress colour reversal.
void solid_properties(Program& p, CDynviewView& v)
{
    SolidDisplay& d = solid_of(v);
    const std::int32_t reversed = p.solid.stress_colour_reversed;
    const ui::Handle target = v.handle();
    appkit::MemberDrawDialog dlg(
        d.stored.table, d.draw_type, d.show_joints,
        [target] { ui::send_message(target, WM_SOLID_REDRAW, 0, 1); }, dynamic_section_form(),
        &p.solid.stress_colour_reversed,
        dynamic_member_draw_form());
    dlg.set_scales(d.stored.section_scale, d.stored.rebar_scale);
    d.live = &dlg.work();
    d.live_scales = &dlg.scales();
    p.solid.direct_drawing = 1;
    const int answer = ui::asker().dialog(dlg);
    d.live = nullptr;
    d.live_scales = nullptr;
    p.solid.direct_drawing = 0;
    if (answer == ui::IDOK) {
        d.show_joints = dlg.joints() == 1 ? 1 : 0;
        d.draw_type = dlg.draw_type();
        appkit::copy_draw_colours(dlg.work(), d.stored.table);
        // Dynview's form edits five kinds more than the kit's: the bars,
        // their yield, the crushed concrete, both together and the wall
        // openings. OK keeps them too.
        for (int kind : {12, 13, 14, 15, 16}) d.stored.table.material(kind) = dlg.work().material(kind);
        d.stored.table.section_draw_settings = dlg.work().section_draw_settings;
        float& radius = d.stored.table.section_draw_settings[JOINT_ROW][1];
        if (radius == 0.0f) radius = JOINT_RADIUS_START;
        d.stored.section_scale = dlg.scales()[0];
        d.stored.rebar_scale = dlg.scales()[1];
    } else {
        p.solid.stress_colour_reversed = reversed;
    }
    v.invalidate();
}

}  // namespace

bool load_fibre_results(Program& p)
{
    return load_fibre_stresses(p, FibreCommand::setting) && load_fibre_strains(p);
}

std::span<const ui::MenuLine> solid_menu_lines() { return LINES; }

void wire_solid_commands(Program& p, CDynviewView& v)
{
    v.solid = std::make_shared<SolidDisplay>();
    // The case's colour file, when it has one, gives the window's settings.
    if (!p.startup.c.files.folder.empty()) {
        dyn::disp::SectionDrawSettings table = v.solid->stored.table.section_draw_settings;
        int result = 0;
        LOAD_GL_SETTINGS(result, p.startup.c.files.folder, v.solid->stored.table, table,
                         p.solid.stress_colour_reversed);
        if (result == 0) v.solid->stored.table.section_draw_settings = table;
        // An old file is said; what it did not reach keeps its default.
        if (result == 2) ui::message_box(appkit::colour_file_old_text(true));
    }
    auto& c = v.commands();
    c.on(ID_WIRE_TO_SOLID, [&p, &v] { toggle_solid(p, v); });
    c.on_update(ID_WIRE_TO_SOLID, [&v](ui::CommandUI& u) { u.check = v.solid->solid_mode == 1 ? 1 : 0; });
    c.on(ID_PERSPECTIVE_CUT, [&p, &v] { cut_drawing(p, v); });
    c.on_update(ID_PERSPECTIVE_CUT, [&v](ui::CommandUI& u) { u.check = v.solid->cut_on == 1 ? 1 : 0; });
    c.on(ID_CUT_FORWARD, [&p, &v] { cut_step(p, v, 1); });
    c.on(ID_CUT_BACK, [&p, &v] { cut_step(p, v, -1); });
    c.on(ID_MEMBER_END_RESULTS, [&p, &v] { curved_members(p, v); });
    c.on_update(ID_MEMBER_END_RESULTS, [&v](ui::CommandUI& u) { u.check = v.solid->curved == 1 ? 1 : 0; });
    c.on(ID_MEMBER_DIVISIONS, [&p] { member_divisions(p); });
    c.on(ID_SEE_THROUGH, [&v] {
        v.solid->transparent = v.solid->transparent == 1 ? 0 : 1;
        repaint_solid(v);
    });
    c.on_update(ID_SEE_THROUGH, [&v](ui::CommandUI& u) { u.check = v.solid->transparent == 1 ? 1 : 0; });
    c.on(ID_FIBRE_STRESSES, [&p, &v] { fibre_in_solid(p, v); });
    c.on_update(ID_FIBRE_STRESSES, [&v](ui::CommandUI& u) { u.check = v.solid->fibre_in_solid == 1 ? 1 : 0; });
    c.on(ID_FIBRE_SETTING, [&p, &v] { fibre_setting(p, v); });
    c.on_update(ID_FIBRE_SETTING, [&v](ui::CommandUI& u) { u.check = v.section.fibre_setting_mode == 1 ? 1 : 0; });
    c.on(ID_LOAD_GL_COLOURS, [&p, &v] { load_colours(p, v); });
    c.on(ID_SAVE_GL_COLOURS, [&p, &v] { save_colours(p, v); });
}

bool solid_window_properties(Program& p, CDynviewView& v)
{
    const int sub = p.registry.subkind(v.slot());
    if (v.kind() != KIND_STRUCTURE || !v.solid || v.solid->solid_mode != 1 ||
        (sub != SUB_OPTION && sub != SUB_TIME_RESPONSE && sub != SUB_MODE_SHAPE))
        return false;
    solid_properties(p, v);
    return true;
}

namespace {

// A structure window halfway through the response, as solids.
CDynviewView* solid_screenshot_window(Program& p)
{
    CDynviewView* v = open_new_window(p);
    if (p.files && p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1) v->structure().open();
    else v->structure().open_option();
    for (int k = 0; k < p.store.loaded_step_count / 20; ++k) v->commands().run(ID_TEN_STEPS_FORWARD);
    toggle_solid(p, *v);
    return v;
}

}  // namespace

void add_solid_screenshots(Program& p, CMainFrame& frame)
{
    ui::screenshot::add("solid", [&p] { return static_cast<QWidget*>(solid_screenshot_window(p)); });
    ui::screenshot::add("solid-printed", [&p] { return ui::screenshot::printed_page(*solid_screenshot_window(p)); });
    ui::screenshot::add("solid-member-drawing", [&frame] {
        static const SolidDrawSettings settings = default_draw_settings();
        static std::int32_t reversed = 0;
        return ui::screenshot::shown(new appkit::MemberDrawDialog(settings.table, 0, 0, {}, {}, &reversed,
                                                                    dynamic_member_draw_form()),
                                       frame);
    });
    ui::screenshot::add("solid-drawing-sections", [&frame] {
        auto* d = new appkit::SectionDrawDialog(dynamic_section_form());
        d->set_table(default_draw_settings().table.section_draw_settings);
        return ui::screenshot::shown(d, frame);
    });
}

}  // namespace dynview
