// The reporter's model store over a case the test writes: a two-storey
// portal whose member codes name their stories, read through the display
// model's reader, and the information file's head. References: the codes'
// parts as the test composes them, a worked centring example (nodes at
// 0, 300 and 600 cm centred by 300, the levels moving with them) and the
// running sums of the heights.
#include "reportgen/core/report_model.h"
#include "reportgen/core/static_qd.h"
#include "structure/output/result_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace {

std::string ctl_record(const std::string& kind, const std::string& name, bool in = true)
{
    std::string r = std::string("||") + (in ? ' ' : '*') + "||" + text::fixed(kind, 6) + "||" + text::fixed(name, 50) +
                    "|| " + text::fixed("data", 20);
    return text::fixed(r, 120) + "\n";
}

// Columns 1..4 (stories 1 and 2, X lines 1 and 2, Y line 1) and beams 5, 6
// on the floors above them; nodes 1, 2 at z 0, 3, 4 at 300, 5, 6 at 600.
const char* const PORTAL =
    "1\n"
    "Two-storey portal with story codes\n"
    "6 1 6 2 0 0\n"
    "1 0.0 0.0 0.0 0\n2 600.0 0.0 0.0 0\n3 0.0 0.0 300.0 0\n"
    "4 600.0 0.0 300.0 0\n5 0.0 0.0 600.0 0\n6 600.0 0.0 600.0 0\n"
    "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n"
    "1 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n"
    "1 1 3 1 1 0 -10101011 0 1 0. 0. 0. 0.\n"
    "2 2 4 1 1 0 -10102011 0 1 0. 0. 0. 0.\n"
    "3 3 5 1 1 0 -10201011 0 1 0. 0. 0. 0.\n"
    "4 4 6 1 1 0 -10202011 0 1 0. 0. 0. 0.\n"
    "5 3 4 1 1 0 10201010 1 1 0. 0. 0. 0.\n"
    "6 5 6 1 1 0 10301010 1 1 0. 0. 0. 0.\n";

// Two storeys, frame model, one Y line and two X lines (the builder writes
// the Y lines first), one X span.
const char* const INFO =
    "         2         2         1         2         0         0         3         1         0\n"
    "  1F\n  2F\n 1FL\n 2FL\n RFL\n  Y1\n  X1\n  X2\n"
    "300. 300.\n600.\n";

struct ReportModelRead : testing::Test {
    testkit::TempDir dir;
    casehub::Session session;
    dyn::ResultCase results;
    void SetUp() override { recio::close_all(); }
    void TearDown() override { recio::close_all(); }
    void load(const char* structure, const char* info, bool info_in_use = true, const char* scom = nullptr,
              const char* inidis = nullptr)
    {
        std::string ctl = "       " + std::to_string(2 + (scom ? 1 : 0) + (inidis ? 1 : 0)) + "\n";
        testkit::write_file(dir.file("struct.dat"), structure);
        ctl += ctl_record("struct", "struct.dat");
        testkit::write_file(dir.file("info.dat"), info);
        ctl += ctl_record("info", "info.dat", info_in_use);
        if (scom) {
            testkit::write_file(dir.file("Scom_M.dat"), scom);
            ctl += ctl_record("Scom_M", "Scom_M.dat");
        }
        if (inidis) {
            testkit::write_file(dir.file("inidis.dat"), inidis);
            ctl += ctl_record("inidis", "inidis.dat");
        }
        testkit::write_file(dir.file("case.ctl"), ctl);
        ASSERT_TRUE(session.load(dir.file("case.ctl")).result.ok());
        for (int k = 1; k <= casehub::KIND_COUNT; ++k)
            if (session.flag_a(k) == 1) results.set(k, session.path(k));
    }
};

}  // namespace

