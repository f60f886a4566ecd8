// statview/ui/info_commands.h, namespace statview
// What the view shows of a picked node or member (the information dialogs
// 150 and 149 with their CSV tables) and the magnifications of dialog 145
// (command 32826), which every window draws with.
#pragma once

#include "appkit/ui/dialogs/magnification_dialog.h"

namespace statview {

struct Program;
class CDynviewView;

// The magnifications of the program, dialog 145's values.
struct InfoState {
    appkit::MagnificationValues magnification;
    // The node dialog 132 showed last (the load-displacement window).
    int load_node = 1;
    int load_direction = 3;   // 1 X, 2 Y, 3 Z
    InfoState();
};

// A picked node at the clock's load step over the window's loaded steps:
// its dialog when the displacements are loaded, else its number in a
// message. True when the dialog was shown.
bool show_node_info(Program& p, CDynviewView& v, int node);
// A picked member: its dialog when the member stresses are loaded, else its
// number in a message.
bool show_member_info(Program& p, CDynviewView& v, int member);

}  // namespace statview
