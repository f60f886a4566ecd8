// The generator's frame as the program builds it: its menu, and its keys
// reaching the view's commands (Ctrl+N the wave output, Ctrl+O back).
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>

#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/resources.h"

using namespace qg::app;

namespace {

QAction* key(ui::MainFrame& frame, const char* keys)
{
    for (QAction* a : frame.actions())
        if (a->shortcut() == QKeySequence(QString::fromLatin1(keys))) return a;
    return nullptr;
}

}  // namespace

TEST(QuakegenFrame, KeysReachTheViewsCommands)
{
    auto* frame = new ui::MainFrame(quakegen_frame_spec());
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->set_view(new QuakegenView);
    EXPECT_EQ(frame->menu_titles().size(), 2u);
    EXPECT_NE(frame->action(ui::ID_FILE_PRINT_PREVIEW), nullptr);
    frame->show();

    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    QAction* output = key(*frame, "Ctrl+N");
    ASSERT_NE(output, nullptr);
    output->trigger();
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "エラー：模擬地震波の計算を先に行って下さい");

    QAction* back = key(*frame, "Ctrl+O");
    ASSERT_NE(back, nullptr);
    back->trigger();
    EXPECT_TRUE(ui_test::pump_until([&] { return !frame->isVisible(); }));
    delete frame;
}

// Help > About, routed by the frame to the view: the about box names the
// program.
TEST(QuakegenFrame, AboutOpensTheAboutBox)
{
    ui::MainFrame frame(quakegen_frame_spec());
    frame.set_view(new QuakegenView);
    EXPECT_EQ(ui_test::about_message_text(frame).rfind("Quakegen  VARDO Ver.4.10\n", 0), 0u);
}
