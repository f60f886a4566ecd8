// modelwork/app/ui/sections/registration_fields.h, namespace mw::secdlg::registration_fields
// What the element registration's dialogs share: text into fixed fields,
// reals shown by a format, the focus on a failing field, a label cut to
// its edit's limit. Included by those dialogs' sources only.
#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text/text.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg::registration_fields {

// Copies text into a fixed field of `width` characters and its terminator,
// cut so that no double-byte character is split.
template <std::size_t N>
inline void put_text(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    const std::size_t n = text::cut_length(text, std::min(text.size(), N - 1));
    std::memcpy(field, text.data(), n);
}

inline std::string format_real(const char* format, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

inline void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// Cuts a typed label to the edit's limit, as the edit itself would.
inline std::string limited(const std::string& s, std::size_t bytes) { return s.substr(0, text::cut_length(s, std::min(s.size(), bytes))); }

// The use's letter at the head of the code it prefixes: the letters (one
// shown at a time) and the code's edit go into one cell, the first
// letter's, spanning the columns they took. The dialog's grid gave each a
// column of its own and the edit one further on, under wide controls of
// other rows, so that the letter stood apart from the field it heads and
// a user typed it again ("G1" became "GG1").
inline void letter_heads_code(ui::Dialog& d, std::initializer_list<int> letters, int code)
{
    QWidget* edit = d.control(code);
    QWidget* first = letters.size() ? d.control(*letters.begin()) : nullptr;
    if (!edit || !first) return;
    for (QGridLayout* grid : d.findChildren<QGridLayout*>()) {
        const int at = grid->indexOf(first);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        int last = column + columns - 1;
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2);
        const auto take = [&](QWidget* w) {
            if (const int i = grid->indexOf(w); i >= 0) {
                int r = 0, c = 0, rs = 0, cs = 0;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                last = std::max(last, c + cs - 1);
                grid->removeWidget(w);
            }
            line->addWidget(w);
        };
        for (int id : letters)
            if (QWidget* w = d.control(id)) take(w);
        take(edit);
        line->addStretch(1);
        grid->addWidget(cell, row, column, 1, last - column + 1);
        return;
    }
}

}  // namespace mw::secdlg::registration_fields
