// dynview/frame/frame_scene.h, namespace dynview
// What a structure picture reads, as views of arrays owned elsewhere (the
// result store fills them): the model, the results by step, the window's
// settings and its view. All arrays start at 0; numbers stored in them
// (nodes, elements, groups) count from 1. Step arrays are step-major.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dynview/frame/member_shape.h"
#include "dynview/frame/member_values.h"
#include "dynview/frame/projection.h"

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
    std::span<const float> nodal_forces, unbalanced_forces;   // [step][node][3]
    float nodal_force_max = 0.0f, unbalanced_force_max = 0.0f;
    // Maxima by maximumKind - 1: 6 n floats, the first triples of every
    // node, then the second triples.
    std::array<std::span<const float>, 4> maxima;
    // Static loads of the cases 1..3: 3 per node, and each case's largest
    // component magnitude.
    std::array<std::span<const float>, 3> static_loads;
    std::array<float, 3> static_load_max{};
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
};

// The response array and magnification of a responseKind.
std::span<const float> response_array(const FrameScene& s, int response_kind);
float response_magnification(const FrameScene& s, int response_kind);

}  // namespace dynview
