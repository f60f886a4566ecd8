// presenter/ui/section_page.cpp, namespace dynview
#include "presenter/ui/section_page.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/asker.h"
#include "presenter/section/section_picture.h"

namespace dynview {

void mark_fibre_memory(ui::DC& dc, const SectionContent& content)
{
    appkit::DcCanvas c(dc);
    const std::vector<WindowPoint> points = content.fibre_window_points();
    mark_memorized_fibres(c, fibre_memory(), content.member, points);
}

void memorise_picked_fibre(const SectionContent& content, bool add, int x, int y)
{
    const int f = content.PickFibre(x, y);
    const int rc = MemorizeFibre(fibre_memory(), add ? 1 : 2, content.member * 10000 + f);
    if (add && rc == 2) ui::message_box(FULL_MEMORY_TEXT);
    if (!add && rc == 1) ui::message_box(NOT_IN_MEMORY_TEXT);
}

void print_section_page(appkit::Canvas& c, const ui::Rect& page, SectionContent& content, ui::Size window,
                        int current_step, float time, const char* step_name, const std::string& step_text,
                        bool colour_printing, bool colour_key)
{
    if (content.subkind == SECTION_NOTHING) return;
    // The print character unit: a 120th of the page width, whatever the
    // printer's resolution.
    const int u = std::max(1, (page.right - page.left) / 120);
    const int d = 4 * u;   // line step
    SectionPrintStyle style;
    style.font.height = 3 * u;
    style.font.face = "Times New Roman";
    style.line_unit = u;
    style.graph_line_width = std::max(1, u / 2);
    style.member_line_width = std::max(1, u);
    style.colour_printing = colour_printing ? 1 : 0;
    // The colour key of the pictures: colour printing on a window whose
    // colours were changed.
    style.colour_active = colour_printing && colour_key ? 1 : 0;
    const ui::Colour ink = ui::rgb(0, 0, 0), paper = ui::rgb(255, 255, 255);
    ui::Font title = style.font;
    title.height = 4 * u;
    int top = page.top + 2 * u;
    c.text(page.left + 2 * u, top, "Stress and Strain of Member's Section", title, ink, paper, false);
    top += 2 * d;
    // Left column: the step; right column: member, position, fibre.
    char text[120];
    const int left = page.left + 2 * u;
    c.text(left, top + d, step_name, style.font, ink, paper, false);
    c.text(left + 12 * u, top + d, step_text, style.font, ink, paper, false);
    const int right = page.left + int(0.5 * (page.right - page.left));
    c.text(right, top + d, "The number of member", style.font, ink, paper, false);
    std::snprintf(text, sizeof text, ": %5d", content.member);
    // The caption's twenty characters of the page font take some 28 units.
    c.text(right + 32 * u, top + d, text, style.font, ink, paper, false);
    static const char* const POSITIONS[] = {"The position of section  is  i end of member",
                                            "The position of section  is  j end of member",
                                            "The position of section  is  center of member "};
    int lines = 2;
    if (content.position >= 0 && content.position <= 2) c.text(right, top + 2 * d, POSITIONS[content.position], style.font, ink, paper, false);
    if (content.subkind == SECTION_STRESS_HISTORY || content.subkind == SECTION_STRESS_STRAIN) {
        std::snprintf(text, sizeof text, "The number of fiber  is  %5d", content.fibre);
        c.text(right, top + 3 * d, text, style.font, ink, paper, false);
        lines = 3;
    }
    top += lines * d + d;
    // The picture keeps the window's proportions in the free area.
    const float free_w = float(page.right - page.left - 4 * u), free_h = float(page.bottom - top - 2 * u);
    const float scale = std::max(0.01f, std::min(free_w / float(std::max(1, window.cx)), free_h / float(std::max(1, window.cy))));
    const int w = int(float(window.cx) * scale), h = int(float(window.cy) * scale);
    const int x0 = page.left + (page.right - page.left - w) / 2;
    const FrameRect frame{x0, x0 + w, top, top + h};
    c.pen(ink, std::max(1, u));
    c.line(frame.left, frame.top, frame.right, frame.top);
    c.line(frame.right, frame.top, frame.right, frame.bottom);
    c.line(frame.right, frame.bottom, frame.left, frame.bottom);
    c.line(frame.left, frame.bottom, frame.left, frame.top);
    const int step = std::max(0, current_step - 1);
    // A picture larger than its frame (a zoomed section, long arrows)
    // stops at the frame and never runs over the lines above it.
    c.clip(frame.left, frame.top, frame.right, frame.bottom);
    content.PrintSection(c, frame, step, time, scale, style);
    c.clip_none();
}

}  // namespace dynview
