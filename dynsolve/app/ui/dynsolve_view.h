// dynsolve/app/ui/dynsolve_view.h, namespace dyn::app
// Every window of Dynsolve is a DynsolveView whose registry slot decides
// what it shows: the structure (StructureWindow: a wireframe or the lit
// solids) or a time-history graph (WaveWindow: an input earthquake wave or
// the displacement of a node). The view takes the commands and messages of
// its window, hands the analysis commands to the program's AnalysisControl
// and keeps the slot and the status-bar text.
#pragma once

#include <cstdint>
#include <string>

#include "dynsolve/app/ui/program.h"
#include "dynsolve/app/ui/structure_window.h"
#include "dynsolve/app/ui/wave_window.h"
#include "platform/ui/frame.h"

namespace dyn::app {

class DynsolveView : public ui::View {
public:
    explicit DynsolveView(Program& p);

    // The 1-based registry slot of the window; 0 before it shows anything.
    int slot() const { return int(user_data()); }
    // Registers the window as `kind` in its slot or a new one; false (and
    // the message shown) when all slots are in use.
    bool take_slot(int32_t kind);
    // The window's text of status-bar pane 0, shown at once.
    void show_status(const std::string& text);

    StructureWindow& structure() { return structure_; }
    WaveWindow& wave() { return wave_; }

    void on_draw(ui::DC& dc) override;
    bool can_close() override;
    void on_activate(bool active) override;
    void on_mouse(const ui::MouseEvent& e) override;
    void on_size(int width, int height) override;
    // The print and print preview commands: the window's picture drawn for
    // paper (dark on white), fitted on the page.
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;

private:
    void route(int id);
    // What the window shows, as a picture of its client size for paper.
    ui::Bitmap printed_picture();

    Program& p_;
    std::string status_text_;
    StructureWindow structure_;
    WaveWindow wave_;
};

}  // namespace dyn::app
