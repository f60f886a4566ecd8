// builderkit/core/shear_save.h, namespace sm
// The Save command as plain steps over the model, the input data and the
// case: each writer in turn, the file-name prompt for a kind that may not
// be written, the stamp of each written kind, one status message per step,
// and the case control file written back at the end. The window side
// supplies the prompt and shows the messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm {

inline constexpr const char* MSG_NO_DATA = "データがありません";

struct SaveStep {
    int kind = 0;
    int status = 0;   // FileWriteStatus
};

struct SaveOutcome {
    bool saved = false;                  // false: no data, nothing written
    std::vector<SaveStep> steps;         // in the order they ran
    std::vector<std::string> messages;   // to show, one box each, in order
};

// True when the Save ran and every file it wrote went out whole (or had
// nothing to write): the files then hold the model.
bool save_wrote_everything(const SaveOutcome& out);

// ask_new_name(kind): the file-name prompt of a kind whose write flag is
// off; true when a new name was stored in the session for it (the writer
// then runs once more).
using AskNewFileName = std::function<bool(int kind)>;

// OnFileSave. No model (a node, element or member count of 0): "データが
// ありません", nothing written. Otherwise the information file, the
// structure file, the spring models (modelKind 1), the fibre sections
// (modelKind 2, when there are any), the mass file and the three load
// files, then for a lumped-mass model the eigenvalue control data fitted
// to it (FIT_EIGEN_CONTROL, not stamped); a message "title status" for
// every step that did not give -1;
// then the case control file written back (READ_SYSTEM_FILE_SM,
// mode 1) — a failure adds a message naming the file. `show`, when given,
// shows each message as its step ends, so that the boxes come in the order
// of the steps and the prompts.
SaveOutcome SAVE_SHEAR_MODEL(casehub::Session& session, const BuilderModel& m, const ShearModelInput& in,
                             const AskNewFileName& ask_new_name,
                             const std::function<void(const std::string&)>& show = {});

// The one message a builder shows for a Save: the outcome's messages, a
// line each, in the order of the steps ("" when there are none).
std::string save_message(const SaveOutcome& out);

// The title of a Save step's message by its kind ("" for another kind).
const char* save_step_title(int kind);

}  // namespace sm
