/*
 * Shows and edits static load 1 as rows running from the highest node down, one direction at a
 * time. Opening fixes the node count and labels the rows; after that the rows are reread whenever
 * the direction is changed or loads are set, and only setting writes to the model.
 */
#include "planemodel/app/logic/horizontal_loads.h"

#include "builderkit/app/logic/dialog_logic.h"

namespace pm::app {

namespace {
// Static load 1 of node n (1-based), nullptr when the tables lack it.
template <class Model>
auto load_of(Model& model, int n) -> decltype(&model.m.nodeLoads[0][0])
{
    // The template lets one lookup serve both a const model, for showing, and a writable one, for
    // storing.
    auto& loads = model.m.nodeLoads[0];
    if (n < 1 || static_cast<std::size_t>(n) > loads.size()) return nullptr;
    return &loads[static_cast<std::size_t>(n - 1)];
}
bool valid_direction(int d) { return d == 0 || d == 1; }
}  // namespace

int load_rows(const HorizontalLoads& h) { return sm::app::load_entries(h.nodes); }

void open_loads(HorizontalLoads& h, const PlaneModel& model, int nodes)
{
    // Set first, since load_rows and the labels are worked out from it.
    h.nodes = nodes;
    h.direction = 0;
    h.dirShown = 1;
    for (int k = 1; k <= load_rows(h); ++k)
        h.label[static_cast<std::size_t>(k - 1)] = sm::app::load_label(model.info, h.nodes, k);
    show_loads(h, model, 0);
}

void show_loads(HorizontalLoads& h, const PlaneModel& model, int d)
{
    if (!valid_direction(d)) return;
    for (int k = 1; k <= load_rows(h); ++k) {
        // With 5 nodes, row 1 is node 5 and row 2 is node 4; store_loads uses the same mapping.
        const auto* l = load_of(model, h.nodes - k + 1);
        h.load[static_cast<std::size_t>(k - 1)] = l ? (*l)[static_cast<std::size_t>(d)] : 0.0f;
    }
}

void store_loads(const HorizontalLoads& h, PlaneModel& model, int d)
{
    if (!valid_direction(d)) return;
    for (int k = 1; k <= load_rows(h); ++k)
        if (auto* l = load_of(model, h.nodes - k + 1))
            (*l)[static_cast<std::size_t>(d)] = h.load[static_cast<std::size_t>(k - 1)];
}

void set_loads(HorizontalLoads& h, PlaneModel& model)
{
    h.direction = h.dirRadio;
    h.dirShown = h.dirRadio + 1;
    store_loads(h, model, h.direction);
    // Reading back shows what the model now holds, so a row without a table entry returns to 0.
    show_loads(h, model, h.direction);
}

void change_shown_loads(HorizontalLoads& h, const PlaneModel& model)
{
    h.direction = h.dirRadio;
    h.dirShown = h.dirRadio + 1;
    // Nothing is stored first, so edits not yet set are replaced.
    show_loads(h, model, h.direction);
}

}  // namespace pm::app
