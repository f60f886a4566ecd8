// The start-up load on damaged copies of the example case, and the file
// output after it: a file the load refused is named with its record, and
// File -> Output writes nothing over it (nor any other file) until the
// model is built anew or the kind is written under another name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "modelwork/store/model_files.h"
#include "modelwork/store/model_load.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/structure_data.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

const fs::path EXAMPLE = fs::path(VARDO_SOURCE_DIR) / "examples/frame3";

// A copy of the example with `name` replaced by what `damage` makes of it.
struct DamagedCase {
    fs::path dir = testkit::scratch();
    mw::ModelCase c;
    mw::ModelStore s;
    mw::LoadReport load;
    DamagedCase(const std::string& name, std::string (*damage)(const std::string&))
    {
        fs::copy(EXAMPLE, dir, fs::copy_options::recursive);
        write_file(dir / name, damage(read_file(dir / name)));
        EXPECT_TRUE(mw::load_model_case((dir / "frame3.ctl").string(), c).ok());
        mw::load_case_model(c, s, load);
    }
    // File -> Output of the structure, mass and nodal load files.
    mw::WriteReport output()
    {
        for (int k : {mw::KIND_STRUCT, mw::KIND_MASS, mw::KIND_SLOAD1 + 2}) c.output_flag(k) = 1;
        mw::WriteReport w;
        mw::WRITE_MODEL_FILES(c, s, w);
        return w;
    }
};

std::string without_last_line(const std::string& t)
{
    return t.substr(0, t.rfind('\n', t.size() - 2) + 1);
}
// Node 7's coordinates, member 5's group, the counts line, a weight, a load.
std::string node_of_nan(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("7 0.0 0.0 350.0 0"), 17, "7 nan 0.0 350.0 0");
    return s;
}
std::string integer_1O(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("5 5 11 1 1"), 10, "5 5 11 1O 1");
    return s;
}
std::string one_node_too_many(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("24 2 39 6 0 1"), 13, "25 2 39 6 0 1");
    return s;
}
std::string huge_node_count(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("24 2 39 6 0 1"), 13, "99999999 2 39 6 0 1");
    return s;
}
std::string emptied(const std::string&) { return ""; }
std::string weight_of_inf(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("8 200.0 240.0"), 13, "8 inf 240.0");
    return s;
}
std::string load_of_minus_inf(const std::string& t)
{
    std::string s = t;
    s.replace(s.find("19 10.0"), 7, "19 -inf");
    return s;
}

