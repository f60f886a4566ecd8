// The registration of a written wave in a case: the wave named in the case
// control file relative to the case folder, read permitted, its input
// switched on in the calculation control data, every other record as it
// was; and the refusals that change nothing.
#include "casehub/wave_registration.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "casehub/control_data.h"
#include "casehub/session.h"
#include "casehub/tests/test_util.h"
#include "platform/text/text.h"

using namespace casehub_test;

namespace {

struct WaveRegistrationTest : CaseTest {
    TempDir dir{testkit::scratch(), "waves"};
    fs::path case_dir() const { return dir.path() / "frame"; }
    std::string ctl() const { return (case_dir() / "frame.ctl").string(); }
    std::string wave() const { return (dir.path() / "earth" / "bsl.dat").string(); }

    // A case whose wave records are blank, as a new case's are, with a
    // calculation control file of the dcalcl counts (7 integers, 12 reals).
    void write_case(bool with_dcalcl = true, bool with_wave_records = true)
    {
        fs::create_directories(case_dir());
        fs::create_directories(dir.path() / "earth");
        std::vector<std::string> records = {title_record("Frame"), kind_record("struct", "struct.dat"),
                                            kind_record("dcalcl", "dcalcl.dat", ' ', ' ', "------------------")};
        if (with_wave_records) {
            records.push_back(kind_record("xeathf", "", ' ', '*', "------------------"));
            records.push_back(kind_record("yeathf", "", ' ', '*', "------------------"));
        }
        write_file(case_dir() / "frame.ctl", control_file(records));
        if (!with_dcalcl) return;
        std::array<std::int32_t, 8> I{7, 0, 0, 0, 2, 10, 0, 0};
        std::array<float, 13> R{12.1f, 10.0f, 0.005f, 100.0f, 100.0f, 100.0f};
        ASSERT_TRUE(casehub::write_control_data((case_dir() / "dcalcl.dat").string(), I, R));
    }
    std::array<std::int32_t, 8> dcalcl_integers() const
    {
        std::array<std::int32_t, 8> I{};
        std::array<float, 13> R{};
        EXPECT_TRUE(casehub::read_control_data((case_dir() / "dcalcl.dat").string(), I, R).result);
        return I;
    }
};

}  // namespace

TEST_F(WaveRegistrationTest, WaveIsNamedReadAndSwitchedOn)
{
    write_case();
    write_file(wave(), "bsl\n 1 0.01\n 1.0\n");
    const casehub::WaveRegistration r = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, wave());
    ASSERT_TRUE(r.result) << r.result.message;
    EXPECT_EQ(r.stored, "../earth/bsl.dat");
    EXPECT_TRUE(r.input_switched);
    EXPECT_FALSE(r.no_control_data);
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    EXPECT_EQ(text::rtrim(s.entry(57).name), "../earth/bsl.dat");
    EXPECT_EQ(s.entry(57).flag_a, 1);
    EXPECT_EQ(s.entry(57).flag_b, 0);
    EXPECT_TRUE(casehub::MakeCaseRelativePath(wave(), s.folder) == r.stored);
    EXPECT_EQ(s.entry(58).flag_a, -1);   // the other directions untouched
    EXPECT_EQ(s.entry(1).flag_a, 1);
    EXPECT_EQ(text::rtrim(s.entry(1).name), "struct.dat");
    EXPECT_NE(text::rtrim(s.entry(12).description), "------------------");   // dcalcl stamped
    const auto I = dcalcl_integers();
    EXPECT_EQ(I[1], 1);   // the X wave read by the run
    EXPECT_EQ(I[2], 0);
    EXPECT_EQ(I[4], 2);   // the rest as it was
    // The Y direction the same way, the X one left as registered.
    ASSERT_TRUE(casehub::register_wave(ctl(), casehub::WAVE_KIND_Y, wave()).result);
    EXPECT_EQ(dcalcl_integers()[1], 1);
    EXPECT_EQ(dcalcl_integers()[2], 1);
}

