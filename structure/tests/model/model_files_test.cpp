// The smaller model files: static-condensation models, isolation devices,
// spring models and initial imperfections; their main path, their log and
// the error of each malformed, short or out-of-range file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "structure/casefiles/case_files.h"
#include "structure/model/imperfections.h"
#include "structure/model/isolation_file.h"
#include "structure/model/ro_models.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/model_fixture.h"

namespace {

using namespace mfix;

// ---- static-condensation models --------------------------------------------
const char* kScom =
    "2\n"
    "definition line one\n"
    "definition line two\n"
    "2 53\n"
    "Model fifty-one\n"
    "51 3\n"
    "1 2 2\n"
    "0.25 0.5 0.25\n"
    "0 0 0 0 0 0\n"
    "1 1 1 1 1 1\n"
    "2 2 2 2 2 2\n"
    "3 3 3 3 3 3\n"
    "7 9 8\n"
    "4 1 2 3 4 5\n"
    "Model fifty-three\n"
    "53 1\n"
    "3\n"
    "1.0\n"
    "0 0 0 0 0 0\n"
    "6 5 4 3 2 1\n"
    "1\n"
    "0 0 0 0 0 0\n";

struct ScomRun {
    // An error of -1 means that the pass never ran, so the tests can tell a second pass that was
    // skipped from one that ended with 0.
    int pass1_error = -1, pass2_error = -1, max_index = -1;
    Array1<dyn::SCompModel> models;
    dyn::ModelTypeTable t;
};

// Runs both passes over one file. When pass2_text is given it replaces the file between the
// passes, so the second pass meets contents that the first has not seen.
ScomRun read_scom(const fs::path& dir, const std::string& text, const std::string* pass2_text = nullptr)
{
    ScomRun r;
    use_case(dir, {{dyn::KIND_SCOM_M, "scom.dat"}});
    write_file(dir / "scom.dat", text);
    dyn::INIT_MODEL_TYPE_TABLE(r.t);
    // The first pass runs while models is still empty, and the max_index it delivers sizes the
    // array for the second. A highest model number of 53 gives 3: one slot each for 51, 52 and 53,
    // whether or not the file defines them.
    dyn::READ_SCOM_M(1, r.max_index, r.models.view(), r.t, r.pass1_error);
    if (r.pass1_error != 0) return r;
    // A negative max_index must be raised to 0 before the cast, since as std::size_t it would
    // become a huge array size.
    r.models.assign(static_cast<std::size_t>(std::max(r.max_index, 0)));
    // The 99 is a marker in the slot of model 52. The second pass must leave it alone when the
    // file skips that number.
    if (r.models.size() >= 2) r.models(2).n_internal = 99;
    if (pass2_text) write_file(dir / "scom.dat", *pass2_text);
    dyn::READ_SCOM_M(2, r.max_index, r.models.view(), r.t, r.pass2_error);
    return r;
}

TEST(ReadScomM, TwoModelsWithAGap)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    ScomRun r = read_scom(dir, kScom);
    ASSERT_EQ(r.pass1_error, 0);
    ASSERT_EQ(r.pass2_error, 0);
    EXPECT_EQ(r.max_index, 3);
    ASSERT_EQ(r.models.size(), 3u);
    const dyn::SCompModel& m = r.models(1);
    EXPECT_EQ(m.n_internal, 3);
    EXPECT_EQ(m.internal_kind(2), 2);
    EXPECT_DOUBLE_EQ(m.fraction(2), 0.5);
    // The first index is the freedom, 1 to 6, and the second the node, which starts at 0. The rows
    // of model 51 repeat their own node number, so a swapped index or a shift by one row shows up
    // as a wrong value.
    EXPECT_EQ(m.dof_map(1, 0), 0);
    EXPECT_EQ(m.dof_map(6, 1), 1);
    EXPECT_EQ(m.dof_map(4, 3), 3);   // n + 1 freedom-map entries: nodes 0 to 3
    EXPECT_EQ(m.internal_number(3), 8);
    // The internal numbers are 7 9 8, so the largest is in the middle; taking the last one would
    // give 8.
    EXPECT_EQ(m.max_internal_number, 9);
    EXPECT_EQ(m.model_code, 4);
    EXPECT_EQ(m.model_param(5), 5);
    // Kinds 1 2 2 are tallied as one element of kind 1, two of kind 2 and none of kind 3.
    EXPECT_EQ(m.kind_count(1), 1);
    EXPECT_EQ(m.kind_count(2), 2);
    EXPECT_EQ(m.kind_count(3), 0);
    EXPECT_EQ(r.models(2).n_internal, 99);   // model 52 is not in the file
    EXPECT_EQ(r.models(3).kind_count(3), 1);
    // Row 6 5 4 3 2 1 belongs to node 1 of model 53, and its first freedom is 6. Unlike the rows
    // of model 51, it also shows the order of values within a row.
    EXPECT_EQ(r.models(3).dof_map(1, 1), 6);
    // The type table is indexed by the full model number, whereas models uses the number less 50.
    // The unused number 52 stays at type 0.
    EXPECT_EQ(r.t.model_type(51), 51);
    EXPECT_EQ(r.t.segment_count(51), 3);
    EXPECT_EQ(r.t.model_type(52), 0);
    EXPECT_EQ(r.t.model_type(53), 53);
    EXPECT_FALSE(recio::opened(5));
    const std::string text = log.text();
    EXPECT_TRUE(has_line(text, " 静的縮合モデルの定義ファイル "));
    EXPECT_TRUE(has_line(text, "          definition line one"));
    EXPECT_TRUE(has_line(text, "          definition line two"));
    EXPECT_TRUE(has_line(text, "number of models:   2"));
    EXPECT_TRUE(has_line(text, "maximum model number:  53"));
    EXPECT_TRUE(has_line(text, "   1  51   3"));
    // The log numbers the freedom rows from 1, so row 4 shows the values of node 3.
    EXPECT_TRUE(has_line(text, "   4   3   3   3   3   3   3"));
}

