// presenter/frame/frame_scene.h, namespace dynview
// What a structure picture reads, as views of arrays owned elsewhere (the
// result store fills them): the model, the results by step, the window's
// settings and its view. All arrays start at 0; numbers stored in them
// (nodes, elements, groups) count from 1. Step arrays are step-major.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "display/static_display_model.h"
#include "platform/ui/dc.h"

#include "presenter/frame/member_shape.h"
#include "presenter/frame/member_values.h"
#include "presenter/frame/projection.h"

namespace dynview {

struct FrameModel {
    int nodes = 0, members = 0;
    std::span<const float> coordinates;             // 3 per node
    std::span<const std::int32_t> member_ends;      // 2 per member
    std::span<const std::int32_t> member_groups;    // per member
    std::span<const std::int32_t> member_elements;  // per member
    std::span<const float> member_lengths;          // per member
    std::span<const float> member_axes;             // 9 per member, row by row
    std::span<const std::int32_t> element_layouts;  // per element, 1..4
    std::span<const std::int32_t> element_curve_flags;  // per element, 1: drawn curved
    std::span<const std::int32_t> element_model_flags;  // per element, 1: hinge-section results
    std::span<const float> np, myp, mzp;            // 5 per element
    std::span<const std::int32_t> support_codes;    // per node, 0..5
    std::span<const std::int32_t> mass_flags;       // row 0 first mass, row 1 second mass, n each
};

// The responses by responseKind: displacements, velocities, relative and
// absolute accelerations, absolute displacements; each [step][node][3].
struct FrameResults {
    int loaded_steps = 0;
    std::array<std::span<const float>, 5> response;
    std::span<const float> end_steps;               // [step][member][12]
    std::span<const std::int32_t> plastic_states;   // [step][member][5]
    MemberResultArrays member_values;               // [step][member][5]
    // Shear forces of the hinge-section members, y and z, [step][member][5].
    std::span<const float> shear_y, shear_z;
    std::span<const float> nodal_forces, unbalanced_forces;   // [step][node][3]
    float nodal_force_max = 0.0f, unbalanced_force_max = 0.0f;
    // Maxima by maximumKind - 1: 6 n floats, the first triples of every
    // node, then the second triples.
    std::array<std::span<const float>, 4> maxima;
    // Static loads of the cases 1..3: 3 per node, and each case's largest
    // component magnitude.
    std::array<std::span<const float>, 3> static_loads;
    std::array<float, 3> static_load_max{};
    // Member maxima of the run: axial force maximum and minimum (2 per
    // member), the moments (20 per member: per position My max, My min, Mz
    // max, Mz min) and the plastic function (4 per member, positions 1..4).
    std::span<const float> axial_extremes, moment_extremes, plastic_maxima;
};

// StructureDisplaySettings and the window's fields the pictures read.
struct FrameSettings {
    int displayMode = 1;            // 0 option, 1 time response and decomposition, 2 mode,
                                    // 3 maximum stress, 4 maximum displacement
    int responseKind = 0;           // 0 displacement, 1 velocity, 2, 3 accelerations, 4 absolute
    int displacementDirection = 0;  // 0 all, 1 X, 2 Y, 3 Z, 4 none
    int hingeDisplay = 0;
    int memberColouring = 0;        // 0 plain, 1 axial force, 2 stress grade
    int graphKind = 0;              // 0 none, 1..7, 10..12
    int arrowKind = 0;              // 0 none, 1 nodal force, 2 unbalanced force
    int greyBackground = 0;
    float gradeUpper = 1.0f, gradeLower = 0.0f;
    int optionGroupColouring = 0, optionGroupNumber = 0;
    std::span<const std::int32_t> groupFilter;      // [0] on/off, [g] group g shown
    int cuttingOn = 0;
    std::span<const std::int32_t> cuttingFilter;    // per member, 0 hidden when cutting is on
    int curvedMembers = 0, memberDivisions = MEMBER_DIVISIONS_START;
    int massVisible = 0;
    int optionBoundaries = 0, optionStaticLoad = 0, optionMemberAxes = 0, optionMass = 0;
    float arrowMagnification = 1.0f;
    float stressLowerLimit = 0.0f;
    int maximumKind = 1;            // 1 displacement, 2 velocity, 3, 4 accelerations
    // The maximum-stress picture: 0 plastic function, 1 axial force, 2, 3
    // bending about Y, Z; side 0 maxima, 1 minima; limit mode 0 all, 1 above
    // low, 2 below low, 3 between low and high.
    int maxStressKind = 0, maxStressSide = 0, stressLimitMode = 0;
    float stressLimitLow = 0.0f, stressLimitHigh = 0.0f;
    // The screen pen of the plain members (white on coloured members): a
    // presenter with its own pen sets it.
    ui::Colour plainMemberColour = ui::rgb(0, 0, 200);
    int plainMemberWidth = 1;
    // Pages that print every member alike, displaced or not: 1-pixel black,
    // or white of the other line width in colour; the highlighted group
    // 4-pixel black, or red of the other line width.
    bool uniformPrintMembers = false;
    // The screen pens of the moment and shear diagrams: the green of a
    // coloured or group-filtered picture, and whether the group-filtered
    // moments draw their first (z) diagram blue, the second green.
    ui::Colour diagramGreen = ui::GREEN;
    bool filteredMomentsApart = false;
    // How far left of its cell's right edge the member stress chart writes
    // a member's second end node on the screen.
    int chartEndNodeInset = 16;
};

// The window's view and magnifications.
struct FrameView {
    ViewTransform transform{};
    Point3 origin{};
    // MagnificationTable: acceleration, velocity, displacement, mode.
    std::array<float, 4> magnifications{1.0f, 1.0f, 1.0f, 1.0f};
    float circle = 1.0f, moment = 1.0f, shear = 1.0f, arrow = 1.0f;   // graph magnifications
};

struct FrameScene {
    const FrameModel& model;
    const FrameResults& results;
    const FrameSettings& settings;
    const FrameView& view;
    FrameRect frame;        // WindowFrame, or PrintFrame for the print forms
    float print_scale = 1.0f;
    bool print = false;
    bool print_in_colour = false;
    // The print line widths of the page ("Line width for members", "Line
    // width for other graph").
    int members_line_width = 3, other_line_width = 3;
    // The page's line height and the user's "Color printing" choice.
    int line_height = 0;
    bool colour_printing = false;
};

// The model part of a scene over a static display model: views of its
// arrays; `model_flags` receives the elements' hinge-section flags (class
// 1: frame members; springs, isolators and dampers report none) and must
// outlive the scene.
void fill_frame_model(FrameModel& md, const dyn::disp::StaticDisplayModel& m, std::vector<std::int32_t>& model_flags);

// The response array and magnification of a responseKind: displacements
// (0), velocities (1), relative (2) and absolute (3) accelerations, absolute
// displacements (4), any other kind the displacements; by the displacement
// factor (magnification 2), the velocity factor (1) or, for both
// accelerations, the acceleration factor (0). The indices are what every
// picture of a window's result kind (the wire frame and the solids) reads.
int response_array_index(int response_kind);
int response_magnification_index(int response_kind);
std::span<const float> response_array(const FrameScene& s, int response_kind);
float response_magnification(const FrameScene& s, int response_kind);

}  // namespace dynview
