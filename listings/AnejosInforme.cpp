#include "listings/AnejosInforme.h"

#include "core/rtf/MRtf.h"
#include "platform/text/Cp1252.h"

#include <QRegularExpression>

#include <algorithm>

namespace listings {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Text typed by the user: escaped for RTF, every line break made CR LF so
// that each becomes a paragraph and no text can run into a control word.
QString usuario(const QString& texto)
{
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    QString s = core::RtfTextoUsuario(texto);
    s.replace(saltos, kCrLf);
    return s;
}

class Informe {
public:
    Informe(const FuenteAnejo& f) : f_(f) {}

    QStringList lineas;

    QString cap(const char* nombre, int indice = -1) const { return f_.caption(QString::fromLatin1(nombre), indice); }
    QString txt(const char* nombre, int indice = -1) const { return usuario(f_.texto(QString::fromLatin1(nombre), indice)); }
    short negrita(const char* nombre, int indice) const
    {
        return f_.negrita(QString::fromLatin1(nombre), indice) ? 1 : 0;
    }

    void linea(const char* codigo, const QString& texto = {})
    {
        lineas << core::LineaRtf(QString::fromLatin1(codigo), texto, QString());
    }
    void tit2(const char* marco) { linea("Tit2", cap(marco)); }
    void tit3(const QString& texto) { linea("Tit3", texto); }
    void caja(const QString& texto) { lineas << core::TablaRtfCaja(texto); }
    void finTabla() { lineas << core::TablaRtf(QStringLiteral("FinT"), {}, {}); }

    // Column titles LabelTit31(h) .. (h+2) over a three-column table.
    void cabecera3(short tipo, int h)
    {
        lineas << core::TablaRtf3Cab(tipo, cap("LabelTit31", h), cap("LabelTit31", h + 1), cap("LabelTit31", h + 2));
    }

    // A heading LabelTit31(h) and the Text321a/b/c rows, bold as the first box.
    void bloqueTresTextos(int h, int desde, int hasta)
    {
        tit3(cap("LabelTit31", h));
        cabecera3(2, h + 1);
        for (int i = desde; i <= hasta; ++i)
            lineas << core::FilaRtf3(txt("Text321a", i), txt("Text321b", i), txt("Text321c", i),
                                     negrita("Text321a", i));
        finTabla();
    }

    // A heading LabelTit31(h) and the checklist rows.
    void bloqueLista(int h, int desde, int hasta)
    {
        tit3(cap("LabelTit31", h));
        cabecera3(3, h + 1);
        filasLista(desde, hasta);
    }
    void filasLista(int desde, int hasta)
    {
        for (int i = desde; i <= hasta; ++i)
            lineas << core::FilaRtf3(cap("LabelTit322", i), txt("Text322", i), txt("Text322b", i), 0);
        finTabla();
    }

    void hoja1()
    {
        for (int k = 0; k < 2; ++k) {
            const bool exigible = k == 0;
            const char* titulos = exigible ? "LabelTit1" : "LabelTit2";
            tit2(exigible ? "UCframe1" : "UCframe2");
            lineas << core::TablaRtf3Cab(1, cap(titulos, 0), cap(titulos, 1), cap(titulos, 2));
            for (int i = 0; i <= 11; ++i) {
                const QString primera = exigible ? cap("Label1", i) : txt("Text2", i);
                lineas << core::FilaRtf3(primera, txt(exigible ? "Text1a" : "Text2a", i),
                                         txt(exigible ? "Text1b" : "Text2b", i), 0);
            }
            finTabla();
            linea("Tex1", cap(exigible ? "LabelNotas1" : "LabelNotas2"));
            caja(txt(exigible ? "TextNotas1" : "TextNotas2"));
        }
    }

    void hoja2()
    {
        tit2("UCframe3");
        lineas << core::TablaRtf2Cab(1, cap("LabelTit3", 0), cap("LabelTit3", 1));
        for (int i = 0; i <= 2; ++i)
            lineas << core::FilaRtf2(cap("Label3", i), txt("Text3a", i));
        finTabla();
        for (int k = 0; k <= 3; ++k) {
            lineas << core::TablaRtf2Cab(1, cap("LabelTit4", 2 * k), cap("LabelTit4", 2 * k + 1));
            lineas << core::FilaRtf2(txt("Text4a", k), txt("Text4b", k));
            finTabla();
        }
    }

    void hoja3()
    {
        tit2("UCframe4");
        tit3(cap("LabelTit31", 0));
        lineas << core::TablaRtf3Cab(1, cap("LabelTit31", 1), cap("LabelTit31", 2), cap("LabelTit31", 3));
        for (int i = 0; i <= 6; ++i)
            lineas << core::FilaRtf3(cap("Label31", i), txt("Text31a", i), txt("Text31b", i), 0);
        finTabla();
        tit3(cap("LabelTit31", 4));
        tit3(cap("LabelTit31", 5));
        lineas << core::TablaRtf4Cab(1, cap("LabelTit31", 6), cap("LabelTit31", 7), cap("LabelTit31", 8),
                                     cap("LabelTit31", 9));
        for (int i = 0; i <= 6; ++i)
            lineas << core::FilaRtf4(cap("Label3121", i), txt("Text321a", i), txt("Text321b", i),
                                     txt("Text321c", i), 0);
        finTabla();
        bloqueTresTextos(10, 7, 13);
    }

