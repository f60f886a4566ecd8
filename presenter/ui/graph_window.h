// presenter/ui/graph_window.h, namespace dynview
// The window content of every graph window: a wave, the energy balance, a
// load programme, a story shear, a member history, a mode or a spectrum.
// A graph says what it draws through GraphPicture, in the kit's Canvas
// terms (appkit/logic/canvas.h); GraphWindow puts it on the window and on
// paper:
// - the screen picture is composed in a memory bitmap and copied in one
//   transfer (appkit::paint_through_bitmap), so the window never shows
//   half a graph;
// - on the clock's time steps the graph moves its marker on the window's
//   own picture (GraphPicture::step, an inverted marker drawn twice
//   restores the graph). The first step of a run, and the first step after
//   the graph was printed (printing leaves its geometry in paper units),
//   repaint the whole graph first;
// - the printed page carries the page title at the title position, the
//   load conditions of the case on the left, the graph's own lines on the
//   right, and the graph fitted with the window's proportions below them.
//
// A graph window command prepares its graph object, wraps it in its
// GraphPicture and hands it to the view:
//     v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
// where each presenter gives the window its own GraphHost (its page texts,
// its print head's data and its clock).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/wave_graph.h"
#include "presenter/frame/load_cases.h"
#include "presenter/frame/print_frame.h"
#include "presenter/ui/print_page_frame.h"
#include "presenter/ui/window_content.h"

namespace ui {
class View;
}

namespace dynview {

// The head of a printed graph page: the page title and the graph's own
// column of (label, value) lines beside the load conditions.
struct GraphPrintHead {
    std::string title;
    std::vector<std::pair<std::string, std::string>> lines;
};

// What a graph window shows, as its graph object draws it.
class GraphPicture {
public:
    virtual ~GraphPicture() = default;
    // The whole screen picture on a client area of width x height,
    // background included.
    virtual void draw(appkit::Canvas& c, int width, int height) = 0;
    // The marker at `time` seconds, on the picture the last draw left (the
    // old marker taken away by drawing it again). Graphs without a marker
    // keep the default.
    virtual void step(appkit::Canvas& c, int width, int height, float time)
    {
        (void)c, (void)width, (void)height, (void)time;
    }
    // The printed form: the head's texts, then the graph drawn into `frame`
    // on the page (printer units; the print character unit is
    // page.lineHeight).
    virtual GraphPrintHead print_head() const = 0;
    virtual void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) = 0;
    // The form below the page's furniture and title for a window of
    // client_width x client_height. By default: the load conditions, the
    // head's lines beside them and the graph in the frame fitted below; a
    // graph whose page is laid out otherwise replaces it.
    virtual void print_form(appkit::Canvas& c, PrintPageLayout& page, int client_width, int client_height,
                            const LoadCaseSummary& loads);
};

// The printed graph page in `page_rect` of the printer: the page's
// furniture (frame, title band, comment box), the page title of the head,
// then the graph's form (GraphPicture::print_form) clipped to the page
// between the band and the comment box. The graph draws in colour, and
// with the user's line widths, as the print settings say. Returns the
// layout as the graph saw it (its running top below the head).
PrintPageLayout print_graph_page(appkit::Canvas& c, const ui::Rect& page_rect, int client_width, int client_height,
                                 const LoadCaseSummary& loads, GraphPicture& graph, const PageTexts& texts,
                                 const PrintSettings& settings);

// What a graph window asks of the program it runs in.
class GraphHost {
public:
    virtual ~GraphHost() = default;
    // The texts of the page furniture.
    virtual PageTexts page_texts() const = 0;
    // The print settings the page follows (comment, colour, line widths).
    virtual const PrintSettings& print_settings() const = 0;
    // The load conditions a print form may write (none by default).
    virtual LoadCaseSummary print_loads() { return {}; }
    // The clock's step for the windows' markers: false when the clock is not
    // stepping the graphs; `at` the value the graph marks, `restart` true
    // on the first step of a run.
    virtual bool clock_step(float& at, bool& restart) const = 0;
    // Whether a whole paint also marks the clock's step (at `at`), so that
    // the marker outlives a repaint of the window; by default it does not.
    virtual bool mark_on_paint(float& at) const
    {
        (void)at;
        return false;
    }
};

class GraphWindow : public WindowContent {
public:
    GraphWindow(std::unique_ptr<GraphHost> host, ui::View& window, std::unique_ptr<GraphPicture> graph);

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;

    GraphPicture& graph() { return *graph_; }
    // The load conditions the last print read (GET_LOAD_CASES), and its
    // message when a control file could not be read.
    const LoadCaseSummary& printed_loads() const { return loads_; }

protected:
    ui::View& window() { return window_; }

private:
    std::unique_ptr<GraphHost> host_;
    ui::View& window_;
    std::unique_ptr<GraphPicture> graph_;
    LoadCaseSummary loads_;
    bool repaint_first_ = true;
};

}  // namespace dynview
