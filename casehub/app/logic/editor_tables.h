// casehub/app/logic/editor_tables.h
// The nine control-data kinds as data: for each kind its counts, commands,
// dialogs and, slot by slot, the control that shows the slot, how the slot
// is coded, its new-file value in each form, its value before any use and
// its checked range. One engine (editor_engine.h) runs every editor from
// these tables, so a kind differs from another only here.
#pragma once

#include <span>

namespace casehub::app {

// How a slot is coded in its control.
enum class Coding {
    number,        // an edit; the slot holds the value as it stands
    check,         // a check box: checked when the slot is 1; stores 1 / 0
    radio,         // a radio group: the slot holds the button index from 0
    radio_plus1,   // a radio group: the slot holds the index + 1
    combo,         // a combo box: the item index from 0
    either_of_two, // two check boxes: 2 when the second is checked, else 1
                   // when the first is, else 0; shown: first when 1, second when 2
    nested_two,    // two check boxes: 0 when the first is clear, else 2 when
                   // the second is checked, else 1; shown: first when >= 1,
                   // second when 2
    number_zero_is_8,  // an edit; a 0 read from the file shows (and stores) 8
};

// A value of one form: set, or kept ("kept": the new-file reset leaves
// the field as it was).
struct FormValue {
    bool kept = false;
    double value = 0.0;
};
inline constexpr FormValue KEPT{true, 0.0};
constexpr FormValue v(double x) { return FormValue{false, x}; }

// One slot of a kind.
struct SlotSpec {
    bool real;          // real slot (true) or integer slot
    int slot;           // 1-based slot number
    Coding coding;
    int control;        // the edit, check box, combo, or the first radio button
    int control2;       // the second check box of the two-box codings, else 0
    bool disabled;      // the control is disabled in the dialog
    FormValue menu_new; // new-file value of the menu form
    FormValue seq_new;  // new-file value of the sequence form
    double menu_initial;  // before any use, menu form (radio: index, -1 none)
    double seq_initial;   // before any use, sequence form
    FormValue second_menu_new = KEPT;  // the second check box of a two-box slot
    FormValue second_seq_new = KEPT;
    bool ranged = false;
    double min = 0.0, max = 0.0;
};

// A file-kind entry edited beside the file: read check box, name edit and
// the description edit (shown only).
struct EntrySpec {
    int kind;
    int read_check;
    int name_edit;
    int description_edit;
    bool disabled;
};

struct EditorSpec {
    int kind;                // FileKind of the control-data file
    const char* name;        // "scontl", ...
    int ni, nr;              // counts written
    int menu_command;        // command id of the I/O_Data menu
    int menu_dialog;         // dialog resource numbers
    int seq_dialog;
    const char* caption_ja;  // dialog caption
    const char* caption_en;
    const char* menu_ja;     // menu caption
    const char* menu_en;
    int back_id, ok_id, next_id;  // the sequence form's buttons
    bool notice_new_file;    // the menu form shows the new-file notice
    bool seq_uses_load_c;    // the sequence form loads with CTL_REGISTRY_LOAD_C
    std::span<const SlotSpec> slot_specs;    // in the order of the dialog's checks
    std::span<const EntrySpec> entries;
};

// Every kind, in the order of the menus' table (scontl, seigen, soutcl,
// dcontl, dcalcl, damp, deigen, doutcl, perscl).
std::span<const EditorSpec> editor_specs();
// The kind's editor, nullptr for a kind without one.
const EditorSpec* find_editor(int kind);
const EditorSpec* find_editor_by_command(int command);

// The slot buffers are shared by all editors and sized for the largest kind.
inline constexpr int SLOT_INTEGERS = 53;
inline constexpr int SLOT_REALS = 63;

}  // namespace casehub::app
