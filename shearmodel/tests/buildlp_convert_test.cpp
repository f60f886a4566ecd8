// The conversion driver over the example card file and small card files
// written here: the generated frame counted, numbered and placed by hand,
// masses and loads from the axial forces, names and heights, the check
// file's trace, the listing against its golden file, and the refusals that
// leave no model.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/core/buildlp_convert.h"
#include "shearmodel/core/buildlp_generate.h"

namespace {

namespace fs = std::filesystem;
using namespace sm;
using testkit::read_file;

const fs::path EXAMPLE = fs::path(VARDO_TEST_DATA) / ".." / ".." / ".." / "examples" / "buildlp" / "steel2.inp";

// One conversion in its own folder (check file and listing there).
struct Conversion {
    fs::path dir = testkit::scratch();
    ConvertResult r;

    Conversion(const fs::path& cards, const LinkSettings& s, const std::string& ikd = "")
    {
        r = BUILDLP_CONVERT(cards.string(), ikd, s, smfix::a_time(), {10, 0, 10, 10, 10, 0, 0, 0},
                            (dir / CHECK_FILE).string(), (dir / "buildlp.out").string());
    }
    std::vector<std::string> check() const { return testkit::lines_of(read_file(dir / CHECK_FILE)); }
};

LinkSettings plane(int direction, int frame)
{
    LinkSettings s;
    s.direction = direction;
    s.frame = frame;
    return s;
}

fs::path cards(const std::string& text)
{
    const fs::path p = testkit::scratch() / "cards.inp";
    testkit::write_file(p, text);
    return p;
}

// Four girders round a 600 x 500 bay at 2F on four columns.
const char* const BAY =
    "SHA1 2 2 2\n"
    "SHA2 X A B Y 1 2 Z 1F 2F\n"
    "SHA3 X 600 Y 500 Z 350\n"
    "GME1 2F G1 H-400*200*8*13\n"
    "CME1 1F C1 BX-300*12\n"
    "PLM1 A 2F G1\n"
    "PLM1 B 2F G1\n"
    "PLM1 1 2F G1\n"
    "PLM1 2 2F G1\n"
    "PLM2 A:B 1F C1 C1\n"
    "FIX1 A 1:2 1F\n"
    "     B 1:2 1F\n";

// The example's frame on line A, girders in three pieces: the feet, then
// per level the column top, two girder points, the other column top.
TEST(BuildlpConvert, ThePlaneFrameOfTheExampleByHand)
{
    Conversion run(EXAMPLE, plane(1, 1));
    ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
    EXPECT_FALSE(fs::exists(run.dir / CHECK_FILE));   // a finished conversion leaves no trace
    EXPECT_TRUE(fs::exists(run.dir / "buildlp.out"));
    const BuilderModel& m = run.r.model;
    EXPECT_EQ((std::array{m.nNodes, m.nElements, m.nMembers, m.nRestrainedNodes, m.nRotatedMembers,
                          m.nFibreSections}),
              (std::array{10, 10, 10, 10, 4, 0}));
    const std::array<float, 3> xyz[] = {{0, 0, 0},     {600, 0, 0},   {0, 0, 350},   {200, 0, 350}, {400, 0, 350},
                                        {600, 0, 350}, {0, 0, 700},   {200, 0, 700}, {400, 0, 700}, {600, 0, 700}};
    for (int n = 0; n < 10; ++n) EXPECT_EQ(m.nodeXyzFile[n], xyz[n]) << n + 1;
    // Feet fixed by FIX1; every other node held out of the X-Z plane.
    EXPECT_EQ(m.nodeRestraint[0], (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(m.nodeRestraint[4], (std::array<int32_t, 6>{0, -1, 0, -1, 0, -1}));
    EXPECT_EQ(m.nodeHasRestraint[4], 5);
    struct Member { int i, j, element, group, position; float rotation; };
    const Member members[] = {
        {3, 4, 1, 1, 10201011, 0},     {4, 5, 2, 1, 10201012, 0},     {5, 6, 3, 1, 10201013, 0},
        {7, 8, 4, 1, 10301011, 0},     {8, 9, 5, 1, 10301012, 0},     {9, 10, 6, 1, 10301013, 0},
        {1, 3, 7, 3, -10101011, -90},  {3, 7, 8, 3, -10201011, -90},  {2, 6, 9, 3, -10102011, -90},
        {6, 10, 10, 3, -10202011, -90}};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k + 1);
        const Member& e = members[k];
        EXPECT_EQ(m.memberNodes[k], (std::array<int32_t, 2>{e.i, e.j}));
        EXPECT_EQ(m.memberElement[k], e.element);
        EXPECT_EQ(m.memberGroup[k], e.group);
        EXPECT_EQ(m.memberPosition[k], e.position);
        EXPECT_EQ(m.memberRotation[k], e.rotation);
    }
    // Element data: the steel constants in the order the structure file
    // takes them; H-400*200*8*13 A = 2 B tf + (H - 2 tf) tw.
    EXPECT_EQ(m.elemModelType[0], 1);
    EXPECT_EQ(m.elemRule[0], 1);
    EXPECT_FLOAT_EQ(m.elemParams[0][0], 2100.0f);
    EXPECT_FLOAT_EQ(m.elemParams[0][2], 2 * 20 * 1.3f + (40 - 2 * 1.3f) * 0.8f);
    EXPECT_FLOAT_EQ(m.elemParams[6][2], 30 * 30 - 27.6f * 27.6f);
    for (int e = 0; e < 10; ++e) EXPECT_EQ(m.elemParams[e][6], 0.0f);
    // Masses and loads: 30 - 10 = 20 on the 2F column tops, 10 on the RF
    // ones, 1 elsewhere.
    EXPECT_EQ(m.nMassNodes, 10);
    const float mass[] = {1, 1, 20, 1, 1, 20, 10, 1, 1, 10};
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(m.nodeMass[n], (std::array<float, 2>{mass[n], mass[n]}));
        EXPECT_EQ(m.nodeLoads[0][n][2], -mass[n]);
        EXPECT_EQ(m.nodeLoads[2][n][2], -mass[n]);
        EXPECT_EQ(m.nodeLoads[1][n][0], mass[n] == 1.0f ? 0.0f : mass[n]);
        EXPECT_EQ(m.nodeLoads[1][n][1], 0.0f);
    }
    const ShearModelInput& in = run.r.input;
    EXPECT_EQ(in.modelKind, 2);
    EXPECT_EQ((std::array{in.nStories, in.nFramesX, in.nFramesY}), (std::array{2, 1, 0}));
    EXPECT_EQ(slot_name(in.frameNamesX, 0), "A");
    EXPECT_EQ((std::array{slot_name(in.levelNames, 0), slot_name(in.levelNames, 2), slot_name(in.storyNames, 1)}),
              (std::array<std::string, 3>{"1F", "RF", "2F"}));
    EXPECT_EQ(in.storyHeights, (std::vector<float>{350, 350}));
    EXPECT_EQ(in.titleLines[0].substr(0, 31), "Two-storey one-bay steel frame ");
}

