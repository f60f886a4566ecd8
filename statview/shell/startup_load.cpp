#include "statview/shell/startup_load.h"

#include "casehub/session.h"

namespace statview {

const char* startup_memory_text()
{
    return "Sorry! Memory allocation failure. You should stop this application.";
}

StatStartup load_startup_case(const std::string& handoff)
{
    StatStartup s;
    int mode = 0, status = 0;
    std::string message;
    dynview::READ_SYSTEM_FILE(handoff, s.c, mode, status, message);
    s.analysis_type = mode;
    if (status != 0) {
        s.status = 1;
        s.messages.push_back(message);
    }
    return s;
}

StatStartup load_startup_case()
{
    return load_startup_case(casehub::Session::handoff_path());
}

void close_startup_case(StatStartup& s, int& status, std::string& message)
{
    int mode = 2;
    status = 0;
    message.clear();
    if (s.c.loaded) dynview::READ_SYSTEM_FILE(s.c.handoff_path, s.c, mode, status, message);
    s.m = StatModelStore{};
    s.results.reset();
}

}  // namespace statview
