/*
 * Builds the pieces of an RTF listing as strings for the caller to join in order. RtfIni must run
 * first, because the line and table builders take their control words, unit texts and table width
 * from the shared mRtf, which starts out empty. A table is opened by one of the Cab functions,
 * continued by the matching FilaRtf calls and closed by TablaRtf with the code FinT. LineaRtf and
 * TablaRtf pass their results through RtfAcentos, while text typed by users has to go through
 * RtfTextoUsuario before it reaches them.
 */
#include "core/rtf/MRtf.h"

#include "core/MessageSink.h"
#include "core/Messages.h"

#include <cmath>
#include <initializer_list>

namespace core {

namespace {

// A line code outside the vocabulary is a caller's error.
void reportUnknownLineCode()
{
    ShowMessage(Msg(171), 16);
}

// Reads the raise and restore codes from v, so RtfIni has to set RtfSupIni and RtfSupFin before it
// builds the unit texts.
QString superscript(const RtfVocabulario& v, const QString& digit)
{
    return v.RtfSupIni + digit + v.RtfSupFin;
}

// Right edge of a column at a fraction of the table width, in whole twips.
QString edge(double fraction)
{
    // An edge is a position counted from the left, not a column width: at a width of 9000, the
    // fractions 0.5 and 0.75 give 4500 and 6750. Fractions must therefore be passed in ascending
    // order.
    return QString::number(static_cast<long long>(std::floor(double(mRtf.RtfAnchoTabla) * fraction)));
}

// Cell definitions and the head row: each column before the last ends at
// its fraction of the width, the last one at the full width.
QString tableStart(std::initializer_list<double> fractions, std::initializer_list<QString> heads)
{
    QString s = TablaRtf(QStringLiteral("CabI"), {}, {});
    for (double f : fractions)
        s += TablaRtf(QStringLiteral("ColW"), edge(f), {});
    // This literal has to stay equal to RtfAnchoTabla, as does the one in TablaRtfCaja; otherwise
    // the last edge no longer fits the edges worked out from fractions.
    s += TablaRtf(QStringLiteral("ColW"), QStringLiteral("9000"), {});
    s += TablaRtf(QStringLiteral("CabF"), {}, {});
    s += TablaRtf(QStringLiteral("IniF"), {}, {});
    bool first = true;
    for (const QString& head : heads) {
        const QString& align = first ? mRtf.RtfIzquierda : mRtf.RtfCentrado;
        // The cell text travels in the code argument and reaches the last branch of TablaRtf,
        // which adds the cell end. The alignment and style in front also keep a heading that reads
        // like a code, such as FinF, from being taken for one.
        s += TablaRtf(align + mRtf.RtfNegrita8 + head, {}, {});
        first = false;
    }
    s += TablaRtf(QStringLiteral("FinF"), {}, {});
    return s;
}

// Writes no column definitions: the row keeps those of the table start before it, so it needs as
// many texts as that start had headings. The first cell is aligned left and the others are
// centred.
QString row(std::initializer_list<QString> texts, bool bold)
{
    const QString& style = bold ? mRtf.RtfNegrita8 : mRtf.RtfNormal8;
    QString s = TablaRtf(QStringLiteral("IniF"), {}, {});
    bool first = true;
    for (const QString& text : texts) {
        const QString& align = first ? mRtf.RtfIzquierda : mRtf.RtfCentrado;
        s += TablaRtf(align + style + text, {}, {});
        first = false;
    }
    s += TablaRtf(QStringLiteral("FinF"), {}, {});
    return s;
}

} // namespace

void RtfIni(int sistUnidades)
{
    // The fields that the builders use are all assigned again here, so another call switches the
    // unit system. Strings built earlier keep the units they were built with.
    RtfVocabulario& v = mRtf;
    v.RtfCabecera[1] = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082");
    v.RtfCabecera[2] = QStringLiteral(
        "{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}");
    // The empty entry before the first semicolon is colour 0, the automatic one, so cf1 is blue,
    // cf2 green and cf3 black in the styles below.
    v.RtfCabecera[3] = QStringLiteral(
        "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}");
    v.RtfCabecera[4] = QStringLiteral("\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700");
    // Sizes after fs are in half-points: 28 is 14 points, 20 is 10 and 16 is 8. The space that
    // ends each style delimits the last control word and is not printed.
    v.RtfTit1 = QStringLiteral("\\f0\\b\\cf1\\fs28 ");
    v.RtfTit2 = QStringLiteral("\\f0\\b\\cf2\\fs24 ");
    v.RtfTit3 = QStringLiteral("\\f0\\b\\cf3\\fs20 ");
    v.RtfTex1 = QStringLiteral("\\f0\\b0\\cf3\\fs20 ");
    v.RtfSimbolo = QStringLiteral("\\f1\\b0\\cf3\\fs20 ");
    v.RtfNormal8 = QStringLiteral("\\f0\\b0\\cf3\\fs16 ");
    v.RtfNegrita8 = QStringLiteral("\\f0\\b\\cf3\\fs16 ");
    v.RtfSupIni = QStringLiteral("\\up10\\fs13 ");
    v.RtfSupFin = QStringLiteral("\\up0\\fs20 ");
    v.RtfTab = QStringLiteral("\\tab ");
    v.RtfPar = QStringLiteral("\\par");
    v.RtfFin = QStringLiteral("}");
    v.RtfCentrado = QStringLiteral("\\qc ");
    v.RtfJustificado = QStringLiteral("\\qj ");
    v.RtfIzquierda = QStringLiteral("\\ql ");
    v.RtfDerecha = QStringLiteral("\\qr ");
    v.RtfAnchoTabla = 9000.0f;
    v.RtfCabI = QStringLiteral("\\pard\\f0\\b0\\cf3\\fs16\\par \\trowd");
    // Ends in cellx without its number; TablaRtf appends the edge directly, so nothing may be
    // added after it.
    v.RtfColW = QStringLiteral("\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb"
                               "\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs \\cellx");
    v.RtfCabF = QStringLiteral("\\pard");
    v.RtfIniF = QStringLiteral("\\intbl ");
    v.RtfFinC = QStringLiteral("\\cell ");
    v.RtfFinF = QStringLiteral("\\row");
    v.RtfFinT = QStringLiteral("\\pard \\par");

    // The factors fit values held in tonnes and metres, with 1 t taken as 10 kN. A load of 0.5
    // t/m2 becomes 500 kg/m2 or 5 kN/m2, and a stress of 200 t/m2 becomes 20 kg/cm2 or 2 N/mm2.
    if (sistUnidades == 1) {
        v.RtfUnidCargaSup = QStringLiteral("kg/m") + superscript(v, QStringLiteral("2"));
        v.RtfFactCargaSup = 1000.0f;
        v.RtfUnidCargaLin = QStringLiteral("kg/m");
        v.RtfFactCargaLin = 1000.0f;
        v.RtfUnidFuerza = QStringLiteral("t.");
        v.RtfFactFuerza = 1.0f;
        v.RtfUnidTension = QStringLiteral("kg/cm") + superscript(v, QStringLiteral("2"));
        v.RtfFactTension = 0.1f;
        // The middle dot stays a plain character here and becomes an escape only when a builder
        // passes the text through RtfAcentos.
        v.RtfUnidMomento = QStringLiteral("m·t");
        v.RtfFactMomento = 1.0f;
    } else {
        v.RtfUnidCargaSup = QStringLiteral("kN/m") + superscript(v, QStringLiteral("2"));
        v.RtfFactCargaSup = 10.0f;
        v.RtfUnidCargaLin = QStringLiteral("kN/m");
        v.RtfFactCargaLin = 10.0f;
        v.RtfUnidFuerza = QStringLiteral("kN");
        v.RtfFactFuerza = 10.0f;
        v.RtfUnidTension = QStringLiteral("N/mm") + superscript(v, QStringLiteral("2"));
        v.RtfFactTension = 0.01f;
        v.RtfUnidMomento = QStringLiteral("m·kN");
        v.RtfFactMomento = 10.0f;
    }
    v.RtfUnidM2 = QStringLiteral("m") + superscript(v, QStringLiteral("2"));
    v.RtfUnidM3 = QStringLiteral("m") + superscript(v, QStringLiteral("3"));
    v.RtfUnidM4 = QStringLiteral("m") + superscript(v, QStringLiteral("4"));

    // The hexadecimal values are Windows-1252 bytes, in agreement with the ansicpg1252 of the
    // header.
    v.TablaAcentos = {{
        {QString(QChar(0x00A9)), QStringLiteral("\\'a9")},
        {QStringLiteral("á"), QStringLiteral("\\'e1")},
        {QStringLiteral("é"), QStringLiteral("\\'e9")},
        {QStringLiteral("í"), QStringLiteral("\\'ed")},
        {QStringLiteral("ó"), QStringLiteral("\\'f3")},
        {QStringLiteral("ú"), QStringLiteral("\\'fa")},
        {QStringLiteral("ñ"), QStringLiteral("\\'f1")},
        {QStringLiteral("·"), QStringLiteral("\\'b7")},
        {QStringLiteral("\r"), QStringLiteral("\\par")},
    }};
}

QString RtfAcentos(const QString& texto)
{
    QString s = texto;
    // No escape contains a character of the table, so the order of replacement does not matter and
    // text that was already converted passes through unchanged. Empty keys, present until RtfIni
    // has run, are skipped because replacing an empty string would match between all characters.
    for (const auto& [character, escape] : mRtf.TablaAcentos)
        if (!character.isEmpty())
            s.replace(character, escape);
    return s;
}

QString LineaRtf(const QString& codigo, const QString& texto, const QString& texto2)
{
    // Cabe opens the brace that FinD closes, so they must be the first and last lines of a
    // listing. Tex1 alone uses texto2: its two tabs lead to the stops at 700 and 4700 set in the
    // header.
    const RtfVocabulario& v = mRtf;
    QString s;
    if (codigo == u"Cabe")
        s = v.RtfCabecera[1] + v.RtfCabecera[2] + v.RtfCabecera[3] + v.RtfCabecera[4];
    else if (codigo == u"Tit1")
        s = v.RtfTit1 + texto + QStringLiteral("\\par\\par");
    else if (codigo == u"Tit2")
        s = v.RtfTit2 + texto + QStringLiteral("\\par");
    else if (codigo == u"Tit3")
        s = v.RtfTit3 + texto + QStringLiteral("\\par");
    else if (codigo == u"Tex1")
        s = v.RtfTex1 + QStringLiteral("\\tab ") + texto + QStringLiteral("\\tab ") + texto2
            + QStringLiteral("\\par");
    else if (codigo == u"Blan")
        s = QStringLiteral("\\par");
    else if (codigo == u"FinD")
        s = QStringLiteral("}");
    else
        reportUnknownLineCode();
    // After an unknown code s is still empty, so the caller gets an empty string.
    return RtfAcentos(s);
}

QString TablaRtf(const QString& codigo, const QString& linea2, const QString& linea3)
{
    const RtfVocabulario& v = mRtf;
    QString s;
    if (codigo == u"CabI") {
        s = v.RtfCabI;
    } else if (codigo == u"ColW") {
        // For ColW, linea2 is the edge in twips as digits, for example 4500.
        s = v.RtfColW + linea2;
    } else if (codigo == u"CabF") {
        s = v.RtfCabF;
    } else if (codigo == u"IniF") {
        s = v.RtfIniF;
    } else if (codigo == u"FinC") {
        s = v.RtfFinC;
    } else if (codigo == u"FinF") {
        s = v.RtfFinF;
    } else if (codigo == u"FinT") {
        s = v.RtfFinT;
    } else {
        // "\\par" needs its delimiter here: a line starting with a letter or
        // digit would otherwise run into the control word and be lost.
        s = codigo;
        // Extra lines stay inside the same cell: A with linea2 B gives A, a paragraph break, B and
        // one cell end. An empty line adds no break.
        if (!linea2.isEmpty())
            s += QStringLiteral("\\par ") + linea2;
        if (!linea3.isEmpty())
            s += QStringLiteral("\\par ") + linea3;
        s += QStringLiteral("\\cell ");
    }
    return RtfAcentos(s);
}

QString TablaRtfCaja(const QString& texto)
{
    // A complete table of one full-width cell, closing included, so the caller must not add FinT.
    return TablaRtf(QStringLiteral("CabI"), {}, {})
           + TablaRtf(QStringLiteral("ColW"), QStringLiteral("9000"), {})
           + TablaRtf(QStringLiteral("CabF"), {}, {}) + TablaRtf(QStringLiteral("IniF"), {}, {})
           + TablaRtf(mRtf.RtfNormal8 + texto, {}, {}) + TablaRtf(QStringLiteral("FinF"), {}, {})
           + TablaRtf(QStringLiteral("FinT"), {}, {});
}

// The callers use only the kinds below; any other kind lays the columns
// out as kind 1 does.
QString TablaRtf2Cab(short tipo, const QString& cab1, const QString& cab2)
{
    if (tipo == 2)
        return tableStart({0.5}, {cab1, cab2});
    return tableStart({0.6}, {cab1, cab2});
}

QString TablaRtf3Cab(short tipo, const QString& cab1, const QString& cab2, const QString& cab3)
{
    // Edges 4500, 6750 and 9000, that is, one column of half the width and two of a quarter.
    if (tipo == 2)
        return tableStart({0.5, 0.75}, {cab1, cab2, cab3});
    if (tipo == 3)
        return tableStart({0.5, 0.68}, {cab1, cab2, cab3});
    return tableStart({0.38, 0.69}, {cab1, cab2, cab3});
}

QString TablaRtf4Cab(short tipo, const QString& cab1, const QString& cab2, const QString& cab3,
                     const QString& cab4)
{
    if (tipo == 2)
        return tableStart({0.44, 0.64, 0.82}, {cab1, cab2, cab3, cab4});
    // Four equal columns of 2250 twips.
    return tableStart({0.25, 0.5, 0.75}, {cab1, cab2, cab3, cab4});
}

QString FilaRtf2(const QString& texto1, const QString& texto2)
{
    return row({texto1, texto2}, false);
}

QString FilaRtf3(const QString& texto1, const QString& texto2, const QString& texto3, short negrita)
{
    // Bold needs exactly 1; other values, -1 among them, give the normal style.
    return row({texto1, texto2, texto3}, negrita == 1);
}

QString FilaRtf4(const QString& texto1, const QString& texto2, const QString& texto3,
                 const QString& texto4, short negrita)
{
    return row({texto1, texto2, texto3, texto4}, negrita == 1);
}

QString RtfTextoUsuario(const QString& texto)
{
    // Must be applied once, to the raw text before any style is joined to it: a second pass would
    // double the added backslashes, and a pass over a finished line would turn its control words
    // into visible text. Accents are left to RtfAcentos.
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'\\' || c == u'{' || c == u'}')
            s += u'\\';
        s += c;
    }
    return s;
}

} // namespace core
