// reportgen/app/ui/page_frame.h, namespace rg::app
// The frame every report page is drawn in: a painter that takes the page
// in twips with y upward (the mapping goes into the device context once,
// here, not into each drawer), the report font of six sizes, the case path
// line and title at the top of the page, and the header block that says
// what the page shows (input waves, direction, comment). Dark on white.
// The painter can note every text it writes, so that a test reads a page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dc.h"
#include "reportgen/app/logic/report_rules.h"

namespace rg::app {

struct ReportCase;

// A text as the page wrote it: its twips position and its bytes (CP932).
struct PageText {
    int x = 0, y = 0;
    std::string text;
};

class ReportPainter {
public:
    // `dc` draws the page whose printable area is `area` at `dpi`.
    ReportPainter(ui::DC& dc, const ui::Rect& area, int dpi, std::vector<PageText>* texts = nullptr);
    ~ReportPainter();
    ReportPainter(const ReportPainter&) = delete;
    ReportPainter& operator=(const ReportPainter&) = delete;

    const TwipsMapping& mapping() const { return map_; }
    // The printable area in device pixels.
    const ui::Rect& area() const { return area_; }
    // A text at device pixel (x, y) of the area, for the drawings made in
    // device units (the plan and elevation figure); noted with those
    // coordinates.
    void device_text(int x, int y, std::string_view s);
    ui::DC& dc() { return dc_; }

    // SelectReportFont  The report font of size 1..6; the size before (0
    // for none). Any other size selects nothing.
    int select_report_font(int size);
    // Text alignment (ui::TA_ flags) of the texts that follow.
    void set_align(int flags) { dc_.set_text_align(flags); }
    void text(int x, int y, std::string_view s);
    void line(int x1, int y1, int x2, int y2);
    // A closed box through the four corners.
    void box(int left, int top, int right, int bottom);
    // The report face at a cell height of its own [twips] (the graphs' 160
    // and 240), beside the six report sizes.
    void select_font_height(int height);
    // A circle of radius r about (x, y), filled white over what lies under
    // it, as the graphs mark their points.
    void circle(int x, int y, int r);
    // Drawing clipped to the box until unclip.
    void clip(int left, int top, int right, int bottom);
    void unclip() { dc_.clip_none(); }
    // The text word-wrapped in the rectangle, its line breaks kept, cut at
    // the rectangle's edge.
    void wrapped(int left, int top, int right, int bottom, std::string_view s);

private:
    ui::DC& dc_;
    ui::Rect area_;
    TwipsMapping map_;
    std::vector<PageText>* texts_;
    int size_ = 0;
    ui::Pen old_pen_;
    ui::Font old_font_;
    int old_align_ = 0;
};

// PageHeaderKind  The layouts of the header block.
enum PageHeaderKind : int {
    HEADER_PLASTICITY = 100, HEADER_RESPONSE = 101, HEADER_WAVE_COMMENT = 1, HEADER_WAVE = 2,
    HEADER_ACC_SPECTRUM = 10, HEADER_VEL_SPECTRUM = 11, HEADER_DISP_SPECTRUM = 12,
    HEADER_STORY = 21, HEADER_Y_FRAME = 22, HEADER_X_FRAME = 23, HEADER_DIRECTION = 0,
};

// What some header kinds name beside the case: the story or frame shown
// (kinds 21 to 23) and the damping of the spectrum (10 to 12).
struct HeaderNames {
    std::string story, y_frame, x_frame;
    double damping = 0.05;
};

// DrawPageTitle  The case's heading at (880, −200) in size 6 (its title,
// the control file's path where it has none), the title at (1880, −900)
// in size 1 (which stays selected).
void DrawPageTitle(ReportPainter& p, const ReportCase& c, std::string_view title);
// The same with `heading` in place of the case's heading.
void DrawPageTitle(ReportPainter& p, std::string_view heading, std::string_view title);

// DrawPageHeader  The header block of `kind`; `index` is the evaluation
// function (100), the response direction (101) or the wave's direction
// (1, 2, 10 to 12, 0 and below).
void DrawPageHeader(ReportPainter& p, const ReportCase& c, int index, std::string_view comment, int kind,
                    const HeaderNames& names = {});

}  // namespace rg::app
