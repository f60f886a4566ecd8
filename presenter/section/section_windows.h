// presenter/section/section_windows.h, namespace dynview
// The section windows a structure window can feed: two tables of one form,
// the section-stress windows (a section's stresses) and the stress-strain
// windows (one fibre's history). An entry is never reused or renumbered, so
// that labels and captions keep counting up for the whole run.
#pragma once

#include <array>
#include <string>

namespace dynview {

struct SectionWindowTable {
    static constexpr int CAPACITY = 100;
    int count = 0;                       // windows ever added
    std::array<int, CAPACITY> slot{};    // registry slot of window i
    std::array<int, CAPACITY> flag{};    // 0 free, 1 assigned, -1 window gone
    std::array<std::string, CAPACITY> label;
};

struct SectionWindows {
    SectionWindowTable stress;   // section-stress windows
    SectionWindowTable strain;   // stress-strain windows
};

// Adds the window of registry slot `slot` as entry `count`, free, with the
// label `label_format` formatted with that index (19 bytes at most, padded
// to 20 with blanks). Its index, or -1 when the table is full: a 101st
// window is refused rather than written past the table.
int AddSectionWindow(SectionWindowTable& t, int slot, const char* label_format);

// The first free entry, marked assigned; 0 when none is free.
int FindFreeSectionSlot(SectionWindowTable& t);

// The window of `slot` is gone: its entries are marked -1.
void MarkSectionWindowGone(SectionWindowTable& t, int slot);

}  // namespace dynview
