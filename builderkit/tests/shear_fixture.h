// Shared builders of both builders' tests (and of the cross-program checks
// that read their files): a case folder with its control and hand-off files,
// and the two-storey, two-frame building of the golden files in
// tests/data/golden, entered as the sheets enter it and generated.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "casehub/case_records.h"
#include "platform/testkit/testkit.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"
#include "builderkit/core/shear_case.h"

namespace smfix {

namespace fs = std::filesystem;

// The time of the link conversion's title in its tests: 2026/03/07 09:05:03.
inline std::tm a_time()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
}

struct KindEntry {
    const char* kind;
    const char* name;
    int flag_a = 1;
    int flag_b = 1;
};

// The model kinds Save writes, each readable and writable.
inline const std::initializer_list<KindEntry> SAVED = {
    {"info", "info.dat"},     {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
    {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"}, {"fiberm", "fiberm.dat"}};

// dir/case.ctl with the title "Two storey shear building" and one record per
// entry, and dir/vardosys.xxx naming it; returns the hand-off path.
inline std::string write_case(const fs::path& dir, std::initializer_list<KindEntry> kinds = SAVED)
{
    std::vector<std::string> records{casehub::make_title_record()};
    casehub::set_record_title(records[0], "Two storey shear building");
    for (const KindEntry& k : kinds) {
        std::string r = casehub::make_kind_record(k.kind, k.name);
        casehub::set_record_entry(r, k.name, k.flag_a, k.flag_b, "------------------");
        records.push_back(r);
    }
    const std::string ctl = (dir / "case.ctl").string();
    EXPECT_TRUE(casehub::write_case_control_file(ctl, records).ok());
    const std::string handoff = (dir / "vardosys.xxx").string();
    EXPECT_TRUE(casehub::write_handoff_file(handoff, 6, ctl).ok());
    return handoff;
}

// The case of write_case loaded as Shearmodel's start-up loads it.
inline casehub::Session load_case(const std::string& handoff, std::string* title = nullptr)
{
    casehub::Session s;
    std::array<int, 100> a{}, b{};
    int mode = 0, type = 0;
    std::string t, message;
    sm::READ_SYSTEM_FILE_SM(s, a, b, mode, t, type, message, handoff);
    EXPECT_EQ(mode, 0) << message;
    if (title) *title = t;
    return s;
}

struct Building {
    sm::ShearModelInput in;
    sm::FrameStoryData data;
    sm::BuilderModel model;
};

// Enters and generates a building of two frames in X: per frame the story
// heights, weights and initial stiffnesses given (story 1 first), bilinear
// springs (rule 1, K2 5, K3 1, Q1 10, Q2 20), no dampers.
inline void enter(Building& b, const std::vector<float>& heights, const std::vector<float>& weights,
                  const std::vector<float>& k1, int frames = 2)
{
    sm::ShearModelInput& in = b.in;
    in.nStories = static_cast<int>(heights.size());
    in.nFrames = frames;
    in.analysisDirection = 0;
    EXPECT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    in.storyHeights = heights;
    in.modelKind = 1;
    in.nFramesX = frames;
    in.nFramesY = 0;
    in.caseTitle = std::string("Two storey shear building").append(35, ' ');
    in.titleLines = {"", "", "", "Lumped mass VARDO Ver4.10"};
    sm::SetShearModelCounts(b.model, in);
    EXPECT_EQ(sm::allocate_model_arrays(b.model, 1, 1), 0);
    b.data.allocate(b.model.nElements);
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < in.nStories; ++s) {
            const int k = sm::frame_story(f, s, in.nStories);
            b.data.storyHeight[k] = heights[s];
            b.data.storyWeight[k] = weights[s];
            b.data.springK1[k] = k1[s];
            b.data.springK2[k] = 5.0f;
            b.data.springK3[k] = 1.0f;
            b.data.springQ1[k] = 10.0f;
            b.data.springQ2[k] = 20.0f;
            b.data.springRule[k] = 1;
        }
}

inline void generate(Building& b)
{
    sm::GENERATE_LUMPED_MASS_MODEL(b.model, b.in.nStories, b.in.nFrames, b.in.analysisDirection, b.data);
    std::array<float, 3> offsets{};
    sm::CentreNodeCoordinates(b.model, {0, 2, 0}, offsets);
}

// The building of the golden files: stories of 300 and 350 cm weighing 100
// and 80 kN per frame; frame 1: a bilinear story 1 with a passive damper and
// a modified-bilinear story 2; frame 2: bilinear story 1, modified R-O story
// 2 (rubber area 400). Story names "1F" and an empty one, levels "GL",
// "2FL", " RFL", frames "X1", "X2". Spring models 1.5..27.5 (frame 1, story
// 2) and 101..127 (frame 2, story 2); static load 1 of (10, 0, 0) at node 2
// and (0, 0, 5) at node 3.
inline Building golden_building()
{
    Building b;
    enter(b, {300.0f, 350.0f}, {100.0f, 80.0f}, {50.0f, 0.0f});
    sm::FrameStoryData& d = b.data;
    d.springRule[1] = 11;
    d.springRule[3] = 12;
    d.springRubberArea[3] = 400.0f;
    d.damperType[0] = 0.0f;
    d.damperStiffness[0] = 200.0f;
    d.damperC1[0] = 30.0f;
    d.damperC2[0] = 10.0f;
    d.damperRelief[0] = 40.0f;
    for (int k = 0; k < 27; ++k) {
        b.model.springModels[1][k] = 1.5f + static_cast<float>(k);
        b.model.springModels[3][k] = 101.0f + static_cast<float>(k);
    }
    b.model.springModelCodes[1] = 11;
    b.model.springModelCodes[3] = 12;
    sm::set_slot_name(b.in.storyNames, 0, "1F");
    sm::set_slot_name(b.in.levelNames, 0, "GL");
    sm::set_slot_name(b.in.levelNames, 1, "2FL");
    sm::set_slot_name(b.in.levelNames, 2, " RFL");
    sm::set_slot_name(b.in.frameNamesX, 0, "X1");
    sm::set_slot_name(b.in.frameNamesX, 1, "X2");
    generate(b);
    b.model.nodeLoads[0][1] = {10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    b.model.nodeLoads[0][2] = {0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f};
    return b;
}

// A case of the builders' kinds with the dynamic control files of the
// example frame, asking `modes` modes of the full-matrix solver, so that
// Modesolve runs on what a builder saves; returns the hand-off path.
inline std::string write_eigen_case(const fs::path& dir, int modes)
{
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const char* f : {"dcontl.dat", "dcalcl.dat", "damp.dat", "deigen.dat", "doutcl.dat", "perscl.dat"})
        fs::copy_file(example / f, dir / f);
    char line[32];
    std::snprintf(line, sizeof line, "\n%8d      50       1", modes);
    testkit::replace_in(dir / "deigen.dat", "\n       6      50       0", line);
    return write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"romodl", "romodl.dat"}, {"mass", "mass.dat"},
              {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"}, {"fiberm", "fiberm.dat"},
              {"dcontl", "dcontl.dat"}, {"dcalcl", "dcalcl.dat"}, {"damp", "damp.dat"}, {"deigen", "deigen.dat"},
              {"doutcl", "doutcl.dat"}, {"perscl", "perscl.dat"}, {"mode_d", "mode_d.out"}, {"omeg_d", "omeg_d.out"}});
}

// The numbers (0-based) of the lines in which two texts of the same line
// count differ.
inline std::vector<std::size_t> changed_lines(const std::string& a, const std::string& b)
{
    const std::vector<std::string> x = testkit::lines_of(a), y = testkit::lines_of(b);
    EXPECT_EQ(x.size(), y.size());
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < std::min(x.size(), y.size()); ++k)
        if (x[k] != y[k]) out.push_back(k);
    return out;
}

}  // namespace smfix
