// statview/ui/dynview_view.h, namespace statview
// CDynviewView: every result window of Statview. A new window has no kind;
// a window-opening command registers it (its 1-based registry slot in the
// window's user data), sets what it shows inside its kind and gives it a
// caption and a status text. The view wires the commands and messages of
// its window to the groups that own them (window_parts.h) and to the
// load-step clock, and keeps the slot, the caption and the status text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/frame.h"
#include "statview/ui/program.h"

namespace statview {

class CDynviewView : public ui::View {
public:
    explicit CDynviewView(Program& p);

    int slot() const { return int(user_data()); }
    // The registry's kind of this window; -1 without a slot.
    int kind() const;
    // The registry's subkind of this window; 0 without a slot.
    int subkind() const;
    // Registers the window as `kind` (its slot kept, or a new one) with
    // `subkind`; false when all slots are in use (the message shown).
    bool take_slot(int32_t kind, int32_t subkind = 0);
    // A caption, also the window's title.
    void set_caption_text(const std::string& text);
    // A status text, shown in pane 0 at once.
    void set_status_text(const std::string& text);
    const std::string& caption_text() const { return caption_text_; }
    const std::string& status_text() const { return status_text_; }

    // What the window shows inside its kind (a structure window's subkind,
    // a graph window's GraphPicture).
    int picture_kind = 0;
    // The load steps loaded for this window: a step picture is drawn only
    // while the current load step is not above it.
    int loaded_steps = 0;
    bool solid = false;
    bool member_end = false;
    bool fibre_section = false;
    int fibre_section_mode = 0;
    bool fibre_stress_setting = false;
    int drag = 0;
    int drag_kind = 0;

    // The section or stress-strain window assigned to this one and what
    // it was last sent.
    struct StressAssignment {
        int index = -1;           // -1: none
        int member = 0;
        int position = 0;
        int point = 0;
        int section_method = 0;   // 0 colour display, 3 arrow display
        int stress_strain_method = 2;   // 1 stress history, 2 stress-strain
    };
    StressAssignment assignment;

    // The picture of each kind, drawn on screen and for each load step;
    // a group sets the one of its kind.
    using Painter = std::function<void(ui::DC&)>;
    void set_painter(Painter painter);

    void on_draw(ui::DC& dc) override;
    bool can_close() override;
    void on_activate(bool active) override;
    void on_mouse(const ui::MouseEvent& e) override;

    // WM_STEP_CHANGED: the window's frame of the clock's load step; 1 when
    // the window is gone or minimised.
    std::intptr_t on_step_changed(int slot_number);

private:
    Program& p_;
    std::string caption_text_;
    std::string status_text_;
    Painter painter_;
};

// Command 32829: a new window without a kind.
CDynviewView* open_new_window(Program& p);

}  // namespace statview
