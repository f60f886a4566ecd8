// planemodel/app/logic/plane_program.h, namespace pm::app
// The editor's state for the life of the process (its case and the model
// loaded from it) and its start-up and shell tables.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "planemodel/core/plane_model.h"
#include "platform/ui/commands.h"

namespace pm::app {

inline constexpr const char* APP_TITLE = "Planemodel";
inline constexpr int CMD_STRUCTURE_WINDOW = 32802;
inline constexpr int CMD_MEMBER_ADDITION = 32878;
inline constexpr int CMD_NODE_ADDITION = 32864;
inline constexpr int CMD_MEMBER_SEARCH = 32879;
inline constexpr int CMD_STATIC_LOAD_SETTING = 32882;   // toolbar only
inline constexpr int CMD_INFORMATION_DATA = 32869;

struct PlaneProgram {
    casehub::Session session;
    PlaneModel model;
    // Start-up: the case of the hand-off file, the check of the kinds Save
    // writes, the model files. The messages to show, in order.
    std::vector<std::string> start(const std::string& handoff = casehub::Session::handoff_path());
};

std::span<const ui::MenuLine> planemodel_menu();
std::span<const int> planemodel_toolbar();
std::span<const ui::Accelerator> planemodel_keys();
std::span<const ui::CommandIcon> planemodel_icons();
std::span<const ui::CommandText> planemodel_prompts();

}  // namespace pm::app
