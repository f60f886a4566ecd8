// dynview/ui/graph_host.cpp, namespace dynview
#include "dynview/ui/graph_host.h"

#include <string>

#include "dynview/ui/program.h"
#include "presenter/shell/animation_clock.h"
#include "presenter/shell/structure_readers.h"

namespace dynview {

namespace {

// Dynview's program: the solver's load conditions and the time clock.
class DynviewGraphHost : public GraphHost {
public:
    explicit DynviewGraphHost(Program& p) : p_(p) {}
    PageTexts page_texts() const override { return {p_.startup.c.title, print_date(), p_.print.comment}; }
    const PrintSettings& print_settings() const override { return p_.print; }
    LoadCaseSummary print_loads() override
    {
        // The load conditions are read through the solver's case table; a
        // case whose table cannot be had prints its graph without them.
        LoadCaseSummary loads;
        int status = 0;
        std::string message;
        if (load_solver_case_table(p_.startup.c)) GET_LOAD_CASES(loads, status, message);
        return loads;
    }
    bool clock_step(float& at, bool& restart) const override
    {
        if (p_.clock.mode != CLOCK_TIME) return false;
        // The first display step of a run starts from a clean graph.
        const float first = p_.store.stored_step_interval * static_cast<float>(p_.clock.steps_per_tick);
        restart = p_.clock.current_time <= first * 1.0001f;
        at = p_.clock.current_time;
        return true;
    }

private:
    Program& p_;
};

}  // namespace

std::unique_ptr<GraphHost> make_graph_host(Program& p) { return std::make_unique<DynviewGraphHost>(p); }

}  // namespace dynview
