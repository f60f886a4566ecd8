// modelwork/app/ui/dialogs/external_dialogs.h, namespace mw::dialogs
// The external-structure commands of the "加工" menu with their dialogs: a
// second structure read from a Struct_Data CSV file is placed against the
// model by its main connection node and appended to it; the model itself
// can be written in the same form and opened in the spreadsheet program.
// Every message has the application's title as caption. Which of the
// commands the menu enables: external_command_enabled (external_commands.h).
#pragma once

#include <string>

#include "modelwork/store/external_commands.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/struct_csv.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::dialogs {

// CDIG_INITWORK (513): the seven join defaults, edits 2308 to 2314 in the
// order of JoinOffsets.
class CDIG_INITWORK : public ui::Dialog {
public:
    explicit CDIG_INITWORK(const JoinOffsets& offsets);
    const JoinOffsets& offsets() const { return offsets_; }

private:
    JoinOffsets offsets_;
};

// CDIG_GRESET (514): the current reference point (external node 2309,
// shown only; model node 2310) and the new one (2311, 2312).
class CDIG_GRESET : public ui::Dialog {
public:
    explicit CDIG_GRESET(const ReferencePoint& p);
    const ReferencePoint& point() const { return point_; }

private:
    ReferencePoint point_;
};

// dig_any_member_yes1 (511): the main connection node (2307) and the number
// of nodes merged onto their nearest model node (1476, shown only).
class dig_any_member_yes1 : public ui::Dialog {
public:
    explicit dig_any_member_yes1(const JoinProposal& p);
    int main_number() const { return proposal_.main_number; }

private:
    JoinProposal proposal_;
};

// Command 32980 "外部構造csvファイル入力": the file chosen, then its reading.
// true when a structure is held.
bool run_input_external_csv(ui::Asker& asker, ExternalStructure& x);
// Command 32989 "外部構造結合時初期設定".
void run_join_defaults(ui::Asker& asker, ExternalStructure& x);
// Command 32815 "基準点の変更・設定": nothing without a structure held.
void run_reference_point(ui::Asker& asker, ExternalStructure& x, const ModelStore& s);
// Command 32983 "外部構造の結合": true when the structure was joined (the
// views are then redrawn).
bool run_join_external(ui::Asker& asker, ExternalStructure& x, ModelStore& s);
// Command 32985 "入力情報の消去".
void run_clear_external(ui::Asker& asker, ExternalStructure& x);
// Command 32987 "内部構造のcsvファイル出力": the file chosen, written, and
// opened with the desktop's program for it.
void run_output_struct_csv(ui::Asker& asker, const ModelStore& s);

}  // namespace mw::dialogs
