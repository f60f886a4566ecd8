// presenter/solid/response_members.h, namespace dynview
// The members of the time-step scene as solids: each member's outline by
// its shape code, emitted with the member's material (its draw kind: the
// shape code, 100 for a special section, 0 for a line). While no step is
// current (step 0 or below) the frame is undeformed; at a step a member
// runs straight between its end nodes moved by their values, or, in the
// curved drawing, as rings along the member deflected by its end values.
// With the plastic display on, each plastic hinge position of a member
// gets a piece of its section, 1.2 times as large, over the position's
// zone, in the material of its state. See-through members show their
// section interiors inside (member_interiors.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/solid_painters.h"
#include "presenter/solid/deflected_rings.h"
#include "presenter/solid/member_interiors.h"
#include "presenter/solid/solid_outlines.h"

namespace dynview {

// One member as the scene needs it.
struct SolidMemberInput {
    int shape_code = 0;
    std::span<const float> record;          // section record or drawing-section row
    std::array<float, 9> axes{};
    Point3 end_i{}, end_j{};
    std::array<float, 12> end_values{};     // local end values at the step (curved)
    Point3 values_i{}, values_j{};          // end nodes' values at the step (straight)
    float length = 1.0f;
    std::array<float, 2> rigid_zones{};     // fractions of the length at end i, end j
    int hinge_class = 0;                    // 1 ... 4, else no hinge positions
    std::span<const std::int32_t> hinge_states;   // per position at the step
    MemberInterior interior;                // what its sections hold (model type 0: nothing)
};

struct ResponseSceneInput {
    std::span<const SolidMemberInput> members;
    Point3 centre{};
    float scale = 1.0f;                      // m_scale x m_extentScale
    dyn::disp::RowMatrix view{};
    std::int32_t step = 0;                   // current step, 0 = none
    bool curved = false;                     // follow the member end values
    std::int32_t divisions = 10;
    const StationTables* tables = nullptr;   // filled for `divisions`
    float magnification = 1.0f;              // of the end values (curved)
    float result_magnification = 1.0f;      // of the node values (straight)
    int direction = 0;                       // filter of the node values (panels.h)
    bool show_plastic_zones = false;
    // A plastic state the material table does not name (not 1 ... 3,
    // 11 ... 13) marks its zone in the member-plastic material; false:
    // no zone.
    bool mark_unnamed_states = true;
    int draw_type = 0;
    float section_scale = 1.0f, rebar_scale = 1.0f;
    bool transparent = false;
    // A curved solid circle keeps its end faces while see-through.
    bool see_through_circle_caps = false;
    SpecialSections specials{};
    // The section interiors of see-through members, drawn before each
    // member's solid when all three are set.
    const InteriorScene* interiors = nullptr;
    const FibreModel* fibre_model = nullptr;
    CellColourSink* colours = nullptr;
};

// Work buffers of the scene, grown to the largest outline and the division
// count in use, so that a change of the division count never draws past
// them and a repaint allocates only when either grows.
struct ResponseWork {
    std::vector<float> outline, points, world;
    StationTables zone_tables;               // the member's tables with a zone's two stations
    InteriorWork interior;                   // sized by the caller for the largest interior
    void fit(std::size_t outline_points, std::int32_t divisions);
};

// The material index (draw kind) of a shape code.
int member_draw_kind(int shape_code, int outline_points);

// DrawSolidResponseMembers  Every member of the input, through `e`.
void DrawSolidResponseMembers(appkit::SolidEmitter& e, const ResponseSceneInput& in, ResponseWork& work);

}  // namespace dynview
