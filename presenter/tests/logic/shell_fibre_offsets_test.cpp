// The fibre section file's count and data passes on files the test writes,
// the parts' stress limits by material code, and each member's stretch of
// a fibre result row.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "presenter/shell/fibre_readers.h"

namespace {

namespace fs = std::filesystem;
using dynview::DynResultStore;

// A case with only a fibre section file, reached through a hand-off file.
dynview::DynCase case_with_fiberm(const std::string& fiberm)
{
    const fs::path dir = testkit::scratch();
    testkit::write_file(dir / "fiberm.dat", fiberm);
    std::string rec = "|| ||fiberm||" + std::string("fiberm.dat") + std::string(40, ' ') + "|| ";
    rec.resize(120, ' ');
    testkit::write_file(dir / "case.ctl", "       1\n" + rec + "\n");
    testkit::write_file(dir / "vardosys.xxx", "       7\n" + (dir / "case.ctl").string() + "\n");
    dynview::DynCase c;
    int mode = 0, status = 0;
    std::string message;
    dynview::READ_SYSTEM_FILE((dir / "vardosys.xxx").string(), c, mode, status, message);
    EXPECT_EQ(status, 0) << message;
    return c;
}

std::string section_head(int number, int parts, float s1, float s5, float s14)
{
    std::ostringstream o;
    o << number << " " << parts;
    for (int k = 1; k <= 20; ++k) o << " " << (k == 1 ? s1 : k == 5 ? s5 : k == 14 ? s14 : 0.0f);
    return o.str() + "\n";
}

TEST(ShellFibreReaders, CountAndDataPasses)
{
    std::ostringstream f;
    f << "2\n";
    // Section 1: type 5, 4 parts of which 3 in the first group, a second
    // block; parts of codes 1, 3 (q6 = 0), 18 (q6 = -2.5) and 8.
    f << section_head(1, 4, 5, 3, 1.0f);
    for (int k = 1; k <= 20; ++k) f << k << (k == 20 ? "\n" : " ");
    f << "1 1 10 1.5 -2.5 0 0 235 0 0 0\n";
    f << "2 3 10 0 0 0 0 0 0 0 0\n0 0 0 -30 0\n";
    f << "3 18 10 0 0 0 0 -2.5 0 0 0\n";
    f << "4 8 10 0 0 0 0 1 0 0 0\n1 2 -3 4 5 6 7 8 -9\n";
    // Section 2: type 1, 2 parts of code 2, s14 = 0.5 (no second block).
    f << section_head(2, 2, 1, 0, 0.5f);
    f << "1 2 1 0 0 0 0 0 0 0 0\n0 -40\n2 2 1 0 0 0 0 0 0 0 0\n0 50\n";
    const dynview::DynCase c = case_with_fiberm(f.str());
    DynResultStore s;
    int status = -1;
    dynview::COUNT_FIBRE_SECTIONS(c, s, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s.fibre.fibre_section_count, 2);
    EXPECT_EQ(s.fibre.fibre_part_total, 6);
    EXPECT_EQ(s.fibre.fibre_group_max[0], 3);
    EXPECT_EQ(s.fibre.fibre_group_max[1], 2);
    dynview::READ_FIBRE_SECTIONS(c, s, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(s.model.fibre_sections.size(), 2u);
    EXPECT_FLOAT_EQ(s.model.fibre_sections[0][0], 4.0f);
    EXPECT_FLOAT_EQ(s.model.fibre_sections[0][1], 5.0f);
    EXPECT_FLOAT_EQ(s.model.fibre_extra[0][19], 20.0f);
    EXPECT_FLOAT_EQ(s.model.fibre_extra[1][0], 0.0f);
    EXPECT_FLOAT_EQ(s.model.fibre_sections[1][0], 2.0f);
    ASSERT_EQ(s.fibre.fibre_part_values.size(), 6u);
    EXPECT_FLOAT_EQ(s.fibre.fibre_part_values[0][1], 1.5f);
    EXPECT_FLOAT_EQ(s.fibre.fibre_part_values[0][2], -2.5f);
    const std::array<std::array<float, 2>, 6> limits = {{{235, 235}, {1, 30}, {25, 2500}, {3, 9}, {40, 40}, {50, 50}}};
    for (std::size_t p = 0; p < 6; ++p) {
        EXPECT_FLOAT_EQ(s.fibre.fibre_part_limits[p][0], limits[p][0]) << p;
        EXPECT_FLOAT_EQ(s.fibre.fibre_part_limits[p][1], limits[p][1]) << p;
    }
    recio::close_all();
}

TEST(ShellFibreReaders, MissingOrEmptyFileGivesNoSections)
{
    DynResultStore s;
    int status = -1;
    dynview::DynCase none;
    dynview::COUNT_FIBRE_SECTIONS(none, s, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(s.fibre.fibre_section_count, 0);
    const dynview::DynCase empty = case_with_fiberm("");
    dynview::COUNT_FIBRE_SECTIONS(empty, s, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.fibre.fibre_section_count, 0);
    EXPECT_EQ(s.fibre.fibre_part_total, 0);
    recio::close_all();
}

// Members on elements of the given types; element e's sections in
// section_refs(1..3, e); fibre section heads of (parts, type, first group).
struct OffsetCase {
    DynResultStore s;
    OffsetCase(const std::vector<int>& types, const std::vector<std::array<float, 3>>& sections)
    {
        auto& m = s.model;
        m.member_count = m.display_member_count = m.element_count = static_cast<int>(types.size());
        m.allocate();
        for (std::size_t k = 1; k <= types.size(); ++k) {
            m.member_element(k) = static_cast<int>(k);
            m.element_model_type(k) = types[k - 1];
        }
        for (const auto& sec : sections) {
            dyn::disp::FibreSectionDisplay h{};
            h[0] = sec[0];
            h[1] = sec[1];
            h[5] = sec[2];
            m.fibre_sections.push_back(h);
        }
    }
};

TEST(ShellFibreOffsets, TwoGroupFibreMemberByOutputMode)
{
    // Member 1: type 11 on two type-4 sections of 40 parts, 30 in the first
    // group; member 2: type 12 on three plain sections of 16 parts.
    for (int mode : {0, 1}) {
        OffsetCase t({11, 12}, {{40, 4, 30}, {16, 1, 0}});
        auto& m = t.s.model;
        m.section_refs(1, 1) = m.section_refs(2, 1) = 1;
        m.section_refs(1, 2) = m.section_refs(2, 2) = m.section_refs(3, 2) = 2;
        t.s.stress_output_17 = mode;
        dynview::MEMBER_FIBRE_OFFSETS(t.s);
        const auto& o = t.s.member_fibre_offset;
        EXPECT_EQ(o(1, 1), 0);
        EXPECT_EQ(o(2, 1), mode == 0 ? 0 : 20);
        EXPECT_EQ(o(4, 1), 1);
        const int first = mode == 0 ? 60 : 80;
        EXPECT_EQ(o(1, 2), first);
        EXPECT_EQ(o(3, 2), first);
        EXPECT_EQ(o(4, 2), 0);
        EXPECT_EQ(t.s.fibre_result_total, first + 48);
    }
}

TEST(ShellFibreOffsets, SpringsArbitraryMembersAndMembersWithoutOutput)
{
    // Member 1: type 31 hinge on two sections of 5 parts; member 2 an
    // arbitrary model 51 with items (fibre 2, elastic 1, spring 4) on
    // sections 2, 0, 1; member 3 a fibre member without stress output.
    OffsetCase t({31, 51, 11}, {{5, 1, 0}, {16, 2, 0}});
    auto& m = t.s.model;
    m.section_refs(1, 1) = 1;
    m.section_refs(2, 1) = 1;
    m.section_refs(1, 2) = 1;
    m.section_refs(2, 2) = 3;
    m.arb_list = {2, 0, 1};
    m.arb_list_length = 3;
    t.s.arbitrary.arbitrary_model_kinds[0] = {2, 1, 4};
    m.section_refs(1, 3) = m.section_refs(2, 3) = 2;
    m.member_output(3) = 1;
    for (int springs : {0, 1}) {
        t.s.stress_output_19 = springs;
        dynview::MEMBER_FIBRE_OFFSETS(t.s);
        const auto& o = t.s.member_fibre_offset;
        const int after_hinge = springs == 1 ? 10 : 0;
        EXPECT_EQ(o(1, 1), 0);
        EXPECT_EQ(o(1, 2), after_hinge);
        EXPECT_EQ(o(3, 2), springs == 1 ? after_hinge + 16 : after_hinge);
        EXPECT_EQ(o(1, 3), 0);
        EXPECT_EQ(t.s.fibre_result_total, springs == 1 ? 10 + 16 + 5 : 16);
    }
}

}  // namespace
