// quakegen/app/ui/file_choice.h, namespace qg::app
// The file dialog every file command of the generator shows: a ".dat" file
// with the initial name "****.dat" (the wave output proposes the case's
// own) and the command's filter.
#pragma once
#include <optional>
#include <string>

namespace qg::app {

// The chosen path (CP932), nothing when cancelled. `folder` is where the
// dialog starts ("" the current folder), `name` the name it proposes.
std::optional<std::string> choose_dat_file(bool save, const char* filter, const std::string& folder = {},
                                           const std::string& name = "****.dat");
// The name of a path without its folder ('/' is never the second byte of
// a CP932 character).
std::string bare_file_name(const std::string& path);

}  // namespace qg::app
