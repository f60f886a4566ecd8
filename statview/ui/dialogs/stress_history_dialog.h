// statview/ui/dialogs/stress_history_dialog.h, namespace statview
// CDlgstress_sp, dialog 137 "Stress of spring" / "断面力の履歴": the member,
// the section position and the graph of a member force history over the
// load steps (commands 32779, 32811). The static results give five graphs:
// the force history, Nx - My / My - Mz of the fibre and special members,
// and the axial force of a truss or the shear forces of a spring against
// its displacement. The command makes one for each use, so that it opens
// with its defaults.
#pragma once

#include "platform/ui/dialog.h"

namespace statview {

enum StressHistoryControl : int {
    IDC_HISTORY_MEMBER = 1019,
    IDC_HISTORY_POSITION = 1020,   // left; then 1001 centre, 1007 right, 1011 and 1021 the joints
    IDC_HISTORY_GRAPH = 1023,      // history; then 1013, 1014, 1015, 1016
    IDC_HISTORY_RATIOS = 1204,     // forces divided by Np and Mp
};

// The graphs in the order of the radio group.
enum StressHistoryGraph : int {
    HISTORY_GRAPH_TIME = 0,
    HISTORY_GRAPH_INTERACTION = 1,   // Nx - My: My - Mz
    HISTORY_GRAPH_TRUSS = 2,         // Nx against the elongation
    HISTORY_GRAPH_SHEAR_Y = 3,       // Qy against dy
    HISTORY_GRAPH_SHEAR_Z = 4,       // Qz against dz
    HISTORY_GRAPH_COUNT = 5,
};

class CDlgstress_sp : public ui::Dialog {
public:
    CDlgstress_sp();
    // The first member: a number the model holds, as Dynview's dialog
    // opens (no member 0 exists to be accepted).
    int member = 1;
    int position = 1;                // 0 left, 1 centre, 2 right, 3 left joint, 4 right joint
    int graph = HISTORY_GRAPH_TIME;
    bool nondimensional = false;
};

}  // namespace statview
