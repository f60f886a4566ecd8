// dynview/ui/frequency_window.cpp, namespace dynview
#include "dynview/ui/frequency_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "appkit/ui/dc_canvas.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/mode_window.h"

namespace dynview {

namespace {

class FrequencyPiece : public WindowPiece {
public:
    FrequencyPiece(CDynviewView& v, const FrequencySettings& f, FrequencyCurve curve)
        : v_(v), f_(f), curve_(std::move(curve))
    {
    }
    void draw(ui::DC& dc) override
    {
        const ui::Size sz = dc.size();
        appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) { DrawFrequencyResponse(c, sz.cx, sz.cy, curve_); });
    }
    void print(ui::DC& dc, ui::PrintInfo& info) override
    {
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
        if (f_.input_kind == 1 && id >= 1 && id <= 6)
            std::snprintf(l2, sizeof l2, nodal[id - 1], f_.input_node, double(f_.load_factor), curve_.modes_used);
        else if (f_.input_kind != 1 && id >= 1 && id <= 3)
            std::snprintf(l2, sizeof l2, quake[id - 1], double(f_.load_factor), curve_.modes_used);
        else std::snprintf(l2, sizeof l2, "エラー設定");
        std::snprintf(l3, sizeof l3, "解析開始秒：%.2f    終了秒：：%.2f　　分割数：%d", double(f_.start_period),
                      double(f_.end_period), f_.divisions);
        const ui::Size sz = v_.client_size();
        print_graph_page(dc, info, "周波数応答関数", {l1, l2, l3}, sz.cx, sz.cy,
                         [&](appkit::Canvas& c) { DrawFrequencyResponse(c, sz.cx, sz.cy, curve_); });
    }

    const FrequencyCurve& curve() const { return curve_; }

private:
    CDynviewView& v_;
    FrequencySettings f_;
    FrequencyCurve curve_;
};

}  // namespace

const char* FrequencyRefusal(const FrequencySettings& f, int node_count)
{
    return frequency_refusal(f.output_node, f.load_factor, f.input_kind, f.input_node, f.divisions, f.start_period,
                             f.end_period, node_count);
}

const FrequencyCurve* frequency_curve(const CDynviewView& v)
{
    const auto* f = dynamic_cast<const FrequencyPiece*>(v.piece());
    return f ? &f->curve() : nullptr;
}

std::unique_ptr<WindowPiece> make_frequency_piece(CDynviewView& v, const FrequencySettings& f, FrequencyCurve curve)
{
    return std::make_unique<FrequencyPiece>(v, f, std::move(curve));
}

}  // namespace dynview
