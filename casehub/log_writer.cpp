// casehub/log_writer.cpp
#include "casehub/log_writer.h"

namespace casehub {

namespace {

// Counts the living QuietLog objects of each thread, so they nest: with two alive, ending the
// inner one leaves 1 and writing stays off.
thread_local int quiet_depth = 0;

}  // namespace

QuietLog::QuietLog() { ++quiet_depth; }

QuietLog::~QuietLog() { --quiet_depth; }

bool log_is_open()
{
    return quiet_depth == 0 && recio::opened(LOG_UNIT);
}

void log_text(std::string_view text)
{
    log_format("(A)", text);
}

void log_blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

}  // namespace casehub
