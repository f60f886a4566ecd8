// quakegen/app/ui/file_choice.h, namespace qg::app
// The file dialog every file command of the generator shows: a ".dat" file
// with the initial name "****.dat" and the command's filter.
#pragma once
#include <optional>
#include <string>

namespace qg::app {

// The chosen path (CP932), nothing when cancelled.
std::optional<std::string> choose_dat_file(bool save, const char* filter);
// The name of a path without its folder ('/' is never the second byte of
// a CP932 character).
std::string bare_file_name(const std::string& path);

}  // namespace qg::app
