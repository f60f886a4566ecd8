// dynview/ui/dialogs/mode_dialogs.h, namespace dynview
// The dialogs of the mode window: CCprop (130), which mode a window shows
// and how (its shape on the frame or the time history of its generalised
// displacement; from the general, mid-analysis or complex eigenvalue
// problem, with the run of a mid-analysis problem), and CDID_PARTIC (155),
// how the participation factors are plotted.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

enum ModeDialogControl : int {
    IDC_MODE_NUMBER = 1004,
    IDC_MODE_DISPLAY = 1174,        // "振動モード" / "時刻歴" (1001)
    IDC_MODE_HISTORY = 1001,
    IDC_MODE_HISTORY_LABEL = 1327,
    IDC_EIGEN_KIND = 1321,          // 1321, 1322, 1323
    IDC_MID_ANALYSIS = 1322,
    IDC_COMPLEX = 1323,
    IDC_RUN_LIST = 1326,
    IDC_X_AXIS = 1170,              // 1170, 1171, 1174 (in the dialog's own numbering)
    IDC_PARTICIPATION_DIRECTION = 1169,           // 1169, 1001, 1002, 1003
    IDC_USER_MAX_ON = 1172,
    IDC_USER_MAX = 1173,
};

// What dialog 130 chooses.
struct ModeChoice {
    int mode_number = 1;
    int display = 0;        // 0 the mode shape, 1 the time history
    int run = 1;            // 1-based run of the mid-analysis results
    int eigen_kind = 0;     // 0 general, 1 mid-analysis, 2 complex
};

class CCprop : public ui::Dialog {
public:
    // `files`: the case whose mid-analysis runs the list offers.
    explicit CCprop(const dyn::ResultCase& files);
    ModeChoice choice;
    // The run titles of the last list read, one entry each.
    std::vector<std::string> runs;

private:
    bool on_init() override;
    void on_general();
    void on_mid_analysis();
    void on_complex();
    void fill_runs(const std::vector<std::string>& entries);
    const dyn::ResultCase& files_;
};

// What dialog 155 chooses (CDynviewmode::SetGraphOptions).
struct ParticipationChoice {
    int x_axis = 0, direction = 0, user_max_on = 0;
    float user_max = 0.0f;
};

class CDID_PARTIC : public ui::Dialog {
public:
    CDID_PARTIC();
    ParticipationChoice choice;
};

}  // namespace dynview
