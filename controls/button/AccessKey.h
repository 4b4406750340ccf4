#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace controls {

// The access key a caption gives ("&" before the letter, "&&" a literal
// ampersand), in lower case; a null character when there is none.
QChar accessKeyOf(const QString& caption);

// Keys for a group of captions that share them (the buttons and menus of a
// window, or the items of one menu). A caption with a key of its own keeps
// it; every other one gets the first initial of its words that no caption
// of the group uses, else its first such letter or digit (plain ASCII, so
// that Alt with it can be typed everywhere). The answer holds, per caption,
// where the "&" goes, or -1 (its own key, or nothing of it is free).
// `taken` holds the keys in use (lower case) and gains those given.
QList<int> AutoAccessKeys(const QStringList& captions, QString& taken);

// The caption with "&" put before position `at` (-1: the caption).
QString WithAccessKey(const QString& caption, int at);

} // namespace controls
