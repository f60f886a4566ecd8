// layercheck/tests/layer_check_test.cpp
// The check on small trees the tests write into a temporary folder of their
// own, so that the real tree never holds a forbidden include or a stray
// folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "layercheck/layer_check.h"

namespace {

namespace fs = std::filesystem;

// The folder the trees go below: made in TMP, else TEMP, else the system's
// temporary folder on first use, removed with every tree when the program
// ends.
class Trees : public testing::Environment {
public:
    const fs::path& folder()
    {
        if (folder_.empty()) {
            fs::path base;
            for (const char* name : {"TMP", "TEMP"})
                if (const char* value = std::getenv(name); base.empty() && value && *value) base = value;
            if (base.empty()) base = fs::temp_directory_path();
            std::string name = (base / "layercheck_XXXXXX").string();
            if (!mkdtemp(name.data()))
                throw fs::filesystem_error("mkdtemp", base, std::error_code(errno, std::generic_category()));
            folder_ = name;
        }
        return folder_;
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

private:
    fs::path folder_;
};

Trees* const trees = static_cast<Trees*>(testing::AddGlobalTestEnvironment(new Trees));

// A fresh tree named after the running test, with the given files (path
// relative to the top, contents).
fs::path write_tree(const std::vector<std::pair<std::string, std::string>>& files)
{
    const fs::path top = trees->folder() / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(top);
    for (const auto& [path, text] : files) {
        fs::create_directories((top / path).parent_path());
        std::ofstream(top / path) << text;
    }
    return top;
}

std::vector<std::string> described(const std::vector<layercheck::Violation>& found)
{
    std::vector<std::string> out;
    for (const layercheck::Violation& v : found)
        out.push_back(layercheck::describe(v));
    return out;
}

// One file of a small tree holding one include, and the rule the check
// answers it with (empty: allowed).
struct IncludeRow {
    const char* file;
    const char* include;
    const char* rule;
};

// Adds each row's file to `files`, checks the tree and expects of each
// file's include the row's rule alone, on its line; the tree's findings.
std::vector<layercheck::Violation> expect_rules(const std::vector<IncludeRow>& rows,
                                                std::vector<std::pair<std::string, std::string>> files)
{
    for (const IncludeRow& row : rows)
        files.push_back({row.file, std::string("#include \"") + row.include + "\"\n"});
    const fs::path top = write_tree(files);
    const std::vector<layercheck::Violation> found = layercheck::check_tree(top, top / "layers.txt");

    for (const IncludeRow& row : rows) {
        SCOPED_TRACE(row.file);
        std::vector<std::string> rules;
        for (const layercheck::Violation& v : found)
            if (v.file == row.file) {
                EXPECT_EQ(v.line, 1);
                EXPECT_EQ(v.include, row.include);
                rules.push_back(v.rule);
            }
        EXPECT_EQ(rules, std::string(row.rule).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{row.rule});
    }
    return found;
}

}  // namespace

// Two layers, one allowed include, one upward include and one folder that
// belongs to no layer; build folders and hidden folders are passed over.
TEST(LayerCheck, FindsTheForbiddenIncludeAndTheUnknownFolder)
{
    const fs::path top = write_tree({
        {"layers.txt", "# bottom to top\n"
                       "test-folders tests\n"
                       "low\n"
                       "high extra   # high and high/extra\n"
                       "    -> low\n"},
        {"low/low.h", "#pragma once\n"},
        {"low/low.cpp", "#include <vector>\n#include \"high/high.h\"\n#include \"low.h\"\n"},
        {"high/high.h", "#pragma once\n"},
        {"high/high.cpp", "#include \"high/high.h\"\n  #  include \"low/low.h\"\n"},
        {"high/extra/extra.cpp", "#include \"low/low.h\"\n"},
        {"stray/stray.cpp", "#include \"low/low.h\"\n"},
        {"stray/stray.h", "#pragma once\n"},
        {"build/CMakeCache.txt", ""},   // a build folder and a hidden one are not the tree
        {"build/gen/moc_high.cpp", "#include \"high/high.h\"\n"},
        {".git/hooks/hook.c", ""},
    });
    const std::vector<std::string> expected{
        "low/low.cpp:2: #include \"high/high.h\": low may not include high: high is not below low",
        "stray/stray.cpp: folder stray belongs to no layer of layers.txt",
    };
    EXPECT_EQ(described(layercheck::check_tree(top, top / "layers.txt")), expected);
}

// Test code may include the test code of its own layer and of the layers it
// has an arrow to; source code never includes test code.
TEST(LayerCheck, TestCodeRules)
{
    const std::vector<IncludeRow> rows = {
        {"top/sub/a.cpp", "base/tests/fixture.h", "source code of top may not include test code (of base)"},
        {"top/tests/a_test.cpp", "base/tests/fixture.h", ""},
        {"top/tests/deep/b_test.cpp", "../../sub/x.h", ""},   // beside the file first
        {"top/tests/c_test.cpp", "top/tests/helper.h", ""},
        {"top/tests/d_test.cpp", "side/tests/fixture.h",
         "test code of top may not include side: layers.txt lists no arrow top -> side"},
        {"base/tests/e_test.cpp", "top/tests/helper.h", "test code of base may not include top: top is not below base"},
        {"base/tests/f_test.cpp", "top/sub/x.h", "test code of base may not include top: top is not below base"},
        {"top/sub/g.cpp", "generated.h", ""},   // not in the tree: not the layers' business
    };
    std::vector<std::pair<std::string, std::string>> files{
        {"layers.txt", "test-folders tests\nbase\nside\ntop sub -> base\n"},
        {"base/tests/fixture.h", ""},
        {"side/tests/fixture.h", ""},
        {"top/sub/x.h", ""},
        {"top/tests/helper.h", ""},
    };
    const std::vector<layercheck::Violation> found = expect_rules(rows, files);
    EXPECT_EQ(found.size(), 4u);
}

// The programs: a program folder may include only libraries and its own
// folders, in source and test code alike; a layer outside every program
// folder (here the tests across the programs) is bound by its arrows alone.
TEST(LayerCheck, ProgramsIncludeOnlyLibrariesAndTheirOwnFolders)
{
    const std::vector<IncludeRow> rows = {
        {"app/sub/a.cpp", "lib/lib.h", ""},              // a program's arrow to a library
        {"app/sub/b.cpp", "app/core/core.h", ""},        // its own program's layers
        {"app/core/c.cpp", "app/sub/x.h", "app/core may not include app: app is not below app/core"},
        {"tool/two/d.cpp", "tool/two/logic/logic.h", ""},   // a program folder below a plain folder
        {"tool/one/e.cpp", "app/core/core.h",
         "tool/one may not include app/core: it belongs to program app, and a program folder may include only "
         "libraries and its own folders"},
        {"tool/two/tests/f_test.cpp", "app/tests/helper.h",
         "test code of tool/two may not include app: it belongs to program app, and a program folder may include "
         "only libraries and its own folders"},
        {"across/tests/g_test.cpp", "app/tests/helper.h", ""},
        {"across/tests/h_test.cpp", "tool/one/one.h", ""},
    };
    std::vector<std::pair<std::string, std::string>> files{
        {"layers.txt", "test-folders tests\n"
                       "programs app tool/one tool/two\n"
                       "lib\n"
                       "app/core       -> lib\n"
                       "app sub        -> lib app/core\n"
                       "tool/one       -> lib\n"
                       "tool/two/logic -> lib\n"
                       "tool/two       -> lib tool/two/logic\n"
                       "across         -> lib app/core app tool/one   # tests across the programs\n"},
        {"lib/lib.h", ""},
        {"app/core/core.h", ""},
        {"app/sub/x.h", ""},
        {"app/tests/helper.h", ""},
        {"tool/one/one.h", ""},
        {"tool/two/logic/logic.h", ""},
    };
    const std::vector<layercheck::Violation> found = expect_rules(rows, files);
    EXPECT_EQ(found.size(), 3u);
}

// A faulty arrows file is the whole answer: without a sound layering the
// tree is not judged (the stray folder goes unreported).
TEST(LayerCheck, FaultsOfTheArrowsFile)
{
    struct Row {
        const char* text;
        const char* fault;
    };
    const Row rows[] = {
        {"test-folders tests\nlow -> high\nhigh\n",
         "layers.txt:2: arrow low -> high points up or nowhere: high is not listed above low"},
        {"test-folders tests\nlow -> low\n", "layers.txt:2: arrow low -> low: a layer needs no arrow to itself"},
        {"test-folders tests\nlow\n\nlow\n", "layers.txt:4: layer low is listed twice"},
        {"test-folders tests\nlow sub\nlow/sub\n", "layers.txt:3: folder low/sub belongs to two layers"},
        {"test-folders tests\n  -> low\n", "layers.txt:2: an arrow line with no layer above it"},
        {"low\n", "layers.txt: no test-folders line: the file does not say which folders hold test code"},
        {"test-folders tests\nprograms one two\none\ntwo\n    -> one\n",
         "layers.txt:5: arrow two -> one runs from program two into program one: a program folder may include "
         "only libraries and its own folders"},
        {"test-folders tests\nprograms\nlow\n", "layers.txt:2: programs names no folder"},
        {"test-folders tests\nprograms app app/ui\napp\napp/ui\n",
         "layers.txt:2: program folder app/ui lies inside program folder app"},
        {"test-folders tests\nlow\nprograms app\n", "layers.txt:3: program folder app holds no layer"},
        {"test-folders tests\nprograms tools/one\ntools one\ntools/one/logic\n",
         "layers.txt:3: layer tools reaches into program folder tools/one with its folder tools/one: a layer lies "
         "wholly inside a program folder or outside all"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const fs::path top = write_tree({{"layers.txt", row.text}, {"stray/stray.cpp", ""}});
        EXPECT_EQ(described(layercheck::check_tree(top, top / "layers.txt")), std::vector<std::string>{row.fault});
    }
    const fs::path top = write_tree({{"stray/stray.cpp", ""}});
    EXPECT_EQ(described(layercheck::check_tree(top, top / "layers.txt")),
              std::vector<std::string>{"layers.txt: the arrows file cannot be read"});
}
