// statsolve/app/ui/statsolve_view.h, namespace statsolve::app
// Every window of Statsolve is a StatsolveView whose registry slot decides
// what it shows: the structure (StructureWindow: a wireframe with the
// member results, or the lit solids) or a graph of one node
// (GraphWindow: load against displacement, or displacement over the load
// steps). The view takes the commands and messages of its window, hands
// the analysis commands to the program's analysis control and keeps the
// slot and the status-bar text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/frame.h"
#include "statsolve/app/ui/graph_window.h"
#include "statsolve/app/ui/program.h"
#include "statsolve/app/ui/structure_window.h"

namespace statsolve::app {

class StatsolveView : public ui::View {
public:
    explicit StatsolveView(Program& p);

    // The 1-based registry slot of the window; 0 before it shows anything.
    int slot() const { return int(user_data()); }
    // Registers the window as `kind` in its slot or a new one; false (and
    // the message shown) when all slots are in use.
    bool take_slot(int32_t kind);
    // The window's title and its text of status-bar pane 0, shown at once.
    void show_title(const std::string& title);
    void show_status(const std::string& text);

    StructureWindow& structure() { return structure_; }
    GraphWindow& graph() { return graph_; }

    void on_draw(ui::DC& dc) override;
    // Refused, with the reason shown, while an analysis is computing or
    // stopped: the worker and the finishing call still use the windows'
    // buffers.
    bool can_close() override;
    void on_activate(bool active) override;
    void on_mouse(const ui::MouseEvent& e) override;
    // The print and print preview commands: the window's picture drawn for
    // paper (dark on white), fitted on the page; a structure window prints
    // its page with the page head (logic/structure_page.h).
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;

private:
    void route(int id);
    void result_redraw();
    ui::Bitmap printed_picture();

    Program& p_;
    std::string status_text_;
    StructureWindow structure_;
    GraphWindow graph_;
};

}  // namespace statsolve::app