TEST_F(ReportModelRead, InformationHeadGivesNamesHeightsAndLevels)
{
    load(PORTAL, INFO);
    rg::ReportInfo info;
    int status = -9;
    std::string message;
    rg::READ_INFO_FILE(results, info, status, message);
    ASSERT_EQ(status, 0) << message;
    EXPECT_EQ(info.n_story, 2);
    EXPECT_EQ(info.model_kind, 2);
    // The X-direction frames stand on the builder's Y lines, the
    // Y-direction frames on its X lines.
    EXPECT_EQ(info.n_xline, 1);
    EXPECT_EQ(info.n_yline, 2);
    EXPECT_EQ(info.n_floor, 3);
    EXPECT_EQ(info.story_name, (std::vector<std::string>{"1F", "2F"}));
    EXPECT_EQ(info.floor_name, (std::vector<std::string>{"1FL", "2FL", "RFL"}));
    EXPECT_EQ(info.xline_name, (std::vector<std::string>{"Y1"}));
    EXPECT_EQ(info.yline_name, (std::vector<std::string>{"X1", "X2"}));
    EXPECT_EQ(info.story_height, (std::vector<float>{300.0f, 300.0f}));
    EXPECT_EQ(info.floor_level, (std::vector<float>{0.0f, 300.0f, 600.0f}));
    EXPECT_FALSE(recio::opened(29));
}

TEST_F(ReportModelRead, InformationFileRefusals)
{
    struct Case { const char* info; bool in_use; int status; };
    const Case cases[] = {
        {INFO, false, 1},                                   // listed with "*"
        {"2 2 1 2 0 0 3 1 0\n  1F\n", true, 3},             // ends inside the labels
        {"-2 2 1 2 0 0 3 1 0\n", true, 3},                  // a negative story count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        session = casehub::Session{};
        results = dyn::ResultCase{};
        load(PORTAL, c.info, c.in_use);
        rg::ReportInfo info;
        int status = -9;
        std::string message;
        rg::READ_INFO_FILE(results, info, status, message);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(info.n_story, 0);
        EXPECT_EQ(message.empty(), c.status != 3);
        EXPECT_FALSE(recio::opened(29));
    }
}

TEST_F(ReportModelRead, ModelCarriesCodesKindsStoriesAndCentredLevels)
{
    load(PORTAL, INFO);
    struct Case { std::array<int, 3> origin; float z_shift; };
    // Z centred: (0 + 600) / 2 = 300 off every height and level.
    const Case cases[] = {{{1, 1, 1}, 0.0f}, {{1, 1, 0}, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z_shift);
        std::vector<float> levels = {0.0f, 300.0f, 600.0f};
        rg::ReportModel m;
        int status = -9;
        rg::READ_INITIAL_DATA(session, results, c.origin, 0, 0.0f, levels, m, status);
        ASSERT_EQ(status, 0);
        EXPECT_FALSE(recio::opened(5));
        ASSERT_EQ(m.node_count(), 6);
        ASSERT_EQ(m.member_count(), 6);
        EXPECT_EQ(std::vector<int32_t>(m.codes().begin(), m.codes().end()),
                  (std::vector<int32_t>{-10101011, -10102011, -10201011, -10202011, 10201010, 10301010}));
        EXPECT_EQ(m.memb_kind, (std::vector<int32_t>{1, 1, 1, 1, 2, 2}));
        EXPECT_EQ(m.memb_story, (std::vector<int32_t>{1, 1, 2, 2, 2, 3}));
        EXPECT_EQ(std::vector<int32_t>(m.ends().begin(), m.ends().end()),
                  (std::vector<int32_t>{1, 3, 2, 4, 3, 5, 4, 6, 3, 4, 5, 6}));
        for (int node = 1; node <= 6; ++node)
            EXPECT_FLOAT_EQ(m.coords()[std::size_t(3 * (node - 1) + 2)], 300.0f * float((node - 1) / 2) - c.z_shift);
        EXPECT_EQ(levels, (std::vector<float>{0.0f - c.z_shift, 300.0f - c.z_shift, 600.0f - c.z_shift}));
        EXPECT_EQ(std::vector<int32_t>(m.element_class().begin(), m.element_class().end()), std::vector<int32_t>{1});
        EXPECT_EQ(std::vector<int32_t>(m.point_kind().begin(), m.point_kind().end()), std::vector<int32_t>{1});
    }
}

