// planemodel/app/logic/plane_program.h, namespace pm::app
// The editor's state for the life of the process (its case and the model
// loaded from it) and its start-up and shell tables.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/option_settings.h"
#include "casehub/session.h"
#include "planemodel/core/plane_model.h"
#include "platform/ui/commands.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/print_model.h"
#include "builderkit/app/logic/section_window.h"
#include "builderkit/core/shear_save.h"

namespace pm::app {

inline constexpr const char* APP_TITLE = "Planemodel";
inline constexpr int CMD_STRUCTURE_WINDOW = 32802;
inline constexpr int CMD_MEMBER_ADDITION = 32878;
inline constexpr int CMD_NODE_ADDITION = 32864;
inline constexpr int CMD_MEMBER_SEARCH = 32879;
inline constexpr int CMD_STATIC_LOAD_SETTING = 32882;   // toolbar only
inline constexpr int CMD_INFORMATION_DATA = 32869;

inline constexpr int CMD_PROPERTIES_OF_WINDOW = 32780;
inline constexpr int CMD_MAGNIFICATION = 32826;          // toolbar only
inline constexpr int CMD_STRESS_OF_SECTIONS = 32848;
inline constexpr int CMD_CHANGE_WINDOW_COLOR = 32844;
inline constexpr int CMD_COMMENTS_OF_GRAPH = 32845;
inline constexpr int CMD_NEW_WINDOW = 32829;

struct PlaneProgram {
    casehub::Session session;
    PlaneModel model;
    // Properties of Window of the structure window: group 0 and the origin
    // choices of the presentation control file's origin modes (mode - 1) at
    // start, the offsets of those choices over the loaded nodes.
    appkit::OptionWindowState window;
    // The magnifications of the presentation control data, which the
    // magnification command edits; their arrow magnification is the size of
    // the load arrows (1 when the file gives none), which Properties of
    // Window edits too.
    sm::app::Magnifications magnifications{.arrow = 1.0f};
    // The printed page's comment, colour mode and line widths.
    sm::app::PrintSettings print;
    // The section window's data, its fibre memory and the eye and target
    // points of its 3-D picture and of the structure windows' views (the
    // presentation control data's).
    sm::app::SectionWindowData section;
    std::vector<int> fibreMemory;
    std::array<float, 3> eye{}, target{};
    // The view angle of the presentation control data: the scale of a
    // window's view where the data name a view (eye off the target).
    float viewAngle = 60.0f;
    // Start-up: the case of the hand-off file, the check of the kinds Save
    // writes, the model files, the presentation control data. The messages
    // to show, in order.
    std::vector<std::string> start(const std::string& handoff = casehub::Session::handoff_path());
    // The model's fingerprint when it was loaded or last written whole.
    std::uint64_t written = 0;
    bool has_unwritten_edits() const { return plane_model_fingerprint(model) != written; }
    // After a Save: the model counts as written when every file went out
    // (or had nothing to write).
    void note_save(const sm::SaveOutcome& out);
};

std::span<const ui::MenuLine> planemodel_menu();
// The menu while no window is open.
std::span<const ui::MenuLine> planemodel_frame_menu();
// Popup 133, the menu of a plain right click on the window.
std::span<const ui::MenuLine> planemodel_popup();
std::span<const int> planemodel_toolbar();
std::span<const ui::Accelerator> planemodel_keys();
std::span<const ui::CommandIcon> planemodel_icons();
std::span<const ui::CommandText> planemodel_prompts();

}  // namespace pm::app
