// statsolve/core/bench/statrun_process.h
// Statrun started as a user starts it, from the benchmarks that time the
// whole process: in a case folder that holds the hand-off file, with the
// benchmark's environment less TMP and TEMP (Statrun finds the hand-off
// file in its folder) and less OMP_WAIT_POLICY unless it is given.
// Benchmarks only; VARDO_BIN_DIR names the folder of the built programs.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace statbench {

inline double now_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Wall seconds of one Statrun in `dir`, its standard output thrown away;
// negative when it could not start or did not end normally. wait_policy:
// OMP_WAIT_POLICY for it ("" for none, Statrun's own choice).
inline double run_statrun(const std::filesystem::path& dir, const std::string& wait_policy = "")
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("TMP=", 0) == 0 || v.rfind("TEMP=", 0) == 0 || v.rfind("OMP_WAIT_POLICY=", 0) == 0) continue;
        env.push_back(v);
    }
    if (!wait_policy.empty()) env.push_back("OMP_WAIT_POLICY=" + wait_policy);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = (std::filesystem::path(VARDO_BIN_DIR) / "Statrun").string();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double t0 = now_seconds();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = now_seconds() - t0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

}  // namespace statbench
