/*
 * Writes text records to the log unit, and nothing while it is closed.
 */
#include "consolesolvers/common/log.h"

namespace con {

void log_text(std::string_view text)
{
    if (recio::opened(LOG_UNIT)) recio::write(LOG_UNIT, "(A)", text);
}

void log_blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

}  // namespace con
