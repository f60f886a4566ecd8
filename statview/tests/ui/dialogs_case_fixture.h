// A fibre cantilever Statrun runs in the test, opened in
// Statview's own frame with one window, for the window tests of the
// commands and windows that read result files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "statview/shell/step_files.h"
#include "statview/tests/logic/data_fixture.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/statview_view.h"

namespace dialogsfix {

using namespace datafix;

inline constexpr int STEPS = 4;

struct CantileverWindow : DataCase {
    // Runs the cantilever in STEPS load steps with the result files
    // `outputs` and opens its case with one window, registered as `kind`
    // when above 0; `rectangle`: its section a rectangle of four cells.
    void open(const std::vector<std::string>& outputs, int kind = 0, bool rectangle = false)
    {
        run_cantilever(dir, STEPS, outputs, rectangle);
        ASSERT_FALSE(HasFatalFailure());
        program.startup = load();
        ASSERT_EQ(program.startup.status, 0);
        frame = std::make_unique<statview::CMainFrame>(program);
        v = statview::open_new_window(program);
        frame->activate(v);
        if (kind > 0) {
            ASSERT_TRUE(v->take_slot(kind));
        }
    }
    // The displacement steps, as a structure window loads them.
    void load_displacements()
    {
        statview::StaticResultStore& s = program.store;
        const int nodes = program.model.model.node_count;
        s.step_disp.assign(statview::step_array_size(STEPS, nodes, statview::NODE_VALUES), 0.0f);
        int state = 0;
        statview::READ_STEP_RECORD_STATIC(program.startup.c, 1, s.step_disp, state, 0, nodes, s.steps_loaded);
        ASSERT_EQ(state, 0);
        for (int k = 0; k < STEPS; ++k) {
            state = 1;
            statview::READ_STEP_RECORD_STATIC(program.startup.c, 1, s.step_disp, state, k, nodes, s.steps_loaded);
        }
        state = -1;
        statview::READ_STEP_RECORD_STATIC(program.startup.c, 1, s.step_disp, state, 0, nodes, s.steps_loaded);
        s.disp_loaded = true;
        v->loaded_steps = STEPS;
    }
    void TearDown() override
    {
        frame.reset();
        DataCase::TearDown();
    }
    statview::Program program;
    std::unique_ptr<statview::CMainFrame> frame;
    statview::CDynviewView* v = nullptr;
};

}  // namespace dialogsfix
