// reportgen/app/ui/report_pages.h, namespace rg::app
// The report pages as one print job: a page drawer makes the sheets of its
// page, each a drawing on the page frame, and ReportJob, a ui::Printable,
// gives them to the print, the print preview and the PDF file as pages
// 1..n of a single job (the layer begins and ends the job once). A job can
// keep the texts every sheet wrote, for a test to read.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/print.h"
#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/logic/frame_figure.h"
#include "reportgen/app/logic/plasticity_report.h"
#include "reportgen/app/logic/story_maxima.h"
#include "reportgen/app/ui/page_frame.h"
#include "reportgen/core/dampers.h"

namespace rg::app {

struct ReportCase;

using SheetDrawer = std::function<void(ReportPainter&)>;

class ReportJob : public ui::Printable {
public:
    ReportJob() = default;
    explicit ReportJob(std::vector<SheetDrawer> sheets) : sheets_(std::move(sheets)) {}
    int sheets() const { return static_cast<int>(sheets_.size()); }
    // Keeps the texts of each sheet drawn into `texts` (one entry a page
    // drawn, in order); nullptr stops it.
    void record(std::vector<std::vector<PageText>>* texts) { texts_ = texts; }

    bool prepare_printing(ui::PrintInfo& info) override;
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

private:
    std::vector<SheetDrawer> sheets_;
    std::vector<std::vector<PageText>>* texts_ = nullptr;
};

// The report page kinds (ReportPage) the program prints.
enum ReportPageKind : int {
    PAGE_NONE = 0, PAGE_EIGEN_TABLE = 1, PAGE_DRIFT_TABLE = 2, PAGE_SHEAR_TABLE = 3, PAGE_RESPONSE_TABLE = 4,
    PAGE_SHEAR_MODE = 5, PAGE_GRAPHS = 6, PAGE_QDELTA = 7,
    PAGE_DAMPER_TABLE = 8, PAGE_WAVE_SPECTRA = 9, PAGE_PLASTICITY_STORIES = 13, PAGE_PLASTICITY_MEMBERS = 14, PAGE_PLASTICITY_HISTORY = 15,
    PAGE_PLAN_ELEVATION = 12, PAGE_SHEAR_PLASTICITY_STORIES = 16, PAGE_SHEAR_PLASTICITY_MEMBERS = 17, PAGE_SHEAR_PLASTICITY_HISTORY = 18,
};

// report_document_name  The name a report's print goes by: the title of
// its preview and of the PDF file a print without a printer proposes, so
// that each report is offered a file of its own. Pages by ReportPageKind,
// the frame figures by their print pages (10 the response figure, 11 the
// mode figure); "" for no report.
std::string report_document_name(int page);

// DrawEigenTable  Page 1: the natural periods and participation factors
// of the first `shown` modes (at most the case's modes), 30 modes a sheet.
std::vector<SheetDrawer> DrawEigenTable(const ReportCase& c, int shown);

// What the story drift and story shear pages show: the story names
// (story 0 the lowest), the choice the dialog's print button computed for
// (direction 0 X or 1 Y, scope 0 the whole direction or 1 one grid line,
// the grid line 1-based, the comment) and the core's maxima per story from
// index 0: the drift reciprocal, the largest drift [cm] and its step; the
// largest shear [kN], its coefficient and its step; the weight above the
// first floor [kN]. A step k prints at the clock's time (k − k0)·dt.
// The sheets keep references: the case and the page outlive the job.
struct StoryTablePage {
    std::vector<std::string> story_names;
    std::vector<std::string> x_line_names, y_line_names;
    int direction = 0, per_line = 0, line = 0;
    std::string comment;
    std::vector<float> drift_ratio_r, d_story_max, d_story_step;
    std::vector<float> q_story_max, q_story_coef, q_story_step;
    float w_total_above_1f = 0.0f;
    bool shears_written = true;   // false: the shear cells say so, no zeros
    StepClock clock;
    int n_story() const { return static_cast<int>(story_names.size()); }
};

// DrawDriftTable  Page 2: per story the largest drift angle, drift and its
// time, top story first, 31 rows a sheet, each later sheet beginning with
// the story that ended the one before.
std::vector<SheetDrawer> DrawDriftTable(const ReportCase& c, const StoryTablePage& t);
// DrawStoryShearTable  Page 3: per story the largest shear, its coefficient
// and its time on the sheets of page 2, and after story 0 on a sheet with
// room the merged row of the weight above the first floor.
std::vector<SheetDrawer> DrawStoryShearTable(const ReportCase& c, const StoryTablePage& t);

// What the plan and elevation page shows: the dialog's figure and number
// switches, the figure it selected, and the names of the stories and lines.
struct PlanElevationPage {
    FrameFigure figure;
    bool node_numbers = false, member_numbers = false;
    std::vector<std::string> story_names, x_line_names, y_line_names;
};

// DrawPlanElevation  Page 12: the figure's members as lines between their
// end nodes with the nodes marked, the model's centre at the page centre
// and its whole extent in 60 % of the page, the marked grid lines and
// stories named at the left and bottom edges; drawn in device units, y
// downwards, its pens, fonts and offsets those of a 600-dpi printer in
// proportion to the device's. No figure chosen: a blank page.
std::vector<SheetDrawer> DrawPlanElevation(const ReportCase& c, const PlanElevationPage& t);

// What the shear-type mode figure shows: the mode number, the floor names
// (level 0 the base), the story heights [cm] and the mode's value at each
// level 0..N.
struct ModeFigurePage {
    int mode = 0;
    std::vector<std::string> floor_names;
    std::vector<float> story_height;
    std::vector<float> D_mode;
};

// DrawShearModeFigure  Page 5: the mode's values over the floor levels in a
// box whose half width spans the first multiple of 5 above the largest
// |value|, a marker at every level.
std::vector<SheetDrawer> DrawShearModeFigure(const ReportCase& c, const ModeFigurePage& t);

// What the response-maximum graphs show: the floor names (level 0 the
// base), the story heights [cm], the dialog's direction, scope, grid line,
// comment and axis maxima (0: from the data; drift angle, acceleration
// [gal], moment [kN·m], shear [kN]) and the maxima its print button
// computed; the base level's acceleration is drawn as the input wave's
// largest, `base_acceleration`.
struct GraphPage {
    std::vector<std::string> floor_names;
    std::vector<float> story_height;
    std::vector<std::string> x_line_names, y_line_names;
    int direction = 0, per_line = 0, line = 0;
    std::string comment;
    std::array<float, 4> axis_max{};
    GraphMaxima maxima;
    float base_acceleration = 0.0f;
};

// DrawResponseMaxGraphs  Page 6: four charts over the height, the story
// drift angle and the floor acceleration above, the overturning moment and
// the story shear below, each on its automatic or chosen axis.
std::vector<SheetDrawer> DrawResponseMaxGraphs(const ReportCase& c, const GraphPage& t);

// What the floor response table shows: the floor names (level 0 the base),
// the direction (0 X, 1 Y, 2 Z) and comment of the dialog's print button
// and the floor maxima it computed. A step k prints at |(k − k0)·dt|.
struct FloorTablePage {
    std::vector<std::string> floor_names;
    int direction = 0;
    std::string comment;
    FloorMaxima maxima;
    StepClock clock;
    int n_level() const { return static_cast<int>(maxima.acc.size()); }
};

// DrawResponseMaxTable  Page 4: per floor level, roof first, the largest
// acceleration, velocity and displacement with their times, 30 levels a
// sheet, every level down to the base printed.
std::vector<SheetDrawer> DrawResponseMaxTable(const ReportCase& c, const FloorTablePage& t);

// What the damper table shows: the floor names (level 0 the base), the
// comment and the damper maxima of the dialog's print button, the story
// count N and the step clock.
struct DamperTablePage {
    std::vector<std::string> floor_names;
    int n_story = 0;
    std::string comment;
    rg::DamperMaxima maxima;
    StepClock clock;
};

// DrawDamperTable  Page 8: per floor level, roof first, the largest
// relative velocity and displacement of the dampers of the story above it
// with their times ("－" for a level without dampers and for the roof), on
// the sheets of page 2 counted from the roof.
std::vector<SheetDrawer> DrawDamperTable(const ReportCase& c, const DamperTablePage& t);

// What the plasticity pages show: the dialog's choice (form, direction,
// grid line, limit, function, member and position; shear for the
// shear-type members' dialog), its comment, the grid-line names and the
// work the print button filled.
struct PlasticityMembersPage {
    PlasticityChoice choice;
    std::string comment;
    std::vector<std::string> x_line_names, y_line_names;
    PlasticityWork work;
    float dt = 0.0f;   // time between stored steps [s], for the history
};

// DrawPlasticityAllFrames  Page 13 (forms 0 and 1): per floor level, roof
// first, the largest plasticity ratio with its time, member and position,
// the largest cumulative ratio and the largest count, of the columns, beams
// and braces, as three ruled tables running on to sheets of 50 rows.
std::vector<SheetDrawer> DrawPlasticityAllFrames(const ReportCase& c, const PlasticityMembersPage& t);

// DrawPlasticityHistory  Page 15 (form 4): the time histories of one
// member position in five stacked graphs: its plasticity ratio and
// cumulative ratio over zero, εx/εp, Φy/Φyp and Φz/Φzp about zero, each on
// the axis NICE_SCALE_REPORT picks, with second ticks and labels.
std::vector<SheetDrawer> DrawPlasticityHistory(const ReportCase& c, const PlasticityMembersPage& t);

// The shear-type members' pages, as 13, 14 and 15 with their own title,
// header lines and columns: DrawShearMemberPlasticity page 16 (one table,
// a row a story, no roof), DrawShearPlasticityMembers page 17 (class 6
// only, no position column), DrawShearPlasticityHistory page 18 (four
// graphs). They read the choice's shear flag as the dialog set it.
std::vector<SheetDrawer> DrawShearMemberPlasticity(const ReportCase& c, const PlasticityMembersPage& t);
std::vector<SheetDrawer> DrawShearPlasticityMembers(const ReportCase& c, const PlasticityMembersPage& t);
std::vector<SheetDrawer> DrawShearPlasticityHistory(const ReportCase& c, const PlasticityMembersPage& t);

// DrawPlasticityMembers  Page 14: the members the table keeps, class by
// class (columns, x beams, y beams, braces), each row its number, the
// position and grid lines of its maximum ratio, the ratio and its time, the
// largest cumulative ratio and count; 50 rows a continued sheet.
std::vector<SheetDrawer> DrawPlasticityMembers(const ReportCase& c, const PlasticityMembersPage& t);

}  // namespace rg::app
