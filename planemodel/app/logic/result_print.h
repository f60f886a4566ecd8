// planemodel/app/logic/result_print.h, namespace pm::app
// The editor's printed result pictures of a structure window: the time
// response (subkind 1), the maximum displacement (subkind 4) and the mode
// decomposition (subkind 5), each a text block at the top of the print
// area (a title by the displayed quantity, the load cases on the left, the
// display settings on the right) and the elevation fitted below it. The
// accelerations are in cm/sec2, the velocities in cm/sec.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/print_page.h"
#include "planemodel/app/logic/plane_print.h"

namespace pm::app {

enum class ResultPicture : int { response = 1, maximum = 4, decomposition = 5 };

// What a result picture prints besides the model.
struct ResultPage {
    int quantity = 0;              // 0 displacement, 1 velocity, 2 relative, 3 absolute acceleration
    double time = 0.0;             // of the current step [s]
    // The case's load cases: the static loads and the waves with their
    // maximum accelerations (no structure file line), and the initial
    // displacement with its coefficient.
    appkit::OptionFiles files;
    bool initialPresent = false;
    std::string initialName;       // 60-byte field
    float initialCoefficient = 0.0f;
    // The maximum picture's pair of extremes: index q + 4h of the case's
    // maxima (h 0 the first, 1 the second set).
    std::array<float, 8> extremes{};
    int displacementChoice = 0;    // 0 all, 1 X, 2 Y, 3 Z, 4 none
    int arrowChoice = 0;           // 0 none, 1 nodal, 2 unbalanced forces
    float scale = 1.0f;            // of the displayed quantity (the displacement scale for 0)
    float lowerLimit = 0.0f;       // of the stresses shown
    bool stressColour = false;
    bool memberFlag = false;
    std::array<int, 10> members{};
    bool practical = false;        // "+ Practical displacement"
    std::array<int, 20> modes{};   // +m mode m added, -m subtracted, 0 no place
};

// The title of a picture by the displayed quantity 0..3 ("" otherwise).
std::string result_title(ResultPicture picture, int quantity);

// The left column: "Time", the static loads, the waves with "Maximum
// acceleration " in cm/sec2, in the maximum picture the quantity's range
// line, the initial displacement with its coefficient.
std::vector<appkit::CaptionLine> result_left_lines(ResultPicture picture, const ResultPage& r);

// The right column of the response and mode-decomposition pictures (the
// maximum picture has none): the displacements shown, the force arrows,
// the displacement scale (displacements only), the lower stress limit when
// not 0, the member list when shown; in the mode decomposition "+ Practical
// displacement" and one "Mode number :" line per five modes chosen.
std::vector<appkit::CaptionLine> result_right_lines(ResultPicture picture, const ResultPage& r);

// The mode places of one "Mode number :" line: "+ %4d" added, "- %4d"
// subtracted, written 4 h apart from the value column.
std::vector<std::string> mode_places(std::span<const int> modes);

// The nodes of the window's picture moved by one step of an array of three
// values per node and step ([step - 1][node - 1][x, y, z]; step 1 for an
// array of one set), the shown components (choice 0 all, 1 X, 2 Y, 3 Z,
// 4 none) times the scale, through the mapping `p`.
Projected displaced_nodes(const PlaneModel& pm, const Projected& p, std::span<const float> values, int step,
                          float scale, int choice);

// The results of a printed picture: the current step with its displayed
// quantity and forces (plane_print.h), the quantity's maxima for the
// maximum picture ([2][nodes][3], the two sets) and the nodes' decomposed
// displacements for the mode decomposition (three per node).
struct ResultSteps {
    PlaneStep step;
    std::span<const float> maxima;
    std::span<const float> decomposed;
};

// Prints the picture of the window's subkind on the page's print area
// (the furniture drawn by the caller): the text block, then the picture
// below it. While no step is current the response picture prints nothing
// and the other two only the undeformed structure. The structure is the
// window's picture (`window`: its view over its client area) fitted into
// the area.
// Returns the print scale (0 when nothing was printed).
float PrintResultPicture(appkit::Canvas& c, appkit::PrintPageLayout& layout, ResultPicture picture,
                         const PlaneModel& pm, const ResultPage& r, const ResultSteps& steps,
                         const appkit::OptionSettings& options, const sm::app::PrintSettings& print,
                         const sm::app::PictureMap& window, float arrow_size);

// What a structure window holds of results for its pictures: its subkind
// (0 the option window; 1 time response, 4 maximum displacement, 5 mode
// decomposition), what its pictures print besides the model, the current
// step (0 none) and the step arrays (three values per node and step,
// step-major) with their largest values.
struct ResultWindow {
    int subkind = 0;
    ResultPage page;
    int step = 0, nodes = 0, steps = 0;
    std::vector<float> displaced, nodal, unbalanced, maxima, decomposed;
    float nodalMax = 0.0f, unbalancedMax = 0.0f;
    // The arrays as the pictures read them, at the current step.
    ResultSteps current() const;
};

// The printed picture of a structure window of `subkind` (Planemodel's
// forms of subkinds 1, 4 and 5); none for the option window (0), whose
// page is the listing and the model with its load arrows.
std::optional<ResultPicture> printed_picture(int subkind);

// CDynviewView::DrawResponseFrame, Planemodel's form: the window's picture
// of a time-response window at its current step: the background, the
// members and nodes moved by the step's displayed quantity (the shown
// components times the scale), then the node force arrows of the window's
// choice (DrawNodeForceArrows, 1-pixel pens). Without a current step the
// undeformed picture.
void DrawResponseFrame(appkit::Canvas& c, const PlaneModel& pm, const ResultWindow& w, const Projected& window,
                       ui::Colour background, float arrow_size);

}  // namespace pm::app
