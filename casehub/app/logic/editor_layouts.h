// casehub/app/logic/editor_layouts.h
// What each control-data editor shows, as data: its controls in reading
// order with their captions in both languages, the groups and headings
// around them, and the rules its live handlers follow (the damping type
// enabling the second mode, the eigenvalue problem naming the methods, the
// animation scale following its slider, the output interval note, the
// member-number reset). The dialog class only places what this lists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "casehub/app/logic/editor_engine.h"

namespace casehub::app {

// How an item is placed.
enum class Put {
    group,        // a framed group; the items up to end_group stand in it
    end_group,
    row,          // the next items start a new row
    label,        // a heading or a unit, one cell
    note,         // a long explanation over the rest of the row, wrapped
    edit,         // a number or text edit; its caption stands before it
    shown,        // a read-only edit (a kind entry's description)
    check,
    radio_first,  // the first button of a radio group (addresses the group)
    radio,        // a further button of the group opened last
    combo,
    button,
    slider,
};

// One item. Captions are CP932; nullptr takes the other language's text,
// "" shows nothing in that language.
struct LayoutItem {
    Put put;
    int id = 0;
    const char* ja = nullptr;
    const char* en = nullptr;
    int width = 8;   // edits: characters
};

// The items of the kind's dialog in the given form, without the closing
// buttons (OK/Cancel or "<<", "OK", ">>").
std::vector<LayoutItem> editor_layout(const EditorSpec& spec, Form form);

// dcalcl's sequence form: the second and third analysis-type buttons,
// under numbers of their own since its step buttons are 1289 and 1290.
inline constexpr int DCALCL_STEP_TYPE2 = 11289, DCALCL_STEP_TYPE3 = 11290;

// The caption of an item in Japanese or English; "" for none.
std::string caption_of(const LayoutItem& item, bool japanese);

// Items of the beam shear capacity combo (soutcl and doutcl).
std::span<const std::string> shear_capacity_items(bool japanese = true);

// The member-number edits that button 1339 clears (soutcl, doutcl); empty
// for the other kinds.
std::span<const int> member_number_controls(int kind);
inline constexpr int RESET_MEMBERS_BUTTON = 1339;
void reset_member_numbers(const EditorSpec& spec, EditorState& state);

// soutcl: the note shown when the user leaves an output interval other
// than 1 in edit 1066; nothing for 1 or for text that is not an integer yet.
inline constexpr int SOUTCL_INTERVAL_EDIT = 1066;
std::optional<std::string> interval_note(const std::string& typed);
inline constexpr const char* INTERVAL_NOTE_CAPTION = "VARDO";

// deigen: the texts of labels 1347, 1348, 1349 for the problem type of
// slot 5 (0 MK, 1 MCK), and whether the starting-vector buttons 1344 to
// 1346 take input after a click (MK with the first method only).
inline constexpr int DEIGEN_MK = 1342, DEIGEN_MCK = 1343;
inline constexpr int DEIGEN_METHOD1 = 1287, DEIGEN_METHOD2 = 1007, DEIGEN_METHOD3 = 1008;
inline constexpr int DEIGEN_METHOD_LABELS[3] = {1347, 1348, 1349};
inline constexpr int DEIGEN_START_VECTORS[3] = {1344, 1345, 1346};
std::span<const char* const> deigen_method_labels(int problem, bool japanese = true);
bool deigen_start_vectors_enabled(int problem, int method);

// perscl: the scale (edit 1181) and its slider (1317, 0 to 100). The
// slider position of a typed scale, cut to an integer and held within the
// slider; `outside` when the scale times 100 leaves 0..100 (the range
// message is shown first). nullopt for text that is not a number.
inline constexpr int PERSCL_SCALE_EDIT = 1181, PERSCL_SLIDER = 1317;
struct SliderFromScale {
    int position = 0;
    bool outside = false;
};
std::optional<SliderFromScale> slider_of_scale(const std::string& typed);
// The text the edit shows for a slider position ("%.2f" of position / 100).
std::string scale_text_of_slider(int position);
inline constexpr const char* SCALE_RANGE_MESSAGE = "範囲外です。再入力してください";

}  // namespace casehub::app
