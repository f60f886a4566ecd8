// Case folders of the display tests, written into the running test's own
// folder: a portal frame with a wall and a floor (two columns, a beam and a
// wall member, a pinned and a fixed support, a rolled beam, an initial
// imperfection, fibre, information and special-section files, an X wave of
// five values and a mass file), and a single two-node member.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "display/display_case.h"
#include "display/geometry_types.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace dfix {

namespace fs = std::filesystem;

struct CaseFile { const char* kind; const char* name; char flag = ' '; };

// A case control file of the given kinds and a hand-off file naming it.
// Returns the hand-off file's path.
inline std::string write_case(const fs::path& dir, const std::string& title, const std::vector<CaseFile>& files,
                              int analysis_type = 9)
{
    std::vector<std::string> records;
    if (!title.empty()) {   // no title record at all for an empty title
        std::string t = casehub::make_title_record();
        casehub::set_record_title(t, title);
        records.push_back(t);
    }
    for (const CaseFile& f : files) {
        std::string r = casehub::make_kind_record(f.kind, f.name);
        r[2] = f.flag;
        records.push_back(r);
    }
    const std::string ctl = (dir / "case.ctl").string();
    EXPECT_TRUE(casehub::write_case_control_file(ctl, records).ok());
    const std::string handoff = (dir / "vardosys.xxx").string();
    EXPECT_TRUE(casehub::write_handoff_file(handoff, analysis_type, ctl).ok());
    return handoff;
}

// The case of a hand-off file, loaded for display; the test fails when it
// does not load.
inline dyn::disp::DisplayCase load_case(const std::string& handoff)
{
    dyn::disp::DisplayCase c;
    std::string title, message;
    int type = 0, status = -1;
    dyn::disp::load_case_from_handoff(handoff, title, type, c, status, message);
    EXPECT_EQ(status, 0) << message;
    return c;
}

