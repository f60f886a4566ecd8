// presenter/graphs/mode_data.h, namespace dynview
// CDynviewmode: what a result window holds of the eigenvalue analysis: the
// mode table of the mode window (natural periods, or participation factors)
// or the shape of one chosen mode, and the options of the participation
// graphs. A table load replaces a shape and a shape load a table; each
// load starts from nothing, so a failed load leaves no half-filled data.
#pragma once

#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/graphs/mode_graph.h"
#include "presenter/shell/result_values.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

// What a load reports.
enum ModeLoad : int {
    MODE_LOADED = 0,
    MODE_NOT_READ = 1,      // the file is missing, or the mode or output is not in it
    MODE_NO_MEMORY = 2,     // the arrays could not be had ("Sorry! Memory allocation failure.")
    MODE_NO_MODES = -1,     // a table of 0 modes: nothing loaded
};

// The sources of a mode shape.
enum ModeSource : int { MODE_REAL = 0, MODE_MID_ANALYSIS = 1, MODE_COMPLEX = 2 };

class CDynviewmode {
public:
    // The number of modes of omeg_d; -1 when it is not part of the case or
    // cannot be read (a first line that does not read then named in
    // `fault`: the file, the record and what it was expected to hold).
    static int GetModeCount(const dyn::ResultCase& files, std::string* fault = nullptr);

    // LoadModeData  The table of n modes: type 0 the periods, frequencies
    // and damping factors, 1 the participation factors. A fresh table is
    // shown by mode number, all directions, automatic axis. A value the
    // graphs cannot show (result_values.h) is left out as 0, the extremes
    // taken over the rest, and the first one noted in `unshowable`. MODE_NO_MODES
    // for n = 0 (the object unchanged); MODE_NOT_READ when omeg_d cannot be
    // read (no table then); MODE_NO_MEMORY.
    int LoadModeData(const dyn::ResultCase& files, int n, int type);

    // LoadModeShape  The shape of `mode` (nodes x 3 floats): source 0 from
    // omeg_d and mode_d, 1 from output `output` (1-based) of T_Eign, 2 the
    // real and imaginary parts from C_Eign. MODE_NOT_READ also for any other
    // source; MODE_NO_MEMORY.
    int LoadModeShape(const dyn::ResultCase& files, int node_count, int mode, int source, int output);

    float ModeFrequency() const { return omega / 6.283185f; }
    float ModePeriod() const { return omega == 0.0f ? 0.0f : 6.283185f / omega; }
    float SinFactor(float t, float a) const;
    float DampedCosFactor(float t, float a) const;
    float DampedSinFactor(float t, float a) const;

    void SetGraphOptions(int x_axis, int direction, int user_max_on, float user_max);

    // Draw  The caption and the graph of the table in a client area; the
    // graph's drawn flag (0 without a table, without room or for an axis
    // choice outside 0..2).
    int Draw(appkit::Canvas& c, int width, int height);
    // The graph of the table on paper, in the print frame of the page (the
    // print forms of mode_graph.h); its drawn flag.
    int PrintGraph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame);
    // The caption of the loaded table, with its stage.
    std::string Caption() const;
    // The title of the printed page: the period table's, or that of the
    // participation graph's horizontal axis (empty for another axis).
    std::string PrintTitle() const;

    bool has_table() const { return table_loaded; }
    bool has_shape() const { return shape_loaded; }

    // 0 the period table, 1 the participation factors; after a shape load
    // the mode number.
    int selector = 0;
    int count = 0;                  // modes of the table; 3 x nodes of a shape
    // The analysis stage of the table: the number of omeg_d's tables, whose
    // last the readers take (2, the second stage's, after an eigenvalue
    // run); 0 unknown. The caption and the print title name it.
    int stage = 0;
    float max[6] = {};
    float omega = 0.0f, damping = 0.0f;
    ParticipationOptions options;
    int drawn = 0;
    ModeGraphGeometry geometry;
    // The first value of the last table or shape load left out, if any.
    std::optional<UnshowableValue> unshowable;
    // Where a table load that read nothing found omeg_d damaged (the file,
    // the record, what it was expected to hold); empty otherwise.
    std::string fault;
    std::vector<float> data;        // the table (5 x count), or the shape
    std::vector<float> data2;       // the imaginary part of a complex shape

private:
    std::vector<float> column(int k) const;   // column k of the table, one value a mode
    void leave_out_of_table(const dyn::ResultCase& files);
    PeriodTable period_table() const;
    ParticipationTable participation_table() const;
    bool table_loaded = false;
    bool shape_loaded = false;
};

}  // namespace dynview
