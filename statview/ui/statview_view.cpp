// statview/ui/statview_view.cpp, namespace statview
#include "statview/ui/statview_view.h"

#include <cstdio>
#include <filesystem>

#include "presenter/shell/section_messages.h"
#include "presenter/ui/view_glue.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/ui/animation.h"
#include "statview/ui/pick_commands.h"
#include "statview/ui/page_print.h"
#include "statview/ui/properties_window.h"
#include "statview/ui/resources.h"
#include "statview/ui/section_window.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/structure_picture.h"
#include "statview/ui/window_parts.h"

namespace statview {

namespace {

// Runs every result window through one view class, whose behaviour follows from the kind and
// subkind stored under its registry slot. Painting, printing and clock steps each pass a fresh
// state() to the dispatch, which answers with a picture. Structure pictures are drawn from the
// program's model, and other pictures by the window's content or, failing that, its painter;
// setting either one drops the other. Commands and messages are wired once in the constructor, and
// the section messages go on to the section window's handlers.
bool structure_picture(Picture picture)
{
    switch (picture) {
    case Picture::undeformed:
    case Picture::option_listing:
    case Picture::rotating:
    case Picture::load_step:
    case Picture::buckling_mode:
    case Picture::solid_structure:
    case Picture::solid_load_step:
    case Picture::solid_mode:
    case Picture::solid_print: return true;
    default: return false;
    }
}

}  // namespace

CDynviewView::CDynviewView(Program& p) : p_(p)
{
    // A starting geometry for a 600 by 400 area; reset_viewpoint later works it out again from the
    // real client size.
    view = default_view(p_, 600, 400);
    auto& c = commands();
    c.on(ID_EMPTY_COMMAND, [] {});
    c.on(ID_PROPERTIES_OF_WINDOW, [this] { OnPropertiesOfWindow(p_, *this); });
    wire_animation(p_, *this);
    wire_structure_commands(p_, *this);
    wire_graph_commands(p_, *this);
    wire_output_commands(p_, *this);
    wire_pick_commands(p_, *this);
    wire_fibre_commands(p_, *this);
    wire_info_commands(p_, *this);
    wire_page_print(p_, *this);
    wire_solid_commands(p_, *this);
    // The message carries the slot number in lparam; wparam is not used.
    on_message(WM_STEP_CHANGED, [this](std::uintptr_t, std::intptr_t lparam) { return on_step_changed(int(lparam)); });
    on_message(WM_SOLID_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        invalidate();
        return std::intptr_t(1);
    });
    on_message(WM_SECTION_MEMBER, [this](std::uintptr_t w, std::intptr_t l) { return on_section_member(w, l); });
    on_message(WM_SECTION_POSITION, [this](std::uintptr_t w, std::intptr_t l) { return on_section_position(w, l); });
    on_message(WM_SECTION_VIEW, [this](std::uintptr_t w, std::intptr_t l) { return on_section_view(w, l); });
}

int CDynviewView::kind() const { return slot() > 0 ? p_.registry.kind(slot()) : -1; }

int CDynviewView::subkind() const { return slot() > 0 ? p_.registry.subkind(slot()) : 0; }

// The current slot goes in, 0 for a window that has none, and the slot to use comes back. A result
// of 0 means the registry is full, and returning there leaves slot and subkind as they were.
bool CDynviewView::take_slot(int32_t kind_value, int32_t subkind_value)
{
    const int n = p_.registry.register_window(slot(), kind_value, handle());
    if (n == 0) {
        ui::message_box(appkit::registry_full_text());
        return false;
    }
    if (n != slot()) set_user_data(n);
    // Written under the returned slot, which for a new window differs from the one it had on
    // entry.
    p_.registry.set_subkind(n, subkind_value);
    return true;
}

void CDynviewView::set_caption(int code) { set_caption_text(GetWindowCaption(code)); }

// The text is also kept because on_activate hands it to the frame again when the window becomes
// active.
void CDynviewView::set_caption_text(const std::string& text)
{
    caption_text_ = text;
    set_title(caption_text_);
}

void CDynviewView::set_status(int code, const StatusArgs& a) { set_status_text(SetStatusText(code, a)); }

void CDynviewView::set_status_text(const std::string& text)
{
    // Stored even when there is no frame to show it, so that a later activation can still pass it
    // on.
    status_text_ = text;
    if (p_.frame) p_.frame->set_status_text(dynview::PANE_PROMPT, status_text_);
}

// Built from the registry and the clock at each call; keeping the result across a step or a change
// of kind would leave it out of date.
WindowState CDynviewView::state() const
{
    return {kind(), subkind(), picture_kind, solid, p_.clock.current_step, loaded_steps};
}

void CDynviewView::reset_viewpoint(float distance_factor)
{
    const ui::Size size = client_size();
    view = default_view(p_, size.cx, size.cy);
    if (distance_factor != 1.0f) {
        // Moves the eye along its line from the origin: with the origin at 0 and the eye at 10, a
        // factor of 2 puts it at 20 and 0.5 at 5. The projection is then rebuilt, since the old
        // one belongs to the old eye. A factor of exactly 1 keeps the default view untouched.
        for (int d = 0; d < 3; ++d) view.eye[d] = view.origin[d] + distance_factor * (view.eye[d] - view.origin[d]);
        dyn::disp::SET_PROJECTION(view.eye, view.origin, view.scale, view.transform, view.angles);
    }
}

// Destroys the previous content, so pointers got from content() earlier no longer hold. A null
// content is allowed and leaves the window white.
void CDynviewView::set_content(std::unique_ptr<dynview::WindowContent> content)
{
    content_ = std::move(content);
    painter_ = nullptr;
    // What the window showed before is not what it shows now: its data
    // output goes with it, until the new picture hands over its own.
    p_.output_sources.erase(slot());
    invalidate();
}

