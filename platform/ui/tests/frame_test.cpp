// platform/ui/tests/frame_test.cpp
#include "platform/ui/frame.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPrinterInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/japanese_text.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

struct LanguageGuard {
    ui::Language saved = ui::language();
    ~LanguageGuard() { ui::set_language(saved); }
};

enum : int { ID_START = 32771, ID_STOP = 32779, ID_STRUCTURE = 32776, ID_SOLID = 32788, ID_NEW_ONLY_JA = 32843 };

using K = ui::MenuKind;
// The menu while no window is open.
const ui::MenuLine bare_menu[] = {
    {K::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {K::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {K::item, ID_NEW_ONLY_JA, "新規作成：せん断型ﾓﾃﾞﾙ", nullptr},
    {K::item, ui::ID_APP_EXIT, "終了", "E&xit"},
    {K::end},
    {K::popup, 0, "表示", "&View"},
    {K::item, ui::ID_VIEW_TOOLBAR, "ﾂｰﾙﾊﾞｰ", "&Toolbar"},
    {K::item, ui::ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ", "&Status Bar"},
    {K::end},
};
// The menu while a window is open: one more popup, one popup only in Japanese.
const ui::MenuLine child_menu[] = {
    {K::popup, 0, "ﾌｧｲﾙ(&F)", "&File"},
    {K::item, ui::ID_FILE_NEW, "新規作成(&N)\tCtrl+N", "&New\tCtrl+N"},
    {K::item, ui::ID_APP_EXIT, "終了", "E&xit"},
    {K::end},
    {K::popup, 0, "操作", "&Analysis"},
    {K::item, ID_START, "動的解析開始", "Start"},
    {K::item, ID_STOP, "計算停止", "Stop"},
    {K::item, ID_STRUCTURE, "解析画面", "Structure Window"},
    {K::item, ID_SOLID, "ソリッド表示", "Solid", true},
    {K::end},
    {K::popup, 0, "ﾓﾃﾞﾗｰ", nullptr},
    {K::popup, 0, "せん断型", nullptr},
    {K::item, 32804, "新規作成", nullptr},
    {K::end},
    {K::end},
};
const ui::CommandText prompts[] = {
    {ID_START, "動的解析を始める（最初はここから始める）\n動的解析の開始", "Start the analysis\nStart"},
    {ID_STOP, "動的解析を途中で中断する\n動的解析の中断", nullptr},
    {32787, "解析制御パネルを表示する\n制御パネルの表示", nullptr},
};
const int toolbar[] = {32787, ui::ID_FILE_NEW, 0, ID_START, ID_STOP, 0, ui::ID_WINDOW_TILE_HORZ};
const ui::Accelerator accelerators[] = {{"Ctrl+N", ui::ID_FILE_NEW}, {"F5", ID_START}};

ui::FrameSpec mdi_spec()
{
    ui::FrameSpec s;
    s.mdi = true;
    s.title = "VARDO";
    s.menu = bare_menu;
    s.child_menu = child_menu;
    s.prompts = prompts;
    s.toolbar = toolbar;
    s.accelerators = accelerators;
    s.status_panes = {"CAP", "NUM", "SCRL"};
    return s;
}

// A result window that records the commands it receives.
class ResultView : public ui::View {
public:
    explicit ResultView(std::string name) : name_(std::move(name))
    {
        commands().on(ID_STRUCTURE, [this] { log.push_back(name_ + " structure"); });
    }
    std::vector<std::string> log;

private:
    std::string name_;
};

TEST(MainFrame, MenusFollowTheLanguageAndTheOpenWindows)
{
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    ui::MainFrame f(mdi_spec());
    EXPECT_EQ(f.menu_titles(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示"}));
    f.add_child(new ResultView("a"));
    EXPECT_EQ(f.menu_titles(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "操作", "ﾓﾃﾞﾗｰ"}));
    for (ui::View* v : f.views()) delete v->parentWidget();   // close every child window
    f.update_commands();
    EXPECT_EQ(f.menu_titles(), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示"}));

    ui::set_language(ui::Language::english);
    ui::MainFrame e(mdi_spec());
    e.add_child(new ResultView("b"));
    EXPECT_EQ(e.menu_titles(), (std::vector<std::string>{"&File", "&Analysis"}));   // no English modeller menu
    EXPECT_EQ(e.action(ui::ID_FILE_NEW)->text(), QString::fromUtf16(u"&New\tCtrl+N"));
}

// Qt's own file dialog speaks the language of the build once the
// application is made: its "Look in:" and its buttons in Japanese under a
// Japanese user interface, in English under an English one.
TEST(Application, QtsOwnDialogsSpeakTheLanguageOfTheBuild)
{
    LanguageGuard guard;
    auto shown = [] {
        QFileDialog d(nullptr, QString(), QString(), QString());
        d.setOption(QFileDialog::DontUseNativeDialog);
        std::string texts;
        if (auto* look = d.findChild<QLabel*>(QStringLiteral("lookInLabel"))) texts += ui::from_q(look->text()).value_or("?");
        for (QAbstractButton* b : d.findChildren<QDialogButtonBox*>().value(0)->buttons())
            texts += "|" + ui::from_q(b->text()).value_or("?");
        return texts;
    };
    const std::string title = ui::app_title();
    int argc = 1;
    char name[] = "frame_test";
    char* argv[] = {name, nullptr};
    for (const ui::Language lang : {ui::Language::japanese, ui::Language::english}) {
        ui::set_language(lang);
        ui::Application app(argc, argv, "frame_test");
        const std::string texts = shown();
        SCOPED_TRACE(texts);
        if (lang == ui::Language::english) {
            EXPECT_EQ(texts, "Look in:|&Open|Cancel");
        } else {
            EXPECT_TRUE(ui_test::contains_japanese(texts));
            EXPECT_EQ(texts.find("Look in"), std::string::npos);
            EXPECT_EQ(texts.find("Cancel"), std::string::npos);
        }
    }
    ui::set_app_title(title);
}

TEST(MainFrame, PromptsGiveStatusTipsAndToolTips)
{
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    ui::MainFrame f(mdi_spec());
    QAction* start = f.action(ID_START);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->statusTip(), QString::fromUtf16(u"動的解析を始める（最初はここから始める）"));
    EXPECT_EQ(start->toolTip(), QString::fromUtf16(u"動的解析の開始"));
    // A toolbar button on no menu takes its tool tip as its text.
    ASSERT_NE(f.action(32787), nullptr);
    EXPECT_EQ(f.action(32787)->text(), QString::fromUtf16(u"制御パネルの表示"));
    // English prompt missing: the Japanese one stands in.
    ui::set_language(ui::Language::english);
    ui::MainFrame e(mdi_spec());
    EXPECT_EQ(e.action(ID_STOP)->toolTip(), QString::fromUtf16(u"動的解析の中断"));
    EXPECT_EQ(e.action(ID_START)->toolTip(), QString::fromUtf16(u"Start"));

    const QList<QToolBar*> bars = f.findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    int separators = 0, buttons = 0;
    for (QAction* a : bars[0]->actions()) (a->isSeparator() ? separators : buttons)++;
    EXPECT_EQ(separators, 2);
    EXPECT_EQ(buttons, 5);
}

TEST(MainFrame, RoutingGoesToTheActiveViewThenFrameThenApplication)
{
    ui::MainFrame f(mdi_spec());
    auto* a = new ResultView("a");
    auto* b = new ResultView("b");
    f.add_child(a);
    f.add_child(b);
    std::vector<std::string> frame_log;
    f.commands().on(ID_STRUCTURE, [&] { frame_log.push_back("frame structure"); });
    f.commands().on(ID_START, [&] { frame_log.push_back("frame start"); });

    EXPECT_EQ(f.active_view(), b);
    EXPECT_TRUE(f.run_command(ID_STRUCTURE));
    f.activate(a);
    EXPECT_EQ(f.active_view(), a);
    EXPECT_TRUE(f.run_command(ID_STRUCTURE));
    EXPECT_TRUE(f.run_command(ID_START));     // no view handles it
    EXPECT_FALSE(f.run_command(ID_STOP));     // nobody handles it
    EXPECT_EQ(a->log, (std::vector<std::string>{"a structure"}));
    EXPECT_EQ(b->log, (std::vector<std::string>{"b structure"}));
    EXPECT_EQ(frame_log, (std::vector<std::string>{"frame start"}));

    f.update_commands();
    EXPECT_TRUE(f.action(ID_START)->isEnabled());
    EXPECT_FALSE(f.action(ID_STOP)->isEnabled());   // no handler: disabled
}

TEST(MainFrame, UpdateHandlersCheckAndDisable)
{
    ui::MainFrame f(mdi_spec());
    auto* v = new ResultView("v");
    f.add_child(v);
    int state = 0;   // 0 idle, 1 computing
    int starts = 0;
    f.commands().on(ID_START, [&] { ++starts; state = 1; });
    f.commands().on_update(ID_START, [&](ui::CommandUI& u) { u.enabled = state == 0; });
    v->commands().on(ID_STOP, [&] { state = 0; });
    v->commands().on_update(ID_STOP, [&](ui::CommandUI& u) { u.check = state == 1; u.enabled = state == 1; });
    v->commands().on(ID_SOLID, [] {});

    f.update_commands();
    EXPECT_TRUE(f.action(ID_START)->isEnabled());
    EXPECT_FALSE(f.action(ID_STOP)->isEnabled());
    EXPECT_FALSE(f.action(ID_SOLID)->isEnabled());   // grayed in the table whatever the handlers say
    EXPECT_FALSE(f.run_command(ID_SOLID));

    EXPECT_TRUE(f.run_command(ID_START));
    EXPECT_FALSE(f.run_command(ID_START));   // disabled while computing
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(f.action(ID_START)->isEnabled());
    EXPECT_TRUE(f.action(ID_STOP)->isEnabled());
    EXPECT_TRUE(f.action(ID_STOP)->isChecked());
}

TEST(MainFrame, AcceleratorsGiveTheirCommands)
{
    ui::MainFrame f(mdi_spec());
    int starts = 0;
    f.commands().on(ID_START, [&] { ++starts; });
    int fired = 0;
    for (QAction* a : f.actions()) {
        if (a->shortcut() == QKeySequence(Qt::Key_F5)) {
            a->trigger();
            ++fired;
        }
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(starts, 1);
}

TEST(MainFrame, StandardCommands)
{
    ui::MainFrame f(mdi_spec());
    f.show();
    f.set_view_factory([] { return new ResultView("new"); });
    EXPECT_TRUE(f.toolbar_visible());
    EXPECT_EQ(f.command_state(ui::ID_VIEW_TOOLBAR).check, 1);
    EXPECT_TRUE(f.run_command(ui::ID_VIEW_TOOLBAR));
    EXPECT_FALSE(f.toolbar_visible());
    EXPECT_EQ(f.command_state(ui::ID_VIEW_TOOLBAR).check, 0);
    EXPECT_TRUE(f.run_command(ui::ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(f.status_bar_visible());

    EXPECT_TRUE(f.views().empty());
    EXPECT_FALSE(f.command_state(ui::ID_FILE_PRINT).enabled);   // nothing to print
    EXPECT_TRUE(f.run_command(ui::ID_FILE_NEW));
    EXPECT_TRUE(f.run_command(ui::ID_FILE_NEW));
    EXPECT_EQ(f.views().size(), 2u);
    EXPECT_TRUE(f.run_command(ui::ID_WINDOW_TILE_HORZ));
    EXPECT_TRUE(f.run_command(ui::ID_WINDOW_CASCADE));
    EXPECT_TRUE(f.command_state(ui::ID_FILE_PRINT).enabled);
    f.close();
}

// Cascade: a window alone fills the client area; several stand one title
// bar apart, the active one on top and still nearly as large.
TEST(MainFrame, CascadeKeepsTheWindowsUsable)
{
    ui::MainFrame f(mdi_spec());
    f.resize(1000, 700);
    f.show();
    f.set_view_factory([] { return new ResultView("new"); });
    ASSERT_TRUE(f.run_command(ui::ID_FILE_NEW));
    auto* area = f.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const QSize client = area->viewport()->size();
    ASSERT_TRUE(f.run_command(ui::ID_WINDOW_CASCADE));
    QMdiSubWindow* one = area->subWindowList().front();
    EXPECT_EQ(one->geometry(), QRect(QPoint(0, 0), client));
    ASSERT_TRUE(f.run_command(ui::ID_FILE_NEW));
    ASSERT_TRUE(f.run_command(ui::ID_FILE_NEW));
    ASSERT_TRUE(f.run_command(ui::ID_WINDOW_CASCADE));
    const QList<QMdiSubWindow*> three = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(three.size(), 3);
    const int step = three[1]->geometry().x() - three[0]->geometry().x();
    EXPECT_GT(step, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(three[i]->geometry().topLeft(), QPoint(i * step, i * step));
        EXPECT_EQ(three[i]->size(), client - QSize(2 * step, 2 * step));
    }
    EXPECT_EQ(area->activeSubWindow(), three.back());
    f.close();
}

// One command under two captions in one menu (the print preview of the
// file menu, the graph output of the window menu): each item shows its own
// caption, both run the command, and both follow its update handler.
TEST(MainFrame, ACommandTwiceInTheMenuKeepsEachCaption)
{
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    const ui::MenuLine menu[] = {
        {K::popup, 0, "ﾌｧｲﾙ", "&File"},
        {K::item, ui::ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ", "Print Pre&view"},
        {K::end},
        {K::popup, 0, "画面", "&Window"},
        {K::popup, 0, "図形出力", "Output of Graph"},
        {K::item, ui::ID_FILE_PRINT_PREVIEW, "図形出力", "Output of Graph"},
        {K::end},
        {K::end},
    };
    ui::FrameSpec spec = mdi_spec();
    spec.mdi = false;
    spec.menu = menu;
    spec.child_menu = {};
    ui::MainFrame f(spec);
    auto* v = new ResultView("only");
    f.set_view(v);
    int runs = 0;
    bool allowed = true;
    v->commands().on(ui::ID_FILE_PRINT_PREVIEW, [&] { ++runs; });
    v->commands().on_update(ui::ID_FILE_PRINT_PREVIEW, [&](ui::CommandUI& u) { u.enabled = allowed; });

    std::vector<QAction*> items;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->menu()) collect(a->menu()->actions());
            else if (!a->isSeparator()) items.push_back(a);
        }
    };
    collect(f.menuBar()->actions());
    std::vector<QString> captions;
    for (QAction* a : items) captions.push_back(a->text());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(std::find(captions.begin(), captions.end(), QString::fromUtf16(u"印刷ﾌﾟﾚﾋﾞｭｰ")), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), QString::fromUtf16(u"図形出力")), captions.end());
    f.update_commands();   // as a menu does before it opens
    for (QAction* a : items) a->trigger();
    EXPECT_EQ(runs, 2);
    allowed = false;
    f.update_commands();
    for (QAction* a : items) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST(MainFrame, SingleViewFrame)
{
    ui::FrameSpec spec = mdi_spec();
    spec.mdi = false;
    spec.child_menu = {};
    spec.status_bar = false;   // a frame without a status bar: its toggle is disabled
    ui::MainFrame f(spec);
    auto* v = new ResultView("only");
    f.set_view(v);
    EXPECT_EQ(f.active_view(), v);
    EXPECT_EQ(f.views().size(), 1u);
    EXPECT_TRUE(f.run_command(ID_STRUCTURE));
    EXPECT_EQ(v->log, (std::vector<std::string>{"only structure"}));
    EXPECT_FALSE(f.command_state(ui::ID_WINDOW_TILE_HORZ).enabled);   // no child windows to tile
    EXPECT_FALSE(f.command_state(ui::ID_FILE_NEW).enabled);
    EXPECT_FALSE(f.command_state(ui::ID_VIEW_STATUS_BAR).enabled);
    EXPECT_EQ(f.status_text(0), "");
}

TEST(MainFrame, StatusPanesAndTitle)
{
    ui::MainFrame f(mdi_spec());
    EXPECT_EQ(f.title(), "VARDO");
    f.set_title("VARDO Ver.4.10 - 骨組.ctl");
    EXPECT_EQ(f.title(), "VARDO Ver.4.10 - 骨組.ctl");
    f.set_status_text(0, " No Window Title ");
    f.set_status_text(2, "NUM");
    f.set_status_text(9, "ignored");
    EXPECT_EQ(f.status_text(0), " No Window Title ");
    EXPECT_EQ(f.status_text(3), "SCRL");
    EXPECT_EQ(f.status_text(9), "");
}

TEST(MainFrame, CloseRefusedWhileAViewRefuses)
{
    class Busy : public ui::View {
    public:
        bool can_close() override { return !computing; }
        bool computing = true;
    };
    ui::MainFrame f(mdi_spec());
    f.show();
    auto* v = new Busy;
    f.add_child(v);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    v->computing = false;
    bool asked = false;
    f.on_close([&] { asked = true; return true; });
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(asked);
}

// The close box while modal dialogs run over the frame (Reportgen's menu,
// a message box over a dialog): each is cancelled, the innermost first,
// then the frame closes as Exit closes it, asking first; a refusal keeps
// the frame open, and a dialog that will not close keeps it too.
TEST(MainFrame, CloseBoxCancelsTheModalDialogsThenCloses)
{
    class Stubborn : public ui::Dialog {
    public:
        Stubborn() : ui::Dialog(102, "stubborn") {}
        void on_cancel() override {}   // Escape and Cancel keep it
    };
    ui::MainFrame f(mdi_spec());
    bool allow = false;
    int asked = 0;
    f.on_close([&] {
        ++asked;
        return allow;
    });
    f.show();
    ui::Dialog outer(100, "outer"), inner(101, "inner");
    outer.ok_cancel();
    inner.ok_cancel();
    std::vector<std::string> ended;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { f.close_box(); });
            ended.push_back("inner " + std::to_string(inner.do_modal()));
        });
        ended.push_back("outer " + std::to_string(outer.do_modal()));
    });
    ASSERT_TRUE(ui_test::pump_until([&] { return asked == 1; }));
    EXPECT_EQ(ended, (std::vector<std::string>{"inner 2", "outer 2"}));   // IDCANCEL each
    EXPECT_TRUE(f.isVisible());

    Stubborn stubborn;
    bool closed_over_it = true;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            f.close_box();
            ui_test::pump_for(20);
            closed_over_it = !f.isVisible();
            stubborn.end(ui::IDOK);
        });
        stubborn.do_modal();
    });
    ui_test::pump_for(100);
    EXPECT_FALSE(closed_over_it);
    EXPECT_EQ(asked, 1);

    allow = true;
    f.close_box();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(f.isVisible());
}

