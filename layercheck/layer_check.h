// layercheck/layer_check.h, namespace layercheck
// The include check of the tree's layers. The arrows file (layers.txt at the
// top of the tree) names every layer with its folders and the layers each
// one may include; check_tree reads every source file below the top and
// answers each `#include "..."` that crosses layers without an arrow or
// runs from one program into another, each folder of sources that no layer
// claims, and each fault of the arrows file itself. Includes in angle
// brackets are system and library headers and are not looked at.
//
// The arrows file, one statement a line, `#` starts a comment:
//   test-folders <name>...
//       Folders of these names hold test code (tests, benchmarks, test
//       helpers); such a folder and everything below it belong to the test
//       code of the layer of the folder that holds it.
//   programs <folder>...
//       The program folders: each the folder (a path from the top) of a
//       deliverable of the suite. A layer whose folder is a program folder
//       or lies below one belongs to that program; every other layer is a
//       library. A program folder holds at least one layer and lies inside
//       no other program folder, and a layer lies wholly inside a program
//       folder or outside all of them. Several programs lines add up.
//   <layer> [<subfolder>...] [-> <layer>...]
//       A layer: the folder <layer> (a path from the top) and its listed
//       subfolders, and the layers it may include. A line that starts with
//       `->` adds arrows to the layer above it. Layers are listed bottom to
//       top, and an arrow may only point to a layer listed before its own,
//       so the file cannot hold a cycle. No arrow runs from a layer of one
//       program to a layer of another.
//
// The rules, for a file of layer L and an included file of layer M:
//   - source code may include M's sources when M is L or L -> M is listed;
//   - test code may include the same, and M's test code on the same terms;
//   - source code never includes test code;
//   - a program folder may include only libraries and its own folders:
//     when L and M belong to two programs, L's code (source or test) never
//     includes M's. A layer outside every program folder is bound by its
//     arrows alone.
// An include resolves as the compiler resolves it: beside the including
// file first, then from the top of the tree. One that resolves to no file of
// the tree (a generated header) is not the layers' business.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

// One broken rule. `file` is relative to the top of the tree; `line` is 0
// for a finding about a folder; `include` is empty unless an include broke
// the rule.
struct Violation {
    std::string file;
    int line = 0;
    std::string include;
    std::string rule;
};

// "file:line: #include "x": rule", the form compilers use, so that editors
// jump to it.
std::string describe(const Violation& v);

// Every violation below `top` against the arrows file `arrows` (a path; the
// findings about it name it relative to `top` when it lies below it),
// ordered by file and line. When the arrows file cannot be read or has
// faults, those are the answer and the tree is not checked.
std::vector<Violation> check_tree(const std::filesystem::path& top,
                                  const std::filesystem::path& arrows);

}  // namespace layercheck
