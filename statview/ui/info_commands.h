// statview/ui/info_commands.h, namespace statview
// What the view shows of a picked node or member (the information dialogs
// 150 and 149 with their CSV tables) and the magnifications of dialog 145
// (command 32826), which every window draws with.
#pragma once

#include "appkit/ui/dialogs/magnification_dialog.h"

namespace statview {

struct Program;
class CDynviewView;
class CNodedis;

// The magnifications of the program, dialog 145's values.
struct InfoState {
    appkit::MagnificationValues magnification;
    // The node dialog 132 showed last (the load-displacement window); 0
    // before the first.
    int load_node = 0;
    int load_direction = 0;   // 1 X, 2 Y, 3 Z
    InfoState();
};

// Where dialog 132 opens: the node and direction chosen last, else the
// node the run pushes in its direction, else node 1 in Z; a node in the
// node memory comes before them all.
void start_node_dialog(const Program& p, CNodedis& dlg);

// A picked node at the clock's load step over the window's loaded steps:
// its dialog when the displacements are loaded, else its number in a
// message with the window that loads them. True when the dialog was shown.
bool show_node_info(Program& p, CDynviewView& v, int node);
// A picked member: its dialog when the member stresses are loaded, else its
// number in a message with how they are loaded.
bool show_member_info(Program& p, CDynviewView& v, int member);

}  // namespace statview
