// dynview/ui/dynview_view.h, namespace dynview
// CDynviewView: every result window of Dynview. A new window has no kind;
// a window-kind command registers it (its 1-based registry slot in the
// window's user data) and gives it a caption and a status text. The view
// wires the commands and messages of its window to the parts that own
// each kind (StructureWindow) and to the animation clock, and keeps the
// slot, the caption and the status text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dynview/ui/mode_state.h"
#include "dynview/ui/program.h"
#include "dynview/ui/structure_window.h"
#include "platform/ui/frame.h"
#include "presenter/shell/window_texts.h"
#include "presenter/ui/wave_windows.h"
#include "presenter/ui/window_content.h"

namespace dynview {

struct WindowSettings;
struct SolidDisplay;

class CDynviewView : public ui::View {
public:
    explicit CDynviewView(Program& p);

    int slot() const { return int(user_data()); }
    // The registry's kind of this window; -1 without a slot.
    int kind() const;
    // Set-up steps of a window-kind command: registers the window as `kind`
    // (its slot kept or a new one); false when all slots are in use (the
    // message shown). A structure subkind other than 0 is stored.
    bool take_slot(int32_t kind, int32_t subkind = 0);
    // The caption of `index`, also the window's title.
    void set_caption(int index);
    // A caption of its own, also the window's title.
    void set_caption_text(const std::string& text);
    // The status text of `index`, shown in pane 0 at once.
    void set_status(int index, const StatusValues& v);
    const std::string& caption_text() const { return caption_text_; }
    const std::string& status_text() const { return status_text_; }

    StructureWindow& structure() { return structure_; }
    int display_mode = 0;

    // What the window shows when it is not a structure window; replaced by
    // the command that gives the window its kind (nullptr: a white window).
    WindowContent* content() const { return content_.get(); }
    void set_content(std::unique_ptr<WindowContent> content);

    void on_draw(ui::DC& dc) override;
    // The printed page: the structure picture's print form or the content's.
    void on_print(ui::DC& dc, ui::PrintInfo& info) override;
    bool can_close() override;
    void on_activate(bool active) override;
    void on_mouse(const ui::MouseEvent& e) override;
    void on_size(int width, int height) override;

    // The window that owns the timer of the rotation of chosen windows,
    // when this window started it.
    std::uint64_t rotate_window = 0;

    // section windows: what a section window shows, as the section messages
    // set it, and what a structure window last sent to one.
    struct SectionFields {
        int table_index = -1;     // bound entry of a section table; -1 none
        int member = 0;
        int position = 0;         // along the member, from 0
        int point = 0;            // fibre, from 1; 0 none
        int item = 0;             // 0 stress colours, 3 stress arrows in 3-D
        int count = 2;            // section positions of the member
        int fibre_display_mode = 2;
        int point_class = 0;
        int loaded_steps = 0;
        int fibre_setting_mode = 0;   // 1: the window feeds or is fed by section windows
    };
    SectionFields section;

    // Data output and window settings: this window's properties and
    // magnifications (properties_window.h), made at first use.
    std::shared_ptr<WindowSettings> window_settings;

    // wave and energy graphs: the node and story dialogs' last values.
    WaveWindowChoices wave;

    // mode and spectrum graphs: the window's eigenvalue data, the mode it
    // shows and the entries of its dialogs.
    ModeViewState mode_state;

    // solid display: the window's solid mode, perspective cut and settings.
    std::shared_ptr<SolidDisplay> solid;

private:
    // WM_STEP_CHANGED: this window's frame of the clock's step; 1 when it
    // drew nothing.
    std::intptr_t on_step_changed(int slot_number);
    Program& p_;
    std::string caption_text_;
    std::string status_text_;
    StructureWindow structure_;
    std::unique_ptr<WindowContent> content_;
};

// Command 32829: a new window without a kind.
CDynviewView* open_new_window(Program& p);
// The window Dynview starts on: the Structure Window over the case's
// displacements when the case gives them to read and they are there, else
// the model in the Option Window, the status line naming the displacement
// file the case lists but does not have; a window without a kind when
// there is no model.
CDynviewView* open_start_window(Program& p);

}  // namespace dynview
