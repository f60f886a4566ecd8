// platform/ui/asker.cpp
#include "platform/ui/asker.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QColorDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "platform/text/text.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/screenshot.h"

namespace ui {
namespace {

// Null stands for the window asker. The pointer owns nothing, so an installed asker has to outlive
// its installation; ScriptedAsker sees to this by putting the one before it back in its
// destructor.
Asker* installed = nullptr;

// The title is built on the first call, so it is ready even for a caller that runs while other
// globals are still being set up.
std::string& title_store()
{
    static std::string title = "VARDO";
    return title;
}

// A box or dialog of a program's start-up, asked before the event loop
// shows the main frame, comes up over that frame: the program's window is
// on the screen behind it, so that the close box of the frame ends the
// program (MainFrame::close_box) rather than the box being all there is to
// close and the frame turning up after it. A frame the user closed stays
// closed; while pictures are taken nothing is shown early.
void show_main_frame_first()
{
    if (screenshot::requested()) return;
    MainFrame* f = main_frame();
    if (f && !f->isVisible() && !f->closed()) f->show();
}

}  // namespace

// Valid for any flags, because buttons_of never returns an empty list.
int first_button(unsigned flags) { return buttons_of(flags).front(); }

// Only the low four bits choose the set: MB_YESNO | MB_ICONQUESTION is 0x24, and 0x24 & 0x0F is 4,
// giving Yes and No. Values without a case of their own give a lone OK. The order counts: the
// first entry is the default answer, and MB_DEFBUTTON2 refers to the second.
std::vector<int> buttons_of(unsigned flags)
{
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

Asker& asker()
{
    static WindowAsker window_asker;
    return installed ? *installed : window_asker;
}

// A returned nullptr means the window asker was in force; passing the returned value back in
// restores that state, so installations can nest if they are undone in reverse order.
Asker* set_asker(Asker* a) { return std::exchange(installed, a); }

const std::string& app_title() { return title_store(); }
void set_app_title(std::string_view cp932) { title_store() = std::string(cp932); }

int message_box(std::string_view text, unsigned flags, std::string_view caption)
{
    // An empty caption always becomes the application title, so a box without a caption cannot be
    // asked for here.
    return asker().message(text, caption.empty() ? std::string_view(app_title()) : caption, flags);
}

// ------------------------------------------------------------ WindowAsker

int WindowAsker::message(std::string_view text, std::string_view caption, unsigned flags)
{
    show_main_frame_first();
    QMessageBox box;
    box.setWindowTitle(to_q(caption));
    box.setText(to_q(text));
    // The icon bits form one number, not separate flags: MB_ICONEXCLAMATION (0x30) has the bits of
    // both STOP and QUESTION, so the masked value is compared whole.
    switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Button {
        int answer;
        QMessageBox::StandardButton q;
    };
    // Used in both directions: from our answer to the Qt button when the box is filled, and from
    // the button exec() reports back to our answer. A new answer code needs a row here, or its
    // button is never added.
    static const Button map[] = {
        {IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
        {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
        {IDNO, QMessageBox::No},
    };
    const std::vector<int> answers = buttons_of(flags);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        for (const Button& b : map) {
            if (b.answer != answers[i]) continue;
            QPushButton* pb = box.addButton(b.q);
            // With MB_YESNOCANCEL | MB_DEFBUTTON2 the index wanted is 1, so No becomes the default
            // button; without the flag it is index 0, Yes.
            if (i == ((flags & MB_DEFBUTTON2) ? 1u : 0u)) box.setDefaultButton(pb);
        }
    }
    const int r = box.exec();
    for (const Button& b : map)
        if (b.q == r) return b.answer;
    // Closed without a button: Cancel where there is one, else the only one.
    for (int a : answers)
        if (a == IDCANCEL) return IDCANCEL;
    return answers.front();
}

int WindowAsker::dialog(Dialog& d)
{
    show_main_frame_first();
    d.begin_modal();
    // begin_modal can already end the dialog; then no window opens and its code is returned at
    // once. On both paths the answer is result_code(), not what exec() returns.
    if (d.ended()) return d.result_code();
    d.exec();
    return d.result_code();
}

namespace {

// "desc|pats|desc|pats|" -> Qt's "desc (pat pat)" entries.
QStringList name_filters(std::string_view filter)
{
    QStringList out;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < filter.size()) {
        // '|' (7C) can be the trail byte of a double-byte character, so a plain search could split
        // a description in the middle of a character.
        const std::size_t bar = text::find_byte(filter, '|', start);
        const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
        parts.emplace_back(filter.substr(start, end - start));
        // After a closing '|' start equals the size and the loop ends, so no empty last part is
        // added.
        start = end + 1;
    }
    // A description left without patterns at the end is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = to_q(parts[i]).trimmed();
        const qsizetype paren = desc.lastIndexOf(QLatin1Char('('));
        // The patterns are appended in parentheses below, so a list already in the description
        // would show twice. A description that is nothing but a parenthesis is kept, as cutting it
        // would leave no name.
        if (paren > 0 && desc.endsWith(QLatin1Char(')'))) desc = desc.left(paren).trimmed();
        QString pats = to_q(parts[i + 1]);
        pats.replace(QLatin1Char(';'), QLatin1Char(' '));
        // As a wildcard "*.*" demands a dot in the name; "*" also matches files without an
        // extension.
        if (pats.trimmed() == QLatin1String("*.*")) pats = QStringLiteral(u"*");
        out << desc + QStringLiteral(u" (") + pats + QLatin1Char(')');
    }
    return out;
}

}  // namespace

std::optional<std::string> WindowAsker::file(const FileRequest& request)
{
    QFileDialog dlg;
    dlg.setWindowTitle(to_q(request.title));
    dlg.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Folder and name may come from blank-padded fields; the padding must not become part of the
    // path.
    if (!request.folder.empty()) dlg.setDirectory(to_q(text::rtrim(request.folder)));
    if (!request.name.empty()) dlg.selectFile(to_q(text::rtrim(request.name)));
    const QStringList filters = name_filters(request.filter);
    if (!filters.isEmpty()) dlg.setNameFilters(filters);
    if (!request.default_ext.empty()) dlg.setDefaultSuffix(to_q(request.default_ext));
    // A chosen name with no CP932 form cannot be handed back, so the user is told and the same
    // dialog runs again. Cancelling leaves the loop with nothing.
    while (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        if (auto path = from_q(dlg.selectedFiles().front())) return path;
        message_box(pick("このファイル名はシフトJISで表せない文字を含むため使用できません。",
                         "This file name holds characters that Shift-JIS cannot represent; choose another."),
                    MB_OK | MB_ICONEXCLAMATION);
    }
    return std::nullopt;
}

std::optional<Colour> WindowAsker::colour(Colour initial)
{
    const QColor c = QColorDialog::getColor(QColor(red_of(initial), green_of(initial), blue_of(initial)));
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return rgb(c.red(), c.green(), c.blue());
}

bool WindowAsker::print_dialog(QPrinter& printer)
{
    QPrintDialog dlg(&printer);
    return dlg.exec() == QDialog::Accepted;
}

void WindowAsker::preview(std::string_view title, const std::function<int(QPrinter&)>& paint)
{
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the preview's print writes a PDF file: proposed in
    // the program's print folder, not in the home folder.
    if (const std::string pdf = proposed_pdf(title); !pdf.empty() && QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(to_q(pdf));
    QPrintPreviewDialog dlg(&printer);
    dlg.setWindowTitle(to_q(title));
    // Qt emits this signal whenever the preview has to be drawn anew, so `paint` can run several
    // times and must draw the whole document each time; its page count is not used here. Capturing
    // it by reference holds because exec() returns before `paint` goes out of scope.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&paint](QPrinter* p) { paint(*p); });
    dlg.exec();
}

int WindowAsker::popup(const PopupRequest& request)
{
    QMenu root;
    // The last entry is the menu being filled. Popup "A", item 1, end, item 2 puts item 1 in A and
    // item 2 in the root. Submenus belong to their parent menu, so nothing is deleted here.
    std::vector<QMenu*> stack{&root};
    for (const PopupItem& item : request.items) {
        switch (item.kind) {
        case MenuKind::popup: stack.push_back(stack.back()->addMenu(to_q(item.caption))); break;
        case MenuKind::end:
            // A surplus `end` is ignored: the root must stay on the stack, or back() would have
            // nothing to return.
            if (stack.size() > 1) stack.pop_back();
            break;
        case MenuKind::separator: stack.back()->addSeparator(); break;
        case MenuKind::item: {
            QAction* a = stack.back()->addAction(to_q(item.caption));
            // The id travels with the action and is read back after exec(). An item with id 0
            // could not be told from no choice.
            a->setData(item.id);
            a->setEnabled(item.enabled);
            a->setCheckable(item.checked);
            a->setChecked(item.checked);
            break;
        }
        }
    }
    // Without an owner the point is taken as screen coordinates.
    const QPoint at = request.owner ? request.owner->mapToGlobal(QPoint(request.at.x, request.at.y))
                                    : QPoint(request.at.x, request.at.y);
    QAction* chosen = root.exec(at);
    return chosen ? chosen->data().toInt() : 0;
}

// ---------------------------------------------------------- ScriptedAsker

namespace {

// The next scripted answer of a kind into `out`; false when none is left.
template <class T>
bool take(std::deque<T>& answers, T& out)
{
    if (answers.empty()) return false;
    out = std::move(answers.front());
    answers.pop_front();
    return true;
}

}  // namespace

namespace {

ScriptFault fault_report = nullptr;

// An installed reporter may return; the asker then carries on with the default answer. Without one
// the program ends here.
void report_fault(const std::string& what)
{
    if (fault_report) {
        fault_report(what);
        return;
    }
    std::fprintf(stderr, "scripted asker: %s\n", what.c_str());
    std::abort();
}

// "the message box "text"" and the like, for a fault's message.
std::string no_answer_for(const char* what, std::string_view text)
{
    std::string out = std::string("no scripted answer for ") + what;
    if (!text.empty()) out += " \"" + std::string(text) + "\"";
    return out;
}

}  // namespace

ScriptFault set_script_fault(ScriptFault report) { return std::exchange(fault_report, report); }

// Members after before_ do not exist yet when this object is installed; that works because
// set_asker only stores the pointer.
ScriptedAsker::ScriptedAsker() : before_(set_asker(this)) {}

ScriptedAsker::~ScriptedAsker()
{
    // Restored before any fault is reported, so a question asked by the reporter does not reach
    // this dying object.
    set_asker(before_);
    if (pending() == 0) return;
    std::string what = "scripted answers left unused:";
    // Only kinds with something left are named: "scripted answers left unused: 2 message box(es) 1
    // popup menu(s)".
    const auto add = [&what](std::size_t n, const char* kind) {
        if (n > 0) what += " " + std::to_string(n) + " " + kind;
    };
    add(messages_.size(), "message box(es)");
    add(dialogs_.size(), "dialog(s)");
    add(files_.size(), "file dialog(s)");
    add(colours_.size(), "colour dialog(s)");
    add(prints_.size(), "print dialog(s)");
    add(popups_.size(), "popup menu(s)");
    report_fault(what);
}

std::vector<std::string> ScriptedAsker::messages() const
{
    std::vector<std::string> out;
    for (const Shown& s : shown_)
        if (s.kind == Kind::message) out.push_back(s.text);
    return out;
}

int ScriptedAsker::unscripted() const
{
    int n = 0;
    for (const Shown& s : shown_) n += s.scripted ? 0 : 1;
    // Previews are recorded as scripted, so they never count.
    return n;
}

int ScriptedAsker::message(std::string_view text, std::string_view caption, unsigned flags)
{
    Shown s{Kind::message, std::string(text), std::string(caption), flags, first_button(flags), false};
    s.scripted = take(messages_, s.answer);
    // Recorded before the fault is reported, so shown() already holds the question when the
    // reporter runs.
    shown_.push_back(s);
    if (!s.scripted) report_fault(no_answer_for("the message box", text));
    return s.answer;
}

int ScriptedAsker::dialog(Dialog& d)
{
    // Recorded before the script runs, so that the messages the dialog shows
    // follow it in order.
    const std::size_t at = shown_.size();
    shown_.push_back({Kind::dialog, d.caption(), {}, 0, IDCANCEL, false});
    d.begin_modal();
    int r = IDCANCEL;
    std::function<int(Dialog&)> script;
    if (take(dialogs_, script)) {
        // Reached by index, not by a kept reference: boxes shown by the script append to shown_
        // and may move its elements. The index holds only while the script does not call clear().
        shown_[at].scripted = true;
        // A dialog that begin_modal already ended still uses up its script, but the script is not
        // run.
        if (!d.ended()) r = script(d);
    } else {
        report_fault(no_answer_for("the dialog", d.caption()));
    }
    // The dialog's own end code wins over the script's return value. If it is still open it is
    // ended with r, which is IDCANCEL when there was no script, so the dialog is ended on every
    // path.
    if (d.ended()) r = d.result_code();
    else d.end(r);
    shown_[at].answer = r;
    return r;
}

std::optional<std::string> ScriptedAsker::file(const FileRequest& request)
{
    file_requests_.push_back(request);
    // For file dialogs flags is 1 for saving and 0 for opening.
    Shown s{Kind::file, request.title, {}, request.save ? 1u : 0u, IDCANCEL, false};
    std::optional<std::string> path;
    s.scripted = take(files_, path);
    // A scripted cancel and a missing answer both give IDCANCEL; only `scripted` tells them apart.
    s.answer = path ? IDOK : IDCANCEL;
    shown_.push_back(s);
    if (!s.scripted) report_fault(no_answer_for("the file dialog", request.title));
    return path;
}

std::optional<Colour> ScriptedAsker::colour(Colour initial)
{
    (void)initial;
    Shown s{Kind::colour, {}, {}, 0, IDCANCEL, false};
    std::optional<Colour> c;
    s.scripted = take(colours_, c);
    s.answer = c ? IDOK : IDCANCEL;
    shown_.push_back(s);
    if (!s.scripted) report_fault(no_answer_for("the colour dialog", {}));
    return c;
}

}  // namespace ui

namespace ui {

bool ScriptedAsker::print_dialog(QPrinter& printer)
{
    (void)printer;
    Shown s{Kind::print, {}, {}, 0, IDCANCEL, false};
    bool ok = false;
    s.scripted = take(prints_, ok);
    // The printer keeps its settings even when the dialog is confirmed.
    s.answer = ok ? IDOK : IDCANCEL;
    shown_.push_back(s);
    if (!s.scripted) report_fault(no_answer_for("the print dialog", {}));
    return ok;
}

int ScriptedAsker::popup(const PopupRequest& request)
{
    popups_shown_.push_back(request.items);
    Shown s{Kind::popup, {}, {}, 0, 0, false};
    int id = 0;
    s.scripted = take(popups_, id);
    // The id counts only if the menu really offers it enabled. With 7 scripted and item 7 greyed,
    // the result is 0, yet the question still counts as scripted and no fault is reported. The
    // list is flat, so items of nested popups are found too.
    for (const PopupItem& item : request.items)
        if (item.kind == MenuKind::item && item.id == id && item.enabled) s.answer = id;
    shown_.push_back(s);
    if (!s.scripted) report_fault(no_answer_for("the popup menu", {}));
    return s.answer;
}

void ScriptedAsker::preview(std::string_view title, const std::function<int(QPrinter&)>& paint)
{
    // The pages are drawn as the preview window would draw them, onto a
    // scratch PDF file that goes with its folder.
    shown_.push_back({Kind::preview, std::string(title), {}, 0, IDOK, true});
    // The system's temporary folder, else the working folder.
    auto scratch = std::make_unique<QTemporaryDir>();
    if (!scratch->isValid()) scratch = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral(u"/preview-XXXXXX"));
    int pages = 0;
    if (scratch->isValid()) {
        // The printer lives in this inner block so that it is finished with the PDF before
        // `scratch` removes the folder.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(scratch->filePath(QStringLiteral(u"preview.pdf")));
        pages = paint(printer);
    }
    // Added even when no folder could be made and nothing was painted (0 pages), so entries stay
    // in step with the previews shown.
    preview_pages_.push_back(pages);
}

}  // namespace ui
