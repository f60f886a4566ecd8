// presenter/frame/pictures.h, namespace dynview
// The pictures of a structure window decided against the kit's Canvas: the
// background, the member layers (plain, displaced or curved, coloured by
// axial force or stress grade, with supports, masses and member axes), the
// plastic-hinge marks, the member stress circles and moment diagrams, the
// node arrows, and the whole screen pictures of the time response, the mode
// shape, the maximum displacement and the mode decomposition. The window
// strokes them through a memory bitmap (appkit's paint_through_bitmap), so
// the screen never shows half a picture.
//
// Every picture projects into `xy` (2 floats per node, kept for the picks)
// and draws from it. Members are visited in order and drawn only when the
// cutting filter (when on) keeps them and, with the group filter on, their
// group is shown. Positions are truncated toward zero to pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/frame/frame_scene.h"

namespace dynview {

// Pens shared by the layers.
inline constexpr ui::Colour PLAIN_MEMBER_BLUE = ui::rgb(0, 0, 200);
inline constexpr ui::Colour COLOURED_BASE_BLUE = ui::rgb(0, 0, 255);
inline constexpr ui::Colour AXIAL_TENSION_BLUE = ui::rgb(0, 0, 220);
inline constexpr ui::Colour AZURE = ui::rgb(0, 100, 255);
inline constexpr ui::Colour DARK_BACKGROUND = ui::rgb(10, 30, 120);

// Whether member p (from 0) is drawn under the cutting and group filters.
bool member_selected(const FrameScene& s, int p);

// The background colour of a window by greyBackground, displayMode,
// memberColouring and responseKind, and the fill of the frame with it.
ui::Colour window_background(const FrameSettings& settings);
void FillWindowBackground(appkit::Canvas& c, const FrameScene& s);
// The member-stress chart's background.
void FillDarkBackground(appkit::Canvas& c, const FrameScene& s);

// The plain member pen: white on the dark background of coloured members,
// else blue (0, 0, 200).
ui::Colour plain_member_pen(const FrameSettings& settings);

// Member layers on the projected positions xy.
// DrawMemberLines: straight members with the option symbols (second-mass
// circles when masses are visible, group highlight in red, the maximum
// stress circles in displayMode 3 and on screen the maximum envelope in
// displayMode 4, supports, static load arrows, member axes, option masses).
void DrawMemberLines(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy);
// DrawDisplacedMembers: the same, members curved through the deflected
// stations of PROJECT_DEFLECTED_MEMBERS where curves are on and the element
// is marked for them (`step` the current step, from 1).
void DrawDisplacedMembers(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy, int step,
                          StationTables& tables);
// DrawModeMembers: straight members and second-mass circles with a 1-pixel
// blue (0, 0, 200) pen.
void DrawModeMembers(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy);
// DrawColouredMembers: axial force as the colour-scale level of
// STRESS_COLOUR_LEVEL at section position 2 (layouts 2, 4) or 1; stress
// grade red when a plastic-function value reaches gradeUpper, white when
// all are at most gradeLower, else blue.
void DrawColouredMembers(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy, int step,
                         StationTables& tables);
// DrawHingeMarks: the stretch of each section position whose plastic state
// is 1/11 (yellow, 2), 2/12 (red, 2) or 3/13 (red, 3), on the curve or on
// the straight member (MEMBER_MARK_POINTS).
void DrawHingeMarks(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy, int step,
                    StationTables& tables);
// Marks over the undeformed frame xy: every member in the plain member pen
// (the pick mark skips members hidden by the cutting or the group filter,
// the memory marks only those of hidden groups), then with a 2-pixel red
// pen the picked member's line, or a circle of radius 5 about the picked
// node when node_flag is set; a pick of 0 (no pick) adds nothing.
// The red marks alone, over a picture already drawn at xy (its displaced
// nodes, its diagrams and labels kept): the members' lines or circles of
// radius 5 about the nodes, with a 2-pixel red pen; numbers outside the
// model are left out.
void DrawMarkedMembers(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy,
                       std::span<const std::int32_t> members);
void DrawMarkedNodes(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy,
                     std::span<const std::int32_t> nodes);
void DrawPickMark(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy, int member, int node,
                  int node_flag);
// The members (from 1) of the member memory as red lines, or the nodes of
// the node memory as red circles, over the plain members; the node marks
// skip the members the cutting filter hides as well when `with_cutting`.
void DrawMemberMarks(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy,
                     std::span<const std::int32_t> members);
void DrawNodeMarks(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy,
                   std::span<const std::int32_t> nodes, bool with_cutting = false);

// Support symbol of a node at its truncated position, t = trunc(print
// scale) on paper and 1 on screen.
void DrawSupportSymbol(appkit::Canvas& c, int code, int x, int y, int t);
// DrawMemberAxes: the member-axis symbol of member p (from 0).
void DrawMemberAxes(appkit::Canvas& c, const FrameScene& s, int p);

// Node arrows: the static load of a case (1..3), the nodal or unbalanced
// force of the step, of node i (from 0) in component d (0 x, 1 y, 2 z):
// value v over the reference R times the factor (200 loads, 300 forces)
// times the arrow magnification; the tip at the node (forces: displaced
// with SCALED_NODE_DISPLACEMENT), the shaft 5 units back against the value's
// sign, two barbs. Nothing when v or R is 0. The caller sets the pen.
void DrawStaticLoadArrow(appkit::Canvas& c, const FrameScene& s, int i, int d, int load_case);
void DrawNodalForceArrow(appkit::Canvas& c, const FrameScene& s, int i, int d, int step);
void DrawUnbalancedForceArrow(appkit::Canvas& c, const FrameScene& s, int i, int d, int step);

// DrawMemberStressDiagrams: for graphKind 1, 3, 4 circles of the
// nondimensional values at the stations (0.3, 0.7 or 0.2, 0.5, 0.8 of the
// member), 2 one axial circle at mid-member, 5 to 7 the moment diagrams of
// the hinge-section members beyond stressLowerLimit, 10 to 12 the shear
// diagrams (hinge-section members: a rectangle of the shear at the hinge
// station; others: the shear reported in the y and z components, a step at
// mid-member for three positions), each for the members the cutting and
// group filters show; then the arrows of arrowKind. The step is limited to
// the loaded steps; nothing below 1.
void DrawMemberStressDiagrams(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy, int step);

// The layers of the time-response picture, screen or print by the scene:
// the projection into xy, the members, hinges, diagrams and arrows.
void DrawResponseLayers(appkit::Canvas& c, const FrameScene& s, int step, std::vector<float>& xy,
                        StationTables& tables);
// DrawMaxStressCircles (print: PrintMaxStressCircles by the scene): the
// circles of the run's largest (or smallest) nondimensional member force at
// the member's stations, radius trunc(value x circle magnification [x print
// scale]); plastic function white, red from 1.0; axial force one circle at
// mid-member, white in tension, red in compression; moments red positive,
// white negative. Three-station members drop values outside the limit
// mode's bounds. A value against a zero capacity draws no circle.
void DrawMaxStressCircles(appkit::Canvas& c, const FrameScene& s, std::span<const float> xy);

// The screen pictures: background, projection into xy, layers.
void DrawResponseFrame(appkit::Canvas& c, const FrameScene& s, int step, std::vector<float>& xy,
                       StationTables& tables);

// A mode: one vector set with its factor (modeKind 0, 1), or two with the
// damped cosine and sine factors (modeKind 2).
struct ModeShape {
    std::span<const float> first, second;
    float f1 = 0.0f, f2 = 0.0f;
    bool damped = false;
};
// Time factors of a mode at time t with magnification a: sin(w t) a, and
// e^(-h w t) cos(w t) a, e^(-h w t) sin(w t) a.
float SinFactor(double omega, double t, float a);
float DampedCosFactor(double omega, double h, double t, float a);
float DampedSinFactor(double omega, double h, double t, float a);
void DrawModeFrame(appkit::Canvas& c, const FrameScene& s, const ModeShape& mode, std::vector<float>& xy);

// The maximum-displacement picture: the two halves of the maxima of
// maximumKind (black), then the current step's frame over them (red, white
// on coloured members).
void DrawMaxDisplacementFrame(appkit::Canvas& c, const FrameScene& s, int step, std::vector<float>& xy);

// decompositionSet: shapes 3 n per mode, factors m per step, selection m + 1
// (actual flag, then the sign codes).
struct DecompositionSet {
    int modes = 0;
    std::span<const float> shapes, factors;
    std::span<const std::int32_t> selection;
};
// The layers of the mode-decomposition picture, screen or print by the
// scene.
void DrawDecompositionLayers(appkit::Canvas& c, const FrameScene& s, int step, const DecompositionSet& set,
                             std::vector<float>& xy, StationTables& tables);
// The mode-decomposition picture: with arrowKind not 0 the actual frame in
// the plain pen under it; the decomposed frame with members, hinges and
// diagrams (never arrows).
void DrawModeDecompositionFrame(appkit::Canvas& c, const FrameScene& s, int step, const DecompositionSet& set,
                                std::vector<float>& xy, StationTables& tables);

}  // namespace dynview
