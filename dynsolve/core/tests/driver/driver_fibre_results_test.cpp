// The fibre results of a time-history run, step by step: a column of one
// fibre member (type 11) whose fibres stay elastic, its top free in X only.
// Each of its two sections is a sub-element 0.03 of the length long at an
// end, so it carries the moment at 0.015 L and 0.985 L of the line between
// the member's end forces in stsp_d; its fibres then hold σ = N/A ± M·c/I
// (elementary beam theory) and ε = σ / E, its deformation values the
// curvature M / (E I). stbm_d, ave_d and Stra_D hold a step group for every
// stored step, not only the first, and dibm_d the two section records a
// step that its header announces. The same column as a two-hinge member
// writes its hinges' forces and deformations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "structure/output/member_records.h"

namespace {

using namespace drv;
using namespace drv::fibre_square;

constexpr int STEPS = 12, IWSTP = 3, STORED = STEPS / IWSTP;
constexpr int FIBRES = 16;
constexpr double AREA = 100.0, C = 3.75, FIBRE_AREA = 6.25;

// The fibre positions of square_section, in file order.
double first_coord(int j) { return -3.75 + 2.5 * (j / 4); }
double second_coord(int j) { return -3.75 + 2.5 * (j % 4); }

// The reals of an stsp_d record: N, My, -Mz and four more after the
// record's leading state word.
std::vector<float> stsp_reals(const std::string& record)
{
    std::vector<float> v = floats_of(record);
    EXPECT_EQ(v.size(), 8u);
    v.erase(v.begin());
    return v;
}

// The section forces of member 1 at fraction x of its length, from the two
// records of stored step s of stsp_d (N, My, -Mz at the i end, then the j
// end): the moments run straight between the ends.
struct SectionForce { double N, My, Mz; };
SectionForce force_at(const std::vector<std::string>& stsp, int s, double x)
{
    const std::vector<float> i = stsp_reals(stsp[std::size_t(2 * s)]), j = stsp_reals(stsp[std::size_t(2 * s + 1)]);
    return {i[0] + (j[0] - i[0]) * x, i[1] + (j[1] - i[1]) * x, -(i[2] + (j[2] - i[2]) * x)};
}
constexpr double SECTION_AT[2] = {0.015, 0.985};

struct FibreResults : DriverTest {
    fs::path dir;
    int error = -1;