// The three-dimensional bay with girders in two pieces: the Y girders'
// middle nodes follow the last node of line A, and each Y girder runs from
// line A through its own middle node to line B.
TEST(BuildlpConvert, YGirdersThroughTheirMiddleNodes)
{
    LinkSettings s = plane(3, 0);
    s.beamDivX = s.beamDivY = 2;
    Conversion run(cards(BAY), s);
    ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
    const BuilderModel& m = run.r.model;
    ASSERT_EQ((std::array{m.nNodes, m.nElements, m.nMembers}), (std::array{12, 12, 12}));
    EXPECT_EQ(m.nodeXyzFile[7], (std::array<float, 3>{0, 250, 350}));    // node 8
    EXPECT_EQ(m.nodeXyzFile[8], (std::array<float, 3>{600, 250, 350}));  // node 9
    EXPECT_EQ(m.nodeXyzFile[10], (std::array<float, 3>{300, 500, 350})); // node 11
    const std::array<int32_t, 2> nodes[] = {{5, 6}, {6, 7}, {10, 11}, {11, 12}, {5, 8}, {8, 10},
                                            {7, 9}, {9, 12}, {1, 5},  {2, 7},   {3, 10}, {4, 12}};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(m.memberNodes[k], nodes[k]) << k + 1;
    EXPECT_EQ(m.memberPosition[5], 20201012);   // Y girder on line 1, span A, piece 2
    EXPECT_EQ(m.memberGroup[5], 2);
    // Girder runs of two pieces: a record each; one per column.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(m.memberElement[k], k + 1);

    // A cross brace in the story of line A: two diagonals of group 4, each
    // with its own record, after the columns.
    Conversion braced(cards(std::string(BAY) + "BME1 V1 X 20 100\nPLM3 A 1F V1\n"), s);
    ASSERT_EQ(braced.r.code, CONVERT_DONE) << braced.r.error.message;
    const BuilderModel& b = braced.r.model;
    ASSERT_EQ((std::array{b.nElements, b.nMembers}), (std::array{14, 14}));
    EXPECT_EQ(b.memberNodes[12], (std::array<int32_t, 2>{1, 7}));
    EXPECT_EQ(b.memberNodes[13], (std::array<int32_t, 2>{5, 2}));
    EXPECT_EQ((std::array{b.memberGroup[12], b.memberElement[13], b.memberPosition[13]}),
              (std::array{4, 14, -20101011}));
    EXPECT_FLOAT_EQ(b.elemParams[12][2], 20.0f);   // the brace's area
}

