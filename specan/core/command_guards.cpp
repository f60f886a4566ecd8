/*
 * Decides from a snapshot of the view's state whether a command may run, and supplies the text for
 * a refusal. check_command returns a message number that guard_message turns into words; neither
 * changes any state.
 */
#include "specan/core/command_guards.h"

namespace sa {

Guard check_command(int command, const SpecanState& s)
{
    const bool settings = s.fourier_ready && s.response_ready;
    // The order of the list is the priority: with no wave loaded and an animation running, the
    // analysis command reports 1, not 3.
    auto first = [](std::initializer_list<std::pair<bool, int>> checks) {
        for (const auto& [refuse, m] : checks)
            if (refuse) return Guard{m, false};
        return Guard{};
    };
    switch (command) {
    case CMD_FILE_INPUT:
    case CMD_FILE_OPEN: return first({{s.animation_running, 3}});
    case CMD_FOURIER_SETTINGS:
    case CMD_RESPONSE_SETTINGS: return first({{!s.wave_loaded, 1}, {s.animation_running, 3}});
    case CMD_ANALYSIS:
    case CMD_DISPLAY_CHANGE: return first({{!s.wave_loaded, 1}, {!settings, 2}, {s.animation_running, 3}});
    case CMD_GRAPH_CHANGE:
        return first({{!s.wave_loaded, 1}, {!settings, 2}, {s.animation_running, 3}, {!s.analysis_done, 4}});
    case CMD_RESULT_CSV:
        return first({{!s.wave_loaded, 1}, {!settings, 2}, {s.animation_running, 3}, {!s.wave_arrays, 6},
                      {!s.analysis_done, 7}});
    case CMD_STM_CSV:
        // The zero test must come before the comparison, since 0 taken of 0 asked would otherwise
        // count as complete. With 5 asked and 3 taken the result is 9.
        return first({{!s.wave_loaded, 1}, {!settings, 2}, {s.animation_running, 3}, {s.stm_count == 0, 8},
                      {s.stm_taken != s.stm_count, 9}});
    case CMD_ANIMATION_START:
        // Tested before the other checks, so a start during a running animation is never refused;
        // message 0 with display_only set tells the caller not to begin again.
        if (s.animation_running) return Guard{0, true};
        return first({{!s.wave_loaded, 1}, {!s.response_ready, 5}, {!s.analysis_done, 4}});
    case CMD_ANIMATION_RESTART: return first({{!s.analysis_done, 10}});
    // Stop, exit and unknown numbers have no checks and are allowed.
    default: return Guard{};
    }
}

std::string guard_message(int m)
{
    switch (m) {
    case 1: return "最初に、地震波形を入力して下さい";
    case 2: return "最初に、フーリエデータと応答データを設定して下さい";
    case 3: return "アニメーションが起動しています。一端停止した後処理を実施してください";
    case 4: return "最初に、解析開始ボタンを押して下さい";
    case 5: return "最初に、応答用データを設定して下さい";
    case 6: return "エラー：　データをセットして下さい";
    case 7: return "エラー：　最初に解析開始を実施してください";
    case 8: return "ストップモーション機能が設定されていません。\n「応答データ設定」ボタンを押し、この機能を設定してください。";
    case 9: return "サンプルデータが取得できていません。\n最後までアニメーションを実行してください";
    case 10:
        return "解析用パラメータが変更されました。\n再度、解析開始ボタンを押して下さい。\nまた、アニメーションは最初から始めてください。";
    default: return {};
    }
}

}  // namespace sa