    // Runs the elastic column with member 1 on the stress-output list.
    void run(int conc_out)
    {
        reset_all();
        dir = scratch() / "column";
        fs::create_directories(dir);
        Controls c;
        c.analysis = 9;
        c.steps = STEPS;
        c.IWSTP = IWSTP;
        const CaseFolder f = write_case(dir, fibre_column(11), c, false, square_section(1.0e9));
        std::vector<int32_t> out(22, 0);
        out[0] = IWSTP;
        out[1] = 1;          // stress-output list: member 1
        out[16] = conc_out;  // IRC_CONC_OUT_ST
        write_control_data(dir / "doutcl.dat", out, {0.0f, c.collapse});
        Window w;
        w.setup(f, c.analysis);
        error = w.error;
        if (error != 0) return;
        w.run(5);
        error = w.error;
    }
};

// The section's stresses against its forces: the axial force and the
// bending moment they sum to (whatever axis the moment bends about), and
// the extreme fibre's stress.
void expect_section(const std::vector<float>& stress, const SectionForce& f)
{
    double N = 0.0, M1 = 0.0, M2 = 0.0, extreme = 0.0;
    for (int j = 0; j < FIBRES; ++j) {
        const double sj = stress[std::size_t(j)];
        N += sj * FIBRE_AREA;
        M1 += sj * FIBRE_AREA * first_coord(j);
        M2 += sj * FIBRE_AREA * second_coord(j);
        extreme = std::max(extreme, std::abs(sj));
    }
    const double M = std::hypot(f.My, f.Mz);
    EXPECT_NEAR(N, f.N, 1e-3 * (std::abs(f.N) + M / C));
    EXPECT_NEAR(std::hypot(M1, M2), M, 2e-3 * M);
    EXPECT_NEAR(extreme, std::abs(f.N) / AREA + M * C / Icol, 2e-3 * (std::abs(f.N) / AREA + M * C / Icol));
}

TEST_F(FibreResults, EveryStoredStepHoldsTheFibresOfTheBeamsOwnForces)
{
    run(0);
    ASSERT_EQ(error, 0);
    const auto stsp = records_of(dir / "stsp_d.dat");
    ASSERT_EQ(stsp.size(), std::size_t(2 * STORED));

    // stbm_d through its reader: the header, then section 1 (i end) and 2.
    dyn::ResultCase rc;
    rc.set(dyn::RESULT_STBM_D, (dir / "stbm_d.dat").string());
    rc.set(dyn::RESULT_AVE_D, (dir / "ave_d.dat").string());
    rc.set(dyn::RESULT_STRA_D, (dir / "Stra_D.dat").string());
    int status = -1, N1 = 0;
    std::vector<int32_t> A(10), B(10);
    dyn::READ_STBM_D_HEADER(rc, status, N1, A, B);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(N1, 1);
    EXPECT_EQ(A[0], 1);
    EXPECT_EQ(B[0], 2);
    std::vector<double> moments;
    for (int r0 = 1; r0 <= 2; ++r0) {
        SCOPED_TRACE(testing::Message() << "section " << r0);
        // Room for one step more than stored: the reader meets the end of
        // the file after exactly the stored steps.
        int N2 = 0, r = r0, per = 0, model = 0;
        const int room = (STORED + 1) * FIBRES;
        std::vector<float> stress(static_cast<std::size_t>(room)), values(3 * (STORED + 1));
        dyn::READ_STBM_D(rc, 0, status, N1, N2, 1, r, per, stress, room, model, values);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(per, FIBRES);
        EXPECT_EQ(N2, 2);
        int read = 0;
        for (; read <= STORED; ++read) {
            dyn::READ_STBM_D(rc, 1, status, N1, N2, 1, r, per, stress, room, model, values);
            if (status == -1) break;
        }
        EXPECT_EQ(read, STORED);
        for (int s = 0; s < STORED; ++s) {
            SCOPED_TRACE(testing::Message() << "stored step " << s);
            const SectionForce f = force_at(stsp, s, SECTION_AT[r0 - 1]);
            const auto at = stress.begin() + s * FIBRES;
            expect_section(std::vector<float>(at, at + FIBRES), f);
            // The deformation values: the curvature M / (E I) in one of
            // the two bending values, no axial strain without a force.
            const double M = std::hypot(f.My, f.Mz);
            const double k = std::hypot(values[std::size_t(3 * s + 1)], values[std::size_t(3 * s + 2)]);
            EXPECT_NEAR(k, M / (Ecol * Icol), 2e-3 * M / (Ecol * Icol));
            moments.push_back(M);
        }
    }
    // The column bends, and differently from step to step: the checks are
    // not of zeros nor of one step repeated.
    EXPECT_GT(*std::max_element(moments.begin(), moments.end()), 50.0);
    EXPECT_GT(std::abs(moments[STORED - 1] - moments[0]), 1.0);

    // ave_d: the reinforcement groups (all sixteen fibres of each section,
    // the concrete groups left out) of every stored step; Stra_D the same
    // fibres' strains, σ / E for elastic fibres.
    const int values_per_step = 2 * FIBRES, all = STORED * values_per_step;
    std::vector<float> ave(std::size_t(all + 1)), stra(std::size_t(all + 1));
    for (auto [read, array] : {std::pair{&dyn::READ_FIBRE_STRESS, &ave}, std::pair{&dyn::READ_FIBRE_STRAIN, &stra}}) {
        status = 0;
        read(rc, status, Vec1<float>(*array), all + 1, 1, 0);
        ASSERT_EQ(status, 0);
        status = 2;
        read(rc, status, Vec1<float>(*array), all + 1, 1, 0);
        EXPECT_EQ(status, 0);   // the header value: no concrete, no spring groups
        status = 1;
        read(rc, status, Vec1<float>(*array), all + 1, 1, all - 1);
        EXPECT_EQ(status, 0);
        status = 1;
        read(rc, status, Vec1<float>(*array), all + 1, all + 1, 0);
        EXPECT_EQ(status, -1);  // nothing beyond the stored steps
        status = 9;
        read(rc, status, Vec1<float>(*array), all + 1, 1, 0);
    }
    for (int s = 0; s < STORED; ++s)
        for (int r0 = 0; r0 < 2; ++r0) {
            SCOPED_TRACE(testing::Message() << "stored step " << s << " section " << r0 + 1);
            const auto at = ave.begin() + s * values_per_step + r0 * FIBRES;
            const std::vector<float> stress(at, at + FIBRES);
            expect_section(stress, force_at(stsp, s, SECTION_AT[r0]));
            for (int j = 0; j < FIBRES; ++j)
                EXPECT_NEAR(stra[std::size_t(s * values_per_step + r0 * FIBRES + j)], stress[std::size_t(j)] / Ecol,
                            1e-6 * std::abs(stress[std::size_t(j)] / Ecol) + 1e-12);
        }

    // dibm_d: the header's code 2.1 for the member, then two records of
    // three values a stored step, the same deformation values as stbm_d's.
    const auto dibm = records_of(dir / "dibm_d.dat");
    ASSERT_EQ(dibm.size(), std::size_t(1 + 2 * STORED));
    EXPECT_FLOAT_EQ(floats_of(dibm[0])[0], 2.1f);
    const auto stbm = records_of(dir / "stbm_d.dat");
    ASSERT_EQ(stbm.size(), std::size_t(6 + 4 * STORED));
    for (int s = 0; s < STORED; ++s)
        for (int r0 = 0; r0 < 2; ++r0) {
            const std::vector<float> d = floats_of(dibm[std::size_t(1 + 2 * s + r0)]);
            const std::vector<float> b = floats_of(stbm[std::size_t(6 + 4 * s + 2 * r0 + 1)]);
            ASSERT_EQ(d.size(), 3u);
            ASSERT_EQ(b.size(), std::size_t(3 + FIBRES));
            for (int i = 0; i < 3; ++i) EXPECT_EQ(d[std::size_t(i)], b[std::size_t(i)]);
        }
}

// The column as a two-hinge member (element type 16, member type 31): a
// hinge of N, My, Mz at each end, stiff and far from its full-plastic
// values, so it stays elastic; the hinge output switch on. Each hinge
// carries the forces of its end, and its deformation is its force over its
// stiffness.
constexpr double K_HINGE[3] = {1.0e7, 1.0e9, 1.0e9};   // N, My, Mz

std::string hinge_section()
{
    std::ostringstream s;
    s << "1\n1 3 99";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    for (int c = 0; c < 3; ++c) s << c + 1 << " 12 " << K_HINGE[c] << " 0 0 1e12 0 0 0 0 0\n";
    return s.str();
}

TEST_F(FibreResults, HingeGroupsHoldTheHingesForcesAndDeformations)
{
    reset_all();
    dir = scratch() / "hinges";
    fs::create_directories(dir);
    Controls c;
    c.analysis = 9;
    c.steps = STEPS;
    c.IWSTP = IWSTP;
    Frame frame = fibre_column(11);
    const std::size_t element = frame.structure.find("\n11 ");
    ASSERT_NE(element, std::string::npos);
    frame.structure.replace(element + 1, 2, "31");
    const CaseFolder f = write_case(dir, frame, c, false, hinge_section());
    std::vector<int32_t> out(22, 0);
    out[0] = IWSTP;
    out[18] = 1;   // IRC_BANE_OUT
    write_control_data(dir / "doutcl.dat", out, {0.0f, c.collapse});
    Window w;
    w.setup(f, c.analysis);
    ASSERT_EQ(w.error, 0);
    w.run(5);
    ASSERT_EQ(w.error, 0);

    const auto stsp = records_of(dir / "stsp_d.dat");
    ASSERT_EQ(stsp.size(), std::size_t(2 * STORED));
    const auto ave = records_of(dir / "ave_d.dat"), stra = records_of(dir / "Stra_D.dat");
    const auto dibm = records_of(dir / "dibm_d.dat");
    // Headers: no concrete, the spring groups (10); dibm_d's code 2.1.
    ASSERT_EQ(ave.size(), std::size_t(1 + 6 * STORED));
    ASSERT_EQ(stra.size(), ave.size());
    int32_t code = -1;
    std::memcpy(&code, ave[0].data(), 4);
    EXPECT_EQ(code, 10);
    ASSERT_EQ(dibm.size(), std::size_t(1 + 2 * STORED));
    EXPECT_FLOAT_EQ(floats_of(dibm[0])[0], 2.1f);
    double moment = 0.0;
    for (int s = 0; s < STORED; ++s)
        for (int end = 0; end < 2; ++end) {
            SCOPED_TRACE(testing::Message() << "stored step " << s << " hinge " << end + 1);
            const std::vector<float> r = stsp_reals(stsp[std::size_t(2 * s + end)]);
            const double force[3] = {r[0], r[1], -r[2]};
            const std::vector<float> d = floats_of(dibm[std::size_t(1 + 2 * s + end)]);
            ASSERT_EQ(d.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                const std::size_t at = std::size_t(1 + 6 * s + 3 * end + k);
                const double hinge = floats_of(ave[at])[0], deformation = floats_of(stra[at])[0];
                EXPECT_NEAR(hinge, force[k], 1e-5 * std::abs(force[k]) + 1e-6) << k;
                EXPECT_NEAR(deformation, force[k] / K_HINGE[k], 1e-5 * std::abs(force[k] / K_HINGE[k]) + 1e-15) << k;
                EXPECT_EQ(d[std::size_t(k)], float(deformation)) << k;
            }
            moment = std::max(moment, std::hypot(force[1], force[2]));
        }
    EXPECT_GT(moment, 50.0);   // the hinges bend
}

}  // namespace
