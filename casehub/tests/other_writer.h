// casehub/tests/other_writer.h
// The second writer of the case lock tests: a process of its own, named as
// a program of the suite is, that holds the case control file (or keeps
// the case) for a while and ends.
#pragma once

#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"

namespace casehub_test {

// A process named `name` that takes the hold of `ctl` (waiting not at all),
// keeps it `ms` milliseconds, rewrites the file with `records` when they
// are given, and ends (status 0, or 1 when the rewrite failed). `keep`:
// it keeps the case (casehub::keep_case) instead of holding the file.
// Returned once the process said whether it holds.
struct OtherWriter {
    pid_t pid = -1;
    bool holds = false;
};
inline OtherWriter other_writer(const std::string& ctl, const char* name, int ms,
                                const std::vector<std::string>& records = {}, bool keep = false)
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_NAME, name);
        ::close(pipe_fds[0]);
        bool wrote = true;
        if (keep) {
            const char said = casehub::keep_case(ctl) ? 'y' : 'n';
            if (::write(pipe_fds[1], &said, 1) != 1) ::_exit(2);
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            ::_exit(0);
        }
        {
            const casehub::CaseControlHold hold(ctl, 0);
            const char said = hold ? 'y' : 'n';
            if (::write(pipe_fds[1], &said, 1) != 1) ::_exit(2);
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            if (hold && !records.empty()) wrote = casehub::write_case_control_file(ctl, records).ok();
        }
        ::_exit(wrote ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    char said = 'n';
    const bool read = ::read(pipe_fds[0], &said, 1) == 1;
    ::close(pipe_fds[0]);
    return OtherWriter{pid, read && said == 'y'};
}

// The exit status of a child process; -1 when it did not end by exit.
inline int exit_status(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace casehub_test
