// The section windows on the example fibre frame as a user makes its
// results: Modesolve's natural modes, then Dynsolve's elasto-plastic time
// history run chunk after chunk as its screenshots run it, then Dynview's
// own commands (32876 with its progress dialogs, 32848 with dialog 165)
// and the section messages a structure window sends.
//
// The references owe nothing to the presenter: the member forces of
// stsp_d (a state word, then N, My, -Mz at each end) and the fibres'
// areas and positions of the section file. A column's fibre section is a
// sub-element 0.03 of its length long at each end, so it carries the
// moments at 0.015 L and 0.985 L of the straight line between the end
// moments; while the steel is elastic every fibre then holds
// σ = N/A + My z/Iy - Mz y/Iz (elementary beam theory), and the section
// forces are the fibres' resultants, N = ΣσA, My = ΣσAz, Mz = -ΣσAy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/section_window.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/section_messages.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int STORED = 50;        // 5 s at dt 0.01, every tenth step stored
constexpr double FY = 23.5;       // the columns' steel, kN/cm²
constexpr double E = 20500.0;
constexpr double SECTION_AT[2] = {0.015, 0.985};

// One stsp_d record: the state word, then seven reals.
struct ForceRecord {
    std::int32_t state = 0;
    std::array<float, 7> v{};
};

// The records of an unformatted result file, each framed by its length.
std::vector<std::string> records(const fs::path& path)
{
    const std::string d = testkit::read_file(path);
    std::vector<std::string> out;
    for (std::size_t at = 0; at + 4 <= d.size();) {
        std::int32_t n = 0;
        std::memcpy(&n, d.data() + at, 4);
        out.push_back(d.substr(at + 4, std::size_t(n)));
        at += 8 + std::size_t(n);
    }
    return out;
}

std::vector<ForceRecord> force_records(const fs::path& path)
{
    std::vector<ForceRecord> out;
    for (const std::string& r : records(path)) {
        EXPECT_EQ(r.size(), 32u);
        ForceRecord f;
        std::memcpy(&f.state, r.data(), 4);
        std::memcpy(f.v.data(), r.data() + 4, 28);
        out.push_back(f);
    }
    return out;
}

// The fibres of section `number` of a section file: area, y, z.
struct Fibre { double A, y, z; };
std::vector<Fibre> section_fibres(const fs::path& fiberm, int number)
{
    std::istringstream in(testkit::read_file(fiberm));
    int sections = 0;
    in >> sections;
    std::string line;
    std::getline(in, line);
    for (int s = 0; s < sections; ++s) {
        std::getline(in, line);
        std::istringstream head(line);
        int no = 0, n = 0;
        head >> no >> n;
        std::vector<Fibre> fibres;
        for (int k = 0; k < n; ++k) {
            std::getline(in, line);
            std::istringstream f(line);
            int id = 0, code = 0;
            Fibre x{};
            f >> id >> code >> x.A >> x.y >> x.z;
            fibres.push_back(x);
        }
        if (no == number) return fibres;
    }
    ADD_FAILURE() << "no section " << number;
    return {};
}

// The section forces at fraction x of a member from its two end records.
struct SectionForce { double N, My, Mz; };
SectionForce force_at(const ForceRecord& i, const ForceRecord& j, double x)
{
    return {i.v[0] + (j.v[0] - i.v[0]) * x, i.v[1] + (j.v[1] - i.v[1]) * x, -(i.v[2] + (j.v[2] - i.v[2]) * x)};
}

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A section window of a new view showing member `member` at `position`
// as the structure window sends it.
const SectionContent& section_window(CaseProgram& c, int member, int position)
{
    CDynviewView* v = open_new_window(c.program);
    v->commands().run(ID_NEW_SECTION_WINDOW);
    ui::send_message(v->handle(), WM_SECTION_VIEW, std::uintptr_t(SECTION_COLOUR_MAP), 10000);
    const MessageWords w = EncodeSectionMember(member, position);
    ui::send_message(v->handle(), WM_SECTION_MEMBER, w.first, w.second);
    EXPECT_EQ(v->kind(), KIND_SECTION);
    return section_of(*v)->content;
}

