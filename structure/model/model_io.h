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

// A reader's refusal of the file on unit 5, for the run's message: "<file>,
// record <n>: <what>", n the record where the entry read last begins (where
// an entry that is missing should stand) or the record given. It is written
// to the log as a line of its own and kept as the last refusal, until
// clear_refusal; the reader returns its own code as before.
void note_refusal(const std::string& what);
void note_refusal(const std::string& what, long record);
const std::string& last_refusal();
void clear_refusal();
// The record the next entry of unit 5 begins at, taken by every read below.
void mark_entry_start();

// One record of unit 5 read by the edit descriptors of fmt ("*" is list-
// directed), its reals checked as entry checks them.
template <class... T> int record(std::string_view fmt, T&... items)
{
    mark_entry_start();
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
