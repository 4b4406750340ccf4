// listing_bench: composing the project listing from many large fragments,
// as the listing window does it when "Genera Listado" is pressed.
//
//     listing_bench              ten fragments of 10 MB
//     listing_bench N MB [W]     N fragments of MB megabytes each, in lines
//                                of about W characters (100 when not given)
//
// Writes a project of N listing fragments (an RTF header, a type title and
// lines of text), opens the listing window on it, merges
// every fragment and shows the listing, then prints the time from the click
// to the listing shown, the peak resident memory of the process, the memory
// it held before the click, the size of listado.rtf and what the program
// said. Runs offscreen, in a scratch home and program folder; every prompt
// is answered automatically and noted.
#include "bench_Program.h"

#include "core/WorkingFolder.h"
#include "listings/Listado.h"
#include "platform/forms/Forms.h"
#include "platform/rtf/RichTextEdit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QStringList notes;

qint64 statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A fragment of about `size` bytes as the element windows write them, in
// lines of about `width` characters.
QByteArray fragment(int number, qsizetype size, int width)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}"
                     "\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
                     "\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par\r\n"
                     "\\f0\\b\\cf2\\fs24 Viga V-"
                     + QByteArray::number(number) + "\\par\r\n";
    out.reserve(size + 200);
    const QByteArray text = "\\tab 4 barras de 16 mm, longitud 5,40 m, anclaje por prolongaci\\'f3n recta, "
                            "patilla de 15 cm en ambos extremos\\par";
    for (int i = 0; out.size() < size; ++i) {
        const QByteArray start = "\\f0\\b0\\cf3\\fs20 " + QByteArray::number(i);
        out += start + text.right(std::max<qsizetype>(6, width - start.size())) + "\r\n";
    }
    return out + "}\r\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    bench::useScratchFolders(scratch);
    QApplication app(argc, argv);
    bench::AutoResponder responder(
        [](const QString& said) { notes << QString(said).replace(u'\r', u' ').replace(u'\n', u' '); });
    bench::startProgram(responder);

    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() == 1 || args.size() > 3) {
        std::fprintf(stderr, "usage: listing_bench [FRAGMENTS MB [WIDTH]]\n");
        return 2;
    }
    const int count = args.isEmpty() ? 10 : args[0].toInt();
    const qsizetype size = (args.isEmpty() ? 10 : args[1].toInt()) * qsizetype(1'000'000);
    const int width = args.size() == 3 ? args[2].toInt() : 100;

    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("Obra"));
    for (int i = 1; i <= count; ++i)
        bench::writeFile(folder + QStringLiteral("/V-%1.lHJ").arg(i, 4, 10, QChar(u'0')), fragment(i, size, width));
    core::Obra.CarpetaTrabajo = QFileInfo(folder).absolutePath();
    core::Obra.NombreObra = QFileInfo(folder).fileName();
    core::Obra.RutaObra = folder;
    core::Obra.UnidadTrabajo = QStorageInfo(core::Obra.CarpetaTrabajo).rootPath();

    auto& window = platform::Forms::get<listings::Listado>();
    window.show();
    notes.clear();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    window.Listar->click();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 peak = statusKb("VmHWM:");
    const qint64 written = QFileInfo(folder + QStringLiteral("/listado.rtf")).size();
    std::printf("%d fragments of %lld MB in lines of %d: %.2f s, peak %lld MB, base %lld MB, listado.rtf %lld bytes%s\n",
                count,
                static_cast<long long>(size / 1'000'000), width, seconds, peak / 1024, before / 1024,
                static_cast<long long>(written),
                window.Texto->edit()->shownCut() ? ", shown cut" : "");
    for (const QString& n : notes)
        std::printf("  said: %s\n", qUtf8Printable(n.left(200)));
    platform::Forms::reset();
    return 0;
}
