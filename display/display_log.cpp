/*
 * Both overloads ask recio on every call whether the log unit is open, so logging starts and stops
 * with the unit.
 */
#include "display/display_log.h"

#include <string>

#include "platform/recio/recio.h"

namespace dyn::disp {

void log_line(std::string_view text)
{
    if (recio::opened(DISPLAY_LOG_UNIT)) recio::write(DISPLAY_LOG_UNIT, "(A)", text);
}

void log_line(std::string_view first, std::string_view second)
{
    if (recio::opened(DISPLAY_LOG_UNIT)) recio::write(DISPLAY_LOG_UNIT, "(A,A)", first, second);
}

}  // namespace dyn::disp