// The levels move by the offset of the heights as read: node 6 lifted by
// 0.5 x 200 cm does not move the centre off (0 + 600) / 2 = 300.
TEST_F(ReportModelRead, ImperfectionIsAddedAfterTheCentringThatMovesTheLevels)
{
    load(PORTAL, INFO, true, nullptr, "1\n6 0. 0. 200.\n");
    std::vector<float> levels = {0.0f, 300.0f, 600.0f};
    rg::ReportModel m;
    int status = -9;
    rg::READ_INITIAL_DATA(session, results, {1, 1, 0}, 1, 0.5f, levels, m, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(levels, (std::vector<float>{-300.0f, 0.0f, 300.0f}));
    EXPECT_FLOAT_EQ(m.coords()[3 * 5 + 2], 400.0f);
    EXPECT_FLOAT_EQ(m.coords()[3 * 4 + 2], 300.0f);
}

TEST_F(ReportModelRead, ImperfectionAskedWithoutItsFileSaysSoOnTheOutputAndGoesOn)
{
    load(PORTAL, INFO);
    std::vector<float> levels = {0.0f, 300.0f, 600.0f};
    rg::ReportModel m;
    int status = -9;
    testing::internal::CaptureStdout();
    rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 1, 0.5f, levels, m, status);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " Initial data file is unreadable state. \n");
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(m.coords()[3 * 5 + 2], 600.0f);
}

TEST_F(ReportModelRead, StructureFileNotInUseOrDamaged)
{
    load("1\ntitle only\n", INFO);
    std::vector<float> levels;
    rg::ReportModel m;
    int status = -9;
    rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 0, 0.0f, levels, m, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(m.member_count(), 0);
    EXPECT_FALSE(recio::opened(5));
    dyn::ResultCase none;
    rg::READ_INITIAL_DATA(session, none, {1, 1, 1}, 0, 0.0f, levels, m, status);
    EXPECT_EQ(status, -1);
}

namespace {

// The portal with six elements: an ordinary frame element, the arbitrary
// models 52, 53, 55 and 54 (each with its list of two section numbers) and
// a fibre element of M_TYPE 12.
const char* const PORTAL_ARBITRARY =
    "1\n"
    "Two-storey portal with arbitrary members\n"
    "6 6 6 2 0 0\n"
    "1 0.0 0.0 0.0 0\n2 600.0 0.0 0.0 0\n3 0.0 0.0 300.0 0\n"
    "4 600.0 0.0 300.0 0\n5 0.0 0.0 600.0 0\n6 600.0 0.0 600.0 0\n"
    "1 -1 -1 -1 -1 -1 -1\n2 -1 -1 -1 -1 -1 -1\n"
    "1 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n"
    "52 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n2 1 1\n"
    "53 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n2 1 1\n"
    "55 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n2 1 1\n"
    "54 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n2 1 1\n"
    "12 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 0\n0. 0. 0. 0. 1 1 1\n"
    "1 1 3 1 1 0 -10101011 0 1 0. 0. 0. 0.\n"
    "2 2 4 2 1 0 -10102011 0 1 0. 0. 0. 0.\n"
    "3 3 5 3 1 0 -10201011 0 1 0. 0. 0. 0.\n"
    "4 4 6 4 1 0 -10202011 0 1 0. 0. 0. 0.\n"
    "5 3 4 5 1 0 10201010 1 1 0. 0. 0. 0.\n"
    "6 5 6 6 1 0 10301010 1 1 0. 0. 0. 0.\n";

// One model of the arbitrary model file: title, number and n, the n kinds,
// the n fractions, n + 1 rows of the freedom map, the n result positions,
// the output count and five output items (the first `first`).
std::string scom_model(int number, const std::vector<int>& positions, int first)
{
    const std::size_t n = positions.size();
    std::string s = "model " + std::to_string(number) + "\n" + std::to_string(number) + " " + std::to_string(n) + "\n";
    for (std::size_t k = 0; k < n; ++k) s += "1 ";
    s += "\n";
    for (std::size_t k = 0; k < n; ++k) s += std::to_string(1.0 / double(n)) + " ";
    s += "\n";
    for (std::size_t j = 0; j <= n; ++j) s += "0 0 0 0 0 0\n";
    for (int p : positions) s += std::to_string(p) + " ";
    return s + "\n1 " + std::to_string(first) + " 0 0 0 0\n";
}

}  // namespace