    void hoja4()
    {
        bloqueTresTextos(14, 14, 20);
        bloqueTresTextos(18, 21, 25);
        bloqueTresTextos(22, 26, 31);
    }

    void hoja5()
    {
        tit3(cap("LabelTit31", 26));
        static const char* const columnas[4][3] = {{"Text3125a", "Text3125b", "Text3125c"},
                                                   {"Text3125d", "Text3125e", "Text3125f"},
                                                   {"Text3125g", "Text3125h", "Text3125i"},
                                                   {"Text3125j", "Text3125k", "Text3125l"}};
        for (int g = 0; g < 4; ++g) {
            tit3(g < 3 ? cap("LabelTit31", 28 + g) : txt("Text3125", 16));
            lineas << core::TablaRtf4Cab(2, cap("LabelTit31", 31), cap("LabelTit31", 32 + 3 * g),
                                         cap("LabelTit31", 33 + 3 * g), cap("LabelTit31", 34 + 3 * g));
            for (int i = 0; i <= 15; ++i)
                lineas << core::FilaRtf4(txt("Text3125", i), txt(columnas[g][0], i), txt(columnas[g][1], i),
                                         txt(columnas[g][2], i), negrita("Text3125", i));
            finTabla();
        }
        tit3(cap("LabelTit31", 44));
        caja(txt("Text3126"));
    }

    void hoja6()
    {
        tit3(cap("LabelTit31", 45));
        caja(txt("Text3127"));
        bloqueTresTextos(46, 32, 39);
        bloqueTresTextos(50, 40, 46);
        caja(txt("Text313"));
    }

    void hoja7()
    {
        tit3(cap("LabelTit31", 4400));
        caja(txt("Text314a"));
        caja(txt("Text314b"));
        tit3(cap("LabelTit31", 54));
        cabecera3(2, 55);
        for (int i = 47; i <= 54; ++i)
            lineas << core::FilaRtf3(FormaGamma(cap("LabelTit315", i)), txt("Text321b", i), txt("Text321c", i), 0);
        finTabla();
        tit3(cap("LabelTit31", 58));
        cabecera3(2, 59);
        for (int i = 55; i <= 59; ++i)
            lineas << core::FilaRtf3(cap("LabelTit315", i), txt("Text321b", i), txt("Text321c", i), 0);
        finTabla();
    }

    void hoja8()
    {
        tit2("UCframe8");
        lineas << core::TablaRtf2Cab(2, cap("LabelTit31", 62), cap("LabelTit31", 63));
        for (int i = 0; i <= 2; ++i)
            lineas << core::FilaRtf2(cap("LabelTit321", i), txt("Text321", i));
        finTabla();
        tit2("UCframe9");
        cabecera3(3, 64);
        filasLista(0, 6);
    }

    void hojas9a11()
    {
        tit2("UCframe10");
        bloqueLista(67, 7, 9);
        tit3(cap("LabelTit31", 71));
        bloqueLista(72, 10, 11);
        bloqueLista(76, 12, 15);
        bloqueLista(80, 16, 22);
        bloqueLista(84, 23, 26);
        bloqueLista(88, 27, 32);
        bloqueLista(92, 33, 36);
        bloqueLista(96, 37, 41);
        bloqueLista(100, 42, 44);
        tit2("UCframe12");
        bloqueLista(104, 45, 47);
        bloqueLista(108, 48, 51);
        bloqueLista(112, 52, 54);
        bloqueLista(116, 55, 56);
        bloqueLista(120, 57, 61);
    }

    void hojas12y13()
    {
        tit2("UCframe13");
        for (int k = 0; k <= 5; ++k) {
            if (k == 2)
                tit3(cap("LabelT43"));
            tit3(cap("LabelT4", k));
            caja(txt("Text4", k));
        }
    }

private:
    const FuenteAnejo& f_;
};

} // namespace

QString FormaGamma(const QString& caption)
{
    if (!caption.endsWith(u' '))
        return caption;
    const qsizetype corte = std::max<qsizetype>(caption.size() - 3, 0);
    return caption.left(corte) + core::mRtf.RtfSimbolo + QStringLiteral("g") + core::mRtf.RtfNormal8
           + caption.mid(corte);
}

QStringList LineasAnejo(const FuenteAnejo& fuente, const QString& titulo)
{
    Informe inf(fuente);
    inf.linea("Cabe");
    inf.linea("Tit1", titulo);
    inf.hoja1();
    inf.hoja2();
    inf.hoja3();
    inf.hoja4();
    inf.hoja5();
    inf.hoja6();
    inf.hoja7();
    inf.hoja8();
    inf.hojas9a11();
    inf.hojas12y13();
    inf.linea("FinD");
    return inf.lineas;
}

QByteArray BytesInforme(const QStringList& lineas)
{
    QString s;
    for (const QString& l : lineas)
        s += l + kCrLf;
    return platform::encodeCp1252(s);
}

} // namespace listings
