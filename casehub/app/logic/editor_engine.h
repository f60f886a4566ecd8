// casehub/app/logic/editor_engine.h
// The one engine behind the nine control-data editors: the dialog's field
// values as a plain record, their mapping to and from the slot buffers by
// the kind's table (editor_tables.h), the new-file defaults, the range
// checks, and the driver that loads the case, reads the kind's file, shows
// the dialog, writes the file back and rewrites the case control file. The
// dialog itself and every question to the user are callbacks, so the whole
// round runs headless.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "casehub/app/logic/editor_tables.h"
#include "casehub/case_lock.h"

namespace casehub::app {

enum class Form { menu, sequence };

// A file-kind entry as its dialog row shows it.
struct EntryField {
    int read = 0;              // the read check box: 1 checked
    std::string name;          // the name without trailing blanks (CP932)
    std::string description;   // shown only, never stored
};

// What one editor dialog holds: a value per control (an edit's number, a
// check box 0/1, a radio group's index from 0 or -1 for none, addressed by
// its first button, a combo's index) and its kind-entry rows. One record
// per kind and form lives as long as the view, so fields that neither the
// file nor the defaults set keep their last values.
struct EditorState {
    std::map<int, double> values;
    std::vector<EntryField> entries;
    double value(int control) const;
};

// The record before any use of the dialog.
EditorState initial_state(const EditorSpec& spec, Form form);
// Puts the kind's new-file values into the fields; "kept" fields stay.
void set_new_file_defaults(const EditorSpec& spec, Form form, EditorState& state);

// The view's slot buffers, shared by all editors and sized for the largest
// kind: slot 0 the count, slots 1.. the values.
struct SlotBuffers {
    std::array<std::int32_t, SLOT_INTEGERS + 1> integers{};
    std::array<float, SLOT_REALS + 1> reals{};
    // NI in integer slot 0 and NR + 0.1 in real slot 0.
    void set_counts(const EditorSpec& spec);
};

// Slots -> fields by the table's codings (deigen's 0 truncation factor
// is read as 8 and put back into the buffer).
void slots_to_state(const EditorSpec& spec, SlotBuffers& buffers, EditorState& state);
// Fields -> slots, and the counts.
void state_to_slots(const EditorSpec& spec, const EditorState& state, SlotBuffers& buffers);
// The buffers as a new file of the kind would hold them (the fields' kept
// values included), counts set: what slots beyond a short file's counts
// keep after a read.
void fill_with_defaults(const EditorSpec& spec, Form form, const EditorState& state, SlotBuffers& buffers);

// Whether a control takes no input: disabled in the dialog, or the damping
// editor's second-mode fields while a type without a second mode is chosen.
bool control_disabled(const EditorSpec& spec, const EditorState& state, int control);

// A field outside its range: the control and the range of the standard
// message. A disabled field is not checked: the user could not mend it and
// the dialog could never be confirmed.
struct RangeViolation {
    int control = 0;
    bool integer = true;
    double min = 0.0, max = 0.0;
};
std::optional<RangeViolation> first_range_violation(const EditorSpec& spec, const EditorState& state);

// What the driver gets from the view.
struct CaseView {
    int ctl_state = -1;        // -1: no case control file chosen
    std::string ctl_path;      // the case control file (CP932)
    std::array<int, 101> read_flags{};  // flag A copy of kinds 1..100 (index = kind)
    bool silent = false;       // the sequences' silent-pass flag
    SlotBuffers buffers;
};

struct EditorHost {
    // Shows the dialog on `state`; the end code: menu form 1 OK, 2 Cancel;
    // sequence form -1 "<<", 0 "OK", 1 ">>", 2 Esc or close box.
    std::function<int(const EditorSpec&, Form, EditorState&)> show;
    // A message box with an OK button; caption "" = the application's title.
    std::function<void(const std::string& text, const std::string& caption)> message;
    // The rename dialog of a kind whose output flag is off: the new name,
    // nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& current_name)> rename;
    // The language of the editors' own boxes.
    bool japanese = true;
};

// The box of a kind's file that is not there yet and is created by the
// editor's OK: the file named, in the build's language.
std::string new_file_message(const std::string& path, bool japanese);

// Loads (mode 0) or rewrites (mode 1) the view's case control file with
// CTL_REGISTRY_LOAD, or CTL_REGISTRY_LOAD_C when `load_c`; a load refreshes
// the view's read-flag copy. The routine's result is left in `mode`.
void registry_call(bool load_c, int& mode, CaseView& view);

// The case control file loaded afresh (registry_call) under `hold`, which
// the caller took before and keeps until its rewrite: what a program
// stamped while a dialog was open stays, and no other writer comes between
// this load and the rewrite. False when the hold was refused (its message
// names the holder) or the file cannot be read; the reason goes to
// `message`.
bool reload_for_rewrite(const CaseControlHold& hold, bool load_c, CaseView& view,
                        const std::function<void(const std::string&, const std::string&)>& message);

// The two halves of taking a kind's file into its dialog, on the loaded
// case: the read into the view's slot buffers (the CTL_DATA_FILE_IO_CH
// result) and the fields and kind-entry rows from the buffers, or the
// new-file values when the read found no file.
int read_kind_file(const EditorSpec& spec, Form form, CaseView& view, const EditorState& state);
void take_kind_file(const EditorSpec& spec, Form form, CaseView& view, EditorState& state, int read);

// The menu form: nothing returned.
void run_menu_editor(const EditorSpec& spec, CaseView& view, EditorState& state, const EditorHost& host);
// The sequence form: the StepResult (-1, 0, 1, 2, -2, -3, -4, -5).
int run_step_editor(const EditorSpec& spec, CaseView& view, EditorState& state, const EditorHost& host);

// The message shown when the case control file could not be rewritten.
std::string rewrite_failed_message(const std::string& reason);

}  // namespace casehub::app
