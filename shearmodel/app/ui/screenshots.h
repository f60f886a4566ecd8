// shearmodel/app/ui/screenshots.h, namespace sm::app
// The builder's pictures: the structure window of a two-storey, two-frame
// building entered through the Lumped Mass dialogs, turned and zoomed by
// the mouse, its printed page, and each dialog shown
// on its values (basic data, basic information, the frame sheet's two
// pages, the detail dialogs, static load, member information, file name).
#pragma once

#include <memory>
#include <vector>

namespace ui {
class Dialog;
class MainFrame;
}

namespace sm::app {

class ShearmodelView;

class ShearmodelPictures {
public:
    ShearmodelPictures(ui::MainFrame& frame, ShearmodelView& view);
    ~ShearmodelPictures();

private:
    std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

// Enters the example building into the view's program as the sheets would
// and shows it: stories of 350 and 300 cm, 300 and 200 kN, bilinear springs
// of 400 and 250 kN/cm, a passive damper in the ground storey of frame 1.
void enter_example_building(ShearmodelView& view);

}  // namespace sm::app
