// dynview/ui/dynview_view.cpp, namespace dynview
#include "dynview/ui/dynview_view.h"

#include "dynview/ui/animation.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/properties_window.h"
#include "dynview/ui/resources.h"
#include "dynview/ui/section_window.h"
#include "dynview/ui/solid_window.h"
#include "dynview/ui/window_parts.h"
#include "platform/ui/asker.h"
#include "presenter/ui/view_glue.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

// The three-argument call goes to another overload, which gets the frame and the program's own
// unshowable record; it does not recurse.
void say_unshowable(Program& p, const std::optional<UnshowableValue>& u)
{
    dynview::say_unshowable(p.frame, p.unshowable, u);
}

// Gives the text back unchanged unless the program has noted a file without steps; then the
// explanation follows on a new line.
std::string needs_steps_text(const Program& p, const std::string& text)
{
    return p.no_step_file.empty() ? text : text + "\n" + no_step_text(p.no_step_file);
}

CaseFileCheck case_files_of(const Program& p)
{
    return CaseFilesOf(p.startup.c.files, p.startup.c.session.control_path);
}

void say_unshowable(Program& p)
{
    if (p.files) say_unshowable(p, p.files->take_unshowable());
}

// One view class serves every kind of window. The registry's kind for its slot decides whether
// drawing, printing, stepping and mouse input go to structure_ or to content_. The commands are
// wired once here for all kinds, and the handlers hold this view and the program by reference.
CDynviewView::CDynviewView(Program& p) : p_(p), structure_(p, *this)
{
    auto& c = commands();
    c.on(ID_PROPERTIES_OF_WINDOW, [this] { OnPropertiesOfWindow(p_, *this); });
    c.on(ID_MEMORY_MEMBERS, [this] { structure_.memory_input(MEMORY_MEMBERS); });
    c.on(ID_MEMORY_NODES, [this] { structure_.memory_input(MEMORY_NODES); });
    c.on(ID_MEMORY_CLEAR_MEMBERS, [this] { structure_.memory_clear(MEMORY_MEMBERS); });
    c.on(ID_MEMORY_CLEAR_NODES, [this] { structure_.memory_clear(MEMORY_NODES); });
    wire_animation(p_, *this);
    wire_structure_commands(p_, *this);
    wire_solid_commands(p_, *this);
    wire_section_commands(p_, *this);
    wire_wave_commands(p_, *this);
    wire_stress_commands(p_, *this);
    wire_mode_commands(p_, *this);
    wire_output_commands(p_, *this);
    // The message carries the slot number in lparam; the first parameter is not used.
    on_message(WM_STEP_CHANGED, [this](std::uintptr_t, std::intptr_t lparam) { return on_step_changed(int(lparam)); });
    on_message(WM_SOLID_REDRAW, [this](std::uintptr_t, std::intptr_t) {
        invalidate();
        return std::intptr_t(1);
    });
}

// The slot number is kept in the window's user data by take_slot. Until one is taken the kind is
// -1, which matches no window kind, so the view draws its content or a blank area.
int CDynviewView::kind() const { return slot() > 0 ? p_.registry.kind(slot()) : -1; }

// Registers the window under a kind, passing the slot it may already hold. When the registry is
// full it tells the user and returns false, leaving the view's slot as it was.
bool CDynviewView::take_slot(int32_t kind_value, int32_t subkind)
{
    const int n = p_.registry.register_window(slot(), kind_value, handle());
    if (n == 0) {
        ui::message_box(appkit::registry_full_text());
        return false;
    }
    // The slot must be stored before the steps below, because kind() looks it up through slot().
    if (n != slot()) set_user_data(n);
    // A subkind of 0 means "not given": the registry's value is not touched.
    if (subkind != 0) p_.registry.set_subkind(n, subkind);
    leave_solid_unless_shown(p_, *this);
    return true;
}

void CDynviewView::set_caption(int index)
{
    caption_text_ = GetWindowCaption(index);
    set_title(caption_text_);
}

void CDynviewView::set_caption_text(const std::string& text)
{
    // Kept as well as shown, so that on_activate can bring the text back when the user returns to
    // this window.
    caption_text_ = text;
    set_title(caption_text_);
}

void CDynviewView::set_status(int index, const StatusValues& v)
{
    // The text is remembered even without a frame to show it in; on_activate uses it later.
    status_text_ = StatusText(index, v);
    if (p_.frame) p_.frame->set_status_text(PANE_PROMPT, status_text_);
}

