#pragma once
// The program looks for its snow table in the current folder before the
// program folder: for as long as it lives, this makes a folder holding the
// source tree's table the current one, and then goes back.
#include "support/language_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

class SnowTableHere {
public:
    SnowTableHere() : previous_(QDir::currentPath())
    {
        copied_ = QFile::copy(language_support::sourceRoot() + QStringLiteral("/data/Nieve"), here_.filePath("Nieve"))
                  && QDir::setCurrent(here_.path());
    }
    ~SnowTableHere() { QDir::setCurrent(previous_); }
    SnowTableHere(const SnowTableHere&) = delete;
    SnowTableHere& operator=(const SnowTableHere&) = delete;

    // Whether the table is there and its folder is the current one.
    bool ready() const { return copied_; }

private:
    QString previous_;
    QTemporaryDir here_;
    bool copied_ = false;
};

} // namespace testsupport
