// dynview/ui/structure_scene.h, namespace dynview
// The structure pictures' view of the program: what one structure window
// shows beyond the choices of its properties (the mode, the maxima and the
// decomposition signs), the mode decomposition the windows share, and the
// scene of presenter/frame/ filled from the store for one picture.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appkit/logic/option_settings.h"
#include "appkit/logic/structure_drawing.h"
#include "display/projection.h"
#include "presenter/frame/frame_scene.h"
#include "presenter/frame/pictures.h"
#include "presenter/shell/result_loading.h"
#include "presenter/shell/result_store.h"
#include "structure/casefiles/result_case.h"

namespace dynview {

struct Program;

inline constexpr int DECOMPOSITION_SLOTS = 20;

// The mode decomposition every structure window draws from: the mode list
// of the data set, the modes stored (0 until the shapes are read), unit
// shapes [mode][node][3] and modal factors [step][mode].
struct DecompositionData {
    std::array<std::int32_t, DECOMPOSITION_SLOTS> modes{};
    int count = 0;
    bool present = false;
    std::vector<float> shapes, factors;
};

// What the structure pictures keep for every window of the program.
struct StructureShared {
    DecompositionData decomposition;
    bool response_maxima = false;   // max_d read into the store
    bool stress_maxima = false;     // beta_d read into the store
};

// What the option window marks on the frame (dialog 144): the kit's.
using appkit::OptionSettings;

// One window's settings of the mode, maxima and decomposition pictures.
struct StructurePictureState {
    int maximum_kind = 1;           // 1 displacement, 2 velocity, 3, 4 accelerations
    int max_stress_kind = 0, max_stress_side = 0;
    int stress_limit_mode = 0;
    float stress_limit_low = 0.0f, stress_limit_high = 0.0f;
    // The mode on the frame: number, kind (0 general, 1 mid-analysis, 2
    // complex), output number of a mid-analysis run, what the window shows
    // (0 the shape, 1 the time history), the shape (a complex mode's second
    // part in `second`), its circular frequency and damping ratio.
    int mode_number = 1, mode_kind = 0, mode_output = 0, mode_display = 0;
    // The stage of a real mode: the frequency file's table it is of (1, 2;
    // the readers take the last), 0 for another source or when unknown.
    int mode_stage = 0;
    std::vector<float> mode_first, mode_second;
    float omega = 0.0f, damping = 0.0f;
    // The decomposition: the practical displacement added, a sign code per
    // slot (0 unused, 1 added, 2 subtracted).
    int practical = 0;
    std::array<std::int32_t, DECOMPOSITION_SLOTS> signs{};
    // The option window's marks.
    OptionSettings option;
};

// The scene of one picture with the arrays it was filled from: views of the
// store where its layout is the pictures', own copies where it is not.
struct StoreScene {
    FrameModel model;
    FrameResults results;
    FrameSettings settings;
    FrameView view;
    std::vector<std::int32_t> model_flags;
    std::vector<float> plastic_maxima;      // 4 per member from the store's 5
    std::vector<std::int32_t> selection;    // practical flag, then the signs
    std::vector<std::int32_t> mass_rows;
    std::vector<std::int32_t> group_filter;  // on/off, then 1 per group shown
    FrameScene scene(FrameRect frame) const { return FrameScene{model, results, settings, view, frame}; }
    DecompositionSet decomposition(const DecompositionData& d) const;
};

// The member records of the store as the member-value kernels read them:
// values 1 to 4 of a record, the axial force, the two moments and the
// plastic function.
MemberResultArrays store_member_values(const DynResultStore& s);

// Fills `out` for a window showing `display_mode` with its choices, view
// and picture state; its members filtered by the window's groups and, while
// the perspective cut is on, by the cut (1 per member, empty: off), as its
// solids are.
void fill_store_scene(StoreScene& out, const Program& p, const ResultChoices& choices,
                      const StructurePictureState& state, const dyn::disp::ViewParameters& view, int display_mode,
                      int grey_background, const appkit::PresentationSettings& shown,
                      std::span<const std::int32_t> cut);

// The data set of the decomposition: the mode list stored, its modes up to
// the first 0 counted (`count` out), their shapes read as unit shapes and
// the stored steps of the displacements projected on them. Returns the
// message that ends the command, nullptr when the set was made. A list
// without a first mode keeps the arrays; a failed allocation leaves none
// (present false); a failed read leaves them present with no mode stored.
const char* LoadDecomposition(DecompositionData& d, const std::array<std::int32_t, DECOMPOSITION_SLOTS>& list,
                              const dyn::ResultCase& files, const DynResultStore& s, int& count);
// The modes of a list: its entries before the first 0.
int leading_modes(const std::array<std::int32_t, DECOMPOSITION_SLOTS>& list);

// The mode's time factors at time t (the mode magnification a of the
// program's table).
ModeShape mode_shape_at(const StructurePictureState& state, double t, float a);

}  // namespace dynview
