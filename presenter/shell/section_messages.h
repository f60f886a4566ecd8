// presenter/shell/section_messages.h, namespace dynview
// The parameter encodings of the messages a structure window sends to the
// section windows bound to it (WM_SECTION_MEMBER, WM_SECTION_POSITION,
// WM_SECTION_VIEW), as both sides read them.
#pragma once

#include <cstdint>
#include <utility>

namespace dynview {

using MessageWords = std::pair<std::uintptr_t, std::intptr_t>;   // wParam, lParam

// lParam of the member form starts here.
inline constexpr std::intptr_t MEMBER_FORM_BASE = 1000000;

// WM_SECTION_MEMBER, two forms told apart by lParam:
// member form (lParam >= 1000000): wParam = member, (lParam - 1000000) mod
// 100 = section position; point form: wParam = member x 10 + point class,
// lParam = point x 100 + section position.
struct SectionMemberWords {
    bool member_form = true;
    int member = 0;
    int position = 0;      // 0 to 99
    int point = 0;         // point form only; from 1
    int point_class = 0;   // point form only; 1 or 2
};
SectionMemberWords DecodeSectionMember(std::uintptr_t wparam, std::intptr_t lparam);
MessageWords EncodeSectionMember(int member, int position);
MessageWords EncodeSectionPoint(int member, int point_class, int point, int position);

// The section position a window shows of a member with `count` positions
// (0 to count - 1); one outside them shows position 0.
int ClampSectionPosition(int position, int count);

// WM_SECTION_POSITION: wParam = section position; lParam <= 99 the new
// picture of a section-stress window, >= 100 the new picture (lParam / 100)
// of a stress-strain window.
struct SectionPositionWords {
    int position = 0;
    bool fibre = false;          // the stress-strain picture changes
    int section_item = 0;        // !fibre: 0 stress colours, 3 stress arrows in 3-D
    int fibre_display_mode = 0;  // fibre: 1 stress history, 2 stress-strain curve
};
SectionPositionWords DecodeSectionPosition(std::uintptr_t wparam, std::intptr_t lparam);

// WM_SECTION_VIEW: lParam >= 10000: position lParam - 10000 and the item
// wParam (3 also resets the 3-D view); below: the stress-strain picture
// wParam, always 1 while the fibre strains are not loaded.
struct SectionViewWords {
    bool section = true;
    int position = 0;
    int section_item = 0;
    bool reset_view = false;
    int fibre_display_mode = 0;
};
SectionViewWords DecodeSectionView(std::uintptr_t wparam, std::intptr_t lparam, bool strains_loaded);

}  // namespace dynview
