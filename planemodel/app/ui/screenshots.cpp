#include "planemodel/app/ui/screenshots.h"

#include "appkit/ui/dialogs/comment_dialog.h"
#include "appkit/ui/dialogs/magnification_dialog.h"
#include "appkit/ui/dialogs/option_dialog.h"
#include "planemodel/app/ui/element_dialogs.h"
#include "planemodel/app/ui/plane_dialogs.h"
#include "planemodel/app/ui/planemodel_view.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"

namespace pm::app {

PlanemodelPictures::PlanemodelPictures(ui::MainFrame& frame, PlanemodelView& view)
{
    PlaneModel& model = view.program().model;
    auto show = [this, &frame](std::unique_ptr<ui::Dialog> d) {
        dialogs_.push_back(std::move(d));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    };
    ui::screenshot::add("node", [show, &model] { return show(std::make_unique<NodeDialog>(model, 1)); });
    ui::screenshot::add("member", [show, &model] { return show(std::make_unique<MemberDialog>(model, 1)); });
    ui::screenshot::add("static-load", [this, show, &model] {
        open_loads(loads_, model, model.m.nNodes);
        return show(std::make_unique<HorizontalLoadDialog>(loads_, model));
    });
    ui::screenshot::add("basic-data", [this, show, &model] {
        take_basic_data(basic_, model.info);
        return show(std::make_unique<PlaneBasicDataDialog>(basic_));
    });
    ui::screenshot::add("basic-information", [this, show, &model] {
        transfer_in(model.info, names_);
        return show(std::make_unique<sm::app::BasicInformationDialog>(names_, model.info.nStories,
                                                                      model.info.nFramesX, model.info.nFramesY));
    });
    ui::screenshot::add("confirm", [show] { return show(std::make_unique<YesNoDialog>(ASK_DELETE_NODE)); });
    // The five element dialogs on a new element each.
    const std::pair<const char*, ElementForm> forms[] = {{"element-elastic", ElementForm::elastic},
                                                         {"element-shear", ElementForm::shear},
                                                         {"element-isolator", ElementForm::isolator},
                                                         {"element-maxwell", ElementForm::maxwell},
                                                         {"element-fibre", ElementForm::fibre}};
    for (const auto& [name, form] : forms)
        ui::screenshot::add(name, [show, &model, form] {
            return show(std::make_unique<ElementDialog>(model, form, model.m.nElements, true, 12));
        });
    // The fibre division dialogs with their sketches.
    const std::pair<const char*, int> divisions[] = {
        {"division-pipe", 1}, {"division-box", 2}, {"division-h", 3}, {"division-rectangle", 4}};
    for (const auto& [name, shape] : divisions)
        ui::screenshot::add(name, [show, shape] { return show(std::make_unique<FibreDivisionDialog>(shape)); });
    ui::screenshot::add("window-properties", [show, &view] {
        auto d = std::make_unique<appkit::Cprop_win>();
        d->fields = view.program().window.options;
        d->fields.origin_options = view.program().window.choices;
        d->fields.arrow = view.program().magnifications.arrow;
        return show(std::move(d));
    });
    // The magnification button's dialog and the comment of the printed page,
    // on the window's values.
    ui::screenshot::add("magnification", [show, &view] {
        appkit::MagnificationValues v;
        v.arrow = view.program().magnifications.arrow;
        return show(std::make_unique<appkit::MagnificationDialog>(v));
    });
    ui::screenshot::add("comments", [show, &view] {
        auto d = std::make_unique<appkit::CDIG_coment>();
        const sm::app::PrintSettings& print = view.program().print;
        d->fields = {print.comment, 0, print.memberLineWidth, print.graphLineWidth, print.frameFill};
        return show(std::move(d));
    });
    // The picture turned by a Shift drag, then one zoomed by a plain drag to
    // the lower right, each from the window's opening picture.
    ui::screenshot::add("turned", [&frame, &view] {
        view.structure_window();
        sm::app::drag_with_mouse(view, ui::MK_SHIFT, 400, 300, 330, 250);
        return static_cast<QWidget*>(&frame);
    });
    ui::screenshot::add("zoomed", [&frame, &view] {
        view.structure_window();
        sm::app::drag_with_mouse(view, 0, 300, 200, 420, 300);
        return static_cast<QWidget*>(&frame);
    });
    // All three in one window: a Ctrl drag turns the model about the
    // vertical, so that its frames stand apart in depth, a Shift drag down
    // tilts it, and a plain drag to the lower right enlarges the turned
    // picture.
    ui::screenshot::add("turned-zoomed", [&frame, &view] {
        view.structure_window();
        sm::app::drag_with_mouse(view, ui::MK_CONTROL, 400, 300, 430, 300);
        sm::app::drag_with_mouse(view, ui::MK_SHIFT, 400, 300, 400, 330);
        sm::app::drag_with_mouse(view, 0, 300, 200, 420, 300);
        return static_cast<QWidget*>(&frame);
    });
    // The dynamic load's arrows (D3) over the frame.
    ui::screenshot::add("load-arrows", [&frame, &view] {
        view.structure_window();
        view.program().window.options.static_load = 3;
        view.invalidate();
        return static_cast<QWidget*>(&frame);
    });
    // The window's printed page: the listing and the frame with those arrows.
    ui::screenshot::add("printed", [&view] {
        view.program().window.options.static_load = 3;
        view.program().window.options.boundaries = 1;
        return ui::screenshot::printed_page(view);
    });
}

PlanemodelPictures::~PlanemodelPictures() = default;

}  // namespace pm::app
