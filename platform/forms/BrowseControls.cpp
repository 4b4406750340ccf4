/*
 * Four browsing controls built on Qt widgets, each with a string-based property interface. User
 * actions arrive through the signals connected in makeWidget and are raised as events inside
 * fromUser; calls from code go through setters that raise the events themselves. Except in the
 * list view, which asks its tree for the selection, the selection is also kept in a member, and
 * that member is updated before the event goes out so that a handler reads the new state. Setters
 * block widget signals while they move the selection, so one change raises one event. Property
 * reads and writes that a control doesn't recognise are passed on to Control.
 */
#include "platform/forms/BrowseControls.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace platform {

// ---- DriveListBox --------------------------------------------------------

QWidget* DriveListBox::makeWidget(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    // activated comes only from the user, so filling the combo below raises nothing. It also comes
    // when the current entry is picked again, hence the comparison.
    QObject::connect(c, &QComboBox::activated, c, [this](int row) {
        if (row == listIndex_)
            return;
        listIndex_ = row;
        fromUser([this] { raise(QStringLiteral("Change")); });
    });
    QStringList roots;
    for (const QFileInfo& d : QDir::drives())
        roots << d.absoluteFilePath();
    c->addItems(roots);
    listIndex_ = roots.isEmpty() ? -1 : 0;
    c->setCurrentIndex(listIndex_);
    return c;
}

QComboBox* DriveListBox::combo() const { return static_cast<QComboBox*>(widget()); }

// Keeps the selected drive when the new list still holds it, else falls back to the first entry.
// With D:/ selected, a new list of D:/, E:/ gives index 0. The old drive must be read before
// clear() empties the combo. No Change is raised here.
void DriveListBox::setDrives(const QStringList& roots)
{
    const QString was = drive();
    const QSignalBlocker block(combo());
    combo()->clear();
    combo()->addItems(roots);
    listIndex_ = std::max(0, int(roots.indexOf(was)));
    if (roots.isEmpty())
        listIndex_ = -1;
    combo()->setCurrentIndex(listIndex_);
}

void DriveListBox::refresh() {}

QString DriveListBox::drive() const { return list(listIndex_); }
int DriveListBox::listCount() const { return combo()->count(); }
// An index out of range gives an empty string, so drive() is empty while listIndex_ is -1.
QString DriveListBox::list(int index) const
{
    return index >= 0 && index < listCount() ? combo()->itemText(index) : QString();
}

// Doesn't check the index: callers pass one that is already within the list.
void DriveListBox::select(int index)
{
    if (index == listIndex_)
        return;
    listIndex_ = index;
    {
        const QSignalBlocker block(combo());
        combo()->setCurrentIndex(index);
    }
    raise(QStringLiteral("Change"));
}

void DriveListBox::setDrive(const QString& drive)
{
    // Whole matches are tried over the full list first, so that an earlier entry that merely
    // begins with the text can't win over an exact one.
    for (int i = 0; i < listCount(); ++i)
        if (list(i).compare(drive, Qt::CaseInsensitive) == 0) {
            select(i);
            return;
        }
    // Lets a short form find its root: "c:" selects "C:/". Every string starts with the empty
    // string, so without the isEmpty test an empty drive would select the first entry instead of
    // ending in error 68.
    for (int i = 0; i < listCount(); ++i)
        if (!drive.isEmpty() && list(i).startsWith(drive, Qt::CaseInsensitive)) {
            select(i);
            return;
        }
    Raise(68, drive);
}

bool DriveListBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Drive"))
        value = drive();
    else if (p.is("ListCount"))
        value = FromInt(listCount());
    else if (p.is("ListIndex"))
        value = FromInt(listIndex_);
    else if (p.isItem("List"))
        value = list(p.item);
    else
        return Control::readProperty(p, value);
    return true;
}

bool DriveListBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Drive"))
        setDrive(value);
    else if (p.is("ListIndex")) {
        const int i = ToInt(value);
        // -1 is refused as well, although ListIndex reads as -1 while the list is empty.
        if (i < 0 || i >= listCount())
            Raise(380, value);
        select(i);
    } else
        return Control::writeProperty(p, value);
    return true;
}

// ---- DirListBox ----------------------------------------------------------

QWidget* DirListBox::makeWidget(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this](int row) {
        // Rows count from the root, ListIndex from the first subfolder. With three ancestors, row
        // 3 is index 0, row 2 (the open folder) is -1 and row 0 (the root) is -3.
        const int index = row - int(ancestors_.size());
        if (index == listIndex_)
            return;
        listIndex_ = index;
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this] {
        const QString target = list(listIndex_);
        // setPath raises error 76 when the folder has gone since the list was filled, so the call
        // itself runs in RunHandler, under the name of the Change routine.
        fromUser([this, target] { RunHandler(routineName(QStringLiteral("Change")), [&] { setPath(target); }); });
    });
    return l;
}

QListWidget* DirListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

