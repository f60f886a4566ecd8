// Whether a step file fits the model it is to be drawn on: its records
// counted from their framing, its stamp against the structure file's, and
// the words of a misfit. The files are written here record by record; the
// session is filled as a loaded case control file fills it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/testkit/testkit.h"
#include "presenter/shell/result_fit.h"
#include "presenter/shell/result_fit_text.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

std::string mark(std::uint32_t m)
{
    return std::string{char(m & 0xFF), char(m >> 8 & 0xFF), char(m >> 16 & 0xFF), char(m >> 24 & 0xFF)};
}

// One unformatted record of `payload` bytes, framed by `lead` and `trail`.
std::string record(std::uint32_t payload, std::uint32_t lead, std::uint32_t trail)
{
    return mark(lead) + std::string(payload, '\x01') + mark(trail);
}

std::string records(int n, std::uint32_t payload)
{
    std::string out;
    for (int k = 0; k < n; ++k) out += record(payload, payload, payload);
    return out;
}

TEST(ResultFit, UniformRecordsAreCountedFromTheirFraming)
{
    struct Row {
        const char* what;
        std::string bytes;
        long long count;
    };
    const Row rows[] = {
        {"empty", "", 0},
        {"one node record", records(1, 12), 1},
        {"72 node records", records(72, 12), 72},
        {"member records of 48 bytes", records(5, 48), 5},
        // Damage is the readers' to name: no count.
        {"cut inside the last record", records(3, 12).substr(0, 3 * 20 - 5), -1},
        {"a first trailing mark that does not frame", record(12, 12, 13) + records(2, 12), -1},
        {"a last record of another size", records(2, 12) + record(4, 4, 4) + records(1, 12).substr(0, 8), -1},
        {"shorter than one mark pair", std::string("\x0c\x00\x00", 3), -1},
    };
    const fs::path dir = testkit::scratch();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        testkit::write_file(dir / "disp_d.out", r.bytes);
        EXPECT_EQ(UNIFORM_RECORD_COUNT((dir / "disp_d.out").string()), r.count);
    }
    EXPECT_EQ(UNIFORM_RECORD_COUNT((dir / "none.out").string()), -1);
}

// A session as a loaded case control file leaves it: the structure file
// (kind 1) and disp_d (kind 38) of `dir`, with their descriptions.
casehub::Session session(const fs::path& dir, const std::string& structure_stamp, const std::string& result_stamp)
{
    casehub::Session s;
    s.folder = dir.string() + "/";
    s.loaded = true;
    const auto set = [&s](int kind, const std::string& name, const std::string& description) {
        casehub::SessionEntry& e = s.entry(kind);
        e.name = name + std::string(casehub::NAME_WIDTH - name.size(), ' ');
        e.description = description + std::string(casehub::DESCRIPTION_WIDTH - description.size(), ' ');
        e.flag_a = 1;
    };
    set(1, "struct.dat", structure_stamp);
    set(38, "disp_d.out", result_stamp);
    return s;
}

// disp_d of 10 stored steps of a model of 24 nodes against the structure
// file's stamp: what the check finds, by the order of the two stamps and
// the nodes of the model.
TEST(ResultFit, AResultOlderThanTheStructureOrOfAnotherNodeCountDoesNotFit)
{
    const fs::path dir = testkit::scratch();
    testkit::write_file(dir / "disp_d.out", records(24 * 10, 12));
    struct Row {
        const char* what;
        const char* structure;   // its description
        const char* result;
        int nodes;               // of the model drawn
        ResultMisfit::Why why;
    };
    const Row rows[] = {
        {"run after the structure was written", "20270105 /09:00:00", "05-JAN-27/09:30:00", 24, ResultMisfit::Why::none},
        {"structure written after the run", "20270105 /10:00:00", "05-JAN-27/09:30:00", 24, ResultMisfit::Why::older},
        {"both in the builders' form", "20270106 /08:00:00", "20270105 /23:59:59", 24, ResultMisfit::Why::older},
        {"written in one second", "20270105 /09:30:00", "05-JAN-27/09:30:00", 24, ResultMisfit::Why::none},
        // Without both stamps only the records tell: 240 records are 9.6
        // steps of 25 nodes, 10 of 24, 20 of 12.
        {"structure without a stamp, a node more", " Structure data", "05-JAN-27/09:30:00", 25,
         ResultMisfit::Why::records},
        {"structure without a stamp, the run's nodes", " Structure data", "05-JAN-27/09:30:00", 24,
         ResultMisfit::Why::none},
        // A node count the records happen to divide: only the stamps tell.
        {"half the nodes, no stamps", "", "", 12, ResultMisfit::Why::none},
        // The stamps speak first.
        {"older and of another count", "20270105 /10:00:00", "05-JAN-27/09:30:00", 25, ResultMisfit::Why::older},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const casehub::Session s = session(dir, r.structure, r.result);
        const StepLayout layout{r.nodes, r.nodes, "node"};
        const ResultMisfit m = RESULT_FILE_FIT(s, 38, layout);
        EXPECT_EQ(m.why, r.why);
        if (m.why == ResultMisfit::Why::none) continue;
        EXPECT_EQ(m.result_file, (dir / "disp_d.out").string());
        EXPECT_EQ(m.structure_file, (dir / "struct.dat").string());
        if (m.why == ResultMisfit::Why::older) {
            EXPECT_EQ(m.result_stamp, std::string(r.result).substr(0, 18));
            EXPECT_EQ(m.structure_stamp, std::string(r.structure).substr(0, 18));
        } else {
            EXPECT_EQ(m.records, 240);
            EXPECT_EQ(m.layout.records, r.nodes);
        }
    }
    // A file that is not there, or not of uniform records, is the readers'.
    fs::remove(dir / "disp_d.out");
    EXPECT_TRUE(RESULT_FILE_FIT(session(dir, "", ""), 38, {25, 25, "node"}).fits());
    testkit::write_file(dir / "disp_d.out", records(24, 12).substr(0, 101));
    EXPECT_TRUE(RESULT_FILE_FIT(session(dir, "", ""), 38, {25, 25, "node"}).fits());
}

