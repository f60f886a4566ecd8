// quakegen/app/ui/file_choice.cpp, namespace qg::app
#include "quakegen/app/ui/file_choice.h"

#include "platform/ui/asker.h"

namespace qg::app {

// Fills a request for the platform's file dialog and hands back its answer as it comes, and cuts a
// path down to its file name.
std::optional<std::string> choose_dat_file(bool save, const char* filter, const std::string& folder,
                                           const std::string& name)
{
    ui::FileRequest r;
    r.save = save;
    r.filter = filter;
    r.default_ext = "dat";
    r.folder = folder;
    r.name = name;
    return ui::asker().file(r);
}

std::string bare_file_name(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // A path without '/' is its own name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qg::app