// Fibre girders of runs of 1, 2 and 3 pieces: the ends take the fibre
// section of their positions, a run of two its end and centre sections,
// the centre record of a longer run stays elastic. The MS model (2), for
// which no sections are divided, stays elastic.
TEST(BuildlpConvert, FibreSectionsOfGirderRunsByPieces)
{
    struct Case { int pieces, model, sections; std::vector<int> types; std::vector<std::array<int32_t, 5>> refs; };
    const Case cases[] = {
        {1, 1, 1, {11}, {{1, 1, 0, 0, 0}}},
        {2, 1, 1, {11, 11}, {{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}},
        {3, 1, 1, {11, 1, 11}, {{1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}}},
        {3, 2, 0, {1, 1, 1}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieces << " pieces, model " << c.model);
        LinkSettings s = plane(1, 1);
        s.beamDivX = c.pieces;
        s.modelGirderX = c.model;
        Conversion run(EXAMPLE, s);
        ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
        const BuilderModel& m = run.r.model;
        EXPECT_EQ(m.nFibreSections, c.sections);   // G1's three positions are alike
        ASSERT_EQ(m.fibreHeads.size(), static_cast<std::size_t>(c.sections));
        if (c.sections > 0) {
            EXPECT_EQ(m.fibreHeads[0][0], 14.0f);   // 4 + 2 x 4 + 2
        }
        for (std::size_t e = 0; e < c.types.size(); ++e) {
            EXPECT_EQ(m.elemModelType[e], c.types[e]) << e + 1;
            EXPECT_EQ(m.elemInts[e], c.refs[e]) << e + 1;
        }
        EXPECT_EQ(m.elemModelType[static_cast<std::size_t>(m.nElements - 1)], 1);   // an elastic column
    }
}

// A Y frame: the lateral load of a loaded node goes to Y only.
TEST(BuildlpConvert, AxialForcesOfAYFrameLoadInY)
{
    Conversion run(EXAMPLE, plane(2, 1));
    ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
    const BuilderModel& m = run.r.model;
    // Line 1 holds columns at A and B and no girder: six column nodes.
    ASSERT_EQ(m.nNodes, 6);
    int loaded = 0;
    for (int n = 0; n < m.nNodes; ++n) {
        EXPECT_EQ(m.nodeLoads[1][n][0], 0.0f);
        if (m.nodeLoads[1][n][1] != 0.0f) ++loaded;
    }
    EXPECT_EQ(loaded, 4);
    EXPECT_EQ(run.r.input.nFramesY, 1);
    EXPECT_EQ(slot_name(run.r.input.frameNamesY, 0), "1");
}

// A card file whose path is 256 characters or more is read by its whole
// name.
TEST(BuildlpConvert, ALongPathIsOpenedWhole)
{
    const fs::path dir = testkit::scratch() / std::string(200, 'd') / std::string(100, 'e');
    fs::create_directories(dir);
    fs::copy_file(EXAMPLE, dir / "steel2.inp");
    ASSERT_GE((dir / "steel2.inp").string().size(), 256u);
    Conversion run(dir / "steel2.inp", plane(1, 1));
    EXPECT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
}

// The second file's story heights replace the card file's.
TEST(BuildlpConvert, TheSecondFileGivesTheStoryHeights)
{
    const fs::path ikd = testkit::scratch() / "frame.ikd";
    testkit::write_file(ikd, "SHA1 2 2 3\nSHA3 Z 400 380\n");
    Conversion run(EXAMPLE, plane(1, 1), ikd.string());
    ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
    EXPECT_EQ(run.r.input.storyHeights, (std::vector<float>{400, 380}));
}

// Each step's label on the check file, after one blank; a run that stops
// keeps the file, its last line the step it reached.
TEST(BuildlpConvert, TheCheckFileRecordsHowFarARunGot)
{
    {
        Conversion run(cards("SHA1 2 1 2\nGME1 2F G1\nCME1 1F C1\n"), plane(3, 0));
        EXPECT_EQ(run.r.code, CONVERT_BAD_COUNTS);
        ASSERT_FALSE(run.check().empty());
        EXPECT_EQ(run.check().back(), "ix,iy,iz(main)=   2   1   2");
    }
    {
        // A second file without SHA1: its lines echoed, then "iz=" with 0.
        const fs::path ikd = testkit::scratch() / "frame.ikd";
        testkit::write_file(ikd, "SHA3 Z 400 380\n");
        Conversion run(cards("SHA1 2 1 2\nGME1 2F G1\nCME1 1F C1\n"), plane(3, 0), ikd.string());
        EXPECT_EQ(run.r.code, CONVERT_BAD_COUNTS);
        const std::vector<std::string> lines = run.check();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], " 2:" + text::fixed("Z 400 380", 75));   // the 75-character data area
        EXPECT_EQ(lines[1], "SHA1:   0   0:");
        EXPECT_EQ(lines[2], "iz=   0");
        EXPECT_EQ(lines[3], "ix,iy,iz(main)=   2   1   2");
    }
    {
        // A model refused by the generation: the trace runs past the counts.
        std::string bay(BAY);
        bay.replace(bay.find("C1 C1"), 5, "C1 *");
        Conversion run(cards(bay + "BME1 V1 X 20 100\nPLM3 A 1F V1\n"), plane(3, 0));
        EXPECT_EQ(run.r.code, CONVERT_NOT_BUILT);
        const std::string trace = read_file(run.dir / CHECK_FILE);
        EXPECT_NE(trace.find("\n P1_Get_parameters\nnn,nl,nr,ne,nm,nj,nf,ns="), std::string::npos) << trace;
        // The story values: the card file's height beside the model's.
        EXPECT_NE(trace.find("\ns,i=     350.0     350.0\n"), std::string::npos) << trace;
        EXPECT_NE(trace.find("\nP1_Get_parameters end ierr=    0\n"), std::string::npos) << trace;

        // With a second file: its SHA3 card's line count and the level
        // count, its fields, and the model's value from it.
        const fs::path ikd = testkit::scratch() / "frame.ikd";
        testkit::write_file(ikd, "SHA1 2 2 2\nSHA3 Z 420\n");
        Conversion again(cards(bay + "BME1 V1 X 20 100\nPLM3 A 1F V1\n"), plane(3, 0), ikd.string());
        EXPECT_EQ(again.r.code, CONVERT_NOT_BUILT);
        const std::string with_ikd = read_file(again.dir / CHECK_FILE);
        EXPECT_NE(with_ikd.find("\nmdat_il,iz  1  2\nmdat 1:Z"), std::string::npos) << with_ikd;
        EXPECT_NE(with_ikd.find("\ns,i=     350.0     420.0\n"), std::string::npos) << with_ikd;
    }
    {
        Conversion run(cards("* only a comment\n"), plane(3, 0));
        EXPECT_EQ(run.r.code, CONVERT_NO_CARDS);
        EXPECT_TRUE(run.check().empty());
    }
    {
        // No brace, roller or fixed card: their labels follow one another.
        Conversion run(cards(std::string(BAY) + "PLM1 A 2F G9\n"), plane(3, 0));
        EXPECT_EQ(run.r.code, CONVERT_CARD_REFUSED);
        EXPECT_EQ(run.r.error.line, 13);
        const std::vector<std::string> lines = run.check();
        const std::vector<std::string> labels = {" P1_check_SHA2", " P1_check_ELD2", " P1_check_SHA",
                                                 " P1_check_MAT1", " P1_check_MAT2", " P1_check_MAT3",
                                                 " P1_check_MAT4", " P1_check_GM",   " P1_check_CM",
                                                 " P1_check_BM",   " P1_check_PLM1"};
        // The grid step traces the fields of the SHA3 card after its label.
        const std::vector<std::string> fields = {"_mdat 1:X", "_mdat 2:600", "_mdat 3:Y",
                                                 "_mdat 4:500", "_mdat 5:Z", "_mdat 6:350"};
        std::vector<std::string> expected = labels;
        expected.insert(expected.begin() + 3, fields.begin(), fields.end());
        ASSERT_EQ(lines.size(), expected.size() + 1);
        EXPECT_EQ(lines[0], "ix,iy,iz(main)=   2   2   2");
        std::vector<std::string> trimmed;
        for (auto it = lines.begin() + 1; it != lines.end(); ++it) trimmed.emplace_back(text::rtrim(*it));
        EXPECT_EQ(trimmed, expected);
    }
}

