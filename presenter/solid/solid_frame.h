// presenter/solid/solid_frame.h, namespace dynview
// The solid scene of a structure window, gathered from the case's display
// model and the step the window shows: every member not excluded by the
// perspective cut or the member groups, as its section solid (from its
// fibre section, else the drawing section of its member model), straight
// between its moved end nodes or curved by its end values; the joints; the
// walls with their openings; the floor slabs. Kept between frames, so that
// a repaint allocates only when the model or the division count grows.
// A mode picture is the moved frame with the mode vector as the node
// values and the mode's time factor as their magnification.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "appkit/logic/solid_scene.h"
#include "appkit/logic/structure_drawing.h"
#include "presenter/shell/result_store.h"
#include "presenter/solid/panels.h"
#include "presenter/solid/response_members.h"
#include "presenter/solid/solid_settings.h"

namespace dynview {

// What the scene reads of a presenter's model besides the display model:
// where each member's fibre values lie in a step row (4 x members: first,
// second, third offset, the bar flag), the fibre parts (3 values and 2
// limits each), the arbitrary models' part kinds and lengths ([20][100]),
// and the output switches of the fibre and item values.
struct SolidModelSource {
    const dyn::disp::StaticDisplayModel* model = nullptr;
    const Matrix1<std::int32_t>* member_fibre_offset = nullptr;
    std::span<const std::array<float, 3>> fibre_part_values;
    std::span<const std::array<float, 2>> fibre_part_limits;
    std::span<const std::int32_t> arbitrary_kinds;
    std::span<const float> arbitrary_lengths;
    std::int32_t fibre_output_kind = 0;
    std::int32_t item_output_flag = 0;
    std::int32_t arbitrary_fibre_max = 3;
};

// Dynview's store as the scene's source.
SolidModelSource solid_source_of(const DynResultStore& store);

struct SolidFrameRequest {
    const dyn::disp::ViewParameters* view = nullptr;
    Point3 target{};
    float fit_scale = 0.003f;                 // the window's fit (appkit::gl_solid_fit)
    const SolidDrawSettings* settings = nullptr;   // the set in use (scales)
    const dyn::disp::SectionDrawSettings* sections = nullptr;   // always the stored set's
    std::int32_t step = 0;                    // drawn step; 0 the undeformed frame
    std::span<const float> node_values;       // 3 per node at the step; empty undeformed
    std::span<const float> end_values;        // 12 per member at the step; empty: straight members
    bool curved = false;
    std::int32_t divisions = MEMBER_DIVISIONS_START;
    const StationTables* tables = nullptr;    // filled for `divisions`
    float magnification = 1.0f;               // of the node values
    // Of the end values: the curved members always follow the displacements,
    // whatever result the node values are; none: `magnification`.
    std::optional<float> end_magnification;
    // The components of the node values kept (0 all, 1 x, 2 y, 3 z, 4
    // none), for the members and the walls alike.
    int direction = 0;
    // The window's member-group filter (group_display 1: only the groups
    // flagged visible); none or 0: every member.
    const appkit::PresentationSettings* groups = nullptr;
    int draw_type = 0;
    bool transparent = false;
    bool joints = false;
    std::span<const std::int32_t> cut;        // 1 per member (1-based at [m - 1]); empty: no cut
    // The plastic states of the step, 5 per member (hinge positions 1 ... 5
    // at [5 (m - 1) + k]); each plastic position is marked over its zone.
    // Empty: no zones.
    std::span<const std::int32_t> hinge_states;
    // The fibre pictures inside see-through members: shown (else bars and
    // items plain, no cells), their mode (1 cells and bars, 2 cells, 3 bars
    // and items) and the step's row of fibre stresses (empty: no values).
    bool interiors = true;                    // false: a mode picture, which shows none
    bool fibre_shown = false;
    std::int32_t fibre_mode = 0;
    std::span<const float> fibre_values;
    std::int32_t stress_colour_reversed = 0;
    // The program's rules for a member's solid beyond its fibre section.
    appkit::SolidShapeRules rules{};
    // While a member's stress-strain history is set up (one_member_solid)
    // only only_member (1-based) keeps its solid: every other one is a line,
    // all of them while no member is picked (0).
    bool one_member_solid = false;
    std::int32_t only_member = 0;
    // Plastic states the material table does not name: marked as member
    // plastic, or (false) not marked at all.
    bool mark_unnamed_states = true;
    // A curved solid circle keeps its end faces while see-through (true),
    // or shows its side only.
    bool see_through_circle_caps = false;
};

class SolidFrame {
public:
    // The members, joints, walls and slabs of `r`.
    void gather(const SolidModelSource& source, const SolidFrameRequest& r);
    void gather(const DynResultStore& store, const SolidFrameRequest& r) { gather(solid_source_of(store), r); }
    // The opaque pass: members (with the interiors of see-through members,
    // coloured through `colours`; none without) and joints; the translucent
    // pass: walls and slabs (blended by the caller).
    void draw_opaque(appkit::SolidEmitter& e, CellColourSink* colours = nullptr);
    void draw_translucent(appkit::SolidEmitter& e);

    const std::vector<SolidMemberInput>& members() const { return members_; }
    const std::vector<WallInput>& walls() const { return walls_; }
    // The member scene of the last gather (its step and magnifications).
    const ResponseSceneInput& scene() const { return scene_; }

private:
    std::vector<SolidMemberInput> members_;
    std::vector<std::array<float, 12>> own_records_;
    appkit::SolidSettings shape_settings_;
    std::vector<WallInput> walls_;
    std::vector<OpeningGroup> groups_;
    std::vector<Opening> openings_;
    std::vector<SlabInput> slabs_;
    ResponseSceneInput scene_;
    InteriorScene interior_scene_;
    FibreModel fibre_model_;
    std::vector<float> fibre_parts_;
    PanelSceneInput panels_;
    ResponseWork work_;
    PanelWork panel_work_;
    bool joints_ = false;
};

// Whether member m (1-based) is on the cut: always when `cut` is empty.
inline bool on_cut(std::span<const std::int32_t> cut, int m)
{
    return cut.empty() || (m >= 1 && std::size_t(m) <= cut.size() && cut[std::size_t(m - 1)] != 0);
}

}  // namespace dynview
