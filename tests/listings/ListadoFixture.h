#pragma once
// The listing window on a temporary project folder: message texts "M<n>"
// (883 and 179 in Spanish, as the list shows them), the RTF vocabulary, a
// fixed date, a scripted responder, printers of the test's choosing that
// print to a PDF file, and the fixture project's fragments.
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "listings/Listado.h"
#include "listings/ListadoObra.h"
#include "listings/frmSelPrinter.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Forms.h"
#include "platform/printing/Printers.h"
#include "platform/system/Desktop.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace listado_test {

using listings::Listado;
namespace Answer = platform::Answer;
namespace MsgStyle = platform::MsgStyle;

inline QString M(int n) { return QStringLiteral("M%1").arg(n); }

// Printers as the test wants them; whatever is printed goes to `pdf`.
struct TestPrinters : platform::PrinterSource {
    std::vector<platform::InstalledPrinter> list;
    QString byDefault;
    QString pdf;
    std::vector<platform::InstalledPrinter> printers() const override { return list; }
    QString defaultPrinter() const override { return byDefault; }
    void prepare(QPrinter& printer, const QString&) const override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
};

// Windows-1252 lines joined with CR LF.
inline QByteArray crlf(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

inline const QByteArray kCabecera = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2"
                                    "\\fcharset0 Arial;}}\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700";

// The fixture project's fragments, as the older version left them.
inline const QByteArray kDatos = crlf({kCabecera, "\\f0\\b\\cf1\\fs28 Datos generales de la obra\\par\\par",
                                       "\\f0\\b0\\cf3\\fs20 \\tab Plantas:\\tab 2\\par", "}"});
inline const QByteArray kDescripcion = crlf({kCabecera, "\\f0\\b\\cf1\\fs28 Descripci\\'f3n de la obra\\par\\par",
                                             "\\f0\\b0\\cf3\\fs20 \\tab Nave industrial\\tab \\par", "}"});
inline const QByteArray kViga1 = crlf({kCabecera, "\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par",
                                       "\\f0\\b\\cf2\\fs24 Viga V-1\\par", "{\\i Armado inferior} ", "}"});
inline const QByteArray kViga2 = crlf({kCabecera, "\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par",
                                       "\\f0\\b\\cf2\\fs24 Viga V-2\\par", "}"});
// Bare LF line ends and a raw Windows-1252 capital (0xD1).
inline const QByteArray kZapata = kCabecera + "\n\\f0\\b\\cf1\\fs28 Zapatas aisladas\\par\\par\n"
                                  "\\f0\\b\\cf2\\fs24 Zapata Z-1 ESQUINA \xD1\\par\n}\n";

struct ListadoWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
    TestPrinters printers;
    QTemporaryDir output;

    ListadoWindow()
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, M(n));
        core::Msg.set(883, QStringLiteral("Descripción de la obra"));
        core::Msg.set(179, QStringLiteral("Datos generales"));
        core::RtfIni(0);
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        listings::SetReloj([] { return QDate(2024, 6, 5); });
        listings::Impresion.reset();
        printers.pdf = output.filePath(QStringLiteral("impreso.pdf"));
        platform::installPrinterSource(&printers);
        QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME"));
    }
    ~ListadoWindow() override
    {
        platform::Forms::reset();
        platform::installPrinterSource(nullptr);
        platform::setWriteFailureHook({});
        platform::setUrlOpener({});
        listings::SetReloj({});
        core::Msg.reset();
        core::mRtf.reset();
        core::Tabla.reset();
        core::Obra.reset();
    }

    QString path(const QString& file) const { return project.filePath(file); }
    void put(const QString& file, const QByteArray& bytes)
    {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& file) const
    {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& file) const { return QFileInfo::exists(path(file)); }

    // The fixture project: five fragments, their data files and files that
    // are not fragments.
    void fixtureProject()
    {
        put(QStringLiteral("Datos.lCE"), kDatos);
        put(QStringLiteral("Descripcion.lCE"), kDescripcion);
        put(QStringLiteral("V-1.lHJ"), kViga1);
        put(QStringLiteral("V-2.lHJ"), kViga2);
        put(QStringLiteral("Z-1.lZA"), kZapata);
        for (const char* other : {"DATOS.~CE", "DESCR.~CE", "V-1.~HJ", "V-2.~HJ", "Z-1.~ZA", "notas.log", "a.l",
                                  "x.lista", "Anejos.~DP"})
            put(QString::fromLatin1(other), "x\r\n");
        QDir(project.path()).mkdir(QStringLiteral("carpeta.lHJ"));
    }

    Listado& window() { return platform::Forms::get<Listado>(); }

    static QStringList items(const listings::CheckListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.listCount(); ++i)
            out << list.list(i);
        return out;
    }
    static QList<bool> ticks(const listings::CheckListBox& list)
    {
        QList<bool> out;
        for (int i = 0; i < list.listCount(); ++i)
            out << list.selected(i);
        return out;
    }
    static int indexOf(const listings::CheckListBox& list, const QString& text)
    {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == text)
                return i;
        return -1;
    }

    // The message that ends a merge.
    void expectMergeDone()
    {
        ui.expectMsg(M(246) + QStringLiteral("\r\n") + M(247) + QStringLiteral("listado.rtf'"), MsgStyle::Information)
            .title(QString());
    }
};

// The merged listing's opening and closing lines for the fixed date.
inline QByteArray opening()
{
    return crlf({"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1"
                 "\\froman\\fprq2\\fcharset2 Symbol;}}{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;"
                 "\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700",
                 "\\f0\\b\\cf1\\fs28 Vericasta 3.50   \\'a9 Todos los derechos reservados\\par\\par",
                 "\\f0\\b\\cf3\\fs20 M239\\par", "\\f0\\b\\cf2\\fs24 M240\\par", "\\f0\\b\\cf3\\fs20 M241\\par",
                 "\\f0\\b\\cf3\\fs20 M242\\par", "\\f0\\b\\cf3\\fs20 M243 05-06-2024\\par", "\\par\\par\\par"});
}
inline QByteArray closing()
{
    return crlf({"\\f0\\b0\\cf3\\fs20 \\tab M244 05-06-2024\\tab \\par", "\\par\\par\\par",
                 "\\f0\\b0\\cf3\\fs20 \\tab M245\\tab \\par", "\\par\\par\\par}"});
}

} // namespace listado_test
