#pragma once
// A picture as the controls keep it: a bitmap, or an icon whose transparent
// parts show whatever it is drawn onto.
#include <QImage>
#include <QSize>

namespace controls {

struct Picture {
    QImage image;
    bool icon = false;

    bool isNull() const { return image.isNull(); }
    QSize size() const { return image.size(); }
    friend bool operator==(const Picture& a, const Picture& b)
    {
        return a.icon == b.icon && a.image == b.image;
    }
};

} // namespace controls

#include <QMetaType>
Q_DECLARE_METATYPE(controls::Picture)
