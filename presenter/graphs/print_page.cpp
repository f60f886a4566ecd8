// presenter/graphs/print_page.cpp, namespace dynview
#include "presenter/graphs/print_page.h"

#include <algorithm>

#include "presenter/frame/print_pictures.h"

namespace dynview {

// Derives fonts, pens and line spacing of a printed graph page from its character unit and writes
// the text columns at its head. The two column printers share one routine and, like the
// load-condition block, return their line counts. FitBelowHead takes those counts and moves the
// top of the page body, so the columns must be written before it runs; text placed afterwards
// starts from the lowered top.
ui::Font print_text_font(int u)
{
    ui::Font f;
    f.height = u;
    f.charset = 128;
    f.face = "ＭＳ　明朝";
    return f;
}

ui::Font print_value_font(int u)
{
    // The cast drops the fraction: u = 24 gives 19.2 and so a height of 19.
    ui::Font f = print_text_font(static_cast<int>(0.8f * static_cast<float>(u)));
    f.face = "Times New Roman";
    return f;
}

int print_line_step(int u)
{
    return static_cast<int>(0.9f * static_cast<float>(u));
}

ui::Font print_vertical_font(int u)
{
    ui::Font f = print_text_font(u);
    // A quarter turn, counted in tenths of a degree.
    f.escapement = 900;
    return f;
}

int black_print_pen_width(const PrintPageLayout& page, int k)
{
    return k <= 2 ? page.membersLineWidth + k : page.otherLineWidth + k;
}

ui::PenStyle print_series_dash(std::span<const ui::Colour> colours, int k)
{
    static constexpr ui::PenStyle DASHES[5] = {ui::PenStyle::solid, ui::PenStyle::dash, ui::PenStyle::dot,
                                               ui::PenStyle::dash_dot, ui::PenStyle::dash_dot_dot};
    // The sign is tested before the conversion to size_t, which would turn a negative k into a
    // huge index.
    if (k < 0 || std::size_t(k) >= colours.size()) return ui::PenStyle::solid;
    // Counts the earlier series of the same colour. With black, red, black, series 2 has one
    // before it and is dashed, while series 1 stays solid.
    const auto before = std::count(colours.begin(), colours.begin() + k, colours[std::size_t(k)]);
    return DASHES[std::size_t(before) % 5];
}

void print_series_pen(appkit::Canvas& c, std::span<const ui::Colour> colours, int k, int width)
{
    // A k outside the colours falls back to black, matching the solid dash chosen for it, so a
    // curve still gets a pen.
    const ui::Colour colour = k >= 0 && std::size_t(k) < colours.size() ? colours[std::size_t(k)] : ui::BLACK;
    c.dashed_pen(colour, width, print_series_dash(colours, k));
}

void PrintPageTitle(appkit::Canvas& c, const PrintPageLayout& page, const std::string& title)
{
    c.text(page.titlePosition[0], page.titlePosition[1], title, print_text_font(page.lineHeight), ui::BLACK, ui::WHITE, false);
}

int PrintLoadConditions(appkit::Canvas& c, const PrintPageLayout& page, const LoadCaseSummary& loads,
                        const float* time)
{
    const int u = page.lineHeight, d = print_line_step(u);
    const int x = page.print_area[0], xv = x + 12 * u;
    const ui::Font font = print_value_font(u);
    int lines = 0;
    auto put = [&](const std::string& label, const std::string& value) {
        // Counted before y is formed, so the first line stands one step below the running top and
        // the final count is the number of lines.
        ++lines;
        const int y = page.print_area[1] + d * lines;
        c.text(x, y, label, font, ui::BLACK, ui::WHITE, false);
        c.text(xv, y, value, font, ui::BLACK, ui::WHITE, false);
    };
    // The block's lines are the structure pages' own: one owner of the texts.
    for (const auto& [label, value] : load_case_lines(loads, time != nullptr, time ? double(*time) : 0.0, false))
        put(label, value);
    return lines;
}

namespace {

int print_column(appkit::Canvas& c, const PrintPageLayout& page,
                 const std::vector<std::pair<std::string, std::string>>& lines, int x)
{
    const int u = page.lineHeight, d = print_line_step(u);
    const ui::Font font = print_value_font(u);
    int k = 0;
    for (const auto& [label, value] : lines) {
        ++k;
        const int y = page.print_area[1] + d * k;
        c.text(x, y, label, font, ui::BLACK, ui::WHITE, false);
        if (!value.empty()) c.text(x + 12 * u, y, value, font, ui::BLACK, ui::WHITE, false);
    }
    return k;
}

}  // namespace

int PrintRightColumn(appkit::Canvas& c, const PrintPageLayout& page,
                     const std::vector<std::pair<std::string, std::string>>& lines)
{
    // The middle of the body: edges at 100 and 700 put the column at x = 400.
    const int x = page.print_area[0] + static_cast<int>(0.5f * static_cast<float>(page.print_area[2] - page.print_area[0]));
    return print_column(c, page, lines, x);
}

int PrintLeftColumn(appkit::Canvas& c, const PrintPageLayout& page,
                    const std::vector<std::pair<std::string, std::string>>& lines)
{
    return print_column(c, page, lines, page.print_area[0]);
}

float FitBelowHead(PrintPageLayout& page, int left_lines, int right_lines, int client_width, int client_height,
                   appkit::PrintFrame& frame)
{
    // Changes the caller's page, so a second call moves the top again. With u = 20 the step is 18,
    // and columns of 11 and 4 lines lower the top by 198.
    page.print_area[1] += std::max(left_lines, right_lines) * print_line_step(page.lineHeight);
    const int a = page.print_area[2] - page.print_area[0];
    const int b = page.print_area[3] - page.print_area[1];
    return appkit::CDynviewwave::SetPlotArea(a, b, client_width, client_height, page.print_area[0], page.print_area[1],
                                             frame);
}

}  // namespace dynview
