// consolesolvers/common/log.h, namespace con
// The message log of a console run (unit 76: "EOUTPUT" for Modesolve,
// "DOUTPUT" for Stepsolve) and the error stop both programs share.
// The numeric routines write through these helpers so that they also run
// without a log (in tests and benchmarks), writing nothing then.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/recio/recio.h"

namespace con {

inline constexpr int LOG_UNIT = 76;
inline constexpr int INPUT_UNIT = 5;
inline constexpr int CONTROL_UNIT = 7;
inline constexpr int HANDOFF_UNIT = 12;
inline constexpr int SCRATCH_UNIT = 77;

// One formatted record on the log (fmt as recio takes it, "*" list-directed).
template <class... T> void log(std::string_view fmt, const T&... items)
{
    if (recio::opened(LOG_UNIT)) recio::write(LOG_UNIT, fmt, items...);
}
// One record holding `text` as it stands.
void log_text(std::string_view text);
// `count` empty records.
void log_blank(int count);

// RunStop ends a run early: the main program catches it, closes or discards
// what is open, and ends with a non-zero exit status. `code` is the run's
// error code (the log already holds its text).
class RunStop : public std::runtime_error {
public:
    explicit RunStop(int code, const std::string& what = "error stop")
        : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
private:
    int code_;
};

}  // namespace con
