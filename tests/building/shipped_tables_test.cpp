// The codes' tables the program ships, checked whole against the codes as
// printed, transcribed apart from the shipped files: the snow table cell by
// cell, and the municipality list row by row.
#include "building/actions/CalculosAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "support/language_support.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using namespace building::acciones;
using language_support::readFile;
using language_support::sourceRoot;

constexpr double Dash = -1;   // the table prints no load

// Snow load on horizontal ground (kN/m2) by altitude (m) and winter climatic
// zone 1..7, as the building code's snow annex prints it (table E.2).
struct CodeRow {
    double altitude;
    std::array<double, 7> load;
};
const CodeRow kCodeTable[] = {
    {0, {0.3, 0.4, 0.2, 0.2, 0.2, 0.2, 0.2}},
    {200, {0.5, 0.5, 0.2, 0.2, 0.3, 0.2, 0.2}},
    {400, {0.6, 0.6, 0.2, 0.3, 0.4, 0.2, 0.2}},
    {500, {0.7, 0.7, 0.3, 0.4, 0.4, 0.3, 0.2}},
    {600, {0.9, 0.9, 0.3, 0.5, 0.5, 0.4, 0.2}},
    {700, {1.0, 1.0, 0.4, 0.6, 0.6, 0.5, 0.2}},
    {800, {1.2, 1.1, 0.5, 0.8, 0.7, 0.7, 0.2}},
    {900, {1.4, 1.3, 0.6, 1.0, 0.8, 0.9, 0.2}},
    {1000, {1.7, 1.5, 0.7, 1.2, 0.9, 1.2, 0.2}},
    {1200, {2.3, 2.0, 1.1, 1.9, 1.3, 2.0, 0.2}},
    {1400, {3.2, 2.6, 1.7, 3.0, 1.8, 3.3, 0.2}},
    {1600, {4.3, 3.5, 2.6, 4.6, 2.5, 5.5, 0.2}},
    {1800, {Dash, 4.6, 4.0, Dash, Dash, 9.3, 0.2}},
    {2200, {Dash, 8.0, Dash, Dash, Dash, Dash, Dash}},
};

// The band's load: the code's row at the band's upper altitude, or the first
// row above it (the last one for the open band), so that no altitude of the
// band reads less than the code gives; no load where that row has none.
double expectedLoad(int band, int zone)
{
    const double upper[] = {200, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000,
                            std::numeric_limits<double>::infinity()};
    const CodeRow* row = &kCodeTable[std::size(kCodeTable) - 1];
    for (const CodeRow& r : kCodeTable)
        if (r.altitude >= upper[band - 1]) {
            row = &r;
            break;
        }
    const double load = row->load[size_t(zone - 1)];
    return load == Dash ? SinValorNieve : load;
}

TEST(ShippedTables, SnowTableHoldsTheCodesLoadInEveryCell)
{
    const std::optional<TablaNieve> t = LeeTablaNieve(readFile(sourceRoot() + QStringLiteral("/data/Nieve")));
    ASSERT_TRUE(t);
    for (int band = 1; band <= 14; ++band)
        for (int zone = 1; zone <= 7; ++zone)
            EXPECT_FLOAT_EQ(t->T[size_t(band)][size_t(zone)], float(expectedLoad(band, zone)))
                << "band " << band << ", zone " << zone;
}

// "province | name <TAB>ab/g<TAB>K" for every row, as the picker shows it.
QStringList annexRows()
{
    QStringList rows;
    const QStringList lines = QString::fromUtf8(readFile(sourceRoot() + QStringLiteral("/tests/fixtures/codes/ncse02-annex1.tsv")))
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList f = line.trimmed().split(u'\t');
        if (f.size() != 5)
            return {QStringLiteral("damaged row: ") + line};
        const bool city = f[0].startsWith(QStringLiteral("Ciudad de "));
        const QString province = city ? QString() : QStringLiteral("Provincia de ") + f[1].section(u'/', 0, 0);
        const QString name = city ? f[0] : f[2];
        rows << province + QStringLiteral(" | ") + name + QStringLiteral(" \t") + QString(f[3]).replace(u'.', u',')
                    + u'\t' + QString(f[4]).replace(u'.', u',');
    }
    return rows;
}

QStringList shippedRows()
{
    QStringList rows;
    QString province;
    for (const auto& l : LeeMunicipios(readFile(sourceRoot() + QStringLiteral("/data/NCSE02.txt"))).lineas) {
        using Tipo = ListaMunicipios::Tipo;
        if (l.tipo == Tipo::Provincia)
            province = l.texto;
        else if (l.tipo == Tipo::Municipio)
            rows << province + QStringLiteral(" | ") + l.texto;
        else if (l.tipo == Tipo::Ciudad)
            rows << QStringLiteral(" | ") + l.texto;
    }
    return rows;
}

TEST(ShippedTables, MunicipalityListIsTheAnnexRowByRow)
{
    const QStringList annex = annexRows(), shipped = shippedRows();
    ASSERT_EQ(annex.size(), 2615) << annex.value(0).toStdString();
    ASSERT_EQ(shipped.size(), annex.size());
    int wrong = 0;
    for (int i = 0; i < annex.size() && wrong < 5; ++i)
        if (shipped[i] != annex[i]) {
            ++wrong;
            ADD_FAILURE() << "row " << i + 1 << ": " << shipped[i].toStdString() << ", the annex has "
                          << annex[i].toStdString();
        }
}

} // namespace
