// appkit/ui/dialogs/section_choice_dialog.h, namespace appkit
// Dialog 165 "断面応力表示の選択": a member of the member-stress file's
// list (ten rows), the section position, the picture, the fibre or spring,
// and whether the window shows it or becomes a section display window.
#pragma once

#include <array>
#include <string>

#include "platform/ui/dialog.h"

namespace appkit {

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

// The numbers and texts that set one program's form apart. The short form
// has nine member rows, three positions and four pictures, with neither
// spring nor window choice: the lumped-mass builder's form in every
// language (`short_always`). A form with an English caption is the whole
// form in either language, its texts in English under an English user
// interface.
struct SectionChoiceForm {
    const char* caption_english = nullptr;   // nullptr: the Japanese form only
    std::array<int, 10> member_boxes{1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1253};
    std::array<int, 10> row_buttons{1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247, 1254};
    int given_position = 1255;
    const char* given_position_text = "位置指定";
    std::array<int, 5> displays{1248, 1249, 1250, 1252, 1256};
    const char* spring_text = "ばね要素";
    int spring = 1257;
    std::array<int, 3> windows{1295, 1296, 1297};
    bool short_always = false;
};

class CDig_sec : public ui::Dialog {
public:
    explicit CDig_sec(const SectionChoice& in, const SectionChoiceForm& form = {});
    SectionChoice choice() const { return c_; }
    bool on_init() override;

private:
    SectionChoice c_;
    SectionChoiceForm f_;
};

}  // namespace appkit