// Command 32876 on a structure window of the case: the stresses and the
// strains under their progress dialogs, then the mode's message.
void load_fibre_results(CaseProgram& c)
{
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog(let_it_load);
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(c.frame->run_command(ID_FIBRE_SETTING));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。"}));
    ASSERT_TRUE(c.program.solid.fibre_stresses_loaded);
    ASSERT_TRUE(c.program.solid.fibre_strains_loaded);
}

}  // namespace

// Columns 1 (turned 90°: it bends about z, its stresses varying along y)
// and 2, both sections: elastic steps against beam theory, then the
// flanges yielding; every one of the 50 stored steps shown.
TEST(SectionFibreFrame, ColumnSectionsFollowTheirForcesUntilTheSteelYields)
{
    const fs::path dir = fibre_results("frame", [](const fs::path&) {});
    const std::vector<ForceRecord> stsp = force_records(dir / "stsp_d.out");
    constexpr int PER_STEP = 2 * 39;
    ASSERT_EQ(stsp.size(), std::size_t(STORED * PER_STEP));
    const std::vector<Fibre> fibres = section_fibres(dir / "fiberm.dat", 1);
    ASSERT_EQ(fibres.size(), 16u);
    double A = 0, Iy = 0, Iz = 0, c = 0;
    for (const Fibre& f : fibres) {
        A += f.A;
        Iy += f.A * f.z * f.z;
        Iz += f.A * f.y * f.y;
        c = std::max({c, std::abs(f.y), std::abs(f.z)});
    }

    CaseProgram cp(dir);
    ASSERT_EQ(cp.program.store.stored_step_count, STORED);
    load_fibre_results(cp);
    for (int member : {1, 2})
        for (int position : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "member " << member << " section " << position + 1);
            const SectionContent& s = section_window(cp, member, position);
            ASSERT_EQ(s.fibre_count, 16);
            ASSERT_GE(s.values.size(), std::size_t(STORED * 16));
            const auto sigma = [&](int step, int j) { return double(s.values[std::size_t(16 * step + j)]); };
            // The first stored step at which a fibre reaches the yield
            // stress; the one before it may already hold a fibre that
            // yielded between two stored steps.
            int yield = STORED;
            double largest = 0;
            for (int step = 0; step < STORED; ++step)
                for (int j = 0; j < 16; ++j) {
                    largest = std::max(largest, std::abs(sigma(step, j)));
                    if (std::abs(sigma(step, j)) >= FY && yield == STORED) yield = step;
                }
            ASSERT_GE(yield, 6) << "too few elastic steps to check";
            double bending = 0;
            for (int step = 0; step < yield - 1; ++step) {
                SCOPED_TRACE(testing::Message() << "stored step " << step);
                const int m0 = step * PER_STEP + 2 * (member - 1);
                const SectionForce f = force_at(stsp[std::size_t(m0)], stsp[std::size_t(m0 + 1)], SECTION_AT[position]);
                const double scale = std::abs(f.N) / A + (std::abs(f.My) / Iy + std::abs(f.Mz) / Iz) * c;
                double N = 0, My = 0, Mz = 0;
                for (int j = 0; j < 16; ++j) {
                    const Fibre& x = fibres[std::size_t(j)];
                    EXPECT_NEAR(sigma(step, j), f.N / A + f.My * x.z / Iy - f.Mz * x.y / Iz, 2e-3 * scale + 1e-4) << j;
                    N += sigma(step, j) * x.A;
                    My += sigma(step, j) * x.A * x.z;
                    Mz -= sigma(step, j) * x.A * x.y;
                }
                EXPECT_NEAR(N, f.N, 2e-3 * scale * A + 1e-3);
                EXPECT_NEAR(My, f.My, 2e-3 * scale * Iy / c + 1e-2);
                EXPECT_NEAR(Mz, f.Mz, 2e-3 * scale * Iz / c + 1e-2);
                bending = std::max({bending, std::abs(f.My) * c / Iy, std::abs(f.Mz) * c / Iz});
            }
            // The elastic steps bend the column, not only a stress of zero.
            EXPECT_GT(bending, 1.0);
            // After it: the flanges (fibres 3 to 10) reach the yield stress
            // and strain-harden below twice it; the last stored step holds
            // its own stresses, not the zeros of a step never written.
            double flange = 0, last = 0;
            for (int step = 0; step < STORED; ++step)
                for (int j = 2; j < 10; ++j) flange = std::max(flange, std::abs(sigma(step, j)));
            for (int j = 0; j < 16; ++j) last = std::max(last, std::abs(sigma(STORED - 1, j)));
            EXPECT_GE(flange, FY);
            EXPECT_LT(largest, 2.0 * FY);
            EXPECT_GT(last, 0.1);
        }
    // The turned column bends about z: its stresses vary along y.
    const SectionContent& turned = section_window(cp, 1, 0);
    const SectionContent& upright = section_window(cp, 2, 0);
    const auto spread_y = [&](const SectionContent& s, int step) {   // flange tips at -y and +y, top flange
        return std::abs(s.values[std::size_t(16 * step + 2)] - s.values[std::size_t(16 * step + 5)]);
    };
    const auto spread_z = [&](const SectionContent& s, int step) {   // top and bottom flange at one y
        return std::abs(s.values[std::size_t(16 * step + 2)] - s.values[std::size_t(16 * step + 6)]);
    };
    EXPECT_GT(spread_y(turned, 3), spread_z(turned, 3));
    EXPECT_GT(spread_z(upright, 3), spread_y(upright, 3));
}

