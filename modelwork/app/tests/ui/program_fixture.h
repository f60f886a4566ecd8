// modelwork/app/tests/ui/program_fixture.h
// Modelwork started on the example case as main starts it: the Program
// loaded from the hand-off file, the main frame of the program's own
// tables and the frame's commands and bars.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "modelwork/app/tests/example_case.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/control/design_readers.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace mw::app::test {

struct ProgramOnExample : testing::Test {
    void SetUp() override
    {
        const auto dir = testkit::scratch();
        example_case(dir, example);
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
    // The example the program starts on (a fixture of another sets it in
    // its constructor).
    std::string example = "frame3";
    Program program;
    std::unique_ptr<ui::MainFrame> frame;
};

// Two natural modes over every node of the loaded model, registered in
// the case as "omeg_d.out" and "mode_d.out": mode 1 moves x in proportion
// to the node number at 4 rad/s, mode 2 y at 9 rad/s.
inline void write_two_modes(Program& program)
{
    mw::ModelCase& c = program.model_case;
    const int nodes = program.store->counts.n_node;
    std::string omeg, mode;
    for (int table = 0; table < 2; ++table) {
        omeg += recio::format("(2I6)", 2, nodes) + "\n MODE OMEGA T H BX BY BZ\n";
        omeg += recio::format("(I5,6E16.8)", 1, 4.0, 1.5707963, 0.02, 1.0, 0.0, 0.0) + "\n";
        omeg += recio::format("(I5,6E16.8)", 2, 9.0, 0.6981317, 0.02, 0.0, 1.0, 0.0) + "\n";
    }
    // The blocks of both analysis segments, segment 2's after segment 1's.
    for (int segment = 0; segment < 2; ++segment)
        for (int k = 0; k < 2; ++k) {
            mode += " MODE\n";
            for (int n = 1; n <= nodes; ++n) {
                const double v = double(n) / nodes;
                mode += recio::format("(I5,6F10.5)", n, k == 0 ? v : 0.0, k == 1 ? v : 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
            }
        }
    for (int kind : {mw::KIND_MODE_D, mw::KIND_OMEG_D}) {
        c.flag_a[std::size_t(kind - 1)] = 1;
        c.flag_b[std::size_t(kind - 1)] = 1;
    }
    c.name(mw::KIND_MODE_D) = "mode_d.out";
    c.name(mw::KIND_OMEG_D) = "omeg_d.out";
    const std::filesystem::path folder(c.folder);
    testkit::write_file(folder / "omeg_d.out", omeg);
    testkit::write_file(folder / "mode_d.out", mode);
}

}  // namespace mw::app::test
