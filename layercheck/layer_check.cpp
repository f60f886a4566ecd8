// layercheck/layer_check.cpp
#include "layercheck/layer_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace layercheck {

namespace fs = std::filesystem;

namespace {

// Shared ending of two messages: read_layers uses it for a listed arrow, check_tree for an include
// found in a source file.
const std::string PROGRAM_RULE = "a program folder may include only libraries and its own folders";

// Complete only when read_layers returned no faults; check_tree looks nothing up in it otherwise.
struct Layers {
    std::set<std::string> test_folders;
    // Matched exactly, without falling back to a parent: if only "ui" and "ui/dialogs" are listed,
    // a file in "ui/dialogs/icons" belongs to no layer.
    std::map<std::string, std::string> layer_of_folder;   // folder -> layer
    // The first layer listed has rank 0. Accepted arrows lead only to a smaller rank, so they
    // can't form a cycle.
    std::map<std::string, int> rank;                      // layer -> place in the file
    // Direct arrows only. With ui -> graphs and graphs -> base listed, ui still needs its own
    // arrow to include base.
    std::map<std::string, std::set<std::string>> arrows;  // layer -> layers it may include
    std::map<std::string, std::string> program_of;        // layer -> its program folder, "" for a library
};

// An arrow as the file lists it, for the checks that need the whole file.
struct ListedArrow {
    // Kept with its line because a "programs" line may stand below the arrow, so the programs of
    // both ends are known only after the last line.
    std::string from, to;
    int line = 0;
};

// Whether `folder` is `outer` or lies below it.
bool inside(const std::string& folder, const std::string& outer)
{
    // The '/' test keeps "application" out of "app"; the size test before it makes sure there is a
    // character to look at.
    return folder == outer ||
           (folder.size() > outer.size() && folder.starts_with(outer) && folder[outer.size()] == '/');
}

// The program folder that holds `folder` (the innermost, should they nest),
// or "" when no program folder holds it.
std::string program_holding(const std::string& folder, const std::map<std::string, int>& programs)
{
    // All the program folders that hold one folder are prefixes of each other, so the longest name
    // is the innermost.
    std::string found;
    for (const auto& [program, line] : programs)
        if (inside(folder, program) && program.size() > found.size())
            found = program;
    return found;
}

// Where a folder of the tree belongs: the folder that decides its layer (the
// one holding its test folder, for test code) and whether it is test code.
struct Place {
    // Written with '/' like the keys of layer_of_folder; empty for the top folder itself.
    std::string owner;
    bool test = false;
};

std::vector<std::string> words(const std::string& line)
{
    // Without a '#', find gives npos and substr keeps the whole line. "ui -> base # why" yields
    // the words ui, -> and base.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Reads the arrows file into `layers`; every fault is one violation naming
// the file and line as `name`.
std::vector<Violation> read_layers(const fs::path& path, const std::string& name, Layers& layers)
{
    std::vector<Violation> faults;
    std::ifstream in(path);
    if (!in) {
        faults.push_back({name, 0, "", "the arrows file cannot be read"});
        return faults;
    }
    auto fault = [&](int line, std::string rule) { faults.push_back({name, line, "", std::move(rule)}); };

    // Kept from line to line, so that a line starting with "->" can add arrows to the layer above
    // it.
    std::string current;   // the layer the last layer line named
    std::map<std::string, int> programs;     // program folder -> its line
    std::map<std::string, int> layer_line;   // layer -> its line
    std::vector<ListedArrow> listed;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so a message gives the file's real
        // line number.
        ++number;
        const std::vector<std::string> w = words(line);
        if (w.empty())
            continue;
        if (w[0] == "test-folders") {
            if (w.size() == 1)
                fault(number, "test-folders names no folder");
            // Several test-folders lines add up. With no folder named, the range is empty and
            // nothing is inserted.
            layers.test_folders.insert(w.begin() + 1, w.end());
            continue;
        }
        if (w[0] == "programs") {
            if (w.size() == 1)
                fault(number, "programs names no folder");
            // A folder named twice keeps the line of its first mention, as emplace leaves an
            // existing entry alone.
            for (std::size_t i = 1; i < w.size(); ++i)
                programs.emplace(w[i], number);
            continue;
        }
        // Index of the next word to read. It stays 0 on a continuation line, whose first word is
        // the arrow sign skipped further down.
        std::size_t at = 0;
        if (w[0] == "->") {
            if (current.empty()) {
                fault(number, "an arrow line with no layer above it");
                continue;
            }
        } else {
            // Set before the duplicate check, so arrow lines below a repeated layer count for that
            // layer. The rest of the repeated line is skipped, and the first listing keeps its
            // rank and folders.
            current = w[0];
            if (layers.rank.count(current)) {
                fault(number, "layer " + current + " is listed twice");
                continue;
            }
            const int rank = static_cast<int>(layers.rank.size());
            layers.rank[current] = rank;
            layer_line[current] = number;
            layers.arrows[current];
            // For "ui dialogs -> base" the folders are "ui" and "ui/dialogs", and the loop leaves
            // `at` on the arrow sign. A layer without arrows leaves it at the end of the line.
            std::vector<std::string> folders{current};
            for (at = 1; at < w.size() && w[at] != "->"; ++at)
                folders.push_back(current + "/" + w[at]);
            // The first layer to claim a folder keeps it. A subfolder word written twice on one
            // line is reported here too.
            for (const std::string& folder : folders)
                if (!layers.layer_of_folder.emplace(folder, current).second)
                    fault(number, "folder " + folder + " belongs to two layers");
        }
        if (at < w.size() && w[at] == "->")
            ++at;
        for (; at < w.size(); ++at) {
            const std::string& target = w[at];
            // The current layer already has its rank, so an arrow to itself would pass the rank
            // test; that is why it is caught first. A layer listed further down is not in the map
            // yet and counts as not found.
            const auto found = layers.rank.find(target);
            if (target == current)
                fault(number, "arrow " + current + " -> " + target + ": a layer needs no arrow to itself");
            else if (found == layers.rank.end() || found->second > layers.rank[current])
                fault(number, "arrow " + current + " -> " + target + " points up or nowhere: " + target +
                                  " is not listed above " + current);
            else {
                layers.arrows[current].insert(target);
                listed.push_back({current, target, number});
            }
        }
    }
    if (layers.test_folders.empty())
        fault(0, "no test-folders line: the file does not say which folders hold test code");

    // The programs: each program folder holds layers, never another program
    // folder, and no layer lies half inside one.
    for (const auto& [program, line] : programs) {
        // A nested program folder gets this one fault; whether it holds a layer is then not asked.
        std::string outer;
        for (const auto& [other, other_line] : programs)
            if (other != program && inside(program, other))
                outer = other;
        if (!outer.empty())
            fault(line, "program folder " + program + " lies inside program folder " + outer);
        else if (std::none_of(layers.rank.begin(), layers.rank.end(),
                              [&](const auto& layer) { return inside(layer.first, program); }))
            fault(line, "program folder " + program + " holds no layer");
    }
    for (const auto& [layer, rank] : layers.rank)
        layers.program_of[layer] = program_holding(layer, programs);
    // check_tree knows one program for each layer, so all folders of a layer must give the same
    // answer. Layer "tools" with folder "tools/gui" fails when "tools/gui" is a program folder and
    // "tools" is not in one.
    for (const auto& [folder, layer] : layers.layer_of_folder) {
        const std::string program = program_holding(folder, programs);
        if (program != layers.program_of[layer])
            fault(layer_line[layer], "layer " + layer + " reaches into program folder " + program +
                                         " with its folder " + folder +
                                         ": a layer lies wholly inside a program folder or outside all");
    }
    // Only an arrow between two different programs fails here; one with a library at either end
    // passes.
    for (const ListedArrow& a : listed) {
        const std::string& from = layers.program_of[a.from];
        const std::string& to = layers.program_of[a.to];
        if (!from.empty() && !to.empty() && to != from)
            fault(a.line, "arrow " + a.from + " -> " + a.to + " runs from program " + from + " into program " + to +
                              ": " + PROGRAM_RULE);
    }
    // The checks after the reading loop add faults for earlier lines. The stable sort puts them in
    // file order and keeps the order found within a line.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const Violation& a, const Violation& b) { return a.line < b.line; });
    return faults;
}

// `folder` must be relative to the top of the tree. With "tests" as a test folder,
// "ui/dialogs/tests/data" gives owner "ui/dialogs" and test true: the first test folder ends the
// owner, and what lies below it doesn't matter.
Place place_of(const fs::path& folder, const Layers& layers)
{
    Place place;
    fs::path owner;
    for (const fs::path& part : folder) {
        if (layers.test_folders.count(part.string())) {
            place.test = true;
            break;
        }
        owner /= part;
    }
    place.owner = owner.generic_string();
    return place;
}

bool is_source(const fs::path& file)
{
    // Compared with the dot and in the case written here.
    static const std::set<std::string> extensions{".h",  ".hh", ".hpp", ".hxx", ".inl",
                                                  ".inc", ".c", ".cc",  ".cpp", ".cxx"};
    return extensions.count(file.extension().string()) > 0;
}

// The quoted name of an `#include "..."` line, or empty.
std::string quoted_include(const std::string& line)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return {};
    // Blanks may stand on either side of the '#', so "  # include" is recognised as well.
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return {};
    // Angle-bracket includes end here and are never checked. So does a longer word such as
    // include_next, whose next character is not a quote.
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"')
        return {};
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos)
        return {};
    return line.substr(i + 1, end - i - 1);
}

