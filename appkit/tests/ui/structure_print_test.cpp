// A structure window's picture printed: a whole print run into a PDF file,
// the picture made once, when the page is printed.
#include <filesystem>

#include <gtest/gtest.h>

#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"
#include "appkit/ui/print_picture.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace appkit;
namespace fs = std::filesystem;

TEST(StructurePrint, AStructureWindowPrintsIntoAPdfFile)
{
    const auto model = test::l_frame();
    const auto view = opening_view({0.0f, 5000.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    const DisplaySnapshot step;
    const PresentationSettings settings;
    int drawn = 0;
    PicturePrint doc([&] {
        ++drawn;
        const StructureScene scene{model, view, 400, 300, step, settings, {}, {1, 1, 1}, {}};
        return picture_of(400, 300, [&scene](Canvas& c) { PaintStructureWindowBuffered(c, scene); });
    });
    const fs::path dir = testkit::scratch();
    ui::ScriptedAsker script;
    EXPECT_EQ(ui::print_to_pdf(doc, (dir / "structure.pdf").string()), 1);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(script.shown().empty());
    const std::string pdf = testkit::read_file(dir / "structure.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000u);   // the picture is in it
}

}  // namespace
