// modelwork/app/ui/setting_dialogs.h, namespace mw::app
// The small dialogs of Modelwork's display and settings commands, built in
// code with their controls by number. Each holds its values as plain
// members: the view fills them, runs the dialog and reads them on OK.
#pragma once

#include <array>

#include "modelwork/app/logic/setting_commands.h"
#include "platform/ui/dialog.h"

namespace mw::app {

// 211: group or element display (radio 1030-1032 = NumberingMode 0-2).
class NumberingDialog : public ui::Dialog {
public:
    NumberingDialog();
    int mode = 0;
};

// 222: background colour (radio 1071-1074) and line widths (1097-1100).
class BackgroundDialog : public ui::Dialog {
public:
    BackgroundDialog();
    int scheme = 0;
    int width = 0;
};

// 229: magnifications of load and principal-axis arrows and the oblique
// factor (edits 1000-1002).
class MagnificationsDialog : public ui::Dialog {
public:
    MagnificationsDialog();
    float load_arrows = 0, axis_arrows = 0, oblique = 0;
};

// 213: six growth steps (edits 1031-1036), each 10 to 1000.
class GrowthStepsDialog : public ui::Dialog {
public:
    GrowthStepsDialog();
    GrowthSteps values;
};

// 214: the member creation settings (boxes 1012-1015, edits 1031-1035,
// radio groups 1393 and 1400, the isolator division table: ratio k at
// 2089 + 2k, its element offset at 2090 + 2k). Only the rows of the
// divisions are open; OK refuses ratios that do not sum to 1.
class CreationSettingsDialog : public ui::Dialog {
public:
    CreationSettingsDialog();
    bool on_init() override;
    void on_ok() override;
    CreationValues values;
    // The ratio edit of division k (0..10); its element offset is the next number.
    static constexpr int ratio_id(int k) { return 2089 + 2 * k; }

private:
    void OnIsolatorDivisions();
    void enable_ratio_rows(int n);
    int shown_divisions_ = 1;
};

// 235: the six degrees of freedom of the same-displacement nodes (boxes
// 1249-1254).
class SameDofDialog : public ui::Dialog {
public:
    SameDofDialog();
    std::array<int, 6> boxes{};
};

// 227: write the special sections to their file first (0) or not (1).
class SectionDataDialog : public ui::Dialog {
public:
    SectionDataDialog();
    int choice = 0;
};

}  // namespace mw::app
