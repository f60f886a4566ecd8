// dynview/ui/frequency_window.cpp, namespace dynview
#include "dynview/ui/frequency_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "dynview/ui/dynview_view.h"
#include "dynview/ui/mode_picture.h"
#include "presenter/graphs/print_page.h"
#include "presenter/ui/output_data.h"

namespace dynview {

namespace {

// Keeps one computed response curve together with the settings behind it and shows it as a window
// picture on screen, on paper and as data output. make_frequency_picture moves the curve in, and
// from then on paint, print_form and graph_data read that same curve, so the three agree. The
// settings are used only for the text lines of the printed page. Neither member changes after
// construction, so a new computation needs a new picture.
class FrequencyPicture : public ScreenGraph, public DataOutputSource {
public:
    FrequencyPicture(const FrequencySettings& f, FrequencyCurve curve) : f_(f), curve_(std::move(curve)) {}
    // |H|, phase and the period axis at points 0..divisions.
    GraphData graph_data() const override
    {
        GraphData d;
        d.amplitude = curve_.magnitude;
        d.phase = curve_.phase;
        d.abscissa = curve_.period;
        d.divisions = curve_.divisions;
        return d;
    }
    GraphPrintHead print_head() const override
    {
        // The three tables are indexed by direction minus 1, so their order must follow the
        // direction numbers: output direction 3 takes entry 2, the vertical one.
        static const char* const outputs[6] = {"出力節点:%d     ｘ方向", "出力節点:%d     Y方向",
                                               "出力節点:%d     上下方向", "出力節点:%d     ｘ軸回転",
                                               "出力節点:%d     Y軸回転", "出力節点:%d     Z軸回転"};
        static const char* const nodal[6] = {
            "節点入力(X方向）節点番号：%d   荷重係数：%.2f   使用モード数：%d",
            "節点入力(Y方向）節点番号：%d   荷重係数：%.2f   使用モード数：%d",
            "節点入力(上下方向）節点番号：%d   荷重係数：%.2f   使用モード数：%d",
            "節点入力(X軸回転）節点番号：%d   荷重係数：%.2f   使用モード数：%d",
            "節点入力(Y軸回転）節点番号：%d   荷重係数：%.2f   使用モード数：%d",
            "節点入力(Z軸回転）節点番号：%d   荷重係数：%.2f   使用モード数：%d"};
        static const char* const quake[3] = {"地震型入力(X方向）荷重係数：%.2f   使用モード数：%d",
                                             "地震型入力(Y方向）荷重係数：%.2f   使用モード数：%d",
                                             "地震型入力(上下方向）荷重係数：%.2f   使用モード数：%d"};
        char l1[160], l2[200], l3[160];
        const int od = f_.output_direction, id = f_.input_direction;
        if (od >= 1 && od <= 6) std::snprintf(l1, sizeof l1, outputs[od - 1], f_.output_node);
        else l1[0] = '\0';
        // The direction is checked against the table of its input kind before it is used as an
        // index. Direction 4 with kind 1 takes nodal[3], the rotation about X; with another kind
        // it gets the error text, because quake has only three entries.
        if (f_.input_kind == 1 && id >= 1 && id <= 6)
            std::snprintf(l2, sizeof l2, nodal[id - 1], f_.input_node, double(f_.load_factor), curve_.modes_used);
        else if (f_.input_kind != 1 && id >= 1 && id <= 3)
            std::snprintf(l2, sizeof l2, quake[id - 1], double(f_.load_factor), curve_.modes_used);
        else std::snprintf(l2, sizeof l2, "エラー設定");
        std::snprintf(l3, sizeof l3, "解析開始秒：%.2f    終了秒：：%.2f　　分割数：%d", double(f_.start_period),
                      double(f_.end_period), f_.divisions);
        // Each line whole in the label column.
        return {"周波数応答関数", {{l1, " "}, {l2, " "}, {l3, " "}}};
    }
    // The three lines in the title font, 1.2 u apart from the area's top;
    // the area stays as it is and the picture is fitted into all of it.
    void print_form(appkit::Canvas& c, PrintPageLayout& page, int client_width, int client_height,
                    const LoadCaseSummary& loads) override
    {
        (void)loads;
        const GraphPrintHead head = print_head();
        const int u = page.lineHeight;
        const ui::Font font = print_text_font(u);
        const auto& [L, T, R, B] = page.print_area;
        int y = T;
        for (const auto& line : head.lines) {
            // The step is cut to whole units on each line: with u = 12 it is 14, not 14.4, and the
            // lines stand at T + 14, T + 28 and T + 42.
            y += static_cast<int>(1.2 * u);
            c.text(L, y, line.first, font, ui::rgb(0, 0, 0), ui::rgb(255, 255, 255), false);
        }
        FrameRect frame{};
        const float s = SetPrintFrame(page, R - L, B - T, client_width, client_height, frame);
        PrintFrequencyResponseGraph(c, frame, s, curve_);
    }
    const FrequencyCurve& curve() const { return curve_; }

private:
    void paint(appkit::Canvas& c, int width, int height) override { DrawFrequencyResponse(c, width, height, curve_); }
    FrequencySettings f_;
    FrequencyCurve curve_;
};

}  // namespace

const char* FrequencyRefusal(const FrequencySettings& f, int node_count)
{
    return frequency_refusal(f.output_node, f.load_factor, f.input_kind, f.input_node, f.divisions, f.start_period,
                             f.end_period, node_count);
}

// The pointer leads into the window's picture and is good only as long as that picture exists;
// copy the curve before giving the window new content.
const FrequencyCurve* frequency_curve(const CDynviewView& v)
{
    const auto* f = graph_picture_of<const FrequencyPicture>(v);
    return f ? &f->curve() : nullptr;
}

std::unique_ptr<GraphPicture> make_frequency_picture(const FrequencySettings& f, FrequencyCurve curve)
{
    return std::make_unique<FrequencyPicture>(f, std::move(curve));
}

}  // namespace dynview
