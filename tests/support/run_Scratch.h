#pragma once
// The folders a test program works in, all inside one temporary folder of
// its own that is removed when the program ends:
//
//     <root>/home   the user's home, settings, data, documents, program folder
//     <root>/tmp    the temporary folder (TMPDIR: QTemporaryDir and friends)
//     <root>/cwd    the current folder
//     <root>/look   pictures saved for a look (lookFile), unless the
//                   environment's VERICASTA_LOOK_DIR names a folder to keep
//
// A test must leave the temporary and the current folder empty:
// LeftoverCheck fails a test that leaves anything there, names it and
// removes it, so the next test starts clean. Source files are found through
// support/source_Files.h, whatever the current folder. What needs a path
// shorter than the scratch's can give (a Unix socket's address) goes through
// support/run_ShortFolder.h.
//
// A death-test child (this program started again to run one test) ends
// without unwinding, so it cannot clean up: it works under
// <parent's root>/children/<pid>, which the parent removes after the test.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class Scratch {
public:
    Scratch(int argc, char** argv);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool valid() const { return !root_.isEmpty(); }
    QString root() const { return root_; }
    QString temporaryFolder() const { return root_ + QStringLiteral("/tmp"); }
    QString currentFolder() const { return root_ + QStringLiteral("/cwd"); }
    // What is in the temporary and the current folder.
    QStringList leftovers() const;
    // Empties both, and removes what death-test children left.
    void clean() const;
    // Removes the whole scratch folder at once, whatever the program is
    // doing (for the watchdog, just before it ends the program).
    void removeNow() const;

private:
    std::unique_ptr<QTemporaryDir> owned_;   // none in a death-test child
    QString root_;
};

// Fails the test that leaves files in the scratch's temporary or current folder.
class LeftoverCheck : public ::testing::EmptyTestEventListener {
public:
    explicit LeftoverCheck(const Scratch& scratch) : scratch_(scratch) {}
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    const Scratch& scratch_;
};

// Where a test saves a picture of a window for someone to look at.
QString lookFile(const QString& name);

} // namespace testsupport
