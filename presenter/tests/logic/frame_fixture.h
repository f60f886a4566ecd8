// presenter/tests/logic/frame_fixture.h
// The small frame of the picture tests, seen in elevation: window x = the
// frame's centre x + model x, window y = its centre y - model z.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/frame_scene.h"

namespace dynview::test {

// A column (nodes 1-2, element 1, layout 1) and a beam (nodes 2-3,
// element 2, layout 3), both hinge-section members; two steps.
struct Fixture {
    std::vector<float> X = {0, 0, 0, 0, 0, 30, 40, 0, 30};
    std::vector<std::int32_t> ends = {1, 2, 2, 3}, groups = {1, 2}, elements = {1, 2}, layouts = {1, 3},
                               curve = {1, 1}, model_flags = {1, 1}, supports = {1, 0, 5};
    std::vector<float> lengths = {30, 40};
    // Column: local x along global z; beam: local x along global x.
    std::vector<float> axes = {0, 0, -1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<float> np = std::vector<float>(10, 100.0f), myp = std::vector<float>(10, 10.0f),
                       mzp = std::vector<float>(10, 10.0f);
    std::vector<float> disp = std::vector<float>(18, 0.0f);
    std::vector<float> N = std::vector<float>(20, 0.0f), My = N, Mz = N, pf = N;
    std::vector<std::int32_t> states = std::vector<std::int32_t>(20, 0);
    std::vector<float> end_steps = std::vector<float>(48, 0.0f);
    std::vector<float> load1 = std::vector<float>(9, 0.0f);
    FrameModel model;
    FrameResults results;
    FrameSettings settings;
    FrameView view;
    StationTables tables;

    Fixture()
    {
        disp[9 + 3] = 1.0f;   // step 2: node 2 moves by 1 in x
        view.transform[0] = {1, 0, 0, 0};
        view.transform[1] = {0, 1, 0, 0};
        view.transform[2] = {0, 0, 1, 0};
        view.transform[3] = {0, 0, 0, 1};
        view.magnifications = {1, 1, 10, 1};
        HERMITE_TABLE(10, tables);
    }
    FrameScene scene()
    {
        model = {3, 2, X, ends, groups, elements, lengths, axes, layouts, curve, model_flags, np, myp, mzp, supports, {}};
        results.loaded_steps = 2;
        results.response = {disp, {}, {}, {}, {}};
        results.end_steps = end_steps;
        results.plastic_states = states;
        results.member_values = {N, My, Mz, pf};
        results.static_loads = {load1, {}, {}};
        results.static_load_max = {50.0f, 0.0f, 0.0f};
        return FrameScene{model, results, settings, view, {0, 200, 0, 100}};
    }
    // Member 2 (beam) values at step 2, position k (from 1).
    std::size_t at2(int member, int k) const { return static_cast<std::size_t>((2 + member - 1) * 5 + k - 1); }
};

// Whether the canvas holds the line (x1, y1)-(x2, y2) in that pen.
inline bool has_line(const appkit::test::RecordingCanvas& c, int x1, int y1, int x2, int y2, ui::Colour colour,
                     int width)
{
    for (const appkit::test::Drawn& d : c.of(appkit::test::Drawn::line))
        if (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.colour == colour && d.width == width) return true;
    return false;
}

// The first text item reading `text`, or nullptr.
inline const appkit::test::Drawn* text_at(const appkit::test::RecordingCanvas& c, const std::string& text)
{
    for (const appkit::test::Drawn& d : c.items)
        if (d.kind == appkit::test::Drawn::label && d.text == text) return &d;
    return nullptr;
}

}  // namespace dynview::test
