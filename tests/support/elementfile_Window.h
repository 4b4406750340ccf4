#pragma once
// A concrete-beam window as the element files see it: one control of every
// stored type, array members with a gap, controls that are not stored, and
// the title box, list and rich-text box of the element-window pattern.
// Its control order is the order of the fixtures in tests/fixtures/elementfiles.
#include "support/source_Files.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "support/elementfile_StandIns.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFileState.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "support/platform_printers.h"

namespace elementfile_test {

using platform::Ctl;
using platform::CtlArray;

class frmVigHorm : public platform::Form {
public:
    frmVigHorm() : Form(QStringLiteral("frmVigHorm")) {}

    Ctl<platform::TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<platform::ComboBox> CmbHorm{this, "CmbHorm"};
    CtlArray<platform::OptionButton> OpApoyo{this, "OpApoyo"};
    Ctl<platform::CheckBox> ChVoladizo{this, "ChVoladizo"};
    CtlArray<platform::Label> lbST{this, "lbST"};
    Ctl<standin::UCNumDiam> UCArVig{this, "UCArVig"};
    Ctl<standin::UCMallazo> UCMall{this, "UCMall"};
    CtlArray<platform::TextBox> TxtQ{this, "TxtQ"};
    Ctl<standin::UCNumDiamSep> UCEst{this, "UCEst"};
    Ctl<standin::UCZapatas> UCZap{this, "UCZap"};
    Ctl<standin::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    Ctl<platform::ComboBox> CmbTipo{this, "CmbTipo"};
    Ctl<platform::ListBox> List1{this, "List1"};
    Ctl<standin::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    Ctl<platform::CommandButton> CmdCalcular{this, "CmdCalcular"};

    int listClicks = 0;

    // Every stored value, in control order, as "name=value" texts.
    QStringList snapshot()
    {
        QStringList out;
        for (platform::Control* c : controls()) {
            const QString n = c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
            for (const char* p : {"Text", "ListIndex", "Value", "NumBarras", "Diametro", "Separacion", "Num",
                                  "Perfil", "Ancho", "Canto", "Area", "Ix", "Iy", "Tamano"}) {
                try {
                    if (c->typeName() != QLatin1String("Label") && c->typeName() != QLatin1String("ListBox")
                        && c->typeName() != QLatin1String("CommandButton"))
                        out << n + u'.' + QLatin1String(p) + u'=' + c->get(QLatin1String(p));
                } catch (const platform::RunError&) {
                }
            }
        }
        return out;
    }

    // The values of the fixtures.
    void fillExample()
    {
        txtTitulo->setText(QStringLiteral("Viga 1"));
        CmbHorm->setListIndex(3);
        OpApoyo(0)->setValue(true);
        ChVoladizo->setValue(2);
        UCArVig->put("NumBarras", QStringLiteral("2"));
        UCArVig->put("Diametro", QStringLiteral("12 "));
        UCMall->put("Diametro", QStringLiteral("5"));
        UCMall->put("Separacion", QStringLiteral("15"));
        TxtQ(0)->setText(QStringLiteral("1,5"));
        UCEst->put("NumBarras", QStringLiteral("4"));
        UCEst->put("Diametro", QStringLiteral("0.5"));
        UCEst->put("Separacion", QStringLiteral("15,0"));
        UCZap->put("NumBarras", QStringLiteral("20"));
        UCZap->put("Diametro", QStringLiteral("16"));
        UCZap->put("Separacion", QStringLiteral("7"));
        UCPerfil1->put("Num", QStringLiteral("2"));
        UCPerfil1->put("Perfil", QStringLiteral(" HEB"));
        UCPerfil1->put("Tamano", QStringLiteral("200"));
        UCPerfil1->put("Ancho", QStringLiteral("40"));
    }

protected:
    void build() override
    {
        create(txtTitulo);
        create(CmbHorm);
        create(OpApoyo, 0);
        create(OpApoyo, 1);
        create(ChVoladizo);
        create(lbST, 0);
        create(UCArVig);
        create(UCMall);
        create(TxtQ, 0);
        create(TxtQ, 2);
        create(UCEst);
        create(UCZap);
        create(UCPerfil1);
        create(CmbTipo);
        create(List1);
        create(RichTextBox1);
        create(CmdCalcular);
        for (const char* t : {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40",
                              "HA-45", "HA-50"})
            CmbHorm->addItem(QString::fromUtf8(t));
        for (const char* t : {"Isostática", "Continua", "Voladizo"})
            CmbTipo->addItem(QString::fromUtf8(t));
        lbST(0)->setCaption(QStringLiteral("t/m"));
        List1->onClick([this] { ++listClicks; });
    }
};

inline QString fixture(const QString& name)
{
    return testsupport::sourceFolder(__FILE__).absoluteFilePath(QStringLiteral("../fixtures/elementfiles/") + name);
}

// Every test gets its own project folder, message texts "M<n>", the
// element table, a scripted responder and a window loaded afresh.
class ElementFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        core::Obra.RutaObra = project.path();
        standin::SetLog().clear();
    }
    void TearDown() override
    {
        platform::setWriteFailureHook({});
        platform::Forms::reset();
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::ElemFile.reset();
        core::Run.reset();
    }

    frmVigHorm& window() { return platform::Forms::get<frmVigHorm>(); }
    // The window unloaded and loaded again: every control at its design value.
    frmVigHorm& freshWindow()
    {
        window().unload();
        return window();
    }
    QString inProject(const QString& name) const { return QDir(project.path()).filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        platform::writeFileAtomically(inProject(name), bytes);
        return inProject(name);
    }

    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
};

} // namespace elementfile_test
