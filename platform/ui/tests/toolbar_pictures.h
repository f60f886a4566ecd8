// platform/ui/tests/toolbar_pictures.h
// A check the programs' own tests share: every button of a frame's toolbar
// shows a picture of the layer's set, named by the program's table or the
// standard commands, and no two buttons of the toolbar look alike.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "platform/ui/icons.h"

namespace ui_test {

inline void expect_distinct_toolbar_pictures(const ui::MainFrame& frame, std::span<const int> toolbar,
                                             std::span<const ui::CommandIcon> icons)
{
    std::vector<std::pair<int, QImage>> seen;
    for (int id : toolbar) {
        if (id == 0) continue;
        const ui::Icon icon = ui::icon_for(icons, id);
        EXPECT_NE(icon, ui::Icon::none) << "command " << id << " has no picture";
        QAction* a = frame.action(id);
        ASSERT_NE(a, nullptr) << "command " << id;
        const QImage shown = a->icon().pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, ui::icon_image(icon, 22).convertToFormat(QImage::Format_ARGB32)) << "command " << id;
        for (const auto& [other, picture] : seen)
            EXPECT_NE(picture, shown) << "commands " << other << " and " << id << " look alike";
        seen.emplace_back(id, shown);
    }
}

}  // namespace ui_test
