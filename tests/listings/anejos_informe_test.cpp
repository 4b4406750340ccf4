// The annex report writer without a window: the gamma form of the
// coefficient captions, bold rows taken from the boxes' fonts, user text
// escaped and its line breaks made paragraphs, and the report's lines.
#include "core/rtf/MRtf.h"
#include "listings/AnejosHojas.h"
#include "listings/AnejosInforme.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace listings;

// Captions "C:<name>(<i>)", texts as set (or "T:<name>(<i>)"), bold as set.
struct Fuente : FuenteAnejo {
    QHash<QString, QString> textos;
    QSet<QString> negritas;
    static QString k(const QString& n, int i) { return n + u'(' + QString::number(i) + u')'; }
    QString caption(const QString& n, int i) const override { return QStringLiteral("C:") + k(n, i); }
    QString texto(const QString& n, int i) const override
    {
        return textos.value(k(n, i), QStringLiteral("T:") + k(n, i));
    }
    bool negrita(const QString& n, int i) const override { return negritas.contains(k(n, i)); }
};

struct AnejosInforme : ::testing::Test {
    AnejosInforme() { core::RtfIni(1); }
    ~AnejosInforme() override { core::mRtf.reset(); }
};

// The line that holds `text`, or "".
QString lineaCon(const QStringList& lineas, const QString& text)
{
    for (const QString& l : lineas)
        if (l.contains(text))
            return l;
    return {};
}

TEST_F(AnejosInforme, GammaGoesIntoTheGapOfCaptionsEndingInABlank)
{
    const QString g = QStringLiteral("\\f1\\b0\\cf3\\fs20 g\\f0\\b0\\cf3\\fs16 ");
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("Hormigón. Coeficiente        c "), QStringLiteral("Hormigón. Coeficiente       ") + g + " c "},
        {QStringLiteral("Acciones variables. Coeficiente    Q* "), QStringLiteral("Acciones variables. Coeficiente    ") + g + "Q* "},
        {QStringLiteral("Hormigón. Diagrama"), QStringLiteral("Hormigón. Diagrama")},
        {QStringLiteral("c "), g + QStringLiteral("c ")},
        {QString(), QString()},
    };
    for (const auto& [caption, forma] : casos)
        EXPECT_EQ(FormaGamma(caption), forma) << caption.toStdString();
}

TEST_F(AnejosInforme, WalksTheThirteenSheetsWithRowsBoldAsTheirBoxes)
{
    Fuente f;
    f.negritas = {QStringLiteral("Text321a(7)"), QStringLiteral("Text3125(15)"), QStringLiteral("Text321b(13)")};
    const QStringList lineas = LineasAnejo(f, QStringLiteral("Título"));
    EXPECT_EQ(lineas.size(), 369);
    EXPECT_EQ(lineas.first(), core::LineaRtf(QStringLiteral("Cabe"), {}, {}));
    EXPECT_EQ(lineas.at(1), QStringLiteral("\\f0\\b\\cf1\\fs28 T\\'edtulo\\par\\par"));
    EXPECT_EQ(lineas.last(), QStringLiteral("}"));

    // Bold follows the first box's font, nothing else.
    EXPECT_EQ(lineaCon(lineas, QStringLiteral("T:Text321a(7)")),
              core::FilaRtf3(QStringLiteral("T:Text321a(7)"), QStringLiteral("T:Text321b(7)"),
                             QStringLiteral("T:Text321c(7)"), 1));
    EXPECT_EQ(lineaCon(lineas, QStringLiteral("T:Text321a(13)")),
              core::FilaRtf3(QStringLiteral("T:Text321a(13)"), QStringLiteral("T:Text321b(13)"),
                             QStringLiteral("T:Text321c(13)"), 0));
    EXPECT_EQ(lineaCon(lineas, QStringLiteral("T:Text3125j(15)")),
              core::FilaRtf4(QStringLiteral("T:Text3125(15)"), QStringLiteral("T:Text3125j(15)"),
                             QStringLiteral("T:Text3125k(15)"), QStringLiteral("T:Text3125l(15)"), 1));
    // The fourth floor type is headed by its box; the others by their labels.
    EXPECT_TRUE(lineas.contains(QStringLiteral("\\f0\\b\\cf3\\fs20 T:Text3125(16)\\par")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("\\f0\\b\\cf3\\fs20 C:LabelTit31(30)\\par")));
    // Frames never read by the report.
    for (const char* marco : {"UCframe5", "UCframe6", "UCframe7", "UCframe11", "UCframe14", "UCframe15"})
        EXPECT_TRUE(lineaCon(lineas, QStringLiteral("C:%1(").arg(QLatin1String(marco))).isEmpty()) << marco;
    EXPECT_TRUE(lineaCon(lineas, QStringLiteral("C:LabelTit31(27)")).isEmpty());
    EXPECT_TRUE(lineaCon(lineas, QStringLiteral("C:Label2(")).isEmpty());
    // Every box of the sheets reaches the report once; the floor-load row
    // names head the rows of all four floor types.
    const QString todo = lineas.join(u'\n');
    for (const RefAnejo& r : OrdenCajasAnejo()) {
        const int veces = r.nombre == u"Text3125" && r.indice < 16 ? 4 : 1;
        EXPECT_EQ(todo.count(QStringLiteral("T:") + Fuente::k(r.nombre, r.indice) + u'\\'), veces)
            << r.nombre.toStdString() << r.indice;
    }
}

TEST_F(AnejosInforme, UserTextIsEscapedAndEachLineBreakIsAParagraph)
{
    Fuente f;
    f.textos.insert(QStringLiteral("TextNotas1(-1)"), QStringLiteral("{\\b x}"));
    f.textos.insert(QStringLiteral("Text4(0)"), QStringLiteral("uno\r\ndos\rtres\ncuatro"));
    f.textos.insert(QStringLiteral("Text2(3)"), QStringLiteral("Año ÑU"));
    const QStringList lineas = LineasAnejo(f, QString());
    EXPECT_TRUE(lineas.contains(core::TablaRtfCaja(QStringLiteral("\\{\\\\b x\\}"))));
    EXPECT_TRUE(lineas.contains(core::TablaRtfCaja(QStringLiteral("uno\r\ndos\r\ntres\r\ncuatro"))));
    EXPECT_TRUE(lineaCon(lineas, QStringLiteral("uno\\par\ndos\\par\ntres\\par\ncuatro")).size() > 0);
    const QByteArray bytes = BytesInforme(lineas);
    EXPECT_TRUE(bytes.contains("A\\'f1o \xD1U"));
    EXPECT_TRUE(bytes.endsWith("\r\n}\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), lineas.size());
}

} // namespace
