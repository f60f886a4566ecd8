// presenter/section/section_content.h, namespace dynview
// What a section window holds and draws: one member section at a time, as
// a colour map of its fibre stresses (subkind 0), the stress history of one
// fibre (1), its stress-strain curve or a spring's force curve (2), the
// section prism in 3-D with a stress arrow per fibre (3), or a
// force-deformation curve (4). The loads copy a section's values out of the
// result store; the drawings decide against the kit's Canvas, so that the
// window, the printer and the tests draw the same picture.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/fibre_graphs.h"
#include "display/display_model.h"
#include "presenter/frame/projection.h"
#include "presenter/section/fibre_data.h"
#include "presenter/section/general_section.h"
#include "presenter/section/section_geometry.h"
#include "presenter/section/section_picture.h"
#include "presenter/section/stress_colour.h"

namespace dynview {

struct DynResultStore;

// SectionSubkind: the picture a section window shows.
enum SectionSubkind : int {
    SECTION_NOTHING = -1,       // a window assigned, nothing loaded
    SECTION_COLOUR_MAP = 0,
    SECTION_STRESS_HISTORY = 1,
    SECTION_STRESS_STRAIN = 2,
    SECTION_ARROWS = 3,
    SECTION_FORCE_CURVE = 4,
};

inline constexpr int SECTION_FIBRE_MAX = 2000;
inline constexpr const char* ALLOCATION_FAILURE_TEXT = "Sorry! Memory allocation failure.";

// The section shape a dispatcher draws: the spring section whenever the
// section is one, else by the shape code (plus 0.5, truncated) and the
// cover switch of a rectangle.
enum class SectionShape { none, spring, table, pipe, box_tube, h_shape, rect, rect_cover, circular };
SectionShape section_shape(int is_spring, const std::array<float, 20>& shape);

// READ_MEMBER_FIBRE_SECTION  Section model `section` (1-based) of the fibre
// section file as the store holds it: its 20 shape values, the position
// (h, v) of each of its parts (fibres) from entry 1 and the two stress
// limits of each (from entry 0). A spring section (is_spring 1 or 2) places
// spring k at the centre of cell code(k) of the 60 x 10 placeholder grid
// of 3 x 2 cells. status 1 when the section is not in the store or has more
// than SECTION_FIBRE_MAX parts; nothing is changed then.
void READ_MEMBER_FIBRE_SECTION(const DynResultStore& store, const std::int32_t& section, const std::int32_t& is_spring,
                               std::span<const std::int32_t> spring_codes, std::array<float, 20>& shape,
                               std::vector<SectionPoint>& fibre_positions, std::vector<StressLimits>& limits,
                               std::int32_t& status);

// The same from a display model and the fibre parts of its sections
// (3 values and 2 limits each).
void READ_MEMBER_FIBRE_SECTION(const dyn::disp::DisplayModel& model, std::span<const std::array<float, 3>> part_values,
                               std::span<const std::array<float, 2>> part_limits, const std::int32_t& section,
                               const std::int32_t& is_spring, std::span<const std::int32_t> spring_codes,
                               std::array<float, 20>& shape, std::vector<SectionPoint>& fibre_positions,
                               std::vector<StressLimits>& limits, std::int32_t& status);

// The store's tables in the form of the fibre kernels.
FibreTables fibre_tables_of(const DynResultStore& store);

// What the loads read of a presenter's results: the fibre tables, the
// fibre history (its offsets pointing into `offsets`, so a source is
// filled in place and not copied), the model of the fibre and special
// sections, the fibre parts and the interval of the stored steps.
struct SectionSource {
    FibreTables tables;
    std::vector<std::int32_t> offsets;
    FibreHistory history;
    const dyn::disp::DisplayModel* model = nullptr;
    std::span<const std::array<float, 3>> part_values;
    std::span<const std::array<float, 2>> part_limits;
    float step_interval = 1.0f;
    SectionSource() = default;
    SectionSource(const SectionSource&) = delete;
    SectionSource& operator=(const SectionSource&) = delete;
};
void section_source_of(const DynResultStore& store, SectionSource& source);

// Print settings the print forms read.
struct SectionPrintStyle {
    int graph_line_width = 1;    // axes and grids
    int member_line_width = 1;   // curves and arrows
    int colour_printing = 0;     // 1: colours on paper
    int colour_active = 0;       // 1: the window's colour key in effect
    int line_unit = 10;          // pixels of one line of the page font
    ui::Font font;               // the page font
    int white_ground = 0;        // 1: printed on the paper's white, so graphs' axes and grids stay dark
};

class SectionContent {
public:
    // ---- what the loads set ----
    ViewTransform view_transform{};
    int subkind = SECTION_COLOUR_MAP;
    float disp_scale = 100.0f;      // section-centre displacement in the 3-D picture
    float arrow_scale = 0.02f;      // arrow length unit per stress unit
    int position = 0;
    int title_member = 0;
    int member = 0;
    int fibre = 0;                  // 1-based
    int fibre_count = 0;
    int is_spring = 0;              // 0 fibres, 1 springs of the file, 2 hinge springs
    int spring_count = 0;
    std::array<int, 6> spring_code{};
    int curve_units = 1;            // spring curves: 1 force and displacement, else moment and rotation
    std::array<float, 20> shape{};
    std::vector<SectionPoint> fibre_pos;   // entry 0 unused
    std::vector<StressLimits> limits;      // from entry 0
    std::vector<float> values;             // subkinds 0, 3: a row of fibre_count a step; else one a step
    std::vector<float> strains;
    std::vector<float> centre_disp;        // three a step
    int value_rows = 0;                    // rows of `values` (steps)
    int step_count = 0;
    float end_time = 0, inv_step_count = 0, inv_dt = 0;
    float max_stress = 0, max_strain = 0;
    int ring_subdivision = 4;
    WindowPoint offset{};                  // of the 3-D picture, moved by a drag
    WindowPoint print_offset{};