// A box of a program's start-up, before the event loop shows the frame:
// the frame comes up behind it, and its close box ends the program there
// and then: the box goes, the frame closes, and run() does not show it
// again.
TEST(MainFrame, AFrameClosedOverAStartUpBoxStaysClosed)
{
    ui::MainFrame f(mdi_spec());
    ASSERT_FALSE(f.isVisible());
    ui::WindowAsker real;
    ui::Asker* before = ui::set_asker(&real);
    bool shown_behind = false;
    QTimer::singleShot(0, [&] {
        shown_behind = f.isVisible();
        f.close_box();
    });
    const int answer = ui::message_box("start-up");
    ui::set_asker(before);
    EXPECT_TRUE(shown_behind);
    EXPECT_EQ(answer, ui::IDOK);   // closed without a button: its only one
    ASSERT_TRUE(ui_test::pump_until([&] { return f.closed(); }));
    EXPECT_FALSE(f.isVisible());
    int argc = 1;
    char name[] = "frame_test";
    char* argv[] = {name, nullptr};
    ui::Application app(argc, argv, "frame_test");
    EXPECT_EQ(app.run(f, "frame_test"), 0);
    EXPECT_FALSE(f.isVisible());
}

// The frame closes the modeless dialogs made over it or, made without a
// parent, over the program's main frame (the latest frame): one that
// refuses its own close box included; a refused close leaves them open.
TEST(MainFrame, ClosingTheFrameClosesItsModelessDialogs)
{
    class Panel : public ui::Dialog {
    public:
        Panel() : ui::Dialog(139, "panel") {}
        void on_cancel() override {}   // Escape and the close box keep it
    };
    ui::MainFrame f(mdi_spec());
    f.show();
    EXPECT_EQ(ui::main_frame(), &f);
    Panel loose, over;
    loose.create(nullptr);
    over.create(&f);
    ui::Dialog closed(140, "closed");
    closed.create(nullptr);
    closed.destroy();
    EXPECT_FALSE(loose.close());
    EXPECT_TRUE(loose.isVisible());
    EXPECT_EQ(f.open_modeless(), (std::vector<ui::Dialog*>{&loose, &over}));

    f.on_close([] { return false; });
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(loose.is_open());
    f.on_close({});
    EXPECT_TRUE(f.close());
    for (Panel* d : {&loose, &over}) {
        EXPECT_FALSE(d->is_open());
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_TRUE(f.open_modeless().empty());
    // Gone before the frame: the frame forgets it.
    {
        Panel brief;
        brief.create(nullptr);
    }
    EXPECT_TRUE(f.open_modeless().empty());
}

TEST(PopupMenu, ItemsWithTheirStatesAndTheChosenCommand)
{
    LanguageGuard guard;
    ui::set_language(ui::Language::japanese);
    const ui::MenuLine menu[] = {
        {K::popup, 0, "", ""},
        {K::item, 32780, "ﾌﾟﾛﾊﾟﾃｨ", "Properties of Window"},
        {K::separator},
        {K::popup, 0, "地震波と変位", "Waves"},
        {K::item, 32777, "X方向入力地震波", "Earthquake wave of X direction"},
        {K::end},
        {K::item, 32787, "制御画面", "Control Window"},
        {K::end},
    };
    ui::CommandMap view;
    bool computing = true;
    view.on(32780, [] {});
    view.on(32777, [] {});
    view.on_update(32777, [&](ui::CommandUI& u) { u.enabled = !computing; });
    ui::ScriptedAsker script;
    script.answer_popup(32777);   // disabled now: nothing chosen
    script.answer_popup(32780);
    ui::View owner;
    EXPECT_EQ(ui::track_popup_menu(menu, &owner, {10, 20}, {&view}), 0);
    EXPECT_EQ(ui::track_popup_menu(menu, &owner, {10, 20}, {&view}), 32780);
    ASSERT_EQ(script.popups().size(), 2u);
    const auto& items = script.popups()[0];
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].caption, "ﾌﾟﾛﾊﾟﾃｨ");
    EXPECT_TRUE(items[0].enabled);
    EXPECT_EQ(items[2].kind, ui::MenuKind::popup);
    EXPECT_EQ(items[2].caption, "地震波と変位");
    EXPECT_FALSE(items[3].enabled);   // its update handler says so
    EXPECT_FALSE(items[5].enabled);   // 32787 has no handler
}

