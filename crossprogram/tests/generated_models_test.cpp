// Every generator's model written by the builder's writers and read by the
// static solver's input steps (the dynamic solver's read-back is the
// generators' own test over the same models): the solver takes each with
// the counts, coordinates and supports the generator made.
#include <gtest/gtest.h>

#include <filesystem>

#include "crossprogram/tests/static_read.h"
#include "modelwork/generators/tests/generated_models.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(GeneratedModels, EveryGeneratorsModelIsReadByTheStaticSolver)
{
    for (const genfix::Generated& g : genfix::generated_models()) {
        SCOPED_TRACE(g.name);
        const fs::path dir = testkit::scratch() / "generated";
        fs::create_directories(dir);
        mw::ModelCase c = storefix::write_case(
            dir, {{"struct", "struct.dat"}, {"mass", "mass.dat"}, {"fiberm", "fiberm.dat"}, {"Scom_M", "Scom_M.dat"},
                  {"sload1", "sload1.dat"}, {"dload1", "dload1.dat"}});
        mw::ModelStore s = genfix::fresh_store();
        ASSERT_TRUE(g.make(s).ok);
        genfix::register_elements(s);
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
        crossfix::StaticRead m;
        m.run(dir);
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(m.code, 0);
        genfix::expect_read_back(m, s);
        EXPECT_EQ(m.sections_read, 0);   // lattice members of plain sections
    }
}

}  // namespace
