#pragma once
// Drive and folder lists, list view (report view) and tab strip.
#include "platform/forms/Control.h"

#include <QStringList>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTabBar;

namespace platform {

// The drives (roots) of the machine. Change: Drive changed (code or user).
class DriveListBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("DriveListBox"); }
    QString drive() const;
    // Selects the entry the text names (without regard to case, or the
    // entry the text begins with); error 68 when there is none.
    void setDrive(const QString& drive);
    void setDrives(const QStringList& roots);   // default: the machine's
    int listCount() const;
    QString list(int index) const;
    int listIndex() const { return listIndex_; }
    void refresh();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    QComboBox* combo() const;
    void select(int index);
    int listIndex_ = -1;
};

// A folder and its subfolders. List(i), i >= 0, is the full path of
// subfolder i (sorted without regard to case); List(-1) is Path itself,
// List(-2) its parent and so on. ListIndex -1 is the open folder.
// Change: Path changed (code, or a double click on a row).
class DirListBox : public Control {
public:
    QString typeName() const override { return QStringLiteral("DirListBox"); }
    QString path() const { return path_; }
    void setPath(const QString& path);      // error 76 for a missing folder
    int listCount() const { return int(children_.size()); }
    QString list(int index) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);           // Click
    void refresh();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    QListWidget* listWidget() const;
    void fill();
    QString path_;
    QStringList ancestors_;   // root first, the open folder last
    QStringList children_;
    int listIndex_ = -1;
};

// Report view: columns (ColumnHeaders(n).Text, from 1) and rows of cells.
// ItemClick: a row picked by the user or selectRow() from code.
class ListView : public Control {
public:
    QString typeName() const override { return QStringLiteral("ListView"); }
    void addColumn(const QString& text, double widthTwips = -1);
    int columnCount() const;
    QString columnText(int column) const;        // from 1
    void setColumnText(int column, const QString& text);
    int addRow(const QStringList& cells);        // returns the row index from 0
    void clearRows();
    int rowCount() const;
    QString cell(int row, int column) const;     // column from 0
    int selectedRow() const;                     // -1 when none
    void selectRow(int row);
    void onItemClick(Handler h) { on(QStringLiteral("ItemClick"), std::move(h)); }
    QTreeWidget* tree() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;
};

// Tabs numbered from 1: Tabs(n).Caption, Tabs(n).ToolTipText. Click: the
// selected tab changed (user or code).
class TabStrip : public Control {
public:
    QString typeName() const override { return QStringLiteral("TabStrip"); }
    void addTab(const QString& caption, const QString& toolTip = {});
    int tabCount() const;
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& text);
    QString tabToolTip(int tab) const;
    void setTabToolTip(int tab, const QString& text);
    int selectedTab() const { return selected_; }   // from 1; 0 without tabs
    void setSelectedTab(int tab);
    QTabBar* tabBar() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    void checkTab(int tab) const;
    int selected_ = 0;
};

} // namespace platform
