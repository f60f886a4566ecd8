// dynview/ui/dialogs/response_dialogs.h, namespace dynview
// CDig_Hw, dialog 172: the frequency response of one output freedom to a
// harmonic ground motion or nodal load, from the complex modes. CDig_resp,
// dialog 159: the estimate of maximum responses from the natural modes
// and a response spectrum, and the equivalent static loads it writes as
// the case's third static load file.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/ui/dialog.h"
#include "presenter/graphs/response_estimate.h"

namespace dynview {

struct Program;

enum FrequencyDialogControl : int {
    IDC_DIVISIONS = 1313,
    IDC_END_PERIOD = 1315,
    IDC_START_PERIOD = 1314,
    IDC_INPUT_NODE = 1311,
    IDC_OUTPUT_NODE = 1306,
    IDC_LOAD_FACTOR = 1309,
    IDC_INPUT_KIND = 1310,      // 1310 "地震型", 1001 "節点入力"
    IDC_NODAL_INPUT = 1001,
    IDC_MODES_USED = 1319,
    IDC_OUTPUT_DIRECTION = 1320,
    IDC_INPUT_DIRECTION = 1321,
    IDC_NODAL_LABEL = 1316,
    IDC_QUAKE_LABEL = 1317,
};

// The settings of a frequency-response window (its dialog's fields).
struct FrequencySettings {
    int divisions = 300;
    float end_period = 1.0f;
    float start_period = 0.1f;
    int input_node = 1;
    int input_direction = 1;    // 1..6 (1..3 for a ground motion)
    int output_direction = 1;   // 1..6
    int output_node = 1;
    float load_factor = 100.0f;
    int input_kind = 0;         // 0 ground motion, 1 nodal load
    int modes = 1;
};

class CDig_Hw : public ui::Dialog {
public:
    CDig_Hw();
    FrequencySettings settings;
    // Opens with a ground motion, whatever the last showing ended with.
    int run();

private:
    bool on_init() override;
    void directions(bool nodal);
};

enum EstimateDialogControl : int {
    IDC_ESTIMATE_DIRECTION = 1197,   // 1197, 1198, 1199
    IDC_COEFFICIENT = 1211,
    IDC_SET_DATA = 1179,
    IDC_CALCULATION = 1196,
    IDC_OUT_FOR_LOAD = 1200,
};
// The controls of the ten rows, row 0 first.
extern const int ESTIMATE_MODE_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_DAMPING_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_PERIOD_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_BETA_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_SPECTRUM_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_SIGN_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_NODE_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_FREEDOM_IDS[RESPONSE_ROWS];
extern const int ESTIMATE_MAGNITUDE_IDS[RESPONSE_ROWS];

// The entries of dialog 159, kept by the window between showings.
struct EstimateEntries {
    RowInts modes{};
    RowReals damping{}, period{}, beta{}, spectrum{};
    RowInts signs{}, nodes{}, freedoms{};
    RowReals magnitudes{};
    int direction = 0;           // 0 x, 1 y, 2 up-down
    float coefficient = 1.0f;
};

// The mode data a successful "Set of Data" leaves for the later buttons.
struct EstimateModes {
    std::vector<float> buffer;   // ModeShapeBuffer
    RowInts mode_slots{};
    ModalProperties properties{};
    int requested = 0;
    int modes_in_file = 0;
};

class CDig_resp : public ui::Dialog {
public:
    CDig_resp(Program& p, EstimateEntries& entries, EstimateModes& modes);

    void on_set_data();
    void on_calculation();
    void on_out_for_load();
    void on_cancel() override;

private:
    Program& p_;
    EstimateEntries& e_;
    EstimateModes& m_;
};

}  // namespace dynview
