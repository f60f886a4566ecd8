// statview/graphs/mode_shape.cpp, namespace statview
#include "statview/graphs/mode_shape.h"

#include <algorithm>
#include <new>

#include "statview/shell/text_files.h"

namespace statview {

// Reads the mode into local variables and moves them into the members only after READ_MODE_S
// reports 0. The amplitude held so far is passed in as the starting value.
int CDynviewmode::LoadBucklingMode(const dynview::DynCase& c, int value_count, int mode, std::string* why)
{
    std::vector<float> values;
    try {
        // A negative count becomes 0, because cast to size_t it would be a huge size.
        values.assign(static_cast<std::size_t>(std::max(value_count, 0)), 0.0f);
    } catch (const std::bad_alloc&) {
        return MODE_NO_MEMORY;
    }
    int status = MODE_NOT_READ;
    float amplitude = modeAmplitude;
    double factor = 0.0;
    READ_MODE_S(c, values, value_count / 3, amplitude, mode, status, factor, why);
    if (status != 0) return MODE_NOT_READ;
    modeValues = std::move(values);
    modeNumber = mode;
    modeAmplitude = amplitude;
    modeLoadFactor = factor;
    return MODE_READ;
}

}  // namespace statview
