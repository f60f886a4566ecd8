// The special-section file: sections with a second line, parts with and
// without extra lines, written and loaded back, and read by the display's
// reader part for part.
#include <gtest/gtest.h>

#include <filesystem>

#include "display/display_case.h"
#include "display/display_files.h"
#include "display/display_log.h"
#include "display/tests/display_fixture.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/section_files.h"
#include "modelwork/store/tests/store_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;

// Two sections: the first of 2.6 parts (three) with a second line, the
// second of one part of type 34 without its extra line.
void sections(mw::ModelStore& s)
{
    mw::init_growth_steps(s.counts);
    s.counts.n_fiber_section = 2;
    s.counts.n_fiber_part = 5;
    mw::alloc_model_arrays(s, 0);
    mw::FiberSectionRecord& a = s.fiber_section_array[0];
    a.values[0] = 2.6f;
    a.values[1] = 3.0f;
    a.values[8] = 1.0f;        // the eighth header value: type 16 carries eight extra values
    a.values[14] = 1.0f;
    a.values[19] = 1.0f;       // parts from index 1
    a.values[40] = 4.5f;
    mw::FiberSectionRecord& b = s.fiber_section_array[1];
    b.values[0] = 1.0f;
    b.values[19] = 4.0f;
    const float types[5] = {0, 16, 3, 5, 34};
    for (int p = 0; p < 5; ++p) {
        mw::FiberPartRecord& r = s.fiber_part_array[std::size_t(p)];
        r.values[0] = types[p];
        for (int w = 1; w <= 22; ++w) r.values[w] = float(10 * p + w);
    }
    s.fiber_part_array[4].values[9] = 0.0f;   // type 34 without its extra line
}

TEST(SectionFiles, WrittenLoadedBackAndReadByTheDisplay)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"fiberm", "fiberm.dat"}});
    mw::ModelStore s;
    sections(s);
    s.fiber_section_array[1].state = -2;      // marked, and still counted with its block
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    const auto lines = testkit::lines_of(read_file(dir / "fiberm.dat"));
    // Count, section, second line, part 16 + 8 extra, part 3 + 5 (its
    // section's eighth value is 1: 6), part 5 alone; section 2, part 34 alone.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "       2");
    EXPECT_EQ(lines[1].substr(0, 12), "   1       3");
    EXPECT_EQ(lines[4].size(), 8u * 16u);
    EXPECT_EQ(lines[6].size(), 6u * 16u);
    EXPECT_EQ(lines[9].substr(0, 16), "       1      34");

    mw::ModelStore t;
    mw::init_growth_steps(t.counts);
    mw::alloc_model_arrays(t, 0);
    mw::ReadReport read;
    mw::load_special_sections(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(t.counts.n_fiber_section, 2);
    ASSERT_EQ(t.counts.n_fiber_part, 4);
    EXPECT_EQ(t.fiber_section_array[0].values[0], 3.0f);
    EXPECT_EQ(t.fiber_section_array[0].values[40], 4.5f);
    EXPECT_EQ(t.fiber_section_array[1].values[19], 3.0f);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const mw::FiberPartRecord &a = s.fiber_part_array[std::size_t(p + 1)], &b = t.fiber_part_array[std::size_t(p)];
        const int extra = p == 0 ? 8 : p == 1 ? 6 : 0;
        for (int w = 0; w < 10 + extra; ++w) EXPECT_EQ(b.values[w], a.values[w]) << w;
    }

    const fs::path view = scratch();
    fs::copy_file(dir / "fiberm.dat", view / "fiberm.dat");
    const dyn::disp::DisplayCase d = dfix::load_case(dfix::write_case(view, "S", {{"fiberm", "fiberm.dat"}}));
    dyn::disp::OPEN_DISPLAY_LOG(d);
    dyn::disp::DisplayModel m;
    int ierr = -1;
    dyn::disp::READ_FIBERM_DISPLAY(d, ierr, 2, m);
    recio::close(dyn::disp::DISPLAY_LOG_UNIT);
    EXPECT_EQ(ierr, 0);
}

TEST(SectionFiles, PartsBeyondThePartArrayAreRefusedBeforeWriting)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"fiberm", "fiberm.dat"}});
    testkit::write_file(dir / "fiberm.dat", "old");
    mw::ModelStore s;
    sections(s);
    s.fiber_section_array[1].values[19] = 5.0f;
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    EXPECT_EQ(report.result, 1);
    EXPECT_EQ(read_file(dir / "fiberm.dat"), "old");
}

TEST(SectionFiles, RoModelsAndTheirUseByElements)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"romodl", "romodl.dat"}});
    std::string file = "2\n";
    for (int k = 1; k <= 2; ++k) {
        for (int v = 1; v <= 27; ++v) file += std::to_string(100 * k + v) + (v % 9 == 0 ? "\n" : " ");
    }
    testkit::write_file(dir / "romodl.dat", file);
    mw::ModelStore s;
    mw::init_growth_steps(s.counts);
    s.counts.n_element = 2;
    mw::alloc_model_arrays(s, 0);
    for (int e = 1; e <= 2; ++e) {
        s.element(e).m_type = 2;
        s.element(e).nm_type = 12;
        s.element(e).refs[0] = -2;   // RO model 2, as the structure reader leaves it
    }
    mw::ReadReport read;
    mw::load_ro_models(c, s, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(s.counts.n_ro_model, 2);
    EXPECT_EQ(s.ro_model_array[1].values[26], 227.0f);
    EXPECT_EQ(s.ro_model_array[1].values[27], 2.0f);
    EXPECT_EQ(s.ro_model_array[0].values[27], 0.0f);

    testkit::write_file(dir / "romodl.dat", "3\n" + file.substr(2));   // one model short
    mw::load_ro_models(c, s, read);
    EXPECT_EQ(read.status, 11);
    EXPECT_EQ(s.counts.n_ro_model, 2);   // the models read stay
    EXPECT_NE(read.message.find("model 3"), std::string::npos) << read.message;

    // A value that is not a finite real ends the reading as the solvers' does.
    testkit::write_file(dir / "romodl.dat", "2\n" + file.substr(2, file.find('\n', 2) - 2) + " nan" +
                                                file.substr(file.find('\n', 2)));
    mw::load_ro_models(c, s, read);
    EXPECT_EQ(read.status, 11);
    EXPECT_EQ(s.counts.n_ro_model, 0);
}

}  // namespace
