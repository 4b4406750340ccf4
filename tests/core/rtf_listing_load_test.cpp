// Loading a large merged listing into the box stays quick. The figure is
// printed so that it can be followed; the bound only catches a reader or
// layout that has turned quadratic.
#include "core/rtf/MRtf.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>

#include <cstdio>

using namespace core;

namespace {

// A merged listing of about `bytes` bytes: a header, then fragments of
// titles, text lines and tables, as the listing window writes it.
QByteArray mergedListing(qsizetype bytes)
{
    RtfIni(0);
    QStringList lines{LineaRtf(QStringLiteral("Cabe"), {}, {}),
                      LineaRtf(QStringLiteral("Tit2"), QStringLiteral("Listado de la obra"), {})};
    qsizetype size = 0;
    for (int n = 0; size < bytes; ++n) {
        QStringList part{
            LineaRtf(QStringLiteral("Tit1"), QStringLiteral("Viga %1").arg(n), {}),
            LineaRtf(QStringLiteral("Tit3"), QString::fromUtf8("Características"), {}),
            LineaRtf(QStringLiteral("Tex1"), QStringLiteral("Luz"), QStringLiteral("%1.00 m").arg(n % 9)),
            LineaRtf(QStringLiteral("Tex1"), QStringLiteral("Carga"), QStringLiteral("12.5 ") + mRtf.RtfUnidCargaSup),
            TablaRtf4Cab(1, QStringLiteral("Planta"), QStringLiteral("G"), QStringLiteral("Q"), QStringLiteral("Total")),
        };
        for (int r = 0; r < 6; ++r)
            part << FilaRtf4(QStringLiteral("P%1").arg(r), QStringLiteral("5,00"), QStringLiteral("2,00"),
                             QStringLiteral("7,00"), r == 5 ? 1 : 0);
        part << TablaRtf(QStringLiteral("FinT"), {}, {}) << QStringLiteral("\\par\\par\\par");
        for (const QString& l : part)
            size += l.size() + 2;
        lines << part;
    }
    lines << QStringLiteral("\\par\\par\\par}");
    mRtf.reset();
    return lines.join(QStringLiteral("\r\n")).toLatin1();
}

} // namespace

TEST(RtfListingLoad, AMegabyteListingLoadsQuickly)
{
    const QByteArray listing = mergedListing(1 << 20);
    ASSERT_GE(listing.size(), 1 << 20);

    {
        QElapsedTimer t;
        t.start();
        QTextDocument doc;
        platform::rtf::readRtf(listing, doc);
        std::printf("[ figure   ] reader alone: %lld ms\n", static_cast<long long>(t.elapsed()));
    }
    platform::RichTextEdit box;
    box.resize(800, 600);
    box.show();
    QElapsedTimer timer;
    timer.start();
    box.setTextRtf(listing);
    const qint64 loaded = timer.elapsed();
    QApplication::processEvents(); // lays out and paints what is visible
    const qint64 shown = timer.elapsed();

    std::printf("[ figure   ] %lld bytes: read into the box in %lld ms, shown after %lld ms\n",
                static_cast<long long>(listing.size()), static_cast<long long>(loaded),
                static_cast<long long>(shown));
    EXPECT_GT(box.document()->blockCount(), 10000);
    // About 200 ms on a quiet machine; the bound only guards against the 8 s
    // it took before the reader filled the document in one edit block, and
    // leaves room for a machine busy with the rest of the suite.
    EXPECT_LT(loaded, 3000);
}
