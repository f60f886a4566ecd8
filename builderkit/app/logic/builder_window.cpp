/*
 * Gathers what a builder's structure window starts from, out of the case files. read_perspective
 * fetches the view and scale values through the display's reader, and start_magnifications spreads
 * the two scale arrays over the named fields. option_files works separately on an open session and
 * collects names, read flags and accelerations for the printed page. Data that is absent shows as
 * false flags, a false return or zeros, not as an exception raised here.
 */
#include "builderkit/app/logic/builder_window.h"

#include <cstdint>

#include "platform/text/text.h"

#include "display/display_case.h"
#include "builderkit/app/logic/print_model.h"
#include "builderkit/core/shear_case.h"

namespace sm::app {

bool read_perspective(const std::string& handoff, std::array<int, 3>& origin, std::array<float, 3>& eye,
                      std::array<float, 3>& target, float& angle, std::array<float, 4>& presentation,
                      std::array<float, 6>& scales)
{
    // The display's reader, on the display's view of the same case.
    dyn::disp::DisplayCase files;
    std::string title, message;
    int type = 0, status = 0;
    dyn::disp::load_case_from_handoff(handoff, title, type, files, status, message);
    // The return comes before READ_PERSCL is given the output arguments, so the caller's values
    // survive a case that did not load.
    if (status != 0) return false;
    dyn::disp::READ_PERSCL(files, origin[0], origin[1], origin[2], eye, target, angle, presentation, scales);
    return true;
}

Magnifications start_magnifications(const std::array<float, 4>& presentation, const std::array<float, 6>& scales)
{
    Magnifications m;
    m.acceleration = presentation[0];
    m.velocity = presentation[1];
    m.displacement = presentation[2];
    m.mode = presentation[3];
    m.arrow = scales[0];
    m.moment = scales[1];
    m.circle = scales[2];
    m.shear = scales[3];
    m.stress = m.sectionStress = scales[4];
    m.strain = m.sectionStrain = scales[5];
    return m;
}

ui::Colour window_background(int background_flag)
{
    return background_flag == 1 ? ui::rgb(255, 255, 255) : ui::rgb(200, 200, 200);
}

int last_fibre_in_memory(const std::vector<int>& memory) { return memory.empty() ? 10001 : memory.back(); }

appkit::OptionFiles option_files(const casehub::Session& s)
{
    appkit::OptionFiles f;
    const auto present = [&](int kind) { return s.flag_a(kind) == 1; };
    const auto name60 = [&](int kind) { return text::fixed(s.name(kind), 60); };
    f.structure_present = present(KIND_STRUCT);
    if (f.structure_present) f.structure = name60(KIND_STRUCT);
    std::array<std::int32_t, 8> I{};
    std::array<float, 13> R{};
    const int dcalcl = s.find("dcalcl");
    // An index of 0 means that the case has no such file, and the test keeps it from read_control.
    // Accelerations are taken from R only after a successful read.
    const bool control = dcalcl != 0 && s.read_control(dcalcl, I, R).status == casehub::ControlStatus::read;
    for (std::size_t k = 0; k < 3; ++k) {
        // Each direction pairs a load, a wave and a word of R: k = 0 takes kinds 5 and 57 with
        // R[3], k = 2 takes kinds 7 and 59 with R[5].
        const int load = 5 + static_cast<int>(k), wave = 57 + static_cast<int>(k);
        f.static_present[k] = present(load);
        if (f.static_present[k]) f.static_loads[k] = name60(load);
        f.wave_present[k] = present(wave);
        if (f.wave_present[k]) f.waves[k] = name60(wave);
        f.accelerations[k] = control ? R[3 + k] : 0.0f;
        f.acceleration_units[k] = ACCELERATION_UNITS[k];
    }
    return f;
}

}  // namespace sm::app
