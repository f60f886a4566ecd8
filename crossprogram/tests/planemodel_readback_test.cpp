// A case written by the model builder and then by the plane-frame editor:
// the example frame loaded by Modelwork and written back through its file
// output, then loaded by Planemodel, saved unedited and loaded again, gives
// Planemodel the same model both times, with the builder's node and
// member counts and the example's dynamic load.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"
#include "planemodel/core/plane_save.h"
#include "planemodel/tests/plane_fixture.h"
#include "platform/testkit/testkit.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(PlanemodelReadBack, AModelworkCaseSavedUneditedLoadsTheSame)
{
    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const char* file : {"struct.dat", "mass.dat", "dload1.dat"}) fs::copy_file(example / file, dir / file);
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"mass", "mass.dat"}, {"dload1", "dload1.dat"}});

    // Modelwork's file output over the example's files.
    mw::ModelCase c;
    ASSERT_TRUE(mw::load_model_case((dir / "case.ctl").string(), c).ok());
    mw::ModelStore store;
    mw::LoadReport load;
    mw::load_case_model(c, store, load);
    ASSERT_TRUE(load.ok());
    mw::WriteReport written;
    mw::WRITE_MODEL_FILES(c, store, written);
    ASSERT_EQ(written.result, 0) << written.message;
    ASSERT_FALSE(written.written.empty());

    casehub::Session s = smfix::load_case(handoff);
    const pm::PlaneModel first = pmfix::load(s);
    ASSERT_TRUE(first.loaded);
    ASSERT_EQ(first.m.nNodes, store.counts.n_node);
    ASSERT_EQ(first.m.nMembers, store.counts.n_member);
    EXPECT_GT(first.m.nMembers, 0);
    int loaded_nodes = 0;
    for (const auto& load_vector : first.m.nodeLoads[2])
        loaded_nodes += load_vector != std::array<float, 6>{} ? 1 : 0;
    EXPECT_GT(loaded_nodes, 0);   // the example's dynamic load

    pm::PlaneModel saved = first;
    const sm::SaveOutcome out = pm::SAVE_PLANE_MODEL(s, saved, {});
    ASSERT_TRUE(out.saved);
    pmfix::expect_same(first, pmfix::load(s));
}

}  // namespace
