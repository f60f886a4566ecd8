// reportgen/app/ui/program.h, namespace rg::app
// The reporter as a program: the case read from the hand-off file before
// any window exists, the SDI frame with its menus and the tool bar button
// that opens the report menu, and the one view. The frame closes when the
// menu is ended; finish() then writes the case control file back.
#pragma once

#include <memory>

#include "platform/ui/frame.h"
#include "reportgen/app/ui/report_case.h"
#include "reportgen/app/ui/reportgen_view.h"

namespace rg::app {

// The tool bar command that shows the report menu.
inline constexpr int ID_REPORT_MENU = 32776;

class ReportgenProgram {
public:
    ReportgenProgram();
    ~ReportgenProgram();
    ReportgenProgram(const ReportgenProgram&) = delete;
    ReportgenProgram& operator=(const ReportgenProgram&) = delete;

    ReportCase& report_case() { return case_; }
    ui::MainFrame& frame() { return *frame_; }
    ReportgenView& view() { return *view_; }
    // Writes the case control file back (once); false when that failed.
    bool finish();
    // Clears the case's program-started mark as the program ends, last on
    // its way out; a case whose control file was never read has no mark to
    // clear and nothing is said of it. False with a message when it failed.
    bool release_start();
    // True when the user closed a box of the start-up with its close box:
    // the program ends without showing its frame.
    bool closed_at_start() const { return closed_at_start_; }

private:
    ReportCase case_;
    bool closed_at_start_ = false;
    std::unique_ptr<ui::MainFrame> frame_;
    ReportgenView* view_ = nullptr;
};

}  // namespace rg::app
