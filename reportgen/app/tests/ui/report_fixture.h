// reportgen/app/tests/ui/report_fixture.h
// What the reporter's page and round tests share: reading back the texts
// a page wrote and the ink it painted, and laying out an example case with
// its hand-off file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/print.h"
#include "reportgen/app/ui/page_frame.h"

namespace rgfix {

// The text a page wrote at twips (x, y); "<none>" when it wrote none there.
inline std::string text_at(const std::vector<rg::app::PageText>& page, int x, int y)
{
    for (const rg::app::PageText& t : page)
        if (t.x == x && t.y == y) return t.text;
    return "<none>";
}

// The first text the page wrote with these bytes; nullptr for none.
inline const rg::app::PageText* find_text(const std::vector<rg::app::PageText>& page, const std::string& text)
{
    for (const rg::app::PageText& t : page)
        if (t.text == text) return &t;
    return nullptr;
}

inline std::string formatted(const char* format, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

inline bool dark(const ui::Bitmap& b, int x, int y) { return qGray(b.image().pixel(x, y)) < 128; }

// Dark pixels in the columns x0..x1 and rows y0..y1.
inline int ink(const ui::Bitmap& b, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += dark(b, x, y) ? 1 : 0;
    return n;
}

// Flag A of a kind in the case control file: ' ' in use, '*' not.
inline void mark(const std::filesystem::path& ctl, const char* kind, char flag)
{
    std::string text = testkit::read_file(ctl);
    const std::size_t at = text.find(kind);
    ASSERT_NE(at, std::string::npos) << kind;
    text[at - 1] = flag;
    testkit::write_file(ctl, text);
}

// The files of examples/<name> copied into `to`.
inline void copy_example(const char* name, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / name))
        fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

// The hand-off file beside the case control file `ctl`, analysis code `code`.
inline void write_handoff(const std::filesystem::path& ctl, int code)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, ctl.string().c_str());
    testkit::write_file(ctl.parent_path() / "vardosys.xxx", handoff);
}

}  // namespace rgfix
