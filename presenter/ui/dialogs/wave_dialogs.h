// presenter/ui/dialogs/wave_dialogs.h, namespace dynview
// The dialogs that set up the wave, ground-displacement, energy and story
// shear graphs. The node, energy and story dialogs belong to their window
// and keep their values between showings; the filter dialog lives while
// its command runs.
#pragma once

#include "platform/ui/dialog.h"
#include "presenter/graphs/shear_graph.h"

namespace dynview {

enum WaveDialogControl : int {
    IDC_NODE_NUMBER = 1005,
    IDC_NODE_DIRECTION = 1006,     // X, Y, Z: 1006, 1001, 1007
    IDC_NODE_RESPONSE = 1074,      // displacement .. absolute acceleration: 1074, 1075, 1076, 1077
    IDC_CUT_PERIOD = 1284,
    IDC_FILTER_NOTE = 1148,
    IDC_ENERGY_FIRST = 1283,       // 1283 .. 1288 the six curves
    IDC_ENERGY_NEGATIVE = 1289,
    IDC_STORY_1 = 1152,
    IDC_STORY_2 = 1156,            // 1156 .. 1159 stories 2 to 5
    IDC_GRID_LINE = 1153,
    IDC_SHEAR_DIRECTION = 1154,    // x, y: 1154, 1166
    IDC_MEMBER_CLASS = 1155,       // 1155, 1167, 1168
    IDC_HEIGHT_1 = 1161,           // 1161 .. 1165
    IDC_STORY_DRIFT = 1304,        // radio group: 1304 drift, 1305 drift angle
    IDC_DRIFT_ANGLE = 1305,
};

// CNodedis, dialog 132: the node, direction and response of a node wave.
class CNodedis : public ui::Dialog {
public:
    CNodedis();
    int node = 1;
    int direction = 2;    // 0 X, 1 Y, 2 Z
    int response = 0;     // 0 displacement, 1 velocity, 2 relative, 3 absolute acceleration
};

// Cdig_filt, dialog 232: the period from which longer periods are cut when
// an earthquake wave becomes the ground's displacement.
class Cdig_filt : public ui::Dialog {
public:
    Cdig_filt();
    float period = 0.0f;   // seconds, above 0
};

// The cut period the filter dialog shows for a cut angular frequency and
// the frequency an entered period gives (2 pi as the single-precision
// 6.283185).
float cut_period_of(float omega);
float cut_omega_of(float period);

// Cdig_check_energy, dialog 169: the six energy curves and the negative
// range.
class Cdig_check_energy : public ui::Dialog {
public:
    Cdig_check_energy();
    int curve[6] = {};
    int negative = 0;   // 1: the value axis shows its negative half
};

// The numbers and texts that set one program's form of CDIG_floor apart;
// the static presenter's is dialog 157, whose grid line lies in 0..100 too.
struct FloorForm {
    int resource = 166;
    const char* caption = "層せん断力と層間と変位(変形角)の関係";
    int y_direction = 1166;
    int member_classes[3] = {IDC_MEMBER_CLASS, 1167, 1168};
    const char* all_members = "柱＋ブレース＋耐震壁+免震";
    int drift[2] = {IDC_STORY_DRIFT, IDC_DRIFT_ANGLE};
    bool grid_line_range = false;
    // Under the English user interface both forms read in English.
    const char* english_caption = "Relationships of Shear force and displacements";
    const char* english_all_members = "Columns + braces + walls + isolators";
};

// The static presenter's form.
FloorForm static_floor_form();

// CDIG_floor, dialog 166: the stories, grid line, direction, members and
// vertical axis of the story shear graph. OK refuses a drift angle of a
// story without a height above 0.
class CDIG_floor : public ui::Dialog {
public:
    explicit CDIG_floor(const FloorForm& form = {});
    StorySelection values;
    void on_ok() override;
    bool on_init() override;

private:
    void enable_heights();
    FloorForm form_;
};

}  // namespace dynview