QString DirListBox::list(int index) const
{
    if (index >= 0)
        return index < children_.size() ? children_.at(index) : QString();
    // With three ancestors, -1 gives position 2, the open folder, and -3 gives position 0, the
    // root. -4 falls below zero and gives an empty string.
    const qsizetype a = ancestors_.size() + index; // -1: the open folder
    return a >= 0 ? ancestors_.at(a) : QString();
}

// Rebuilds both path lists and the rows from path_, and puts the selection back on the open
// folder. Raises no event; an empty path_ leaves everything empty.
void DirListBox::fill()
{
    ancestors_.clear();
    children_.clear();
    if (!path_.isEmpty()) {
        QDir d(path_);
        // Climbs until cdUp() fails at the root; prepending leaves the root first and the open
        // folder last, the order list() and the row arithmetic rely on.
        for (;;) {
            ancestors_.prepend(QDir::cleanPath(d.absolutePath()));
            if (!d.cdUp())
                break;
        }
        QStringList names = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            // Names that differ only in case, possible on some file systems, are ordered by exact
            // comparison, so their order is the same at each fill.
            return c != 0 ? c < 0 : a < b;
        });
        for (const QString& n : names)
            children_ << QDir(path_).absoluteFilePath(n);
    }
    listIndex_ = -1;
    // Clearing and refilling moves the current row; unblocked, that would reach the row handler
    // and raise Click.
    const QSignalBlocker block(listWidget());
    listWidget()->clear();
    int depth = 0;
    for (const QString& a : ancestors_) {
        // fileName() is empty for a root, so the root shows its whole path. Each level is indented
        // by two more spaces, and all subfolders share the level below the open folder.
        const QString label = depth == 0 ? a : QFileInfo(a).fileName();
        listWidget()->addItem(QString(depth * 2, u' ') + label);
        ++depth;
    }
    for (const QString& c : children_)
        listWidget()->addItem(QString(depth * 2, u' ') + QFileInfo(c).fileName());
    // The row of the open folder, matching listIndex_ -1; without a path this is row -1, no
    // current row.
    listWidget()->setCurrentRow(int(ancestors_.size()) - 1);
}

void DirListBox::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        Raise(76, path);
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    // Setting the same folder again rereads its subfolders and resets ListIndex to -1, but raises
    // no Change.
    if (clean == path_) {
        fill();
        return;
    }
    path_ = clean;
    fill();
    raise(QStringLiteral("Change"));
}

void DirListBox::setListIndex(int index)
{
    // With three ancestors and four subfolders, -3 to 3 is accepted.
    if (index < -int(ancestors_.size()) || index >= listCount())
        Raise(380, QString::number(index));
    if (index == listIndex_)
        return;
    listIndex_ = index;
    {
        const QSignalBlocker block(listWidget());
        listWidget()->setCurrentRow(int(ancestors_.size()) + index);
    }
    raise(QStringLiteral("Click"));
}

void DirListBox::refresh() { fill(); }

bool DirListBox::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.is("Path"))
        value = path_;
    else if (p.is("ListCount"))
        value = FromInt(listCount());
    else if (p.is("ListIndex"))
        value = FromInt(listIndex_);
    else if (p.isItem("List"))
        value = list(p.item);
    else
        return Control::readProperty(p, value);
    return true;
}

bool DirListBox::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.is("Path"))
        setPath(value);
    else if (p.is("ListIndex"))
        setListIndex(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- ListView ------------------------------------------------------------

QWidget* ListView::makeWidget(QWidget* parent)
{
    auto* t = new QTreeWidget(parent);
    t->setRootIsDecorated(false);
    // A new tree starts with one column; dropping it makes the first addColumn() fill column 0.
    t->setColumnCount(0);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->header()->setStretchLastSection(true);
    // Clicking the row that is already selected raises ItemClick again, whereas selectRow() does
    // nothing then.
    QObject::connect(t, &QTreeWidget::itemClicked, t, [this] {
        fromUser([this] { raise(QStringLiteral("ItemClick")); });
    });
    QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [this] {
        fromUser([this] { raise(QStringLiteral("DblClick")); });
    });
    return t;
}

QTreeWidget* ListView::tree() const { return static_cast<QTreeWidget*>(widget()); }

void ListView::addColumn(const QString& text, double widthTwips)
{
    // The old count is the zero-based position of the new column. A negative width, the default,
    // leaves the width to the tree.
    const int n = tree()->columnCount();
    tree()->setColumnCount(n + 1);
    tree()->headerItem()->setText(n, text);
    if (widthTwips >= 0)
        tree()->setColumnWidth(n, TwipsToPx(widthTwips));
}

int ListView::columnCount() const { return tree()->columnCount(); }

QString ListView::columnText(int column) const
{
    if (column < 1 || column > columnCount())
        Raise(381, QString::number(column));
    return tree()->headerItem()->text(column - 1);
}

void ListView::setColumnText(int column, const QString& text)
{
    if (column < 1 || column > columnCount())
        Raise(381, QString::number(column));
    tree()->headerItem()->setText(column - 1, text);
}

