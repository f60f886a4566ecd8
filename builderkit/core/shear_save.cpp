/*
 * Runs Save as a list of steps, built first from the model kind and then run in order. Each step's
 * writer reports a status, which decides whether a new name is asked for, whether the kind is
 * stamped and whether a message appears. Names and stamps gather in the session, so the control
 * file is rewritten after the last step.
 */
#include "builderkit/core/shear_save.h"

#include <algorithm>

#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_case.h"

namespace sm {

const char* save_step_title(int kind)
{
    switch (kind) {
    case KIND_INFO: return "インフォメーション";
    case KIND_STRUCT: return "形状データ";
    case KIND_MASS: return "質量データ";
    case KIND_SLOAD1: return "静的荷重No.1";
    case KIND_SLOAD2: return "静的荷重No.2";
    case KIND_DLOAD1: return "動的荷重No.1";
    case KIND_ROMODL: return "R-O,修正Bi";
    case KIND_FIBERM: return "Fiberデータ";
    case KIND_DEIGEN: return "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ";
    default: return "";
    }
}

std::string save_message(const SaveOutcome& out)
{
    std::string text;
    for (const std::string& m : out.messages) text += (text.empty() ? "" : "\n") + m;
    return text;
}

SaveOutcome SAVE_SHEAR_MODEL(casehub::Session& session, const BuilderModel& m, const ShearModelInput& in,
                             const AskNewFileName& ask_new_name, const std::function<void(const std::string&)>& show)
{
    SaveOutcome out;
    // Shown before it is stored, because the move empties the text.
    auto tell = [&](std::string text) {
        if (show) show(text);
        out.messages.push_back(std::move(text));
    };
    if (m.nNodes == 0 || m.nElements == 0 || m.nMembers == 0) {
        tell(MSG_NO_DATA);
        return out;
    }
    // Means that the steps ran, not that they succeeded; save_wrote_everything looks at their
    // statuses.
    out.saved = true;
    struct Step {
        int kind;
        // The writers capture the arguments by reference, which holds because they run before this
        // call returns.
        std::function<void(int&)> write;
    };
    std::vector<Step> steps;
    steps.push_back({KIND_INFO, [&](int& s) { WRITE_INFO_FILE(session, in, s); }});
    steps.push_back({KIND_STRUCT, [&](int& s) { WRITE_STRUCT_FILE(session, m, in, s); }});
    if (in.modelKind == 1) steps.push_back({KIND_ROMODL, [&](int& s) { WRITE_ROMODL_FILE(session, m, s); }});
    if (in.modelKind == 2 && !m.fibreHeads.empty())
        steps.push_back({KIND_FIBERM, [&](int& s) { WRITE_FIBERM_FILE(session, m, s); }});
    steps.push_back({KIND_MASS, [&](int& s) { WRITE_MASS_FILE(session, m, s); }});
    steps.push_back({KIND_SLOAD1, [&](int& s) { WRITE_LOAD_FILE(session, m, 1, s); }});
    steps.push_back({KIND_SLOAD2, [&](int& s) { WRITE_LOAD_FILE(session, m, 2, s); }});
    steps.push_back({KIND_DLOAD1, [&](int& s) { WRITE_LOAD_FILE(session, m, 11, s); }});
    // Last, and not stamped: Casehub's file, fitted only where it asks what
    // the model cannot run.
    if (in.modelKind == 1) steps.push_back({KIND_DEIGEN, [&](int& s) { FIT_EIGEN_CONTROL(session, m, s); }});
    for (const Step& step : steps) {
        int s = 0;
        step.write(s);
        // Status 1 is a write flag that is off. After a new name the writer runs once more and
        // overwrites s, so the lines below see only the second result.
        if (s == 1 && step.kind != KIND_DEIGEN && ask_new_name && ask_new_name(step.kind)) step.write(s);
        // A kind whose write failed keeps its earlier stamp.
        if (s == 0 && step.kind != KIND_DEIGEN) STAMP_WRITTEN_KIND(session, step.kind);
        out.steps.push_back({step.kind, s});
        if (s >= 0) tell(std::string(save_step_title(step.kind)) + " " + write_status_text(s));
    }
    std::array<int, 100> a{}, b{};
    // Mode 1 writes the session's entries back, even after failed steps, so the files that were
    // written keep their stamps. The arrays and type only fill the parameter list here.
    int mode = 1, type = 0;
    std::string title, message;
    READ_SYSTEM_FILE_SM(session, a, b, mode, title, type, message);
    if (mode == -1) tell(message);
    return out;
}

bool save_wrote_everything(const SaveOutcome& out)
{
    // saved is tested first because a Save without data has no steps, and all_of is true for an
    // empty list.
    return out.saved && std::all_of(out.steps.begin(), out.steps.end(), [](const SaveStep& s) {
               return s.status == WRITE_DONE || s.status == WRITE_NOTHING;
           });
}

}  // namespace sm
