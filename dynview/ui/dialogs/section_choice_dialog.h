// dynview/ui/dialogs/section_choice_dialog.h, namespace dynview
// Dialog 165 "断面応力表示の選択": a member of the member-stress file's
// list (ten rows), the section position, the picture, the fibre or spring,
// and whether the window shows it or becomes a section display window.
#pragma once

#include <array>
#include <string>

#include "platform/ui/dialog.h"

namespace dynview {

struct SectionChoice {
    int position = 0;                 // 0 i end, 1 j end, 2 centre, 3 given by number
    std::array<int, 10> members{};    // rows 1 ... 10
    int row = -1;                     // chosen row, 0 ... 9
    int fibre = 1;
    int display = 0;                  // 0 section stresses, 1 fibre history, 2 fibre stress-strain,
                                      // 3 section stresses in 3-D, 4 spring
    int position_number = 4;
    int spring = 1;
    int window = 0;                   // 0 this window, 1 section display, 2 stress-strain display
};

class CDig_sec : public ui::Dialog {
public:
    explicit CDig_sec(const SectionChoice& in);
    SectionChoice choice() const { return c_; }
    bool on_init() override;

private:
    SectionChoice c_;
};

}  // namespace dynview
