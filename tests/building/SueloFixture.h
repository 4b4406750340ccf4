#pragma once
// The soil window on a temporary project folder: message texts "M<n>",
// the element table, a scripted responder, a point as decimal separator,
// and helpers for the listing fragment and the element files.
#include "building/soil/frmSuelo.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"
#include "support/example_Project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace suelo_test {

using building::soil::frmSuelo;

inline QString M(int n) { return QStringLiteral("M%1").arg(n); }

struct SueloWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    SueloWindow()
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, M(n));
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Units.SistUnidades = 1;
        core::Warnings.reset();
        controls::Calc.reset();
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    ~SueloWindow() override
    {
        platform::Forms::reset();
        platform::setDecimalSeparator(QString());
    }

    frmSuelo& window() { return platform::Forms::get<frmSuelo>(); }

    QString path(const QString& file) const { return project.path() + u'/' + file; }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList lines(const QByteArray& bytes)
    {
        QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
        if (!out.isEmpty() && out.back().isEmpty())
            out.pop_back();
        return out;
    }

    // The example project's soil element (V 400 with Hx 20, a 2.50 x 3.00
    // footing on silty sand, 1.20 m deep, B' 2.50; 301.02 kN/m2), copied
    // into the project and picked in a window of its own.
    frmSuelo& pickExample()
    {
        platform::Forms::reset();
        testsupport::putExampleElement(project.path(), QStringLiteral("Terreno"), QStringLiteral("CS"));
        frmSuelo& f = window();
        f.List1->setListIndex(0);
        return f;
    }

    // A box set as a user sets it: a list's index, a check box's value, a text.
    static void put(platform::Form& f, const QString& box, const QString& value)
    {
        platform::Control& c = f.control(box);
        const QString kind = c.typeName();
        c.set(kind == "ComboBox" ? QStringLiteral("ListIndex") : kind == "CheckBox" ? QStringLiteral("Value")
                                                                                     : QStringLiteral("Text"),
              value);
    }

    // The message box of the warnings a bearing calculation collected.
    void expectWarnings(std::initializer_list<int> messages)
    {
        QString text = QStringLiteral(" ");
        for (int n : messages)
            text += QStringLiteral("\r\n") + M(n);
        ui.expectMsg(text, platform::MsgStyle::Exclamation).title(M(29));
    }
};

// Listing lines as the listing writer builds them, from literal texts.
inline QString L(const char* code, const QString& text = {}, const QString& value = {})
{
    return core::LineaRtf(QString::fromLatin1(code), text, value);
}

} // namespace suelo_test
