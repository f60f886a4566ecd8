// statview/ui/statview_view.h, namespace statview
// CDynviewView: every result window of Statview. A new window has no kind;
// a window-opening command registers it (its 1-based registry slot in the
// window's user data), sets what it shows inside its kind and gives it a
// caption and a status text. The paint and the clock's load steps go by
// the kind and subkind in the registry (window_dispatch.h): structure
// pictures are the view's own, the other kinds show a content that the
// opening command made. The view wires the commands and messages of its
// window to the groups that own them (window_parts.h) and to the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "display/projection.h"
#include "platform/ui/frame.h"
#include "presenter/solid/perspective_cut.h"
#include "presenter/ui/dialogs/section_choice_dialog.h"
#include "presenter/ui/window_content.h"
#include "statview/shell/window_dispatch.h"
#include "statview/shell/window_loading.h"
#include "statview/shell/window_texts.h"
#include "statview/ui/program.h"
#include "statview/ui/properties_window.h"

namespace statview {

class CDynviewView : public ui::View {
public:
    explicit CDynviewView(Program& p);

    int slot() const { return int(user_data()); }
    // The registry's kind of this window; -1 without a slot.
    int kind() const;
    // The registry's subkind of this window; 0 without a slot.
    int subkind() const;
    // Re-registers the window as `kind` (its slot kept, or a new one) with
    // `subkind`; false when all 100 slots are in use (the message shown,
    // the window as it was).
    bool take_slot(int32_t kind, int32_t subkind = 0);
    // GetWindowCaption: the caption of `code`, also the window's title.
    void set_caption(int code);
    // A caption of its own, also the window's title.
    void set_caption_text(const std::string& text);
    // A status text of its own, shown in pane 0 at once.
    void set_status_text(const std::string& text);
    // SetStatusText: the status text of `code`, shown in pane 0 at once.
    void set_status(int code, const StatusArgs& a);
    const std::string& caption_text() const { return caption_text_; }
    const std::string& status_text() const { return status_text_; }

    // The dispatch's view of this window at the clock's current step.
    WindowState state() const;

    // What the window shows inside its kind (a structure window's subkind,
    // a graph window's GraphPicture).
    int picture_kind = 0;
    // The load steps loaded for this window: a step picture is drawn only
    // while the current load step is not above it.
    int loaded_steps = 0;
    // The structure picture on the screen, as its last paint drew it: the
    // load step it shows (0 the structure at rest, a mode or the option
    // picture) and the window positions of its nodes (2 per node; empty
    // when it drew none). Picks name what the user sees, even once the
    // clock has moved on without a picture, as at the end of a loop.
    struct ShownPicture {
        int step = 0;
        std::vector<float> xy;
    };
    ShownPicture shown;
    bool solid = false;
    // The perspective cut of the window's solids (32849 to 32851).
    dynview::PerspectiveCut cut;
    bool member_end = false;
    bool fibre_section = false;
    int fibre_section_mode = 0;
    bool fibre_stress_setting = false;
    int drag = 0;
    int drag_kind = 0;
    // Right clicks fill or empty a memory: 0 none, 1 members, 2 nodes, 3 fibres.
    int memory_input = 0;
    // 1: the structure picture on a grey background (command 32834).
    int grey_background = 0;
    // The clock's rotation of chosen windows runs on this window's timer.
    std::uint64_t rotate_window = 0;

    // What a structure window shows (dialog 135) and the view's geometry.
    appkit::PresentationSettings presentation;
    int result_quantity = 0;
    dyn::disp::ViewParameters view;
    // Copies the case's default view and rebuilds the projection.
    void reset_viewpoint(float distance_factor = 1.0f);
    int buckling_mode = 1;
    // What Properties of Window keeps: the member list, the origin, the
    // maximum-stress choice (dialogs 135, 147) and the window options (144).
    PropertiesMemory properties;
    WindowOptions options;
    float load_largest = 1.0f;   // the static load shown: its largest component

    // The section or stress-strain window assigned to this one and what
    // it was last sent.
    struct StressAssignment {
        int index = -1;                 // -1: none
        int member = 0;
        int position = 0;
        int point = 0;
        int section_method = 0;         // 0 colour display, 3 arrow display
        int stress_strain_method = 2;   // 1 stress history, 2 stress-strain
    };
    StressAssignment assignment;

    // What a section window shows, as the paired window's messages set it.
    struct SectionFields {
        int member = 0;
        int position = 0;
        int point = 0;
        int point_class = 0;
        int section_item = 0;           // 0 stress colours, 3 arrows in 3-D
        int fibre_display_mode = 2;     // 1 stress history, 2 stress-strain
        int expression = -1;            // the section object's; -1 none chosen
    };
    SectionFields section;

    // The last answer of dialog 165 (32837).
    dynview::SectionChoice section_choice;

    // What the window shows when it is not a structure window; set by the
    // command that gives the window its kind (nullptr: a white window).
    dynview::WindowContent* content() const { return content_.get(); }
    void set_content(std::unique_ptr<dynview::WindowContent> content);
    // A plain picture in place of a content, drawn the same on screen and
    // on paper; setting one drops the content, and a content drops it.
    using Painter = std::function<void(ui::DC&)>;
    void set_painter(Painter painter);

    void on_draw(ui::DC& dc) override;
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    bool can_close() override;
    void on_activate(bool active) override;
    void on_mouse(const ui::MouseEvent& e) override;

    // WM_STEP_CHANGED: the window's frame of the clock's load step; 1 when
    // the window is gone or minimised.
    std::intptr_t on_step_changed(int slot_number);

private:
    void draw_picture(ui::DC& dc, Picture picture);
    std::intptr_t on_section_member(std::uintptr_t wparam, std::intptr_t lparam);
    std::intptr_t on_section_position(std::uintptr_t wparam, std::intptr_t lparam);
    std::intptr_t on_section_view(std::uintptr_t wparam, std::intptr_t lparam);

    Program& p_;
    std::string caption_text_;
    std::string status_text_;
    std::unique_ptr<dynview::WindowContent> content_;
    Painter painter_;
};

// Command 32829: a new window without a kind.
CDynviewView* open_new_window(Program& p);
// The window the program starts on, active: the Structure Window over the
// case's load-step displacements ("disp_s"); a case without them (none
// listed, or not there yet) shows its model in the Option Window. A case
// that did not load leaves it without a kind.
CDynviewView* open_start_window(Program& p);

}  // namespace statview
