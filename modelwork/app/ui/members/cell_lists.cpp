// modelwork/app/ui/members/cell_lists.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/cell_lists.h"

#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// The editor of a listed column: a combo box of its entries, committed as
// soon as one is chosen.
class ListDelegate : public QStyledItemDelegate {
public:
    // The map is held by reference, not copied, so entries replaced through CellLists::set_list
    // show up in the next editor that is created.
    ListDelegate(const std::map<int, std::vector<std::string>>& lists, QObject* parent)
        : QStyledItemDelegate(parent), lists_(lists)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto it = lists_.find(index.column());
        if (it == lists_.end()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        for (const std::string& entry : it->second) box->addItem(ui::to_q(entry));
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so loading
        // the cell's text does not commit it. The commit precedes the close, since the value is
        // read from the still open editor; the const_cast is needed because createEditor is const
        // and the signals are not.
        connect(box, &QComboBox::activated, this, [this, box] {
            auto* self = const_cast<ListDelegate*>(this);
            Q_EMIT self->commitData(box);
            Q_EMIT self->closeEditor(box);
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // Text that is not among the entries gives -1, which leaves the box with nothing
            // selected.
            box->setCurrentIndex(box->findText(index.data().toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const std::map<int, std::vector<std::string>>& lists_;
};

class FocusOut : public QObject {
public:
    FocusOut(std::function<void()> h, QObject* parent) : QObject(parent), h_(std::move(h)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && h_) h_();
        // The base filter returns false, so the widget still handles its own focus event.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> h_;
};

}  // namespace

void on_focus_out(QWidget* w, std::function<void()> h)
{
    if (w) w->installEventFilter(new FocusOut(std::move(h), w));
}

// The connected lambda captures this object, so it must not fire once the object is gone.
CellLists::~CellLists() { QObject::disconnect(connection_); }

void CellLists::attach(ui::Grid grid, std::map<int, std::vector<std::string>> lists,
                       std::function<void(int, int)> closed)
{
    lists_ = std::move(lists);
    closed_ = std::move(closed);
    QTableWidget* w = grid.widget();
    // A view does not own its delegate; the widget as parent deletes it.
    w->setItemDelegate(new ListDelegate(lists_, w));
    connection_ = QObject::connect(w, &QTableWidget::cellChanged, w, [this](int row, int col) {
        // cellChanged also fires for texts set by code, which is why filling a grid needs the
        // mute.
        if (muted_ || !closed_ || !lists_.count(col)) return;
        closed_(row, col);
    });
}

}  // namespace mw::members_ui
