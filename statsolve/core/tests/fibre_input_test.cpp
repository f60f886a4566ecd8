/*
 * Writes small fibre section files, has READ_FIBERM_STATIC read them, and checks the tables, error
 * codes and log that come back. Each file is read twice: a first pass, which already resolves the
 * sections that elements name, and a second one for the fibre data, run only when the first
 * reports no error. Elements and the model table must therefore be filled in before the read.
 * Tests that loop over rows reset the shared state and take a new FibreRun for each row, so that
 * no row sees the tables of the one before.
 */
#include "statsolve/core/model/fibre_input.h"

#include <sstream>

#include "stat_fixture.h"

using namespace statfix;

namespace {

// A section header: number, fibre count, shape code and 19 zeros.
std::string header(int number, int n)
{
    std::string s = std::to_string(number) + " " + std::to_string(n) + " 1.0";
    for (int k = 2; k <= 20; ++k) s += " 0.0";
    return s + "\n";
}

// A fibre line: code, area, y, z, E, a second modulus, fy, then zeros.
std::string fibre(int code, double area, double y, double z, double E, double fy)
{
    std::ostringstream s;
    // Seventeen digits bring a double back unchanged from the text; the default six would spoil
    // the 1e-12 and 1e-9 comparisons below.
    s.precision(17);
    s << "1 " << code << " " << area << " " << y << " " << z << " " << E << " " << E * 0.01 << " " << fy
      << " 0 0 0\n";
    return s.str();
}

// The arguments of one read, kept together so that a test can set up elements beforehand and look
// at tables and errors afterwards. Arrays left empty give counts of zero.
struct FibreRun {
    dyn::ModelTypeTable t;
    dyn::ParameterC p;
    Array1<dyn::ElementData> elements;
    Array1<dyn::MemberData> members;
    Array1<dyn::NewElementEntry> internal;
    dyn::FibreSectionTables tables;
    // A data_error still at -1 means that the second pass did not run.
    int count_error = -1, data_error = -1, sections = -1;
    std::string log;

    void read(const std::string& text)
    {
        const fs::path dir = scratch();
        write_file(dir / "fiberm.dat", text);
        LogCapture capture(dir);
        // Opens and closes unit 5 around every pass, so the second starts again at the first line
        // of the file.
        auto pass = [&](int which, int& error) {
            recio::OpenOptions o;
            o.status = recio::Status::Old;
            o.access = recio::Access::Read;
            recio::open(5, (dir / "fiberm.dat").string(), o);
            // Taken from the array sizes, so the counts passed on cannot disagree with the views.
            const int memb = static_cast<int>(members.size()), nelem = static_cast<int>(elements.size());
            statsolve::READ_FIBERM_STATIC(which, error, memb, nelem, members.view(), elements.view(), t, tables,
                                          internal.view(), p, 0, 0, 0, sections, 0, 0, 0);
            recio::close(5);
        };
        pass(0, count_error);
        if (count_error == 0) pass(1, data_error);
        // Taken after both passes, so it holds the messages of either one.
        log = capture.text();
    }
};

}  // namespace

struct FibreInput : StatTest {};

