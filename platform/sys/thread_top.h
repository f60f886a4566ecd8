// platform/sys/thread_top.h
// The top of every thread a program starts beside its main one. An
// exception that leaves a thread's function ends the whole program
// (std::terminate, SIGABRT), whatever the thread was doing: a worker whose
// log cannot be closed on a full disk would take the window, the case's
// marks and every other open file with it. Each thread's function runs
// inside run_caught instead, and the thread turns what stopped it into the
// failure of its own job.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sys {

// Runs `body` and catches whatever it lets out. Returns "" when the body
// returned; otherwise what stopped it (the exception's text, or a note that
// it was of no standard type), which is also written to standard error as
// one line led by `who` ("Dynsolve: the analysis run stopped: ..."), since
// the thread's own log may be what failed.
std::string run_caught(const std::function<void()>& body, std::string_view who);

}  // namespace sys
