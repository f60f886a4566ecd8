/*
 * Carries the model's sizes, kind and direction between the basic information and a plain record,
 * and names and heights between it and the dialog's arrays. The check and the clearing of the
 * unused frame count are separate steps that the store does not run itself, so a caller runs them
 * first. The store resizes the arrays last, once the new counts are in place.
 */
#include "planemodel/app/logic/basic_data.h"

#include <algorithm>

namespace pm::app {

void take_basic_data(PlaneBasicData& d, const sm::ShearModelInput& in)
{
    if (in.nStories > 1) d.stories = in.nStories;
    d.framesX = in.nFramesX;
    d.framesY = in.nFramesY;
    d.direction = in.analysisDirection;
    // Kinds count from 1 in the basic information and from 0 here, so a stored 0 becomes -1, none
    // chosen.
    d.modelKind = in.modelKind - 1;
}

const char* basic_data_refusal(const PlaneBasicData& d)
{
    // A direction of -1 falls into the last case and needs both counts, as 2 does.
    const bool ok = d.direction == 0 ? d.framesX != 0 : d.direction == 1 ? d.framesY != 0
                                                                         : d.framesX != 0 && d.framesY != 0;
    return ok ? nullptr : MSG_SET_FRAMES;
}

void clear_unused_frames(PlaneBasicData& d)
{
    if (d.direction == 0) d.framesY = 0;
    if (d.direction == 1) d.framesX = 0;
}

bool store_basic_data(sm::ShearModelInput& in, const PlaneBasicData& d)
{
    // The old counts are saved before the new ones overwrite them; taken later they would equal
    // the new sizes.
    in.prevStories = in.nStories;
    in.prevFrames = in.nFrames;
    in.nStories = d.stories;
    in.nFramesX = d.framesX;
    in.nFramesY = d.framesY;
    in.modelKind = d.modelKind + 1;
    in.analysisDirection = d.direction;
    in.nFrames = std::max(d.framesX, d.framesY);
    return sm::RESIZE_INPUT_ARRAYS(in);
}

namespace {
void take_name(const std::vector<char>& names, int slot, std::string& field)
{
    // An empty slot leaves the field as it was, so a default name there survives.
    const std::string s = sm::slot_name(names, slot);
    if (!s.empty()) field = s;
}
}  // namespace

void transfer_in(const sm::ShearModelInput& in, sm::app::BasicInformation& b)
{
    sm::app::take_story_information(in, b);
    if (in.analysisDirection != 1)
        for (int f = 0; f < std::min(in.nFramesX, 20); ++f)
            take_name(in.frameNamesX, f, b.frameNames[static_cast<std::size_t>(f)]);
    if (in.analysisDirection != 0)
        for (int f = 0; f < std::min(in.nFramesY, 20); ++f)
            take_name(in.frameNamesY, f, b.frameNamesY[static_cast<std::size_t>(f)]);
}

void transfer_out(const sm::app::BasicInformation& b, sm::ShearModelInput& in)
{
    for (int s = std::min(in.nStories, 40); s >= 1; --s) {
        // Level slot 0 is the base, so s = 1 writes level slot 1 but story slot 0 and height 0.
        sm::set_slot_name(in.levelNames, s, b.levelNames[static_cast<std::size_t>(s)]);
        sm::set_slot_name(in.storyNames, s - 1, b.storyNames[static_cast<std::size_t>(s - 1)]);
        if (static_cast<std::size_t>(s) <= in.storyHeights.size())
            in.storyHeights[static_cast<std::size_t>(s - 1)] = b.storyHeights[static_cast<std::size_t>(s - 1)];
    }
    // The loop stops at 1, so the base level is written here, also for a model with no stories.
    sm::set_slot_name(in.levelNames, 0, b.levelNames[0]);
    if (in.analysisDirection != 1)
        for (int f = 0; f < std::min(in.nFramesX, 20); ++f)
            sm::set_slot_name(in.frameNamesX, f, b.frameNames[static_cast<std::size_t>(f)]);
    if (in.analysisDirection != 0)
        for (int f = 0; f < std::min(in.nFramesY, 20); ++f)
            sm::set_slot_name(in.frameNamesY, f, b.frameNamesY[static_cast<std::size_t>(f)]);
}

}  // namespace pm::app
