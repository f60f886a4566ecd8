// modelwork/store/external_commands.h, namespace mw
// The decisions of the external-structure commands of the "加工" menu, as
// plain functions the window layer calls with what the user chose: read an
// external structure from a Struct_Data CSV file, set its join defaults
// and reference point, join it to the model, clear it, and write the model
// as CSV. Each returns what the window shows (a message, with the
// application title as caption) and whether the command did its work; the
// window then opens files and redraws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modelwork/store/model_store.h"
#include "modelwork/store/struct_csv.h"

namespace mw {

enum ExternalCommand : int {
    CMD_INPUT_EXTERNAL_CSV = 32980, CMD_EXTERNAL_JOIN_DEFAULTS = 32989, CMD_EXTERNAL_REFERENCE = 32815,
    CMD_JOIN_EXTERNAL = 32983, CMD_CLEAR_EXTERNAL = 32985, CMD_OUTPUT_STRUCT_CSV = 32987
};

struct CommandOutcome {
    bool done = false;
    std::vector<std::string> messages;   // CP932, shown in order
    std::string open_path;               // a file for the spreadsheet program, "" none
};

// Whether a command of the menu is enabled: input while nothing is held;
// defaults, reference, join and clear while a structure is held; CSV output
// while the model has nodes and members.
bool external_command_enabled(int command, const ExternalStructure& x, const ModelStore& s);

// 32980. path: the file chosen, std::nullopt when the dialog was cancelled.
CommandOutcome input_external_csv(ExternalStructure& x, const std::optional<std::string>& path);

// 32815, the dialog's values in, after reference_point_proposal filled it.
struct ReferencePoint { int current_ext = 0, current_model = 0, new_ext = 0, new_model = 0; };
std::optional<ReferencePoint> reference_point_proposal(ExternalStructure& x, const ModelStore& s);
CommandOutcome set_reference_point(ExternalStructure& x, const ModelStore& s, const ReferencePoint& p);

// 32983: the proposal shown first (main connection node, merged nodes),
// then the join with the number the user left, std::nullopt for Cancel.
struct JoinProposal { int main_number = 0, merge_count = 0; };
std::optional<JoinProposal> join_proposal(ExternalStructure& x, const ModelStore& s, CommandOutcome& refused);
CommandOutcome join_external(ExternalStructure& x, ModelStore& s, const std::optional<int>& main_number);

// 32985.
CommandOutcome clear_external(ExternalStructure& x);

// 32987. path: the file chosen, std::nullopt when cancelled; on success the
// outcome's open_path names it.
CommandOutcome output_struct_csv(const ModelStore& s, const std::optional<std::string>& path);

}  // namespace mw
