#pragma once
// Combo box and list box. ListIndex -1 is "no entry selected"; List(n) is
// entry n from 0. Click: the selected entry really changed, picked by the
// user or assigned from code; Clear, AddItem and RemoveItem raise nothing.
#include "platform/forms/Control.h"

#include <QStringList>

class QComboBox;
class QListWidget;

namespace platform {

class ComboBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("ComboBox"); }
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);        // error 5 outside the list
    void clear();
    int listCount() const;
    QString list(int index) const;     // "" outside the list, as the platform does
    void setList(int index, const QString& text);  // error 381 outside the list
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);      // error 380 outside -1..ListCount-1
    // The selected entry's text (the typed text for an editable combo).
    QString text() const;
    // Editable: sets the typed text (Change). Drop-down list: selects the
    // entry with that text (error 383 when there is none).
    void setText(const QString& text);
    // An editable combo accepts typing (Change); the default is a list.
    // What was typed is entered when the box is left, Return is pressed in it
    // or a button is pressed: a text that is an entry of the list (without
    // regard to case) is that entry, with a Click when it is not the one
    // shown before the typing; another text leaves ListIndex -1.
    void setEditable(bool on);
    bool typing() const override { return typing_; }
    void finishTyping() override;
    QComboBox* combo() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void show();
    int listIndex_ = -1;
    QString edited_;
    bool typing_ = false;
    int typedFrom_ = -1;   // the entry shown when the typing began
};

class ListBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("ListBox"); }
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    void setList(int index, const QString& text);
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    bool selected(int index) const;    // error 381 outside the list
    // Single selection: the same as setting ListIndex; multiple: marks the
    // entry and raises Click when its mark changed.
    void setSelected(int index, bool on);
    QString text() const;              // the selected entry's text
    // 0 single selection, 1 simple and 2 extended multiple selection.
    void setMultiSelect(int mode);
    int multiSelect() const { return multi_; }
    QListWidget* listWidget() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void show();
    int listIndex_ = -1;
    int multi_ = 0;
};

} // namespace platform
