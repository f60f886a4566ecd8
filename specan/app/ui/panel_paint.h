// specan/app/ui/panel_paint.h, namespace sa::app
// What each of Specan's five panels draws, on the screen (light curves on a
// dark blue ground, yellow texts) and on paper (black on white, sizes from
// the page character height c): the wave, the Fourier spectrum, the three
// response spectra per damping, their animation frames with the stop-motion
// rows, the axes with their labels and grid lines, the legends, the
// captions and the wave panel's moving time marker.
#pragma once
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/dc.h"
#include "specan/app/logic/layout.h"
#include "specan/app/logic/specan_doc.h"

namespace sa::app {

// The wave panel's scale, kept for the time marker.
struct MarkerScale {
    bool valid = false;
    int x0 = 0, y0 = 0;
    float xstep = 0.0f, yscale = 0.0f;
};

// The ground of a screen panel: (0, 20, 80) with a sunken frame.
void FillPanelBackground(ui::DC& dc, const PanelRect& r);

class PanelPainter {
public:
    // `narrow`: captions in 6-pixel character units; c: the page's
    // character height (paper only).
    PanelPainter(const SpecanDoc& d, ui::DC& dc, bool narrow = false, int c = 0);

    MarkerScale DrawWavePanel(const PanelRect& r);
    void DrawSpectrumPanel(const PanelRect& r, int panel);
    void DrawAnimationPanel(const PanelRect& r, int panel);
    // Caption 0..4 of the panels, 5 the animation's energy spectrum.
    void DrawPanelCaption(const PanelRect& r, int caption);

    void PrintWavePanel(const PanelRect& r);
    void PrintSpectrumPanel(const PanelRect& r, int panel);
    void PrintAnimationPanel(const PanelRect& r, int panel);
    // The caption under a printed panel and its vertical axis title left of
    // its value labels, at `left_limit` or right of it (the page's frame, or
    // the panel beside it); where the labels leave no room for it there the
    // title stands over them, above the panel.
    void PrintPanelCaption(const PanelRect& r, int panel, int left_limit = std::numeric_limits<int>::min());

private:
    struct Plot {
        int xL = 0, yB = 0, W = 0, H = 0;
        float u = 0.0f;
    };
    // The ticks of a value axis.
    struct ValueAxis {
        float ticks[8]{};
        int count = 0, range = 0, exponent = 0;
        float top = 1.0f;
    };
    void pen(int index);
    ui::Font screen_font(int height) const;
    ui::Font page_font(int height, int escapement = 0) const;
    ValueAxis value_axis(float data_max, float user_max, bool twin) const;
    // The value labels, starting no further left than room_left, each left
    // out that would overlap a box of `taken`; with `right_aligned` (the
    // page) each ends at xL, so that no label runs into the frame.
    void value_labels(int panel, const ValueAxis& a, int xL, int yB, int H, int room_left,
                      const std::vector<ui::Rect>& taken, bool right_aligned = false);
    void grid_lines(const ValueAxis& a, const Plot& p, int pen_index);
    void frequency_ticks(const Plot& p, bool paper);
    void frequency_labels(const Plot& p, int label_y, bool paper);
    void period_ticks(const Plot& p, bool paper);
    void period_labels(const Plot& p, int label_y, bool paper);
    // The labels (left end, text) of the x axis on the line y, kept inside
    // the panel on the screen (fit_x_labels).
    void x_labels(const std::vector<std::pair<int, std::string>>& labels, int y, const Plot& p, bool paper);
    float period_axis_end() const;
    void curve(const Plot& p, const float* row, float scale);
    void fourier_curves(const Plot& p, float scale, bool paper);
    // The legends; with `boxes`, nothing is drawn and the boxes of the
    // screen legend's texts are added there. `left`: the legend stands at
    // the top left of the plot, else at its top right.
    void damping_legend(const Plot& p, bool left, int rows, bool energy, bool paper,
                        std::vector<ui::Rect>* boxes = nullptr);
    std::string damping_legend_text(int row, int rows, bool energy, bool paper) const;
    // The width of the longest text of a printed damping legend.
    int paper_legend_width(int rows, bool energy);
    // Where a printed damping legend's texts start; its sample lines run
    // from 4c to 1c left of them.
    int paper_legend_text_x(const Plot& p, bool left, int rows, bool energy);
    // The box a printed legend of `rows` rows takes, which is cleared
    // before it is drawn, over the grid and the curves.
    ui::Rect paper_legend_box(const Plot& p, bool left, int rows, bool energy);
    // Whether one of the first `curves` rows of `rows` rises into `box`
    // (which stands at the plot's top) anywhere across its width.
    bool curves_reach(const Plot& p, const ui::Rect& box, const float* rows, int curves, float scale) const;
    void animation_legend(const Plot& p, int panel, int L, bool paper, std::vector<ui::Rect>* boxes = nullptr);
    // The panel's response array, or the animation's table.
    const std::vector<float>& spectra(int panel, bool animation) const;
    float normaliser(int panel) const;
    int normalised(int panel) const;
    void spectrum(const PanelRect& r, int panel, bool animation, bool paper);
    void print_band_note(const PanelRect& r);
    void print_filter_note(int x, int y);

    const SpecanDoc& d_;
    ui::DC& dc_;
    bool narrow_;
    int c_;
    // The widest value label of the panel printed last, which the vertical
    // caption stands clear of.
    int printed_label_width_ = 0;
};

// Moves the marker on the wave panel: the square of `old_step` drawn again
// (which removes it), then that of `new_step`, both by not-XOR.
void DrawTimeMarker(ui::DC& dc, const SpecanDoc& d, const MarkerScale& m, int new_step, int old_step);

}  // namespace sa::app
