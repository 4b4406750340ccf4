#pragma once
// A sorted list box with a check box on every entry (type "ListBox", as
// the listing window's list is one): ListIndex is the focused entry (-1
// none) and Selected(n) whether entry n is ticked. Click is raised when the
// focused entry changes and when a tick changes, by the user or from code;
// setting a tick does not move the focus. Clear and AddItem raise nothing.
#include "platform/forms/Control.h"

class QListWidget;

namespace listings {

class CheckListBox : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("ListBox"); }

    // Inserted at its place in the order of the list.
    void addItem(const QString& text);
    void clear();
    int listCount() const;
    QString list(int index) const;     // "" outside the list
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);      // error 380 outside -1..ListCount-1
    QString text() const { return list(listIndex_); }
    bool selected(int index) const;    // error 381 outside the list
    void setSelected(int index, bool on);
    QListWidget* listWidget() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    void showFocus();
    int listIndex_ = -1;
};

} // namespace listings
