// consolesolvers/common/log.h, namespace con
// The message log of a console run (unit 76: "EOUTPUT" for Modesolve,
// "DOUTPUT" for Stepsolve) and the error stop both programs share.
// The numeric routines write through these helpers so that they also run
// without a log (in tests and benchmarks), writing nothing then.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "casehub/log_writer.h"
#include "casehub/units.h"

namespace con {

using casehub::CONTROL_UNIT;
using casehub::HANDOFF_UNIT;
using casehub::INPUT_UNIT;
using casehub::LOG_UNIT;
using casehub::SCRATCH_UNIT;

// One formatted record on the log (fmt as recio takes it, "*" list-directed).
template <class... T> void log(std::string_view fmt, const T&... items)
{
    casehub::log_format(fmt, items...);
}
// One record holding `text` as it stands; `count` empty records.
using casehub::log_blank;
using casehub::log_text;

}  // namespace con
