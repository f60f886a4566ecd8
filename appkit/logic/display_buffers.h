// appkit/logic/display_buffers.h, namespace appkit
// The display buffers the windows draw from and the driver fills: nodal
// displacements and forces (3 per node) and the five member arrays (5 per
// member). The worker computes into buffers of its own and copies them here
// under the lock at the end of its chunk, together with the step and time
// they belong to; a paint takes a snapshot under the same lock. So a drawing
// always shows one step, and the next chunk computes while the windows draw.
//
// A buffer is switched on by the window command that needs it (node
// displacements for the structure window), and only while no worker runs
// (AnalysisControl::buffers_may_change).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace appkit {

struct DisplaySnapshot {
    bool node_on = false, force_on = false, member_on = false;
    std::vector<float> node;     // 3 per node: x, y, z displacements
    std::vector<float> force;    // 3 per node
    std::vector<float> axial, my, mz, ratio;   // 5 per member
    std::vector<int32_t> state;                // 5 per member
    int32_t drawn_step = 0;
    double drawn_time = 0.0;
    double analysis_time = 0.0;
};

class DisplayBuffers {
public:
    // Sizes for a model of `nodes` nodes and `members` members; every switch
    // off and every value 0.
    void resize(int32_t nodes, int32_t members);
    // Switches a buffer on (the driver fills it from the next chunk on).
    void switch_node(bool on);
    void switch_force(bool on);
    void switch_member(bool on);
    // The whole state under the lock.
    DisplaySnapshot snapshot() const;
    // Replaces the filled buffers and the step they show, under the lock;
    // a buffer that is switched off, or sized for another model, is kept.
    void publish(const DisplaySnapshot& step);
    int32_t nodes() const { return nodes_; }
    int32_t members() const { return members_; }

private:
    mutable std::mutex lock_;
    int32_t nodes_ = 0, members_ = 0;
    DisplaySnapshot data_;
};

}  // namespace appkit
