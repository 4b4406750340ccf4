#include "platform/forms/DesignFonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// Closest in width to "MS Sans Serif" first: Tahoma is what the design
// platform itself put in its place; Liberation Sans and Arimo have Arial's
// widths, a few per cent wider.
const QStringList& dialogFamilies()
{
    static const QStringList f{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Arimo")};
    return f;
}

const QStringList& arialFamilies()
{
    static const QStringList f{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    return f;
}

// A Tahoma of the same widths ships with Wine's fonts (Debian: fonts-wine),
// in a folder the system's font list does not search.
void addTahoma()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

} // namespace

void useDesignFonts()
{
    addTahoma();
    QFont::insertSubstitutions(DesignFamily, dialogFamilies());
    QFont::insertSubstitutions(QStringLiteral("Arial"), arialFamilies());
    QApplication::setFont(DesignFont());
}

QFont DesignFont(bool bold)
{
    QFont f(DesignFamily);
    f.setFamilies(QStringList{DesignFamily} + dialogFamilies());
    f.setPointSizeF(DesignPointSize);
    f.setBold(bold);
    return f;
}

} // namespace platform