void CDynviewView::set_painter(Painter painter)
{
    painter_ = std::move(painter);
    content_.reset();
    p_.output_sources.erase(slot());
    invalidate();
}

// Structure pictures come first and ignore any content. A picture of nothing draws nothing even
// when a content is set.
void CDynviewView::draw_picture(ui::DC& dc, Picture picture)
{
    if (structure_picture(picture)) paint_structure(p_, *this, dc, picture);
    else if (picture != Picture::nothing && content_) content_->draw(dc);
    else if (picture != Picture::nothing && painter_) painter_(dc);
}

void CDynviewView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    // The white ground is laid before the dispatch is asked, so a window with nothing to show
    // still clears what was there.
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    draw_picture(dc, ChoosePicture(state(), false));
}

void CDynviewView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    const Picture picture = ChoosePicture(state(), true);
    // A solid picture prints its surface's frame for paper under the page
    // head, as the wireframe pages do.
    if (picture == Picture::solid_print && surface_shown()) print_solid_page(p_, *this, dc, info.draw_rect);
    else if (structure_picture(picture)) print_structure(p_, *this, dc, info.draw_rect, picture);
    else if (picture != Picture::nothing && content_) content_->print(dc, info);
    else if (picture != Picture::nothing && painter_) painter_(dc);
}

// Draws straight to the window instead of waiting for a paint. A dead slot or a minimised window
// ends the call before any picture is chosen.
std::intptr_t CDynviewView::on_step_changed(int slot_number)
{
    if (!p_.registry.release_dead(slot_number, ui::is_window) || minimised()) return 1;
    const StepPicture s = ChooseStepPicture(state(), p_.clock.mode, p_.registry.rotation(slot_number) == 1);
    if (s.picture == Picture::nothing && !s.label) return 0;
    if (!structure_picture(s.picture) && s.picture != Picture::nothing) {
        // A content moves itself to the new step; a painter has no notion of steps, so its whole
        // window is repainted.
        if (content_) content_->step_frame();
        else if (painter_) invalidate();
    }
    // Past this point a device context is needed, either for a structure picture or for the label.
    if (!structure_picture(s.picture) && !s.label) return 0;
    const std::unique_ptr<ui::DC> dc = get_dc();
    if (structure_picture(s.picture)) paint_structure(p_, *this, *dc, s.picture);
    if (surface_shown()) surface()->update();
    // Written after the structure picture, which would otherwise cover it.
    if (s.label) dc->text_out(10, 10, LoadNumberLabel(int(p_.clock.current_time), p_.model.output_interval));
    return 0;
}

// The section messages load the section window's content (section_window.h).
std::intptr_t CDynviewView::on_section_member(std::uintptr_t wparam, std::intptr_t lparam)
{
    return on_static_section_member(p_, *this, wparam, lparam);
}

std::intptr_t CDynviewView::on_section_position(std::uintptr_t wparam, std::intptr_t lparam)
{
    return on_static_section_position(p_, *this, wparam, lparam);
}

std::intptr_t CDynviewView::on_section_view(std::uintptr_t wparam, std::intptr_t lparam)
{
    return on_static_section_view(p_, *this, wparam, lparam);
}

// The closing work runs inside the question and the answer is always true, so this must not be
// called just to ask.
bool CDynviewView::can_close()
{
    dynview::close_result_window(*this, slot(), rotate_window, p_.clock, p_.registry, p_.sections);
    return true;
}

void CDynviewView::on_activate(bool active)
{
    if (active) dynview::show_window_texts(p_.frame, *this, slot(), caption_text_, status_text_);
}

void CDynviewView::on_mouse(const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    // Both the mouse state and the popup menu's command chain need the frame.
    if (!p_.frame) return;
    dynview::show_mouse_state(p_.frame, e);
    // The content has first claim on an event; one it takes reaches neither the structure
    // picture's mouse handling nor the menu.
    if (content_ && content_->on_mouse(e)) return;
    if (!view_mouse(p_, *this, e) || e.kind != K::right_down) return;
    const ui::CommandChain chain = p_.frame->chain();
    const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
    // An id of 0 means that no command was chosen.
    if (id != 0) ui::route_command(chain, id);
}

// Gives nullptr when the program has no frame. The new view gets no slot here, so its kind is -1
// until a command registers it.
CDynviewView* open_new_window(Program& p)
{
    if (!p.frame) return nullptr;
    return static_cast<CDynviewView*>(p.frame->add_child(new CDynviewView(p), " this is test "));
}

CDynviewView* open_start_window(Program& p)
{
    CDynviewView* v = open_new_window(p);
    // A failed case or a model without nodes returns the bare window before it is activated or
    // given a command.
    if (!v || p.startup.status != 0 || p.model.model.node_count <= 0) return v;
    p.frame->activate(v);
    const dynview::DynCase& c = p.startup.c;
    const std::string path = c.files.path(KIND_DISP_S);
    std::error_code ec;
    // The displacement file must be listed, have a path and exist on disk. The error code keeps
    // the existence check from throwing, so a path that cannot be examined counts as absent and
    // the Option Window opens.
    const bool there = c.files.input_flag(KIND_DISP_S) == 1 && !path.empty() &&
                       std::filesystem::exists(std::filesystem::path(text::os_path(path)), ec);
    v->commands().run(there ? ID_STRUCTURE_WINDOW : ID_OPTION_WINDOW);
    return v;
}

}  // namespace statview
