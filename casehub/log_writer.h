// casehub/log_writer.h, namespace casehub
// The one writer of the message log (unit 76) that every program uses. A
// program opens the log on LOG_UNIT; while it is not open every writer does
// nothing, so routines run outside an analysis (tests, benchmarks, display-
// side checks) never create a stray file.
#pragma once

#include <string_view>

#include "casehub/units.h"
#include "platform/recio/recio.h"

namespace casehub {

// True while the log unit is open and no QuietLog holds the calling thread.
bool log_is_open();

// QuietLog  While one lives, the writers on its thread write nothing: a
// routine run again on a trial (an iteration's look at a member's law)
// leaves its notes to the run that commits, which writes them once.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// One formatted record driven by an edit-descriptor string ("*": one
// list-directed line).
template <class... T> void log_format(std::string_view fmt, const T&... items)
{
    if (log_is_open()) recio::write(LOG_UNIT, fmt, items...);
}
// One list-directed line of the items in order.
template <class... T> void log_list(const T&... items)
{
    log_format("*", items...);
}
// One record holding `text` as it stands.
void log_text(std::string_view text);
// `count` empty records.
void log_blank(int count);

}  // namespace casehub
