// The output-list commands: which file is shown and how it is handed over.
#include "casehub/app/logic/output_lists.h"

#include "casehub/checks.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

using namespace casehub::app;

TEST(OutputLists, PathsAndTheViewerCall)
{
    testkit::TempDir dir;
    const std::string folder = dir.folder();
    testkit::write_file(dir.file("DOUTPUT"), "log\n");
    testkit::write_file(dir.file("Soutput"), "log\n");
    struct Case { int id; std::string path; };
    const Case cases[] = {
        {32814, folder + "Soutput"},    // the listed name where it exists
        {32815, folder + "DOUTPUT"},    // the solvers' capitals otherwise
        {32820, folder + "Eoutput"},    // neither: the listed name, whose open fails
        {32854, folder + "SEoutput"},
        {32896, folder + "ACTOUTPUT"},
        {32773, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(output_list_path(c.id, folder), c.path) << c.id;

    // A folder with a blank and a quote reaches the viewer as one argument.
    std::vector<std::string> opened, shown;
    auto open = [&](const std::string& p) {
        opened.push_back(p);
        return OpenResult{false, "no viewer"};
    };
    auto message = [&](const std::string& t, const std::string&) { shown.push_back(t); };
    show_output_list(32815, 1, "/a b/\"c\"/", open, message);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "/a b/\"c\"/Doutput");
    EXPECT_EQ(shown, std::vector<std::string>{"no viewer"});

    show_output_list(32815, -1, folder, open, message);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(shown.back(), casehub::MSG_NO_CONTROL_FILE);
}
