// modelwork/app/logic/program_state.cpp, namespace mw::app
#include "modelwork/app/logic/program_state.h"

#include <algorithm>

#include "casehub/session.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/editing/names.h"
#include "modelwork/store/model_fingerprint.h"
#include "modelwork/store/model_tables.h"
#include "modelwork/store/zone_table.h"

namespace mw::app {

void size_outline_buffers(const ModelStore& s, OutlineBuffers& b)
{
    b.SpecialType4Parts = 0;
    const int sections = std::min<int>(s.counts.n_fiber_section, int(s.fiber_section_array.size()));
    for (int k = 0; k < sections; ++k) {
        const FiberSectionRecord& r = s.fiber_section_array[std::size_t(k)];
        if (r.values[1] == 4.0f) b.SpecialType4Parts = std::max(b.SpecialType4Parts, int(r.values[5]));
    }
    int m = 0;
    const int arbs = std::min<int>(s.counts.n_arb_section, int(s.arb_section_array.size()));
    for (int k = 0; k < arbs; ++k) m = std::max(m, s.arb_section_array[std::size_t(k)].words[3]);
    b.OutlineBufferSize = 2 * std::max(36, 4 * m);
    if (b.SpecialType4Parts != 0)
        b.PartBufferSize = std::max(b.OutlineBufferSize, 16 * b.SpecialType4Parts * b.MaxModelFiberElements);
    else
        b.PartBufferSize = std::max(b.OutlineBufferSize, 36);
}

const char* case_missing_text()
{
    return "!! 解析ケースが見つかりません。モデルは空の状態で起動します。";
}

std::string case_missing_detail(bool handoff_read, const std::string& handoff_path, const std::string& ctl_path,
                                bool ctl_exists, const std::string& why)
{
    if (!handoff_read)
        return "引き継ぎファイル " + handoff_path + " を読めません" + (why.empty() ? std::string("。") : "：" + why);
    if (ctl_path.empty()) return "引き継ぎファイル " + handoff_path + " に解析ケースファイルの名前がありません。";
    if (!ctl_exists) return "解析ケースファイル " + ctl_path + " がありません。";
    return why;
}

const char* memory_shortage_text()
{
    return "!! メモリーが不足しているため、モデルを読み込めません。\n空のモデルで起動します。";
}

void judge_load(const LoadReport& load, int& status, std::string& message)
{
    status = 0;
    message.clear();
    if (load.structure.status == 4) {
        // The store has given the arrays back and holds an empty model at
        // its start capacities; nothing may read the model's counts.
        status = 2;
        message = memory_shortage_text();
        return;
    }
    const ReadReport* reports[] = {&load.structure, &load.ro_models, &load.sections, &load.info, &load.arb_sections,
                                   &load.values};
    for (const ReadReport* r : reports)
        if (r->status >= 3) {
            message = r->message;
            return;
        }
}

namespace {

// Settings back to the start values the main frame's constructor gives.
void reset_settings(ProgramState& p)
{
    p.display = DisplaySettings{};
    p.switches = RegistrationSwitches{};
    p.creation = CreationSettings{};
    p.panel = PanelSettings{};
    p.buffers = OutlineBuffers{};
    p.perspective = PerspectiveSettings{};
    p.rotation_centre = {};
    p.load = LoadReport{};
    p.any_models = std::make_shared<AnyModelTable>();
    p.isolation = std::make_shared<IsolationTable>();
    p.startup_painted = 0;
    p.start_screen_shown = false;
    p.status = 0;
    p.message.clear();
    p.access_message.clear();
}

void load_model(ProgramState& p)
{
    ModelStore& s = *p.store;
    int status = 0;
    std::string why;
    READ_PERSPECTIVE_CONTROL(p.model_case, p.perspective, status, why);

    load_case_model(p.model_case, s, p.load);
    // A structure file without a title yet (a new case has none) heads its
    // title with the case's own, typed in the case manager, rather than
    // with nothing.
    if (s.counts.title_count == 0 && !p.model_case.title.empty())
        (void)store_structure_title(s, {p.model_case.title}, 1);
    p.display.LoadCaseScale = p.load.load_scale;
    p.display.CaseTitle = p.model_case.title.substr(0, 56);
    judge_load(p.load, p.status, p.message);

    MODEL_CENTRE_FROM_NODES(s, p.perspective.centre_modes, p.rotation_centre);
    if (s.counts.n_element > 0) p.panel.element = 1;
    // A roof or dome stands above its grid nodes: a model holding one is
    // fitted whole, as when it was generated.
    if (zones_hold_a_roof(s)) p.display.FitToGridNodes = 0;
    // Grid nodes the information file brought are the user's; otherwise
    // they follow from the grid lines it gave.
    if (s.counts.grid_node_state > 0)
        p.display.GridDefined = 1;
    else if (p.load.info.status == 0)
        GRID_NODE_COORDS(s.counts, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);

    p.buffers.MaxModelFiberElements = 3;
    ReadReport tables;
    READ_SCOM_M_MW(p.model_case, s.counts, *p.any_models, p.buffers.MaxModelFiberElements, tables);
    READ_MENSIN_MW(p.model_case, *p.isolation, tables);
    size_outline_buffers(s, p.buffers);
    note_model_written(p);
}

// Without a case the program still opens, on an empty model, so that the
// user sees why rather than nothing; the next line names the file it could
// not take and why (case_missing_detail).
void start_empty(ProgramState& p, const std::string& detail)
{
    alloc_model_arrays(*p.store, -1);
    init_growth_steps(p.store->counts);
    alloc_model_arrays(*p.store, 0);
    alloc_grid_arrays(*p.store, 0);
    p.status = 1;
    p.message = case_missing_text();
    if (!detail.empty()) p.message += "\n" + detail;
    note_model_written(p);
}

}  // namespace

bool model_has_unwritten_edits(const ProgramState& p) { return model_fingerprint(*p.store) != p.written_fingerprint; }

void note_model_written(ProgramState& p) { p.written_fingerprint = model_fingerprint(*p.store); }

void read_reference_catalogues(ProgramState& p)
{
    if (read_catalogues(p.reference_db, p.catalogues, p.catalogue_message) == 0) return;
    p.catalogue_message += "\n断面・材料などの一覧は空のまま起動します。"
                           "\nこのファイルを移すと、次の起動で標準の参照データベースが作られます。";
}

void start_up(ProgramState& p)
{
    reset_settings(p);
    read_reference_catalogues(p);
    ModelCase c;
    int type = 0;
    if (const recio::Result r = load_handoff_case(c, type); !r.ok()) {
        casehub::Session handed;
        const bool read = handed.read_handoff().ok();
        const std::string ctl = read ? handed.control_path : std::string();
        return start_empty(p, case_missing_detail(read, casehub::Session::handoff_path(), ctl,
                                                  !ctl.empty() && recio::exists(ctl), r.message));
    }
    p.model_case = c;
    p.analysis_type = type;
    p.access_message = read_access_report(c);
    load_model(p);
}

void start_up_on_case(ProgramState& p, const std::string& ctl_path)
{
    reset_settings(p);
    read_reference_catalogues(p);
    ModelCase c;
    if (const recio::Result r = load_model_case(ctl_path, c); !r.ok())
        return start_empty(p, case_missing_detail(true, casehub::Session::handoff_path(), ctl_path,
                                                  !ctl_path.empty() && recio::exists(ctl_path), r.message));
    p.model_case = c;
    p.access_message = read_access_report(c);
    load_model(p);
}

}  // namespace mw::app
