// dynview/ui/section_window.h, namespace dynview
// CSection: the section window's content of a view (kind 8). It keeps the
// section content, paints it through a memory bitmap, moves its step
// picture or curve cursor with the clock, prints its page and takes the
// fibre picks of the mouse. The functions below it are the section
// windows' part of the view: the section messages, the windows' tables,
// the Shift and Ctrl wheel of the fibre-stress setting. The printed page
// and the fibre memory's marks and picks are those both presenters share
// (section_page.h).
#pragma once

#include <cstdint>
#include <string>

#include "dynview/ui/program.h"
#include "presenter/section/section_content.h"
#include "presenter/ui/output_data.h"
#include "presenter/ui/section_page.h"
#include "presenter/ui/window_content.h"

namespace dynview {

class CDynviewView;

class CSection : public WindowContent, public DataOutputSource {
public:
    CSection(Program& p, CDynviewView& view);
    // A fibre's stress and strain histories over the stored steps; the
    // display kind tells the output which pictures have them.
    GraphData graph_data() const override;

    SectionContent content;
    int memory_mode = 0;   // MEMORY_FIBRES while the mouse memorises fibres

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;
    // The printed page in the printer's drawing rectangle: the title, the
    // time, member, position and fibre lines, and the picture in its frame
    // (clipped to it) in the user's colour choice.
    void print_page(appkit::Canvas& c, const ui::Rect& page);
    bool on_mouse(const ui::MouseEvent& e) override;

    // Loads from the member-stress file under the progress dialog: member
    // `entry` (1-based) of its list at position `position` (1 i end, 2 j
    // end, 3 centre, or the number given). 0 ready, -1 refused.
    int LoadSectionHistory(int entry, int position, int kind, int fibre);
    int LoadFibreHistory(int entry, int position, int kind, int fibre);

    // The fibre memory's markers over the picture drawn last.
    void mark_memorized(ui::DC& dc);

private:
    // Right clicks of the fibre memory and the point pick of the
    // fibre-stress setting; true when the click was one of them.
    bool on_right_click(int x, int y, unsigned keys);
    void pick_point_for_strain_window(int x, int y);

    Program& p_;
    CDynviewView& view_;
};

// The view's section content; nullptr when it shows something else.
CSection* section_of(CDynviewView& v);

// The 3-D section view seen from the case's start perspective, fitted to
// the window at the next drawing.
void reset_section_view(const Program& p, SectionContent& content);

// The wheel of a view in the fibre-stress setting mode: Shift binds the
// next or previous section window, Ctrl switches the bound window's
// picture. False when the wheel was not for the section windows.
bool section_wheel(Program& p, CDynviewView& v, const ui::MouseEvent& e);

// A member picked in a structure window of the fibre-stress setting goes
// to the bound section-stress window (bound first to a free one).
void send_section_member(Program& p, CDynviewView& v, int member);

// Message texts of Dynview's section windows (section_page.h has those
// of both presenters).
inline constexpr const char* NO_STRAIN_WINDOW_TEXT =
    "エラー、応力ー歪表示用画面が存在しません。\n最初に応力ー歪表示ウインドウを作成してください。";
inline constexpr const char* NO_STRESS_WINDOW_TEXT =
    "エラー、応力表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。";
inline constexpr const char* FOCUS_STRUCTURE_TEXT =
    "Sorry! You try again this option after changing focus at structure window. ";

}  // namespace dynview