// Refusals: nothing comes back but the code and why.
TEST(BuildlpConvert, RefusedConversionsGiveNoModel)
{
    LinkSettings zero = plane(1, 1);
    zero.beamDivX = 0;
    // A cross brace on line A whose foot at 2-A has no column, so no node.
    std::string bay(BAY);
    bay.replace(bay.find("C1 C1"), 5, "C1 *");
    const fs::path braced = cards(bay + "BME1 V1 X 20 100\nPLM3 A 1F V1\n");
    // The example with its axial forces replaced.
    const auto example_with = [](const std::string& forces) {
        const std::string given = "AXF1 A:B 1F 30 30\nAXF1 A:B 2F 10 10";
        std::string text = read_file(EXAMPLE);
        text.replace(text.find(given), given.size(), forces);
        return cards(text);
    };
    struct Case { const char* name; fs::path cards; LinkSettings settings; std::string ikd; int code; std::string why = ""; };
    const Case cases[] = {
        {"missing card file", testkit::scratch() / "none.inp", plane(1, 1), "", CONVERT_NO_FILE},
        {"missing second file", EXAMPLE, plane(1, 1), (testkit::scratch() / "none.ikd").string(), CONVERT_NO_IKD_FILE},
        {"division 0", EXAMPLE, zero, "", CONVERT_CARD_REFUSED},
        {"no column card", cards("SHA1 2 2 2\nGME1 2F G1\n"), plane(1, 1), "", CONVERT_BAD_COUNTS},
        {"brace end without a node", braced, plane(3, 0), "", CONVERT_NOT_BUILT, "ブレース 1-A 1F の端に節点がありません"},
        // A column on X-group line 101: its position code has two digits for Y.
        {"position code too wide",
         cards("SHA1 101 2 2\nSHA2 X 1:101 Y A B Z 1F 2F\nGME1 2F G1 H-400*200*8*13\nCME1 1F C1 BX-300*12\n"
               "PLM2 101 1F C1\n"),
         plane(3, 0), "", CONVERT_NOT_BUILT, "部材位置コードの桁があふれます"},
        // A force of 40 digits is past the model's reals; forces within them
        // whose difference between floors is not give no model either.
        {"a force of 40 digits", example_with("AXF1 A:B 1F 1" + std::string(39, '0') + " 30\nAXF1 A:B 2F 10 10"),
         plane(1, 1), "",
         CONVERT_CARD_REFUSED},
        {"masses past the reals", example_with("AXF1 A:B 1F 3e38 3e38\nAXF1 A:B 2F -3e38 -3e38"), plane(1, 1), "",
         CONVERT_NOT_BUILT, "数値が実数の範囲を超えます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conversion run(c.cards, c.settings, c.ikd);
        EXPECT_EQ(run.r.code, c.code);
        if (!c.why.empty()) {
            EXPECT_EQ(run.r.error.message, c.why);
        }
        EXPECT_EQ(run.r.model.nNodes, 0);
        EXPECT_EQ(run.r.model.nodeXyz.size(), 0u);
    }
}

// The listing of a braced frame with a roller line, a second material and
// the RC parameters, byte for byte against its golden file. The golden file
// was laid out from the listing's block layouts with the values read off
// the card file by hand (spans summed into coordinates, the axial forces
// of story 1 less those of story 2), not from this code's output.
TEST(BuildlpListing, MatchesItsGoldenFile)
{
    const fs::path data = fs::path(VARDO_TEST_DATA) / "buildlp";
    Conversion run(data / "listing.inp", plane(3, 0));
    ASSERT_EQ(run.r.code, CONVERT_DONE) << run.r.error.message;
    EXPECT_EQ(read_file(run.dir / "buildlp.out"), read_file(data / "listing.out"));
}

}  // namespace

