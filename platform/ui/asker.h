// platform/ui/asker.h, namespace ui
// Every question the programs put to the user goes through one asker:
// message boxes, modal dialogs, file dialogs and the colour dialog. The
// window asker shows them; a test installs a ScriptedAsker that says which
// button the next box gets and what a dialog does, and reads back what was
// shown, so commands run headless.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/commands.h"
#include "platform/ui/dc.h"

class QPrinter;
class QWidget;

namespace ui {

class Dialog;

// Buttons and icons of a message box, and the answers.
enum MessageFlags : unsigned {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5,
    MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};
enum Answer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The first button of a button set (what Enter gives without DEFBUTTON2).
int first_button(unsigned flags);
// The answers a button set can give.
std::vector<int> buttons_of(unsigned flags);

// A file to open or save. Texts are CP932. `filter` lists pairs of
// description and patterns separated by '|' ("Wave file (*.dat)|*.dat|All
// files (*.*)|*.*|"); `default_ext` (without the dot) is added to a typed
// name that has none. Saving never requires the file to exist.
struct FileRequest {
    bool save = false;
    std::string title;
    std::string folder;
    std::string name;
    std::string filter;
    std::string default_ext;
};

// A popup menu at a point of a window, its items resolved for the current
// language and their states (popups nest with their `end` lines).
struct PopupItem {
    MenuKind kind = MenuKind::item;
    int id = 0;
    std::string caption;
    bool enabled = true;
    bool checked = false;
};
struct PopupRequest {
    std::vector<PopupItem> items;
    QWidget* owner = nullptr;
    Point at;   // in the owner's coordinates
};

class Asker {
public:
    virtual ~Asker() = default;
    // A message box; the answer (IDOK, IDYES, ...).
    virtual int message(std::string_view text, std::string_view caption, unsigned flags) = 0;
    // Runs a modal dialog; its end code.
    virtual int dialog(Dialog& d) = 0;
    // The chosen path (CP932); nothing when cancelled.
    virtual std::optional<std::string> file(const FileRequest& request) = 0;
    // The chosen colour; nothing when cancelled.
    virtual std::optional<Colour> colour(Colour initial) = 0;
    // The print dialog for `printer`; false when cancelled.
    virtual bool print_dialog(QPrinter& printer) = 0;
    // The print preview window; `paint` draws the pages on the printer it
    // is given and returns how many it drew.
    virtual void preview(std::string_view title, const std::function<int(QPrinter&)>& paint) = 0;
    // A popup menu; the command chosen, 0 when none.
    virtual int popup(const PopupRequest& request) = 0;
};

// The asker in force: the installed one, else the window asker.
Asker& asker();
// Installs `a` (nullptr: the window asker again); returns the one before.
Asker* set_asker(Asker* a);

// The application's title, the caption of message boxes that name none.
const std::string& app_title();
void set_app_title(std::string_view cp932);

// A message box through the asker with the application's title as caption
// unless one is given.
int message_box(std::string_view text, unsigned flags = MB_OK, std::string_view caption = {});

// The asker that shows real windows (Qt message boxes and dialogs).
class WindowAsker : public Asker {
public:
    int message(std::string_view text, std::string_view caption, unsigned flags) override;
    int dialog(Dialog& d) override;
    std::optional<std::string> file(const FileRequest& request) override;
    std::optional<Colour> colour(Colour initial) override;
    bool print_dialog(QPrinter& printer) override;
    void preview(std::string_view title, const std::function<int(QPrinter&)>& paint) override;
    int popup(const PopupRequest& request) override;
};

// What a scripted asker does with a fault of its script: a question it has
// no answer for, or answers left unused when it goes. The test programs
// install one that fails the running test; without one the message goes to
// the standard error and the program aborts, so no fault passes unseen.
using ScriptFault = void (*)(const std::string& what);
// Installs `report` (nullptr: the aborting one again); returns the one before.
ScriptFault set_script_fault(ScriptFault report);

// The asker of tests. Installed for its lifetime (the asker before comes
// back when it goes). Answers are taken in order per kind. A question
// without a scripted answer is a fault of the script, reported when it is
// asked; it gets the first button, a cancelled dialog, no file, no colour
// or no command, and counts as unscripted. Answers still unused when the
// asker goes are a fault too, reported by its destructor: a test states
// every question its commands ask, no more and no fewer. Previews need no
// answer.
class ScriptedAsker : public Asker {
public:
    enum class Kind { message, dialog, file, colour, print, preview, popup };
    struct Shown {
        Kind kind = Kind::message;
        std::string text;      // message text, dialog caption, file title
        std::string caption;   // message caption
        unsigned flags = 0;
        int answer = 0;
        bool scripted = true;
    };

    ScriptedAsker();
    ~ScriptedAsker() override;
    ScriptedAsker(const ScriptedAsker&) = delete;
    ScriptedAsker& operator=(const ScriptedAsker&) = delete;

    // The next message box gets `button`.
    void answer(int button) { messages_.push_back(button); }
    // The next dialog: the script sets its controls and presses its buttons
    // (Dialog::press). The dialog's end code is the answer when a press
    // ended it, else what the script returns.
    void answer_dialog(std::function<int(Dialog&)> script) { dialogs_.push_back(std::move(script)); }
    // The next file dialog returns `path` (CP932); nothing: cancelled.
    void answer_file(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void answer_colour(std::optional<Colour> c) { colours_.push_back(c); }
    // The next print dialog is confirmed (true) or cancelled.
    void answer_print(bool ok) { prints_.push_back(ok); }
    // The next popup menu chooses command `id` (0: none); a disabled or
    // absent item chooses nothing.
    void answer_popup(int id) { popups_.push_back(id); }
    // The items of the popup menus shown, in order.
    const std::vector<std::vector<PopupItem>>& popups() const { return popups_shown_; }
    // Pages a preview drew, per preview shown (rendered to a scratch file).
    const std::vector<int>& preview_pages() const { return preview_pages_; }

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> messages() const;
    // The requests of the file dialogs shown.
    const std::vector<FileRequest>& file_requests() const { return file_requests_; }
    int unscripted() const;
    // Answers scripted but not used.
    std::size_t pending() const
    {
        return messages_.size() + dialogs_.size() + files_.size() + colours_.size() + prints_.size() +
               popups_.size();
    }
    void clear() { shown_.clear(); file_requests_.clear(); }

    int message(std::string_view text, std::string_view caption, unsigned flags) override;
    int dialog(Dialog& d) override;
    std::optional<std::string> file(const FileRequest& request) override;
    std::optional<Colour> colour(Colour initial) override;
    bool print_dialog(QPrinter& printer) override;
    void preview(std::string_view title, const std::function<int(QPrinter&)>& paint) override;
    int popup(const PopupRequest& request) override;

private:
    Asker* before_ = nullptr;
    std::deque<int> messages_;
    std::deque<std::function<int(Dialog&)>> dialogs_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<Colour>> colours_;
    std::deque<bool> prints_;
    std::deque<int> popups_;
    std::vector<std::vector<PopupItem>> popups_shown_;
    std::vector<int> preview_pages_;
    std::vector<Shown> shown_;
    std::vector<FileRequest> file_requests_;
};

}  // namespace ui