    // The 3-D picture looks from `eye_direction` (a model direction, not
    // 0) and is scaled at its next full drawing so that the prism fills
    // the window: the case's start scale is made for the whole frame, not
    // for one section.
    Point3 eye_direction{1.0f, -1.0f, 0.6f};
    bool fit_view = true;
    // The 3-D picture's own view as the fit and the drags leave it: the
    // turn added to the eye direction, the projection's scale (0 until the
    // first fit) and the pan centre that `offset` follows. A fit starts
    // them anew.
    std::array<float, 3> view_angles{};
    float view_scale = 0.0f;
    std::array<float, 2> pan_centre{};
    // One mouse move of a drag in the 3-D picture, previous minus current
    // position in pixels: mode 0 turns (angle 1 += 0.01 dx, angle 2 -=
    // 0.01 dy), 1 turns about the line of sight (angle 3 -= 0.01 (dx + dy)),
    // 2 pans with the mouse (the centre by -dx, -dy), 3 pans by a tenth of
    // that, any other mode scales (the scale less 0.002 (dx + dy) times the
    // fitted scale, never down to 1e-6). Nothing before the first fit.
    void DragView(int mode, int dx, int dy);

    // ---- layout of the last drawing ----
    int left = 0, top = 0, right = 0, bottom = 0;   // client rectangle
    int cursor_on = 0;
    int half_width = 0, half_height = 0;
    float picture_scale = 0;
    int origin_x = 0, origin_y = 0;
    float x_scale = 0, y_scale = 0;
    float cursor_time = -1.0f, cursor_value = 0, cursor_stress = 0;
    int repaint_all = 0;
    float slice_depth = 0;

    // ---- geometry ----
    std::vector<SectionPoint> outline;
    std::vector<OutlineEdge> edges;
    int outline_count = 0, edge_count = 0, outline_count2 = 0;
    // The message of the last refused load, when it has one.
    const char* message = nullptr;

    // Loads from the result store (dt the stored step interval). 0 ready,
    // -1 refused; the message of a failed allocation goes to `message`.
    int LoadSectionStress(const DynResultStore& store, int member_number, int section_position, int kind,
                          int fibre_number);
    int LoadFibreStress(const DynResultStore& store, int member_number, int section_position, int kind,
                        int fibre_number);
    int LoadSectionStress(const SectionSource& source, int member_number, int section_position, int kind,
                          int fibre_number);
    int LoadFibreStress(const SectionSource& source, int member_number, int section_position, int kind,
                        int fibre_number);

