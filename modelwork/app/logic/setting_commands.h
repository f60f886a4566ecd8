// modelwork/app/logic/setting_commands.h, namespace mw::app
// The commands that set the rules of model building and hand the special
// sections to the outside section tool, decided in plain functions: the
// values a settings dialog receives and what its OK stores, and the steps
// of the section tool command.
#pragma once

#include <array>
#include <string>

#include "modelwork/app/logic/program_state.h"

namespace mw::app {

// Dialog 213: the growth steps of nodes, elements, members, special
// sections, their parts and the RO models, each 10 to 1000.
struct GrowthSteps {
    std::array<int, 6> steps{};
};
GrowthSteps growth_steps_of(const ModelCounts& c);
void store_growth_steps(ModelCounts& c, const GrowthSteps& g);

// Dialog 214: CreationSettings with its check box "通り芯節点を検索", which
// is GridNodeMode itself. Every box is stored as the user left it, the
// split point at the J end too.
struct CreationValues {
    CreationSettings creation;
    int grid_node_mode = 0;
};
CreationValues creation_values_of(const ProgramState& p);
void store_creation_values(ProgramState& p, const CreationValues& v);

// Dialog 235: one box per degree of freedom of the same-displacement
// nodes, ticked while its panel field is not 0; stored as -k or 0.
std::array<int, 6> same_dof_boxes(const PanelSettings& panel);
void store_same_dof_boxes(PanelSettings& panel, const std::array<int, 6>& boxes);

// The outside section tool: its program name, the one argument it gets
// (the case's special-section file) and the texts of its command.
inline constexpr const char* SECTION_TOOL = "Toolcove";
std::string section_tool_argument(const ModelCase& c);
const char* section_write_failed_text();
std::string section_tool_missing_text();

// WRITE_SPECIAL_SECTIONS_FOR_TOOL: the special-section file written alone
// (replaced whole, the old file kept on any failure), its note stamped and
// the case control file updated. result 0 written; 1 it could not be
// opened or written (`message` says why).
void WRITE_SPECIAL_SECTIONS_FOR_TOOL(int& result, ModelCase& c, const ModelStore& s, std::string& message);

// The special sections read back from the file the tool has left, and the
// outline buffers sized for them. A file that is missing leaves the
// sections as they are, and so does one that is refused (status 3, the
// message says why). The report of the reading.
ReadReport reread_special_sections(const ModelCase& c, ModelStore& s, OutlineBuffers& b);

}  // namespace mw::app