TEST(View, DrawingOutsideThePaintLandsOnTheBackingImage)
{
    class Plain : public ui::View {
    public:
        void on_draw(ui::DC& dc) override
        {
            ++draws;
            dc.fill_rect({0, 0, 10, 10}, {ui::BrushStyle::solid, ui::rgb(0, 0, 255)});
        }
        int draws = 0;
    };
    ui::MainFrame f(mdi_spec());
    auto* v = new Plain;
    f.add_child(v);
    f.show();
    ASSERT_TRUE(ui_test::pump_until([&] { return v->draws > 0; }));
    EXPECT_EQ(v->backing().pixel(5, 5), qRgb(0, 0, 255));
    {
        auto dc = v->get_dc();
        dc->set_rop2(ui::R2_XORPEN);
        dc->select(ui::Pen{ui::PenStyle::solid, 1, ui::rgb(255, 255, 255)});
        dc->move_to(0, 20);
        dc->line_to(30, 20);
    }
    EXPECT_EQ(v->backing().pixel(5, 20), qRgb(0, 0, 0));   // white XOR white
    const int draws = v->draws;
    ui_test::pump_for(30);
    EXPECT_EQ(v->draws, draws);   // a repaint shows the image, it does not redraw it
    v->invalidate();
    ASSERT_TRUE(ui_test::pump_until([&] { return v->draws > draws; }));
    EXPECT_EQ(v->backing().pixel(5, 20), qRgb(255, 255, 255));
}

TEST(View, PrintCommandPrintsTheActiveViewToPdf)
{
    class Drawn : public ui::View {
    public:
        void on_print(ui::DC& dc, ui::PrintInfo& info) override
        {
            ++printed;
            page = info.draw_rect;
            dc.text_out(0, 0, "印刷");
        }
        int printed = 0;
        ui::Rect page;
    };
    ui::MainFrame f(mdi_spec());
    auto* v = new Drawn;
    f.add_child(v, "  解析画面 ");   // window titles carry blanks the file name does not
    const auto dir = testkit::scratch();
    // On a machine with a printer the print dialog is asked instead.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    ui::ScriptedAsker script;
    script.answer_file((dir / "view.pdf").string());
    EXPECT_TRUE(f.run_command(ui::ID_FILE_PRINT));
    ASSERT_EQ(script.file_requests().size(), 1u);
    EXPECT_EQ(script.file_requests()[0].name, "解析画面.pdf");
    EXPECT_EQ(v->printed, 1);
    EXPECT_GT(v->page.width(), 1000);
    EXPECT_TRUE(std::filesystem::exists(dir / "view.pdf"));
}

}  // namespace
