// A desktop opener for the dialog tests: an xdg-open on PATH that notes the
// file it was asked to open, so that the commands that open a listing or a
// CSV file are seen to open the right one without starting any program.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testkit/testkit.h"
#include "platform/ui/tests/ui_test_app.h"

namespace dlgfix {

class DesktopOpener {
public:
    explicit DesktopOpener(const std::filesystem::path& dir) : note_(dir / "opened")
    {
        const std::filesystem::path bin = dir / "bin";
        std::filesystem::create_directories(bin);
        testkit::write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + note_.string() +
                                                  ".tmp' && /bin/mv '" + note_.string() + ".tmp' '" +
                                                  note_.string() + "'\n");
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        old_path_ = path ? path : "";
        setenv("PATH", bin.string().c_str(), 1);
    }
    ~DesktopOpener() { setenv("PATH", old_path_.c_str(), 1); }
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // The file the opener was asked to open ("" when none within 5 s).
    std::string opened() const
    {
        ui_test::pump_until([this] { return std::filesystem::exists(note_); });
        return std::filesystem::exists(note_) ? testkit::read_file(note_) : std::string();
    }

private:
    std::filesystem::path note_;
    std::string old_path_;
};

}  // namespace dlgfix
