// planemodel/app/ui/screenshots.h, namespace pm::app
// The editor's pictures: the frame of the case in the structure window,
// the node and member information dialogs on its first node and member,
// the basic data and basic information dialogs, the static horizontal
// load dialog, the delete confirmation, the element dialogs, Properties of
// Window, the picture turned and zoomed, the load arrows and the printed
// page.
#pragma once

#include <memory>
#include <vector>

#include "planemodel/app/logic/basic_data.h"
#include "planemodel/app/logic/horizontal_loads.h"

namespace ui {
class Dialog;
class MainFrame;
}

namespace pm::app {

class PlanemodelView;

class PlanemodelPictures {
public:
    PlanemodelPictures(ui::MainFrame& frame, PlanemodelView& view);
    ~PlanemodelPictures();

private:
    std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
    HorizontalLoads loads_;   // the static-load dialog's values
    PlaneBasicData basic_;    // the basic data dialog's values
    sm::app::BasicInformation names_;
};

}  // namespace pm::app
