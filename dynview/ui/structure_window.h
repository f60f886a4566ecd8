// dynview/ui/structure_window.h, namespace dynview
// The structure window of a view: its commands (structure and option
// window, mode shape, maxima and mode decomposition, window colour,
// properties with the results they load), its perspective, its picture at
// the clock's step and its printed page, and the mouse on it (drags that
// turn, move and scale; picks that name members and nodes or fill the pick
// memories).
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/display_buffers.h"
#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/wireframe.h"
#include "display/projection.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/result_values.h"
#include "presenter/shell/window_texts.h"
#include "dynview/ui/structure_scene.h"
#include "dynview/ui/program.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"

namespace dynview {

class CDynviewView;

class StructureWindow {
public:
    StructureWindow(Program& p, CDynviewView& view);

    // Command 32776: the displacements loaded once under the progress
    // dialog, then the time response at the clock's step.
    void open();
    // The window took a new size: the picture follows it until the user
    // zooms (appkit::WindowFit), drawn again when it changed.
    void resized(int width, int height);
    // Command 32802: the option listing; no results needed.
    void open_option();
    // Command 32844: the grey background on or off; shown at the next paint.
    void change_colour() { grey_background_ = grey_background_ == 0 ? 1 : 0; }
    // Command 32827: the maximum envelope (max_d read once) under the frame
    // of the clock's step.
    void open_maximum_displacement();
    // Command 32828: the maximum stresses (beta_d read once) on the frame.
    void open_maximum_stress();

    // Command 32835: the modes of dialog 157 read as unit shapes and the
    // loaded displacements projected on them; then as 32833.
    void set_decomposition();
    // Command 32833: dialog 156's signs over the shared decomposition.
    void open_decomposition();
    // The decomposition picture with the practical flag and the sign codes
    // of the slots (as dialog 156 gives them).
    void show_decomposition(int practical, const std::array<std::int32_t, DECOMPOSITION_SLOTS>& signs);

    // Command 32800 in its structure form, once dialog 130 chose a mode
    // and its shape was read: the mode on the frame, animated by its time
    // factor (a complex mode's second part in `second`).
    void show_mode(int number, int kind, int output, std::vector<float> first, std::vector<float> second,
                   float omega, float damping);

    StructurePictureState& pictures() { return pictures_; }

    int loaded_steps() const { return loaded_steps_; }
    int grey_background() const { return grey_background_; }
    const ResultChoices& choices() const { return choices_; }
    // What the time response shows, as the window's properties set it.
    ResultChoices& choices() { return choices_; }
    appkit::PresentationSettings& settings() { return settings_; }
    // Runs the progress dialog over the file of progress kind `kind`,
    // opened first; the steps read, -1 when the file did not open or the
    // load was cancelled.
    int load_steps(int kind, int n);
    int memory_mode() const { return memory_mode_; }

    // The picture at the clock's step, through a memory bitmap.
    void draw(ui::DC& dc);
    // The printed page: the furniture of every page, then the print form
    // of the picture the window shows.
    void print(ui::DC& dc, ui::PrintInfo& info);
    // WM_STEP_CHANGED in a structure window: the frame of the clock's step
    // (the turned picture while a rotation runs) and the time label.
    void step_frame(int subkind);

    // Commands 32807 and 32809: memory input of members or nodes by the
    // mouse; 32808 and 32810: the memory emptied after a confirmation.
    void memory_input(int mode);
    void memory_clear(int mode);
    // A right click in a structure window: picks, memory input and its end.
    // True when the window menu is asked for.
    bool on_right_click(int x, int y, unsigned keys);
    // A left drag: turns, moves or scales the view.
    void on_left(const ui::MouseEvent& e);

