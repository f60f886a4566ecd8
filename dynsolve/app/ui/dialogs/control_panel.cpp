// dynsolve/app/ui/dialogs/control_panel.cpp, namespace dyn::app
#include "dynsolve/app/ui/dialogs/control_panel.h"

#include <cstdio>

#include "platform/ui/commands.h"

namespace dyn::app {

// Shows the settings and progress of the analysis and offers edited settings to the program
// through a callback. One PanelValues, v_, backs every field, and the exchange writes straight
// into it. The data set button reads the fields, calls data_set_ and then either keeps the new
// values or puts the earlier copy back. A refresh after a chunk also reads the fields first and
// then replaces only the progress values, so settings being typed survive it.
const char* analysis_kind_name(int index)
{
    static const char* const names[] = {"固有値解析", "線形解析", "幾何学的非線形弾性解析", "弾塑性解析",
                                        "幾何学的非線形弾塑性解析"};
    static const char* const names_en[] = {"Eigenvalue analysis", "Linear analysis",
                                           "Geometrically non-linear elastic analysis", "Elasto-plastic analysis",
                                           "Geometrically non-linear elasto-plastic analysis"};
    // An index outside 0 to 4 gives an empty text, not a null pointer. For example, a
    // CASE_ANALYSIS_TYPE of 8 arrives as 2 and names the geometrically non-linear elastic
    // analysis.
    return index >= 0 && index <= 4 ? ui::pick(names[index], names_en[index]) : "";
}

ControlPanel::ControlPanel(const PanelValues& start, std::function<bool(const PanelValues&)> data_set)
    : ui::Dialog(139, ui::pick("制御パネル", "Control Panel")), v_(start), data_set_(std::move(data_set))
{
    using ui::pick;
    edit(1023, {}, 24, true);
    next_row();
    edit(1003, pick("エラー表示", "Errors"), 24, true);
    next_row();
    edit(1012, {}, 24, true);
    next_row();
    edit(1008, pick("解析時間", "Analysis time"), 10, true);
    edit(1013, pick("増分時間", "Time increment"), 10, true);
    next_row();
    begin_group(pick("解析の種類", "Kind of analysis"));
    // The five buttons stand in the order of the names in analysis_kind_name, since analysis_type
    // indexes both. Their ids are not in sequence, so the order of these calls is what counts.
    radio(1002, pick("固有値解析", "Eigenvalue analysis"), true);
    radio(1001, pick("線形解析", "Linear analysis"));
    radio(1007, pick("幾何学的非線形弾性解析", "Geometrically non-linear elastic analysis"));
    next_row();
    radio(1011, pick("弾塑性解析", "Elasto-plastic analysis"));
    radio(1021, pick("幾何学的非線形弾塑性解析", "Geometrically non-linear elasto-plastic analysis"));
    end_group();
    next_row();
    edit(1014, pick("描画間隔", "Drawing interval"), 6);
    edit(1009, pick("現在時間", "Current time"), 10, true);
    next_row();
    edit(1026, pick("反復回数", "Iterations"), 6, true);
    edit(1029, pick("陰解法\n使用回数", "Implicit\npasses"), 6, true);
    next_row();
    begin_group(pick("解法", "Solution method"));
    radio(1027, pick("反復解法", "Iterative method"), true);
    radio(1028, pick("陰解法", "Implicit method"));
    end_group();
    button(1020, pick("データセット", "Data Set"));
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_text(dx, 1023, v_.kind_name);
        ui::ddx_text(dx, 1003, v_.error_text);
        ui::ddx_text(dx, 1012, v_.message);
        ui::ddx_real(dx, 1008, v_.analysis_time);
        ui::ddx_radio(dx, 1002, v_.analysis_type);
        ui::ddx_real(dx, 1013, v_.time_increment);
        ui::ddx_int(dx, 1014, v_.drawing_interval);
        ui::ddx_text(dx, 1009, v_.current_time);
        ui::ddx_int(dx, 1026, v_.iterations);
        ui::ddx_int(dx, 1029, v_.implicit_passes);
        ui::ddx_radio(dx, 1027, v_.solution_method);
        // Checked only while the fields are read, so showing a value never fails. An interval of 0
        // is refused, 1 is accepted.
        if (dx.save() && v_.drawing_interval < 1)
            dx.fail(pick("描画間隔は1以上にしてください", "The drawing interval must be 1 or more."));
    });
    on_button(1020, [this] {
        // The copy has to be taken before update_data(true), which overwrites v_ with what the
        // form holds.
        const PanelValues before = v_;
        if (!update_data(true)) return;
        // An empty callback counts as a refusal; testing it first avoids the exception that
        // calling an empty std::function throws.
        if (!data_set_ || !data_set_(v_)) {
            // Not taken: the panel shows what the analysis still uses.
            v_ = before;
            v_.message = ui::pick("現在計算中です。計算を停止した後このコマンド実行してください。",
                                  "The analysis is computing. Stop it before running this command.");
        } else {
            v_.message = "data set ok";
            // The kind shown at the top changes only once the type has been accepted; after a
            // refusal the restored copy brings back the old name.
            v_.kind_name = analysis_kind_name(v_.analysis_type);
        }
        update_data(false);
    });
}

void ControlPanel::refresh(double drawn_time, int iterations, int implicit_passes)
{
    // The result is ignored on purpose of progress: time and counts are shown even when a field
    // can't be read.
    update_data(true);
    char text[32];
    std::snprintf(text, sizeof text, "%8.3f", drawn_time);
    // Padded to eight characters, so 1.5 becomes three spaces and 1.500; larger values simply get
    // longer, within the buffer's limit.
    v_.current_time = text;
    v_.message.clear();
    v_.iterations = iterations;
    v_.implicit_passes = implicit_passes;
    update_data(false);
}

void ControlPanel::on_ok()
{
    // Only reads the fields into v_. It neither closes the panel nor calls data_set_, so Enter
    // alone does not hand new settings to the program.
    update_data(true);
}

}  // namespace dyn::app
