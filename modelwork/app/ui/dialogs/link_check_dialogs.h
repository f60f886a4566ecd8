// modelwork/app/ui/dialogs/link_check_dialogs.h, namespace mw::dialogs
// The two maintenance commands that keep the record arrays consistent:
// the link check (32874), whose result dialog 221 offers to delete free
// nodes, to repair coincident nodes and zero-length members and to open
// the detailed listing "MDoutput"; and the renumbering (32883), whose
// dialog 223 says what to remove and in which order to number.
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_repair.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_check.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::dialogs {

// The result lines of dialog 221 and their texts.
inline constexpr std::array<int, 8> LINK_CHECK_LINES = {1059, 1060, 1061, 1062, 1064, 1065, 1066, 1067};
std::array<std::string, 8> link_check_lines(const LinkCheckResult& result, const LinkCheckPresence& presence);

// Dig_check_struct: the four counts, the eight lines and the repair
// buttons. The buttons act on `s` at once and tell through `asker`.
class Dig_check_struct : public ui::Dialog {
public:
    Dig_check_struct(ui::Asker& asker, ModelStore& s, std::string listing_path);
    void set_results(const LinkCheckResult& result, const LinkCheckPresence& presence);
    // SetRepairCounts: what the buttons test.
    void SetRepairCounts(int free_nodes, int zero_length_members, int coincident_nodes);

private:
    void OnDeleteFreeNodes();
    void OnRepairNodesMembers();
    void OnShowDetails();

    ui::Asker& asker_;
    ModelStore& store_;
    std::string listing_path_;
    std::array<int, 4> counts_{};
    std::array<std::string, 8> lines_{};
    int free_nodes_ = 0, zero_length_ = 0, coincident_ = 0;
};

// Command 32874 "構造データのリンクチェック": checks the model, writes the
// listing into the case folder (`case_folder`, ending in '/') and shows
// the result dialog. A listing that cannot be written is said first.
void run_link_check(ui::Asker& asker, ModelStore& s, const std::string& case_folder);

// The choices of dialog 223, all 0 at first, kept by the caller between uses.
struct RenumberChoice {
    int remove_deleted_nodes = 0;     // check 1012
    int remove_free_nodes = 0;        // check 1013
    int remove_deleted_members = 0;   // check 1014
    int node_order = 0;               // radio group from 1072, 0..3
    int sort_members = 0;             // check 1015
    int sort_nodes = 0;               // check 1016
    int member_order = 0;             // radio group from 1076, 0..3
    int member_kind_order = 0;        // radio group from 1394: 0 beams first, 1 columns first
};

// Dig_point_check (223): what to remove and in which order to number.
class Dig_point_check : public ui::Dialog {
public:
    explicit Dig_point_check(const RenumberChoice& choice);
    const RenumberChoice& choice() const { return choice_; }

private:
    RenumberChoice choice_;
};

// The options of RENUMBER_MODEL in its order.
RenumberOptions renumber_options(const RenumberChoice& c);

// Command 32883 "部材・節点番号の並び替え": the dialog with the last choice;
// on OK the renumbering and its message (caption "VARDO"). true when the
// model was renumbered (the views are then redrawn).
bool run_renumber(ui::Asker& asker, ModelStore& s, RenumberChoice& kept);

}  // namespace mw::dialogs
