// platform/testkit/ordinary_user.h, namespace testkit
// Handing a test's case folder to the ordinary user that as_ordinary_user
// runs as: the superuser writes read-only files, so a test of what a
// program does with one runs as that user, who must own the folder.
#pragma once

#include <filesystem>

#include <unistd.h>

namespace testkit {

// Makes `folder` and every entry directly in it the ordinary user's
// (65534) when the process is the superuser; false when that fails, for
// the caller to skip.
inline bool hand_to_ordinary_user(const std::filesystem::path& folder)
{
    if (geteuid() != 0) return true;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (chown(entry.path().c_str(), 65534, 65534) != 0) return false;
    return chown(folder.c_str(), 65534, 65534) == 0;
}

}  // namespace testkit
