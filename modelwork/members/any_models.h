// modelwork/members/any_models.h, namespace mw
// The arbitrary-type member models as the list and detail dialogs edit
// them: the detail grid (inner elements and the DOF codes of their nodes)
// checked and stored into a slot of the store's model table, rows deleted
// with the node references that follow them, and the list checked and
// written through the store's "Scom_M" writer. Cells arrive as the grid's
// text; every function leaves the table untouched when it refuses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_tables.h"

namespace mw {

// A grid cell as a number: the whole text must be one, blanks after it
// allowed ("0.00" and "-0" are numbers); false for an empty cell, text,
// an overflow or a non-finite value.
bool cell_number(const std::string& text, double& value);

// Kind names of the inner elements, codes 1..9 in this order.
inline constexpr const char* kInnerKindNames[9] = {"弾性", "ファイバー", "マルチスプリング", "アナロジー", "木造バネ",
                                                   "RCバネ", "免震用弾性", "免震用せん断バネ", "免震マクロモデル"};
// The code of a kind name; a name that is none of the nine counts as 1.
int inner_kind_code(const std::string& name);
bool is_spring_kind(const std::string& name);

struct DetailRow {
    std::string kind, length, stress;  // element rows 1..N only
    std::array<std::string, 6> dof;
};

struct ModelDetail {
    int n = 0;                      // inner elements; rows holds n + 1 node rows
    std::vector<DetailRow> rows;
    int output_count = 0;
    std::array<int, 5> output_elements{};
    int serial = 0;
};

// The grid that "initial set" lays out for n elements: elastic elements of
// equal length, stress output at the first and last, the first node joined
// to the i end, the last to the j end, the nodes between free.
ModelDetail initial_detail(int n);

// The grid a change of a stored model starts from: its elements and DOF
// codes, lengths "%.4f", a kind code outside 1..9 as an empty kind.
ModelDetail detail_from_slot(const AnyModelSlot& s);

// A kind chosen in element row `row` (1-based): a spring kind gets the
// length "0" and every element of another kind the equal share 1/(N - s)
// of the s spring elements ("%f"); another kind changes nothing. When every
// element is a spring no share is given (there is none to give).
void kind_chosen(ModelDetail& d, int row);

// Checks the detail and stores it into the slot of member number (1-based
// slot), which becomes valid. Returns the message of the first failed check, empty on success;
// on failure the slot is as it was.
std::string store_model_detail(const ModelDetail& d, int member_number, AnyModelTable& t);

// Deletes node row `row` (1-based). Codes that join a later node move down
// with it; a code that joins the deleted node refuses the deletion.
std::string delete_node_row(ModelDetail& d, int row);

struct ModelListRow {
    std::string status;             // "有効", "変更", "削除", "追加"
    std::string number;             // "特殊部材番号"
    std::string name;
};

// The checks of the file output, in the list dialog's order: rows, titles,
// names, numbers (each above 50 and below row count + 51, none twice, and
// 51 .. 50 + k all present for k valid rows). Rows marked "削除" leave their
// slot invalid even when a later check fails, as the output would. Returns
// the message of the first failed check, empty when the list may be
// written; `numbers` then holds the model number of each valid row (0 for
// the others). Run before the confirmation, so the user is asked only about
// a list that can be written.
std::string check_model_list(const std::vector<ModelListRow>& rows, const std::string& title_1,
                             const std::string& title_2, AnyModelTable& t, std::vector<int>& numbers);

// Checks the list (check_model_list), fills the titles, names and numbers
// of the valid slots and writes them through WRITE_SCOM_M. Titles are cut
// to 80 bytes and names to 40, never inside a double-byte character.
// status as WRITE_SCOM_M's, or 3 with the message of a failed check and
// nothing written.
void write_model_list(ModelCase& c, const std::vector<ModelListRow>& rows, const std::string& title_1,
                      const std::string& title_2, AnyModelTable& t, int& status, std::string& message);

}  // namespace mw