int ListView::addRow(const QStringList& cells)
{
    // Constructing the item with the tree as parent appends it and gives the tree ownership.
    auto* item = new QTreeWidgetItem(tree(), cells);
    return tree()->indexOfTopLevelItem(item);
}

// Removes the rows only; the column headers stay.
void ListView::clearRows() { tree()->clear(); }
int ListView::rowCount() const { return tree()->topLevelItemCount(); }

QString ListView::cell(int row, int column) const
{
    // topLevelItem() gives null for a row out of range, which becomes error 381. A column the row
    // lacks gives empty text.
    QTreeWidgetItem* item = tree()->topLevelItem(row);
    if (!item)
        Raise(381, QString::number(row));
    return item->text(column);
}

int ListView::selectedRow() const
{
    QTreeWidgetItem* item = tree()->currentItem();
    // The current item can be deselected and still be current, so both are checked.
    return item && item->isSelected() ? tree()->indexOfTopLevelItem(item) : -1;
}

void ListView::selectRow(int row)
{
    QTreeWidgetItem* item = tree()->topLevelItem(row);
    if (!item)
        Raise(381, QString::number(row));
    if (selectedRow() == row)
        return;
    {
        const QSignalBlocker block(tree());
        tree()->setCurrentItem(item);
    }
    raise(QStringLiteral("ItemClick"));
}

bool ListView::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.isItemMember("ColumnHeaders", "Text"))
        value = columnText(p.item);
    else
        return Control::readProperty(p, value);
    return true;
}

bool ListView::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.isItemMember("ColumnHeaders", "Text"))
        setColumnText(p.item, value);
    else
        return Control::writeProperty(p, value);
    return true;
}

// ---- TabStrip ------------------------------------------------------------

QWidget* TabStrip::makeWidget(QWidget* parent)
{
    auto* t = new QTabBar(parent);
    t->setDrawBase(true);
    t->setExpanding(false);
    QObject::connect(t, &QTabBar::currentChanged, t, [this](int i) {
        // Tabs count from 1 here and from 0 in QTabBar, so index 0 is tab 1.
        if (i + 1 == selected_)
            return;
        selected_ = i + 1;
        fromUser([this] { raise(QStringLiteral("Click")); });
    });
    return t;
}

QTabBar* TabStrip::tabBar() const { return static_cast<QTabBar*>(widget()); }

void TabStrip::addTab(const QString& caption, const QString& toolTip)
{
    // QTabBar makes its first tab current by itself and signals it; blocked, adding tabs raises no
    // Click. The first tab sets selected_ to 1, later ones leave the selection as it was.
    const QSignalBlocker block(tabBar());
    const int i = tabBar()->addTab(caption);
    tabBar()->setTabToolTip(i, toolTip);
    if (selected_ == 0)
        selected_ = 1;
    tabBar()->setCurrentIndex(selected_ - 1);
}

int TabStrip::tabCount() const { return tabBar()->count(); }

// Shared range check of the methods that take a tab number; without tabs it refuses every number.
void TabStrip::checkTab(int tab) const
{
    if (tab < 1 || tab > tabCount())
        Raise(381, QString::number(tab));
}

QString TabStrip::tabCaption(int tab) const
{
    checkTab(tab);
    return tabBar()->tabText(tab - 1);
}

void TabStrip::setTabCaption(int tab, const QString& text)
{
    checkTab(tab);
    tabBar()->setTabText(tab - 1, text);
}

QString TabStrip::tabToolTip(int tab) const
{
    checkTab(tab);
    return tabBar()->tabToolTip(tab - 1);
}

void TabStrip::setTabToolTip(int tab, const QString& text)
{
    checkTab(tab);
    tabBar()->setTabToolTip(tab - 1, text);
}

void TabStrip::setSelectedTab(int tab)
{
    checkTab(tab);
    if (tab == selected_)
        return;
    // Stored before the bar moves, so that a Click handler reading selectedTab() gets the new tab.
    selected_ = tab;
    {
        const QSignalBlocker block(tabBar());
        tabBar()->setCurrentIndex(tab - 1);
    }
    raise(QStringLiteral("Click"));
}

bool TabStrip::readProperty(const PropertyRef& p, QString& value) const
{
    if (p.isItemMember("Tabs", "Caption"))
        value = tabCaption(p.item);
    else if (p.isItemMember("Tabs", "ToolTipText"))
        value = tabToolTip(p.item);
    else if (p.is("SelectedItem"))
        value = FromInt(selected_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool TabStrip::writeProperty(const PropertyRef& p, const QString& value)
{
    if (p.isItemMember("Tabs", "Caption"))
        setTabCaption(p.item, value);
    else if (p.isItemMember("Tabs", "ToolTipText"))
        setTabToolTip(p.item, value);
    else if (p.is("SelectedItem"))
        setSelectedTab(ToInt(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace platform
