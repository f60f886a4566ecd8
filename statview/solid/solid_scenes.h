// statview/solid/solid_scenes.h, namespace statview
// The three solid scenes of a structure window, as Statview chooses what
// they show: the undeformed structure (turning with the clock), the frame
// displaced by the current load step and the linear buckling mode swinging
// with the clock. The scenes themselves (members as section solids,
// joints, walls, floors, plastic zones, section interiors) are the solid
// frame of the dynamic presenter; this part says which load step, which
// values and which magnification it draws, from Statview's model and
// result stores.
//
// Load-step scene: a current load step from 1 to the loaded steps draws
// the nodes moved by that step's displacements times the displacement
// magnification; the plastic zones of the step's plastic state codes while
// the window's plastic hinges are visible; curved members while the
// deflected-curve switch is on and the member end displacements are
// loaded; the fibre stresses of the step in see-through members while the
// section-state display is on. Any other step draws the structure
// undeformed. Mode scene: from the clock's first step the nodes move by the
// mode shape times sin(0.1 t) x the mode magnification; no section
// interiors. While the window's perspective cut is on, every scene shows
// only the members on it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "presenter/solid/solid_frame.h"
#include "statview/shell/startup_load.h"

namespace statview {

// The model store's fibre tables in the scene's form, made once per model.
struct StaticSolidTables {
    std::vector<std::array<float, 3>> part_values;
    std::vector<std::array<float, 2>> part_limits;
    std::int32_t arbitrary_fibre_max = 3;
};
StaticSolidTables solid_tables_of(const StatModelStore& m);
dynview::SolidModelSource solid_source_of(const StatModelStore& m, const StaticSolidTables& t);

// What the solid display shares across windows: the stress colour change
// flag of the drawing settings and the member division tables.
struct SolidShared {
    std::int32_t stress_colour_flag = 0;
    int member_divisions = dynview::MEMBER_DIVISIONS_START;
    dynview::StationTables tables = [] {
        dynview::StationTables t;
        dynview::HERMITE_TABLE(dynview::MEMBER_DIVISIONS_START, t);
        return t;
    }();
};

// Which scene of a structure window (its subkind).
enum class SolidScene { structure, load_step, mode };

// What a structure window's solid picture shows, besides the view.
struct StaticSolidState {
    SolidScene scene = SolidScene::structure;
    int current_step = 0;          // the clock's load step (1-based)
    double clock_time = 0.0;
    int loaded_steps = 0;          // of the window
    float displacement_scale = 1.0f;
    float mode_scale = 1.0f;
    bool hinge_display = false;    // the window's plastic hinges visible
    bool curved = false;           // 32852
    bool transparent = false;      // 32854
    bool joints = false;
    bool fibre_shown = false;      // 32855
    int fibre_mode = 0;            // its sub-mode 1 ... 3
    int only_member = 0;           // 32856's picked member, 0 none
    int draw_type = 0;
    std::int32_t stress_colour_reversed = 0;
    int divisions = dynview::MEMBER_DIVISIONS_START;
    const dynview::StationTables* tables = nullptr;
    // The perspective cut's member table while it is on; empty: every member.
    std::span<const std::int32_t> cut;
};

// The scene's rules for a member's solid in Statview: a member model of 11
// and above takes its fibre section's shape, any other its element's own
// member section, then the drawing-section row of its model type.
appkit::SolidShapeRules static_solid_rules();

// The solid frame's request for state `s`; `view`, `settings` and
// `sections` as the window holds them.
dynview::SolidFrameRequest static_solid_request(const StatModelStore& m, const StaticResultStore& r,
                                                const StaticSolidState& s, const dyn::disp::ViewParameters& view,
                                                float fit_scale, const dynview::SolidDrawSettings& settings);

// The mode scene's factor at clock time t: sin(0.1 t) x `mode_scale`.
float static_mode_factor(double t, float mode_scale);

}  // namespace statview
