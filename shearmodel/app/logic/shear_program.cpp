/*
 * Carries out the builder's commands on one ShearProgram, which holds the case, the input, the
 * model and the view state. start reads the case and takes up a model saved in it, while
 * OnLumpedMass leads through the dialogs and generates a new one. Both ways end by centring the
 * nodes, so the offsets belong to the model held. A fingerprint of model and input, recorded at
 * start-up and after a complete save, shows whether edits are still unwritten.
 */
#include "shearmodel/app/logic/shear_program.h"

#include <algorithm>

#include "builderkit/core/fibre_file.h"
#include "builderkit/core/model_readers.h"
#include "builderkit/core/shear_case.h"
#include "platform/text/text.h"

namespace sm::app {

std::vector<std::string> ShearProgram::start(const std::string& handoff)
{
    std::vector<std::string> messages;
    int mode = 0, type = 0;
    std::string title, message;
    READ_SYSTEM_FILE_SM(session, flagA, flagB, mode, title, type, message, handoff);
    input.caseTitle = title;
    // Mode 0 means the case was read. Otherwise the reader's message is shown and the steps that
    // need a case are skipped.
    caseLoaded = mode == 0;
    if (!caseLoaded) messages.push_back(message);
    if (caseLoaded) read_perspective(handoff, centre, eye, target, viewAngle, presentation, displayScales);
    // The result is not needed: false means either no saved model or a file that failed, and the
    // second has already added its message.
    if (caseLoaded) take_up_saved_model(*this, messages);
    // Comes after read_perspective, which supplies both arguments; without a case they keep their
    // defaults.
    magnifications = start_magnifications(presentation, displayScales);
    // The files of a case that could not be read are not its files: the
    // refusal above names the case, and nothing is listed after it.
    if (caseLoaded) {
        const ProjectFileCheck check = CheckProjectFiles(session);
        if (check.classes != 0) messages.push_back(check.message);
    }
    // Recorded after the saved model is taken up, so a case just opened does not count as edited.
    written = fingerprint();
    return messages;
}

// Covers the model and the input only: a change of view or of the window options is not an
// unwritten edit.
std::uint64_t ShearProgram::fingerprint() const
{
    Fingerprint f;
    add_model(f, model);
    add_input(f, input);
    return f.value();
}

void ShearProgram::note_save(const SaveOutcome& out)
{
    // A save that wrote only part keeps the old fingerprint, so the edits still count as
    // unwritten.
    if (save_wrote_everything(out)) written = fingerprint();
}

namespace {
// Every read below shares this unit, so read_kind has to close it before the next file is opened.
constexpr int READ_UNIT = 5;

// Reads a kind with `body` when the case holds its file; false when it does
// not. A file that cannot be read as a whole throws its problem.
template <class Body> bool read_kind(const casehub::Session& s, int kind, Body body)
{
    if (!open_kind_to_read(s, kind, READ_UNIT)) return false;
    try {
        body();
    } catch (const recio::Error& e) {
        // The unit is closed on failure too, and the error goes on as a runtime_error that names
        // the file, which take_up_saved_model turns into a message.
        recio::try_close(READ_UNIT);
        throw std::runtime_error(read_problem(s, kind, e));
    }
    recio::try_close(READ_UNIT);
    return true;
}

// Tells whether element e, counted from 0, takes a record from the spring model file.
bool ro_spring(const BuilderModel& m, int e)
{
    const auto k = static_cast<std::size_t>(e);
    return m.elemModelType[k] == 2 && (m.elemRule[k] == 11 || m.elemRule[k] == 12);
}
}  // namespace

// Everything is read into the locals in and m and moved into p only at the end, so each early
// return or error leaves the program as it was.
bool take_up_saved_model(ShearProgram& p, std::vector<std::string>& problems)
{
    const casehub::Session& s = p.session;
    ShearModelInput in;
    in.caseTitle = p.input.caseTitle;
    BuilderModel m;
    try {
        if (!read_kind(s, KIND_INFO, [&] { READ_INFO_FILE(READ_UNIT, in); })) return false;
        // Only what this builder saves is its model; a plane frame's
        // information file names no story.
        if ((in.modelKind != 1 && in.modelKind != 2) || in.nStories < 1 || in.nFrames < 1) return false;
        std::vector<std::string> titles;
        std::vector<int32_t> states;
        const bool read = read_kind(s, KIND_STRUCT, [&] {
            READ_STRUCT_FILE(READ_UNIT, m, titles, 6, states, [&](int nodes, int elements, int members) {
                m.nNodes = nodes, m.nElements = elements, m.nMembers = members;
                // The arrays can be sized only once the file has given its counts, hence this
                // callback. A failed allocation is thrown as a read error so that it takes the
                // same path as a bad file.
                if (allocate_model_arrays(m, 1, in.modelKind) != 0) throw recio::Error(READ_UNIT, recio::path_of(READ_UNIT), recio::record_of(READ_UNIT),
                                               "room for the model");
            });
        });
        if (!read || m.nNodes < 1 || m.nMembers < 1) return false;
        // Header, case title, then the four lines the builder keeps.
        for (std::size_t k = 0; k < in.titleLines.size(); ++k)
            in.titleLines[k] = k + 2 < titles.size() ? std::string(text::rtrim(titles[k + 2])) : std::string();
        if (in.modelKind == 1) {
            std::vector<SpringModelRecord> springs;
            read_kind(s, KIND_ROMODL, [&] { springs = READ_ROMODL_FILE(READ_UNIT); });
            // The file holds records only for the elements ro_spring accepts, in element order.
            // With rules 11, 5 and 12 on three elements of type 2, record 0 goes to the first and
            // record 1 to the third.
            std::size_t next = 0;
            for (int e = 0; e < m.nElements; ++e) {
                if (!ro_spring(m, e)) continue;
                // A missing file leaves springs empty, so it is refused here at the first element
                // that needs a record. Records left over are ignored.
                if (next == springs.size())
                    throw std::runtime_error(std::string(text::rtrim(s.path(KIND_ROMODL))) +
                                             ": fewer spring models than the structure's springs");
                m.springModels[static_cast<std::size_t>(e)] = springs[next++];
                m.springModelCodes[static_cast<std::size_t>(e)] = m.elemRule[static_cast<std::size_t>(e)];
            }
        } else {
            read_kind(s, KIND_FIBERM, [&] {
                const int sections = READ_FIBRE_COUNT(READ_UNIT);
                FibreSectionRecords section;
                for (int k = 0; k < sections; ++k) {
                    READ_FIBRE_SECTION_RECORDS(READ_UNIT, section);
                    m.fibreHeads.push_back(section.head);
                    // The rows of all sections run on in one list, in the order of their heads.
                    m.fibreRows.insert(m.fibreRows.end(), section.rows.begin(), section.rows.end());
                }
            });
            // Both counts are at least 1, even when no fibre section was read.
            m.nFibreSections = std::max<int>(1, static_cast<int>(m.fibreHeads.size()));
            m.nFibres = std::max<int>(1, static_cast<int>(m.fibreRows.size()));
        }
        // The mass and load files are optional: a missing one is passed over, but one that cannot
        // be read still rejects the whole model.
        read_kind(s, KIND_MASS, [&] { READ_MASS_FILE(READ_UNIT, m); });
        for (int which = 0; which < 3; ++which)
            read_kind(s, KIND_SLOAD1 + which, [&] { READ_LOAD_FILE(READ_UNIT, m, which); });
    } catch (const std::runtime_error& e) {
        problems.push_back(e.what());
        return false;
    }
    // The direction of a lumped-mass model is its frames' (both only for a
    // converted frame).
    p.input = std::move(in);
    p.model = std::move(m);
    p.viewDirection = p.input.analysisDirection;
    // Works on p.model in place, so it has to follow the move.
    CentreNodeCoordinates(p.model, p.centre, p.offsets);
    return true;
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
    // With the counts at zero, the next pass of OnLumpedMass records previous counts of 0, which
    // matches the emptied arrays.
    in.nStories = in.nFrames = in.prevStories = in.prevFrames = 0;
    allocate_model_arrays(p.model, 0, in.modelKind);
}
}  // namespace

