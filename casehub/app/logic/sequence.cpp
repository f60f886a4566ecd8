// casehub/app/logic/sequence.cpp
#include "casehub/app/logic/sequence.h"

namespace casehub::app {

namespace {
// Drives a list of steps by the number each one returns; k is the 1-based step, last the latest
// move.
void run_silently(const std::vector<Step>& steps)
{
    for (const Step& s : steps) s(true);
}
}  // namespace

void walk_series(const Series& series)
{
    const int n = static_cast<int>(series.steps.size());
    int k = 1, last = 1;
    bool done = false;
    while (k >= 1 && k <= n && last != 0 && last != -2) {
        int r = series.steps[static_cast<std::size_t>(k - 1)](false);
        if (k == 2) {
            run_silently(series.completion);
            done = true;
        }
        if (r >= -1) {
            k += r;
        } else if (r < -2) {
            // With last at -1, a step 3 answering -3 leads to step 2, and r takes -1 so a further
            // skip keeps going back.
            k += last;
            r = last;
        }
        last = r;
    }
    if (!done) run_silently(series.closing);
}

}  // namespace casehub::app
