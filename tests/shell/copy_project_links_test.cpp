// Copying a project that holds symbolic links, files too large to read,
// FIFOs, sockets and temporary files of writes that never finished: nothing
// is read through a link that leads out of the project, nothing beyond the
// read limit is copied, and the user is told what was left out.
#include "support/dialogs_Fixture.h"
#include "support/hang_Guard.h"
#include "support/run_ShortFolder.h"

#include "imaging/io/AtomicFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "shell/dialogs/Copiar.h"

#include <sys/stat.h>
#include <unistd.h>

using dialogs_support::DialogTest;
using platform::Forms;
using platform::MsgStyle::Exclamation;
using shell::Copiar;

namespace {

class CopyProjectLinks : public DialogTest {
protected:
    QString path(const QString& relative) const { return QDir(root).filePath(relative); }
    void link(const QString& target, const QString& relative) { ASSERT_TRUE(QFile::link(target, path(relative))); }
    void sized(const QString& relative, qint64 size)
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
    void copyAs(const QString& name)
    {
        main(QStringLiteral("Obra"));
        Copiar& d = Forms::get<Copiar>();
        d.Nuev->setText(name);
        d.si->click();
        EXPECT_FALSE(d.isLoaded());
    }
    static void putOutside(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("privado");
    }
    // A Unix socket bound at `relative`, left there when its descriptor closes.
    void socketAt(const QString& relative)
    {
        const int fd = testsupport::bindSocketAt(path(relative));
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    QTemporaryDir outside;
};

TEST_F(CopyProjectLinks, LinksOutOfTheProjectSpecialFilesAndFilesBeyondTheReadLimitAreLeftOutAndNamed)
{
    project(QStringLiteral("Obra"));
    put(QStringLiteral("Obra/Viga 1.~HJ"), "viga");
    put(QStringLiteral("Obra/sub/nota.txt"), "en una subcarpeta");
    const QString privado = outside.filePath("privado");
    putOutside(privado);
    link(privado, QStringLiteral("Obra/Enlace fuera.~HJ"));
    link(QStringLiteral("Viga 1.~HJ"), QStringLiteral("Obra/Enlace dentro.~HJ"));
    link(path(QStringLiteral("Obra/Viga 1.~HJ")), QStringLiteral("Obra/Enlace absoluto.~HJ"));
    link(path(QStringLiteral("Obra/sub/nota.txt")), QStringLiteral("Obra/Enlace a sub.txt"));
    link(outside.filePath("nada"), QStringLiteral("Obra/Enlace roto.~HJ"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Obra/Tubo"))).constData(), 0644), 0);
    socketAt(QStringLiteral("Obra/Enchufe"));
    link(QStringLiteral("Tubo"), QStringLiteral("Obra/Enlace al tubo"));
    sized(QStringLiteral("Obra/Grande.~HJ"), platform::MaxFileBytes + 1);
    sized(QStringLiteral("Obra/Justo.~HJ"), platform::MaxFileBytes);
    const std::string leftover = imaging::io::temporaryNameFor(QFile::encodeName(path("Obra/Viga 1.~HJ")).toStdString());
    put(QDir(root).relativeFilePath(QString::fromStdString(leftover)), "a medias");

    // Reading the FIFO the link leads to would wait for a writer for ever.
    hang_guard::expectFinishesWithin(20, [&] {
        // The body runs in a child that ends without unwinding: it takes
        // its own folders away.
        struct Removed {
            std::function<void()> remove;
            ~Removed() { remove(); }
        } removed{[this] {
            work.remove();
            outside.remove();
        }};
        const QString special = QStringLiteral(" (") + platform::notARegularFile() + u')';
        ui.expectMsg(QStringLiteral("M1972\rEnchufe") + special + QStringLiteral("\rEnlace a sub.txt (M1973)\rEnlace al tubo")
                         + special + QStringLiteral("\rEnlace fuera.~HJ (M1973)\rEnlace roto.~HJ (M1973)\rGrande.~HJ (")
                         + platform::fileTooLarge() + QStringLiteral(")\rTubo") + special,
                     Exclamation)
            .title(QStringLiteral("M165"));
        copyAs(QStringLiteral("Copia"));
        ui.verify();

        EXPECT_EQ(entries(QStringLiteral("Copia")),
                  QStringList({"DESCR.~CE", "Enlace absoluto.~HJ", "Enlace dentro.~HJ", "Justo.~HJ", "Viga 1.~HJ"}));
        for (const char* name : {"Enlace absoluto.~HJ", "Enlace dentro.~HJ"}) {
            EXPECT_FALSE(QFileInfo(path(QStringLiteral("Copia/") + QString::fromLatin1(name))).isSymLink()) << name;
            EXPECT_EQ(read(QStringLiteral("Copia/") + QString::fromLatin1(name)), QByteArray("viga")) << name;
        }
        EXPECT_EQ(QFileInfo(path(QStringLiteral("Copia/Justo.~HJ"))).size(), platform::MaxFileBytes);
        EXPECT_TRUE(exists(QStringLiteral("Obra/Grande.~HJ")));
        EXPECT_EQ(read(QStringLiteral("Obra/Enlace fuera.~HJ")), QByteArray("privado"));
    });
}

// A long list names the first files and counts the rest.
TEST_F(CopyProjectLinks, AFewFilesLeftOutAreNamedAndTheRestCounted)
{
    project(QStringLiteral("Obra"));
    putOutside(outside.filePath("privado"));
    QString expected = QStringLiteral("M1972");
    for (int i = 0; i < shell::OmitidosMostrados + 5; ++i) {
        const QString name = QStringLiteral("Enlace %1").arg(i, 2, 10, QChar(u'0'));
        link(outside.filePath("privado"), QStringLiteral("Obra/") + name);
        if (i < shell::OmitidosMostrados - 1)
            expected += u'\r' + name + QStringLiteral(" (M1973)");
    }
    expected += QStringLiteral("\rM1974 6");
    ui.expectMsg(expected, Exclamation);
    copyAs(QStringLiteral("Copia"));
    ui.verify();
    EXPECT_EQ(entries(QStringLiteral("Copia")), QStringList{"DESCR.~CE"});
}

} // namespace
