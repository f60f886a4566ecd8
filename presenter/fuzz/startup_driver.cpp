// presenter/fuzz/startup_driver.cpp
// A driver of scripts/fuzz-runs: Dynview's start-up load of the case the
// hand-off file given names (control data, time axis, structure counts and
// display model, sections, fibres, information file), then the input wave
// graph of each direction drawn on a canvas that keeps nothing. One line
// on standard output: the load's status, then each message it would show.
#include <cstdint>
#include <cstdio>
#include <string>

#include "appkit/logic/canvas.h"
#include "display/wave_input.h"
#include "platform/num/convert.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/shell/startup_load.h"

namespace {

// Draws nowhere: the graph's conversions and loops run as on the screen.
class NoCanvas : public appkit::Canvas {
public:
    void fill(int, int, int, int, ui::Colour) override {}
    void pen(ui::Colour, int) override {}
    void line(double, double, double, double) override {}
    void ellipse(int, int, int, int) override {}
    void invert_rect(int, int, int, int) override {}
    void text(int, int, std::string_view, const ui::Font&, ui::Colour, ui::Colour, bool) override {}
    void fill_polygon(std::span<const ui::Point>, ui::Colour) override {}
    void text_box(int, int, int, int, std::string_view, const ui::Font&, ui::Colour) override {}
    void clip(int, int, int, int) override {}
    void clip_none() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s vardosys.xxx\n", argv[0]);
        return 2;
    }
    dynview::DynStartup s = dynview::load_startup_case(argv[1]);
    std::printf("startup %d\n", s.status);
    for (const std::string& m : s.messages) std::printf("message %s\n", m.c_str());
    if (s.status != 0) return 0;
    // As the input wave command prepares its graph (dynview/ui/wave_commands.cpp).
    for (int direction = 1; direction <= 3; ++direction) {
        int status = 0, count = 0;
        float dtw = 0.0f;
        std::string title;
        dyn::disp::READ_WAVE_HEADER(s.c.files, direction, count, dtw, s.store.wave_use, status, title);
        if (status != 0 || !(dtw > 0.0f)) continue;
        const int lead = num::saturating_int32(s.store.first_step_time / dtw);
        if (lead < 0 || std::int64_t(lead) + count > INT32_MAX) continue;
        dynview::CDynviewwave g;
        if (g.PrepareInputWave(s.c.files, lead + count, direction, lead,
                               s.store.wave_max_acceleration[std::size_t(direction - 1)]) != dynview::PREPARED)
            continue;
        NoCanvas c;
        g.DrawWave(c, 800, 600);
        std::printf("wave %d drawn\n", direction);
    }
    int closed = 0;
    std::string message;
    dynview::close_startup_case(s, closed, message);
    return 0;
}
