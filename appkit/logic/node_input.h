// appkit/logic/node_input.h, namespace appkit
// The refusal of a node number typed into a node dialog that the model does
// not hold, as the static programs' graph commands give it.
#pragma once

#include <string>

namespace appkit {

// NodeInputErrorText  "Error! Input node data error. " and, on the next
// line, the node typed, the structure file `structure_file` whose node
// records the model holds (blanks cut; "the structure file" when it has no
// name) and what was expected: a node from 1 to `node_count`.
std::string NodeInputErrorText(int node, int node_count, const std::string& structure_file);

}  // namespace appkit
