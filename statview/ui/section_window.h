// statview/ui/section_window.h, namespace statview
// The section window of Statview (kind 6): the section display or
// stress-strain window a structure window feeds, showing one section of
// one member against the load step: the stress map of the section (0), a
// fibre's stress history (1) or stress-strain curve (2), the section in
// 3-D with stress arrows (3), a spring's force curve (4). It is the
// section window of the dynamic presenter with the load step as its x
// variable (presenter/section/section_content.h), loaded from Statview's
// fibre results when a member, position or view message arrives, or from
// the member fibre file by "Stress of sections" (32837), painted
// through a bitmap, moved with the clock's load step and printed on a page
// headed by the load step.
#pragma once

#include <cstdint>
#include <string>

#include "presenter/section/section_content.h"
#include "presenter/ui/window_content.h"
#include "statview/shell/window_loading.h"
#include "statview/solid/solid_scenes.h"

namespace statview {

struct Program;
class CDynviewView;

class StaticSection : public dynview::WindowContent {
public:
    StaticSection(Program& p, CDynviewView& v);

    dynview::SectionContent content;

    void draw(ui::DC& dc) override;
    void print(ui::DC& dc, ui::PrintInfo& info) override;
    void step_frame() override;

    // The loads of the section messages: member (1-based), position
    // (0-based), the picture and the fibre; 0 loaded, -1 refused (the
    // window keeps what it showed).
    int load_section(int member, int position, int picture, int fibre);
    int load_fibre(int member, int position, int picture, int fibre);

    // The loads of "Stress of sections" from the member fibre file under
    // the progress dialog: member `entry` (1-based) of the file's list at
    // its section `position` (1-based; the content keeps it from 0, as the
    // section messages give it), every load step the file holds.
    // load_section_history: the section's fibre stresses for the colour map
    // (picture 0) or the 3-D section (3), `fibre` the item recorded;
    // load_fibre_history: fibre `fibre`'s stress and strain (pictures 1, 2
    // and 4). 0 loaded, -1 when the file holds no such section, fibre or
    // load step, or the user cancelled (the window keeps what it showed).
    int load_section_history(int entry, int position, int picture, int fibre);
    int load_fibre_history(int entry, int position, int picture, int fibre);

    // Right clicks in the picture at (x, y): the nearest fibre added to the
    // fibre memory or taken out of it (fibre memory input), and the nearest
    // section point marked and sent to the assigned stress-strain window
    // (the fibre-stress setting), the first free one when none is assigned.
    void pick_fibre_memory(bool add, int x, int y);
    void pick_section_point(int x, int y);

    // Commands 32833 (`csv` false) and 32863 on a window showing a fibre's
    // stress history or stress-strain curve: its stress and strain at each
    // load step shown, from step 1, as a ".out" or CSV table at `path`;
    // the writer's error flag (0 written, 1 not: also when the window
    // shows no fibre).
    int write_fibre_table(bool csv, const std::string& path) const;

private:
    using Loader = int (dynview::SectionContent::*)(const dynview::SectionSource&, int, int, int, int);
    int load(Loader loader, int member, int position, int picture, int fibre);

    Program& p_;
    CDynviewView& v_;
    StaticSolidTables tables_;
};

// The view's section content; nullptr when it has none.
StaticSection* static_section_of(CDynviewView& v);
// The same, made for a section window that has none yet.
StaticSection& attach_static_section(Program& p, CDynviewView& v);

// GraphMakers::section of the program: the section of a "Stress of
// sections" request loaded into a section content of its own, given to
// the window once it is loaded; false (the window as it was) when the
// member fibre file does not hold it.
bool make_requested_section(Program& p, CDynviewView& v, const SectionRequest& r);

// The handlers of the section messages of a section window (the paired
// structure window's picks): each records what it was sent in the view's
// section fields and loads it; 0 always.
std::intptr_t on_static_section_member(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam);
std::intptr_t on_static_section_position(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam);
std::intptr_t on_static_section_view(Program& p, CDynviewView& v, std::uintptr_t wparam, std::intptr_t lparam);

// The screenshot scenario of a section window waiting for a member, on a
// case with sectioned members.
void add_section_screenshots(Program& p);

}  // namespace statview
