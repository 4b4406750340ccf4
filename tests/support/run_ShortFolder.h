#pragma once
// A folder of the test's own straight under /tmp, for what needs a short
// path whatever the length of TMPDIR: a Unix socket's address holds at most
// 107 bytes, and the scratch folder (support/run_Scratch.h) lies inside
// TMPDIR. It is removed with all it holds when the object goes, and lies
// outside the scratch, where the check for files left behind does not look.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class ShortFolder {
public:
    ShortFolder();   // fails the test when /tmp takes no folder
    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Binds a Unix stream socket at `path`, however long the path of its
// folder: the address goes through a link to that folder in a ShortFolder,
// so the socket's file is made in the folder itself. Returns the socket's
// descriptor, which the caller closes (the file stays); -1 with a test
// failure when it cannot be bound.
int bindSocketAt(const QString& path);

} // namespace testsupport