// The outer loop runs dialog 234 and allocates; the inner loop runs dialog 167 and the sheets.
// Cancel on 167 goes back to 234, Cancel on the first sheet back to 167. Only a generated model
// returns true.
bool OnLumpedMass(ShearProgram& p, const LumpedMassDialogs& d)
{
    ShearModelInput& in = p.input;
    BasicData basic;
    // The dialogs open on the model the command edits: its names and
    // heights, and each frame's storeys as the model holds them.
    BasicInformation info;
    take_basic_information(in, info);
    // Decided before the loop, which sets modelKind to 1 whatever the model was.
    const bool lumped = in.modelKind == 1 && p.model.nMembers > 0;
    // Leaving the command gives back the model it started from: a model on
    // the screen (or saved in the case) is not lost to a Cancel.
    const ShearModelInput before_input = in;
    // Also the source for TAKE_LUMPED_MASS_RUN and the node loads, since p.model has been emptied
    // by the time they are needed.
    const BuilderModel before_model = p.model;
    const int before_direction = p.viewDirection;
    const std::array<float, 3> before_offsets = p.offsets;
    auto leave = [&] {
        discard(p);
        in = before_input;
        p.model = before_model;
        p.viewDirection = before_direction;
        p.offsets = before_offsets;
        return false;
    };
    for (;;) {
        // Dialog 234 proposes the current counts and direction.
        if (in.nStories > 1) basic.stories = in.nStories;
        // A count of 1 or less leaves basic alone. After a failed allocation discard has zeroed
        // the counts, and the dialog opens again on the numbers last typed.
        if (in.nFrames > 1) basic.frames = in.nFrames;
        basic.direction = in.analysisDirection;
        if (d.basic_data(basic) != 1) return leave();
        // The old counts are kept before they are overwritten, because RESIZE_INPUT_ARRAYS is
        // given nothing but in.
        in.prevStories = in.nStories;
        in.prevFrames = in.nFrames;
        in.nStories = basic.stories;
        in.nFrames = basic.frames;
        in.analysisDirection = basic.direction;
        p.viewDirection = basic.direction;
        FrameStoryData data;
        bool failed = !RESIZE_INPUT_ARRAYS(in);
        if (!failed) {
            // Releases the arrays under the old model kind, so it stands before the kind is set to
            // 1.
            allocate_model_arrays(p.model, 0, in.modelKind);
            // Sets the counts that the two allocations below rely on, nElements among them.
            SetShearModelCounts(p.model, in);
            in.modelKind = 1;
            try {
                data.allocate(p.model.nElements);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            if (!failed) failed = allocate_model_arrays(p.model, 1, 1) != 0;
            if (!failed && lumped)
                TAKE_LUMPED_MASS_RUN(before_model, in.nStories, in.nFrames, in.analysisDirection, data,
                                     p.model.springModelCodes, p.model.springModels);
        }
        if (failed) {
            d.message(MSG_ALLOCATION);
            // Frees what was allocated before the user is asked for a smaller model; continue then
            // opens dialog 234 again.
            discard(p);
            d.message(MSG_REDUCE);
            continue;
        }
        for (;;) {
            // Dialog 167, then the frames; Cancel on the first frame comes back here.
            set_roof_level(info, in.nStories);
            if (d.basic_information(info) != 1) break;
            store_basic_information(info, in);
            for (int f = 0; f < in.nFrames; ++f)
                for (int s = 0; s < in.nStories; ++s)
                    data.storyHeight[frame_story(f, s, in.nStories)] = in.storyHeights[s];
            // last starts as 2 so that the copy below cannot run for frame 0, which has no frame
            // before it.
            int f = 0, last = 2;
            while (f >= 0 && f < in.nFrames) {
                // A frame never entered starts as a copy of the one before.
                if (last == 1 && data.springRule[frame_story(f, 0, in.nStories)] == 0) {
                    // A rule of 0 on the first storey marks a frame as not entered yet. Stepping
                    // back with Cancel does not copy, so typed values stay.
                    data.copy_frame(f - 1, f, in.nStories);
                    // The spring codes and records live in the model and not in data, so
                    // copy_frame does not reach them.
                    for (int s = 0; s < in.nStories; ++s) {
                        const auto from = static_cast<std::size_t>(frame_story(f - 1, s, in.nStories));
                        const auto to = static_cast<std::size_t>(frame_story(f, s, in.nStories));
                        p.model.springModelCodes[to] = p.model.springModelCodes[from];
                        p.model.springModels[to] = p.model.springModels[from];
                    }
                }
                last = d.sheet(f, sheet_caption(in, f), data);
                // OK goes on, Cancel goes back, anything else aborts with -2. OK, OK, Cancel
                // visits frames 0, 1, 2, 1; Cancel on frame 0 gives -1, which is told apart from
                // an abort below.
                f = last == 1 ? f + 1 : last == 2 ? f - 1 : -2;
            }
            if (f == -1) continue;
            if (f == -2) return leave();
            SetShearModelCounts(p.model, in);
            GENERATE_LUMPED_MASS_MODEL(p.model, in.nStories, in.nFrames, in.analysisDirection, data);
            // The loads of the model edited stay on the nodes that stand
            // where they stood.
            for (int n = 0; n < std::min(p.model.nNodes, before_model.nNodes); ++n) {
                const auto k = static_cast<std::size_t>(n);
                // The match is exact, by index and coordinates. It uses nodeXyzFile and runs
                // before the centring below, so a shift of origin does not make a node look moved.
                if (k >= before_model.nodeXyzFile.size() || before_model.nodeXyzFile[k] != p.model.nodeXyz[k]) continue;
                for (std::size_t l = 0; l < 3; ++l)
                    if (k < before_model.nodeLoads[l].size()) p.model.nodeLoads[l][k] = before_model.nodeLoads[l][k];
            }
            // Direction 0 counts the frames in X only and 1 in Y only; any other value counts them
            // in both. Three frames in direction 0 give 3 and 0.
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
    // Hands the coordinates over as one flat run of 3 x n reals starting at the first node. An
    // empty model passes nullptr, because front() on an empty vector is undefined.
    const Mat1<const float> xyz(m.nodeXyz.empty() ? nullptr : m.nodeXyz.front().data(), 3,
                                static_cast<std::size_t>(n));
    return appkit::run_option_properties(p.window, p.magnifications.arrow, n, xyz, dialog);
}

int last_fibre_in_memory(const ShearProgram& p) { return last_fibre_in_memory(p.fibreMemory); }

}  // namespace sm::app
