// presenter/shell/result_loading.h, namespace dynview
// Loading on demand: which of the large result histories a window's
// choices need, in which order they load, how large their arrays are, and
// what each failure resets and says. The view allocates, opens the file
// and runs the progress dialog; these functions decide around it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "presenter/shell/result_store.h"

namespace dynview {

// The results loaded on demand, in the order one request loads them.
enum class OnDemand : int {
    velocity,
    relative_acceleration,
    absolute_acceleration,
    absolute_displacement,
    nodal_force,
    unbalanced_force,
    member_end,   // the spring-stress file's member-end arrays
    count_
};
inline constexpr std::size_t ON_DEMAND_COUNT = std::size_t(OnDemand::count_);

// What is loaded besides the displacements: one flag per result (0 at
// start-up, 1 once loaded, never loaded again), the node mass flags, and
// the steps the member-end arrays hold.
struct LoadedResults {
    bool displacements = false;
    std::array<bool, ON_DEMAND_COUNT> loaded{};
    bool mass_flags = false;
    std::vector<std::int32_t> node_mass_flags;   // [2][N]: first mass, then second mass
    int member_end_steps = 0;
    // The node loads of static load cases 1..3 (3 per node) and the
    // largest component of each, read once a case is asked for.
    std::array<std::vector<float>, 3> static_loads;
    std::array<float, 3> static_load_max{};
    std::array<bool, 3> static_load_read{};
    bool is_loaded(OnDemand r) const { return loaded[std::size_t(r)]; }
    void reset() { *this = LoadedResults{}; }
};

// The choices of a structure window that need results (StructureDisplaySettings).
struct ResultChoices {
    int response_kind = 0;   // 0 displacement, 1 velocity, 2 relative acc., 3 absolute acc., 4 absolute disp.
    int arrow_kind = 0;      // 0 none, 1 nodal force, 2 unbalanced force
    int hinge_display = 0;
    int member_colouring = 0;
    int graph_kind = 0;
    int mass_visible = 0;
};

// The results the choices need that are not loaded yet, in loading order.
std::vector<OnDemand> ResultsNeeded(const ResultChoices& c, const LoadedResults& loaded);

// The progress dialog's kind and the reader selector of a loaded result;
// -1 for the absolute displacements, which are computed.
int ProgressKindOf(OnDemand r);

// Sizes the arrays of `r` in the store, zero-filled. Member-end arrays are
// sized for the stored steps, so that every window's steps fit whichever
// window asked first. False when the memory is not there (nothing kept).
bool AllocateResult(DynResultStore& s, OnDemand r);

// How one load ended.
enum class LoadEnd {
    loaded,         // the flag becomes 1
    no_memory,      // the arrays could not be had
    failed,         // the file did not open, or the load was cancelled or stopped
    not_available,  // absolute displacements with no displacements loaded
};

// What the view does after a load: the message to show (nullptr: none) and
// whether the command stops here without redrawing. Resets the choice that
// asked for a result that did not load and sets the loaded flag.
struct LoadVerdict {
    const char* message = nullptr;
    bool end_command = false;
};
LoadVerdict AfterLoad(OnDemand r, LoadEnd end, ResultChoices& c, LoadedResults& loaded);

// The mass flags: the message when they cannot be had (the choice that
// asked then goes back to 0), else nullptr. status: READ_MASS_FLAGS's.
const char* AfterMassFlags(bool allocated, int status, int& choice, LoadedResults& loaded);

// A step file that a reader stopped in: the first record of the
// unformatted file at `path` (CP932) whose framing is not that of a record
// of `payload` bytes between two 4-byte little-endian length marks, as
// "<path>, record k: its leading length mark reads L bytes, P expected"
// (or its trailing mark, or the file ending inside the record), so that a
// damaged file is not taken for a run that stored fewer steps. "" when
// every record is framed so up to a clean end, or the file does not open.
std::string RecordFramingFault(const std::string& path, std::size_t payload);

}  // namespace dynview
