// statview/graphs/static_panel.cpp, namespace statview
#include "statview/graphs/static_panel.h"

#include <algorithm>

#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "structure/control/static_control_readers.h"
#include "statview/shell/scontl_stages.h"

namespace statview {

namespace {

// Gathers the static analysis parameters into a StaticPanelData and writes them as a block of text
// lines on a printed page. The reader combines the stages of "scontl", kept between calls in a
// static copy, with the file list of the present case. The printer works from that struct alone,
// so the reader must fill it first. Sections without data take no line, and the returned count
// tells how many lines were used.
constexpr int KIND_STRUCT = 1, KIND_SLOAD1 = 3, KIND_SLOAD2 = 4, KIND_INIDIS = 16;

// ": " and a file name up to its first blank, at most its 50 bytes.
std::string file_value(const std::string& name)
{
    const std::string field = name.substr(0, std::min<std::size_t>(name.size(), 50));
    // find gives npos when there is no blank, and min turns that into the whole field: "a.dat  "
    // prints as ": a.dat".
    return ": " + field.substr(0, std::min(field.find(' '), field.size()));
}

}  // namespace

void READ_SCONTL_DETAILS(const dynview::DynCase& c, StaticPanelData& d)
{
    // The stages of the last successful read stand when the file cannot be
    // read now.
    static StaticPanelData last;
    // Interval 1: the steps as the file writes them.
    ScontlStages stages;
    const int err = read_scontl_stages(1, stages);
    StaticPanelData read = last;
    if (err == 0) {
        read.load_rows = std::clamp(stages.load_count, 0, statsolve::MAX_LOAD_STAGES);
        // All 12 slots are copied whatever the count is; load_rows decides how many of them are
        // printed.
        for (std::size_t i = 0; i < 12; ++i) {
            read.load_step[i] = stages.load_steps[i];
            read.ratio_s1[i] = static_cast<float>(stages.load_amps(i + 1, 1));
            read.ratio_s2[i] = static_cast<float>(stages.load_amps(i + 1, 2));
        }
        read.disp_rows = std::clamp(stages.disp_count, 0, statsolve::MAX_DISP_STAGES);
        for (std::size_t i = 0; i < 10; ++i) {
            read.disp_step[i] = stages.disp_stages(i + 1, 1);
            read.disp_node[i] = stages.disp_stages(i + 1, 2);
            read.disp_freedom[i] = stages.disp_stages(i + 1, 3);
            read.disp_ratio[i] = static_cast<float>(stages.disp_amps[i]);
        }
        read.pattern = stages.pattern;
        read.coefficient = static_cast<float>(stages.amp_imperfection);
        // Up to the merge with the file list below, this entry holds only the switch of "scontl".
        read.present[3] = stages.init_imperfection != 0;
        // Saved before the file list is merged in, so `last` keeps the bare switch. After a failed
        // read, that switch is combined with the present case's listing.
        last = read;
    }
    const int kinds[4] = {KIND_STRUCT, KIND_SLOAD1, KIND_SLOAD2, KIND_INIDIS};
    for (std::size_t k = 0; k < 4; ++k) {
        const bool listed = c.files.input_flag(kinds[k]) == 1;
        read.present[k] = k == 3 ? listed && read.present[3] : listed;
        read.names[k] = c.files.name(kinds[k]);
    }
    d = read;
}

int PrintStaticPanel(appkit::Canvas& c, const dynview::PrintPageLayout& page, const StaticPanelData& d)
{
    const int U = page.lineHeight, step = dynview::print_line_step(U);
    const int x = page.print_area[0], V = 12 * U;
    const ui::Font font = dynview::print_value_font(U);
    int y = page.print_area[1], lines = 0;
    // Moves down before anything is written, so the first line stands one step below the top of
    // the print area.
    auto next = [&] {
        y += step;
        ++lines;
    };
    auto put = [&](int at, const std::string& s) { c.text(at, y, s, font, ui::BLACK, ui::WHITE, false); };
    static const char* const files[3] = {"Structure File", "Static load No,1  ", "Static load No,2  "};
    for (std::size_t k = 0; k < 3; ++k)
        if (d.present[k]) {
            next();
            put(x, files[k]);
            put(x + V, file_value(d.names[k]));
        }
    // Kept apart from the loop above because the initial displacement takes two lines, its file
    // and its coefficient.
    if (d.present[3]) {
        next();
        put(x, "Initial displacement(I.D.)  ");
        put(x + V, file_value(d.names[3]));
        next();
        put(x, "Coefficient of I.D.");
        put(x + V, dynview::graph_text(": %8.3f", double(d.coefficient)));
    }
    if (d.load_rows > 0) {
        next();
        put(x, "Parameter for Load Incrimental Method");
        next();
        for (int k = 0; k < 3; ++k) put(x + k * 9 * U, "Step_No.    ratio");
        for (int i = 0; i < d.load_rows && i < 12; ++i) {
            // A new line starts at every third stage: 7 stages break at i = 0, 3 and 6, and stage
            // 5 (i = 4) stands in the middle column of the second line.
            const int k = i % 3;
            if (k == 0) next();
            const std::size_t r = static_cast<std::size_t>(i);
            put(x + k * 9 * U, dynview::graph_text("%3d   %6.3f %6.3f ", d.load_step[r], double(d.ratio_s1[r]),
                                                   double(d.ratio_s2[r])));
        }
    }
    if (d.disp_rows > 0) {
        next();
        put(x, "Parameter for Displacement Incrimental Method");
        next();
        static const char* const patterns[3] = {"Incrimental Pattern [S1]", "Incrimental Pattern [S2]",
                                                "Incrimental Pattern [S1 + S2]"};
        // A pattern outside 0 to 2 leaves this line blank, but it still counts, since next() has
        // already run.
        if (d.pattern >= 0 && d.pattern <= 2) put(x, patterns[d.pattern]);
        next();
        for (int k = 0; k < 2; ++k) put(x + k * 12 * U, "Step_No.   Node    ratio");
        for (int i = 0; i < d.disp_rows && i < 10; ++i) {
            // Two stages to a line here, so 5 stages take 3 lines.
            const int k = i % 2;
            if (k == 0) next();
            const std::size_t r = static_cast<std::size_t>(i);
            put(x + k * 12 * U, dynview::graph_text("%3d     %3d %3d    %5.2f ", d.disp_step[r], d.disp_node[r],
                                                    d.disp_freedom[r], double(d.disp_ratio[r])));
        }
    }
    // With only the structure file and 7 load stages this is 6: one file line, two headings and
    // three rows.
    return lines;
}

}  // namespace statview
