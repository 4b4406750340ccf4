#include "building/actions/frmNCSE02.h"

#include "building/actions/GrupoAcciones.h"
#include "building/actions/frmECGn.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/language/TraduceForm.h"
#include "platform/files/FileNames.h"
#include "platform/files/ShippedFiles.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RichTextEdit.h"

#include <QGridLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextOption>

namespace building {

QString RutaMunicipios()
{
    return platform::shippedFilePath(platform::ShippedFile::MunicipalityList);
}

void frmNCSE02::build()
{
    setCaption(QStringLiteral("Mapa NCSE-02"));
    int n = 0;
    auto etiqueta = [&](const char* text) {
        auto* l = create<platform::Label>(QStringLiteral("Etiqueta"), n++);
        l->setCaption(QString::fromUtf8(text));
        return l->widget();
    };
    QWidget* index = etiqueta("Comunidad o Provincia:");
    create(CmbProv);
    QWidget* heading = etiqueta("Relacion de Municipios con ab/g >=0.04");
    QWidget* columns = etiqueta("-- -- --  COEFICIENTE DE CONTRIBUCION   K");
    auto* list = create(RichTextBox1);
    list->setLocked(true);
    list->widget()->setFixedWidth(330);
    create(Lbabg)->setCaption(QStringLiteral("Lbabg"));
    QWidget* mapTitle = etiqueta("Mapa de Peligrosidad Sísmica");
    auto* map = create(Image1);
    map->setPicture(ImagenMapa(platform::ShippedFile::HazardMap));
    create(Acepta)->setCaption(QStringLiteral("Aceptar"));
    Acepta->widget()->setFixedSize(96, 28);

    auto* g = new QGridLayout(client());
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(index, 0, 0);
    g->addWidget(CmbProv->widget(), 0, 1);
    g->addWidget(heading, 1, 0, 1, 2);
    g->addWidget(columns, 2, 0, 1, 2);
    g->addWidget(list->widget(), 3, 0, 1, 2);
    g->addWidget(mapTitle, 0, 2);
    g->addWidget(map->widget(), 1, 2, 3, 1, Qt::AlignTop);
    g->addWidget(Lbabg->widget(), 4, 2, Qt::AlignLeft);
    g->addWidget(Acepta->widget(), 4, 2, Qt::AlignRight);
    g->setRowStretch(3, 1);

    CmbProv->onClick([this] { CmbProv_Click(); });
    list->onClick([this] { RichTextBox1_Click(); });
    Acepta->onClick([this] { Acepta_Click(); });
}

int frmNCSE02::posicionCabecera(int entry) const
{
    if (entry < 0 || entry >= int(lista_.cabeceras.size()))
        return -1;
    const QTextBlock block = RichTextBox1->edit()->document()->findBlockByNumber(lista_.cabeceras[size_t(entry)]);
    return block.isValid() ? block.position() : -1;
}

void frmNCSE02::Form_Load()
{
    platform::Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this, 0);
        elegido_.reset();
        const QString path = RutaMunicipios();
        lista_ = {};
        if (platform::fileExists(path))
            lista_ = acciones::LeeMunicipios(platform::readFileBytes(path));
        else
            platform::MsgBox(core::Msg(MsgSinMunicipios), platform::MsgStyle::Exclamation, caption());

        // The list: headers in bold (communities and the closing cities red,
        // provinces yellow), municipality lines with their two values at
        // fixed tab stops.
        QStringList lines;
        for (const auto& l : lista_.lineas)
            lines << l.texto;
        RichTextBox1->setText(lines.join(QStringLiteral("\r\n")));
        QTextDocument* doc = RichTextBox1->edit()->document();
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(8);
        doc->setDefaultFont(arial);
        // The layout takes tab stops from each paragraph, not from the
        // document's default options.
        QTextBlockFormat tabs;
        tabs.setTabPositions({QTextOption::Tab(platform::TwipsToPx(3195), QTextOption::LeftTab),
                              QTextOption::Tab(platform::TwipsToPx(3834), QTextOption::LeftTab)});
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(tabs);
        for (size_t i = 0; i < lista_.lineas.size(); ++i) {
            const auto tipo = lista_.lineas[i].tipo;
            using Tipo = acciones::ListaMunicipios::Tipo;
            if (tipo != Tipo::Comunidad && tipo != Tipo::Provincia && tipo != Tipo::Ciudad)
                continue;
            QTextCursor c(doc->findBlockByNumber(int(i)));
            c.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat f;
            f.setFontWeight(QFont::Bold);
            f.setForeground(tipo == Tipo::Provincia ? QColor(255, 255, 0) : QColor(255, 0, 0));
            c.mergeCharFormat(f);
        }
        for (const QString& entry : acciones::EntradasIndice())
            CmbProv->addItem(entry);
        CmbProv->setListIndex(0);
    });
}

void frmNCSE02::CmbProv_Click()
{
    const int position = posicionCabecera(CmbProv->listIndex());
    if (position < 0)
        return;
    // Past the entry first, then back to it: its header comes to the top.
    const QString text = RichTextBox1->edit()->document()->toPlainText();
    RichTextBox1->setSelStart(std::max(0, int(text.size()) - 28));
    RichTextBox1->edit()->ensureCursorVisible();
    RichTextBox1->setSelStart(position);
    RichTextBox1->setSelLength(0);
    RichTextBox1->edit()->ensureCursorVisible();
}

void frmNCSE02::RichTextBox1_Click()
{
    // Only a municipality line gives values; a header gives none.
    elegido_ = acciones::MunicipioDeLinea(acciones::SelectLine(*RichTextBox1));
    Lbabg->setCaption(elegido_ ? elegido_->ab : QString());
}

void frmNCSE02::Acepta_Click()
{
    const QString shown = Lbabg->caption();
    if (elegido_ && !shown.isEmpty() && shown != QLatin1String("Lbabg")) {
        QString ab = shown;
        Acciones.AbG = float(core::ValPunto(ab));
        Acciones.CoefContribK = elegido_->K;
    }
    unload();
}

} // namespace building