    const dyn::disp::ViewParameters& view() const { return view_; }

private:
    // Set-up step 3: the perspective of the start values.
    void reset_perspective();
    void paint(appkit::Canvas& c, int width, int height, float angle_factor);
    // The kit's wire frame: a window with no picture yet, and a picture
    // with no step to show.
    void paint_wireframe(appkit::Canvas& c, const dyn::disp::ViewParameters& v, int width, int height);
    // The common tail of the picture commands: the slot and subkind, the
    // perspective reset, display mode, caption and status, a redraw.
    bool assign(int subkind, int display_mode, int caption, const StatusValues& status);
    // Over the undeformed frame: the picked member or node (node_flag set),
    // or the member or node memory (member 0, node 0, node_flag -1 / -2).
    void draw_marks(int member, int node, int node_flag);
    appkit::DisplaySnapshot snapshot() const;
    // The subkind of the picture this window shows (the option picture
    // while it holds no slot).
    int shown_subkind() const;
    // The stored step a picture of subkind `sub` draws, 0 when it draws
    // none: before the clock's first step a loaded response shows its first.
    int shown_step(int sub) const;
    // The time the picture's label and page say: the shown stored step's
    // own time where the picture draws one, else the clock's.
    float shown_time(int sub) const;
    // The values of maxima arrays the pictures cannot show left out (the
    // extremes too); the first of them, of file `kind`, for the status
    // line, named by its node (per_node 3: the arrays are a node line's
    // two triples a node) or, per_node 0, by its place in the array.
    std::optional<UnshowableValue> leave_out_of_maxima(int kind, std::initializer_list<std::vector<float>*> arrays,
                                                       int per_node, std::span<float> extremes);
    // The perspective cut of the window while it is on (1 per member),
    // empty while off.
    std::span<const std::int32_t> shown_cut() const;
    // The member or node under (x, y) of the undeformed picture.
    void pick(int x, int y, int& member, int& node);

    Program& p_;
    CDynviewView& view_window_;
    dyn::disp::ViewParameters view_;
    dyn::disp::Point3 target_{};     // the point the view turns about
    float drag_reference_ = 60.0f;   // the scale the drags zoom from
    appkit::PresentationSettings settings_;
    ResultChoices choices_;
    int loaded_steps_ = 0;
    int grey_background_ = 0;
    appkit::WindowFit fit_;
    int memory_mode_ = 0;
    bool dragging_ = false;
    int drag_mode_ = -1;
    int last_x_ = 0, last_y_ = 0;
    StructurePictureState pictures_;
    StoreScene scene_;
    std::vector<float> xy_;
};

// Why a structure window's displacements do not open: " Sorry! System did
// not open this file." with the file, or that the case has none, and what
// to do.
std::string displacements_not_opened_text(const Program& p);
// Why the result file of `kind` gives nothing to show, naming it: not given
// to read in the case, without a name, not there, or empty (0 bytes, what
// a run that does not produce the kind would leave); "" when it holds
// something.
std::string result_file_fault(const Program& p, int kind);
// Whether the case gives its displacement file to read and the file is there.
bool displacements_readable(const Program& p);

// Why the last open of a step file refused it as not fitting the model
// (presenter/shell/result_fit.h), in the words of result_misfit_text, or
// `otherwise` when it did not; the refusal is taken.
std::string refusal_or(Program& p, const std::string& otherwise);

// The label a structure window of the time animation draws at its top
// left, by its subkind: the mode's number, natural period and frequency on
// a mode shape (omega in rad/s); on a maximum picture the maxima of every
// step with the time of the frame drawn over them; else the time of the
// step ("Time : %8.3f sec.").
// The stage a real mode is of, as the mode labels end with it: the
// frequency file's table (an eigenvalue run writes the first stage's, then
// the second's; the readers take the last); "" for 0, unknown.
std::string ModeStageText(int stage);
// A real mode's label ends with the stage of its table (ModeStageText).
std::string StructureWindowLabel(int subkind, float time, int mode_number, float omega, int stage = 0);
// The label of the model before the clock's first step, which shows no
// instant of the run.
std::string ModelLabel();

}  // namespace dynview
