// dynview/ui/graph_host.h, namespace dynview
// What Dynview's graph windows ask of the program (GraphHost,
// graph_window.h): the case title and the user's print settings on the
// page, the solver's load conditions in the print form and the time clock
// for the markers. A graph window command hands it to its window:
//     v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
#pragma once

#include <memory>

#include "presenter/ui/graph_window.h"

namespace dynview {

struct Program;

std::unique_ptr<GraphHost> make_graph_host(Program& p);

}  // namespace dynview
