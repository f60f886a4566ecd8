// layercheck/tests/tree_layers_test.cpp
// The tree itself against layers.txt: each include that crosses the layers
// without an arrow, each folder of sources no layer claims and each fault of
// the arrows file is one failure naming the file, line, include and rule.
#include <gtest/gtest.h>

#include "layercheck/layer_check.h"

TEST(TreeLayers, EveryIncludeFollowsAnArrowOfLayersTxt)
{
    const std::filesystem::path top = VARDO_SOURCE_DIR;
    for (const layercheck::Violation& v : layercheck::check_tree(top, top / "layers.txt"))
        ADD_FAILURE() << layercheck::describe(v);
}
