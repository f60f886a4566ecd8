// The arbitrary-type member models and the isolation data: written by the
// builder, read back by it and by the dynamic solver's own readers.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/store/model_tables.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/model/isolation_file.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/model_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;

// Slots 0 and 1 become models 51 and 52, and slot 2 gets a number without being defined. The two
// differ in shape on purpose: three internal elements with lengths 0.25, 0.5 and 0.25, against a
// single element of length 0.
mw::AnyModelTable two_models()
{
    mw::AnyModelTable t;
    t.title_1 = "任意型部材モデル";
    t.title_2 = "second";
    for (int k = 0; k < 2; ++k) {
        mw::AnyModelSlot& s = t.models[std::size_t(k)];
        s.defined = 1;
        s.number = 51 + k;
        s.name = k == 0 ? "beam with hinges" : "spring";
        s.n = k == 0 ? 3 : 1;
        for (int j = 0; j < s.n; ++j) {
            s.kind[std::size_t(j)] = j == 1 ? 2 : 1;
            s.length[std::size_t(j)] = k == 0 ? (j == 1 ? 0.5f : 0.25f) : 0.0f;
            s.stress_position[std::size_t(j)] = 3;
        }
        // The dof rows run to n inclusive, one more than the elements: 4 rows for the first model,
        // 2 for the second. Row 0 holds -1 to -6 and the others 1, so a lost sign or swapped
        // columns would show after a round trip.
        for (int j = 0; j <= s.n; ++j)
            for (int f = 0; f < 6; ++f) s.dof[std::size_t(j)][std::size_t(f)] = j == 0 ? -(f + 1) : 1;
        s.output_count = 1;
        s.output_elements[0] = 2;
        s.serial = 7 + k;
    }
    t.models[2].defined = 0;   // not in use: skipped
    t.models[2].number = 53;
    return t;
}

TEST(ModelTables, MemberModelsWrittenAndReadByBothReaders)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::ModelCounts counts;
    // The count passed in includes the undefined third slot, yet the file's first line must say 2.
    counts.n_scom_model = 3;
    const mw::AnyModelTable t = two_models();
    int status = -1;
    std::string message;
    mw::WRITE_SCOM_M(c, counts, t, status, message);
    ASSERT_EQ(status, 0) << message;
    const auto lines = testkit::lines_of(read_file(dir / "Scom_M.dat"));
    EXPECT_EQ(lines[0], "   2");
    EXPECT_EQ(lines[3], "       2      52");
    // The serials 7 and 8 of the two defined models close the file together, in fields four
    // characters wide.
    EXPECT_EQ(lines.back(), "   7   8");

    // Table and counts start fresh, so what is compared below can only have come from the file.
    mw::AnyModelTable back;
    mw::ModelCounts read_counts;
    int fibres = 3;
    mw::ReadReport read;
    mw::READ_SCOM_M_MW(c, read_counts, back, fibres, read);
    ASSERT_EQ(read.status, 0) << read.message;
    EXPECT_EQ(read_counts.n_scom_model, 2);
    EXPECT_EQ(back.title_1, t.title_1);
    EXPECT_EQ(back.models[0].name, "beam with hinges");
    EXPECT_EQ(back.models[0].n, 3);
    EXPECT_EQ(back.models[0].kind, t.models[0].kind);
    EXPECT_EQ(back.models[0].length, t.models[0].length);
    EXPECT_EQ(back.models[0].dof, t.models[0].dof);
    EXPECT_EQ(back.models[1].serial, 8);
    EXPECT_EQ(back.models[2].defined, 0);

    // The solver's reader gets the same file, found by its kind number instead of its name. Its
    // records count from 1, so models(1) is slot 0 and internal_kind(2) is kind[1].
    mfix::LogCapture log(dir);
    mfix::use_case(dir, {{dyn::KIND_SCOM_M, "Scom_M.dat"}});
    int max_index = -1, error = -1;
    Array1<dyn::SCompModel> models = mfix::read_scom_models(max_index, error);
    ASSERT_EQ(error, 0) << log.text();
    EXPECT_EQ(max_index, 2);
    EXPECT_EQ(models(1).n_internal, 3);
    EXPECT_EQ(models(1).internal_kind(2), 2);
    // The first model's lengths add up to 1, so the middle one is 0.5 both as written and as a
    // share of the whole.
    EXPECT_DOUBLE_EQ(models(1).fraction(2), 0.5);
    EXPECT_EQ(models(2).n_internal, 1);
}

