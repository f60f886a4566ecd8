// statview/shell/window_loading.h, namespace statview
// The decisions of Properties of Window and of the window-opening commands
// around the results they load: which results a structure window's
// choices need and in which order, what a failed load leaves and says, and
// the checks of the values the opening dialogs return. The view runs the
// dialogs, allocates, opens and loads under the progress dialog; these
// functions decide around it. Each result is loaded once for every window:
// its flag in the result store is set once read and cleared by a failure,
// so that the next use reads again.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "presenter/graphs/load_curves.h"
#include "statview/shell/result_store.h"

namespace statview {

// Results a structure window loads on demand, in the order one Properties
// of Window loads them.
enum class StructureResult { node_forces, unbalanced_forces, member_results };

// The results the presentation `s` needs that are not loaded yet: arrows 1
// the nodal forces, arrows 2 the unbalanced forces, and plastic hinges,
// member colours or member graphs the member results.
std::vector<StructureResult> ResultsNeeded(const appkit::PresentationSettings& s, const StaticResultStore& store);

// The load steps the member result arrays are sized for: the window's
// loaded load steps, or every load step of the run while the window holds
// none (a buckling-mode or option window), so that a load never fills an
// array of no steps and calls it loaded.
int MemberResultSteps(int window_loaded_steps, int total_steps);

// How one load ended: `refused` a file that does not fit the model, which
// the loader has said in its own words.
enum class LoadEnd { loaded, no_memory, failed, refused };

// What the view does after a load: the message to show (nullptr: none, as
// after a refusal), whether the command stops here, and whether it repaints
// when it stops. Sets or clears the result's flag in `store` and resets the choice that
// asked for a result that did not load.
struct LoadVerdict {
    const char* message = nullptr;
    bool stop = false;
    bool repaint = true;
};
LoadVerdict AfterStructureLoad(StructureResult r, LoadEnd end, appkit::PresentationSettings& s, int& result_quantity,
                               StaticResultStore& store);

// Dialog 144's values after OK: a search whose number is below 1 or above
// the node count (search kind 1 "Point") or member count (2 to 4) is
// switched off; so is a member colouring by group without a group number.
struct WindowOptions {
    int member_colour = 0;   // 0 none, 1 by group number
    int group_number = 0;
    int boundary = 0;
    int static_load = 0;     // 0 none, 1 S1, 2 S2
    int member_axes = 0;
    int search_kind = 0;     // 0 none, 1 point, 2 member, 3 element, 4 section
    int search_number = 0;
    float arrow_magnitude = 1.0f;
};
void CheckWindowOptions(WindowOptions& o, int node_count, int member_count);

// The messages of the window-opening commands.
const char* MemoryFailureText();          // "Sorry! Memory allocation failure."
const char* FileNotOpenedText();          // " Sorry! System did not open this file."
const char* CannotExecuteText();          // "Sorry! System cannot excute this option. "
// The displacement file's form: " Sorry! System did not open this file. "
// and `why`, which names the file and what kept it closed.
std::string DisplacementsNotOpenedText(const std::string& why);
// CannotExecuteText and what to load first, for the windows drawn from
// loaded results: the displacements (a Structure Window reads them) when
// `displacements` are missing, the member results (Properties of Window
// reads them) when `member_results` are.
std::string NotLoadedText(bool displacements, bool member_results);
// Its two lines: which window loads the displacements, and the member
// results; a pick before they are loaded adds the one it needs to the
// number it answers.
const char* DisplacementsNotLoadedLine();
const char* MemberResultsNotLoadedLine();
const char* NotYetText();                 // "Sorry! Now system cannot excute this option. "
const char* MemoryEmptyText();
const char* SectionListFullText();
// A section window asked for on a case none of whose members has sections.
const char* NoSectionMembersText();

// 32793: the node dialog's answer. The range is tested first (a node the
// model does not hold: appkit::NodeInputErrorText, "Error! Input node data
// error. " and, on the next line, the node, the structure file
// `structure_file` and the range expected), then the displacements
// (NotLoadedText); the message, or "" to go on.
std::string CheckNodeWave(int node, int node_count, bool displacements_loaded, const std::string& structure_file);

// 32779 and 32811: the member stress history dialog's answer and its
// curve code. `memory` is 32811's form. A graph outside 0 to 4 is refused
// as a member error.
struct StressHistoryChoice {
    int member = 0;
    int position = 0;   // 0 left, 1 centre, 2 right, 3 left joint, 4 right joint
    int graph = 0;      // 0 history, 1 Nx-My/My-Mz, 2 Nx-displacement, 3 Qy, 4 Qz
    bool ratios = false;
};
struct StressHistoryCheck {
    const char* message = nullptr;   // nullptr: accepted
    int curve = 0;
    bool position_missing = false;   // refused: the member holds no result at the position
    int position = 0;                // accepted: the position the window shows
};
// position_counts: the positions of each layout code 1..4 ({2, 4, 3, 5}).
// A spring's shear relation (Qy - dv, Qz - dw) is one force over the
// member: at a position the spring holds no result (the dialog's first,
// the centre, on a storey spring of two ends) it is shown at the first
// one it holds.
StressHistoryCheck CheckStressHistory(const StressHistoryChoice& c, bool memory, int member_count, int layout_code,
                                      int m_type);
// The line below a refusal for a position the member does not hold: the
// positions its layout code holds, as the dialog names them, e.g. "member 3
// holds results at Left and Right only: choose one of them.".
std::string StressPositionsText(int member, int layout_code);
// The first position of the dialog's order (Left, Center, Right, Left
// Joint, Right Joint) that a member of `layout_code` holds, for a dialog
// that opens on a known member; `position` when it holds that one.
int HeldStressPosition(int layout_code, int position);

// The caption and status codes of a stress history window.
struct TextCodes {
    int caption = 0;
    int status = 0;
};
TextCodes StressHistoryTexts(const StressHistoryChoice& c, bool memory);
// The title and status text of the relation graphs of a member's forces
// against its deformation (graphs 2 Nx - du, 3 Qy - dv, 4 Qz - dw): the
// caption codes 15 + g and 12 + g name other windows (the stress chart, a
// section) or none, so these windows are named by the relation they show,
// as their printed page is. "" for the graphs of the codes (0 and 1).
std::string RelationGraphTitle(int graph, bool memory);
std::string RelationGraphStatus(int graph, int member, int position);

// 32837: what a section window showing one member's section shows.
struct SectionRequest {
    int ordinal = 0;      // the member's place in the member-stress file's list, from 1
    int member = 0;
    int position = 0;     // section position, from 1
    int expression = 0;   // 0 section stress, 1 fibre history, 2 fibre stress-strain, 3 3-D, 4 spring
    int item = 1;         // the fibre, or the spring for expression 4
};

// 32837: dialog 165's answer against the member-stress file's list of
// `members` with their section counts `sections` (the first `count` of
// them). `row` the chosen member row (0..9, -1 none), `position` 0 i end, 1
// j end, 2 centre (positions 1 to 3), 3 the number `position_number`. The
// refusal ("Sorry! No section data. 1": a row beyond the list; "... 2": a
// position beyond the member's sections), or nullptr and `r` filled.
const char* CheckSectionRequest(int row, int position, int position_number, int expression, int fibre, int spring,
                                int count, std::span<const std::int32_t> members,
                                std::span<const std::int32_t> sections, SectionRequest& r);

// The refusal of a section request whose data the member-stress file does
// not hold: "Sorry! No section data. 3" (section stress), "... 4" (fibre
// histories, spring), "... 5" (3-D section stress).
const char* SectionDataMissingText(int expression);

// The caption and status code of a section window by its expression: 33
// for the section stresses (0, 3), 32 for the fibres (1, 2), 38 for a spring.
int SectionCaptionCode(int expression);

// 32791: the load programme of the static-load window, one clock unit a
// load step: curve D1 rises in a straight line from 0 to 1 over the
// `load_steps` steps of the load-increment stages and is held after them,
// through the displacement-increment stages; D2 and D3 stay 0.
dynview::LoadProgramme StaticLoadProgramme(int load_steps);

}  // namespace statview
