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

// The desktop opener's failures, in both languages: each names the file
// and what went wrong; a success says nothing.
TEST(OutputLists, WhatTheViewersFailureTells)
{
    struct Case {
        int status;
        bool japanese;
        const char* last_line;
    };
    const Case cases[] = {
        {3, true, "このファイルを表示するプログラムがありません（テキストエディタをインストールしてください）。"},
        {3, false, "No program to show this file is installed (install a text editor)."},
        {2, false, "The file was not found."},
        {4, false, "The program that shows the file failed."},
        {1, false, "xdg-open ended with status 1."},
        {1, true, "xdg-open が終了コード 1 で終わりました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last_line);
        const std::vector<std::string> lines = testkit::lines_of(viewer_failure_text("/case/EOUTPUT", c.status, c.japanese));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "/case/EOUTPUT");
        EXPECT_EQ(lines[2], c.last_line);
    }
    EXPECT_EQ(viewer_failure_text("/case/EOUTPUT", 0, true), "");
}
