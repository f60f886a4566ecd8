#include "shearmodel/app/ui/screenshots.h"

#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cstdint>

#include "appkit/ui/dialogs/option_dialog.h"
#include "appkit/ui/dialogs/section_choice_dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/screenshot.h"
#include "platform/ui/window.h"
#include "builderkit/app/logic/section_readers.h"
#include "builderkit/app/ui/builder_dialogs.h"
#include "builderkit/app/ui/builder_frame.h"
#include "shearmodel/app/ui/build_link_dialog.h"
#include "shearmodel/app/ui/frame_sheet.h"
#include "shearmodel/app/ui/shear_dialogs.h"
#include "shearmodel/app/ui/shearmodel_view.h"

namespace sm::app {

void enter_example_building(ShearmodelView& view)
{
    ShearProgram& p = view.program();
    ShearModelInput& in = p.input;
    in.nStories = 2;
    in.nFrames = 2;
    in.analysisDirection = 0;
    RESIZE_INPUT_ARRAYS(in);
    BasicInformation info;
    info.storyHeights[0] = 350.0f;
    info.storyHeights[1] = 300.0f;
    info.levelNames[2] = " RFL";
    store_basic_information(info, in);
    in.modelKind = 1;
    SetShearModelCounts(p.model, in);
    allocate_model_arrays(p.model, 1, 1);
    FrameStoryData d;
    d.allocate(p.model.nElements);
    for (int f = 0; f < 2; ++f)
        for (int s = 0; s < 2; ++s) {
            const int k = frame_story(f, s, 2);
            d.storyHeight[k] = in.storyHeights[s];
            d.storyWeight[k] = s == 0 ? 300.0f : 200.0f;
            d.springK1[k] = s == 0 ? 400.0f : 250.0f;
            d.springK2[k] = d.springK3[k] = 40.0f;
            d.springQ1[k] = d.springQ2[k] = 100.0f;
            d.springRule[k] = 4;
        }
    d.damperType[0] = 0.0f;
    d.damperStiffness[0] = 200.0f;
    d.damperC1[0] = 30.0f;
    GENERATE_LUMPED_MASS_MODEL(p.model, 2, 2, 0, d);
    in.nFramesX = 2;
    in.titleLines = {"", "", "", TITLE_LINE_4};
    CentreNodeCoordinates(p.model, p.centre, p.offsets);
    p.window.options.boundaries = 1;   // the printed page lists and draws the supports
    view.structure_window();
}

ShearmodelPictures::ShearmodelPictures(ui::MainFrame& frame, ShearmodelView& view)
{
    ShearProgram& p = view.program();
    auto show = [this, &frame](std::unique_ptr<ui::Dialog> d) {
        dialogs_.push_back(std::move(d));
        return ui::screenshot::shown(dialogs_.back().get(), frame);
    };
    static BasicData basic{2, 2, 0};
    static BasicInformation info;
    info.levelNames[2] = " RFL";   // the level above the top story, as the command sets it
    static BilinearTerms bilinear = bilinear_initial();
    static RambergTerms ramberg = ramberg_initial();
    static float area = 400.0f;
    static MemberInformation member;
    static RenameNames names{"struct.dat", "struct.dat"};
    ui::screenshot::add("basic-data", [show] { return show(std::make_unique<BasicDataDialog>(basic)); });
    ui::screenshot::add("basic-information",
                        [show] { return show(std::make_unique<BasicInformationDialog>(info, 2, 2)); });
    static FrameStoryData sheet_data;
    for (int page = 0; page < 2; ++page)
        ui::screenshot::add(page == 0 ? "frame-sheet" : "frame-sheet-maxwell", [show, &p, page] {
            sheet_data.allocate(2 * p.input.nStories * p.input.nFrames);
            for (int s = 0; s < p.input.nStories; ++s) {
                sheet_data.storyHeight[s] = p.input.storyHeights[s];
                sheet_data.storyWeight[s] = 300.0f - 100.0f * static_cast<float>(s);
                sheet_data.springRule[s] = 4;
            }
            sheet_data.damperType[0] = 0.0f;
            QWidget* w = show(std::make_unique<FrameSheet>(0, sheet_caption(p.input, 0), p, sheet_data));
            if (auto* tabs = w->findChild<QTabWidget*>()) tabs->setCurrentIndex(page);
            return w;
        });
    ui::screenshot::add("bilinear", [show] { return show(std::make_unique<BilinearDialog>(bilinear)); });
    ui::screenshot::add("ramberg", [show] { return show(std::make_unique<RambergDialog>(ramberg, area)); });
    ui::screenshot::add("static-load",
                        [show, &p] { return show(std::make_unique<StaticLoadDialog>(p.staticLoads, p.model, p.input, 0)); });
    ui::screenshot::add("member", [show, &p] {
        member = member_information(p.model, 1);
        return show(std::make_unique<MemberInformationDialog>(member));
    });
    ui::screenshot::add("rename", [show] { return show(std::make_unique<RenameDialog>(names)); });
    // The structure window turned by a Shift drag, then zoomed by a plain
    // drag to the lower right, each from the window's opening picture; the
    // printed page from the opening picture again.
    ui::screenshot::add("turned", [&frame, &view] {
        view.structure_window();
        drag_with_mouse(view, ui::MK_SHIFT, 400, 300, 330, 250);
        return static_cast<QWidget*>(&frame);
    });
    ui::screenshot::add("zoomed", [&frame, &view] {
        view.structure_window();
        drag_with_mouse(view, 0, 300, 200, 420, 300);
        return static_cast<QWidget*>(&frame);
    });
    // All three in one window: a Ctrl drag turns the model about the
    // vertical, so that its frames stand apart in depth, a Shift drag down
    // tilts it, and a plain drag to the lower right enlarges the turned
    // picture.
    ui::screenshot::add("turned-zoomed", [&frame, &view] {
        view.structure_window();
        drag_with_mouse(view, ui::MK_CONTROL, 400, 300, 430, 300);
        drag_with_mouse(view, ui::MK_SHIFT, 400, 300, 400, 330);
        drag_with_mouse(view, 0, 300, 200, 420, 300);
        return static_cast<QWidget*>(&frame);
    });
    ui::screenshot::add("printed", [&view] {
        view.structure_window();
        return ui::screenshot::printed_page(view);
    });
    ui::screenshot::add("section-choice", [show] {
        appkit::SectionChoice choice;
        choice.members = {7, 9};
        appkit::SectionChoiceForm form;
        form.short_always = true;
        return show(std::make_unique<appkit::CDig_sec>(choice, form));
    });
    ui::screenshot::add("window-properties", [show, &p] {
        auto d = std::make_unique<appkit::Cprop_win>();
        d->fields = p.window.options;
        return show(std::move(d));
    });
    static BuildLinkValues link{"", "steel2.inp", "", 2, 0, 3, 3, 1, 1, 1, 0, 0, 0, 24, 6, 6};
    ui::screenshot::add("build-link", [show] { return show(std::make_unique<CMkP01>(link)); });

    // A case with section results: the i end of the first member with
    // them, as a colour map and as the prism, at the middle step. The
    // prism's two magnifications are set as dialog 145 sets them for one
    // section (a case's own are chosen for the whole frame).
    int status = 0, count = 0;
    std::array<std::int32_t, 10> members{};
    READ_STBM_D_MEMBERS(result_case_of(p.session), status, count, members);
    if (status != 0) return;
    for (const int display : {0, 3})
        ui::screenshot::add(display == 0 ? "section-colour-map" : "section-mesh", [&view, members, count, display] {
            appkit::SectionChoice choice;
            std::copy_n(members.begin(), 9, choice.members.begin());
            choice.row = 0;
            choice.position = 0;
            choice.display = display;
            ShearProgram::Magnifications& m = view.program().magnifications;
            m.sectionStress = 0.2f;
            m.sectionStrain = 100.0f;
            if (view.show_section(choice, count)) {
                const int middle = view.program().section.steps / 2;
                ui::send_message(view.handle(), WM_STEP_CHANGED, 0, middle);
            }
            return static_cast<QWidget*>(&view);
        });
}

ShearmodelPictures::~ShearmodelPictures() = default;

}  // namespace sm::app
