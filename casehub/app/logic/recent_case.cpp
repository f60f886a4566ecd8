// casehub/app/logic/recent_case.cpp
#include "casehub/app/logic/recent_case.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace casehub::app {

namespace fs = std::filesystem;

// Keeps one path between runs: last_case_file names the storage file, write_last_case fills it and
// read_last_case takes the path back, while enter_case_folder does not touch that file. Failures
// come back as an empty string or false, and the directory queries report through an error_code
// rather than by throwing.
std::string last_case_file()
{
    const std::string config = sys::env("XDG_CONFIG_HOME");
    if (!config.empty()) return config + "/vardo/casehub-last-case";
    const std::string home = sys::env("HOME");
    if (!home.empty()) return home + "/.config/vardo/casehub-last-case";
    return {};
}

std::string read_last_case(const std::string& file)
{
    if (file.empty()) return {};
    std::ifstream in(text::os_path(file), std::ios::binary);
    std::string path;
    if (!in || !std::getline(in, path)) return {};
    path = std::string(text::rtrim(path));
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(text::os_path(path), ec)) return {};
    return path;
}

bool write_last_case(const std::string& file, const std::string& ctl_path)
{
    if (file.empty()) return false;
    const fs::path target(text::os_path(file));
    std::error_code ec;
    // The result in ec is not looked at: a folder that could not be made leaves the stream
    // unopened, and the flush in the return then yields false.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << ctl_path << '\n';
    return bool(out.flush());
}

bool enter_case_folder(const std::string& ctl_path)
{
    const fs::path folder = fs::path(text::os_path(ctl_path)).parent_path();
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return false;
    fs::current_path(folder, ec);
    return !ec;
}

}  // namespace casehub::app
