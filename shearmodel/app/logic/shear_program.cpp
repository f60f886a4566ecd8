#include "shearmodel/app/logic/shear_program.h"

#include <algorithm>

#include "builderkit/core/shear_case.h"

namespace sm::app {

std::vector<std::string> ShearProgram::start(const std::string& handoff)
{
    std::vector<std::string> messages;
    int mode = 0, type = 0;
    std::string title, message;
    READ_SYSTEM_FILE_SM(session, flagA, flagB, mode, title, type, message, handoff);
    input.caseTitle = title;
    caseLoaded = mode == 0;
    if (!caseLoaded) messages.push_back(message);
    if (caseLoaded) read_perspective(handoff, centre, eye, target, viewAngle, presentation, displayScales);
    magnifications = start_magnifications(presentation, displayScales);
    const ProjectFileCheck check = CheckProjectFiles(session);
    if (check.classes != 0) messages.push_back(check.message);
    return messages;
}

std::string sheet_caption(const ShearModelInput& in, int f)
{
    return "せん断型モデル : " + slot_name(in.analysisDirection == 0 ? in.frameNamesX : in.frameNamesY, f);
}

const char* static_load_refusal(const BuilderModel& m)
{
    return m.nNodes < 2 ? MSG_NO_SHEAR_MODEL : nullptr;
}

namespace {
// The clean-up of a cancelled or aborted command: no shear model.
void discard(ShearProgram& p)
{
    ShearModelInput& in = p.input;
    in.storyNames = {};
    in.levelNames = {};
    in.frameNamesX = {};
    in.frameNamesY = {};
    in.storyHeights = {};
    in.nStories = in.nFrames = in.prevStories = in.prevFrames = 0;
    allocate_model_arrays(p.model, 0, in.modelKind);
}
}  // namespace

bool OnLumpedMass(ShearProgram& p, const LumpedMassDialogs& d)
{
    ShearModelInput& in = p.input;
    BasicData basic;
    BasicInformation info;
    for (;;) {
        // Dialog 234 proposes the current counts and direction.
        if (in.nStories > 1) basic.stories = in.nStories;
        if (in.nFrames > 1) basic.frames = in.nFrames;
        basic.direction = in.analysisDirection;
        if (d.basic_data(basic) != 1) {
            discard(p);
            return false;
        }
        in.prevStories = in.nStories;
        in.prevFrames = in.nFrames;
        in.nStories = basic.stories;
        in.nFrames = basic.frames;
        in.analysisDirection = basic.direction;
        p.viewDirection = basic.direction;
        FrameStoryData data;
        bool failed = !RESIZE_INPUT_ARRAYS(in);
        if (!failed) {
            allocate_model_arrays(p.model, 0, in.modelKind);
            SetShearModelCounts(p.model, in);
            in.modelKind = 1;
            try {
                data.allocate(p.model.nElements);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            if (!failed) failed = allocate_model_arrays(p.model, 1, 1) != 0;
        }
        if (failed) {
            d.message(MSG_ALLOCATION);
            discard(p);
            d.message(MSG_REDUCE);
            continue;
        }
        for (;;) {
            // Dialog 167, then the frames; Cancel on the first frame comes back here.
            info.levelNames[static_cast<std::size_t>(in.nStories)] = " RFL";
            if (d.basic_information(info) != 1) break;
            store_basic_information(info, in);
            for (int f = 0; f < in.nFrames; ++f)
                for (int s = 0; s < in.nStories; ++s)
                    data.storyHeight[frame_story(f, s, in.nStories)] = in.storyHeights[s];
            int f = 0, last = 2;
            while (f >= 0 && f < in.nFrames) {
                // A frame never entered starts as a copy of the one before.
                if (last == 1 && data.springRule[frame_story(f, 0, in.nStories)] == 0) {
                    data.copy_frame(f - 1, f, in.nStories);
                    for (int s = 0; s < in.nStories; ++s) {
                        const auto from = static_cast<std::size_t>(frame_story(f - 1, s, in.nStories));
                        const auto to = static_cast<std::size_t>(frame_story(f, s, in.nStories));
                        p.model.springModelCodes[to] = p.model.springModelCodes[from];
                        p.model.springModels[to] = p.model.springModels[from];
                    }
                }
                last = d.sheet(f, sheet_caption(in, f), data);
                f = last == 1 ? f + 1 : last == 2 ? f - 1 : -2;
            }
            if (f == -1) continue;
            if (f == -2) {
                discard(p);
                return false;
            }
            SetShearModelCounts(p.model, in);
            GENERATE_LUMPED_MASS_MODEL(p.model, in.nStories, in.nFrames, in.analysisDirection, data);
            in.nFramesX = in.analysisDirection == 1 ? 0 : in.nFrames;
            in.nFramesY = in.analysisDirection == 0 ? 0 : in.nFrames;
            in.titleLines = {"", "", "", TITLE_LINE_4};
            CentreNodeCoordinates(p.model, p.centre, p.offsets);
            return true;
        }
    }
}

bool OnPropertiesOfWindow(ShearProgram& p, const std::function<int(appkit::OptionSettings&)>& dialog)
{
    const BuilderModel& m = p.model;
    const int n = std::min<int>(m.nNodes, static_cast<int>(m.nodeXyz.size()));
    const Mat1<const float> xyz(m.nodeXyz.empty() ? nullptr : m.nodeXyz.front().data(), 3,
                                static_cast<std::size_t>(n));
    return appkit::run_option_properties(p.window, p.magnifications.arrow, n, xyz, dialog);
}

int last_fibre_in_memory(const ShearProgram& p) { return last_fibre_in_memory(p.fibreMemory); }

}  // namespace sm::app
