/*
 * Keeps the input arrays of a shear model and the working arrays of a run in step with their
 * counts. Names lie in fixed slots of one char array, reached by index through a bounds check, so
 * a bad index reads as empty text and writes nothing. The resize takes its sizes from counts the
 * caller has already stored, and leaves the previous counts alone unless it fails.
 */
#include "builderkit/core/input_data.h"

#include <algorithm>
#include <new>

#include "platform/text/text.h"

namespace sm {

std::string slot_name(const std::vector<char>& names, int index)
{
    std::string out;
    // Slot 2 covers bytes 10 to 14, so the array must hold at least 15.
    if (index < 0 || static_cast<std::size_t>(index + 1) * NAME_SLOT > names.size()) return out;
    const char* slot = names.data() + static_cast<std::size_t>(index) * NAME_SLOT;
    for (int k = 0; k < NAME_SLOT - 1 && slot[k] != '\0'; ++k) out.push_back(slot[k]);
    return out;
}

void set_slot_name(std::vector<char>& names, int index, std::string_view name)
{
    if (index < 0 || static_cast<std::size_t>(index + 1) * NAME_SLOT > names.size()) return;
    char* slot = names.data() + static_cast<std::size_t>(index) * NAME_SLOT;
    // Clearing first removes the tail of a longer old name and leaves the last byte NUL.
    std::fill(slot, slot + NAME_SLOT, '\0');
    const std::size_t n = text::cut_length(name, NAME_SLOT - 1);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), slot);
}

namespace {
template <class T> void follow(std::vector<T>& v, std::size_t size, bool fresh)
{
    if (fresh) v.assign(size, T{});
    else v.resize(size, T{});   // a new tail is zero-filled, a cut keeps the head
}
}  // namespace

bool RESIZE_INPUT_ARRAYS(ShearModelInput& in)
{
    // prevStories alone decides this; a fresh start also drops the frame names, whatever
    // prevFrames holds.
    const bool fresh = in.prevStories == 0;
    const auto stories = static_cast<std::size_t>(std::max(in.nStories, 0));
    const auto frames = static_cast<std::size_t>(std::max(in.nFrames, 0));
    try {
        follow(in.storyNames, NAME_SLOT * stories, fresh);
        // One level more than stories: 3 stories take 20 bytes, and 0 stories still one slot.
        follow(in.levelNames, NAME_SLOT * (stories + 1), fresh);
        follow(in.frameNamesX, NAME_SLOT * frames, fresh);
        follow(in.frameNamesY, NAME_SLOT * frames, fresh);
        follow(in.storyHeights, stories, fresh);
    } catch (const std::bad_alloc&) {
        // Some arrays may already have their new size when a later one throws, so all are emptied
        // together with the counts.
        in.storyNames = {};
        in.levelNames = {};
        in.frameNamesX = {};
        in.frameNamesY = {};
        in.storyHeights = {};
        in.nStories = in.nFrames = in.prevStories = in.prevFrames = 0;
        return false;
    }
    return true;
}

void FrameStoryData::allocate(int entries)
{
    const auto n = static_cast<std::size_t>(std::max(entries, 0));
    for (auto* v : {&storyWeight, &storyHeight, &springK1, &springK2, &springK3, &springQ1, &springQ2,
                    &springAlpha, &springRubberArea, &damperStiffness, &damperC1, &damperC2, &damperCs,
                    &damperRelief, &damperChange, &damperFilter, &damperLag})
        v->assign(n, 0.0f);
    springRule.assign(n, 0);
    // Zero would mean a passive damper, so this array cannot share the zero fill above.
    damperType.assign(n, -1.0f);
}

void FrameStoryData::copy_frame(int from, int to, int nStories)
{
    const int a = from * nStories, b = to * nStories;
    // With 3 stories, copying frame 0 to frame 2 writes entries 6 to 8 and needs 9; otherwise
    // nothing is copied.
    if (from < 0 || to < 0 || a + nStories > size() || b + nStories > size()) return;
    auto copy = [&](auto& v) { std::copy(v.begin() + a, v.begin() + a + nStories, v.begin() + b); };
    for (auto* v : {&storyWeight, &storyHeight, &springK1, &springK2, &springK3, &springQ1, &springQ2,
                    &springAlpha, &springRubberArea, &damperType, &damperStiffness, &damperC1, &damperC2,
                    &damperCs, &damperRelief, &damperChange, &damperFilter, &damperLag})
        copy(*v);
    copy(springRule);
}

}  // namespace sm
