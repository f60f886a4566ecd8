// modelwork/app/logic/setting_commands.cpp, namespace mw::app
#include "modelwork/app/logic/setting_commands.h"

#include "casehub/launcher.h"
#include "modelwork/store/section_files.h"
#include "platform/recio/recio.h"

namespace mw::app {

namespace {

// Both growth step functions go through this table, so its order is the order of the dialog's
// boxes. Changing it reassigns what each box sets.
constexpr ArraySlot GROWTH_SLOTS[6] = {SLOT_NODE, SLOT_ELEMENT, SLOT_MEMBER, SLOT_FIBER_SECTION, SLOT_FIBER_PART,
                                       SLOT_RO_MODEL};
constexpr int TOOL_UNIT = 60;

}  // namespace

GrowthSteps growth_steps_of(const ModelCounts& c)
{
    GrowthSteps g;
    for (int k = 0; k < 6; ++k) g.steps[std::size_t(k)] = c.growth_step[GROWTH_SLOTS[k]];
    return g;
}

// The steps are stored as given, so the range of 10 to 1000 has to hold before this is called.
void store_growth_steps(ModelCounts& c, const GrowthSteps& g)
{
    for (int k = 0; k < 6; ++k) c.growth_step[GROWTH_SLOTS[k]] = g.steps[std::size_t(k)];
}

CreationValues creation_values_of(const ProgramState& p) { return {p.creation, p.display.GridNodeMode}; }

void store_creation_values(ProgramState& p, const CreationValues& v)
{
    p.creation = v.creation;
    p.display.GridNodeMode = v.grid_node_mode;
    // The grid node mode is held twice. This line comes after the whole struct is copied, because
    // v.creation carries its own search_grid_nodes that may differ from the box.
    p.creation.search_grid_nodes = v.grid_node_mode;
}

std::array<int, 6> same_dof_boxes(const PanelSettings& panel)
{
    std::array<int, 6> boxes{};
    for (int k = 0; k < 6; ++k) boxes[std::size_t(k)] = panel.same_dof[k] != 0 ? 1 : 0;
    return boxes;
}

void store_same_dof_boxes(PanelSettings& panel, const std::array<int, 6>& boxes)
{
    // Box 0 ticked gives -1 and box 5 gives -6. Another non-zero number typed into the panel is
    // replaced by that code as well.
    for (int k = 0; k < 6; ++k) panel.same_dof[k] = boxes[std::size_t(k)] ? -(k + 1) : 0;
}

std::string section_tool_argument(const ModelCase& c) { return project_file_path(c, KIND_FIBERM); }

const char* section_write_failed_text() { return " !! 特殊断面データをファイルに出力できませんでした。処理を中止します"; }

std::string section_tool_missing_text() { return casehub::module_missing_message(SECTION_TOOL); }

void WRITE_SPECIAL_SECTIONS_FOR_TOOL(int& result, ModelCase& c, const ModelStore& s, std::string& message)
{
    result = 1;
    const std::string path = project_file_path(c, KIND_FIBERM);
    if (path.empty()) {
        message = "the case names no special-section file";
        return;
    }
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (const recio::Result r = recio::try_open(TOOL_UNIT, path, o); !r.ok()) {
        message = r.message;
        return;
    }
    try {
        WRITE_SPECIAL_SECTION_DATA(TOOL_UNIT, s);
        recio::close(TOOL_UNIT);
    } catch (const recio::Error& e) {
        // The unit is given up on failure too, so that the next call can open it again.
        recio::try_close(TOOL_UNIT, recio::Dispose::Delete);
        message = e.what();
        return;
    }
    int count = 0;
    STAMP_KIND_NOTE(c, KIND_FIBERM, count);
    // The section file is complete by now, so a control file that fails still gives result 0, with
    // the reason in `message`.
    if (const recio::Result r = UPDATE_CTL_FILE(c, count); !r.ok()) message = r.message;
    result = 0;
}

ReadReport reread_special_sections(const ModelCase& c, ModelStore& s, OutlineBuffers& b)
{
    // A file the tool has spoilt must not cost the sections the model has.
    const std::vector<FiberSectionRecord> sections = s.fiber_section_array;
    const std::vector<FiberPartRecord> parts = s.fiber_part_array;
    const ModelCounts counts = s.counts;
    ReadReport report;
    load_special_sections(c, s, report);
    // The counts are put back together with both arrays, since they describe the same records.
    if (report.status >= 3) {
        s.fiber_section_array = sections;
        s.fiber_part_array = parts;
        s.counts = counts;
    }
    // Sized after any restoring, so that the buffers fit the sections the store ends up with.
    size_outline_buffers(s, b);
    return report;
}

}  // namespace mw::app
