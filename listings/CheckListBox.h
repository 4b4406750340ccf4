#pragma once
// A sorted list box with a check box on every entry, as the listing
// window's list is: ListIndex is the focused entry (-1 none) and
// Selected(n) whether entry n is ticked. Click is raised when the focused
// entry changes and when a tick changes, by the user or from code; setting
// a tick does not move the focus. Clear and AddItem raise nothing.
#include "platform/forms/ListControls.h"

namespace listings {

class CheckListBox : public platform::ListBox {
public:
    // Inserted at its place in the order of the list, unticked.
    void addItem(const QString& text);
    bool selected(int index) const;    // error 381 outside the list
    void setSelected(int index, bool on);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;
};

} // namespace listings