    // Completes a history that a caller has read from a member fibre file.
    // TakeSectionHistory: `values` holds `rows` rows of `per_step` fibre
    // stresses and `centre_disp` three values a row; the section is model
    // `section` of `model` with its fibre parts, and the 3-D picture gets
    // its outline and is fitted to the window anew. TakeFibreHistory:
    // `values` and `strains` hold one value a row, with their largest
    // absolute values. dt the step interval. 0 ready; -1 when no row was
    // read or the model has no such section.
    int TakeSectionHistory(const dyn::disp::DisplayModel& model, std::span<const std::array<float, 3>> part_values,
                           std::span<const std::array<float, 2>> part_limits, int section, int per_step, int rows,
                           float dt);
    int TakeFibreHistory(int rows, float dt, float largest_stress, float largest_strain);

    // The x variable is the load step of a static analysis rather than
    // time: captions name the load step, the stress history runs from the
    // origin with the value of step j at j, and the step marker stays on
    // at the last step. The callers' `time` is then the load-step number.
    bool load_steps = false;
    // With load_steps, the solver's load steps per stored step: captions
    // name stored step s by load step s times it.
    int load_step_interval = 1;

    // The window's picture at full (background, then the subkind's
    // picture), on a canvas `width` x `height`.
    void Draw(appkit::Canvas& c, int width, int height);
    // The step frame of subkinds 0 and 3 (background and the step's
    // picture); `step_number` is the clock's 1-based step.
    void DrawStepFrame(appkit::Canvas& c, int width, int height, int step_number, float time);
    // The step cursor of subkinds 1, 2 and 4, drawn onto the window's
    // picture: the previous mark inverted away, the new one inverted in.
    void DrawCursor(appkit::Canvas& c, int width, int height, int step_number, float time, bool first_step);
    // The print form inside `frame` (left, right, top, bottom) for the
    // 0-based `step`, magnified by `print_scale`; nothing for subkind -1.
    void PrintSection(appkit::Canvas& c, const FrameRect& frame, int step, float time, float print_scale,
                      const SectionPrintStyle& style);

    // The 1-based fibre (spring) nearest to window point (x, y) in the
    // picture drawn last; 1 when none is near.
    int PickFibre(int x, int y) const;
    // Window positions of fibres 1 ... F (springs of a spring section) in
    // the picture drawn last.
    std::vector<WindowPoint> fibre_window_points() const;

private:
    struct MapGeometry;
    float prism_depth() const;
    void build_map(MapGeometry& g) const;
    bool has_row(int step) const;
    float value_at(int step, int i) const;
    void draw_map_screen(appkit::Canvas& c);
    void draw_map_step(appkit::Canvas& c, int step, float time);
    void draw_arrows(appkit::Canvas& c, int step, float time, bool screen_only);
    void build_outline();
    int projected_count() const;
    void fit_prism_view();
    void rebuild_view();
    void project_outline(const FrameRect& frame, const Point3& plane, float scale, std::vector<float>& out) const;
    void take_layout(const appkit::FibreGraphLayout& g);
    void draw_curve(appkit::Canvas& c, bool print, const FrameRect& frame, const SectionPrintStyle* style);
    void draw_history(appkit::Canvas& c, bool print, const FrameRect& frame, const SectionPrintStyle* style);
    void print_map(appkit::Canvas& c, const FrameRect& frame, int step, float time, const SectionPrintStyle& style);
    void print_arrows(appkit::Canvas& c, const FrameRect& frame, int step, float time, float print_scale,
                      const SectionPrintStyle& style);

    // The caption of 0-based `step` at `time` on the screen or on paper;
    // the static presenter's load step takes five places where `wide`,
    // four elsewhere.
    std::string step_caption(bool print, int step, float time, bool wide) const;

    const dyn::disp::DisplayModel* model_ = nullptr;   // the model of the last load (special sections)
    float table_depth_ = 0;
    float fitted_scale_ = 0;   // the scale of the last fit, what the scaling drag goes by
};

// The section window's time labels.
inline constexpr const char* STEP_LABEL_FORMAT = "Time:[%6.2f]sec.  ";
inline constexpr const char* PRINT_LABEL_FORMAT = "Time:[%7.3f]sec.  ";

}  // namespace dynview
