#include "listings/CheckListBox.h"

#include "listings/ListadoObra.h"
#include "platform/forms/ErrorTrap.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace listings {

QWidget* CheckListBox::makeWidget(QWidget* parent)
{
    QWidget* made = ListBox::makeWidget(parent);
    auto* l = static_cast<QListWidget*>(made);
    QObject::connect(l, &QListWidget::itemChanged, l, [this](QListWidgetItem*) {
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    return made;
}

void CheckListBox::addItem(const QString& text)
{
    int at = listCount();
    for (int i = 0; i < listCount(); ++i)
        if (AntesEnLista(text, list(i))) {
            at = i;
            break;
        }
    ListBox::addItem(text, at);
    const QSignalBlocker block(listWidget());
    QListWidgetItem* item = listWidget()->item(at);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

bool CheckListBox::selected(int index) const
{
    if (index < 0 || index >= listCount())
        platform::Raise(381, QString::number(index));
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
    if (!p.isItem("Selected"))
        return ListBox::readProperty(p, value);
    value = platform::FromBool(selected(p.item));
    return true;
}

bool CheckListBox::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    if (!p.isItem("Selected"))
        return ListBox::writeProperty(p, value);
    setSelected(p.item, platform::ToBool(value));
    return true;
}

} // namespace listings