void CDynviewView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    // The kind is asked before content_, so a structure window draws its structure even if a
    // content object is still held. With neither, the area is filled white.
    if (kind() == KIND_STRUCTURE) structure_.draw(dc);
    else if (content_) content_->draw(dc);
    else dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
}

void CDynviewView::on_print(ui::DC& dc, ui::PrintInfo& info)
{
    if (kind() == KIND_STRUCTURE) structure_.print(dc, info);
    else if (content_) content_->print(dc, info);
    else ui::View::on_print(dc, info);
}

// Destroys the previous content, so pointers to it become invalid here. Passing null leaves a
// blank window unless the kind is KIND_STRUCTURE.
void CDynviewView::set_content(std::unique_ptr<WindowContent> content)
{
    content_ = std::move(content);
    invalidate();
}

// Advances the window by one frame of the animation. Returns 1 when the slot's window is gone or
// this view is minimised, otherwise 0, even if the clock mode left nothing to do.
std::intptr_t CDynviewView::on_step_changed(int slot_number)
{
    // release_dead stands first, so the slot is checked for a minimised view too.
    if (!p_.registry.release_dead(slot_number, ui::is_window) || minimised()) return 1;
    const int k = p_.registry.kind(slot_number);
    if (k != KIND_STRUCTURE) {
        if (content_) content_->step_frame();
        return 0;
    }
    // This limit applies to structure windows only; other contents have already been stepped
    // above, whatever the clock mode.
    if (p_.clock.mode != CLOCK_TIME && p_.clock.mode != CLOCK_ROTATE_ALL && p_.clock.mode != CLOCK_ROTATE_CHOSEN)
        return 0;
    structure_.step_frame(p_.registry.subkind(slot_number));
    return 0;
}

// Never refuses: the hook is used to detach the window from the clock, registry and section data
// before it goes.
bool CDynviewView::can_close()
{
    close_result_window(*this, slot(), rotate_window, p_.clock, p_.registry, p_.section);
    return true;
}

void CDynviewView::on_activate(bool active)
{
    if (active) show_window_texts(p_.frame, *this, slot(), caption_text_, status_text_);
}

void CDynviewView::on_size(int width, int height)
{
    ui::View::on_size(width, height);
    if (kind() == KIND_STRUCTURE) structure_.resized(width, height);
}

// Offers the event in a fixed order: the status display, the section wheel, then the structure or
// the content. Whatever consumes it ends the handling, and only a right press that nobody took
// opens the popup menu.
void CDynviewView::on_mouse(const ui::MouseEvent& e)
{
    using K = ui::MouseEvent::Kind;
    show_mouse_state(p_.frame, e);
    if (section_wheel(p_, *this, e)) return;
    if (kind() == KIND_STRUCTURE) {
        structure_.on_left(e);
        // on_left has already seen the event, whatever its kind. A false result from
        // on_right_click means the press is used up, so no menu follows.
        if (e.kind == K::right_down && !structure_.on_right_click(e.x, e.y, e.keys)) return;
    } else if (content_ && content_->on_mouse(e)) {
        return;
    }
    if (e.kind != K::right_down || !p_.frame) return;
    const ui::CommandChain chain = p_.frame->chain();
    const int id = ui::track_popup_menu(menu_133(), this, {e.x, e.y}, chain);
    // An id of 0 means nothing was chosen. Otherwise the command travels along the same chain the
    // menu was opened with.
    if (id != 0) ui::route_command(chain, id);
}

CDynviewView* open_new_window(Program& p)
{
    if (!p.frame) return nullptr;
    // The cast holds because the child handed to the frame is created here as a CDynviewView. The
    // frame is tested first, so nothing is allocated without one.
    return static_cast<CDynviewView*>(p.frame->add_child(new CDynviewView(p), " this is test "));
}

CDynviewView* open_start_window(Program& p)
{
    CDynviewView* v = open_new_window(p);
    // After a failed start or with a model without nodes, the window is still returned but nothing
    // is opened in it; the result is null only if no window could be made.
    if (!v || p.startup.status != 0 || p.store.node_count <= 0) return v;
    p.frame->activate(v);
    if (displacements_readable(p)) {
        v->structure().open();
        return v;
    }
    // A case without its results: the model, and in the status line why
    // the response is not there (no box before the program is up).
    v->structure().open_option();
    // The reason is shown only if the case's input asked for the displacement file; without that
    // flag its absence is no surprise and the status line is left alone.
    if (p.startup.c.files.input_flag(dyn::RESULT_DISP_D) == 1)
        p.frame->set_status_text(PANE_PROMPT, displacements_not_opened_text(p));
    return v;
}

}  // namespace dynview
