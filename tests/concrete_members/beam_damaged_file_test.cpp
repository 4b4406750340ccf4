// A version-3 beam file cut off inside its last text: the beam window does
// not take the shortened value, and converting leaves the file as it was.
#include "beam_fixture.h"

#include "core/elementfiles/FormStateRecords.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"

#include <QDir>

using namespace beam_test;

TEST_F(BeamWindow, FileCutInsideItsLastTextIsNotConverted)
{
    frmVigHorm& f = window();
    f.txtTitulo->setText(QStringLiteral("Cortada"));
    f.txtPil(4)->setText(QStringLiteral("30"));
    QByteArray bytes = core::BytesRegistros(f);
    ASSERT_TRUE(bytes.endsWith("\"txtPil\",\"30\"\r\n"));
    bytes.chop(4);   // ends in "3: the closing quote never comes
    f.unload();

    const QString data = QDir(project.path()).filePath(QStringLiteral("Cortada.~HJ"));
    platform::writeFileAtomically(data, bytes);
    platform::writeFileAtomically(QDir(project.path()).filePath(QStringLiteral("Cortada.lHJ")), "{\\rtf1 Viga\\par}");
    frmVigHorm& g = window();
    ASSERT_EQ(g.List1->listCount(), 1);
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(g.ConvertElement(0));
    ui.verify();
    EXPECT_NE(g.txtPil(4)->text(), "3");
    EXPECT_EQ(g.lastLoad(), core::LoadStatus::Failed);
    EXPECT_EQ(platform::readFileBytes(data), bytes);
}
