// Generated models written by the store's writers and read back by the
// dynamic solver's own reader: every generator's model is one the solver
// takes, with the counts, coordinates and supports the generator made.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/generators/tests/generated_models.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/model_files.h"
#include "structure/tests/model/solver_model.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(GeneratedFiles, EveryGeneratorsModelIsReadByTheDynamicSolver)
{
    for (const genfix::Generated& g : genfix::generated_models()) {
        SCOPED_TRACE(g.name);
        const fs::path dir = testkit::scratch();
        mw::ModelCase c = storefix::full_case(dir);
        mw::ModelStore s = genfix::fresh_store();
        ASSERT_TRUE(g.make(s).ok);
        genfix::register_elements(s);
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
        ASSERT_EQ(report.result, 0) << report.message;
        mfix::SolverModel m;
        mfix::solver_read((dir / "struct.dat").string(), m);
        ASSERT_EQ(m.pre_error, 0);
        ASSERT_EQ(m.error, 0);
        genfix::expect_read_back(m, s);
    }
}

}  // namespace
