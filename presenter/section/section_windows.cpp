// presenter/section/section_windows.cpp, namespace dynview
#include "presenter/section/section_windows.h"

#include <cstdio>

namespace dynview {

int AddSectionWindow(SectionWindowTable& t, int slot, const char* label_format)
{
    if (t.count < 0 || t.count >= SectionWindowTable::CAPACITY) return -1;
    const int i = t.count;
    char text[64];
    // Text beyond 63 characters is dropped here, before the cut to 19 below.
    std::snprintf(text, sizeof text, label_format, i);
    std::string label(text);
    if (label.size() > 19) label.resize(19);
    // The cut to 19 leaves at least one trailing blank: a 25-character text keeps 19 and gains 1,
    // an 8-character one gains 12.
    label.resize(20, ' ');
    t.slot[std::size_t(i)] = slot;
    t.flag[std::size_t(i)] = 0;
    t.label[std::size_t(i)] = label;
    ++t.count;
    return i;
}

int FindFreeSectionSlot(SectionWindowTable& t)
{
    for (int i = 0; i < t.count && i < SectionWindowTable::CAPACITY; ++i)
        if (t.flag[std::size_t(i)] == 0) {
            // Claimed in the same call, so the next call moves on to a later entry.
            t.flag[std::size_t(i)] = 1;
            return i;
        }
    return 0;
}

void MarkSectionWindowGone(SectionWindowTable& t, int slot)
{
    // The loop runs on after a match, since one slot may stand in several entries.
    for (int i = 0; i < t.count && i < SectionWindowTable::CAPACITY; ++i)
        if (t.slot[std::size_t(i)] == slot) t.flag[std::size_t(i)] = -1;
}

}  // namespace dynview
