// modelwork/app/ui/dialogs/external_dialogs.cpp, namespace mw::dialogs
#include "modelwork/app/ui/dialogs/external_dialogs.h"

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"

namespace mw::dialogs {

namespace {

// Carries out each external-structure command as one sequence: the user's choice is taken through
// the Asker, a store function does the work, and the messages of its CommandOutcome are shown in
// order. Each dialog edits its own copy of the values it is given, and the run functions read that
// copy back after OK. The CSV commands add a file box before the store call, and the output
// command ends by opening the written file.
void say(ui::Asker& asker, const CommandOutcome& out)
{
    for (const std::string& m : out.messages) asker.message(m, ui::app_title(), ui::MB_OK);
}

ui::FileRequest csv_request(bool save, const char* filter)
{
    ui::FileRequest r;
    r.save = save;
    r.name = "****.csv";
    r.default_ext = "csv";
    r.filter = filter;
    return r;
}

}  // namespace

CDIG_INITWORK::CDIG_INITWORK(const JoinOffsets& offsets)
    : ui::Dialog(513, "外部構造の内部結合時の初期データ設定"), offsets_(offsets)
{
    begin_group("節点情報");
    edit(2308, "階", 6);
    next_row();
    edit(2309, "X通り番号", 6);
    next_row();
    edit(2310, "Y通り番号", 6);
    end_group();
    begin_group("部材情報");
    edit(2311, "層", 6);
    next_row();
    edit(2312, "X方向フレーム番号", 6);
    next_row();
    edit(2313, "Y方向フレーム番号", 6);
    next_row();
    edit(2314, "グループ番号", 6);
    end_group();
    next_row();
    ok_cancel();
    // Edits are matched to offsets by position, so ids must stay consecutive and in JoinOffsets
    // order: k = 3 gives 2311, the first edit of the member group.
    set_exchange([this](ui::DataExchange& dx) {
        for (std::size_t k = 0; k < offsets_.size(); ++k) ui::ddx_int(dx, 2308 + int(k), offsets_[k]);
    });
}

CDIG_GRESET::CDIG_GRESET(const ReferencePoint& p)
    : ui::Dialog(514, "外部構造の基準点の変更"), point_(p)
{
    begin_group("現在の基準点");
    edit(2309, "外部構造節点番号", 8, true);
    next_row();
    edit(2310, "内部構造節点番号", 8);
    end_group();
    begin_group("基準点の変更");
    edit(2311, "外部構造節点番号", 8);
    next_row();
    edit(2312, "内部構造節点番号", 8);
    end_group();
    next_row();
    ok_cancel();
    // Ids 2309 to 2312 also occur in CDIG_INITWORK with other meanings; they need to be unique
    // only within one dialog.
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 2309, point_.current_ext);
        ui::ddx_int(dx, 2310, point_.current_model);
        ui::ddx_int(dx, 2311, point_.new_ext);
        ui::ddx_int(dx, 2312, point_.new_model);
    });
}

dig_any_member_yes1::dig_any_member_yes1(const JoinProposal& p) : ui::Dialog(511, "外部構造の情報"), proposal_(p)
{
    edit(2307, "主接続節点番号", 8);
    next_row();
    edit(1476, "結合節点数", 8, true);
    next_row();
    span_next(0);
    label("主接続節点番号が０の場合、座標は外部構造の座標がそのまま使用される");
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 2307, proposal_.main_number);
        ui::ddx_int(dx, 1476, proposal_.merge_count);
    });
}

bool run_input_external_csv(ui::Asker& asker, ExternalStructure& x)
{
    // Stays empty when a structure is already loaded: no file is asked for, and input_external_csv
    // gets no path.
    std::optional<std::string> path;
    if (!x.loaded) {
        path = asker.file(csv_request(false, "Input of Struct_Data (*.csv)|*.csv|All files|*.*||"));
        // Cancelling the file box ends quietly, before x is handed to the reader.
        if (!path) return false;
    }
    const CommandOutcome out = input_external_csv(x, path);
    say(asker, out);
    return out.done;
}

void run_join_defaults(ui::Asker& asker, ExternalStructure& x)
{
    CDIG_INITWORK d(x.offsets);
    if (asker.dialog(d) == ui::IDOK) x.offsets = d.offsets();
}

void run_reference_point(ui::Asker& asker, ExternalStructure& x, const ModelStore& s)
{
    const std::optional<ReferencePoint> proposal = reference_point_proposal(x, s);
    if (!proposal) return;
    CDIG_GRESET d(*proposal);
    if (asker.dialog(d) != ui::IDOK) return;
    say(asker, set_reference_point(x, s, d.point()));
}

bool run_join_external(ui::Asker& asker, ExternalStructure& x, ModelStore& s)
{
    // Filled by join_proposal and shown only when there is no proposal.
    CommandOutcome refused;
    const std::optional<JoinProposal> proposal = join_proposal(x, s, refused);
    if (!proposal) {
        say(asker, refused);
        return false;
    }
    dig_any_member_yes1 d(*proposal);
    // Stays empty on Cancel, which keeps Cancel distinct from a typed 0, the value that leaves the
    // external coordinates as they are. join_external is called in both cases, and its messages
    // and done flag are reported.
    std::optional<int> main_number;
    if (asker.dialog(d) == ui::IDOK) main_number = d.main_number();
    const CommandOutcome out = join_external(x, s, main_number);
    say(asker, out);
    return out.done;
}

void run_clear_external(ui::Asker& asker, ExternalStructure& x) { say(asker, clear_external(x)); }

void run_output_struct_csv(ui::Asker& asker, const ModelStore& s)
{
    const std::optional<std::string> path =
        asker.file(csv_request(true, "Output of Struct_Data (*.csv)|*.csv|All files|*.*||"));
    if (!path) return;
    const CommandOutcome out = output_struct_csv(s, path);
    say(asker, out);
    // An empty open_path means there is nothing to open; the outcome has been told by then.
    if (out.open_path.empty()) return;
    const proc::StartResult opened = proc::open_with_desktop(out.open_path);
    if (!opened.ok) asker.message(opened.message, ui::app_title(), ui::MB_OK);
}

}  // namespace mw::dialogs
