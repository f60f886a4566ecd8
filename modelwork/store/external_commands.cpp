// modelwork/store/external_commands.cpp, namespace mw
#include "modelwork/store/external_commands.h"

namespace mw {

namespace {

// Carries out the menu commands on the external structure and turns the status codes of the CSV
// and join routines into messages and a done flag. The external structure passed in is the shared
// state: its loaded flag decides which commands may run, and each command on it tests the flag
// again itself. The usual path is input, reference point, join proposal, join, and then clear
// before another input. A cancelled file dialog ends with done false and no message.
const char* const NOT_HELD = "外部構造の情報が入力されていません。";
const char* const CANNOT_READ = "Error! The system can not Iutput this file.";

}  // namespace

bool external_command_enabled(int command, const ExternalStructure& x, const ModelStore& s)
{
    switch (command) {
    case CMD_INPUT_EXTERNAL_CSV: return !x.loaded;
    case CMD_EXTERNAL_JOIN_DEFAULTS:
    case CMD_EXTERNAL_REFERENCE:
    case CMD_JOIN_EXTERNAL:
    case CMD_CLEAR_EXTERNAL: return x.loaded;
    case CMD_OUTPUT_STRUCT_CSV: return s.counts.n_node != 0 && s.counts.n_member != 0;
    default: return false;
    }
}

CommandOutcome input_external_csv(ExternalStructure& x, const std::optional<std::string>& path)
{
    CommandOutcome out;
    if (x.loaded) {
        out.messages.push_back("外部構造データが既に入力されています。上書きしたい場合は、一度、「入力情報の消去」を実行してください。");
        return out;
    }
    if (!path) return out;
    int n = 0, m = 0, status = 1;
    // A first pass only for the counts, which the structure must hold before the second pass reads
    // the data.
    SCAN_STRUCT_CSV(*path, n, m, status);
    if (status == 1) {
        out.messages.push_back(CANNOT_READ);
        return out;
    }
    if (status == 2) {
        out.messages.push_back("エラー! 節点数あるいは部材数がゼロとなっています");
        return out;
    }
    // Emptied only after the scan has succeeded, so a refused scan leaves x as it was.
    x = ExternalStructure{};
    x.n_ext_node = n;
    x.n_ext_member = m;
    READ_STRUCT_CSV(*path, x, status);
    if (status != 0) {
        // Some statuses may have an empty text; the command then ends with done false and nothing
        // to show.
        if (*struct_csv_message(status) != '\0') out.messages.push_back(struct_csv_message(status));
        return out;
    }
    out.done = true;
    out.messages.push_back("正常にファイルを入力できました。");
    return out;
}

std::optional<ReferencePoint> reference_point_proposal(ExternalStructure& x, const ModelStore& s)
{
    if (!x.loaded) return std::nullopt;
    ReferencePoint p;
    // Mode 0 asks for the present points, mode 1 in set_reference_point sets new ones.
    int mode = 0, count = 0;
    SET_JOIN_REFERENCE(mode, x, count, p.current_model, p.current_ext, p.new_model, p.new_ext, s.counts.n_node);
    // The new points start as the present ones, so confirming the dialog unchanged proposes no
    // move.
    p.new_ext = p.current_ext;
    p.new_model = p.current_model;
    return p;
}

CommandOutcome set_reference_point(ExternalStructure& x, const ModelStore& s, const ReferencePoint& p)
{
    CommandOutcome out;
    if (!x.loaded) return out;
    int mode = 1, count = 0;
    ReferencePoint q = p;
    SET_JOIN_REFERENCE(mode, x, count, q.current_model, q.current_ext, q.new_model, q.new_ext, s.counts.n_node);
    // mode is also an output: it goes in as 1 and comes back as 2 when the points are refused.
    if (mode == 2) out.messages.push_back("Error! データ設定に間違いがありました。");
    else out.done = true;
    return out;
}

std::optional<JoinProposal> join_proposal(ExternalStructure& x, const ModelStore& s, CommandOutcome& refused)
{
    // Cleared first, so that no message from an earlier call is left when a proposal is returned.
    refused = {};
    if (!x.loaded) {
        refused.messages.push_back(NOT_HELD);
        return std::nullopt;
    }
    JoinProposal p;
    // 99 asks for the proposal; join_external makes the same call with mode 0 and the user's
    // number.
    int mode = 99;
    MAP_EXTERNAL_NODES(x, mode, s, p.main_number, p.merge_count);
    return p;
}

CommandOutcome join_external(ExternalStructure& x, ModelStore& s, const std::optional<int>& main_number)
{
    CommandOutcome out;
    if (!x.loaded) {
        out.messages.push_back(NOT_HELD);
        return out;
    }
    if (!main_number) {
        out.messages.push_back("結合処理がキャンセルされました。");
        return out;
    }
    int mode = 0, main = *main_number, merged = 0;
    // The nodes are mapped again with the number the user left, and this has to come before the
    // join; the merge count is not needed here.
    MAP_EXTERNAL_NODES(x, mode, s, main, merged);
    if (mode == 1) {
        out.messages.push_back("主結合点が内部構造節点の範囲外となっています。");
        return out;
    }
    // Starts as a failure, so the join counts as done only if the routine sets 0.
    int status = 1;
    JOIN_EXTERNAL_STRUCTURE(x, s, status);
    if (status != 0) {
        // A main connection node left without a model node (number 0) has
        // no place for its members, and arrays that cannot grow no room.
        out.messages.push_back("結合処理がキャンセルされました。");
        return out;
    }
    out.done = true;
    out.messages = {"結合実施。", "正常に結合できました。"};
    return out;
}

CommandOutcome clear_external(ExternalStructure& x)
{
    CommandOutcome out;
    if (!x.loaded) {
        out.messages.push_back(NOT_HELD);
        return out;
    }
    // Replacing the whole object drops the counts and data together with the loaded flag.
    x = ExternalStructure{};
    out.done = true;
    out.messages.push_back("外部構造の情報が消去されました。");
    return out;
}

CommandOutcome output_struct_csv(const ModelStore& s, const std::optional<std::string>& path)
{
    CommandOutcome out;
    if (!path) return out;
    int status = 1;
    WRITE_STRUCT_CSV(*path, status, s);
    if (status != 0) {
        out.messages.push_back(CANNOT_READ);
        return out;
    }
    out.done = true;
    // Filled only after a successful write, so the window is not given a file that could not be
    // written.
    out.open_path = *path;
    return out;
}

}  // namespace mw
