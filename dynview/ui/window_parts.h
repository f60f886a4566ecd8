// dynview/ui/window_parts.h, namespace dynview
// The parts of the window popup (menu 133, also in menu 129) and the
// command handlers each group of result windows adds to every view: the
// structure pictures and printing, the solid display, the section windows,
// the wave and energy graphs, the member-stress graphs, the mode and
// spectrum graphs, and the data output and window settings. Each group
// keeps its menu lines and handlers in its own file.
#pragma once

#include <optional>
#include <span>

#include "platform/ui/commands.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/result_values.h"
#include "presenter/ui/output_data.h"

namespace dynview {

struct Program;
class CDynviewView;
class CMainFrame;

std::span<const ui::MenuLine> structure_menu_lines();
std::span<const ui::MenuLine> solid_menu_lines();
std::span<const ui::MenuLine> section_menu_lines();
std::span<const ui::MenuLine> wave_menu_lines();
std::span<const ui::MenuLine> stress_menu_lines();
std::span<const ui::MenuLine> mode_menu_lines();
std::span<const ui::MenuLine> output_menu_lines();

void wire_structure_commands(Program& p, CDynviewView& v);
void wire_solid_commands(Program& p, CDynviewView& v);
void wire_section_commands(Program& p, CDynviewView& v);
void wire_wave_commands(Program& p, CDynviewView& v);
void wire_stress_commands(Program& p, CDynviewView& v);
void wire_mode_commands(Program& p, CDynviewView& v);
void wire_output_commands(Program& p, CDynviewView& v);

// The screenshot scenarios of each group (platform/ui/screenshot.h).
void add_structure_screenshots(Program& p, CMainFrame& frame);
void add_solid_screenshots(Program& p, CMainFrame& frame);
void add_section_screenshots(Program& p, CMainFrame& frame);
void add_wave_screenshots(Program& p, CMainFrame& frame);
void add_stress_screenshots(Program& p, CMainFrame& frame);
void add_mode_screenshots(Program& p, CMainFrame& frame);
void add_output_screenshots(Program& p, CMainFrame& frame);

// Command 32800 in its graph form (the time history of a mode, caption
// 30): the mode graphs' part of the command whose structure form (the mode
// shape, subkind 2) the structure pictures own. False when the window was
// left as it was.
bool open_mode_history_window(Program& p, CDynviewView& v);

// The fibre stresses and strains of every stored step, as command 32876
// loads them (once, under the progress dialog, its messages shown): the
// section messages find a member's fibres only in them. False when the
// stresses are not at hand or the user stopped a load.
bool load_fibre_results(Program& p);
// The member results (the spring-stress file's member-end arrays) over the
// stored steps the displacements hold, as Properties of Window loads them:
// once, under the progress dialog. A window that needs them loads them
// through here; without displacements loaded, or when the case does not
// give the file to read, it says which is missing. False when they are not
// at hand or the user stopped the load.
bool load_member_results(Program& p);
// A node history (velocity, relative or absolute acceleration) over the
// stored steps, loaded once under the progress dialog when the case gives
// its file to read. False when it is not at hand; `say` tells the user
// why, naming the file (the node information shows the kind's row marked
// "X" instead).
bool load_node_results(Program& p, OnDemand r, bool say);
// The case's files an export asks before replacing (SaveAndOpen).
CaseFileCheck case_files_of(const Program& p);
// The refusal `text` of a command that needs the stored steps, with the
// reason below it when the results hold none (Program::no_step_file).
std::string needs_steps_text(const Program& p, const std::string& text);

// A value of a result file the pictures leave out, said in the status line
// once a file (presenter/ui/view_glue.h); what the step files noted since
// their last load when no value is given.
void say_unshowable(Program& p, const std::optional<UnshowableValue>& u);
void say_unshowable(Program& p);

// Command 32780 on a structure window that shows solids (option, time
// response or mode shape): the solid drawing dialog 230, owned by the solid
// display. False, with nothing done, for any other window.
bool solid_window_properties(Program& p, CDynviewView& v);

}  // namespace dynview
