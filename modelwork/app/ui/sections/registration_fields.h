// modelwork/app/ui/sections/registration_fields.h, namespace mw::secdlg::registration_fields
// What the element registration's dialogs share: text into fixed fields,
// reals shown by a format, the focus on a failing field, a label cut to
// its edit's limit. Included by those dialogs' sources only.
#pragma once

#include <QWidget>

#include <algorithm>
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

}  // namespace mw::secdlg::registration_fields
