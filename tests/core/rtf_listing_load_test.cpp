// A large merged listing is read into the box in one change of its
// document, as a reader that told the document of every table as it went
// took time that grew with the square of the listing.
#include "core/rtf/MRtf.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>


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

// How often the document hears of a change while `listing` is read into it.
int changesWhileReading(const QByteArray& listing, QTextDocument& doc)
{
    doc.documentLayout();
    int changes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&doc, &QTextDocument::contentsChange, [&] { ++changes; });
    platform::rtf::readRtf(listing, doc);
    QObject::disconnect(counting);
    return changes;
}

} // namespace

TEST(RtfListingLoad, AMegabyteListingIsReadInOneChangeOfTheDocument)
{
    const QByteArray listing = mergedListing(1 << 20);
    ASSERT_GE(listing.size(), 1 << 20);
    // A document told of every table as it is read rebuilds its frames each
    // time: 8 s for this listing, against 0.2 s in one change (the time is
    // followed by bench/reader_bench, "listado-obra").
    QTextDocument small;
    QTextDocument doc;
    EXPECT_EQ(changesWhileReading(listing, doc), changesWhileReading(mergedListing(2000), small));
    EXPECT_GT(small.blockCount(), 20);
    EXPECT_GT(doc.blockCount(), 10000);

    platform::RichTextEdit box;
    box.resize(800, 600);
    box.show();
    box.setTextRtf(listing);
    QApplication::processEvents(); // lays out and paints what is visible
    EXPECT_EQ(box.document()->blockCount(), doc.blockCount());
}