TEST(ReadScomM, FaultyFilesAreRefusedBeforeAnyRecordIsWritten)
{
    // An empty pass2 means that both passes read the same text. n1 is the internal element count
    // expected in the slot of model 51 afterwards; it is 3 only where that model was stored before
    // a later one was refused, as when 53 becomes 54 under a maximum of 53.
    struct Case { const char* name; std::string text; std::string pass2; int pass1; int pass2_error; int n1; };
    const std::string f = kScom;
    // Swaps the first match only. The from text has to occur in kScom, because
    // std::string::replace throws when handed the npos of a failed search.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = f;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Faults in the header end the first pass, so pass2_error stays -1. The others need a sound
    // first pass and appear in the second. The short file stops just before the internal numbers
    // of model 51, and n1 = 0 requires that a half-read model is not stored.
    const Case cases[] = {
        {"missing file", "", "", 1, -1, 0},
        {"maximum above 70", with("2 53\n", "2 71\n"), "", 3, -1, 0},
        {"malformed count", with("2 53\n", "2 5x\n"), "", 2, -1, 0},
        {"model above the maximum", f, with("53 1\n", "54 1\n"), 0, 3, 3},
        {"model below 51", f, with("51 3\n", "50 3\n"), 0, 3, 0},
        {"more than 100 internal elements", f, with("51 3\n", "51 101\n"), 0, 3, 0},
        {"internal kind 0", f, with("1 2 2\n", "1 0 2\n"), 0, 3, 0},
        {"file grown between the passes", f, with("2 53\n", "2 60\n"), 0, 3, 0},
        {"short file", f, f.substr(0, f.find("7 9 8")), 0, 2, 0},
        {"file gone before the data pass", f, "", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        ScomRun r;
        // This case and the next call the reader directly, because read_scom always writes a file
        // and would turn a missing one into an empty one.
        if (std::string(c.name) == "missing file") {
            use_case(dir, {{dyn::KIND_SCOM_M, "scom.dat"}});
            dyn::INIT_MODEL_TYPE_TABLE(r.t);
            dyn::READ_SCOM_M(1, r.max_index, r.models.view(), r.t, r.pass1_error);
        } else if (std::string(c.name) == "file gone before the data pass") {
            use_case(dir, {{dyn::KIND_SCOM_M, "scom.dat"}});
            write_file(dir / "scom.dat", c.text);
            dyn::READ_SCOM_M(1, r.max_index, r.models.view(), r.t, r.pass1_error);
            // Three slots match the max_index of the sound file, and they let the storage checks
            // below run for this case too.
            r.models.assign(3);
            fs::remove(dir / "scom.dat");
            dyn::READ_SCOM_M(2, r.max_index, r.models.view(), r.t, r.pass2_error);
        } else {
            r = read_scom(dir, c.text, c.pass2.empty() ? nullptr : &c.pass2);
        }
        EXPECT_EQ(r.pass1_error, c.pass1);
        EXPECT_EQ(r.pass2_error, c.pass2_error);
        EXPECT_FALSE(recio::opened(5));
        // After a failed first pass the array is still empty, so there is no slot to look at.
        if (r.models.size() >= 3) {
            EXPECT_EQ(r.models(1).n_internal, c.n1);
            EXPECT_EQ(r.models(3).n_internal, 0);   // a refused model stores nothing
        }
    }
}

// ---- isolation devices ------------------------------------------------------
std::string entry_line(int sw, double v)
{
    // The ten values rise by 1 from v, so value k of an entry is v + k - 1 and a misplaced column
    // is noticed.
    return recio::format("(I4,10E14.6)", sw, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9);
}

// Device 1 gets entries_of_1 entries and each further device one. Entry e of device d starts at
// 100 d + e, and a third entry is the only one with a switch other than 0.
std::string mensin(int devices, int entries_of_1)
{
    std::string s = recio::format("(2I10,F10.5,I10)", devices, 0, 0.0, 0) + "\n";
    s += "Isolators of the test frame\n";
    for (int d = 1; d <= devices; ++d) {
        const int entries = d == 1 ? entries_of_1 : 1;
        s += recio::format("(2I10)", entries, 10 + d) + "\n";
        s += "Lead rubber bearing " + std::to_string(d) + "\n";
        for (int e = 1; e <= entries; ++e) s += entry_line(e == 3 ? 5 : 0, 100.0 * d + e) + "\n";
    }
    return s;
}

TEST(ReadMensin, DevicesEntriesAndActiveLists)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    use_case(dir, {{dyn::KIND_MENSIN, "mensin.dat"}});
    write_file(dir / "mensin.dat", mensin(2, 3));
    dyn::IsolationRecord iso;
    int status = 0;
    dyn::READ_MENSIN(iso, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(iso.device_count, 2);
    // The file has 0.0 and 0 in these two header fields, so 0.13 and 1 are values supplied by the
    // reader.
    EXPECT_EQ(iso.header_real, 0.13f);
    // Widening to double pins the single-precision value; a field holding 0.13 in double precision
    // would not match.
    EXPECT_EQ(static_cast<double>(iso.header_real), 0.12999999523162842);
    EXPECT_EQ(iso.header_switch, 1);
    EXPECT_EQ(iso.device_integer(2), 12);
    EXPECT_EQ(text::rtrim(iso.device_name(1)), "Lead rubber bearing 1");
    EXPECT_EQ(iso.entry_count(1), 3);
    EXPECT_EQ(iso.entry_switch(1, 3), 5);
    EXPECT_DOUBLE_EQ(iso.entry_value(1, 1, 2), 102.0);
    // The indices are value, device, entry: entry 1 of device 2 starts at 201, and its seventh
    // value is 201 + 6 = 207.
    EXPECT_DOUBLE_EQ(iso.entry_value(7, 2, 1), 207.0);
    // Entry 1 always, then the entries with a switch: 0, 0, 5 gives 1, 3.
    EXPECT_EQ(iso.active_count(1), 2);
    EXPECT_EQ(iso.active_list(1, 1), 1);
    EXPECT_EQ(iso.active_list(1, 2), 3);
    // The single entry of device 2 has switch 0 and still counts, being the first.
    EXPECT_EQ(iso.active_count(2), 1);
    EXPECT_FALSE(recio::opened(5));
    EXPECT_TRUE(has_line(log.text(), " 免震要素数   2   0"));
}

std::string replace_first(std::string s, const std::string& from, const std::string& to)
{
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE records a failure without leaving the function, so the npos case must be kept away
    // from replace, which would throw.
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(ReadMensin, FailuresKeepTheDeviceCountZero)
{
    struct Case { const char* name; std::string text; bool refused; int status_in; int status; };
    const std::string good = mensin(1, 2);
    // The short file loses its last line: the search starts before the final newline, and the cut
    // falls after the one preceding it, leaving one entry where two are announced. The NaN text is
    // padded to the 12 characters it replaces, so the fixed columns after it do not move.
    const Case cases[] = {
        {"status set on entry", good, false, 5, 5},
        {"refused kind", good, true, 0, 1},
        {"missing file", "", false, 0, 2},
        {"21 devices", mensin(21, 1), false, 0, 4},
        {"16 entries", mensin(1, 16), false, 0, 4},
        {"short file", good.substr(0, good.rfind("\n", good.size() - 2) + 1), false, 0, 3},
        {"malformed header", "        x1         0   0.00000         0\n", false, 0, 3},
        {"entry value not a number", replace_first(good, "0.101000E+03", "         NaN"), false, 0, 3},
        {"infinite header real", "         1         0       inf         0\n" + good.substr(good.find('\n') + 1),
         false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        LogCapture log(dir);
        if (c.refused) {
            use_case(dir, {{dyn::KIND_MENSIN, "mensin.dat"}}, {dyn::KIND_MENSIN});
        } else {
            use_case(dir, {{dyn::KIND_MENSIN, "mensin.dat"}});
        }
        if (!c.text.empty()) write_file(dir / "mensin.dat", c.text);
        dyn::IsolationRecord iso;
        // Starting from 3 shows that the reader itself clears the count, even when it is entered
        // with a status already set.
        iso.device_count = 3;
        int status = c.status_in;
        dyn::READ_MENSIN(iso, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(iso.device_count, 0);
        EXPECT_FALSE(recio::opened(5));
        const std::string text = log.text();
        if (c.refused) {
            EXPECT_TRUE(contains(text, " ファイルが入力許可されていない。--"));
        }
    }
}

// ---- spring models ------------------------------------------------------------
std::string ro_file(int n, double v4_first)
{
    std::string s = std::to_string(n) + "\n";
    for (int k = 1; k <= n; ++k) {
        // Each model has 27 values on five lines. The fourth value is the one the expected
        // stiffnesses depend on: v4_first in model 1, 3.0 in the others.
        s += "0.0 0.0 0.0\n" + std::to_string(k == 1 ? v4_first : 3.0) + " 0 0 0 0 0\n";
        s += "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n";
    }
    return s;
}

// Element 1 is the beam and spring k is element k + 1, pointing to model k. An E of -1.0 marks a
// spring whose stiffness has not been set.
Array1<dyn::ElementData> springs(int count)
{
    Array1<dyn::ElementData> e(static_cast<std::size_t>(count) + 1);
    e(1).M_TYPE = 1;            // a beam between the springs
    e(1).E = 5.0;
    for (int k = 1; k <= count; ++k) {
        dyn::ElementData& s = e(k + 1);
        s.M_TYPE = 2;
        s.NM_TYPE = k % 2 == 1 ? 11 : 12;
        s.ro_index() = k;
        s.AM1 = 2.0;            // ninth real
        s.E = -1.0;
    }
    return e;
}

TEST(ReadRomodl, StiffnessFromTheSpringModels)
{
    struct Case { const char* name; std::string text; int springs; int table; int error; int set; };
    // set counts the springs that must receive a stiffness. With three springs and two models the
    // first two are set although error is 2. The 80-character cut leaves model 1 whole (69
    // characters with the count line) and only three values of model 2, and then no spring is set.
    const Case cases[] = {
        {"two springs", ro_file(2, 1.0), 2, 2, 0, 2},
        {"third model read and dropped", ro_file(3, 1.0), 2, 2, 0, 2},
        {"three springs, two models", ro_file(2, 1.0), 3, 3, 2, 2},
        {"no models", "0\n", 2, 2, 1, 0},
        {"ends inside the second model", ro_file(2, 1.0).substr(0, 80), 2, 2, 2, 0},
        {"malformed value", "1\n1 2 x\n", 1, 1, 1, 0},
        {"empty file", "", 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        auto elements = springs(c.springs);
        Array1<dyn::RoModel> table(static_cast<std::size_t>(c.table));
        open_unit5(dir, "romodl.dat", c.text);
        int error = -1;
        const int nelem = static_cast<int>(elements.size());
        dyn::READ_ROMODL(0, table.view(), elements.view(), nelem, error);
        // Here the test opens unit 5 itself and must close it again before the next case.
        recio::close(5);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(elements(1).E, 5.0);
        // 1.0 x 0.7f x 1000.00027048414 and 2.0 (ninth real) x 3.0.
        EXPECT_NEAR(elements(2).E, c.set >= 1 ? 700.0001774 : -1.0, 1e-6);
        // With a single spring the array ends at element 2, so elements 3 and 4 are looked at only
        // when they exist.
        if (c.springs >= 2) {
            EXPECT_DOUBLE_EQ(elements(3).E, c.set >= 2 ? 6.0 : -1.0);
        }
        if (c.springs >= 3) {
            EXPECT_EQ(elements(4).E, -1.0);
        }
    }
}

// ---- initial imperfections --------------------------------------------------
TEST(ReadInidis, OffsetsScaledAndAddedOrNothingChanges)
{
    struct Case { const char* name; const char* text; double gindis; int error; double z7; double z1; };
    // The z offset is scaled by gindis and added: 300 + 0.05 x 1.0 = 300.05. For a node listed
    // twice, 300 + 0.5 x 2 = 301.0, where adding both entries would give 301.5. In the failing
    // cases a valid entry for node 1 comes before the fault, and z1 = 0.0 shows that it was not
    // applied.
    const Case cases[] = {
        {"one node lifted", "1\n7 0.0 0.0 1.0\n", 0.05, 0, 300.05, 0.0},
        {"listed twice keeps the last", "2\n7 0 0 1\n7 0 0 2\n", 0.5, 0, 301.0, 0.0},
        {"amplitude 0", "2\n7 0 0 1\n1 1 1 1\n", 0.0, 0, 300.0, 0.0},
        {"no entries", "0\n", 1.0, 0, 300.0, 0.0},
        {"node beyond node", "2\n1 0 0 1\n8 0 0 1\n", 1.0, 1, 300.0, 0.0},
        {"short file", "2\n1 0 0 1\n", 1.0, 1, 300.0, 0.0},
        {"malformed offset", "1\n1 0 x 1\n", 1.0, 1, 300.0, 0.0},
        {"empty file", "", 1.0, 1, 300.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = scratch();
        dyn::ParameterC p;
        // The node count is also the upper limit for node numbers in the file, which is why an
        // entry for node 8 is an error.
        p.node = 7;
        Array1<dyn::NodeData> nodes(7);
        nodes(7).z = 300.0;
        open_unit5(dir, "inidis.dat", c.text);
        int error = -1;
        dyn::READ_INIDIS(c.gindis, nodes.view(), p, error);
        recio::close(5);
        EXPECT_EQ(error, c.error);
        EXPECT_NEAR(nodes(7).z, c.z7, 1e-12);
        EXPECT_NEAR(nodes(1).z, c.z1, 1e-12);
        EXPECT_EQ(nodes(7).x, 0.0);
        if (c.error != 0) {
            EXPECT_EQ(nodes(7).imperfection(3), 0.0);
        }
    }
}

}  // namespace
