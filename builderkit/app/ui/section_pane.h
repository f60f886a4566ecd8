// builderkit/app/ui/section_pane.h, namespace sm::app
// The section window of a builders' view (window kind 8): Stress of
// sections (32848) with dialog 165 on the members of the case's section
// results, the chosen section or fibre loaded, its picture at the step of
// the presenters' clock. Shearmodel's and Planemodel's views each keep one
// and give it their case, model and magnifications.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/ui/dialogs/section_choice_dialog.h"
#include "casehub/session.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/section_window.h"
#include "builderkit/core/builder_model.h"

namespace sm::app {

// The step message of the presenters' clock: a section window showing the
// colour map or the 3-D picture draws it at the step in the message's
// second word (0 the initial state), t = step x dt, and keeps that step for
// its repaints until the next load.
inline constexpr int WM_STEP_CHANGED = 1029;

// What the section window reads and keeps: the case, the model whose
// members the results name, the window's data and the fibre memory, the
// section magnifications and the eye and target of the 3-D picture.
struct SectionSources {
    const casehub::Session& session;
    const BuilderModel& model;
    SectionWindowData& data;
    std::vector<int>& fibreMemory;
    const Magnifications& magnifications;
    const std::array<float, 3>& eye;
    const std::array<float, 3>& target;
};

class SectionPane {
public:
    // Stress of sections: dialog 165 on the members of the case's section
    // results (its choices kept between showings), then show(). Every
    // refusal says "Sorry! No section data."; false when the window did not
    // become a section window. `picture_size` is the smaller side of the
    // client area; `status` gets the window's status text.
    bool choose(const SectionSources& s, int picture_size, std::string& status);
    // The part after dialog 165: choice `c` among the `count` members with
    // section results loaded, or refused as above (false).
    bool show(const appkit::SectionChoice& c, int count, const SectionSources& s, int picture_size,
              std::string& status);
    // The picture at the kept step (at its set-up picture while there is none).
    void draw(appkit::Canvas& c, SectionWindowData& w, int width, int height) const;
    // The step message: a colour map or 3-D picture with data takes the step
    // in its second word (0 the initial state, clamped to the last) and
    // returns true; anything else is left as it was.
    bool take_step(const SectionWindowData& w, std::intptr_t step);

private:
    appkit::SectionChoice choice_;   // dialog 165's choices between showings
    int step_ = -1;                  // the step of the last message, -1 none
};

}  // namespace sm::app
