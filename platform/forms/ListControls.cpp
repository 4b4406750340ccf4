/*
 * Implements a combo box and a list box over Qt widgets, with listIndex_ as the control's own
 * record of the selected row. Code changes that record, and show() copies it to the widget with
 * signals blocked, so that the method itself decides whether to raise an event. User actions
 * arrive as Qt signals, update the same record and raise their event through fromUser(). An
 * editable combo also holds typed text in edited_, with listIndex_ at -1, until finishTyping()
 * matches it to an entry or leaves it as free text.
 */
#include "platform/forms/ListControls.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/QuietFocusList.h"
#include "platform/forms/TypingKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace platform {

// ---- ComboBox ------------------------------------------------------------

QWidget* ComboBox::makeWidget(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMaxVisibleItems(16);
    // Qt sends activated only for a choice by the user, and also when the same row is chosen
    // again, so the handler has to compare rows itself.
    QObject::connect(c, &QComboBox::activated, c, [this](int row) {
        // An entry picked after typing: the typing is over, and the entry
        // shown before it picked again changes nothing.
        const int before = typing_ ? typedFrom_ : listIndex_;
        typing_ = false;
        edited_.clear();
        listIndex_ = row;
        // With entry 2 shown, typing sets typedFrom_ to 2 and listIndex_ to -1. Picking 2 again
        // then compares 2 with 2 and raises nothing, while picking 3 raises Click.
        if (row != before)
            fromUser([this] { raise(QStringLiteral("Click")); });
    });
    return c;
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

void ComboBox::show()
{
    const QSignalBlocker block(combo());
    combo()->setCurrentIndex(listIndex_);
    // Setting index -1 empties the edit box, so the typed text has to be put back after it.
    if (combo()->isEditable() && listIndex_ < 0)
        combo()->setEditText(edited_);
}

void ComboBox::setEditable(bool on)
{
    combo()->setEditable(on);
    if (on) {
        // By default Qt would add the typed text to the list as a new entry on Return.
        combo()->setInsertPolicy(QComboBox::NoInsert);
        QLineEdit* edit = combo()->lineEdit();
        // What was typed is taken when the box is left (finishTyping), not
        // whenever its widget loses the focus, to another window as well.
        QObject::disconnect(edit, SIGNAL(editingFinished()), combo(), nullptr);
        // The combo holds the focus and hands the keys to its box; Return
        // enters what was typed, as leaving it does.
        combo()->installEventFilter(new TypingKeys<ComboBox>(
            this, combo(), [](int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }));
        // Qt sends textEdited for the user's typing but not for text set by code, so show() does
        // not come back through here.
        QObject::connect(edit, &QLineEdit::textEdited, combo(), [this](const QString& t) {
            // Only the first edit records the entry, because listIndex_ is -1 from then on.
            if (!typing_) {
                typing_ = true;
                typedFrom_ = listIndex_;
            }
            edited_ = t;
            listIndex_ = -1;
            fromUser([this] { raise(QStringLiteral("Change")); });
        });
    }
    show();
}

void ComboBox::finishTyping()
{
    if (!typing_)
        return;
    // Cleared before the Click below, so a handler that leads back here returns at once. When no
    // entry matches, listIndex_ stays -1 and edited_ is kept, so text() still gives what was
    // typed.
    typing_ = false;
    // A text that is an entry of the list is that entry, as if picked.
    for (int i = 0; i < listCount(); ++i)
        if (list(i).compare(edited_, Qt::CaseInsensitive) == 0) {
            listIndex_ = i;
            edited_.clear();
            show();
            if (i != typedFrom_)
                raise(QStringLiteral("Click"));
            return;
        }
}

void ComboBox::addItem(const QString& text, int index)
{
    // An index equal to the count is valid and appends, as a negative one does.
    if (index > listCount())
        Raise(5);
    const QSignalBlocker block(combo());
    // Qt makes the first entry added to an empty combo the current one. listIndex_ stays -1 and
    // show() restores that, so filling the list selects nothing.
    combo()->insertItem(index < 0 ? listCount() : index, text);
    // The selection follows its entry: with entry 2 selected, an insertion at 2 moves it to 3,
    // while one at 3 or at the end leaves it alone.
    if (index >= 0 && index <= listIndex_)
        ++listIndex_;
    show();
}

void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        Raise(5);
    const QSignalBlocker block(combo());
    combo()->removeItem(index);
    // Removing the selected entry leaves none selected. Removing one above it moves the index up:
    // with 3 selected, removing 1 gives 2.
    if (index == listIndex_)
        listIndex_ = -1;
    else if (index < listIndex_)
        --listIndex_;
    show();
}

void ComboBox::clear()
{
    const QSignalBlocker block(combo());
    combo()->clear();
    listIndex_ = -1;
    edited_.clear();
    typing_ = false;
    show();
}

int ComboBox::listCount() const { return combo()->count(); }

QString ComboBox::list(int index) const
{
    return index >= 0 && index < listCount() ? combo()->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& text)
{
    if (index < 0 || index >= listCount())
        Raise(381, QString::number(index));
    combo()->setItemText(index, text);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        Raise(380, QString::number(index));
    // Cleared before the comparison, so an assignment from code ends the typing even when the
    // index stays the same.
    typing_ = false;
    if (index == listIndex_)
        return;
    // The new state is stored and shown before Click is raised, so a handler reads the new
    // selection.
    listIndex_ = index;
    edited_.clear();
    show();
    raise(QStringLiteral("Click"));
}

QString ComboBox::text() const { return listIndex_ >= 0 ? list(listIndex_) : edited_; }

