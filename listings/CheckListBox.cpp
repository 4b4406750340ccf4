#include "listings/CheckListBox.h"

#include "listings/ListadoObra.h"
#include "platform/forms/ErrorTrap.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace listings {

using platform::FromBool;
using platform::FromInt;
using platform::Raise;

QWidget* CheckListBox::makeWidget(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this](int row) {
        if (row == listIndex_)
            return;
        listIndex_ = row;
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    QObject::connect(l, &QListWidget::itemChanged, l, [this](QListWidgetItem*) {
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    return l;
}

QListWidget* CheckListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

void CheckListBox::showFocus()
{
    const QSignalBlocker block(listWidget());
    listWidget()->setCurrentRow(listIndex_);
    if (listIndex_ < 0)
        listWidget()->clearSelection();
}

void CheckListBox::addItem(const QString& text)
{
    int at = listCount();
    for (int i = 0; i < listCount(); ++i)
        if (AntesEnLista(text, list(i))) {
            at = i;
            break;
        }
    const QSignalBlocker block(listWidget());
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    listWidget()->insertItem(at, item);
    if (listIndex_ >= at)
        ++listIndex_;
    showFocus();
}

void CheckListBox::clear()
{
    const QSignalBlocker block(listWidget());
    listWidget()->clear();
    listIndex_ = -1;
}

int CheckListBox::listCount() const { return listWidget()->count(); }

QString CheckListBox::list(int index) const
{
    return index >= 0 && index < listCount() ? listWidget()->item(index)->text() : QString();
}

void CheckListBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        Raise(380, QString::number(index));
    if (index == listIndex_)
        return;
    listIndex_ = index;
    showFocus();
    raise(QStringLiteral("Click"));
}

bool CheckListBox::selected(int index) const
{
    if (index < 0 || index >= listCount())
        Raise(381, QString::number(index));
    return listWidget()->item(index)->checkState() == Qt::Checked;
}

void CheckListBox::setSelected(int index, bool on)
{
    if (selected(index) == on)
        return;
    {
        const QSignalBlocker block(listWidget());
        listWidget()->item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    raise(QStringLiteral("Click"));
}

bool CheckListBox::readProperty(const platform::PropertyRef& p, QString& value) const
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
    else
        return Control::readProperty(p, value);
    return true;
}

bool CheckListBox::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    if (p.is("ListIndex"))
        setListIndex(platform::ToInt(value));
    else if (p.isItem("Selected"))
        setSelected(p.item, platform::ToBool(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace listings
