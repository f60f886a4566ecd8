// modelwork/app/ui/control_commands.cpp, namespace mw::app
#include "modelwork/app/ui/control_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/control/connected_damper_dialog.h"
#include "modelwork/app/ui/control/controller_design_dialog.h"
#include "modelwork/app/ui/control/controller_set_dialog.h"
#include "modelwork/app/ui/control/controller_registration.h"
#include "modelwork/app/ui/control/hysteretic_damper_dialog.h"
#include "modelwork/app/ui/control/tmd_dialog.h"
#include "modelwork/app/ui/control/velocity_damper_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/control/design_readers.h"
#include "platform/ui/asker.h"
#include "platform/ui/screenshot.h"

namespace mw::app {

namespace {

// The node that moves most in x in mode 1, when the case's eigen results
// and masses let the TMD dialog's steps run without a message; else 0.
struct DemoMode {
    int node = 0;
    float period = 0.0f;
};
DemoMode demo_mode(const ModelCase& c)
{
    DemoMode d;
    int status = 0, count = 0, nodes = 0, modes = 0;
    float total = 0.0f, omega = 0.0f;
    READ_NODE_MASSES(c, status, count, {}, total);
    if (status != 0 || count == 0) return d;
    READ_EIGEN_MODE(c, 0, {}, nodes, omega, modes, status);
    if (status != 0 || nodes < 1) return d;
    std::vector<float> mass(std::size_t(nodes) + 100), shape(3 * std::size_t(nodes) + 100);
    int n = nodes, mode = 1;
    status = 1;
    READ_NODE_MASSES(c, status, n, mass, total);
    READ_EIGEN_MODE(c, 1, shape, n, omega, mode, status);
    if (status != 0 || !(omega > 0.0f)) return d;
    float largest = 0.0f, modal = 0.0f;
    for (int k = 1; k <= nodes; ++k) {
        const float x = shape[std::size_t(3 * (k - 1))];
        modal += mass[std::size_t(k - 1)] * x * x;
        if (std::abs(x) > largest) {
            largest = std::abs(x);
            d.node = k;
        }
    }
    if (!(modal > 0.0f)) d.node = 0;
    d.period = float(6.2831852 / double(omega));
    return d;
}

}  // namespace

void wire_control_commands(ModelworkView& view, Program& p)
{
    view.commands().on(ID_REDUCED_MODEL,
                       [&p] { control_ui::run_controller_design(ui::asker(), p.model_case, *p.store); });
    view.commands().on(ID_CONTROLLER_INTEGRATION,
                       [&p] { control_ui::run_controller_integration(ui::asker(), p.model_case); });
}

void add_control_screenshots(Program& p, ui::MainFrame& frame)
{
    ui::screenshot::add("controller-registration-dialog", [&p, &frame] {
        return ui::screenshot::shown(new control_ui::CDig_makanalys(ui::asker(), p.model_case), frame);
    });
    ui::screenshot::add("tmd-dialog", [&p, &frame] {
        auto* d = new control_ui::CDIGTMD(ui::asker(), p.model_case, 1);
        QWidget* w = ui::screenshot::shown(d, frame);
        const DemoMode m = demo_mode(p.model_case);
        if (m.node > 0) {
            d->set_text(2227, "S1");
            d->set_text(2237, std::to_string(m.node));
            d->set_combo_index(2240, 1);
            d->press(1300);
            d->press(2234);
            d->press(2270);
            d->press(1670);
            d->set_text(2268, ui::real_text(0.6f * m.period));
            d->set_text(2269, ui::real_text(1.4f * m.period));
            d->press(1014);
        }
        return w;
    });
    ui::screenshot::add("velocity-damper-dialog", [&p, &frame] {
        auto* d = new control_ui::CDIG_TMD(ui::asker(), p.model_case, 1);
        QWidget* w = ui::screenshot::shown(d, frame);
        d->set_text(2276, "100");
        d->set_text(2277, "1");
        d->set_text(1137, "1");
        d->press(2275);
        return w;
    });
    ui::screenshot::add("connected-damper-dialog", [&p, &frame] {
        auto* d = new control_ui::Dig_RENKETU(ui::asker(), p.model_case, 1);
        QWidget* w = ui::screenshot::shown(d, frame);
        d->set_text(1159, "300");
        d->set_text(1157, "5000");
        d->set_text(1161, "100");
        d->set_text(1160, "1000");
        d->press(1670);
        d->press(1300);
        return w;
    });
    ui::screenshot::add("hysteretic-damper-dialog", [&p, &frame] {
        auto* d = new control_ui::CDIGSSN(ui::asker(), p.model_case, 1);
        QWidget* w = ui::screenshot::shown(d, frame);
        d->set_text(2272, "H1");
        d->set_combo_index(2243, 0);
        d->grid_view(1257).set_text(1, 0, "バイリニア型");
        for (const auto& [id, value] : {std::pair{2276, "100"}, {1137, "1"}, {2097, "1"}, {1157, "50"},
                                        {2233, "10"}, {2098, "1"}, {2286, "100"}})
            d->set_text(id, value);
        d->press(2296);
        d->press(2300);
        d->set_text(1481, "3");
        d->set_text(1482, "0.25");
        d->set_text(1483, "0.25");
        d->press(1670);
        return w;
    });
    ui::screenshot::add("controller-design-dialog", [&p, &frame] {
        // On a copy of the model with sensors on the last two nodes and the
        // first member an AMD, so that the case's own model stays as it is.
        static ModelStore copy;
        copy = *p.store;
        const int nodes = std::min<int>(copy.counts.n_node, int(copy.node_array.size()));
        for (int k = std::max(0, nodes - 2); k < nodes; ++k) copy.node_array[std::size_t(k)].sensor[0] = 3;
        if (copy.counts.n_member > 0 && !copy.member_array.empty()) {
            MemberRecord& m = copy.member_array[0];
            m.element = 0;
            m.group = 99;
            m.stress_output = 1;
            m.word7 = 1;
        }
        auto* d = new control_ui::CDIG_MAKACT(ui::asker(), p.model_case, copy);
        QWidget* w = ui::screenshot::shown(d, frame);
        d->set_text(2350, "2");
        return w;
    });
    ui::screenshot::add("amd-dialog", [&frame] {
        auto* d = new control_ui::Act_AMD(ui::asker(), 1);
        QWidget* w = ui::screenshot::shown(d, frame);
        d->set_text(2319, "1");
        return w;
    });
}

}  // namespace mw::app