// The run follows the wave and the model: its second stage lengthened to
// cover the wave, never shortened; a plane model (its information file:
// grid lines in X only, or in Y only) analysed in its plane when the
// calculation data say three-dimensional, any other choice kept.
TEST_F(WaveRegistrationTest, TheRunCoversTheWaveAndAPlaneModelIsAnalysedInItsPlane)
{
    struct Row {
        const char* what;
        double wave_seconds;       // the wave's N dt
        const char* info;          // record 1 of the information file; nullptr none
        std::int32_t type_before;  // dcalcl I(7)
        float stage;               // R(1) after
        float lengthened;
        std::int32_t type, plane_set;
    };
    const Row rows[] = {
        {"an 81.92 s wave of a plane frame in X", 81.92, "2 2 1 2 0 0 3 1 0", 0, 81.92f, 81.92f, 1, 1},
        {"a plane frame in Y", 0.0, "2 2 3 1 0 0 3 0 2", 0, 10.0f, 0.0f, 2, 2},
        {"a wave shorter than the stage", 4.0, "2 2 2 2 0 0 3 1 1", 0, 10.0f, 0.0f, 0, 0},
        {"a plane frame analysed as the user chose", 0.0, "2 2 1 2 0 0 3 1 0", 2, 10.0f, 0.0f, 2, 0},
        {"no information file", 20.0, nullptr, 0, 20.0f, 20.0f, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        write_case();
        if (r.info) {
            std::vector<std::string> records = {title_record("Frame"), kind_record("struct", "struct.dat"),
                                                kind_record("dcalcl", "dcalcl.dat", ' ', ' ', "------------------"),
                                                kind_record("info", "info.dat"),
                                                kind_record("xeathf", "", ' ', '*', "------------------")};
            write_file(ctl(), control_file(records));
            write_file(case_dir() / "info.dat", std::string(r.info) + "\n");
        }
        std::array<std::int32_t, 8> I{7, 0, 0, 0, 2, 10, 0, r.type_before};
        std::array<float, 13> R{12.1f, 10.0f, 0.005f, 100.0f, 100.0f, 100.0f};
        ASSERT_TRUE(casehub::write_control_data((case_dir() / "dcalcl.dat").string(), I, R));

        const casehub::WaveRegistration got = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, wave(), r.wave_seconds);
        ASSERT_TRUE(got.result) << got.result.message;
        EXPECT_EQ(got.stage_lengthened, r.lengthened);
        EXPECT_EQ(got.plane_set, r.plane_set);
        std::array<std::int32_t, 8> I_after{};
        std::array<float, 13> R_after{};
        ASSERT_TRUE(casehub::read_control_data((case_dir() / "dcalcl.dat").string(), I_after, R_after).result);
        EXPECT_EQ(I_after[1], 1);
        EXPECT_EQ(I_after[7], r.type);
        EXPECT_FLOAT_EQ(R_after[1], r.stage);
        EXPECT_FLOAT_EQ(R_after[2], 0.005f);   // the step as it was
        std::error_code ec;
        fs::remove(case_dir() / "info.dat", ec);
    }
}

TEST_F(WaveRegistrationTest, ACaseWithoutCalculationControlDataGetsItsWaveNamed)
{
    write_case(false);
    casehub::WaveRegistration r = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, wave());
    ASSERT_TRUE(r.result) << r.result.message;
    EXPECT_TRUE(r.no_control_data);
    EXPECT_FALSE(r.input_switched);
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    EXPECT_EQ(text::rtrim(s.entry(57).name), "../earth/bsl.dat");

    // A calculation control file not to be written stays as it is.
    write_case();
    std::string text = read_file(ctl());
    const std::size_t at = text.find("dcalcl||dcalcl.dat");
    ASSERT_NE(at, std::string::npos);
    text[at - 5 + 65] = '*';   // column 66 of its record: flag B 0
    write_file(ctl(), text);
    r = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, wave());
    ASSERT_TRUE(r.result) << r.result.message;
    EXPECT_TRUE(r.control_protected);
    EXPECT_EQ(dcalcl_integers()[1], 0);
}

TEST_F(WaveRegistrationTest, RefusalsChangeNothing)
{
    write_case(true, false);
    const std::string before = read_file(ctl());
    // No record of the wave kind.
    casehub::WaveRegistration r = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, wave());
    EXPECT_FALSE(r.result);
    EXPECT_NE(r.result.message.find("xeathf"), std::string::npos);
    // A name longer than its 50-byte field.
    write_case();
    const std::string with_waves = read_file(ctl());
    const std::string deep = (dir.path() / "earth" / std::string(60, 'w')).string() + ".dat";
    r = casehub::register_wave(ctl(), casehub::WAVE_KIND_X, deep);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(read_file(ctl()), with_waves);
    EXPECT_EQ(dcalcl_integers()[1], 0);
    // No case at all.
    r = casehub::register_wave((dir.path() / "none.ctl").string(), casehub::WAVE_KIND_X, wave());
    EXPECT_FALSE(r.result);
    EXPECT_FALSE(fs::exists(dir.path() / "none.ctl"));
    EXPECT_NE(before, with_waves);
}

TEST_F(WaveRegistrationTest, ModelFilesOfTheCaseAreKnownByTheirPath)
{
    write_case();
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    EXPECT_EQ(casehub::case_file_kind(s, (case_dir() / "struct.dat").string()), 1);
    EXPECT_EQ(casehub::case_file_kind(s, (case_dir() / "." / "dcalcl.dat").string()), 12);
    EXPECT_EQ(casehub::case_file_kind(s, wave()), 0);
    EXPECT_EQ(casehub::wave_folder(s.folder), s.folder + "../earth");
}
