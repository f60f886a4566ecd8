// reportgen/core/table_file.h, namespace rg
// What every table writer of the reports shares: the file written whole or
// not at all, and the time of a stored step.
#pragma once

#include <functional>
#include <string>

namespace rg {

// Writes the first `length` bytes of `path` as a formatted file through
// `body` (which writes on the unit it is given); false, the earlier file
// kept as it was, when it cannot be opened or a write fails.
bool write_table(const std::string& path, const int& length, const std::function<void(int)>& body);

// The time of stored step `step` [s]: |(step − N0)·Δt + t0|.
double occurrence(double step, double N0, double dt, double t0);

}  // namespace rg
