/*
 * Saves a window's stored controls as blocks of tab-separated lines and reads them back by name,
 * not by position. TextoTab takes the properties and their texts from tabProperties and tabValue.
 * LeeTexto checks the tag line, then keeps the current block in a Bloque, drops lines tabAccepts
 * does not know and hands the others to aplica, which finds the control through destino.
 * FormLeeFile2, LeeTab and LeeTexto are three entries to one path, starting from the file, its
 * bytes or its text.
 */
#include "core/elementfiles/FormStateTab.h"

#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/elementfiles/ReaderTrap.h"
#include "core/elementfiles/StoredControls.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"

#include <QStringList>

#include <optional>

namespace core {

namespace {

const QString kRutina = QStringLiteral("Subrut_FormLeeFile2");
constexpr QChar kTab = u'\t';

// Returns field n, counted from 1: field 2 of "TxtQ(2) [TextBox]" split at spaces is "[TextBox]".
QString campo(int n, const QString& text, QChar separator)
{
    QString out;
    Campo(n, text, out, separator);
    return out;
}

// Lines ended by CR LF, CR or LF.
QStringList lineas(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        out << text.mid(start, i - start);
        // Steps over the LF of a CR LF pair, so the pair ends one line and not two.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end counts only when there is some, so a closing CR LF adds no
    // empty line and an empty text gives an empty list.
    if (start < n)
        out << text.mid(start);
    return out;
}

QString cabecera(const platform::Control& c)
{
    // Member 2 of TxtQ becomes "TxtQ(2) [TextBox]". LeeTexto splits this at the space and then at
    // the parenthesis, so the form must stay as it is.
    QString name = c.name();
    if (c.index() != -1)
        name += u'(' + QString::number(c.index()) + u')';
    return name + QStringLiteral(" [") + c.typeName() + u']';
}

// The line being applied and the block it belongs to.
struct Bloque {
    QString name;
    QString type;
    // -1 stands for a control that is no array member, as in Control::index().
    int index = -1;
};

// The control a block names; for an array that follows the project's data,
// a member made for the file's value when the window lacks it.
platform::Control& destino(platform::Form& form, const Bloque& b)
{
    // A member is made only when the block has an index, the window lacks that member and the
    // array follows the project's data. In other cases, or when none could be made, the plain
    // lookup below decides.
    if (b.index >= 0 && !form.find(b.name, b.index) && form.followsData(b.name))
        if (platform::Control* member = form.memberForFile(b.name, b.index))
            return *member;
    return form.control(b.name, b.index);
}

// Applies one property to the control the block names.
void aplica(platform::Form& form, const Bloque& b, const QString& property, const QString& value)
{
    platform::Control& c = destino(form, b);
    // The kind comes from the type written in the file, not from the control found. The simple
    // kinds ignore the property name, since tabAccepts lets just one through for each.
    switch (storedKind(b.type)) {
    case StoredKind::TextBox:
        c.set(QStringLiteral("Text"), value);
        break;
    case StoredKind::ComboBox: {
        // This layout holds the plain list position, so CmbHorm is not recoded as it is in the
        // records: position 4 is stored as 4.
        const int index = platform::textToInteger16(value);
        CompruebaIndice(c, index);
        c.set(QStringLiteral("ListIndex"), QString::number(index));
        break;
    }
    case StoredKind::CheckBox:
        c.set(QStringLiteral("Value"), QString::number(platform::toInteger16(platform::valFinite(value))));
        break;
    case StoredKind::OptionButton:
        c.set(QStringLiteral("Value"), platform::textToBool(value) ? QStringLiteral("True") : QStringLiteral("False"));
        break;
    default:
        c.set(property, value);   // the picker interprets its own text
        break;
    }
}

} // namespace

QString TextoTab(platform::Form& form)
{
    // The reader tests the first word of this line and its second tab field, so both must keep
    // their places.
    QString out = EtiquetaProducto + kTab + FormatoPunto2(VersionPrograma) + QStringLiteral("\r\n");
    for (platform::Control* c : form.controls()) {
        const StoredKind kind = storedKind(c->typeName());
        if (kind == StoredKind::None)
            continue;
        // Read first because it decides which properties the block has.
        const QString perfil = kind == StoredKind::Perfil ? c->get(QStringLiteral("Perfil")) : QString();
        const QStringList properties = tabProperties(kind, perfil);
        for (qsizetype i = 0; i < properties.size(); ++i) {
            // The heading goes only on the first line of a block; the lines after it start with
            // the tab.
            if (i == 0)
                out += cabecera(*c);
            out += kTab + properties[i] + kTab + tabValue(*c, kind, properties[i]) + QStringLiteral("\r\n");
        }
    }
    return out;
}

void FormGrabaFile2(platform::Form& form, const QString& path)
{
    platform::writeFileAtomically(path, platform::encodeCp1252(TextoTab(form)));
}

LoadStatus FormLeeFile2(platform::Form& form, const QString& path)
{
    QByteArray bytes;
    if (!TrapLector(kRutina, [&] { bytes = platform::readFileBytes(path); }))
        return LoadStatus::Failed;
    return LeeTab(form, bytes, NombreElemento(path));
}

LoadStatus LeeTab(platform::Form& form, const QByteArray& bytes, const QString& elemento)
{
    return LeeTexto(form, platform::decodeTextFile(bytes), elemento);
}

LoadStatus LeeTexto(platform::Form& form, const QString& text, const QString& elemento)
{
    LeyendoGuard leyendo;
    const QStringList lines = lineas(text);

    // A refusal leaves the trapped body by a plain return, which counts as Loaded; this flag
    // corrects that afterwards, and the message is shown outside the trap.
    bool refused = false;
    const LoadStatus status = TrapLectorElemento(kRutina, elemento, [&] {
        // An empty file goes to the error report as run-time error 62, not to the refusal message.
        if (lines.isEmpty())
            throw platform::RunError(62);
        const QString& tag = lines.first();
        // A tag line without a version reads as version 0; a version that is
        // no plain version number cannot be judged and is refused.
        const QString version = campo(2, tag, kTab).trimmed();
        const std::optional<double> leida = platform::versionNumber(version);
        ElemFile.VersionElem = float(leida.value_or(0.0));
        // VersionElem is already set at this point, so it keeps a refused file's number although
        // no control has been changed.
        if (campo(1, tag, u' ') != QLatin1String("Vericasta") || ElemFile.VersionElem > VersionPrograma
            || (!leida && !version.isEmpty())) {
            refused = true;
            return;
        }

        Bloque bloque;
        // A section picker's width waits for its size: setting the size
        // resets the width to the size's own.
        std::optional<QString> anchoPendiente;
        // The width keeps a copy of its own block, so it goes to the picker it was read for.
        Bloque bloqueAncho;
        bool tamanoVisto = false;
        // Does nothing when no width is waiting, so it can be called at every block end; the reset
        // keeps a width from being applied twice.
        auto aplicaAncho = [&] {
            if (anchoPendiente)
                aplica(form, bloqueAncho, QStringLiteral(".Ancho"), *anchoPendiente);
            anchoPendiente.reset();
        };

        for (qsizetype n = 1; n < lines.size(); ++n) {
            const QString& line = lines[n];
            QString property, value;
            if (line.contains(u'[')) {
                // An own section has no .Tamano line, so its width is still waiting when the next
                // block starts.
                aplicaAncho();
                tamanoVisto = false;
                const QString first = campo(1, line, kTab);
                property = campo(2, line, kTab);
                value = campo(3, line, kTab);
                const QString word2 = campo(2, first, u' ');
                bloque = Bloque{};
                // For "TxtQ(2) [TextBox]" the brackets are cut off to give the type TextBox;
                // below, the parenthesis at position 4 splits the name into TxtQ and index 2.
                bloque.type = word2.size() >= 2 ? word2.mid(1, word2.size() - 2) : QString();
                bloque.name = campo(1, first, u' ');
                const qsizetype open = bloque.name.indexOf(u'(');
                if (open >= 0) {
                    const QString inner = bloque.name.mid(open + 1, bloque.name.size() - open - 2);
                    bloque.index = platform::textToInteger16(inner);
                    bloque.name = bloque.name.left(open);
                }
            } else {
                property = campo(1, line, kTab);
                value = campo(2, line, kTab);
            }
            // Also skips lines before the first heading, whose type is still empty, and blocks of
            // a type that is not stored.
            if (!tabAccepts(bloque.type, property))
                continue;
            if (storedKind(bloque.type) == StoredKind::Perfil && property == QLatin1String(".Ancho") && !tamanoVisto) {
                form.control(bloque.name, bloque.index);   // a missing picker is an error here
                anchoPendiente = value;
                bloqueAncho = bloque;
                continue;
            }
            aplica(form, bloque, property, value);
            // The size has just been applied, so the waiting width can follow: with .Ancho 120 and
            // then .Tamano 200 in the file, 200 is set first and 120 after it.
            if (storedKind(bloque.type) == StoredKind::Perfil && property == QLatin1String(".Tamano")) {
                tamanoVisto = true;
                aplicaAncho();
            }
        }
        // The last block has no heading after it to release its width.
        aplicaAncho();
    });

    if (refused) {
        platform::MsgBox(Msg(1355), platform::MsgStyle::Exclamation, Msg(34));
        return LoadStatus::Refused;
    }
    return status;
}

} // namespace core
