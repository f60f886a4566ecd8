// builderkit/app/logic/section_window.h, namespace sm::app
// The builder's section window (window kind 8): the fibre results of one
// member section of a case whose dynamic analysis has run, loaded with the
// builder's readers (section_readers.h), and its picture. The builder has
// no time stepping, so the window shows the section's set-up picture: the
// frame, the axes and the fibre cells of one of four shapes (section value
// 1: 1 pipe, 2 box tube, 3 H-shape, 4 rectangle; any other draws nothing),
// or one fibre's whole history.
// Plain C++; the view runs the command and paints.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/section_geometry.h"
#include "casehub/session.h"
#include "display/geometry_types.h"
#include "builderkit/core/builder_model.h"

namespace sm::app {

inline constexpr const char* MSG_NO_SECTION_DATA = "Sorry! No section data.";
inline constexpr const char* MSG_SECTION_MEMORY = "Sorry! Memory allocation failure.";
inline constexpr int SECTION_SUBDIVISIONS = 4;   // cells per fibre of a pipe ring

// The steps of the case's dynamic results and their time step, from its
// calculation control data ("dcalcl") and the output interval n of its
// output control data ("doutcl" I(1); 1 without it): the section results
// are written every n steps, so their time step is n dt and they hold
// t2 / (n dt) steps after the initial state; steps 0 when the calculation
// data cannot be read or is refused.
struct ResultTiming {
    int steps = 0;
    float dt = 0.0f;
};
ResultTiming result_timing(const casehub::Session& s);

// What the window holds of its section (replaced on every load).
struct SectionWindowData {
    int member = 0, position = 0, subkind = 0, fibre = 0;   // member 1-based among the listed
    int fibreCount = 0;
    std::array<float, 20> values{};                 // the section's record: value k at [k - 1]
    std::vector<std::array<float, 2>> coordinates;  // x, y of every fibre
    std::vector<float> references;                  // the scale of every fibre's colour
    std::vector<float> history;                     // [step][fibre]
    std::vector<float> displacements;               // three per step
    std::vector<float> first, second;               // one fibre's two values per step
    float firstLargest = 0.0f, secondLargest = 0.0f;
    int subdivisions = SECTION_SUBDIVISIONS;
    float inverseDt = 0.0f, inverseSteps = 0.0f, duration = 0.0f;
    int steps = 0;
    bool drawable = false;   // the switch that allows drawing
    // The prism of the mesh pictures (subkind 3, BuildFibreCells): the
    // section's outline points (h, v), the pairs of its edges (1-based into
    // the projected points, front face 1 .. P, back face P + 1 .. 2P), the
    // count of the cells' own points (their edges, twice as many, come
    // first), the count P of points projected and the prism's half length.
    std::vector<appkit::SectionPoint> outline;
    std::vector<appkit::OutlineEdge> edges;
    int cellPoints = 0, outlinePoints = 0;
    float halfLength = 0.0f;
    // The mesh pictures' projection (SetSectionView) and the window's two
    // scales: the arrow length per unit of fibre stress (the section-stress
    // magnification) and the factor of the section's deformation (the
    // section-strain magnification).
    dyn::disp::ViewTransform view{};
    float arrowScale = 0.0f, displacementScale = 0.0f;
};

// The result step shown at time t: trunc(t / dt), except that a t within
// a ten-thousandth of a step below a whole step counts as that step, so
// that t = k dt, which single precision rounds below k dt for most k (k = 5
// at dt = 0.01), shows step k and not the one before. Negative for t
// before the first step by a step or more.
int step_at_time(float t, float inverse_dt);

// CSection::LoadSectionStress  The colour-map (subkind 0) or mesh (3) data
// of `position` (1-based, lowered to the member's last section) of
// `member`: the fibre stresses and section displacements of every step,
// the section's record, its fibres and their colour references. 0 loaded;
// -1 when the results, the fibre section or the memory are not there (a
// failed allocation says MSG_SECTION_MEMORY through `message`); the
// window then holds no data.
int LoadSectionStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                      int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message);

// CSection::LoadFibreStress  One fibre's stress and strain over the steps
// for the history subkinds (1, 2): 0, or -1 as above, and for a fibre
// outside 1 .. the section's fibre count.
int LoadFibreStress(const casehub::Session& s, SectionWindowData& w, int member, int position, int subkind,
                    int fibre, const ResultTiming& timing, const std::function<void(const std::string&)>& message);

// The check of dialog 165's answer: MSG_NO_SECTION_DATA for a member row
// outside the members read (0 .. count - 1), or for the centre position
// (2) of a member whose element is not of model type 3 (only those carry a
// centre section); nullptr to go on. `member_number` is the member of the
// chosen row; its element is the one the member names.
const char* section_choice_refusal(int row, int member_count, int position, int member_number,
                                   const BuilderModel& m);

// CDynviewView::SetStatusText of the section window: type 32 (fibre
// history, stress-strain) with the fibre, 33 (section stresses) without;
// position 0 i end, 1 j end, 2 centre; a single blank for any other.
std::string section_status_text(int type, int member, int position, int fibre);

// CSection::DrawFibreStressMap  The set-up picture in the client area of
// width x height at (left, top): half sizes a = (width - 50) / 2,
// b = (height - 40) / 2 (nothing, and `drawable` cleared, when a <= 0 or
// b < 1; set again once the window is large enough), centre (left + 25 + a, top + 20 + b), scale 2 min(a, b) / size
// (size value 6 for the box tube and the H-shape, 7 for the rectangle, 3
// for the pipe), the two axes in black and every fibre cell as a closed
// rectangle (a ring cell as its closed outline) in RGB(0, 0, 220); a
// rectangle's bars (its fibres past the concrete cells) as circles of
// radius 5.
void DrawFibreStressMap(appkit::Canvas& c, SectionWindowData& w, int left, int top, int width, int height);

// CSection::DrawFibreStressMapAtTime  The colour map at time t in the
// frame of DrawFibreStressMap, when section value 2 rounds to 1: the axes
// in black, every fibre's cell filled with STRESS_COLOUR_RGB of its value
// at step_at_time(t) against its reference and bordered in RGB(0, 0, 220),
// a rectangle's bars as discs of radius 5 coloured likewise, and the
// section's outline in RGB(0, 0, 220); then, in any case, "Time:[%6.2f]sec.  "
// in white at (left + 20, top + height - 20). A step the history does not
// hold colours nothing.
void DrawFibreStressMapAtTime(appkit::Canvas& c, const SectionWindowData& w, int left, int top, int width,
                              int height, float t);

// The history pictures of one fibre in the client area of width x height
// at (left, top), on the presenters' light background and by their
// drawers (appkit/logic/fibre_graphs.h): subkind 1 the fibre's stress over
// time, 2 its stress against its strain ("Sigma_x", "Epsilon_x"). Only the
// background for another subkind or a window that holds no history.
void DrawFibreHistory(appkit::Canvas& c, const SectionWindowData& w, int left, int top, int width, int height);

}  // namespace sm::app
