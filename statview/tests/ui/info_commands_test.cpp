// The node and member information of Statview's structure window on the
// pushover example after its static run, through the program's own frame,
// commands and dialogs: every field of both dialogs and of their CSV
// tables at the first, a middle and the last stored step, against the
// result and structure files read here byte by byte, apart from the
// presenter's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/dialogs/node_info_dialog.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
namespace fs = std::filesystem;
using Info = statview_test::PushoverProgram;
using statview_test::let_it_load;

// The records of an unformatted file: each framed by its 4-byte
// little-endian length before and after.
std::vector<std::string> records_of(const fs::path& file)
{
    bool torn = false;
    std::vector<std::string> out = testkit::file_records(file, &torn);
    EXPECT_FALSE(torn) << file;
    return out;
}

using testkit::real_in;

// The structure file as the engineer wrote it: its boundary codes per node
// and per member its nodes, element, group and the element's type and
// capacities (its 11th to 13th reals).
struct Structure {
    std::map<int, std::array<int, 6>> codes;
    struct Member { int i, j, element, group; };
    std::vector<Member> members;
    std::vector<int> m_type;
    std::vector<std::array<float, 3>> capacity;
};

Structure structure_of(const fs::path& file)
{
    std::istringstream in(testkit::read_file(file));
    Structure s;
    int titles = 0;
    in >> titles;
    std::string line;
    std::getline(in, line);
    for (int k = 0; k < titles; ++k) std::getline(in, line);
    int nodes = 0, elements = 0, members = 0, bounds = 0, locals = 0, rotations = 0;
    in >> nodes >> elements >> members >> bounds >> locals >> rotations;
    EXPECT_EQ(locals, 0);
    EXPECT_EQ(rotations, 0);
    for (int k = 0; k < nodes; ++k) {
        double x, y, z;
        int n, floor;
        in >> n >> x >> y >> z >> floor;
    }
    for (int k = 0; k < bounds; ++k) {
        int n;
        std::array<int, 6> c{};
        in >> n;
        for (int& v : c) in >> v;
        s.codes[n] = c;
    }
    for (int k = 0; k < elements; ++k) {
        int type, rule;
        std::array<float, 13> r{};
        in >> type;
        for (float& v : r) in >> v;
        in >> rule;
        EXPECT_TRUE(type == 1 || type == 8) << "an element record with extra entries";
        s.m_type.push_back(type);
        s.capacity.push_back({r[10], r[11], r[12]});
    }
    for (int k = 0; k < members; ++k) {
        Structure::Member m{};
        int number, a, b, c, d;
        double l1, l2, l3, l4;
        in >> number >> m.i >> m.j >> m.element >> a >> b >> c >> m.group >> d >> l1 >> l2 >> l3 >> l4;
        s.members.push_back(m);
    }
    EXPECT_TRUE(in) << file;
    return s;
}

// The number a dialog field shows, to its six significant digits.
void expect_shown(const std::string& text, float file, const char* what)
{
    SCOPED_TRACE(testing::Message() << what << " shows " << text << ", the file holds " << file);
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    ASSERT_TRUE(end && *end == '\0' && !text.empty());
    EXPECT_NEAR(shown, double(file), 5e-6 * std::fabs(double(file)) + 1e-30);
}

// The numbers of a CSV line after its label.
std::vector<double> csv_numbers(const std::string& line)
{
    std::vector<double> out;
    std::istringstream in(line);
    std::string field;
    std::getline(in, field, ',');
    while (std::getline(in, field, ',')) out.push_back(std::strtod(field.c_str(), nullptr));
    return out;
}

// The numbers of a table's head line, each after its label.
std::vector<double> head_numbers(const std::string& line)
{
    const std::vector<double> all = csv_numbers(line);
    std::vector<double> out;
    for (std::size_t k = 0; k < all.size(); k += 2) out.push_back(all[k]);
    return out;
}

