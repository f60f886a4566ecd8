// The arbitrary-section file: active sections only, their names and
// parameter records, written and loaded back, and read by the display.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "display/display_case.h"
#include "display/display_files.h"
#include "display/display_log.h"
#include "display/tests/display_fixture.h"
#include "modelwork/store/arb_sections.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::scratch;

// Sections 1 and 3 active with one name and one record each; 2 inactive.
void arb_model(mw::ModelStore& s)
{
    // Each store here gets its growth steps before alloc_model_arrays, which works from the same
    // counts. The section counts are set only after the allocation, so the three vectors have to
    // be given their sizes by hand.
    mw::init_growth_steps(s.counts);
    mw::alloc_model_arrays(s, 0);
    s.counts.n_arb_section = 3;
    s.counts.n_arb_name = 3;
    s.counts.n_arb_param = 3;
    s.arb_section_array.resize(3);
    s.arb_section_names = {"name one", "name two", "name three"};
    s.arb_section_params.resize(3);
    s.arb_title = "任意型断面";
    for (int k = 0; k < 3; ++k) {
        mw::ArbSectionRecord& r = s.arb_section_array[std::size_t(k)];
        // Word 0 is the active flag, 0 for the middle section alone. Words 1 and 2 are the number
        // of names and the zero-based position of the first; words 3 and 4 say the same of the
        // parameter records. Section 3 therefore starts at position 2 in both lists.
        r.words[0] = k == 1 ? 0 : 1;
        r.words[1] = 1;
        r.words[2] = k;
        r.words[3] = 1;
        r.words[4] = k;
        r.words[5] = 10 + k;
        std::strcpy(r.text, k == 0 ? "RC column" : "steel");
        mw::ArbSectionParamRecord& p = s.arb_section_params[std::size_t(k)];
        p.words[56] = 4;
        p.words[57] = k;
        // The four rounds fill words 0 to 3, reals 4, 7, 10 and 13, words 28 to 31, reals 34, 37,
        // 40 and 43, and words 46, 49, 52 and 55. None overlaps words 56 and 57, and word 57 holds
        // k, so a record taken from the wrong section shows up.
        for (int q = 0; q < 4; ++q) {
            p.words[q] = q + 1;
            p.set_real(4 + 3 * q, 1.5f * (q + 1));
            p.words[28 + q] = 7;
            p.set_real(34 + 3 * q, -2.25f);
            p.words[46 + 3 * q] = 9;
        }
    }
}

TEST(ArbSections, ActiveSectionsWrittenLoadedBackAndReadByTheDisplay)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Toku_D", "Toku_D.dat"}});
    mw::ModelStore s;
    arb_model(s);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    ASSERT_EQ(report.result, 0) << report.message;
    const auto lines = testkit::lines_of(read_file(dir / "Toku_D.dat"));
    // All three counts fall from 3 to 2, because the inactive section takes its name and its
    // parameter record out with it.
    EXPECT_EQ(lines[0], "       2       2       2");
    EXPECT_EQ(lines[2].substr(0, 8), "       1");
    EXPECT_EQ(lines[3].substr(0, 8), "       3");   // numbers keep their positions
    EXPECT_EQ(lines[4], "   1" + text::fixed("RC column", 60));
    EXPECT_EQ(lines[6], "   1" + text::fixed("name one", 30));
    EXPECT_EQ(lines[7], "   2" + text::fixed("name three", 30));

    mw::ModelStore t;
    mw::init_growth_steps(t.counts);
    mw::alloc_model_arrays(t, 0);
    mw::ReadReport read;
    mw::load_arb_sections(c, t, read);
    ASSERT_EQ(read.status, 0) << read.message;
    ASSERT_EQ(t.counts.n_arb_section, 2);
    EXPECT_EQ(t.arb_title, "任意型断面");
    EXPECT_STREQ(t.arb_section_array[1].text, "steel");
    EXPECT_EQ(t.arb_section_array[1].words[5], 12);
    EXPECT_EQ(t.arb_section_names[1], "name three");   // the inactive section's name is not in the file
    // The list positions are rewritten for the shortened lists: section 3 pointed at position 2,
    // and with one entry gone before it the loaded record points at 1. Word 5 is no position and
    // stays 12.
    EXPECT_EQ(t.arb_section_array[1].words[2], 1);
    EXPECT_EQ(t.arb_section_array[1].words[4], 1);
    for (int k : {0, 1}) {
        // Loaded records 0 and 1 are compared with source records 0 and 2, over all 58 words.
        const mw::ArbSectionParamRecord &a = s.arb_section_params[std::size_t(2 * k)], &b = t.arb_section_params[std::size_t(k)];
        for (int w = 0; w < 58; ++w) EXPECT_EQ(b.words[w], a.words[w]) << k << " " << w;
    }

    const fs::path view = scratch();
    fs::copy_file(dir / "Toku_D.dat", view / "Toku_D.dat");
    const dyn::disp::DisplayCase d = dfix::load_case(dfix::write_case(view, "S", {{"Toku_D", "Toku_D.dat"}}));
    dyn::disp::OPEN_DISPLAY_LOG(d);
    dyn::disp::DisplayModel m;
    // Pass 0 must come back as 0 before the second call reads with pass 1.
    int pass = 0;
    dyn::disp::READ_TOKU_D(d, pass, m);
    ASSERT_EQ(pass, 0);
    pass = 1;
    dyn::disp::READ_TOKU_D(d, pass, m);
    recio::close(dyn::disp::DISPLAY_LOG_UNIT);
    EXPECT_EQ(m.counts.special_count, 2);
    EXPECT_EQ(m.counts.special_part_count, 2);
    ASSERT_GE(m.special_parts.size(), 2u);
    // Real 7 was set in round q = 1 as 1.5 * 2 = 3.0, so coeff_y[3] is word 4 + 3; count_z[1] is
    // likewise word 28 + 1.
    EXPECT_FLOAT_EQ(m.special_parts[0].coeff_y[3], 3.0f);
    EXPECT_EQ(m.special_parts[0].count_z[1], 7);
}

TEST(ArbSections, ListsOutsideTheFileAreRefused)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Toku_D", "Toku_D.dat"}});
    testkit::write_file(dir / "Toku_D.dat", "1 1 0\ntitle\n1 3 0 0 0 0 0 0\n");
    mw::ModelStore t;
    mw::init_growth_steps(t.counts);
    mw::alloc_model_arrays(t, 0);
    mw::ReadReport read;
    mw::load_arb_sections(c, t, read);
    // A refusal must also leave the section count at 0, so that later code finds no half-read
    // sections.
    EXPECT_EQ(read.status, 3);
    EXPECT_EQ(t.counts.n_arb_section, 0);
    EXPECT_NE(read.message.find("Toku_D.dat"), std::string::npos) << read.message;
}

}  // namespace
