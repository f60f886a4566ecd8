// presenter/graphs/shear_graph.h, namespace dynview
// CDynviewshear: the story shear window's graph object. It selects the
// members of up to five stories by their composite codes, keeps the story
// shear and drift of every stored step, draws shear against drift (or
// drift angle, shown times 1000) with one curve per story, and moves a
// marker along the first story's curve with the animation.
//
// Screen layout in a client area w x h: half extents W = int((w - 40) / 2),
// H = int((h - 60) / 2) about the origin x0 = W + 20, y0 = H + 20.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "presenter/graphs/story_shear.h"

namespace dynview {

// The dialog's values.
struct StorySelection {
    int story[5] = {1, 0, 0, 0, 0};
    int grid_line = 0;
    int direction = 0;       // 0 X, 1 Y
    int member_class = 0;    // 0 columns, 1 braces and walls, 2 both
    int drift_angle = 0;     // 1: drift divided by the story height
    float height[5] = {};
};

class CDynviewshear {
public:
    // SelectStoryMembers  The list entries (> 0); 0 no story entered; -1 no
    // member found for any story; -2 the list could not be had.
    int SelectStoryMembers(const StorySelection& s, std::span<const std::int32_t> codes);
    // PrepareStoryData  The history of n pairs per story with members;
    // false when it could not be had (no history then).
    bool PrepareStoryData(int n, float dt, const StoryResultData& data);

    int Draw(appkit::Canvas& c, int width, int height);
    // OnStep  The marker on pair int(t / dt) of the first story, held at the
    // last pair; restart repaints first. Nothing while the marker is off.
    void OnStep(appkit::Canvas& c, int width, int height, float t, bool restart);

    // The static presenter steps load steps: the marker's caption names the
    // load number where the dynamic one names the time.
    bool load_steps = false;
    // With load_steps, the solver's load steps per stored step: the caption
    // names stored step s by load step s times it.
    int load_step_interval = 1;
    // The static presenter names the units of its maximum and its shear
    // axis (kN), as it names the drift's (cm).
    bool units = false;
    StorySelection selection;
    StoryListing listing;
    int story_count = 0, member_total = 0, step_count = 0;
    int shown_story[5] = {};
    float max_shear = 0.0f, max_drift = 0.0f, inv_time_step = 0.0f;
    float time_step = 0.0f;   // of the pairs, as PrepareStoryData was given it
    int marker_on = 0, marker_shown = -1;
    float marker_drift = 0.0f, marker_shear = 0.0f;
    int extent_x = 0, extent_y = 0, origin_x = 0, origin_y = 0;
    float scale_x = 0.0f, scale_y = 0.0f;
    // The selected stories none of whose members has a code ending in 1:
    // no member of theirs carries the story's shear, so no drift is taken
    // over them and their curve stays at the origin.
    std::vector<int> stories_without_drift;
    // The words that say so, for the window's command to show; empty when
    // every selected story has such a member.
    std::string drift_note() const;
    const std::vector<std::int32_t>& members() const { return members_; }
    const std::vector<float>& history() const { return history_; }

private:
    int draw_graph(appkit::Canvas& c, int width, int height);
    std::vector<std::int32_t> members_;
    std::vector<float> history_;
};

}  // namespace dynview
