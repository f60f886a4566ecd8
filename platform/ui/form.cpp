// platform/ui/form.cpp
#include "platform/ui/form.h"

#include <algorithm>

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include "platform/ui/qtext.h"

namespace ui {

// Builds label-and-field grids and wraps content in scroll frames sized to fit it. row() and
// full_row() both append at rows_, the next free grid row, so call order is screen order and
// label_of() finds a label by the same number. scrolling() stores the wanted size as the content's
// minimum, which size_scrolling() reads back whenever the frame needs sizing again.
Form::Form(QWidget* host) : grid_(new QGridLayout(host))
{
    grid_->setColumnStretch(0, 0);
    grid_->setColumnStretch(1, 1);
}

QWidget* Form::row(std::string_view label, QWidget* field)
{
    auto* l = new QLabel(to_q(label));
    l->setBuddy(field);
    grid_->addWidget(l, rows_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->addWidget(field, rows_, 1);
    ++rows_;
    return field;
}

QWidget* Form::full_row(QWidget* w)
{
    grid_->addWidget(w, rows_, 0, 1, 2);
    ++rows_;
    return w;
}

void Form::stretch_column(int col, int share) { grid_->setColumnStretch(col, std::max(0, share)); }

QLabel* Form::label_of(int r) const
{
    QLayoutItem* item = grid_->itemAtPosition(r, 0);
    if (!item || !item->widget()) return nullptr;
    // A full row's widget spans column 0 too; only a label of its own counts.
    int row = 0, col = 0, row_span = 0, col_span = 0;
    grid_->getItemPosition(grid_->indexOf(item->widget()), &row, &col, &row_span, &col_span);
    return col_span == 1 ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QScrollArea* scrolling(QWidget* content, int max_width, int max_height)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    const QSize want = content->sizeHint().expandedTo(content->minimumSizeHint());
    // The resizable area may stretch the content but not shrink it below this minimum, so it
    // scrolls instead of being squeezed.
    content->setMinimumSize(want);
    area->setWidget(content);
    size_scrolling(area, max_width, max_height);
    return area;
}

void size_scrolling(QScrollArea* area, int max_width, int max_height)
{
    const QWidget* content = area->widget();
    if (!content) return;
    const QSize want = content->minimumSize();
    // Each limit defaults on its own; with no screen the fallbacks come to 984 x 688.
    if (max_width <= 0 || max_height <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        if (max_width <= 0) max_width = avail.width() - 40;
        if (max_height <= 0) max_height = avail.height() - 80;
    }
    // Room for the scroll bars when the content does not fit.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    // A bar on one side takes room from the other: with bar 18, content 500 x 900 in a room of 800
    // x 600 gives 518 x 600. Content 790 wide would give 808, which the resize cuts to 800.
    const int w = want.width() > max_width ? max_width : want.width() + (want.height() > max_height ? bar : 0);
    const int h = want.height() > max_height ? max_height : want.height() + (want.width() > max_width ? bar : 0);
    area->resize(std::min(w, max_width), std::min(h, max_height));
    // Keeps the user from stretching the frame far past its content.
    area->setMaximumSize(want.width() + bar, want.height() + bar);
}

}  // namespace ui
