// presenter/ui/graph_window.cpp, namespace dynview
#include "presenter/ui/graph_window.h"

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/frame.h"
#include "presenter/graphs/print_page.h"

namespace dynview {

void GraphPicture::print_form(appkit::Canvas& c, PrintPageLayout& page, int client_width, int client_height,
                              const LoadCaseSummary& loads)
{
    const GraphPrintHead head = print_head();
    const int left = PrintLoadConditions(c, page, loads);
    const int right = PrintRightColumn(c, page, head.lines);
    appkit::PrintFrame frame;
    FitBelowHead(page, left, right, client_width, client_height, frame);
    print_graph(c, page, frame);
}

PrintPageLayout print_graph_page(appkit::Canvas& c, const ui::Rect& page_rect, int client_width, int client_height,
                                 const LoadCaseSummary& loads, GraphPicture& graph, const PageTexts& texts,
                                 const PrintSettings& settings)
{
    // A graph window colours no members: its page's logo square stays
    // black, while the graph itself follows the user's colour choice.
    PrintPageLayout page =
        DrawPageFurniture(c, page_rect.left, page_rect.top, page_rect.right, page_rect.bottom, texts, false);
    take_print_settings(page, settings);
    page.printInColour = page.colourPrinting;
    // The page title in the band; below it the form, whose ticks may stand
    // above its axis (the participation axis draws one step past its top):
    // they stop at the title band and the comment box.
    PrintPageTitle(c, page, graph.print_head().title);
    const ui::Rect body = page_body(page_rect.left, page_rect.top, page_rect.right, page_rect.bottom);
    c.clip(body.left, body.top, body.right, body.bottom);
    graph.print_form(c, page, client_width, client_height, loads);
    c.clip_none();
    return page;
}

GraphWindow::GraphWindow(std::unique_ptr<GraphHost> host, ui::View& window, std::unique_ptr<GraphPicture> graph)
    : host_(std::move(host)), window_(window), graph_(std::move(graph))
{
}

void GraphWindow::draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    float at = 0.0f;
    const bool mark = host_->mark_on_paint(at);
    appkit::paint_through_bitmap(dc, [&](appkit::Canvas& c) {
        graph_->draw(c, sz.cx, sz.cy);
        if (mark) graph_->step(c, sz.cx, sz.cy, at);
    });
    repaint_first_ = false;
}

void GraphWindow::print(ui::DC& dc, ui::PrintInfo& info)
{
    loads_ = host_->print_loads();
    const ui::Size client = window_.client_size();
    appkit::DcCanvas c(dc);
    print_graph_page(c, info.draw_rect, client.cx, client.cy, loads_, *graph_, host_->page_texts(),
                     host_->print_settings());
    // The graph object now holds the paper's geometry: the next marker
    // must not land on the window by it.
    repaint_first_ = true;
}

void GraphWindow::step_frame()
{
    float at = 0.0f;
    bool restart = false;
    if (!host_->clock_step(at, restart)) return;
    const ui::Size sz = window_.client_size();
    auto dc = window_.get_dc();
    if (restart || repaint_first_) {
        appkit::paint_through_bitmap(*dc, [&](appkit::Canvas& c) { graph_->draw(c, sz.cx, sz.cy); });
        repaint_first_ = false;
    }
    appkit::DcCanvas c(*dc);
    graph_->step(c, sz.cx, sz.cy, at);
}

}  // namespace dynview
