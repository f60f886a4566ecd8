// statsolve/app/logic/display_buffers.h, namespace statsolve::app
// The display arrays the static driver fills after each chunk and the
// windows draw from: node displacements of the structure window and nodal
// vectors of the arrow display (3 per node), the five member result arrays
// (5 per member each) with the member display codes (1 per member).
//
// Two sets, so that a paint never reads an array the driver writes and
// never mixes two steps: the worker fills a set of its own (the driver
// adapter's), and the window thread copies it into the shown set when it
// handles the chunk's end, before it redraws. Copied, not swapped: the
// driver leaves the positions a member does not use as they were.
//
// The window side allocates an array on the first command that needs it,
// on the window thread, at any time: the worker's array is allocated in the
// same call but handed to the worker only when the next driver call starts
// (arm), so a running worker never sees an array change under it. An array
// stays allocated for the process.
#pragma once

#include <cstdint>
#include <vector>

#include "statsolve/core/driver/static_driver.h"

namespace statsolve::app {

// One set of arrays; a switch is 1 once all of its arrays exist.
struct DisplayArrays {
    int disp_on = 0;
    std::vector<float> disp;     // 3 per node: x, y, z displacement
    int force_on = 0;
    std::vector<float> force;    // 3 per node
    int member_on = 0;
    std::vector<float> ratio, n, my, mz;   // 5 per member
    std::vector<std::int32_t> state;       // 5 per member
    std::vector<std::int32_t> kind;        // 1 per member

    // The driver's view of these arrays (load factors left 0).
    statsolve::StaticDisplays view();
};

class StaticDisplayBuffers {
public:
    // What the windows draw from; changed only on the window thread.
    const DisplayArrays& shown() const { return shown_; }

    // Allocations of the window side (window thread). False: the memory
    // could not be had; the switch stays 0 and a later command may try
    // again. An array already allocated is kept as it is (true).
    bool allocate_displacements(std::int32_t nodes);
    bool allocate_nodal_vectors(std::int32_t nodes);
    bool allocate_member_results(std::int32_t members);

    // Before a driver call (window thread, no worker running): the worker's
    // set gets every array the window side has switched on since.
    void arm(DisplayArrays& work);
    // After a driver call has returned (window thread): the arrays the
    // worker's set has switched on are copied into the shown set.
    void take_over(const DisplayArrays& work);

private:
    DisplayArrays shown_;
    DisplayArrays spare_;   // the worker's arrays, allocated with shown_, not yet armed
};

}  // namespace statsolve::app
