#pragma once
// A small window holding one of each picker, for the picker tests, and a
// guard that fixes the decimal separator of the fixed number formats.
#include "controls/pickers/BarPickers.h"
#include "controls/pickers/UCPerfil.h"
#include "controls/pickers/UCZapatas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/numbers/NumberText.h"

#include "support/forms_ShowActive.h"
#include "support/platform_printers.h"
#include "support/run_Waits.h"

#include <QListWidget>
#include <QStringList>
#include <QTest>

namespace testsupport {

class frmPickers : public platform::Form {
public:
    frmPickers() : Form(QStringLiteral("frmPickers")) {}

    platform::Ctl<platform::TextBox> txtTitulo{this, "txtTitulo"};
    platform::Ctl<controls::UCNumDiam> UCArVig{this, "UCArVig"};
    platform::Ctl<controls::UCNumDiamSep> UCCercos{this, "UCCercos"};
    platform::Ctl<controls::UCMallazo> UCMall{this, "UCMall"};
    platform::Ctl<controls::UCZapatas> UCArmZap{this, "UCArmZap"};
    platform::Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};

    QStringList log;   // "<control>_Click" per event

protected:
    void build() override
    {
        create(txtTitulo)->move(120, 120, 2400, 285);
        create(UCArVig)->move(120, 600);
        create(UCCercos)->move(1200, 600);
        create(UCMall)->move(2700, 600);
        create(UCArmZap)->move(120, 1200, 1300, -1);
        create(UCPerfil1)->move(1800, 1200);
        resizeTwips(4800, 3000);
        setCaption(QStringLiteral("Pickers"));
        for (platform::Control* c : controls()) {
            const QString name = c->name();
            c->onClick([this, name] { log << name + QStringLiteral("_Click"); });
        }
    }
};

// Clicks entry `row` of a list as the user does.
inline void ClickItem(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Fixes the decimal separator for the life of the guard.
class DecimalPoint {
public:
    explicit DecimalPoint(const QString& separator = QStringLiteral("."))
        : previous_(platform::decimalSeparator())
    {
        platform::setDecimalSeparator(separator);
    }
    ~DecimalPoint() { platform::setDecimalSeparator(QString()); }

private:
    QString previous_;
};

} // namespace testsupport
