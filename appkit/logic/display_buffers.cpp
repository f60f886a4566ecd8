// appkit/logic/display_buffers.cpp, namespace appkit
#include "appkit/logic/display_buffers.h"

namespace appkit {

// Holds one shared snapshot that resize shapes, the switches gate, publish fills and snapshot
// copies out, each under the same mutex. A resize clears the switches, so they must be set again
// before publish copies any array.
void DisplayBuffers::resize(int32_t nodes, int32_t members)
{
    std::lock_guard<std::mutex> hold(lock_);
    nodes_ = nodes > 0 ? nodes : 0;
    members_ = members > 0 ? members : 0;
    data_ = DisplaySnapshot{};
    data_.node.assign(3 * std::size_t(nodes_), 0.0f);
    data_.force.assign(3 * std::size_t(nodes_), 0.0f);
    const std::size_t m = 5 * std::size_t(members_);
    data_.axial.assign(m, 0.0f);
    data_.my.assign(m, 0.0f);
    data_.mz.assign(m, 0.0f);
    data_.ratio.assign(m, 0.0f);
    data_.state.assign(m, 0);
}

void DisplayBuffers::switch_node(bool on)
{
    std::lock_guard<std::mutex> hold(lock_);
    // Switching off leaves the last values in place; publish merely stops replacing them.
    data_.node_on = on;
}

void DisplayBuffers::switch_force(bool on)
{
    std::lock_guard<std::mutex> hold(lock_);
    data_.force_on = on;
}

void DisplayBuffers::switch_member(bool on)
{
    std::lock_guard<std::mutex> hold(lock_);
    data_.member_on = on;
}

DisplaySnapshot DisplayBuffers::snapshot() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return data_;
}

void DisplayBuffers::publish(const DisplaySnapshot& step)
{
    std::lock_guard<std::mutex> hold(lock_);
    // The switches held here decide, not those in the incoming step.
    if (data_.node_on && step.node.size() == data_.node.size()) data_.node = step.node;
    if (data_.force_on && step.force.size() == data_.force.size()) data_.force = step.force;
    // The five member arrays are replaced together or not at all, so they never mix two steps.
    if (data_.member_on && step.axial.size() == data_.axial.size() && step.my.size() == data_.my.size() &&
        step.mz.size() == data_.mz.size() && step.ratio.size() == data_.ratio.size() &&
        step.state.size() == data_.state.size()) {
        data_.axial = step.axial;
        data_.my = step.my;
        data_.mz = step.mz;
        data_.ratio = step.ratio;
        data_.state = step.state;
    }
    // Step and times advance even when no array was copied.
    data_.drawn_step = step.drawn_step;
    data_.drawn_time = step.drawn_time;
    data_.analysis_time = step.analysis_time;
}

}  // namespace appkit
