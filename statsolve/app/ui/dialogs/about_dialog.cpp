// statsolve/app/ui/dialogs/about_dialog.cpp, namespace statsolve::app
#include "statsolve/app/ui/dialogs/about_dialog.h"

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace statsolve::app {

// Captions are picked once, during construction, so a dialog built before a language change keeps
// its old texts; the name and OK ignore the language.
AboutDialog::AboutDialog() : ui::Dialog(100, ui::pick("バージョン情報", "About Statsolve"))
{
    label("VARDO Statsolve");
    next_row();
    label(ui::pick("立体骨組の静的解析（増分解析・線形座屈解析）",
                   "Static analysis of 3-D frames (incremental and linear buckling)"));
    next_row();
    button(ui::IDOK, "OK");
}

}  // namespace statsolve::app
