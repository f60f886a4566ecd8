// statview/solid/colour_file.cpp, namespace statview
#include "statview/solid/colour_file.h"

#include "presenter/solid/gl_settings.h"

namespace statview {

// Passes its arguments unchanged to the presenter's colour-file writer and adds Statview's
// version; the outcome comes back in `status`, and nothing is checked here.
void WRITE_GL_SETTINGS_STATIC(int& status, const std::string& path, const int& length,
                              const dyn::disp::SolidColourTable& settings, const std::int32_t& stress_colour_flag)
{
    dynview::WRITE_GL_SETTINGS(status, path, length, settings, stress_colour_flag,
                               dyn::disp::COLOUR_VERSION_STATVIEW);
}

}  // namespace statview