// The member files by the model: shar_d one record a member, stsp_d two
// records for an element of two section points (layout kind 1), three for
// any other; a member whose element has no layout leaves the file to its
// reader.
TEST(ResultFit, TheMemberLayoutsCountTheRecordsTheReadersTake)
{
    dyn::disp::DisplayModel m;
    m.node_count = 4;
    m.element_count = 3;
    m.member_count = 4;
    m.allocate();
    const std::int32_t element[] = {1, 2, 3, 1};
    const std::int32_t layout[] = {1, 2, 3};   // 2, 4 and 3 section points
    for (std::size_t k = 1; k <= 4; ++k) m.member_element(k) = element[k - 1];
    for (std::size_t e = 1; e <= 3; ++e) m.element_layout_kind(e) = layout[e - 1];
    EXPECT_EQ(node_step_layout(m).records, 4);
    EXPECT_EQ(member_step_layout(m).records, 4);
    EXPECT_EQ(stsp_d_step_layout(m).records, 2 + 3 + 3 + 2);
    m.element_layout_kind(2) = 0;
    EXPECT_EQ(stsp_d_step_layout(m).records, 0);
}

TEST(ResultFit, TheWordsNameBothFilesAndTheirStampsOrTheCounts)
{
    ResultMisfit older;
    older.why = ResultMisfit::Why::older;
    older.result_file = "/c/disp_d.out";
    older.result_stamp = "05-JAN-27/09:30:00";
    older.structure_file = "/c/struct.dat";
    older.structure_stamp = "20270105 /10:00:00";
    EXPECT_EQ(result_misfit_text(older, false),
              "/c/disp_d.out (05-JAN-27/09:30:00) is older than the structure file /c/struct.dat (20270105 "
              "/10:00:00): its results are of the model before the structure was changed, and are not shown. Run "
              "the analysis again.");
    EXPECT_EQ(result_misfit_text(older, true),
              "/c/disp_d.out（05-JAN-27/09:30:00）は構造データファイル /c/struct.dat（20270105 /10:00:00）より前に書かれてい"
              "ます。構造を変更する前のモデルの結果なので表示しません。解析をやり直してください。");
    ResultMisfit records = older;
    records.why = ResultMisfit::Why::records;
    records.records = 960;
    records.layout = {25, 25, "node"};
    EXPECT_EQ(result_misfit_text(records, false),
              "/c/disp_d.out holds 960 records: not a whole number of stored steps of the model of /c/struct.dat, "
              "whose step holds 25 records (25 nodes). The file was written for another model or was cut short "
              "within a step, and is not shown.");
    EXPECT_EQ(result_misfit_text(records, true),
              "/c/disp_d.out のレコード数 960 は、/c/struct.dat のモデルの保存ステップ（1 ステップ 25 レコード、節点数 25）の"
              "整数倍ではありません。別のモデルの結果か、ステップの途中で切れたファイルなので表示しません。");
    records.layout = {62, 24, "member"};
    EXPECT_NE(result_misfit_text(records, false).find("(24 members)"), std::string::npos);
    EXPECT_EQ(result_misfit_text(ResultMisfit{}, false), "");
}

}  // namespace