// The file of the tree an include names, relative to the top, or empty.
fs::path resolve(const fs::path& top, const fs::path& folder, const std::string& name)
{
    // The including file's own folder is tried first, then the top. Normalising turns
    // "ui/dialogs/../view.h" into "ui/view.h", so that place_of sees the real folder.
    for (const fs::path& candidate : {(folder / name).lexically_normal(), fs::path(name).lexically_normal()}) {
        // A candidate that still starts with ".." lies outside the tree. The empty test must come
        // first, since the last one reads the first path element.
        if (candidate.empty() || candidate.is_absolute() || *candidate.begin() == "..")
            continue;
        std::error_code ec;
        if (fs::is_regular_file(top / candidate, ec))
            return candidate;
    }
    return {};
}

// The source files below `top`, relative to it. Hidden folders and build
// folders (those holding a CMakeCache.txt) are not part of the tree.
std::vector<fs::path> source_files(const fs::path& top)
{
    std::vector<fs::path> files;
    // With the error code the walk does not throw; a failure to open or to advance ends the loop
    // with the files found so far.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (it->is_directory(ec)) {
            // The folder is still visited as an entry, but nothing below it is. `top` itself is
            // not an entry, so its own name and contents are not tested.
            if (path.filename().string().starts_with(".") || fs::exists(path / "CMakeCache.txt", ec))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && is_source(path))
            files.push_back(path.lexically_relative(top));
    }
    // Directory order is not specified; sorting makes it repeatable which file stands for an
    // unknown folder in check_tree.
    std::sort(files.begin(), files.end());
    return files;
}

