// appkit/logic/node_input.cpp, namespace appkit
#include "appkit/logic/node_input.h"

#include "platform/text/text.h"

namespace appkit {

// This only words the refusal; the node is not compared with the count here, so the caller decides
// when to refuse.
std::string NodeInputErrorText(int node, int node_count, const std::string& structure_file)
{
    std::string file(text::trim(structure_file));
    file = file.empty() ? std::string("the structure file") : "the structure file " + file;
    std::string text = "Error! Input node data error. \nnode " + std::to_string(node) + ": ";
    // Returning here keeps a model without nodes from being described by a range such as 1 to 0.
    if (node_count < 1) return text + file + " holds no node record";
    const std::string range = node_count == 1 ? std::string("node 1") : "nodes 1 to " + std::to_string(node_count);
    return text + file + " holds " + range + "; a node from 1 to " + std::to_string(node_count) + " was expected";
}

}  // namespace appkit
