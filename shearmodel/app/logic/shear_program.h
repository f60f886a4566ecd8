// shearmodel/app/logic/shear_program.h, namespace sm::app
// The state of the builder for the life of the process (its case, the
// shear-model input, the model in memory, the typed static loads) and its
// commands as plain steps over the dialogs, which the window side supplies:
// start-up, Lumped Mass, static load setting, Save.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "appkit/logic/option_settings.h"
#include "appkit/logic/print_page.h"
#include "casehub/session.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/dialog_logic.h"
#include "builderkit/app/logic/print_model.h"
#include "builderkit/app/logic/section_window.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"
#include "builderkit/core/shear_save.h"

namespace sm::app {

inline constexpr const char* APP_TITLE = "Shearmodel";
inline constexpr const char* MSG_REDUCE = "メモリが足りないため、規模を縮小して下さい。";
inline constexpr const char* TITLE_LINE_4 = "Lumped mass VARDO Ver4.10";

// The values of dialog 234, kept for the whole command.
struct BasicData {
    int frames = 1, stories = 1, direction = 0;
};

struct ShearProgram {
    casehub::Session session;
    std::array<int, 100> flagA{}, flagB{};
    ShearModelInput input;
    BuilderModel model;
    // The view's centring flags (2: centre on that axis), as the case's
    // perspective control data gives them (none centred without it), and
    // the offsets of the last centring.
    std::array<int, 3> centre{};
    std::array<float, 3> offsets{};
    // The rest of the perspective control data, for the view: eye and target
    // points, view angle (60 unless the file gives another), four
    // presentation values and the six display scales (arrow, bending moment,
    // graph circle, shear force, section stress, section strain).
    std::array<float, 3> eye{}, target{};
    float viewAngle = 60.0f;
    std::array<float, 4> presentation{};
    std::array<float, 6> displayScales{};
    using Magnifications = app::Magnifications;
    Magnifications magnifications;
    // The structure window's display options (Properties of Window), the
    // origin offsets its answer gives and the origin choices of its last
    // run (the dialog shows them again, not the offsets' source), and the
    // print settings of the printed page.
    appkit::OptionWindowState window;
    PrintSettings print;
    int viewDirection = 0;   // the direction the last model command set
    std::array<float, LOAD_ENTRIES> staticLoads{};   // dialog 239's values, kept between openings
    // The section window's data and the fibre memory of the section
    // windows: up to 50 entries 1000 x (member row + 1) + fibre.
    SectionWindowData section;
    std::vector<int> fibreMemory;
    bool caseLoaded = false;

    // Start-up: the case of the hand-off file, its perspective control data
    // (a file that cannot be read leaves the defaults) and the check of the
    // kinds Save writes. The messages to show, in order ("" none): why the case
    // could not be read, then the check's list.
    // A shear model an earlier Save left in the case is taken up again (the
    // view then shows it): all of its files or none, a file that cannot be
    // read being named among the messages.
    std::vector<std::string> start(const std::string& handoff = casehub::Session::handoff_path());
    // The fingerprint of the model and its input when the program started
    // or last wrote them whole: the files hold the model while it holds.
    std::uint64_t written = 0;
    std::uint64_t fingerprint() const;
    bool has_unwritten_edits() const { return fingerprint() != written; }
    void note_save(const SaveOutcome& out);
};

// The shear model a Save of this builder wrote into the case (information
// file of a lumped-mass or converted model, structure, spring model or
// fibre, mass and load files) as the program's input and model, centred
// for drawing. false with the program untouched when the case holds none;
// a file that cannot be read as a whole adds "path: what" to `problems`
// and nothing is taken.
bool take_up_saved_model(ShearProgram& p, std::vector<std::string>& problems);

// The dialogs of the Lumped Mass command. Each returns its end code (1 OK,
// 2 Cancel, anything else aborts a sheet).
struct LumpedMassDialogs {
    std::function<int(BasicData&)> basic_data;                 // dialog 234
    std::function<int(BasicInformation&)> basic_information;   // dialog 167
    // The sheet of frame f (0-based) with its caption; it edits the frame's
    // entries of `data` and the model's spring records in place.
    std::function<int(int f, const std::string& caption, FrameStoryData& data)> sheet;
    std::function<void(const std::string&)> message;
};

// OnLumpedMass: dialog 234, dialog 167, one sheet per frame, the model.
// The dialogs open on the model held: 167 on its names and heights, each
// sheet on its frame's storeys (TAKE_LUMPED_MASS_RUN, for a lumped-mass
// model), and the loads of a node that the new model puts where it stood
// stay on it. true when a model was generated (the view shows it). Cancel
// on dialog 234 or an aborted sheet ends the command with the input and the
// model it started from (none when there was none).
bool OnLumpedMass(ShearProgram& p, const LumpedMassDialogs& d);

// The caption of frame f's sheet: "せん断型モデル : %s".
std::string sheet_caption(const ShearModelInput& in, int f);

// Properties of Window on a structure window (appkit::run_option_properties
// over the model's nodes), the arrow size being the view's arrow
// magnification. `dialog` shows the fields and returns its end code; true
// on OK.
bool OnPropertiesOfWindow(ShearProgram& p, const std::function<int(appkit::OptionSettings&)>& dialog);

// GetLastFibreInMemory of the program's fibre memory.
int last_fibre_in_memory(const ShearProgram& p);

// OnStaticLoadSetting's refusal: the message when there is no model to
// load (fewer than 2 nodes), else nullptr.
const char* static_load_refusal(const BuilderModel& m);

}  // namespace sm::app
