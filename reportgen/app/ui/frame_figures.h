// reportgen/app/ui/frame_figures.h, namespace rg::app
// The two frame figures and their set-up dialogs: the response maxima of
// every node as arrows on the frame (dialog 141, page 100 on the screen, 10
// printed) and a natural mode of the frame model over the undeformed frame
// (dialog 142, page 200 and 11), seen in perspective from the eye the
// dialog chose and turned, zoomed and panned with the mouse; dialog 143
// asks whether the figure on the screen is printed. The figures' state
// (projection, maxima, mode shape, member choice) lives as long as the
// menu, so a second opening reuses the maxima and keeps the projection.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "reportgen/app/logic/frame_view.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

// The screen and printed page kinds of the figures.
enum FigurePageKind : int {
    PAGE_RESPONSE_FIGURE_PRINT = 10, PAGE_FRAME_MODE_PRINT = 11,
    PAGE_RESPONSE_FIGURE = 100, PAGE_FRAME_MODE = 200,
};

// The toolbar command that prints the figure on the screen.
inline constexpr int ID_PRINT_FIGURE = 32777;

struct FrameFigureState {
    FigureView view;
    // Per m_nKind: the node maxima (3 per node), kept once computed.
    std::array<std::vector<float>, 3> maxima;
    std::array<bool, 3> computed{};
    std::vector<float> mode_shape;      // 3 per node, as last read
    std::vector<int32_t> member_sel;    // per member, 1 drawn by the mode figure
    std::vector<float> node_scr;        // scratch: projected nodes, 2 per node
    // A failure met while drawing, shown after the paint; once per set-up.
    std::string pending_message;
    bool message_said = false;
};

// CDlg_zu  Dialog 141 "応答最大加速度・速度・変位(図)".
class ResponseFigureDialog : public ui::Dialog {
public:
    ResponseFigureDialog(FrameFigureState& s, int& report_page);
    void exchange(ui::DataExchange& dx) override;
    // What "画面表示" does before the dialog ends: the eye of m_nView and
    // the screen figure of response maxima (page 100).
    void set_up_screen();
    int m_nKind = 0;
    float m_fArrowScale = 1.0f;
    int m_nView = 0;

private:
    FrameFigureState& state_;
    int& report_page_;
};

// CDlg_mode_zu2  Dialog 142 "モード図（フレームモデル）".
class FrameModeDialog : public ui::Dialog {
public:
    FrameModeDialog(const ReportCase& c, FrameFigureState& s, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    // What "画面表示" does before the dialog ends, m_nGridLine taken: the
    // members of m_nDisplay, the eye of m_nView and the screen mode figure
    // (page 200).
    void set_up_screen();
    int m_nGridLine = 0;
    int m_nModeOrder = 1;
    int32_t m_nModeScale = 100;
    int m_nView = 0;
    int m_nYGridCount = 0, m_nXGridCount = 0;
    int m_nDisplay = 0;

private:
    // OnXFrameLine, OnYFrameLine: the list enabled and filled.
    void fill_lines(int display);
    const ReportCase& case_;
    FrameFigureState& state_;
    int& report_page_;
};

// CDlg_gamen_print  Dialog 143 "画面出力".
class ScreenPrintDialog : public ui::Dialog {
public:
    ScreenPrintDialog();
};

// DrawScreenFigure  The screen form of `page` (100 or 200) in a client area
// of W x H: the grey ground, then the figure. Reads the result files when
// a figure needs them; a failure is kept in state.pending_message for the
// caller to show after the paint.
void DrawScreenFigure(ui::DC& dc, int W, int H, int page, const ReportCase& c, FrameFigureState& state,
                      const ResponseFigureDialog& zu, const FrameModeDialog& mode);

// DrawFrameModeFigure  The printed form of page 10 or 11 of a screen form of
// W x H: the title, the frame of the figure on the page and the figure in
// the same projection, fitted to it.
std::vector<SheetDrawer> DrawFrameModeFigure(const ReportCase& c, FrameFigureState& state,
                                             const ResponseFigureDialog& zu, const FrameModeDialog& mode,
                                             int page, int W, int H);

}  // namespace rg::app