// Called for two different layers with no arrow between them. With base at rank 0 and ui at rank
// 2, base to ui says "is not below", while ui to base says that the arrow is not listed. Both must
// have a rank, or at() throws.
std::string layer_rule(const Layers& layers, bool test, const std::string& from, const std::string& to)
{
    const std::string who = test ? "test code of " + from : from;
    if (layers.rank.at(to) >= layers.rank.at(from))
        return who + " may not include " + to + ": " + to + " is not below " + from;
    return who + " may not include " + to + ": layers.txt lists no arrow " + from + " -> " + to;
}

}  // namespace

// Gives "file:line: #include "name": rule", leaving out the line when it is 0 and the include when
// it is empty.
std::string describe(const Violation& v)
{
    std::string text = v.file;
    if (v.line > 0)
        text += ":" + std::to_string(v.line);
    text += ": ";
    if (!v.include.empty())
        text += "#include \"" + v.include + "\": ";
    return text + v.rule;
}

std::vector<Violation> check_tree(const fs::path& top, const fs::path& arrows)
{
    // Names the arrows file relative to the top when it lies below it, otherwise by its bare file
    // name.
    const fs::path relative = arrows.lexically_relative(top);
    const std::string name = !relative.empty() && *relative.begin() != ".." ? relative.generic_string()
                                                                             : arrows.filename().string();
    Layers layers;
    std::vector<Violation> found = read_layers(arrows, name, layers);
    // With a faulty arrows file no source is read, as its incomplete tables would produce
    // misleading violations.
    if (!found.empty())
        return found;

    // Keyed by owner, so a folder and its test folders share one report, made for the first of
    // their files.
    std::set<std::string> unknown;   // folders already reported
    for (const fs::path& file : source_files(top)) {
        const std::string shown = file.generic_string();
        const Place here = place_of(file.parent_path(), layers);
        const auto layer = layers.layer_of_folder.find(here.owner);
        if (layer == layers.layer_of_folder.end()) {
            const std::string folder = here.owner.empty() ? "the top folder" : "folder " + here.owner;
            if (unknown.insert(here.owner).second)
                found.push_back({shown, 0, "", folder + " belongs to no layer of layers.txt"});
            continue;
        }
        std::ifstream in(top / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string name_included = quoted_include(line);
            if (name_included.empty())
                continue;
            // Names that match no file of the tree, such as headers of outside libraries, come
            // back empty and are skipped.
            const fs::path target = resolve(top, file.parent_path(), name_included);
            if (target.empty())
                continue;
            const Place there = place_of(target.parent_path(), layers);
            const auto target_layer = layers.layer_of_folder.find(there.owner);
            if (target_layer == layers.layer_of_folder.end())
                continue;   // its folder is reported by its own sources
            const std::string& from = layer->second;
            const std::string& to = target_layer->second;
            const std::string& program = layers.program_of[from];
            const std::string& other = layers.program_of[to];
            // At most one violation for each include, the first that applies. This test comes
            // before the layers are compared, so source code may not include even its own layer's
            // test code; test code may include other test code if the layers allow it.
            if (there.test && !here.test)
                found.push_back({shown, number, name_included, "source code of " + from +
                                                                   " may not include test code (of " + to + ")"});
            else if (!program.empty() && !other.empty() && other != program)
                found.push_back({shown, number, name_included,
                                 (here.test ? "test code of " + from : from) + " may not include " + to +
                                     ": it belongs to program " + other + ", and " + PROGRAM_RULE});
            else if (from != to && !layers.arrows[from].count(to))
                found.push_back({shown, number, name_included, layer_rule(layers, here.test, from, to)});
        }
    }
    // Orders by the text of the file name, which can differ from the path order of source_files:
    // "a-b.h" sorts before "a/b.h" as text but after it as a path.
    std::stable_sort(found.begin(), found.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

}  // namespace layercheck
