// structure/model/model_io.h, namespace dyn::model_io
// The reads the model file readers share: one list-directed entry of unit 5
// with its outcome as a small code, so that every reader tells an end of
// file from a malformed value and neither from success.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/recio/recio.h"

namespace dyn::model_io {

inline constexpr int kUnit = 5;

// Outcome of a read: 0 read, -1 end of file, 1 malformed value or no open unit.
enum Outcome : int { kRead = 0, kEnd = -1, kBad = 1 };

inline int outcome(const recio::Result& r)
{
    if (r.ok()) return kRead;
    return r.end() ? kEnd : kBad;
}

// One list-directed entry: starts on a new line, may run over several.
template <class... T> int entry(T&... items)
{
    return outcome(recio::try_read(kUnit, "*", items...));
}

// One line as text, cut or blank-padded to `width` bytes.
int text_line(std::string& line, std::size_t width);

// One list-directed entry made of a count n followed by n integers (the
// element lists of the arbitrary member models). A count below 0 or above
// max_n is a malformed entry: nothing is stored beyond max_n values.
int counted_list(int32_t& n, std::vector<int32_t>& list, int32_t max_n);

}  // namespace dyn::model_io