// The frame with an elastic fibre brace (element type 18, member 40 from
// node 1 to node 8, on the stress-output list) and a first-floor beam
// (member 7) made a two-hinge member (type 16), the hinge output switch on.
TEST(SectionFibreFrame, BraceAndHingeSectionsHoldTheirMembersForces)
{
    const fs::path dir = fibre_results("members", [](const fs::path& d) {
        std::string st = testkit::read_file(d / "struct.dat");
        replace_once(st, "24 3 39 6 0 1\n", "24 5 40 6 0 1\n");
        replace_once(st, "0. 0. 0. 0. 1 1\n",
                     "0. 0. 0. 0. 1 1\n"
                     "13 20500. 7900. 100. 1300. 781.25 781.25 0. 0. 0. 0. 0. 0. 0. 2\n"
                     "31 20500. 7900. 112.2 100. 46800. 2140. 45.0 20.0 0.0088 0.0088 0. 0. 0. 0\n"
                     "0. 0. 0. 0. 3 3\n");
        replace_once(st, "7 7 8 2 1 0 0 1 1", "7 7 8 5 1 0 0 0 1");
        replace_once(st, "39 21 24 2 1 0 0 1 1 0. 0. 0. 0.\n",
                     "39 21 24 2 1 0 0 1 1 0. 0. 0. 0.\n40 1 8 4 1 0 0 1 1 0. 0. 0. 0.\n");
        testkit::write_file(d / "struct.dat", st);
        // Section 2: a 10 x 10 cm square of 4 x 4 elastic fibres (A 100,
        // I 781.25); section 3: a hinge of N, My, Mz, stiff and far from
        // its full-plastic values.
        std::string fm = testkit::read_file(d / "fiberm.dat");
        replace_once(fm, "1\n", "3\n");
        if (fm.back() != '\n') fm += '\n';
        fm += "2 16 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
        for (int k = 0; k < 16; ++k) {
            char line[120];
            std::snprintf(line, sizeof line, "%d 1 6.25 %.2f %.2f 20500 205 1000000 7900 0 0\n", k + 1,
                          -3.75 + 2.5 * (k / 4), -3.75 + 2.5 * (k % 4));
            fm += line;
        }
        fm += "3 3 99 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
              "1 12 1.0e7 0 0 1.0e9 0 0 0 0 0\n2 12 1.0e11 0 0 1.0e12 0 0 0 0 0\n3 12 1.0e10 0 0 1.0e12 0 0 0 0 0\n";
        testkit::write_file(d / "fiberm.dat", fm);
        // Member 40 joins the stress-output list; the hinge output on.
        std::string oc = testkit::read_file(d / "doutcl.dat");
        replace_once(oc, "       1       2       3       0", "       1       2       3      40");
        replace_once(oc, "      25       0       0       0       0       0       0       0       0       0",
                     "      25       0       0       0       0       0       0       0       1       0");
        testkit::write_file(d / "doutcl.dat", oc);
    });
    const std::vector<ForceRecord> stsp = force_records(dir / "stsp_d.out");
    constexpr int PER_STEP = 2 * 39 + 3;   // the brace writes a third record
    ASSERT_EQ(stsp.size(), std::size_t(STORED * PER_STEP));
    CaseProgram cp(dir);
    ASSERT_EQ(cp.program.store.stored_step_count, STORED);
    ASSERT_EQ(cp.program.store.stress_output_19, 1);

    // The brace by 32848: row 4 of dialog 165 (member 40), its section,
    // the section stresses, read from stbm_d under the progress dialog.
    {
        CDynviewView* v = open_new_window(cp.program);
        cp.frame->activate(v);
        ui::ScriptedAsker script;
        script.answer_dialog([](ui::Dialog& d) {
            EXPECT_EQ(d.text(1230), "40");
            d.press(1242);
            d.press(1236);
            d.press(1248);
            d.set_text(1251, "1");
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        script.answer_dialog(let_it_load);
        ASSERT_TRUE(cp.frame->run_command(ID_STRESS_OF_SECTIONS));
        EXPECT_TRUE(script.messages().empty());
        ASSERT_EQ(v->kind(), KIND_SECTION);
        const SectionContent& s = section_of(*v)->content;
        ASSERT_EQ(s.fibre_count, 16);
        ASSERT_GE(s.values.size(), std::size_t(STORED * 16));
        ASSERT_GE(s.centre_disp.size(), std::size_t(3 * STORED));
        const std::vector<Fibre> fibres = section_fibres(dir / "fiberm.dat", 2);
        const std::vector<std::string> dibm = records(dir / "strn_d.out");
        constexpr int DIBM_PER_STEP = 6 * 2 + 2 + 1;   // the columns, the hinge member, the brace
        ASSERT_EQ(dibm.size(), std::size_t(40 + STORED * DIBM_PER_STEP));
        double largest = 0;
        for (int step = 0; step < STORED; ++step) {
            SCOPED_TRACE(testing::Message() << "stored step " << step);
            const double N = stsp[std::size_t(step * PER_STEP + 78)].v[0];
            const float* d = &s.centre_disp[std::size_t(3 * step)];
            double sum = 0;
            for (int j = 0; j < 16; ++j) {
                const Fibre& x = fibres[std::size_t(j)];
                const double sigma = s.values[std::size_t(16 * step + j)];
                // The axial stress and the two bending stresses of the
                // section's curvatures.
                EXPECT_NEAR(sigma, N / 100.0 + E * (d[1] * x.z - d[2] * x.y), 1e-4 * std::abs(N) / 100.0 + 1e-5);
                sum += sigma * x.A;
            }
            EXPECT_NEAR(sum, N, 1e-5 * std::abs(N) + 1e-3);
            EXPECT_NEAR(d[0], N / (E * 100.0), 1e-5 * std::abs(N) / (E * 100.0) + 1e-12);
            float de[3];
            const std::string& r = dibm[std::size_t(40 + step * DIBM_PER_STEP + DIBM_PER_STEP - 1)];
            ASSERT_EQ(r.size(), 12u);
            std::memcpy(de, r.data(), 12);
            EXPECT_NEAR(de[0], N / (E * 100.0), 1e-5 * std::abs(N) / (E * 100.0) + 1e-12);
            largest = std::max(largest, std::abs(N));
        }
        EXPECT_GT(largest, 100.0);   // the brace works
    }

    // The hinges of member 7 by 32876 and the section messages: N, My and
    // Mz of each hinge those of its end.
    load_fibre_results(cp);
    double largest = 0;
    for (int position : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "hinge " << position + 1);
        const SectionContent& s = section_window(cp, 7, position);
        ASSERT_EQ(s.is_spring, 2);
        ASSERT_EQ(s.fibre_count, 3);
        ASSERT_GE(s.values.size(), std::size_t(STORED * 3));
        for (int step = 0; step < STORED; ++step) {
            SCOPED_TRACE(testing::Message() << "stored step " << step);
            const ForceRecord& end = stsp[std::size_t(step * PER_STEP + 2 * 6 + position)];
            const double expected[3] = {end.v[0], end.v[1], -end.v[2]};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(s.values[std::size_t(3 * step + k)], expected[k], 1e-4 * std::abs(expected[k]) + 1e-3) << k;
            largest = std::max(largest, std::abs(expected[1]));
        }
    }
    EXPECT_GT(largest, 1000.0);   // the beam bends
}
