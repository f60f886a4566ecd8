// casehub/app/logic/file_sets.h
// The file-set check dialogs as data and one engine: each group lists its
// file kinds as rows (read box, name edit, write box, date edit), each form
// says which rows it shows, which it disables, what its check-all button
// sets and which loader it uses. The driver loads the case, fills the rows
// from the case table, shows the dialog and stores the rows back.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "casehub/app/logic/editor_engine.h"
#include "casehub/wave_registration.h"

namespace casehub::app {

struct FileRow {
    int kind;
    int read_box, name_edit, write_box, date_edit;
    const char* label_ja;
    const char* label_en;   // nullptr: the English form has no such row
};

// A group box around some rows of a form: its captions (en nullptr: the
// Japanese one in both languages) and its kinds (empty: every row).
struct RowGroup {
    const char* ja;
    const char* en;
    std::vector<int> kinds;
};

struct FileSetForm {
    const char* caption_ja;
    const char* caption_en;
    int dialog;
    int command;             // the standard form's menu command, 0 for a sequence form
    bool sequence;
    bool load_c;             // loads and rewrites with CTL_REGISTRY_LOAD_C
    int no_case_result;      // the StepResult when no case is open
    bool title;              // the case title row (edit 1004)
    std::span<const FileRow> rows;     // in the order they are read and stored
    std::vector<int> hidden_kinds;     // rows of the group this form leaves out
    std::vector<int> disabled_kinds;   // rows shown but not changeable
    std::vector<int> check_all;        // the boxes button 1312 checks; empty: no button
    bool back_hidden = false;          // "<<" hidden (first step of a sequence)
    std::vector<RowGroup> groups{};    // the group boxes, top to bottom
    // Column headings over the read boxes, names, write boxes and dates;
    // nullptr: the common ones.
    std::array<const char*, 4> headings{};
    // Write boxes shown but not changeable; their rows store the write flag
    // as it was loaded.
    std::vector<int> fixed_write_kinds{};
    // The rows from top to bottom as row numbers from 1 in `rows`, per
    // language; empty: the stored order.
    std::vector<int> screen_order_ja{}, screen_order_en{};
    // Rows whose Japanese label in this form is not the standard form's,
    // by kind.
    std::vector<std::pair<int, const char*>> labels_ja{};
};

// The forms, by their dialog number; nullptr for none.
const FileSetForm* find_file_set(int dialog);
std::span<const FileSetForm> file_set_forms();

inline constexpr int TITLE_EDIT = 1004;
// The active control files (Japanese only): the standard driver over kinds
// 74 to 81.
inline constexpr int ACTIVE_DIALOG = 186, ACTIVE_COMMAND = 32892;
inline constexpr int CHECK_ALL_BUTTON = 1312;
inline constexpr int NAME_LIMIT = 50;

struct RowField {
    int kind = 0;
    int read = 0, write = 0;
    std::string name;   // without trailing blanks
    std::string date;   // the 20-byte description, shown only
};
struct FileSetState {
    std::string title;
    std::vector<RowField> rows;   // the rows the form shows, in its order
};

// The rows of a form (its shown kinds).
std::vector<const FileRow*> shown_rows(const FileSetForm& form);
bool row_disabled(const FileSetForm& form, int kind);
// The label a row carries in this form and language: the English one where
// the row has it and the form is shown in English, else the form's own
// Japanese label of the kind, else the standard one.
const char* row_label(const FileSetForm& form, const FileRow& row, bool japanese);
// The shown rows from top to bottom as the form in that language places
// them; reading and storing keep the order of shown_rows.
std::vector<const FileRow*> screen_rows(const FileSetForm& form, bool japanese);
// The group box a row of the form stands in; nullptr for none.
const RowGroup* group_of(const FileSetForm& form, int kind);

// Button 1312: checks every listed box that is clear; never clears one.
void check_all(const FileSetForm& form, FileSetState& state);

// The first name (or the title) longer than the 50-byte field: its edit.
std::optional<int> first_too_long(const FileSetForm& form, const FileSetState& state);

// The title and the form's rows from the loaded case table.
void fill_rows(const FileSetForm& form, FileSetState& state);

// The case control file keeps only the records it was loaded with, so a
// name typed into the row of a kind without a record would be lost at the
// rewrite: the first row whose name the user changed (not empty) and whose
// kind has no record in the loaded case control file, or nothing.
std::optional<int> first_unrecorded_name(const FileSetForm& form, const FileSetState& loaded,
                                         const FileSetState& state);
// The message that refuses such a name; the dialog then shows again.
std::string no_record_message(int kind, const std::string& name);

struct FileSetHost {
    // Shows the dialog; standard form 1 OK / 2 Cancel, sequence form -1,
    // 0, 1, 2.
    std::function<int(const FileSetForm&, FileSetState&)> show;
    std::function<void(const std::string& text, const std::string& caption)> message;
};

// The standard form (result ignored) and the sequence form (StepResult).
// A name without a record to go to is refused with its message and the
// dialog shown again with what was typed.
int run_file_set(const FileSetForm& form, CaseView& view, FileSetState& state, const FileSetHost& host);

// MakeCaseRelativePath and WAVE_PATH_LIMIT: casehub/wave_registration.h.

// The wave rows of the dynamic control files forms (kinds 57 to 59) and
// the buttons that pick their files.
struct WaveButton {
    int kind;
    int button;
};
inline constexpr WaveButton WAVE_BUTTONS[] = {{57, 1286}, {58, 1287}, {59, 1288}};
// The button of a row of `form`, 0 for a row without one.
int wave_button(const FileSetForm& form, int kind);

// The open-file dialog of a wave file.
inline constexpr const char* WAVE_FILTER = "地震波ﾌｧｲﾙ(*.dat)|*.dat||";
inline constexpr const char* WAVE_DEFAULT_EXT = "dat";
// The too-long message (caption "VARDO") of the standard and the sequence
// form; the limit is 512 in both.
inline constexpr const char* WAVE_TOO_LONG = "ﾌｧｲﾙ名が長すぎます。\n500文字以内の範囲にﾌｧｲﾙを設定して下さい。";
inline constexpr const char* WAVE_TOO_LONG_STEP = "ﾌｧｲﾙ名が長すぎます。\n512文字以内の範囲にﾌｧｲﾙを設定して下さい。";

// ChooseWaveFile: asks `pick` for a wave file (nothing: cancelled) until it
// gives a path whose stored form (MakeCaseRelativePath against the case
// folder) fits in 512 bytes, asking again after an empty path or the
// too-long message. The stored form, or nothing when the user cancelled.
// On every way out the process's current folder becomes the case folder,
// where the next dialog starts ("../earth" beside it).
std::optional<std::string> choose_wave_file(const std::string& case_folder, bool sequence_form,
                                            const std::function<std::optional<std::string>()>& pick,
                                            const std::function<void(const std::string&, const std::string&)>& message);

}  // namespace casehub::app
