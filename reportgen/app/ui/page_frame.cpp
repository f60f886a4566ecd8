// reportgen/app/ui/page_frame.cpp
#include "reportgen/app/ui/page_frame.h"

#include <array>
#include <cstdio>

#include "reportgen/app/ui/report_case.h"

namespace rg::app {

namespace {

// Draws what report pages have in common: the title lines, the header block and the primitives for
// text, lines and clipping. ReportPainter turns twips with y upward into device coordinates
// through map_, so positions down the page are negative, and its text calls also append to texts_
// when a list was given. DrawPageTitle and DrawPageHeader write through the painter and leave
// their last font selected, so a drawer that follows them selects its own. The painter alters the
// device context it is given and puts pen, font and alignment back in its destructor.
std::string angle_text(float angle)
{
    char b[32];
    std::snprintf(b, sizeof b, "%6.2f 度", double(angle));
    return b;
}

}  // namespace

ReportPainter::ReportPainter(ui::DC& dc, const ui::Rect& area, int dpi, std::vector<PageText>* texts)
    : dc_(dc), area_(area), map_{dpi, dpi, area.left, area.top}, texts_(texts)
{
    // 20 twips are one point, 1/72 inch: about 8 pixels at 600 dpi. The pen keeps its printed
    // width at any resolution.
    old_pen_ = dc_.select(ui::Pen{ui::PenStyle::solid, map_.length(20), ui::rgb(0, 0, 0)});
    old_font_ = dc_.font();
    // The call returns the flags in force until now, which the destructor sets again.
    old_align_ = dc_.set_text_align(ui::TA_LEFT | ui::TA_TOP);
    dc_.set_text_colour(ui::rgb(0, 0, 0));
    dc_.set_bk_mode(ui::TRANSPARENT);
}

ReportPainter::~ReportPainter()
{
    dc_.select(old_pen_);
    dc_.select(old_font_);
    dc_.set_text_align(old_align_);
}

// A height of 0 marks a size outside the six; font and size_ then stay as they were. The returned
// size lets a caller switch back later. It is the last report size, not necessarily the font in
// use, because select_font_height does not touch size_.
int ReportPainter::select_report_font(int size)
{
    const int height = report_font_height(size);
    if (height == 0) return 0;
    select_font_height(height);
    const int before = size_;
    size_ = size;
    return before;
}

void ReportPainter::select_font_height(int height)
{
    ui::Font f;
    f.height = map_.length(height);
    f.weight = 400;
    f.charset = 128;
    f.pitch_family = 48;
    f.face = "ＭＳ　Ｐ明朝";
    dc_.select(f);
}

void ReportPainter::circle(int x, int y, int r)
{
    dc_.select(ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    // With y upward the top edge is y + r: a circle of radius 50 about y = -2000 runs from -1950
    // down to -2050. The white brush stays selected afterwards.
    dc_.ellipse(map_.x(x - r), map_.y(y + r), map_.x(x + r), map_.y(y - r));
}

void ReportPainter::clip(int left, int top, int right, int bottom)
{
    dc_.select_clip(ui::Region::rect(ui::Rect{map_.x(left), map_.y(top), map_.x(right), map_.y(bottom)}));
}

void ReportPainter::text(int x, int y, std::string_view s)
{
    // Callers pass optional texts unchecked and rely on this return; an empty one is neither drawn
    // nor noted.
    if (s.empty()) return;
    dc_.text_out(map_.x(x), map_.y(y), s);
    if (texts_) texts_->push_back({x, y, std::string(s)});
}

void ReportPainter::device_text(int x, int y, std::string_view s)
{
    if (s.empty()) return;
    dc_.text_out(area_.left + x, area_.top + y, s);
    // Noted relative to the area, in pixels, whereas text() notes twips; a reader of the list has
    // to know which call wrote an entry.
    if (texts_) texts_->push_back({x, y, std::string(s)});
}

void ReportPainter::line(int x1, int y1, int x2, int y2)
{
    dc_.move_to(map_.x(x1), map_.y(y1));
    dc_.line_to(map_.x(x2), map_.y(y2));
}

void ReportPainter::box(int left, int top, int right, int bottom)
{
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void ReportPainter::wrapped(int left, int top, int right, int bottom, std::string_view s)
{
    if (s.empty()) return;
    const ui::Rect r{map_.x(left), map_.y(top), map_.x(right), map_.y(bottom)};
    dc_.select_clip(ui::Region::rect(r));
    dc_.draw_text(r, s, ui::DT_WORDBREAK);
    // This lifts all clipping, so a wrapped text drawn between clip and unclip also ends the
    // caller's clip.
    dc_.clip_none();
    if (texts_) texts_->push_back({left, top, std::string(s)});
}

void DrawPageTitle(ReportPainter& p, const ReportCase& c, std::string_view title)
{
    // Every page of a report names its case alike: by the case's title,
    // by the control file where the case has none.
    DrawPageTitle(p, c.case_title.empty() ? std::string_view(c.case_ctl_path) : std::string_view(c.case_title), title);
}

void DrawPageTitle(ReportPainter& p, std::string_view heading, std::string_view title)
{
    p.select_report_font(6);
    p.set_align(ui::TA_LEFT | ui::TA_TOP);
    p.text(880, -200, heading);
    p.select_report_font(1);
    p.set_align(ui::TA_LEFT | ui::TA_TOP);
    p.text(1880, -900, title);
}

// Positions hang on y0, and kind picks the layout. Kinds 100 and 101 draw the boxed wave table
// with the comment below it, then pass through the rest with only font size 2 selected, as no
// later branch matches them. The block sets no alignment and writes with the one in force.
void DrawPageHeader(ReportPainter& p, const ReportCase& c, int index, std::string_view comment, int kind,
                    const HeaderNames& names)
{
    // For kind 0 the block starts 800 twips higher than for the others. At y0 = -1780 the box
    // further down spans -1480 to -2660.
    const int y0 = kind == 0 ? -980 : -1780;
    if (kind == HEADER_PLASTICITY || kind == HEADER_RESPONSE) {
        static constexpr std::array<const char*, 3> directions = {
            "全体座標系におけるX方向の応答", "全体座標系におけるY方向の応答", "全体座標系におけるZ方向の応答"};
        static constexpr std::array<const char*, 7> legends = {
            "評価関数：１型 (εx/εp)^2+√[(Φy/Φyp)^2+(Φz/Φzp)^2]",
            "評価関数：２型 √[(εx/εp)^2+(Φy/Φyp)^2+(Φz/Φzp)^2]",
            "評価関数：３型 |εx/εp|+√[(Φy/Φyp)^2+(Φz/Φzp)^2]",
            "評価関数：４型 |εx/εp|",
            "評価関数：５型 |Φy/Φyp|",
            "評価関数：６型 |Φz/Φzp|",
            "評価関数：７型 √[(Φy/Φyp)^2+(Φz/Φzp)^2]",
        };
        const bool response = kind == HEADER_RESPONSE;
        p.select_report_font(4);
        p.text(2200, y0 + 220, "入力波名");
        const char* axis[3] = {"x方向：", "y方向：", "z方向："};
        const int dy[3] = {0, -220, -420};
        for (int d = 0; d < 3; ++d) {
            p.text(1500, y0 + dy[d], axis[d]);
            p.text(2100, y0 + dy[d], c.wave_title_text[std::size_t(d)]);
        }
        p.select_report_font(4);
        p.text(4000, y0 + 220, response ? "最大加速度           水平入射角度" : "最大加速度");
        if (response) {
            // The angle stands only beside an x or y wave that has an acceleration text; the z row
            // gets none.
            if (!c.wave_acc_text[0].empty()) p.text(6000, y0, angle_text(c.incidence_angle));
            if (!c.wave_acc_text[1].empty()) p.text(6000, y0 - 220, angle_text(c.incidence_angle));
        }
        for (int d = 0; d < 3; ++d) p.text(4000, y0 + dy[d], c.wave_acc_text[std::size_t(d)]);
        p.select_report_font(4);
        // The index means a direction for one kind and a function for the other, so each table has
        // its own bounds; an index outside them leaves the line out.
        if (response && index >= 0 && index <= 2) p.text(1500, y0 - 640, directions[std::size_t(index)]);
        if (!response && index >= 0 && index <= 6) p.text(1500, y0 - 640, legends[std::size_t(index)]);
        p.box(1300, y0 + 300, response ? 7700 : 6700, y0 - 880);
        p.text(1500, y0 - 1120, "コメント：");
        p.wrapped(2700, y0 - 1120, 9800, y0 - 3020, comment);
    }
    p.select_report_font(2);
    // An index outside 0 to 2 falls back to the first direction, which keeps the array accesses
    // below in range.
    const std::size_t d = index >= 0 && index <= 2 ? std::size_t(index) : 0;
    const bool wave_kind = kind == HEADER_WAVE_COMMENT || kind == HEADER_WAVE ||
                           (kind >= HEADER_ACC_SPECTRUM && kind <= HEADER_DISP_SPECTRUM);
    if (wave_kind) {
        p.text(1500, y0, "入力波名：");
        p.text(2700, y0, c.wave_title_text[d]);
        p.text(6000, y0, "最大加速度：");
        p.text(7460, y0, c.wave_acc_text[d]);
        p.text(8900, y0, "方向：");
        p.text(9640, y0, c.dir_label[d]);
        p.text(8000, y0 - 420, "入射角度：");
        if (!c.wave_acc_text[0].empty()) p.text(9240, y0 - 420, angle_text(c.incidence_angle));
        if (kind == HEADER_WAVE_COMMENT) {
            p.text(1500, y0 - 840, "コメント：");
            p.select_report_font(3);
            p.wrapped(2700, y0 - 840, 9800, y0 - 2220, comment);
        } else if (kind >= HEADER_ACC_SPECTRUM) {
            static constexpr std::array<const char*, 3> spectra = {"加速度応答スペクトル", "速度応答スペクトル",
                                                                   "変位応答スペクトル"};
            // Within wave_kind only 10 to 12 reach this branch, so the difference is 0 to 2: kind
            // 11 gives 1, the velocity spectrum.
            p.text(1500, y0 - 840, spectra[std::size_t(kind - HEADER_ACC_SPECTRUM)]);
            p.text(6000, y0 - 840, "減衰：");
            char b[32];
            // Damping is a fraction: 0.05 prints as 5.0. The full-width percent sign is no format
            // character and needs no doubling.
            std::snprintf(b, sizeof b, "%5.1f ％", names.damping * 100.0);
            p.text(7460, y0 - 840, b);
        }
    } else if (kind == HEADER_STORY) {
        p.text(1500, y0, "層名：");
        p.text(2220, y0, names.story);
    } else if (kind == HEADER_Y_FRAME || kind == HEADER_X_FRAME) {
        p.text(1500, y0, "フレーム名：");
        p.text(3000, y0, kind == HEADER_Y_FRAME ? names.y_frame : names.x_frame);
    } else if (kind <= 0) {
        // Kind 0 and negative kinds share this layout but not its height, since y0 differs between
        // them.
        p.text(1500, y0, "方向：");
        p.text(2220, y0, c.dir_label[d]);
        p.text(1500, y0 - 420, "コメント：");
        p.select_report_font(3);
        p.wrapped(2700, y0 - 420, 9800, y0 - 2220, comment);
    }
}

}  // namespace rg::app
