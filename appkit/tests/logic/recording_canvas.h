// appkit/tests/logic/recording_canvas.h
// A canvas that keeps what is drawn on it, each item with the pen of the
// moment, so that tests read back lines, circles and texts of a drawing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"

namespace appkit::test {

struct Drawn {
    enum Kind { fill, line, ellipse, invert, label, polygon, box_text, clip, unclip } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ui::Colour colour = 0;   // pen (lines, ellipses, inverted rectangles), fill or text colour
    int width = 0;
    std::string text;
    std::vector<ui::Point> points;   // polygon corners
    int font_height = 0;             // labels: the height of their font
    ui::PenStyle style = ui::PenStyle::solid;   // lines: the pen's dashes
};

class RecordingCanvas : public Canvas {
public:
    void fill(int l, int t, int r, int b, ui::Colour c) override { items.push_back({Drawn::fill, l, t, r, b, c, 0, {}, {}}); }
    void pen(ui::Colour c, int w) override { colour_ = c, width_ = w, style_ = ui::PenStyle::solid; }
    void dashed_pen(ui::Colour c, int w, ui::PenStyle s) override { colour_ = c, width_ = w, style_ = s; }
    // A line keeps its ends in whole pixels as the device context takes
    // them (truncated; beyond the int range the range's end).
    void line(double x1, double y1, double x2, double y2) override
    {
        items.push_back({Drawn::line, px(x1), px(y1), px(x2), px(y2), colour_, width_, {}, {}});
        items.back().style = style_;
    }
    static int px(double v)
    {
        if (!(v == v)) return 0;
        return int(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
    }
    void ellipse(int l, int t, int r, int b) override { items.push_back({Drawn::ellipse, l, t, r, b, colour_, width_, {}, {}}); }
    void invert_rect(int l, int t, int r, int b) override
    {
        items.push_back({Drawn::invert, l, t, r, b, colour_, width_, {}, {}});
    }
    void text(int x, int y, std::string_view s, const ui::Font& f, ui::Colour c, ui::Colour, bool) override
    {
        items.push_back({Drawn::label, x, y, 0, 0, c, 0, std::string(s), {}, f.height});
    }

    void fill_polygon(std::span<const ui::Point> p, ui::Colour c) override
    {
        Drawn d{Drawn::polygon, 0, 0, 0, 0, c, 0, {}, {}};
        d.points.assign(p.begin(), p.end());
        items.push_back(std::move(d));
    }

    // A box of text keeps its box in x1..y2; a clip its rectangle.
    void text_box(int l, int t, int r, int b, std::string_view s, const ui::Font&, ui::Colour c) override
    {
        items.push_back({Drawn::box_text, l, t, r, b, c, 0, std::string(s), {}});
    }
    void clip(int l, int t, int r, int b) override { items.push_back({Drawn::clip, l, t, r, b, 0, 0, {}, {}}); }
    void clip_none() override { items.push_back({Drawn::unclip, 0, 0, 0, 0, 0, 0, {}, {}}); }

    std::vector<Drawn> of(Drawn::Kind k) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : items)
            if (d.kind == k) out.push_back(d);
        return out;
    }
    std::vector<Drawn> lines_in(ui::Colour c) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : items)
            if (d.kind == Drawn::line && d.colour == c) out.push_back(d);
        return out;
    }

    // The items drawn under the first clip to (l, t, r, b): from that clip
    // to the next clip or unclip (or the end), as indices [first, last) of
    // items; {0, 0} when no such clip was set.
    std::pair<std::size_t, std::size_t> clip_span(int l, int t, int r, int b) const
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Drawn& d = items[i];
            if (d.kind != Drawn::clip || d.x1 != l || d.y1 != t || d.x2 != r || d.y2 != b) continue;
            std::size_t end = i + 1;
            while (end < items.size() && items[end].kind != Drawn::clip && items[end].kind != Drawn::unclip) ++end;
            return {i + 1, end};
        }
        return {0, 0};
    }

    std::vector<Drawn> items;

private:
    ui::Colour colour_ = 0;
    int width_ = 1;
    ui::PenStyle style_ = ui::PenStyle::solid;
};

}  // namespace appkit::test
