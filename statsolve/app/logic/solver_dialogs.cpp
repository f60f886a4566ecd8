// statsolve/app/logic/solver_dialogs.cpp, namespace statsolve::app
#include "statsolve/app/logic/solver_dialogs.h"

#include <cstdio>

namespace statsolve::app {

// Moves values between the run variables and the panel, whose method counts from 0 where
// AnalysisType counts from 1, and checks what the user enters before it is taken.
std::string panel_title(std::int32_t method)
{
    switch (method) {
    case 0: return "線形解析";
    case 1: return "幾何学的非線形弾性解析";
    case 2: return "弾塑性解析";
    case 3: return "幾何学的非線形弾塑性解析";
    case 4: return "固有値解析";
    default: return "";
    }
}

PanelFields panel_fields(const RunVariables& vars)
{
    PanelFields f;
    f.max_load_number = float(vars.TOTAL_LOAD_STEPS);
    // AnalysisType 5 gives method 4; an unset 0 gives -1, for which the title is empty.
    f.method = vars.AnalysisType - 1;
    f.drawing_interval = vars.CHUNK_STEPS;
    f.title = panel_title(f.method);
    return f;
}

PanelDataSet panel_data_set(RunVariables& vars, std::int32_t method, std::int32_t drawing_interval)
{
    PanelDataSet d;
    // A chunk of no steps would start worker after worker without a step.
    if (drawing_interval < 1) {
        d.error_text = "描画間隔は１以上にしてください。";
        // The title stays that of the analysis type still in force, not of the refused entry.
        d.title = panel_title(vars.AnalysisType - 1);
        return d;
    }
    if (method < 0 || method > 4) {
        d.error_text = "解析種別を選択してください。";
        d.title = panel_title(vars.AnalysisType - 1);
        return d;
    }
    // Written only after both checks have passed, so a refusal never leaves one value new and the
    // other old.
    vars.CHUNK_STEPS = drawing_interval;
    vars.AnalysisType = method + 1;
    d.taken = true;
    d.status_text = "data ok";
    d.title = panel_title(method);
    return d;
}

std::string load_number_text(std::int32_t drawn_step)
{
    char text[16];
    std::snprintf(text, sizeof text, "%8d", drawn_step);
    return text;
}

std::optional<std::string> resume_dialog_refusal(bool eigen_requested, std::int32_t requested_step,
                                                 std::int32_t opened_at)
{
    // Equality is refused too: opened at step 10, a request for 10 fails and 11 passes.
    if (eigen_requested && requested_step <= opened_at) return std::string("解析中断ステップが不適切です");
    return std::nullopt;
}

}  // namespace statsolve::app
