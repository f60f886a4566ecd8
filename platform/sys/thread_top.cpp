// platform/sys/thread_top.cpp
#include "platform/sys/thread_top.h"

#include <exception>

#include "platform/text/text.h"

namespace sys {

std::string run_caught(const std::function<void()>& body, std::string_view who)
{
    std::string what;
    try {
        body();
        return {};
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an exception of no standard type";
    }
    if (what.empty()) what = "an exception without a text";
    // Standard error is the last place left; a failure to write there has
    // nowhere to go either.
    try {
        text::print_err(std::string(who) + ": " + what + "\n");
    } catch (...) {
    }
    return what;
}

}  // namespace sys
