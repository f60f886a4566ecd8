// modelwork/app/ui/sections/spring_fields.h, namespace mw::secdlg::fields
// What the spring dialogs share: their fields read and shown as values,
// the wall's summary lines. Included by those dialogs' sources only.
#pragma once

#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "modelwork/sections/wall_springs.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg::fields {

inline constexpr int SUMMARY = 1520;   // the summary lines 1520..1526
inline constexpr int RADIO_RECTANGLE = 1010, RADIO_I = 1011;

inline void focus(ui::Dialog& d, int id)
{
    if (QWidget* w = d.control(id)) w->setFocus();
}

// A field's value; text that is no number leaves `v` as it was.
template <class T> void take(const ui::Dialog& d, int id, T& v)
{
    if (const auto x = ui::parse_real(d.text(id))) v = T(*x);
}

// A single-precision input as the decimal it was typed as, so that 0.1 x
// 2.4 gives the 0.24 a user expects rather than 0.1 x 2.4000000954.
inline double decimal(float v) { return std::strtod(ui::real_text(v).c_str(), nullptr); }

inline std::string line(const char* format, double v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
inline std::string line(const char* format, int v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The summary of the wall's section; a rectangle has no column lines.
inline void wall_summary(ui::Dialog& d, const WallSectionBlock& w, bool i_shaped, int tension_bars)
{
    d.set_text(SUMMARY, line("壁厚 b： %g cm", double(w.wall_thickness)));
    d.set_text(SUMMARY + 1, line("壁全長 D： %g cm", double(w.wall_length)));
    d.set_text(SUMMARY + 2, line("壁高さ h： %g cm", double(w.wall_height)));
    d.set_text(SUMMARY + 3, line("縦筋本数： %d 本", w.vertical_bar_count));
    d.set_text(SUMMARY + 4, i_shaped ? line("付帯柱・幅 Dc： %g cm", double(w.left_column_width)) : "");
    d.set_text(SUMMARY + 5, i_shaped ? line("付帯柱・せい b： %g cm", double(w.left_column_depth)) : "");
    d.set_text(SUMMARY + 6, i_shaped ? line("引張側柱鉄筋本数： %d 本", tension_bars) : "");
}

// A table of fields: each control with the value it shows; ratios are
// doubles and shown as such, the rest as the single-precision values the
// springs carry.
struct Field { int id; double* v; bool ratio = false; };

inline void read_table(const ui::Dialog& d, std::initializer_list<Field> fields)
{
    for (const Field& f : fields) take(d, f.id, *f.v);
}
inline void show_table(ui::Dialog& d, std::initializer_list<Field> fields, int except)
{
    for (const Field& f : fields)
        if (f.id != except) d.set_text(f.id, f.ratio ? ui::real_text(*f.v) : ui::real_text(float(*f.v)));
}

}  // namespace mw::secdlg::fields
