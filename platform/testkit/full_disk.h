// platform/testkit/full_disk.h, namespace testkit
// A disk that is full, for the tests of what a program does when its writes
// fail: a small file system of its own, filled to its last block.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/testkit/testkit.h"

namespace testkit {

// Mounted at a short path in /tmp (a case control file's name field holds
// 50 bytes), the file `seed_name` with `seed_text` written first (the old
// file a run must not lose), then filled; unmounted and
// removed at the end. mounted() is false where the process may not mount
// one (the caller then skips).
class FullDisk {
public:
    FullDisk(const std::string& seed_name, const std::string& seed_text)
        : path_(std::filesystem::path("/tmp") / ("vfull" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(path_);
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_) return;
        write_file(path_ / seed_name, seed_text);
        std::FILE* f = std::fopen((path_ / "filler").c_str(), "wb");
        if (!f) return;
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
    ~FullDisk()
    {
        if (mounted_) umount(path_.c_str());
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

}  // namespace testkit
