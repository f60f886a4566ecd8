// casehub/app/logic/sequence.h
// The data-entry sequences: a fixed series of steps walked back and forth
// by the result of each step, with a silent completion run after step 2
// and a silent closing run when the user leaves before step 2 was reached,
// so that every control file of the series is written.
#pragma once

#include <functional>
#include <vector>

namespace casehub::app {

// A step of a series: runs (silent: without showing its dialog) and
// returns its StepResult.
using Step = std::function<int(bool silent)>;

struct Series {
    std::vector<Step> steps;       // steps 1..N
    std::vector<Step> completion;  // run silently after each visit of step 2
    std::vector<Step> closing;     // run silently when step 2 was never run
};

// Walks the series from step 1:
//  - a result of -1 or more moves by it (-1 back, 0 stays and ends, 1 next,
//    2 two steps on);
//  - -2 ends the series;
//  - below -2 the step is passed over in the direction of the last move
//    (forward at the start);
// the walk ends when the step number leaves 1..N, on 0 or on -2.
void walk_series(const Series& series);

}  // namespace casehub::app