// The view rotation that changes nothing, and the axes of a member along +x.
inline dyn::disp::RowMatrix identity_view()
{
    dyn::disp::RowMatrix v{};
    for (int i = 0; i < 3; ++i) v[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0f;
    return v;
}
inline constexpr std::array<float, 9> AXES_X{1, 0, 0, 0, 1, 0, 0, 0, 1};

// A control-data file of NI integers and NR reals, the values given from
// slot 1 on (the rest 0).
inline void write_control(const fs::path& file, int ni, int nr, std::vector<std::pair<int, int>> ints,
                          std::vector<std::pair<int, float>> reals)
{
    std::vector<std::int32_t> i(static_cast<std::size_t>(ni + 1), 0);
    std::vector<float> r(static_cast<std::size_t>(nr + 1), 0.0f);
    i[0] = ni;
    r[0] = static_cast<float>(nr) + 0.1f;
    for (auto [k, v] : ints) i[static_cast<std::size_t>(k)] = v;
    for (auto [k, v] : reals) r[static_cast<std::size_t>(k)] = v;
    EXPECT_TRUE(casehub::write_control_data(file.string(), i, r).ok());
}

template <class... T> std::string rec(std::string_view fmt, const T&... items)
{
    return recio::format(fmt, items...) + "\n";
}

// The portal: nodes 1 (0,0,0), 2 (600,0,0), 3 (0,0,300), 4 (600,0,300);
// columns 1-3 and 2-4 (element 1, M_TYPE 11, default rigid zones 30 and 40),
// beam 3-4 (element 2, M_TYPE 12, rolled 90 degrees), wall member 1-4
// (element 3, M_TYPE 5, group 15). Origin options x and z centred.
inline std::string write_portal(const fs::path& dir)
{
    using testkit::write_file;
    write_file(dir / "struct.dat",
               "1\n"
               "Portal with a wall and a floor\n"
               "4 3 4 2 0 1\n"
               "3 0.0 0.0 300.0 0\n"       // out of order: placed by number
               "1 0.0 0.0 0.0 0\n"
               "2 600.0 0.0 0.0 0\n"
               "4 600.0 0.0 300.0 0\n"
               "1 1 1 1 1 1 1\n"
               "2 1 1 1 0 0 0\n"
               "11 1 2 3 4 5 6 7 8 9 10 500.0 -1.0 80.0 0\n30.0 30.0 30.0 40.0 1 1\n"
               "12 1 2 3 4 5 6 7 8 9 10 900.0 300.0 0.0 0\n1.0 1.0 0.0 0.0 1 1 2\n"
               "5 1 2 3 4 5 6 7 8 9 10 0.0 0.0 0.0 0\n"
               "1 1 3 1 0 2 0 0 0 0.0 0.0 0.0 0.0\n"
               "2 2 4 1 0 -2 0 0 0 0.0 0.0 0.0 0.0\n"
               "3 3 4 2 0 0 0 0 0 20.0 0.0 0.0 0.0\n"
               "4 1 4 3 0 15 0 0 0 0 0.0 0.0 0.0 0.0\n"
               "3 90.0\n");
    write_file(dir / "inidis.dat", "1\n4 1.0 0.0 0.5\n");
    write_control(dir / "dcontl.dat", 32, 63, {{1, 1}}, {{1, 2.0f}, {2, 1.5f}});
    write_control(dir / "dcalcl.dat", 7, 12, {{1, 1}, {2, 1}, {3, 0}, {4, 4}, {5, 3}},
                  {{1, 10.0f}, {2, 0.02f}, {3, 300.0f}, {4, 200.0f}, {5, 100.0f}, {6, 0.5f}, {7, 0.001f}});
    write_control(dir / "doutcl.dat", 22, 2, {{1, 0}, {11, 5}}, {{1, 0.5f}, {2, 0.01f}});
    write_control(dir / "perscl.dat", 3, 17, {{1, 2}, {2, 1}, {3, 2}},
                  {{1, -5000.0f}, {2, -3000.0f}, {3, 2000.0f}, {7, 0.0f}, {8, 1.0f}, {12, 5.0f}});

    // Information file.
    std::string info;
    info += rec("(12I10)", std::vector<std::int32_t>{1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    for (const char* name : {"1F", "B", "R", "X1", "X2", "Y1"}) info += std::string(name) + "\n";
    info += "300.0\n600.0\n";
    info += rec("(3F10.2,2I6)", 0.0f, 0.0f, 0.0f, 0, 0);
    info += "1 2 0\n";
    info += rec("(5I8)", std::vector<std::int32_t>{3, 0, 0, 0, 0});
    const std::vector<std::int32_t> six(6, 0);
    info += rec("(6I6,E16.8,8I8,A8,A26,A16)", six, 0.0f, std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 3},
                "H", "400,200,8,13,,,,", "");
    info += rec("(6I6,E16.8,8I8,A8,A26,A16)", six, 0.0f, std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 1},
                "P", "216.3,,,,", "");
    info += rec("(5I8)", std::vector<std::int32_t>{1, 4, 1, 1, 1});
    info += rec("(3I8,2F16.4)", 0, 4, 3, 10.0f, 15.0f);
    info += rec("(10I8)", std::vector<std::int32_t>{1, 2, 4, 3});
    info += rec("(7I8)", std::vector<std::int32_t>{4, 1, 2, 3, 4, 1, 0});
    info += rec("(4I8,6E16.8)", std::vector<std::int32_t>{0, 1, 1, 1},
                std::vector<float>{600.0f, 300.0f, 1.0f, 0.0f, 0.0f, 0.0f});
    info += rec("(2I8,16E16.8)", std::vector<std::int32_t>{0, 0},
                std::vector<float>{100, 50, 200, 100, 100, 0, 50, 300, 0, 50, 100, 0, 150, 300, 0, 150});
    write_file(dir / "info.dat", info);

    // Fibre file: an H section with one part of material 2 (one record read
    // past), a pipe with the second header line and no part.
    // Header values 1..20: value 1 the shape, 3 the pipe diameter, 5..8 the
    // H dimensions, 14 = 1.0 announces a second header line.
    std::vector<float> h(20, 0.0f), p(20, 0.0f);
    h[0] = 3; h[4] = 20; h[5] = 40; h[6] = 0.65f; h[7] = 0.9f;
    p[0] = 1; p[2] = 21.63f; p[13] = 1.0f;
    write_file(dir / "fiberm.dat",
               "2\n" + recio::format("*", 1, 1, h) + "\n1 2 1 2 3 4 5 6 7 8 9\n1.5 2.5\n" +
                   recio::format("*", 2, 0, p) + "\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n");
    // Special sections: one section of two dimensions made of one part.
    write_file(dir / "Toku_D.dat",
               "1 1 1\n"
               "Special sections of the portal\n"
               "1 2 0 1 0 0 0 0\n"
               "   1Box of W1 by W2\n"
               "   1Note\n"
               "1 7 8\n"
               "1 1.0 0 0 1 0 0 1 1.0 0 0 2 0 0\n"
               "1 1.0 0 0 1 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 1 1.0 0 0 2 0 0\n");
    write_file(dir / "xwave.dat", "El Centro NS (five samples)\n5 0.01\n10.0 -200.0\n50.0 0.0 100.0\n");
    write_file(dir / "mass.dat", "3\n1 0.0 5.0\n4 3.0 0.0\n9 1.0 1.0\n");
    return write_case(dir, "Portal", {{"struct", "struct.dat"}, {"inidis", "inidis.dat"}, {"dcontl", "dcontl.dat"},
                                      {"dcalcl", "dcalcl.dat"}, {"doutcl", "doutcl.dat"}, {"perscl", "perscl.dat"},
                                      {"info", "info.dat"}, {"fiberm", "fiberm.dat"}, {"Toku_D", "Toku_D.dat"},
                                      {"xeathf", "xwave.dat"}, {"yeathf", "ywave.dat", '*'}, {"mass", "mass.dat"}});
}

// One member from (0, 0, 0) to (300, 400, 0), element M_TYPE 1, no options.
inline std::string write_single(const fs::path& dir)
{
    testkit::write_file(dir / "struct.dat",
                        "0\n"
                        "2 1 1 0 0\n"
                        "1 0 0 0 0\n"
                        "2 300 400 0 0\n"
                        "1 1 2 3 4 5 6 7 8 9 10 100 200 300 0\n"
                        "1 1 2 1 0 0 0 0 0 50.0 0.0 0.0 0.0\n");
    return write_case(dir, "", {{"struct", "struct.dat"}});
}

}  // namespace dfix
