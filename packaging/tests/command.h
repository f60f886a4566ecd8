// packaging/tests/command.h
// A command run by the packaging tests, as a user would type it: an
// argument vector (the program looked up on PATH when it holds no '/'),
// never a shell; its standard output and error kept in a scratch folder
// of the test's own.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testkit/testkit.h"

namespace packaging::test {

struct Command {
    int status = -1;   // the exit code; 127 when it could not be started, -1 when killed
    std::string out, err;
};

// Runs `argv` in `folder` (the test's own when empty) with `env` changed (a
// variable without a value is unset) and waits for it.
inline Command run(const std::vector<std::string>& argv, const std::filesystem::path& folder = {},
                   const std::vector<std::pair<std::string, std::optional<std::string>>>& env = {})
{
    const std::filesystem::path outputs = testkit::scratch();
    const std::filesystem::path out = outputs / "stdout.txt", err = outputs / "stderr.txt";
    const std::filesystem::path where = folder.empty() ? outputs : folder;
    Command c;
    c.status = testkit::in_child([&] {
        if (chdir(where.c_str()) != 0) return 126;
        for (const auto& [name, value] : env) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) return 126;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        return 127;
    });
    c.out = testkit::read_file(out);
    c.err = testkit::read_file(err);
    return c;
}

// Every file of a folder with its bytes, by name.
inline std::map<std::string, std::string> folder_contents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files[e.path().filename().string()] = testkit::read_file(e.path());
    return files;
}

// The items of a comma-separated list.
inline std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = list.find(',', start);
        items.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

}  // namespace packaging::test
