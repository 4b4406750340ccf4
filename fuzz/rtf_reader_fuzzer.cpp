// libFuzzer target for the RTF reader: any bytes must be read without a
// crash, a hang or a sanitizer report.
#include "platform/rtf/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 3;
    static char arg0[] = "rtf_reader_fuzzer", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    static QGuiApplication app(argc, argv);
    static const bool quiet = (qInstallMessageHandler(silence), true);
    (void)quiet;

    QTextDocument doc;
    platform::rtf::readDocument(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), doc);
    doc.toPlainText();
    return 0;
}
