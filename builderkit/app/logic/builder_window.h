// builderkit/app/logic/builder_window.h, namespace sm::app
// What a builder's structure window starts from and keeps, in Shearmodel
// and Planemodel alike: the perspective control data of the case and the
// magnifications it gives, the background of Change of Window Color, a
// point of the window's picture, the files the printed page lists, the
// last entry of the section windows' fibre memory, and the messages both
// builders show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "appkit/logic/print_page.h"
#include "casehub/session.h"
#include "platform/ui/dc.h"

namespace sm::app {

inline constexpr const char* MSG_ALLOCATION = "Sorry! Memory allocation failure. You should stop this application.";
inline constexpr const char* MSG_NO_SHEAR_MODEL = "先に、せん断系要素を設定して下さい";

// A window position of the picture, pixels.
struct ScreenPoint {
    float x = 0.0f, y = 0.0f;
};

// What the magnification command edits: the scales of accelerations,
// velocities, displacements and modes (the four presentation values), the
// redraw interval, the view's six magnifications (the display scales, in
// their order) and the section window's own copies of the section stress
// and strain magnifications.
struct Magnifications {
    float acceleration = 0, velocity = 0, displacement = 0, mode = 0;
    float arrow = 0, moment = 0, circle = 0, shear = 0, stress = 0, strain = 0;
    int redrawIntervalMs = 0;
    float sectionStress = 0, sectionStrain = 0;
};

// The magnifications a case starts with: the four presentation values and
// the six display scales of its perspective control data, the section
// window's copies from the section stress and strain scales; the redraw
// interval 0.
Magnifications start_magnifications(const std::array<float, 4>& presentation, const std::array<float, 6>& scales);

// The perspective control data ("perscl") of the case of the hand-off file,
// through the display's reader: the origin options of X, Y, Z (1 no shift,
// 2 the centre, 3 an entered origin), eye and target points, the view
// angle, four presentation values and six display scales. false, nothing
// changed, when the case cannot be read; a file that cannot be read changes
// nothing either.
bool read_perspective(const std::string& handoff, std::array<int, 3>& origin, std::array<float, 3>& eye,
                      std::array<float, 3>& target, float& angle, std::array<float, 4>& presentation,
                      std::array<float, 6>& scales);

// CDynviewView::FillWindowBackground's colour of a structure window: white
// while the background flag (Change of Window Color) is 1, else grey
// RGB(200, 200, 200).
ui::Colour window_background(int background_flag);

// GetLastFibreInMemory: the last entry of the fibre memory, 10001 when it
// is empty.
int last_fibre_in_memory(const std::vector<int>& memory);

// The files the printed page lists, from the case: the structure file
// (kind 1), the loads of kinds 5..7, the X, Y and Z waves (kinds 57..59)
// where their read flag is set, with the waves' maximum accelerations
// R(3..5) of "dcalcl" (0 when it cannot be read), in the builder's units.
appkit::OptionFiles option_files(const casehub::Session& s);

}  // namespace sm::app
