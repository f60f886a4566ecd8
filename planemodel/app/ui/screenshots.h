// planemodel/app/ui/screenshots.h, namespace pm::app
// The editor's pictures: the frame of the case in the structure window,
// and the node and member information dialogs on its first node and member.
#pragma once

#include <memory>
#include <vector>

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
};

}  // namespace pm::app
