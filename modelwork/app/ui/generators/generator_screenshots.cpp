// modelwork/app/ui/generators/generator_screenshots.cpp, namespace mw::app
#include "modelwork/app/ui/generators/generator_screenshots.h"

#include "modelwork/app/ui/generators/generator_dialogs.h"
#include "modelwork/app/ui/generators/wizard_pages.h"
#include "platform/ui/screenshot.h"

namespace mw::app {

// Registers one named callback for each wizard page and generator dialog; running a callback
// builds a fresh window and hands it to shown together with the frame. Pages and dialogs without
// example data come first, then a table-driven loop adds the domes, whose values are filled in
// beforehand. The callbacks hold s and frame by reference, so both must outlive every run of them.
void add_generator_screenshots(ModelStore& s, ui::MainFrame& frame)
{
    using ui::screenshot::add;
    using ui::screenshot::shown;
    add("structure-choice-page", [&frame] { return shown(new SelectPage, frame); });
    add("plane-frame-size-page", [&s, &frame] { return shown(new PlaneSizePage(s.counts), frame); });
    add("solid-frame-size-page", [&s, &frame] { return shown(new SolidSizePage(s.counts), frame); });
    add("roof-shape-page", [&s, &frame] { return shown(new ShapePage(s), frame); });
    add("ep-shell-dialog", [&s, &frame] { return shown(new ShellDialog(s, ShellDialog::ELLIPTIC), frame); });
    add("hp-shell-dialog", [&s, &frame] { return shown(new ShellDialog(s, ShellDialog::HYPERBOLIC), frame); });
    add("hp-shell-b-dialog",
        [&s, &frame] { return shown(new ShellDialog(s, ShellDialog::HYPERBOLIC_DIAGONAL), frame); });
    // The last argument is the truss flag: 0 gives the rectangular vault, 1 the truss vault.
    add("single-vault-dialog", [&s, &frame] { return shown(new SingleVaultDialog(s, 0), frame); });
    add("truss-vault-dialog", [&s, &frame] { return shown(new SingleVaultDialog(s, 1), frame); });
    add("double-layer-flat-dialog", [&s, &frame] { return shown(new DoubleLayerDialog(s, 0), frame); });
    add("double-layer-vault-dialog", [&s, &frame] { return shown(new DoubleLayerDialog(s, 1), frame); });
    struct Dome { const char* name; int pattern; };
    static constexpr Dome domes[] = {
        {"parallel-lamella-dome-dialog", DOME_PARALLEL_LAMELLA}, {"lamella-dome-dialog", DOME_LAMELLA},
        {"network-dome-dialog", DOME_NETWORK}, {"double-layer-dome-dialog", DOME_DOUBLE_LAYER}};
    // Each callback copies its own pattern, so it does not depend on the loop variable.
    for (const Dome& d : domes)
        add(d.name, [&s, &frame, pattern = d.pattern] {
            auto* dialog = new DomeDialog(s, pattern);
            DomeInput& v = dialog->values;
            v.ndiv = 4;
            // Only the lamella and network domes get a nonzero n here; the other two patterns take
            // 0.
            v.n = pattern == DOME_PARALLEL_LAMELLA || pattern == DOME_DOUBLE_LAYER ? 0 : 8;
            v.H = 300;
            v.D = 2000;
            // Only the double-layer pattern gets a chord value.
            v.chord = pattern == DOME_DOUBLE_LAYER ? 100.f : 0.f;
            v.lower = 1;
            // The count matches the heights filled below: two storeys, 400 and 350, at indices 0
            // and 1.
            v.storeys = 2;
            v.heights[0] = 400;
            v.heights[1] = 350;
            v.spans = 1;
            v.span_lengths[0] = 500;
            return shown(dialog, frame);
        });
}

}  // namespace mw::app
