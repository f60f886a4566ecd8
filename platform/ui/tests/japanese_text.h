// platform/ui/tests/japanese_text.h
// What the language tests of the programs share: whether a CP932 text holds
// Japanese script (kana, kanji, full-width letters), and the texts a window
// shows to its user, so that a test of the English build can list every
// caption that is still Japanese.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include "platform/ui/qtext.h"

namespace ui_test {

// True when the CP932 text holds a half-width katakana, a hiragana or
// katakana, a kanji or a full-width letter or digit. Symbols of the first
// double-byte row (×, ±, °, arrows) and Greek or Cyrillic letters (γ, Δ)
// are not Japanese script and pass.
inline bool contains_japanese(std::string_view cp932)
{
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (b < 0x80) continue;
        if (b >= 0xA1 && b <= 0xDF) return true;   // half-width katakana
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (!lead || i + 1 >= cp932.size()) continue;
        const auto t = static_cast<unsigned char>(cp932[i + 1]);
        ++i;
        if (b == 0x82) return true;                  // full-width digits, letters, hiragana
        if (b == 0x83 && t < 0x9F) return true;      // katakana (Greek follows)
        if (b >= 0x88) return true;                  // kanji and the rows after them
    }
    return false;
}

// The texts a widget and its children show: window title, labels, buttons,
// group titles, tab captions, combo items, list and grid headings, the
// entries of the menus it owns (CP932;
// texts without a CP932 form come back empty).
inline std::vector<std::string> shown_texts(const QWidget& w)
{
    std::vector<std::string> out;
    auto add = [&out](const QString& s) {
        if (!s.isEmpty()) out.push_back(ui::from_q(s).value_or(std::string()));
    };
    add(w.windowTitle());
    for (const QLabel* l : w.findChildren<QLabel*>()) add(l->text());
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) add(b->text());
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) add(g->title());
    for (const QTabWidget* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
    for (const QComboBox* c : w.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
    for (const QTreeWidget* t : w.findChildren<QTreeWidget*>())
        if (const QTreeWidgetItem* h = t->headerItem())
            for (int i = 0; i < h->columnCount(); ++i) add(h->text(i));
    for (const QMenu* m : w.findChildren<QMenu*>()) {
        add(m->title());
        for (const QAction* a : m->actions()) add(a->text());
    }
    return out;
}

// The texts of `w` that hold Japanese script.
inline std::vector<std::string> japanese_texts(const QWidget& w)
{
    std::vector<std::string> out;
    for (std::string& s : shown_texts(w))
        if (contains_japanese(s)) out.push_back(std::move(s));
    return out;
}

}  // namespace ui_test