TEST(ModelTables, IsolationDataWrittenAndReadByBothReaders)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"mensin", "mensin.dat"}});
    // Strain is not set here, which lets the test see what each reader puts in place of a zero.
    mw::IsolationTable t;
    t.n = 2;
    t.mss_springs = 16;
    t.title = "免震データ";
    t.element[0].rows = 2;
    t.element[0].type = 11;
    t.element[0].subtitle = "HDR";
    // Each row is one integer followed by seven reals. The negative third real of the second row
    // is the value followed through both readers, as its sign sets it apart from the 0.1 in the
    // same place of the first row.
    t.element[0].row[0] = {4, {0.5f, 1.0f, 0.1f, 0, 0, 0, 0}};
    t.element[0].row[1] = {0, {2.5f, 0.8f, -0.2f, 0.05f, 0, 0, 0}};
    t.element[1].type = 1;        // no rows: its count line and subtitle only
    int status = -1;
    std::string message;
    mw::WRITE_MENSIN(c, t, status, message);
    ASSERT_EQ(status, 0) << message;

    mw::IsolationTable back;
    mw::ReadReport read;
    mw::READ_MENSIN_MW(c, back, read);
    ASSERT_EQ(read.status, 0) << read.message;
    EXPECT_EQ(back.n, 2);
    EXPECT_FLOAT_EQ(back.strain, 0.13f);    // 0 in the file
    EXPECT_EQ(back.divisions, 1);
    EXPECT_EQ(back.title, "免震データ");
    EXPECT_EQ(back.element[0].rows, 2);
    EXPECT_FLOAT_EQ(back.element[0].row[1].values[2], -0.2f);
    EXPECT_EQ(back.element[1].rows, 0);

    mfix::LogCapture log(dir);
    mfix::use_case(dir, {{dyn::KIND_MENSIN, "mensin.dat"}});
    dyn::IsolationRecord iso;
    int solver_status = 0;
    dyn::READ_MENSIN(iso, solver_status);
    ASSERT_EQ(solver_status, 0) << log.text();
    EXPECT_EQ(iso.device_count, 2);
    EXPECT_EQ(iso.spring_count, 16);
    // The solver must arrive at the same 0.13 as the builder's reader, or the two would work from
    // different strains for one file.
    EXPECT_FLOAT_EQ(iso.header_real, 0.13f);
    EXPECT_EQ(iso.entry_count(1), 2);
    // The indices count from 1 and run value, element, row: (3, 1, 2) is
    // element[0].row[1].values[2], written as -0.2.
    EXPECT_NEAR(iso.entry_value(3, 1, 2), -0.2, 1e-6);

    // Too many rows: refused before the old file is touched.
    const std::string before = read_file(dir / "mensin.dat");
    // Only the count is raised and no row is filled in, so it is the count of 16 itself that gives
    // status 2.
    t.element[1].rows = 16;
    mw::WRITE_MENSIN(c, t, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(read_file(dir / "mensin.dat"), before);
}

TEST(ModelTables, FilesOutsideTheTablesAreRefused)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}, {"mensin", "mensin.dat"}});
    testkit::write_file(dir / "Scom_M.dat", "   2\nt1\nt2\n       1      75\nname\n        75         1\n1\n1.0\n");
    // The table is filled before the reading, so that a reader storing values before it has
    // accepted the file would be caught by the changed name.
    mw::AnyModelTable t = two_models();
    mw::ModelCounts counts;
    int fibres = 3;
    mw::ReadReport read;
    mw::READ_SCOM_M_MW(c, counts, t, fibres, read);
    EXPECT_EQ(read.status, 3);
    EXPECT_NE(read.message.find("Scom_M.dat"), std::string::npos) << read.message;
    EXPECT_EQ(t.models[0].name, "beam with hinges");   // the table as it was
    // The leading 21 is the element count. It is refused with status 3, and n must still be 0
    // afterwards, so the count is not left behind in a table that was never filled.
    testkit::write_file(dir / "mensin.dat", "        21         0   0.00000         0\ntitle\n");
    mw::IsolationTable iso;
    mw::READ_MENSIN_MW(c, iso, read);
    EXPECT_EQ(read.status, 3);
    EXPECT_EQ(iso.n, 0);
}

}  // namespace

namespace {

using namespace mw;

// The consecutive numbers the editing's consecutive elements follow.
TEST(ConsecutiveNumbers, TakenFromTheDefinedModelsByNumber)
{
    AnyModelTable t;
    t.models[0] = {};
    t.models[0].defined = 1, t.models[0].number = 51, t.models[0].serial = 1;
    t.models[1].defined = 1, t.models[1].number = 53, t.models[1].serial = 3;
    t.models[2].defined = 0, t.models[2].number = 52, t.models[2].serial = 9;   // not defined
    t.models[3].defined = 1, t.models[3].number = 71, t.models[3].serial = 4;   // out of range
    // The result is indexed by model number less 50: number 51 puts its serial 1 at c[1], and 53
    // puts 3 at c[3]. Number 52 is not defined, so c[2] stays 0 despite its serial 9.
    const ConsecutiveNumbers c = consecutive_numbers(t);
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(c[2], 0);
    EXPECT_EQ(c[3], 3);
    // The serial 4 of number 71 must not turn up under another index.
    for (std::size_t k = 4; k < c.size(); ++k) EXPECT_EQ(c[k], 0);
}

}  // namespace
