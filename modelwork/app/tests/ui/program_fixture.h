// modelwork/app/tests/ui/program_fixture.h
// Modelwork started on the example case as main starts it: the Program
// loaded from the hand-off file, the main frame of the program's own
// tables and the frame's commands and bars.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "modelwork/app/tests/example_case.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "platform/recio/recio.h"

namespace mw::app::test {

struct ProgramOnExample : testing::Test {
    void SetUp() override
    {
        const auto dir = testkit::scratch();
        example_case(dir);
        program.reference_db = (dir / "vardo_db.sqlite").string();
        start_up(program);
        ASSERT_EQ(program.status, 0) << program.message;
        frame = std::make_unique<ui::MainFrame>(frame_spec());
        program.frame = frame.get();
        program.wire_frame();
    }
    void TearDown() override
    {
        frame.reset();
        (void)recio::try_close(76);
    }
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

}  // namespace mw::app::test
