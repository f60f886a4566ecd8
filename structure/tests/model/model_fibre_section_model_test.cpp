// The presenter's reading of the section file: a model found past others
// (one with the further header line, extra material lines of several codes),
// the limits each material code gives, the position table, and refusals.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "structure/casefiles/result_case.h"
#include "structure/model/fibre_sections.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

// 20 header values: value 8 (index 7) and value 14 (index 13) as given.
std::string header_line(int number, int fibres, float h8, float h14)
{
    std::string s = std::to_string(number) + " " + std::to_string(fibres);
    for (int k = 1; k <= 20; ++k) s += " " + std::to_string(k == 8 ? h8 : k == 14 ? h14 : float(k) / 10);
    return s + "\n";
}

// Fibre line: number, code, x3, y, z, x6 .. x11.
std::string fibre(int number, int code, float x3, float y, float z, std::array<float, 6> x6_11)
{
    std::string s = std::to_string(number) + " " + std::to_string(code) + " " + std::to_string(x3) + " " +
                    std::to_string(y) + " " + std::to_string(z);
    for (float v : x6_11) s += " " + std::to_string(v);
    return s + "\n";
}

struct SectionFile {
    testkit::TempDir dir;
    dyn::ResultCase c;
    SectionFile()
    {
        std::string f = "3\n";
        // Model 7: the further header line, then a code 3 fibre whose x8 is
        // 0 (header value 8 is 0: five extra values) and a code 18 fibre.
        f += header_line(7, 2, 0.0f, 1.0f);
        f += "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";
        f += fibre(1, 3, 0.0f, 1.0f, 2.0f, {6, 7, 0, 9, 10, 11}) + "1 2 3 -40 5\n";
        f += fibre(2, 18, 0.0f, 3.0f, 4.0f, {6, 7, -0.5f, 9, 10, 11});
        // Model 9: code 8 (nine extra values), code 51 (two), code 34 with
        // x11 = 0 (none), code 36 and code 2 (two).
        f += header_line(9, 5, 1.0f, 0.0f);
        f += fibre(1, 8, 2.4f, 5.0f, 6.0f, {6, 7, 8, 9, 10, 11}) + "1 2 -33 4 5 6 7 8 99\n";
        f += fibre(2, 51, 0.0f, 7.0f, 8.0f, {6, 7, 88, 9, 10, 11}) + "1 2\n";
        f += fibre(3, 34, 6.0f, 9.0f, 10.0f, {6, 7, 8, 9, 10, 0});
        f += fibre(4, 36, 9.0f, 1.0f, 1.0f, {6, -7, 8, 9, 10, 11});
        f += fibre(5, 2, 0.0f, 1.0f, 1.0f, {6, 7, 8, 9, 10, 11}) + "5 -2.5\n";
        // Model 4: one fibre, code 22.
        f += header_line(4, 1, 0.0f, 0.0f);
        f += fibre(1, 22, 0.0f, 0.0f, 0.0f, {6, 7, 8, 9, 10.5f, 11});
        testkit::write_file(dir.file("fiberm.dat"), f);
        c.set(54, dir.file("fiberm.dat"));
    }
};

struct Read {
    int status = -1;
    std::vector<float> header = std::vector<float>(20, -1.0f), positions, limits;
    std::vector<int32_t> indices;
    Read(std::size_t room) : positions(2 * room, -1.0f), limits(2 * room, -1.0f), indices(room, -1) {}
    void run(const dyn::ResultCase& c, int model, int mode)
    {
        dyn::READ_FIBRE_SECTION_MODEL(c, status, model, header, positions, limits, indices, mode);
    }
};

TEST(FibreSectionModel, LimitsByMaterialCodeAndTheFurtherHeaderLine)
{
    const SectionFile f;
    Read r(5);
    r.run(f.c, 7, 0);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.header[13], 1.0f);
    EXPECT_EQ(r.positions[2], 3.0f);
    EXPECT_EQ(r.positions[3], 4.0f);
    const std::vector<float> want{1.0f, 40.0f, 5.0f, 500.0f};   // code 3 with x8 = 0; code 18, x8 = −0.5
    EXPECT_EQ(std::vector<float>(r.limits.begin(), r.limits.begin() + 4), want);

    Read s(5);
    s.run(f.c, 9, 1);   // the second model, after the first's extra lines
    ASSERT_EQ(s.status, 0);
    EXPECT_FLOAT_EQ(s.header[7], 1.0f);
    const std::vector<float> limits{33.0f, 99.0f, 88.0f, 88.0f, 8.0f, 8.0f, 7.0f, 11.0f, 2.5f, 2.5f};
    EXPECT_EQ(s.limits, limits);
    // Position mode 1: x3 2.4 gives index 2 at (0, 2.5); 6 gives (20, −2.5);
    // 9 lies outside the table and keeps the file's position.
    EXPECT_EQ((std::vector<int32_t>{s.indices[0], s.indices[2], s.indices[3]}), (std::vector<int32_t>{2, 6, 9}));
    EXPECT_EQ((std::vector<float>{s.positions[0], s.positions[1]}), (std::vector<float>{0.0f, 2.5f}));
    EXPECT_EQ((std::vector<float>{s.positions[4], s.positions[5]}), (std::vector<float>{20.0f, -2.5f}));
    EXPECT_EQ((std::vector<float>{s.positions[6], s.positions[7]}), (std::vector<float>{1.0f, 1.0f}));

    Read t(5);
    t.indices = {4, 0, 1, 3, 5};
    t.run(f.c, 9, 2);   // mode 2: the indices as they stand
    ASSERT_EQ(t.status, 0);
    EXPECT_EQ((std::vector<float>{t.positions[0], t.positions[1]}), (std::vector<float>{-20.0f, -2.5f}));
    EXPECT_EQ(t.indices[0], 4);

    Read u(5);
    u.run(f.c, 4, 0);   // the last model
    ASSERT_EQ(u.status, 0);
    EXPECT_EQ(u.limits[0], 10.5f);
}

TEST(FibreSectionModel, Refusals)
{
    SectionFile f;
    Read r(5);
    r.run(f.c, 5, 0);
    EXPECT_EQ(r.status, 2);   // no model 5
    EXPECT_FALSE(recio::opened(7));
    Read small(4);
    small.run(f.c, 9, 0);
    EXPECT_EQ(small.status, 4);   // five fibres, room for four
    small.run(f.c, 7, 0);
    EXPECT_EQ(small.status, 0);
    testkit::write_file(f.dir.file("fiberm.dat"), "0\n");
    r.run(f.c, 1, 0);
    EXPECT_EQ(r.status, 2);
    testkit::write_file(f.dir.file("fiberm.dat"), "1\n1 2 3\n");
    r.run(f.c, 1, 0);
    EXPECT_EQ(r.status, 3);   // a damaged model line
    f.c.flag_a[53] = 0;
    r.run(f.c, 1, 0);
    EXPECT_EQ(r.status, 1);
}

}  // namespace
