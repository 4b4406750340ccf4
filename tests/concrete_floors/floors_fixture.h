#pragma once
// The column and floor windows on a temporary project folder, with a scripted
// responder, the building of tests/building/ColumnBuilding.h (three storeys,
// two basements) and every message text "M<n>"; and the version-3 element
// files the tests write from a window's control order.
#include "support/run_Scratch.h"
#include "building/ColumnBuilding.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFileState.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/text/Cp1252.h"
#include "support/example_Project.h"
#include "support/forms_ScriptedResponder.h"
#include "support/forms_TypeKeys.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace floors_test {

enum Kind { Text, Combo, Check, Option, Bars, Stirrups, Mesh, Section };

// One stored control: its name as the tab layout writes it, the fields of
// its version-3 record after the name, and the values the tab layout must
// carry.
struct Stored {
    const char* name;
    Kind kind;
    QStringList v3;
    QStringList tab;
};

inline QString bareName(const QString& name) { return name.section(u'(', 0, 0); }

// The version-3 record file of the rows: CR LF, Windows-1252; txtTitulo
// takes `title`.
inline QByteArray recordFile(const std::vector<Stored>& rows, const QString& title)
{
    QString text;
    for (const Stored& r : rows) {
        QStringList fields = r.v3;
        if (QLatin1String(r.name) == QLatin1String("txtTitulo"))
            fields = {u'"' + title + u'"'};
        text += u'"' + bareName(QString::fromLatin1(r.name)) + QStringLiteral("\",") + fields.join(u',')
              + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

inline QStringList expectedTabLines(const std::vector<Stored>& rows, const QString& title)
{
    QStringList lines{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        QStringList v = r.tab;
        if (name == QLatin1String("txtTitulo"))
            v = {title};
        switch (r.kind) {
        case Text: lines << name + QStringLiteral(" [TextBox]\t.Text\t") + v[0]; break;
        case Combo: lines << name + QStringLiteral(" [ComboBox]\t.ListIndex\t") + v[0]; break;
        case Check: lines << name + QStringLiteral(" [CheckBox]\t.Value\t") + v[0]; break;
        case Option: lines << name + QStringLiteral(" [OptionButton]\t.Value\t") + v[0]; break;
        case Bars:
            lines << name + QStringLiteral(" [UCNumDiam]\t.NumBarras\t") + v[0] << QStringLiteral("\t.Diametro\t") + v[1];
            break;
        case Stirrups:
            lines << name + QStringLiteral(" [UCNumDiamSep]\t.NumBarras\t") + v[0]
                  << QStringLiteral("\t.Diametro\t") + v[1] << QStringLiteral("\t.Separacion\t") + v[2];
            break;
        case Mesh:
            lines << name + QStringLiteral(" [UCMallazo]\t.Diametro\t") + v[0] << QStringLiteral("\t.Separacion\t") + v[1];
            break;
        case Section: {
            // Num, Perfil, Ancho, then Tamano, or Canto, Area, Ix, Iy for a section of its own.
            const QStringList keys = v.size() == 4 ? QStringList{".Num", ".Perfil", ".Ancho", ".Tamano"}
                                                   : QStringList{".Num", ".Perfil", ".Ancho", ".Canto", ".Area", ".Ix", ".Iy"};
            lines << name + QStringLiteral(" [UCPerfil]\t") + keys[0] + u'\t' + v[0];
            for (int k = 1; k < keys.size(); ++k)
                lines << u'\t' + keys[k] + u'\t' + v[k];
            break;
        }
        }
    }
    return lines;
}

inline QStringList rowNames(const std::vector<Stored>& rows)
{
    QStringList names;
    for (const Stored& r : rows)
        names << QString::fromLatin1(r.name);
    return names;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList lines(const QByteArray& bytes)
{
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

// Whether the element files store a control of this kind, and its name as they write it.
inline bool stored(const platform::Control* c)
{
    static const QStringList kinds = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam",
                                      "UCNumDiamSep", "UCMallazo", "UCZapatas", "UCPerfil"};
    return kinds.contains(c->typeName());
}

inline QString nameOf(const platform::Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// The stored controls of a loaded window, in the order it created them.
inline QStringList createdStored(platform::Form& form)
{
    QStringList created;
    for (const platform::Control* c : form.controls())
        if (stored(c))
            created << nameOf(c);
    return created;
}

// The window shown, grabbed into a PNG to be looked at (testsupport::lookFile), within 1024 x 768.
inline void lookAt(platform::Form& form, const QString& png)
{
    form.show();
    QApplication::processEvents();
    const QImage shot = form.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(png));
}

inline const QByteArray kListing = "{\\rtf1\\ansi Elemento\\par}";

// A window of class W on the test project, technical units by default.
template <class W>
struct FloorsWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    FloorsWindow()
    {
        column_test::loadBuilding();
        column_test::numberedMessages();
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::ElemFile.reset();
        core::Units.SistUnidades = 1;
        controls::Calc.reset();
        building::CalcPilar.reset();
        platform::setDecimalSeparator(QStringLiteral("."));
        core::setMessageSink([](const QString& text, int style, const QString& title) {
            if (title.isEmpty())
                platform::MsgBox(text, style);
            else
                platform::MsgBox(text, style, title);
        });
    }
    ~FloorsWindow() override
    {
        platform::Forms::reset();
        column_test::resetAll();
        core::Obra.reset();
    }

    W& window() { return platform::Forms::get<W>(); }
    QString path(const QString& file) const { return project.path() + u'/' + file; }
    // A version-3 element of the window's code with its listing fragment.
    void addElement(const QString& code, const std::vector<Stored>& rows, const QString& title)
    {
        writeFile(path(title + QStringLiteral(".~") + code), recordFile(rows, title));
        writeFile(path(title + QStringLiteral(".l") + code), kListing);
    }
};

// The span TxCota(1) of a floor element of the example project, typed key by
// key, ends as the same span set whole: both show `distance` in TxCota(0)
// and `span` in TxCota(1), and the main button stores the same file.
struct TypedSpan {
    const char* what;
    const char* form;            // the window's form name, registered
    const char* title;           // the example's element, of element code `code`
    const char* code;
    const char* keys;
    testsupport::Leave leave;    // Stay: entered by the main button
    const char* distance;
    const char* span;
};

struct SpanEdited {
    QString distance, span;
    QStringList stored;
};

// The element picked in a window as it opens, its span edited, the main button pressed.
inline SpanEdited editSpan(const QString& project, const TypedSpan& row, bool keyByKey)
{
    const QString title = QString::fromUtf8(row.title), code = QString::fromLatin1(row.code);
    testsupport::putExampleElement(project, title, code);
    auto* w = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(QString::fromLatin1(row.form)));
    if (!w) {
        ADD_FAILURE() << row.form;
        return {};
    }
    auto box = [w](int k) -> platform::TextBox& {
        return static_cast<platform::TextBox&>(w->control(QStringLiteral("TxCota"), k));
    };
    w->List1->setListIndex(0);
    EXPECT_TRUE(testsupport::EnterValue(box(1), QString::fromUtf8(row.keys), keyByKey, row.leave));
    w->CmdCalcular_Click();
    SpanEdited out{box(0).text(), box(1).text(), lines(readFile(project + u'/' + title + ".~" + code))};
    w->unload();
    return out;
}

inline void expectSpanTypedAsSetWhole(const QString& project, const TypedSpan& row)
{
    SCOPED_TRACE(row.what);
    const SpanEdited whole = editSpan(project, row, false);
    EXPECT_EQ(whole.stored.value(0), QStringLiteral("Vericasta 3\t3.50"));
    const QString distance = QString::fromUtf8(row.distance), span = QString::fromUtf8(row.span);
    EXPECT_EQ(whole.distance, distance);
    EXPECT_EQ(whole.span, span);
    const SpanEdited typed = editSpan(project, row, true);
    EXPECT_EQ(typed.distance, distance);
    EXPECT_EQ(typed.span, span);
    EXPECT_EQ(typed.stored, whole.stored);
}

} // namespace floors_test
