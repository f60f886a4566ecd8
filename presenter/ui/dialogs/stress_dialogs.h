// presenter/ui/dialogs/stress_dialogs.h, namespace dynview
// The member choices of the member-stress windows: dialog 138 (the members
// of a chart), 139 (the chart of the members in memory, a confirmation)
// and 137 (the member, position and graph of a stress history). Each is
// made new by the command that shows it, so it opens with its defaults.
#pragma once

#include <array>

#include "platform/ui/dialog.h"

namespace dynview {

enum StressDialogControl : int {
    IDC_CHOSEN_COUNT = 1022,      // 138: number of members
    IDC_MEMORY_TEXT = 1025,       // 139: the count of the member memory
    IDC_HISTORY_MEMBER = 1019,    // 137: member number
    IDC_HISTORY_POSITION = 1020,  // 137: first button of the position group
    IDC_HISTORY_GRAPH = 1023,     // 137: first button of the graph group
    IDC_NONDIMENSIONAL = 1305,    // 137: the non-dimensional display
};

// The box of member k (1..10) of dialog 138: 1024 for the first, 1033 for
// the tenth, 1025..1032 for the second to the ninth.
int member_box(int k);

// CDig_prop_mem: the number of members (1 to 100000) and ten numbers in
// label order.
class CDig_prop_mem : public ui::Dialog {
public:
    CDig_prop_mem();
    int count = 1;
    std::array<int, 10> members{};
};

// CDigme_spring: "Members in memory are %d. " and OK or Cancel.
class CDigme_spring : public ui::Dialog {
public:
    explicit CDigme_spring(int memory_count);
    bool on_init() override;

private:
    int memory_count_;
};

// CDlgstress_sp: member, position (0 left, 1 centre, 2 right, 3 and 4 the
// joints), graph (0..8) and the non-dimensional switch, which each click
// turns over.
class CDlgstress_sp : public ui::Dialog {
public:
    CDlgstress_sp();
    bool on_init() override;
    int member = 1;
    int position = 0;
    int graph = 0;
    bool nondimensional = false;
};

}  // namespace dynview
