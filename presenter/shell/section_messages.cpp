// presenter/shell/section_messages.cpp, namespace dynview
#include "presenter/shell/section_messages.h"

namespace dynview {

// The two forms share one message, so the size of lparam alone picks the reading. In the point
// form, wparam 122 and lparam 305 give member 12, point class 2, point 3 and position 5.
SectionMemberWords DecodeSectionMember(std::uintptr_t wparam, std::intptr_t lparam)
{
    SectionMemberWords w;
    if (lparam >= MEMBER_FORM_BASE) {
        w.member = int(wparam);
        w.position = int((lparam - MEMBER_FORM_BASE) % 100);
        return w;
    }
    w.member_form = false;
    w.member = int(wparam / 10);
    w.point_class = int(wparam % 10);
    w.position = int(lparam % 100);
    w.point = int(lparam / 100);
    return w;
}

MessageWords EncodeSectionMember(int member, int position)
{
    return {std::uintptr_t(member), MEMBER_FORM_BASE + position};
}

// Decoding gives the same values back only with point_class 0 to 9, position 0 to 99 and point at
// most 9999: point 10000 would bring lParam to 1000000, which reads as the member form.
MessageWords EncodeSectionPoint(int member, int point_class, int point, int position)
{
    return {std::uintptr_t(member) * 10 + std::uintptr_t(point_class), std::intptr_t(point) * 100 + position};
}

int ClampSectionPosition(int position, int count)
{
    return position < 0 || position >= count ? 0 : position;
}

SectionPositionWords DecodeSectionPosition(std::uintptr_t wparam, std::intptr_t lparam)
{
    SectionPositionWords w;
    w.position = int(wparam);
    if (lparam >= 100) {
        w.fibre = true;
        w.fibre_display_mode = int(lparam / 100);
    } else {
        w.section_item = int(lparam);
    }
    return w;
}

SectionViewWords DecodeSectionView(std::uintptr_t wparam, std::intptr_t lparam, bool strains_loaded)
{
    SectionViewWords w;
    // Position 3 arrives as 10003; the offset keeps position 0 apart from the stress-strain form,
    // which leaves position at 0.
    if (lparam >= 10000) {
        w.position = int(lparam - 10000);
        w.section_item = int(wparam);
        w.reset_view = w.section_item == 3;
        return w;
    }
    w.section = false;
    w.fibre_display_mode = strains_loaded ? int(wparam) : 1;
    return w;
}

}  // namespace dynview
