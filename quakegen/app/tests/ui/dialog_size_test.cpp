// The generator's tall dialogs as the program builds them, laid out by Qt
// in both languages: each must fit a 1280 x 1024 desktop with room for the
// frame and the task bar, so that OK stays in reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/ui/quakegen_dialogs.h"
#include "quakegen/app/ui/quakegen_view.h"

using namespace qg::app;

TEST(QuakegenDialogs, FitTheDesktop)
{
    QuakegenView view;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ui::Dialog>()> make;
    };
    const Case cases[] = {
        {"parameters", [&view] { return std::make_unique<ParameterDialog>(view.parameter_values()); }},
    };
    ui::ScriptedAsker asker;
    const ui::Language before = ui::language();
    for (ui::Language lang : {ui::Language::japanese, ui::Language::english}) {
        ui::set_language(lang);
        for (const Case& c : cases) {
            // Shown as the program shows it: filled by its on_init first.
            asker.answer_dialog([&c](ui::Dialog& d) {
                d.adjustSize();
                EXPECT_LE(d.width(), 1260) << c.name;
                EXPECT_LE(d.height(), 990) << c.name;
                return ui::IDCANCEL;
            });
            EXPECT_EQ(c.make()->do_modal(), ui::IDCANCEL) << c.name;
        }
    }
    ui::set_language(before);
}