TEST_F(FibreInput, RectangleSumsMatchTheClosedForm)
{
    // b x h split into n strips across z: ΣA = bh, ΣEA = Ebh, ΣEAz² →
    // Ebh³/12 (midpoint strips fall short by the factor 1 - 1/n²).
    const double b = 20.0, h = 40.0, E = 2.05e4, fy = 23.5;
    const int n = 40;
    std::string text = "1\n" + header(1, n);
    // Strip k is centred at -h/2 + (k - 0.5) h/n: with h = n = 40 the strips are 1 high and z runs
    // from -19.5 to 19.5.
    for (int k = 1; k <= n; ++k) text += fibre(1, b * h / n, 0.0, -h / 2 + (k - 0.5) * h / n, E, fy);
    FibreRun r;
    r.read(text);
    ASSERT_EQ(r.count_error, 0);
    ASSERT_EQ(r.data_error, 0);
    EXPECT_EQ(r.sections, 1);
    double sum_ea = 0.0, sum_eaz2 = 0.0;
    Vec1<double> fibres(r.tables.FIBRE_TABLE);
    for (int f = 1; f <= n; ++f) {
        // Slots 12, 16 and 1 of a fibre hold its area, z and E.
        const double a = dyn::fibre_slot(fibres, f, 12), z = dyn::fibre_slot(fibres, f, 16);
        const double e = dyn::fibre_slot(fibres, f, 1);
        sum_ea += e * a;
        sum_eaz2 += e * a * z * z;
    }
    const double ea = E * b * h, ei = E * b * h * h * h / 12.0;
    EXPECT_NEAR(sum_ea, ea, 1e-12 * ea);
    // The shortfall is exactly ei/n², so the bound has 1% to spare for rounding. The next check is
    // the sharp one: with n = 40 the factor is 1 - 1/1600, and Iy is 106600 instead of 106666.67.
    EXPECT_NEAR(sum_eaz2, ei, 1.0 / (n * n) * ei * 1.01);
    EXPECT_NEAR(sum_eaz2, ei * (1.0 - 1.0 / (n * n)), 1e-9 * ei);

    // The echo's A and Iy are the same sums.
    const auto lines = lines_of(r.log);
    // Without this flag a log that lacks the heading would pass with nothing compared.
    bool found = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // The heading names the columns and the values stand on the line after it, which is why
        // the loop stops one line early.
        if (lines[i].find("Iy") == std::string::npos) continue;
        std::istringstream values(lines[i + 1]);
        double e = 0, A = 0, Sy = 0, Sz = 0, Iy = 0;
        values >> e >> A >> Sy >> Sz >> Iy;
        EXPECT_NEAR(e, E, 1e-6 * E);
        EXPECT_NEAR(A, b * h, 1e-6 * b * h);
        EXPECT_NEAR(Iy * E, sum_eaz2, 1e-6 * sum_eaz2);
        found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(FibreInput, LawsWithAZeroDivisorAreRefused)
{
    // Code 3 reads five extra values after its line; its strain ratios
    // divide by the line's strains and by the first extra value.
    struct Row { const char* what; std::string line; std::string extra; int error; };
    const Row rows[] = {
        {"sound", "1 3 100.0 0.0 0.0 0.002 0.0035 30.0 0 0 0\n", "2.1e3 3.0 20.0 25.0 0.5\n", 0},
        {"zero strain", "1 3 100.0 0.0 0.0 0.0 0.0035 30.0 0 0 0\n", "2.1e3 3.0 20.0 25.0 0.5\n", 1},
        {"zero first extra", "1 3 100.0 0.0 0.0 0.002 0.0035 30.0 0 0 0\n", "0.0 3.0 20.0 25.0 0.5\n", 1},
        // Isolator springs divide their second value by their third.
        {"isolator 42", "1 42 100.0 2.0 4.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 0},
        {"isolator 42, zero third", "1 42 100.0 2.0 0.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 1},
        {"isolator 43, zero third", "1 43 100.0 2.0 0.0 5.0 6.0 7.0 8.0 9.0 1.0\n", "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        statfix::reset_all();
        FibreRun r;
        r.read("1\n" + header(1, 1) + row.line + row.extra);
        // Even the rows with a zero divisor get through the first pass; the refusal comes from the
        // second, which reads the values.
        ASSERT_EQ(r.count_error, 0);
        EXPECT_EQ(r.data_error, row.error);
        if (row.error) {
            // A refusal must also be reported in the log, not just returned as a code.
            EXPECT_NE(r.log.find("エラー"), std::string::npos);
        }
    }
}

TEST_F(FibreInput, ElementsNamingAMissingSectionAreRefused)
{
    // One type-11 fibre element (slot 11) naming sections 1 and 2.
    struct Row { const char* what; int second; int error; };
    for (const Row r : {Row{"both present", 2, 0}, Row{"second missing", 7, 1}}) {
        SCOPED_TRACE(r.what);
        statfix::reset_all();
        FibreRun run;
        statsolve::INIT_MODEL_TYPE_TABLE_STATIC(run.t);
        run.elements.assign(1);
        run.elements(1).M_TYPE = 11;
        run.elements(1).model_ordinal = 1;
        run.elements(1).N_SECTION(1) = 1;
        // The file holds sections 1 and 2 only, so 7 finds no match.
        run.elements(1).N_SECTION(2) = r.second;
        run.t.element_count(11) = 1;
        // Section 2 gets two fibres and section 1 just one, so that a count taken from the wrong
        // section shows.
        run.read("2\n" + header(1, 1) + fibre(1, 1.0, 0, 0, 2.05e4, 23.5) + header(2, 2) +
                 fibre(1, 1.0, 0, 1, 2.05e4, 23.5) + fibre(1, 1.0, 0, -1, 2.05e4, 23.5));
        EXPECT_EQ(run.count_error, r.error);
        EXPECT_EQ(run.elements(1).section_fibre_count(1), 1);
        // The missing section leaves its count at 0, while the count of the section that was found
        // is still filled in.
        EXPECT_EQ(run.elements(1).section_fibre_count(2), r.error ? 0 : 2);
    }
}