std::vector<std::string> lines_of(const fs::path& file)
{
    std::vector<std::string> out;
    std::istringstream in(testkit::read_file(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The structure window of the displacements and member results, the way a
// user opens it: "Structure Window", then Properties of Window with the
// plastic hinges, which loads the member results.
CDynviewView* structure_window(Program& program, CMainFrame& frame, ui::ScriptedAsker& script)
{
    CDynviewView* v = open_new_window(program);
    frame.activate(v);
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(frame.run_command(ID_STRUCTURE_WINDOW));
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    EXPECT_TRUE(frame.run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(program.store.disp_loaded && program.store.spring_loaded);
    return v;
}

// The desktop's opener for the CSV tables, here one that does nothing.
struct QuietOpener {
    explicit QuietOpener(const fs::path& dir)
    {
        fs::create_directories(dir / "bin");
        testkit::write_file(dir / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
        fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
        setenv("PATH", ((dir / "bin").string() + ":" + saved).c_str(), 1);
    }
    ~QuietOpener() { setenv("PATH", saved.c_str(), 1); }
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
};

TEST_F(Info, NodeAndMemberDialogsShowTheFilesAtTheFirstMiddleAndLastStep)
{
    const fs::path dir = statview_test::pushover_results();
    const Structure st = structure_of(dir / "struct.dat");
    const std::vector<std::string> disp = records_of(dir / "disp_s.out");
    const std::vector<std::string> forces = records_of(dir / "stsp_s.out");
    const int nodes = program.model.model.node_count;
    const int members = int(st.members.size());
    const int steps = program.model.n_result_steps;
    const int interval = program.model.output_interval;
    ASSERT_EQ(nodes, 6);
    ASSERT_GT(steps, 2);
    ASSERT_GT(interval, 1);   // the stored steps and the solver's load steps differ
    ASSERT_EQ(disp.size(), std::size_t(steps * nodes));
    // Per member its records: 2 (ends), 4 (joints and ends), 3 (ends and
    // centre) or 5 by its layout; left, centre and right among them.
    std::vector<std::array<int, 3>> place;
    int per_step = 0;
    for (int m = 1; m <= members; ++m) {
        const int layout = program.model.model.element_layout_kind(std::size_t(st.members[std::size_t(m - 1)].element));
        static const int counts[4] = {2, 4, 3, 5};
        static const std::array<int, 3> at[4] = {{0, -1, 1}, {1, -1, 2}, {0, 1, 2}, {1, 2, 3}};
        ASSERT_TRUE(layout >= 1 && layout <= 4);
        std::array<int, 3> p = at[layout - 1];
        for (int& k : p)
            if (k >= 0) k += per_step;
        place.push_back(p);
        per_step += counts[layout - 1];
    }
    ASSERT_EQ(forces.size(), std::size_t(steps * per_step));
    for (const std::string& r : forces) ASSERT_EQ(r.size(), 32u);
    // Value `item` (0 N, 1 My, 2 Mz, 3 plastic function) of member m at
    // position k (0 left, 1 centre, 2 right) of stored step s; the file
    // holds -Mz, and a spring's shears as they act.
    const auto force = [&](int s, int m, int k, int item) {
        const int r = place[std::size_t(m - 1)][std::size_t(k)];
        if (r < 0) return 0.0f;
        const float v = real_in(forces[std::size_t((s - 1) * per_step + r)], std::size_t(1 + item));
        const int type = st.m_type[std::size_t(st.members[std::size_t(m - 1)].element - 1)];
        return item == 2 && (type == 1 || type > 10) ? -v : v;
    };
    const auto displacement = [&](int s, int n, int d) {
        return real_in(disp[std::size_t((s - 1) * nodes + n - 1)], std::size_t(d));
    };

    ui::ScriptedAsker script;
    CDynviewView* v = structure_window(program, *frame, script);
    ASSERT_EQ(v->loaded_steps, steps);
    const QuietOpener opener(testkit::scratch() / "info-opener");
    const fs::path tables = testkit::scratch() / "info-tables";
    fs::create_directories(tables);
    for (const int s : {1, (steps + 1) / 2, steps}) {
        SCOPED_TRACE(testing::Message() << "stored step " << s);
        while (program.clock.current_step < s) frame->run_command(ID_STEP_FORWARD);
        ASSERT_EQ(program.clock.current_step, s);
        const std::string load = std::to_string(s * interval);

        // Every node: the support and the free nodes alike.
        for (int n = 1; n <= nodes; ++n) {
            SCOPED_TRACE(testing::Message() << "node " << n);
            std::array<float, 3> lo{}, hi{}, now{};
            for (int d = 0; d < 3; ++d) {
                for (int k = 1; k <= steps; ++k) {
                    lo[std::size_t(d)] = std::min(lo[std::size_t(d)], displacement(k, n, d));
                    hi[std::size_t(d)] = std::max(hi[std::size_t(d)], displacement(k, n, d));
                }
                now[std::size_t(d)] = displacement(s, n, d);
            }
            const std::array<int, 6> code = st.codes.count(n) ? st.codes.at(n) : std::array<int, 6>{};
            const fs::path csv = tables / ("node" + std::to_string(n) + "-" + std::to_string(s) + ".csv");
            script.answer_file(csv.string());
            script.answer_dialog([&](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 150);
                EXPECT_EQ(d.text(1114), std::to_string(n));
                EXPECT_EQ(d.text(1147), load);
                const int boundary[6] = {1115, 1116, 1084, 1085, 1086, 1087};
                for (std::size_t k = 0; k < 6; ++k)
                    EXPECT_EQ(d.text(boundary[k]), code[k] == -1 ? "Fix" : "Free") << k;
                const int minimum[3] = {1117, 1118, 1119}, maximum[3] = {1123, 1124, 1125};
                const int current[3] = {1129, 1130, 1131};
                for (std::size_t k = 0; k < 3; ++k) {
                    expect_shown(d.text(minimum[k]), lo[k], "minimum");
                    expect_shown(d.text(maximum[k]), hi[k], "maximum");
                    expect_shown(d.text(current[k]), now[k], "present");
                }
                d.press(IDC_INFO_EXCEL);
                d.press(ui::IDOK);
                return ui::IDOK;
            });
            ASSERT_TRUE(show_node_info(program, *v, n));
            const std::vector<std::string> rows = lines_of(csv);
            ASSERT_EQ(rows.size(), 7u);
            EXPECT_EQ(head_numbers(rows[1]), (std::vector<double>{double(n), double(s * interval)}));
            for (const auto& [row, want] : {std::pair{2, now}, {5, lo}, {6, hi}}) {
                const std::vector<double> got = csv_numbers(rows[std::size_t(row)]);
                ASSERT_EQ(got.size(), 3u) << rows[std::size_t(row)];
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(got[k], want[k], 1e-6 + 1e-5 * std::fabs(want[k])) << rows[std::size_t(row)];
            }
        }

        // Every member: the storey springs and the beams.
        for (int m = 1; m <= members; ++m) {
            SCOPED_TRACE(testing::Message() << "member " << m);
            const Structure::Member& sm = st.members[std::size_t(m - 1)];
            std::array<std::array<float, 3>, 4> largest{}, now{};
            for (int item = 0; item < 4; ++item)
                for (int k = 0; k < 3; ++k) {
                    for (int t = 1; t <= steps; ++t) {
                        float& l = largest[std::size_t(item)][std::size_t(k)];
                        const float x = force(t, m, k, item);
                        l = std::max(l, item == 3 ? x : std::fabs(x));
                    }
                    now[std::size_t(item)][std::size_t(k)] = force(s, m, k, item);
                }
            const int type = st.m_type[std::size_t(sm.element - 1)];
            // A capacity the file leaves at 0 is held as 1 for the ratios.
            std::array<float, 3> capacity = st.capacity[std::size_t(sm.element - 1)];
            for (float& c : capacity) c = c > 0.0f ? c : 1.0f;
            const fs::path csv = tables / ("member" + std::to_string(m) + "-" + std::to_string(s) + ".csv");
            script.answer_file(csv.string());
            script.answer_dialog([&](ui::Dialog& d) {
                EXPECT_EQ(d.resource(), 149);
                EXPECT_EQ(d.text(1106), std::to_string(m));
                EXPECT_EQ(d.text(1107), std::to_string(sm.i));
                EXPECT_EQ(d.text(1108), std::to_string(sm.j));
                EXPECT_EQ(d.text(1168), std::to_string(sm.element));
                EXPECT_EQ(d.text(1169), std::to_string(sm.group));
                EXPECT_EQ(d.text(1167), load);
                EXPECT_EQ(d.text(1109), type == 1 ? ui::pick("弾性FEM部材", "Elastic FEM member")
                                                  : ui::pick("履歴型制振部材", "Hysteretic damper"));
                using Ids = std::array<int, 3>;
                const Ids maxima[4] = {{1113, 1120, 1121}, {1110, 1111, 1112}, {1114, 1115, 1116}, {1117, 1118, 1119}};
                const Ids present[4] = {{1151, 1159, 1160}, {1148, 1149, 1150}, {1153, 1154, 1155}, {1156, 1157, 1158}};
                const Ids capacities[3] = {{1125, 1129, 1130}, {1122, 1123, 1124}, {1126, 1127, 1128}};
                for (std::size_t item = 0; item < 4; ++item)
                    for (std::size_t k = 0; k < 3; ++k) {
                        SCOPED_TRACE(testing::Message() << "item " << item << " position " << k);
                        expect_shown(d.text(maxima[item][k]), largest[item][k], "maximum");
                        expect_shown(d.text(present[item][k]), now[item][k], "present");
                        const bool at = place[std::size_t(m - 1)][k] >= 0;
                        if (item < 3) expect_shown(d.text(capacities[item][k]), at ? capacity[item] : 0.0f, "capacity");
                    }
                d.press(IDC_INFO_EXCEL);
                d.press(ui::IDOK);
                return ui::IDOK;
            });
            ASSERT_TRUE(show_member_info(program, *v, m));
            // The table: its head line, then the present and the largest
            // forces, row by row as the dialog shows them.
            const std::vector<std::string> rows = lines_of(csv);
            ASSERT_EQ(rows.size(), 14u);
            EXPECT_EQ(head_numbers(rows[1]), (std::vector<double>{double(m), double(type), double(s * interval)}));
            for (std::size_t item = 0; item < 4; ++item)
                for (const auto& [row, want] : {std::pair{4 + item, now[item]}, {10 + item, largest[item]}}) {
                    const std::vector<double> got = csv_numbers(rows[row]);
                    ASSERT_EQ(got.size(), 3u) << rows[row];
                    for (std::size_t k = 0; k < 3; ++k)
                        EXPECT_NEAR(got[k], want[k], 1e-6 + 1e-5 * std::fabs(want[k])) << rows[row];
                }
        }
    }
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
