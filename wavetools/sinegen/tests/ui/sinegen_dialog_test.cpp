// Sinegen's dialog run headless: refused parameters show their message and
// write nothing, a cancelled file dialog writes nothing silently, a valid
// save writes the wave the generator makes and says so.
#include "wavetools/sinegen/ui/sinegen_dialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

TEST(SinegenDialog, SaveRound)
{
    const std::filesystem::path dir = testkit::scratch();
    const std::string path = (dir / "sine.dat").string();
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);          // 0 cycles refused
    asker.answer_file(std::nullopt);  // cancelled: no message
    asker.answer_file(path);
    asker.answer(ui::IDOK);          // saved
    asker.answer_dialog([](ui::Dialog& d) {
        // The defaults as the dialog shows them.
        EXPECT_EQ(d.text(sg::SG_AMPLITUDE), "300");
        EXPECT_EQ(d.checked(sg::SG_TYPE_LINEAR), 1);
        EXPECT_EQ(d.checked(sg::SG_BY_INTERVAL), 1);
        d.press(sg::SG_BY_CYCLES);
        d.set_text(sg::SG_CYCLES, "0");
        d.press(sg::SG_SAVE);
        d.set_text(sg::SG_CYCLES, "10");
        d.set_text(sg::SG_TITLE, "sweep");
        d.press(sg::SG_SAVE);   // cancelled
        d.press(sg::SG_SAVE);
        EXPECT_FALSE(d.ended());
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    sg::SinegenDialog dialog;
    EXPECT_EQ(dialog.do_modal(), ui::IDCANCEL);
    const std::vector<std::string> m = asker.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], sg::ErrorMessage(sg::SINE_BAD_STEPPING));
    EXPECT_EQ(m[1], "ファイルは保存されました。");
    ASSERT_EQ(asker.file_requests().size(), 2u);
    EXPECT_TRUE(asker.file_requests()[0].save);
    EXPECT_EQ(asker.file_requests()[0].default_ext, "dat");
    EXPECT_EQ(dialog.path(), path);
    EXPECT_EQ(dialog.parameters().mode, 1);
    // The file is what the generator writes for the same fields.
    sg::SineWave w;
    ASSERT_EQ(sg::GenerateSineWave(dialog.parameters(), w), 0);
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), sg::SineWaveFileText(dialog.parameters(), w));
    EXPECT_EQ(s.str().rfind("sweep,", 0), 0u);
    // Cancelling the dialog released the generated values.
    EXPECT_TRUE(dialog.wave().values.empty());
}

// A time step that would make more values than any reader takes (40
// million at 1e-6 s), a period no step can sample, a negative step, a
// period increment that shrinks the period to zero and an amplitude beyond
// any record: the save says which limit before it asks for a file or makes
// a value, and writes nothing.
TEST(SinegenDialog, LimitsAreRefusedBeforeAnythingIsMade)
{
    struct Case { int field; const char* value; int code; };
    const Case cases[] = {{sg::SG_STEP, "0.000001", sg::SINE_TOO_MANY_VALUES},
                          {sg::SG_STEP, "0.0000001", sg::SINE_TOO_MANY_VALUES},
                          {sg::SG_PERIOD, "0.000000001", sg::SINE_PERIOD_BELOW_STEPS},
                          {sg::SG_STEP, "-0.01", sg::SINE_BAD_TIME},
                          {sg::SG_PERIOD_STEP, "-0.5", sg::SINE_PERIOD_VANISHES},
                          {sg::SG_AMPLITUDE, "1e30", sg::SINE_PEAK_BEYOND_RECORDS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);
        asker.answer_dialog([&](ui::Dialog& d) {
            d.set_text(c.field, c.value);
            d.press(sg::SG_SAVE);
            d.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        sg::SinegenDialog dialog;
        dialog.do_modal();
        EXPECT_EQ(asker.messages(), std::vector<std::string>{sg::ErrorMessage(c.code)});
        EXPECT_TRUE(asker.file_requests().empty());
        EXPECT_TRUE(dialog.wave().values.empty());
    }
    EXPECT_NE(sg::ErrorMessage(sg::SINE_TOO_MANY_VALUES).find("131072"), std::string::npos);
}