void ComboBox::setText(const QString& text)
{
    // In an editable combo the text is not looked up in the list: listIndex_ becomes -1 even if an
    // unselected entry reads the same, and the event is Change rather than Click.
    if (combo()->isEditable()) {
        typing_ = false;
        if (text == this->text())
            return;
        edited_ = text;
        listIndex_ = -1;
        show();
        raise(QStringLiteral("Change"));
        return;
    }
    // A drop-down list takes the first match without regard to case. Going through setListIndex()
    // means that an entry already selected raises no Click.
    for (int i = 0; i < listCount(); ++i)
        if (list(i).compare(text, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    Raise(383, text);
}

bool ComboBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("ListIndex"))
        value = FromInt(listIndex_);
    else if (p.is("ListCount"))
        value = FromInt(listCount());
    else if (p.isItem("List"))
        value = list(p.item);
    else if (p.is("Text"))
        value = text();
    else
        return Control::readProperty(p, value);
    return true;
}

bool ComboBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("ListIndex"))
        setListIndex(ToInt(value));
    else if (p.isItem("List"))
        setList(p.item, value);
    else if (p.is("Text"))
        setText(value);
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- ListBox -------------------------------------------------------------

QWidget* ListBox::makeWidget(QWidget* parent)
{
    auto* l = new QuietFocusList(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // In single selection Qt sends both this signal and itemSelectionChanged. Each handler ignores
    // the other's mode, so one user action does not raise Click twice.
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this](int row) {
        if (multi_ != 0 || row == listIndex_)
            return;
        listIndex_ = row;
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this, l] {
        if (multi_ == 0)
            return;
        listIndex_ = l->currentRow();
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this] {
        fromUser([this] { raise(QStringLiteral("DblClick")); });
    });
    return l;
}

QListWidget* ListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

void ListBox::show()
{
    const QSignalBlocker block(listWidget());
    if (multi_ == 0) {
        listWidget()->setCurrentRow(listIndex_);
        // Index -1 has no row to select, so the highlight is taken off explicitly.
        if (listIndex_ < 0)
            listWidget()->clearSelection();
    } else {
        // NoUpdate moves the current row without touching the marks, which the widget alone keeps
        // in multiple selection.
        listWidget()->setCurrentRow(listIndex_, QItemSelectionModel::NoUpdate);
    }
}

void ListBox::setMultiSelect(int mode)
{
    multi_ = mode;
    // MultiSelection toggles an entry with a plain click; ExtendedSelection uses Ctrl and Shift to
    // add entries or a range.
    listWidget()->setSelectionMode(mode == 0 ? QAbstractItemView::SingleSelection
                                   : mode == 1 ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::ExtendedSelection);
}

void ListBox::addItem(const QString& text, int index)
{
    if (index > listCount())
        Raise(5);
    const QSignalBlocker block(listWidget());
    listWidget()->insertItem(index < 0 ? listCount() : index, text);
    if (index >= 0 && index <= listIndex_)
        ++listIndex_;
    show();
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        Raise(5);
    const QSignalBlocker block(listWidget());
    // takeItem() hands the item over to the caller, who has to delete it. Qt may move its current
    // row to a neighbour here; the blocked signals and show() keep that from selecting another
    // entry or raising Click.
    delete listWidget()->takeItem(index);
    if (index == listIndex_)
        listIndex_ = -1;
    else if (index < listIndex_)
        --listIndex_;
    show();
}

void ListBox::clear()
{
    const QSignalBlocker block(listWidget());
    listWidget()->clear();
    listIndex_ = -1;
}

int ListBox::listCount() const { return listWidget()->count(); }

QString ListBox::list(int index) const
{
    return index >= 0 && index < listCount() ? listWidget()->item(index)->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (index < 0 || index >= listCount())
        Raise(381, QString::number(index));
    listWidget()->item(index)->setText(text);
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        Raise(380, QString::number(index));
    if (index == listIndex_)
        return;
    listIndex_ = index;
    show();
    raise(QStringLiteral("Click"));
}

bool ListBox::selected(int index) const
{
    if (index < 0 || index >= listCount())
        Raise(381, QString::number(index));
    // Single selection answers from listIndex_, multiple selection from the widget's own marks.
    return multi_ == 0 ? index == listIndex_ : listWidget()->item(index)->isSelected();
}

void ListBox::setSelected(int index, bool on)
{
    if (index < 0 || index >= listCount())
        Raise(381, QString::number(index));
    // Unmarking an entry that is not selected does nothing here; unmarking the selected one sets
    // the index to -1 and so raises Click.
    if (multi_ == 0) {
        if (on)
            setListIndex(index);
        else if (index == listIndex_)
            setListIndex(-1);
        return;
    }
    QListWidgetItem* item = listWidget()->item(index);
    if (item->isSelected() == on)
        return;
    {
        // Without the block, itemSelectionChanged would raise a Click of its own besides the one
        // below. The scope ends before that raise, so the widget's signals work again while the
        // handler runs.
        const QSignalBlocker block(listWidget());
        item->setSelected(on);
        listIndex_ = index;
        show();
    }
    raise(QStringLiteral("Click"));
}

// In multiple selection this is the text of the current row, whether or not it is marked.
QString ListBox::text() const { return list(listIndex_); }

bool ListBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("ListIndex"))
        value = FromInt(listIndex_);
    else if (p.is("ListCount"))
        value = FromInt(listCount());
    else if (p.isItem("List"))
        value = list(p.item);
    else if (p.isItem("Selected"))
        value = FromBool(selected(p.item));
    else if (p.is("Text"))
        value = text();
    else if (p.is("MultiSelect"))
        value = FromInt(multi_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool ListBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("ListIndex"))
        setListIndex(ToInt(value));
    else if (p.isItem("List"))
        setList(p.item, value);
    else if (p.isItem("Selected"))
        setSelected(p.item, ToBool(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace platform
