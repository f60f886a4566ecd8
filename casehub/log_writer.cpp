// casehub/log_writer.cpp
#include "casehub/log_writer.h"

namespace casehub {

bool log_is_open()
{
    return recio::opened(LOG_UNIT);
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
