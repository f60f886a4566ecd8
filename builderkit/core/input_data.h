// builderkit/core/input_data.h, namespace sm
// The story-by-story input of a shear-type (lumped-mass) model:
// ShearModelInput lives for the whole process and survives between runs of
// the Lumped Mass command; FrameStoryData holds the per-frame working arrays
// of one run, which the sheets fill and the generator reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sm {

// A name slot: up to 4 bytes of text, then NUL bytes.
inline constexpr int NAME_SLOT = 5;
inline constexpr int MAX_STORIES = 40;
inline constexpr int MAX_FRAMES = 20;
inline constexpr int TITLE_WIDTH = 60;

struct ShearModelInput {
    int nStories = 0;            // 1..40; 0: no shear model
    int nFrames = 0;             // 1..20; 0: no shear model
    int analysisDirection = 0;   // 0 X, 1 Y, 2 both
    int prevStories = 0;         // nStories before the last change by a command
    int prevFrames = 0;
    int modelKind = 0;           // 0 none, 1 lumped-mass model, 2 converted frame model
    int nFramesX = 0;            // names of X frames the information file lists
    int nFramesY = 0;
    std::vector<char> storyNames;    // NAME_SLOT x nStories, bottom story first
    std::vector<char> levelNames;    // NAME_SLOT x (nStories + 1), base level first
    std::vector<char> frameNamesX;   // NAME_SLOT x nFrames
    std::vector<char> frameNamesY;
    std::vector<float> storyHeights; // cm, bottom story first
    std::string caseTitle = std::string(TITLE_WIDTH, ' ');   // from the case control file
    std::array<std::string, 4> titleLines{};                 // further structure-file titles

    void reset() { *this = ShearModelInput{}; }
};

// The text of slot `index` (0-based): the bytes before the first NUL among
// the first four, "" for a slot the array does not hold.
std::string slot_name(const std::vector<char>& names, int index);
// Stores at most 4 bytes of `name` into slot `index` (a cut never splits a
// double-byte character), NUL-filling the rest. Nothing outside the array.
void set_slot_name(std::vector<char>& names, int index, std::string_view name);

// The resize rule of the five input arrays, applied after a command stored
// the new counts: with prevStories 0 all five are made anew, zero-filled;
// otherwise each follows its count, keeping its leading part and
// zero-filling a new tail. false: an allocation failed; the five arrays are
// then freed and nStories, nFrames, prevStories and prevFrames are 0.
bool RESIZE_INPUT_ARRAYS(ShearModelInput& input);

// The hysteresis parameters of a modified-bilinear or modified R-O spring:
// 27 words, written as reals to the spring model file.
using SpringModelRecord = std::array<float, 27>;

// The working arrays of one Lumped Mass run. Each holds 2 x nStories x
// nFrames entries of which the first nStories x nFrames are used; entry
// frame x nStories + story (both 0-based).
struct FrameStoryData {
    std::vector<float> storyWeight;      // kN at the floor above the story
    std::vector<float> storyHeight;      // cm, this frame's height
    std::vector<float> springK1, springK2, springK3;   // kN/cm
    std::vector<float> springQ1, springQ2;             // kN
    std::vector<float> springAlpha;
    std::vector<float> springRubberArea;               // cm²
    std::vector<int32_t> springRule;     // 1, 2, 3, 4, 11, 12; 0 not entered
    std::vector<float> damperType;       // -1 none, 0 passive, 1 semi-active
    std::vector<float> damperStiffness, damperC1, damperC2, damperCs;
    std::vector<float> damperRelief, damperChange, damperFilter, damperLag;

    // Sizes every array for `entries`, zero-filled, damperType -1.
    void allocate(int entries);
    void clear() { *this = FrameStoryData{}; }
    int size() const { return static_cast<int>(storyWeight.size()); }
    // Copies every array's entries of one frame (nStories of them).
    void copy_frame(int from, int to, int nStories);
};

// The entry index of frame f, story s (both 0-based).
inline int frame_story(int f, int s, int nStories) { return f * nStories + s; }

}  // namespace sm
