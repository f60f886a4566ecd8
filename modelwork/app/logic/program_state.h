// modelwork/app/logic/program_state.h, namespace mw::app
// What Modelwork's windows share: the case and its model in the store, the
// process-wide display and creation settings with their start values, the
// perspective start-up values, the section outline buffer sizes and the
// registry of the model windows. The start-up fills it once before the
// first window; the windows' commands change it on the window thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "appkit/logic/result_registry.h"
#include "modelwork/app/logic/reference_db.h"
#include "modelwork/store/model_case.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/view_setup.h"
#include "modelwork/drawing/view_state.h"

namespace mw {
// The member model and isolation tables of the store; their header is kept
// out of window code, whose toolkit claims the word "slots".
struct AnyModelTable;
struct IsolationTable;
}  // namespace mw

namespace mw::app {

// CreationSettings: how the creation modes build members; 33 words.
struct CreationSettings {
    int beam_divisions = 3;
    int column_divisions = 1;
    int passing_nodes = 1;          // consider nodes a new member passes
    int search_grid_nodes = 1;      // GridNodeMode
    int check_all_nodes = 0;
    int brace_divisions = 1;
    int imperfection_axis = 0;      // 0 none, 1 weak axis, 2 strong axis
    float imperfection_ratio = 0;   // N of L/N
    int j_end_split = 1;            // split point at the J end
    int imperfection_method = 0;    // 0 in the shape, 1 as imperfection data
    int isolator_divisions = 1;     // 1..11
    std::array<int, 11> isolator_elements{};
    std::array<float, 11> isolator_ratios{1.0f};
};

// PanelSettings: the values the next creation uses, shown in the setting
// panel; 87 four-byte fields numbered as the panel numbers them.
struct PanelSettings {
    float weights[2] = {};             // 0-1
    int load_set = 0;                  // 2
    float static_loads[12] = {};       // 3-14
    float dynamic_loads[18] = {};      // 15-32
    int fixity[6] = {};                // 33-38, 0 free, -1 restrained
    int boundary_type = 0;             // 39
    int reserved40 = 0;                // 40
    float local_rotation[3] = {};      // 41-43
    int rigid_floor_group = 0;         // 44
    int member_group = 1;              // 45
    int brace_pattern = 0;             // 46
    int element = 0;                   // 47, 0 none
    int controller_group = 0;          // 48
    float rigid_zone[2] = {};          // 49-50
    float rigid_zone_length = 30.0f;   // 51
    float shear_stiffness[2] = {};     // 52-53
    float rotation = 0;                // 54, degrees
    int same_dof[6] = {-1, -2, -3, -4, -5, -6};   // 55-60
    float floor_offset = 30.0f;        // 61
    int openings = 0;                  // 62
    float wall_size[2] = {};           // 63-64
    float opening[16] = {};            // 65-80
    int sensor_kind[3] = {};           // 81-83
    int controller_kind = 0;           // 84
    int control_direction = 0;         // 85
    float controller_rotation = 0;     // 86
};
static_assert(sizeof(PanelSettings) == 87 * 4, "the panel has 87 four-byte fields");

// The process-wide display settings shared by every window: those the
// drawings read and those only the commands use.
struct DisplaySettings : mw::DisplaySettings {
    int MaxSelectableNumber = 0;    // the largest group, or the element count
    int FitToGridNodes = 1;         // whole-model displays fit the grid nodes
    int LineWidthChoice = 2;        // 0 standard, 1 thin, 2 thick, 3 special
    int direct_draw = 0;
    int gl_extra_setting = 0;
    int ExternalStructureState = 0;
    int PanelMemberKind = 2;
};

// The registration switches of the editing modes.
struct RegistrationSwitches {
    int RegistrationMessageFlag = 0;   // not 0: the modes' messages are not shown
    int CheckSameNode = 1;
    int CheckSameMember = 1;
};

// The point buffers of the solid drawing, sized for the largest outline.
struct OutlineBuffers {
    int OutlineBufferSize = 72;
    int PartBufferSize = 72;
    int SpecialType4Parts = 0;
    int MaxModelFiberElements = 3;
};

// InitSectionOutlineSize and its twin of the element registration: m = the
// largest parameter count (word 3) of the arbitrary sections;
// OutlineBufferSize = 2 max(36, 4m); PartBufferSize = max(that, 16 x
// SpecialType4Parts x MaxModelFiberElements) with shape-4 sections, else
// max(that, 36). SpecialType4Parts = the most parts (word 5) of a section
// of shape code 4 (word 1), 0 without one.
void size_outline_buffers(const ModelStore& s, OutlineBuffers& b);

struct ProgramState {
    ModelStore* store = &Store;
    ModelCase model_case;
    int analysis_type = 0;
    LoadReport load;
    PerspectiveSettings perspective;            // the start-up values of "perscl"
    std::array<float, 3> rotation_centre{};     // the model's middle on the axes of mode 2
    DisplaySettings display;
    RegistrationSwitches switches;
    CreationSettings creation;
    PanelSettings panel;
    OutlineBuffers buffers;
    std::shared_ptr<AnyModelTable> any_models;   // set by the start-up
    std::shared_ptr<IsolationTable> isolation;

    // The catalogues of the reference database, read at start-up from
    // `reference_db`; when they could not be read, what the user is told:
    // why, the file, and that the lists stay empty.
    std::string reference_db = reference_db_path();
    Catalogues catalogues;
    std::string catalogue_message;
    // The model files of the case that are there but cannot be read
    // (read_access_report), told at the start.
    std::string access_message;

    // The registry of the model windows (ViewWindowType as the kind).
    appkit::ResultRegistry views;
    // Start-up windows that have had their first paint (the model set-up
    // runs when the fourth has).
    int startup_painted = 0;
    bool start_screen_shown = false;

    // The fingerprint of the model as the case's files hold it: taken when
    // it was loaded and after each output that wrote its files, so that the
    // exit asks before edits are lost (model_fingerprint.h).
    std::uint64_t written_fingerprint = 0;

    // 0 the case was loaded (or holds no model yet); 1 the case could not be
    // found; 2 the model did not fit in memory: the store is empty. `message`
    // says what the user is told.
    int status = 0;
    std::string message;
};

// Whether the model holds edits its files do not: its fingerprint differs
// from the one last written or loaded.
bool model_has_unwritten_edits(const ProgramState& p);
// The store as it stands is what the files hold (after a load or an output).
void note_model_written(ProgramState& p);

// The texts of a start-up that could not load the model.
const char* case_missing_text();
// The line under case_missing_text that names the file the start-up could
// not take: the hand-off file when it could not be read (`handoff_read`
// false, `why` its reason), else the case control file it names, missing
// or with what is wrong with it.
std::string case_missing_detail(bool handoff_read, const std::string& handoff_path, const std::string& ctl_path,
                                bool ctl_exists, const std::string& why);
const char* memory_shortage_text();

// What the user is told of a load: status 2 and the shortage text when the
// model did not fit in memory; status 0 with the message of the first file
// that was refused (malformed), or none.
void judge_load(const LoadReport& load, int& status, std::string& message);

// The start-up of the main frame: every setting to its start value, the
// case of the hand-off file, its perspective control data and its model
// loaded into the store, the perspective centre from the nodes, the
// selected element and the outline buffers; the reference catalogues. A file that is missing leaves
// its part of the model empty, as a new case has it; a model that the
// memory cannot hold starts the program on an empty store and says so.
void start_up(ProgramState& p);

// The same on a case control file given by path (no hand-off file).
void start_up_on_case(ProgramState& p, const std::string& ctl_path);

}  // namespace mw::app