TEST_F(ReportModelRead, ArbitraryElementsTakeTheirModelsStationKinds)
{
    // Largest result position 4 (positions 1, 4, 2) gives four stations,
    // kind 2; 3 gives three (kind 3), 5 five (kind 4); model 54 is not
    // defined and keeps the two ends (kind 1); M_TYPE 12 has three
    // stations by its own rule.
    const std::string models = scom_model(52, {1, 4, 2}, 2) + scom_model(53, {1, 3, 2}, 1) + scom_model(55, {5, 1}, 3);
    const std::string file = "1\nthree models\n3 55\n" + models;
    load(PORTAL_ARBITRARY, INFO, true, file.c_str());
    std::array<int32_t, rg::SCOM_MODEL_ENTRIES> kinds{}, values{};
    int status = -9;
    rg::READ_SCOM_M(session, kinds, values, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(kinds[1], 2);   // model 52
    EXPECT_EQ(kinds[2], 3);
    EXPECT_EQ(kinds[3], 1);
    EXPECT_EQ(kinds[4], 4);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[4], 3);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), rg::SCOM_MODEL_ENTRIES - 3);

    std::vector<float> levels = {0.0f, 300.0f, 600.0f};
    rg::ReportModel m;
    rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 0, 0.0f, levels, m, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(5));
    EXPECT_EQ(std::vector<int32_t>(m.point_kind().begin(), m.point_kind().end()),
              (std::vector<int32_t>{1, 2, 3, 4, 1, 3}));
    EXPECT_EQ(std::vector<int32_t>(m.m_type().begin(), m.m_type().end()), (std::vector<int32_t>{1, 52, 53, 55, 54, 12}));
    // The static member-force file holds as many records of an arbitrary
    // member as its model's largest position, of the others as their
    // stations; the undefined model 54 none of its own (the file's two).
    std::vector<int32_t> types, sections;
    rg::STSP_S_RECORD_SHAPES(m, types, sections);
    EXPECT_EQ(sections, (std::vector<int32_t>{2, 4, 3, 5, 0, 3}));
    EXPECT_EQ(statsolve::STSP_RECORD_COUNT(types[4], sections[4]), 2);
}

// A model of seven result positions shows the member's two ends, while the
// member-force file holds its seven records.
TEST_F(ReportModelRead, ArbitraryModelOfMoreThanFiveSectionsKeepsItsRecordCount)
{
    const std::string file = "1\none model\n1 52\n" + scom_model(52, {1, 7}, 1);
    load(PORTAL_ARBITRARY, INFO, true, file.c_str());
    std::vector<float> levels = {0.0f, 300.0f, 600.0f};
    rg::ReportModel m;
    int status = -9;
    rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 0, 0.0f, levels, m, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(m.point_kind()[1], 1);
    std::vector<int32_t> types, sections;
    rg::STSP_S_RECORD_SHAPES(m, types, sections);
    EXPECT_EQ(sections[1], 7);
    EXPECT_EQ(statsolve::STSP_RECORD_COUNT(types[1], sections[1]), 7);
}

TEST_F(ReportModelRead, ArbitraryModelFileMissingOrRefusedLeavesTwoStations)
{
    struct Case {
        const char* name;
        std::string file;   // "" the case lists no model file
        int status;
    };
    const Case cases[] = {
        {"not listed", "", 1},
        {"model number beyond 70", "0\n1 75\n" + scom_model(75, {1, 4}, 1), 2},
        {"ends inside a model", "0\n1 52\n" + scom_model(52, {1, 4}, 1).substr(0, 20), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session = casehub::Session{};
        results = dyn::ResultCase{};
        load(PORTAL_ARBITRARY, INFO, true, c.file.empty() ? nullptr : c.file.c_str());
        std::array<int32_t, rg::SCOM_MODEL_ENTRIES> kinds{}, values{};
        kinds.fill(9);
        values.fill(9);
        int status = -9;
        rg::READ_SCOM_M(session, kinds, values, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), rg::SCOM_MODEL_ENTRIES);
        EXPECT_EQ(std::count(values.begin(), values.end(), 0), rg::SCOM_MODEL_ENTRIES);
        EXPECT_FALSE(recio::opened(5));
        std::vector<float> levels;
        rg::ReportModel m;
        rg::READ_INITIAL_DATA(session, results, {1, 1, 1}, 0, 0.0f, levels, m, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(std::vector<int32_t>(m.point_kind().begin(), m.point_kind().end()),
                  (std::vector<int32_t>{1, 1, 1, 1, 1, 3}));
    }
}
