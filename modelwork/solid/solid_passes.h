// modelwork/solid/solid_passes.h, namespace mw
// The solid scene of a perspective window as faces handed to an emitter:
// the member pass (each member its section extruded from end to end, with
// the bars, hinges and springs inside it when the members are drawn
// see-through), the joint pass, the wall pass (walls and their openings)
// and the floor pass. Every point is placed on the processor: the model
// point less the rotation centre, times the point scale s, turned by the
// window's rotation; section dimensions are in the model's length unit and
// go times the section scale c. The OpenGL window (app/ui/solid) sets up
// camera, light and blending around the passes in the order of
// render_solid_scene.
//
// Nothing is reported: a member whose element, section or nodes lie outside
// the store is drawn as far as it can be (a line when it has no drawable
// section, nothing when an end node is missing); nothing is read or
// written past an array.
#pragma once

#include <functional>

#include "appkit/logic/solid_painters.h"
#include "display/colour_table.h"
#include "display/geometry_types.h"
#include "modelwork/store/model_store.h"

namespace mw {

// The arbitrary member models (modelwork/store/model_tables.h; declared
// here alone, as window sources include this header and Qt takes the word
// `slots` that the table's header uses).
struct AnyModelTable;

// One frame of the scene.
struct SolidFrame {
    explicit SolidFrame(const ModelStore& s) : store(s) {}
    const ModelStore& store;
    // The arbitrary member models ("Scom_M"); null: none, and no inner parts
    // of arbitrary models are drawn.
    const AnyModelTable* arb_models = nullptr;
    dyn::disp::Point3 centre{};            // RotationCentre
    float scale = 0.003f;                  // s = solid_scale x PerspectiveScale
    float section_scale = 1.0f;            // c, the section drawing scale in force
    dyn::disp::RowMatrix rotation{};       // solid_rotation
    int member_draw_type = 0;
    bool transparent = false;              // SolidTransparent
    int joint_drawing = 0;
    // LinkedDisplay: only members marked 2 or 3 (word 8) are drawn.
    bool linked_display = false;
    const dyn::disp::SectionDrawSettings* shapes = nullptr;   // solid_settings_table; null: the defaults
    // The member selection of the perspective items; empty shows every
    // member. Called with the 1-based member number.
    std::function<bool(int)> shows;
};

// The shape a member is drawn with, as the member pass finds it.
struct MemberShape {
    int e = 0;              // section shape code 1..6, 100 a special section, 0 none
    int section = 0;        // 1-based section record, 0 none
    int special = 0;        // the special section's number (code - 100)
    int row = 0;            // 1-based drawing shape row when e is 0, 0 none
    int g = 0;              // the row's shape (its first value + 1)
};
// Member m (1-based, within the store).
MemberShape member_shape(const ModelStore& s, int m, const dyn::disp::SectionDrawSettings& shapes);

// The passes. Each changes only the material (by material code through
// material_index_of_code) and emits faces.
void DrawMemberSolids(appkit::SolidEmitter& e, const SolidFrame& f);
void DrawJoints(appkit::SolidEmitter& e, const SolidFrame& f);
void DrawWalls(appkit::SolidEmitter& e, const SolidFrame& f);
void DrawFloors(appkit::SolidEmitter& e, const SolidFrame& f);

// The steps around the passes that only the window can take.
struct SolidFrameSteps {
    std::function<void()> begin_blending;   // blending on, depth writes off
    std::function<void()> end_blending;     // depth writes on, blending off
};
// One frame in the window's order: members (blended when see-through),
// joints when joint_drawing is 1, then always blended the walls and, when
// the model has floors, the floors.
void render_solid_scene(appkit::SolidEmitter& e, const SolidFrame& f, const SolidFrameSteps& steps);

}  // namespace mw
