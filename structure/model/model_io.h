// structure/model/model_io.h, namespace dyn::model_io
// The reads the model file readers share: one list-directed entry of unit 5
// with its outcome as a small code, so that every reader tells an end of
// file from a malformed value and neither from success.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "casehub/input_values.h"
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

using casehub::finite_item;
using casehub::kMaxCoordinate;
using casehub::kMaxElementValue;

// Logs that the last entry read on unit 5 holds a real that is not finite,
// naming the file and the record, and returns kBad.
int refuse_non_finite();

// One record of unit 5 read by the edit descriptors of fmt ("*" is list-
// directed), its reals checked as entry checks them.
template <class... T> int record(std::string_view fmt, T&... items)
{
    const int o = outcome(recio::try_read(kUnit, fmt, items...));
    if (o == kRead && !(finite_item(items) && ...)) return refuse_non_finite();
    return o;
}

// One list-directed entry: starts on a new line, may run over several. A
// NaN or an infinity read as a real is no datum: the entry is malformed.
template <class... T> int entry(T&... items)
{
    return record("*", items...);
}

// One line as text, cut or blank-padded to `width` bytes.
int text_line(std::string& line, std::size_t width);

// One list-directed entry made of a count n followed by n integers (the
// element lists of the arbitrary member models). A count below 0 or above
// max_n is a malformed entry: nothing is stored beyond max_n values.
int counted_list(int32_t& n, std::vector<int32_t>& list, int32_t max_n);

}  // namespace dyn::model_io