TEST(ModelLoad, ARefusedFileIsNamedAndNothingIsWrittenOverIt)
{
    struct Case {
        const char* what;
        const char* file;
        std::string (*damage)(const std::string&);
        const char* named;   // the file the message and the refusal name
    };
    const Case cases[] = {
        {"the last record missing", "struct.dat", without_last_line, "struct.dat"},
        {"1O for an integer", "struct.dat", integer_1O, "struct.dat"},
        {"a counts line naming one node too many", "struct.dat", one_node_too_many, "struct.dat"},
        {"99 999 999 nodes", "struct.dat", huge_node_count, "struct.dat"},
        {"a coordinate of nan", "struct.dat", node_of_nan, "struct.dat"},
        {"a weight of inf", "mass.dat", weight_of_inf, "mass.dat"},
        {"a load of -inf", "dload1.dat", load_of_minus_inf, "dload1.dat"},
        // No structure: the mass file's nodes are the structure file's fault.
        {"an empty structure file", "struct.dat", emptied, "mass.dat"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DamagedCase d(k.file, k.damage);
        ASSERT_FALSE(d.load.ok());
        std::string message;
        for (const mw::ReadReport* r : {&d.load.structure, &d.load.values})
            if (r->status >= 3 && message.empty()) message = r->message;
        EXPECT_NE(message.find(k.named), std::string::npos) << message;
        if (std::string(k.file) == "struct.dat") {
            EXPECT_NE(message.find("struct.dat"), std::string::npos) << message;
        }
        EXPECT_NE(message.find("record"), std::string::npos) << message;
        const std::string files[] = {read_file(d.dir / "struct.dat"), read_file(d.dir / "mass.dat"),
                                     read_file(d.dir / "dload1.dat"), read_file(d.dir / "frame3.ctl")};
        const mw::WriteReport w = d.output();
        EXPECT_EQ(w.result, 2);
        EXPECT_NE(w.message.find(k.named), std::string::npos) << w.message;
        EXPECT_EQ(read_file(d.dir / "struct.dat"), files[0]);
        EXPECT_EQ(read_file(d.dir / "mass.dat"), files[1]);
        EXPECT_EQ(read_file(d.dir / "dload1.dat"), files[2]);
        EXPECT_EQ(read_file(d.dir / "frame3.ctl"), files[3]);
    }
}

TEST(ModelLoad, ARefusedKindIsWrittenUnderAnotherNameOrOnceTheModelIsNew)
{
    DamagedCase d("struct.dat", without_last_line);
    const std::string damaged = read_file(d.dir / "struct.dat");
    // Under another name: the refused file stays, the new one holds the store.
    d.c.name(mw::KIND_STRUCT) = "struct2.dat";
    d.c.output_flags.fill(0);
    d.c.output_flag(mw::KIND_STRUCT) = 1;
    mw::WriteReport w;
    mw::WRITE_MODEL_FILES(d.c, d.s, w);
    EXPECT_EQ(w.result, 0) << w.message;
    EXPECT_TRUE(fs::exists(d.dir / "struct2.dat"));
    EXPECT_EQ(read_file(d.dir / "struct.dat"), damaged);
    // A model built anew is the user's: its own file takes it.
    d.c.name(mw::KIND_STRUCT) = "struct.dat";
    d.s.counts.n_node = 2;
    ASSERT_EQ(mw::alloc_model_arrays(d.s, 0), 0);
    d.s.node(2).x = 100.0f;
    EXPECT_TRUE(d.s.unread_files.empty());
    mw::WRITE_MODEL_FILES(d.c, d.s, w);
    EXPECT_EQ(w.result, 0) << w.message;
    EXPECT_NE(read_file(d.dir / "struct.dat"), damaged);
}

TEST(ModelLoad, TheUndamagedExampleLoadsWholeAndIsWritten)
{
    DamagedCase d("struct.dat", [](const std::string& t) { return t; });
    ASSERT_TRUE(d.load.ok()) << d.load.structure.message << d.load.values.message;
    EXPECT_TRUE(d.s.unread_files.empty());
    EXPECT_EQ(d.s.counts.n_node, 24);
    EXPECT_EQ(d.output().result, 0);
}

}  // namespace

// A count of section parameter sets in the information file's head that
// the file cannot hold (it would size the table past the integers, or take
// gigabytes) is refused with the file named, before anything is sized.
TEST(ModelLoad, SectionParameterCountsBeyondTheInformationFileAreRefused)
{
    for (const char* count : {"2147483647", "99999999"}) {
        SCOPED_TRACE(count);
        const fs::path dir = testkit::scratch();
        fs::copy(fs::path(VARDO_SOURCE_DIR) / "examples/frame3-story", dir, fs::copy_options::recursive);
        std::string info = read_file(dir / "info.dat");
        const std::string head = "         3         2         2         3         0";
        ASSERT_EQ(info.rfind(head, 0), 0u);
        info.replace(0, head.size(), "         3         2         2         3" + std::string(10 - std::strlen(count), ' ') + count);
        write_file(dir / "info.dat", info);
        mw::ModelCase c;
        ASSERT_TRUE(mw::load_model_case((dir / "frame3-story.ctl").string(), c).ok());
        mw::ModelStore s;
        mw::LoadReport load;
        mw::load_case_model(c, s, load);
        EXPECT_EQ(load.info.status, 3);
        EXPECT_NE(load.info.message.find("info.dat"), std::string::npos) << load.info.message;
        EXPECT_LT(s.section_param_array.size(), 1000u);
    }
}
