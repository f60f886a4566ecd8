// statview/ui/window_parts.h, namespace statview
// The parts of the window popup (menu 133, also in menu 129) and the
// command handlers each group adds to every view. Each group keeps its
// menu lines, handlers and screenshot scenarios in its own
// <group>_commands.cpp:
//   structure  structure windows: 32776, 32802, 32800, 32827, 32828, 32834
//   graph      graph, load, stress-chart, mode and section windows: 32777,
//              32789, 32790, 32791, 32793, 32795, 32798, 32779, 32811,
//              32804, 32812, 32837, 32844, 32848, 32861, 32862
//   output     data output: 32833, 32863
//   pick       the mouse, the member and node memories and the stress-window
//              assignment: 32807, 32808, 32809, 32810, 32857
//   fibre      fibre, section and member-end display: 32852, 32855, 32856
//   info       node and member information, drawing settings, small dialogs
// The clock's commands and Properties of Window (32780) the view wires
// itself.
#pragma once

#include <span>

#include "platform/ui/commands.h"

namespace statview {

struct Program;
class CDynviewView;
class CMainFrame;

std::span<const ui::MenuLine> structure_menu_lines();
std::span<const ui::MenuLine> graph_menu_lines();
std::span<const ui::MenuLine> output_menu_lines();
std::span<const ui::MenuLine> pick_menu_lines();
std::span<const ui::MenuLine> fibre_menu_lines();
std::span<const ui::MenuLine> info_menu_lines();

void wire_structure_commands(Program& p, CDynviewView& v);
void wire_graph_commands(Program& p, CDynviewView& v);
void wire_output_commands(Program& p, CDynviewView& v);
void wire_pick_commands(Program& p, CDynviewView& v);
void wire_fibre_commands(Program& p, CDynviewView& v);
void wire_info_commands(Program& p, CDynviewView& v);

// The screenshot scenarios of each group (platform/ui/screenshot.h).
void add_structure_screenshots(Program& p, CMainFrame& frame);
void add_graph_screenshots(Program& p, CMainFrame& frame);
void add_output_screenshots(Program& p, CMainFrame& frame);
void add_pick_screenshots(Program& p, CMainFrame& frame);
void add_fibre_screenshots(Program& p, CMainFrame& frame);
void add_info_screenshots(Program& p, CMainFrame& frame);

}  // namespace statview
