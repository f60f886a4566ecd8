// The builder's member models and isolation data, read by the static
// solver's own readers: models defined and checked by the member-model
// operations, written by the store, read by READ_SCOM_M_STATIC and
// READ_MENSIN_STATIC.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/members/any_models.h"
#include "modelwork/store/model_tables.h"
#include "modelwork/store/tests/store_fixture.h"
#include "statsolve/core/model/isolation_devices.h"
#include "statsolve/core/model/structure_input.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(MemberModels, WrittenModelsReadByTheStaticSolver)
{
    statfix::reset_all();
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::AnyModelTable t;
    // The three segments are set so that the zero-length spring sits between two halves: 0.5 + 0 +
    // 0.5 = 1. Rows count from 0 here but from 1 in the solver, so rows[1] comes back as
    // internal_kind(2) and rows[0] as fraction(1).
    mw::ModelDetail rc = mw::initial_detail(3);
    rc.rows[1].kind = "RCバネ";
    rc.rows[1].length = "0";
    rc.rows[0].length = "0.5";
    rc.rows[2].length = "0.5";
    ASSERT_EQ(mw::store_model_detail(rc, 1, t), "");
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(2), 2, t), "");
    // Starts nonzero, so a writer that never sets it fails the check below.
    int status = -1;
    std::string message;
    mw::write_model_list(c, {{"有効", "51", "rc"}, {"有効", "52", "beam"}}, "title", "second", t, status, message);
    ASSERT_EQ(status, 0) << message;

    // The readers take no path, so the case has to be loaded before they are called.
    ASSERT_EQ(statfix::load_case(dir / "case.ctl"), 0);
    statfix::LogCapture log(testkit::scratch());
    dyn::ModelTypeTable types;
    statsolve::INIT_MODEL_TYPE_TABLE_STATIC(types);
    std::vector<dyn::SCompModel> models;
    int max_model = 0, code = -1;
    // Called with 1 while models is still empty, this pass delivers the count; the vector must be
    // sized from it before the call with 2 fills the records.
    statsolve::READ_SCOM_M_STATIC(1, max_model, Vec1<dyn::SCompModel>(models), types, code);
    ASSERT_EQ(code, 0);
    // Also guards the indexing of models[1] below.
    ASSERT_EQ(max_model, 2);
    models.assign(static_cast<std::size_t>(max_model), dyn::SCompModel{});
    statsolve::READ_SCOM_M_STATIC(2, max_model, Vec1<dyn::SCompModel>(models), types, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(models[0].n_internal, 3);
    // The kind written as text returns as an integer code.
    EXPECT_EQ(models[0].internal_kind(2), 6);
    EXPECT_DOUBLE_EQ(models[0].fraction(1), 0.5);
    EXPECT_EQ(models[1].n_internal, 2);
}

TEST(MemberModels, WrittenIsolationDataReadByTheStaticSolver)
{
    statfix::reset_all();
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"mensin", "mensin.dat"}});
    mw::IsolationTable t;
    t.n = 1;
    t.mss_springs = 8;
    t.title = "isolation";
    t.element[0].rows = 2;
    t.element[0].type = 21;
    t.element[0].subtitle = "LRB";
    // The two rows share 2.5 and differ in their second value, so reading the wrong row shows up
    // as 0.78 instead of 2.04.
    t.element[0].row[0] = {1, {2.5f, 0.78f, 0, 0, 0, 0, 0}};
    t.element[0].row[1] = {1, {2.5f, 2.04f, 0, 0, 0, 0, 0}};
    int status = -1;
    std::string message;
    mw::WRITE_MENSIN(c, t, status, message);
    ASSERT_EQ(status, 0) << message;

    ASSERT_EQ(statfix::load_case(dir / "case.ctl"), 0);
    statsolve::IsolationDeviceSet set;
    int err = 0;
    statsolve::READ_MENSIN_STATIC(set, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(set.device_count, 1);
    EXPECT_EQ(set.spring_count, 8);
    // Device 1, second row, second value. 2.04f differs from the double 2.04 by up to about
    // 1.2e-7, hence a tolerance and not equality.
    EXPECT_NEAR(set.entry_value(2, 1, 2), 2.04, 1e-6);
}

}  // namespace
