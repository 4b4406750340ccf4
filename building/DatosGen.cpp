#include "building/DatosGen.h"

#include "building/Compartidos.h"
#include "building/DatosCalc.h"
#include "building/DatosGenDiseno.h"
#include "building/common/InfoBoxes.h"
#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/projectfiles/BuildingData.h"
#include "core/language/TraduceForm.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/settings/Settings.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace building {

using namespace platform;

namespace {

const QStringList kClasesMadera = {
    QStringLiteral("C14"), QStringLiteral("C16"), QStringLiteral("C18"), QStringLiteral("C22"),
    QStringLiteral("C24"), QStringLiteral("C27"), QStringLiteral("C30"), QStringLiteral("C35"),
    QStringLiteral("C40"), QStringLiteral("D30"), QStringLiteral("D35"), QStringLiteral("D40"),
    QStringLiteral("D50"), QStringLiteral("D60"), QStringLiteral("D70"), QStringLiteral("GL24"),
    QStringLiteral("GL28"), QStringLiteral("GL32"), QStringLiteral("GL36"),
};

void addItems(ComboBox* combo, const QStringList& items)
{
    for (const QString& item : items)
        combo->addItem(item);
}

// The copy picture: an arrow pointing down onto a row of boxes.
QImage flechaCopia()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 140), 1.5));
    p.setBrush(QColor(90, 140, 220));
    p.drawRect(QRectF(1.5, 11.5, 13, 3));
    p.drawLine(QPointF(8, 1), QPointF(8, 8));
    p.setBrush(QColor(30, 60, 140));
    p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(12, 6), QPointF(8, 10.5)}));
    return image;
}

QLabel* cabecera(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(70, 70, 70);"));
    return l;
}

} // namespace

void DatosGen::build()
{
    setCaption(QStringLiteral("  Datos Generales"));
    buildPanel();
    buildSide();
    layOut();
    connectHandlers();
}

// The elevation panel: every position in twips, as the drawing needs them.
void DatosGen::buildPanel()
{
    vistasP_ = vistasS_ = vistasBandas_ = 0;
    auto* geom = create(Geom);
    geom->move(0, 0, diseno::AnchoPanel, diseno::AltoPanel);
    geom->setBackColor(RGB(250, 250, 248));
    geom->setBorder(true);
    QFont pequena = geom->widget()->font();
    pequena.setPointSizeF(7.0);
    geom->widget()->setFont(pequena);

    auto* titulo = create(lbEsquema, Geom);
    titulo->setCaption(QStringLiteral("Esquema edificio y Cargas"));
    QFont negrita = pequena;
    negrita.setPointSizeF(8.5);
    negrita.setBold(true);
    titulo->widget()->setFont(negrita);
    titulo->setForeColor(RGB(11, 5, 112));
    titulo->move(90, 60, 4200, 240);

    create(lbPlan, Geom)->setCaption(QStringLiteral("Nº plantas"));
    lbPlan->move(90, 405, 800, 210);
    create(cmbGeom, 0, Geom);
    cmbGeom(0)->move(900, 360, 700, 300);
    create(lbSot, Geom)->setCaption(QStringLiteral("Nº sótanos"));
    lbSot->move(1900, 405, 800, 210);
    create(cmbGeom, 1, Geom);
    cmbGeom(1)->move(2700, 360, 700, 300);
    for (int i = 1; i <= 16; ++i)
        cmbGeom(0)->addItem(QString::number(i));
    for (int i = 0; i <= 4; ++i)
        cmbGeom(1)->addItem(QString::number(i));

    // Design switches: only their design states are ever used.
    create(ChVerTerrPlant, Geom)->setValue(1);
    create(ChVerCargas, Geom)->setValue(1);
    create(ChVerSelPilar, Geom)->setValue(0);
    for (Control* c : {static_cast<Control*>(ChVerTerrPlant), static_cast<Control*>(ChVerCargas),
                       static_cast<Control*>(ChVerSelPilar)})
        c->setVisible(false);

    // Reference shapes: their places give the column lines.
    create(ShMaster, Geom)->move(diseno::X0, 900, diseno::AnchoEdificio, 300);
    ShMaster->borderColor = diseno::ColorPlantas;
    ShMaster->fillColor = diseno::ColorSotanos;
    ShMaster->setVisible(false);
    create(ShMaster2, Geom)->move(diseno::X0, 1300, 300, 300);
    ShMaster2->borderColor = diseno::ColorUsoPlantas;
    ShMaster2->fillColor = diseno::ColorUsoSotanos;
    ShMaster2->setVisible(false);
    for (int k = 0; k <= 1; ++k) {
        create(ShTapaSis, k, Geom)->move(0, 0, 300, 300);
        ShTapaSis(k)->setVisible(false);
    }

    create(LbCS, Geom)->setCaption(QStringLiteral("P.Prop.  C.Perm.     Sobr.Uso   Tab/Niev.  Uso"));
    LbCS->move(diseno::Columnas[0], 600, diseno::Columnas[4] + diseno::AnchoUso - diseno::Columnas[0], 195);
    create(LbCu, Geom)->setCaption(QStringLiteral("Cubierta"));
    LbCu->move(50, 600, 900, 195);
    create(lbST, 2, Geom)->setCaption(QStringLiteral("Kg/m2"));
    lbST(2)->move(diseno::X0 - 600, 700, 560, 195);
    create(lbSI, 2, Geom)->setCaption(QStringLiteral("kN/m2"));
    lbSI(2)->move(diseno::X0 - 600, 700, 560, 195);
    create(cmdCatUso, Geom)->setCaption(QStringLiteral("Cat.uso"));
    cmdCatUso->move(diseno::X1 + 120, 600, 720, 255);
    for (int k = 0; k <= 1; ++k) {
        create(AsignaC, k, Geom)->setPicture(flechaCopia());
        AsignaC(k)->move(diseno::X1 + 120, 0, 240, 240);
        AsignaC(k)->setToolTipText(k == 0 ? QStringLiteral("Asignar a todas las plantas")
                                          : QStringLiteral("Asignar a todos los sótanos"));
        AsignaC(k)->widget()->setCursor(Qt::PointingHandCursor);
    }
    for (int k = 3; k <= 4; ++k) {
        auto* suelo = create(Ln, k, Geom);
        suelo->borderColor = diseno::ColorTerreno;
        suelo->borderWidth = 2;
        suelo->borderStyle = 2;
    }

    // Design rows: row 0 and row 1 of the storeys, 0 and 1 of the basements,
    // level 0 of the drawing. Further members are made by Seccion.
    for (int i = 0; i <= 1; ++i) {
        for (auto* array : {&TxtPProP, &TxtConcP, &TxtSobrP, &TxtSTabP, &TxtCUsoP})
            nuevaCaja(*array, i);
        for (auto* array : {&TxtPProS, &TxtConcS, &TxtSobrS, &TxtSTabS, &TxtCUsoS})
            nuevaCaja(*array, i);
    }
    CtlArray<TextBox>* columnas[2][5] = {{&TxtPProP, &TxtConcP, &TxtSobrP, &TxtSTabP, &TxtCUsoP},
                                         {&TxtPProS, &TxtConcS, &TxtSobrS, &TxtSTabS, &TxtCUsoS}};
    for (auto& fila : columnas)
        for (int c = 0; c < 5; ++c)
            (*fila[c])(0)->move(diseno::Columnas[c], 0);
    creaNivel(0);
}

void DatosGen::buildSide()
{
    // Enclosure wall.
    create(lbST, 3)->setCaption(QStringLiteral("Kg/m2"));
    create(lbSI, 3)->setCaption(QStringLiteral("kN/m2"));
    for (int k = 0; k <= 5; ++k) {
        create(TextDescr, k);
        create(TextValor, k)->lineEdit()->setAlignment(Qt::AlignRight);
    }
    create(TextTotal)->lineEdit()->setAlignment(Qt::AlignRight);

    // Load steps and live-load shares.
    const char* pasos[] = {"Peso propio", "Tabiquería y cerramientos", "Cargas permanentes", "Sobrecargas de uso"};
    create(TextDescr, 6)->setText(QStringLiteral("Sobrecarga cuasi-permanente"));
    for (int k = 7; k <= 10; ++k)
        create(TextDescr, k)->setText(QString::fromUtf8(pasos[k - 7]));
    create(TextDescr, 11)->setText(QStringLiteral("Sobrecarga frecuente"));
    for (int k : {6, 7, 8, 9, 10, 11}) {
        TextDescr(k)->setLocked(true);
        TextDescr(k)->lineEdit()->setFrame(false);
        TextDescr(k)->lineEdit()->setStyleSheet(QStringLiteral("background: transparent;"));
        TextDescr(k)->lineEdit()->setFocusPolicy(Qt::NoFocus);
    }
    for (int k = 0; k <= 5; ++k)
        create(TextDia, k)->lineEdit()->setAlignment(Qt::AlignRight);

    // Materials.
    create(Label15, 5)->setCaption(QStringLiteral("Hormigón Armado"));
    create(ChHormigon);
    create(CmbHorm);
    addItems(CmbHorm, {QStringLiteral("HA-10"), QStringLiteral("HA-15"), QStringLiteral("HA-20"),
                       QStringLiteral("HA-25"), QStringLiteral("HA-30"), QStringLiteral("HA-35"),
                       QStringLiteral("HA-40"), QStringLiteral("HA-45"), QStringLiteral("HA-50")});
    create(CmbAcero);
    addItems(CmbAcero, {QStringLiteral("B-400-S"), QStringLiteral("B-500-S")});
    create(cmbControl);
    addItems(cmbControl, {QStringLiteral("Reducido"), QStringLiteral("Normal"), QStringLiteral("Intenso")});

    create(Label15, 0)->setCaption(QStringLiteral("Acero Laminado"));
    create(ChAcero);
    create(CmbAcP);
    addItems(CmbAcP, {QStringLiteral("A37"), QStringLiteral("A42"), QStringLiteral("A52"), QStringLiteral("S 235"),
                      QStringLiteral("S 275"), QStringLiteral("S 355")});

    create(Label15, 4)->setCaption(QStringLiteral("Madera"));
    create(ChMadera);
    create(CmbResis);
    addItems(CmbResis, kClasesMadera);
    create(CmbServi);
    addItems(CmbServi, {QStringLiteral("Clase 1"), QStringLiteral("Clase 2"), QStringLiteral("Clase 3")});
    create(cmdAyuda)->setCaption(QStringLiteral("Clases:"));

    create(Label15, 1)->setCaption(QStringLiteral("Muros de fábrica"));
    create(ChFabrica);
    create(TxResFab)->lineEdit()->setAlignment(Qt::AlignRight);
    create(lbST, 0)->setCaption(QStringLiteral("Kg/cm2"));
    create(lbSI, 0)->setCaption(QStringLiteral("N/mm2"));
    create(TxCoefMin)->lineEdit()->setAlignment(Qt::AlignRight);
    create(TxtDensFabr)->lineEdit()->setAlignment(Qt::AlignRight);
    create(cmbCatControl);
    addItems(cmbCatControl, {QStringLiteral(" I"), QStringLiteral("II")});
    create(CmbCatEjec);
    addItems(CmbCatEjec, {QStringLiteral(" A"), QStringLiteral(" B"), QStringLiteral(" C")});
    create(cmdFabr)->setCaption(QStringLiteral("Calcular resistencia"));

    create(Label15, 2)->setCaption(QStringLiteral("Terreno"));
    create(ChTerreno);
    create(lbTens)->setCaption(QStringLiteral("Tens. Adm."));
    create(TxTens)->lineEdit()->setAlignment(Qt::AlignRight);
    create(lbST, 1)->setCaption(QStringLiteral("Kg/cm2"));
    create(lbSI, 1)->setCaption(QStringLiteral("N/mm2"));

    create(LbInstr)->setCaption(QStringLiteral(
        "Seleccionar los tipos de estructura que intervienen en el edificio. Definir el número de plantas y cargas del mismo."));
    LbInstr->setWordWrap(true);
    create(Aceptar)->setCaption(QStringLiteral("CONVERTIR"));
    Aceptar->button()->setButtonType(3);   // the window's main button
    create(Cancelar)->setCaption(QStringLiteral("Cancelar"));

    for (int k : {0, 1, 2, 4, 5}) {
        QFont f = Label15(k)->widget()->font();
        f.setBold(true);
        Label15(k)->widget()->setFont(f);
        Label15(k)->setForeColor(diseno::ColorGrupoActivo);
    }
}

// Everything outside the elevation panel is laid out by Qt, compact enough
// for the whole window to fit a 1024 x 768 screen with its title bar.
void DatosGen::layOut()
{
    QWidget* client = this->client();
    auto* raiz = new QVBoxLayout(client);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(6);
    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(10);
    raiz->addLayout(arriba, 1);

    QWidget* panel = Geom->widget();
    panel->setFixedSize(TwipsToPx(diseno::AnchoPanel), TwipsToPx(diseno::AltoPanel));
    arriba->addWidget(panel, 0, Qt::AlignTop);

    auto* derecha = new QVBoxLayout;
    derecha->setSpacing(6);
    arriba->addLayout(derecha, 1);

    auto ancho = [](Control* c, int px) { c->widget()->setFixedWidth(px); };
    auto rejilla = [](QGroupBox* g) {
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(8, 4, 8, 6);
        grid->setVerticalSpacing(2);
        return grid;
    };
    // A fixed caption in a box of its own reads whole.
    auto rotulo = [](TextBox* box) {
        QLineEdit* e = box->lineEdit();
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(box->text()) + 12);
    };

    // Enclosure wall.
    auto* cerr = new QGroupBox(QStringLiteral("Cerramiento tipo"), client);
    auto* gc = rejilla(cerr);
    gc->addWidget(cabecera(QStringLiteral("Descripción"), cerr), 0, 0);
    gc->addWidget(cabecera(QStringLiteral("Peso"), cerr), 0, 1, Qt::AlignRight);
    auto* unidadCerr = new QHBoxLayout;
    unidadCerr->addWidget(lbST(3)->widget());
    unidadCerr->addWidget(lbSI(3)->widget());
    gc->addLayout(unidadCerr, 0, 2);
    for (int k = 0; k <= 5; ++k) {
        gc->addWidget(TextDescr(k)->widget(), k + 1, 0);
        ancho(TextValor(k), 60);
        gc->addWidget(TextValor(k)->widget(), k + 1, 1);
    }
    auto* total = new QLabel(QStringLiteral("Total"), cerr);
    QFont fb = total->font();
    fb.setBold(true);
    total->setFont(fb);
    gc->addWidget(total, 7, 0, Qt::AlignRight);
    ancho(TextTotal, 60);
    TextTotal->widget()->setFont(fb);
    gc->addWidget(TextTotal->widget(), 7, 1);
    gc->setColumnStretch(0, 1);
    derecha->addWidget(cerr);

    // Load steps and live-load shares side by side.
    auto* pasos = new QGroupBox(QStringLiteral("Escalones de carga"), client);
    auto* gp = rejilla(pasos);
    gp->addWidget(cabecera(QStringLiteral("Carga"), pasos), 0, 0);
    gp->addWidget(cabecera(QStringLiteral("Día nº"), pasos), 0, 1, Qt::AlignRight);
    for (int k = 0; k <= 3; ++k) {
        rotulo(TextDescr(k + 7));
        gp->addWidget(TextDescr(k + 7)->widget(), k + 1, 0);
        ancho(TextDia(k), 50);
        gp->addWidget(TextDia(k)->widget(), k + 1, 1);
    }
    gp->setColumnStretch(0, 1);
    auto* reparto = new QGroupBox(QStringLiteral("Reparto sobrecarga de uso"), client);
    auto* gr = rejilla(reparto);
    gr->addWidget(cabecera(QStringLiteral("%"), reparto), 0, 1, Qt::AlignRight);
    for (int k : {6, 11}) {
        rotulo(TextDescr(k));
        const int row = k == 6 ? 1 : 2;
        gr->addWidget(TextDescr(k)->widget(), row, 0);
        ancho(TextDia(k == 6 ? 4 : 5), 50);
        gr->addWidget(TextDia(k == 6 ? 4 : 5)->widget(), row, 1);
    }
    gr->setColumnStretch(0, 1);
    gr->setRowStretch(3, 1);
    auto* filaPasos = new QHBoxLayout;
    filaPasos->addWidget(pasos);
    filaPasos->addWidget(reparto);
    derecha->addLayout(filaPasos);

    // Materials and soil: one row per group, its check box and title first,
    // then its button or its only field; further fields two to a row.
    auto* mat = new QGroupBox(QStringLiteral("Materiales y terreno"), client);
    auto* gm = rejilla(mat);
    gm->setHorizontalSpacing(6);
    int fila = 0;
    auto titulo = [&](int label, CheckBox* check, std::initializer_list<QWidget*> detras = {}) {
        auto* h = new QHBoxLayout;
        h->addWidget(check->widget());
        h->addWidget(Label15(label)->widget());
        h->addStretch(1);
        for (QWidget* w : detras)
            h->addWidget(w);
        gm->addLayout(h, fila++, 0, 1, 4);
    };
    auto campo = [&](int row, int col, const QString& text, Control* c, int px = 0) {
        gm->addWidget(new QLabel(text, mat), row, col, Qt::AlignRight);
        if (px)
            ancho(c, px);
        gm->addWidget(c->widget(), row, col + 1, Qt::AlignLeft);
    };
    auto conUnidad = [&](Control* c, int unidad) {
        auto* w = new QWidget(mat);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        ancho(c, 50);
        h->addWidget(c->widget());
        h->addWidget(lbST(unidad)->widget());
        h->addWidget(lbSI(unidad)->widget());
        return w;
    };
    titulo(5, ChHormigon);
    campo(fila, 0, QStringLiteral("Homigón"), CmbHorm, 80);
    campo(fila++, 2, QStringLiteral("Acero"), CmbAcero, 80);
    campo(fila++, 0, QStringLiteral("Control"), cmbControl, 80);
    ancho(CmbAcP, 80);
    titulo(0, ChAcero, {new QLabel(QStringLiteral("Acero"), mat), CmbAcP->widget()});
    cmdAyuda->widget()->setFixedSize(70, 22);
    titulo(4, ChMadera, {cmdAyuda->widget()});
    campo(fila, 0, QStringLiteral("Resistente"), CmbResis, 80);
    campo(fila++, 2, QStringLiteral("Servicio"), CmbServi, 80);
    cmdFabr->widget()->setFixedSize(130, 22);
    titulo(1, ChFabrica, {cmdFabr->widget()});
    gm->addWidget(new QLabel(QStringLiteral("Res.Fábrica"), mat), fila, 0, Qt::AlignRight);
    gm->addWidget(conUnidad(TxResFab, 0), fila, 1, Qt::AlignLeft);
    campo(fila++, 2, QStringLiteral("Coeficiente γM"), TxCoefMin, 50);
    campo(fila, 0, QStringLiteral("Densidad Kg/m3"), TxtDensFabr, 60);
    campo(fila++, 2, QStringLiteral("Categoría control"), cmbCatControl, 80);
    campo(fila++, 2, QStringLiteral("Categ. ejecución"), CmbCatEjec, 80);
    titulo(2, ChTerreno, {lbTens->widget(), conUnidad(TxTens, 1)});
    gm->setColumnStretch(1, 1);
    gm->setColumnStretch(3, 1);
    derecha->addWidget(mat);
    derecha->addStretch(1);

    // The instruction and the buttons across the foot of the window.
    auto* pie = new QHBoxLayout;
    pie->setSpacing(10);
    LbInstr->widget()->setStyleSheet(QStringLiteral("color: rgb(60, 60, 90);"));
    pie->addWidget(LbInstr->widget(), 1);
    Cancelar->widget()->setFixedSize(110, 30);
    Aceptar->widget()->setFixedSize(130, 30);
    pie->addWidget(Cancelar->widget(), 0, Qt::AlignBottom);
    pie->addWidget(Aceptar->widget(), 0, Qt::AlignBottom);
    raiz->addLayout(pie);

    window()->setFixedSize(window()->sizeHint());
}

void DatosGen::connectHandlers()
{
    Aceptar->onClick([this] { Aceptar_Click(); });
    Cancelar->onClick([this] { unload(); });
    for (int k = 0; k <= 1; ++k) {
        cmbGeom(k)->onClick([this] { Seccion(); });
        AsignaC(k)->onClick([this, k] { AsignaC_Click(k); });
    }
    for (int k = 0; k <= 5; ++k)
        TextValor(k)->onChange([this] { TextValor_Change(); });
    ChHormigon->onClick([this] { grupoMaterial(*ChHormigon, 5, {CmbHorm, CmbAcero, cmbControl}); });
    ChAcero->onClick([this] { grupoMaterial(*ChAcero, 0, {CmbAcP}); });
    ChMadera->onClick([this] { grupoMaterial(*ChMadera, 4, {cmdAyuda, CmbResis, CmbServi}); });
    ChFabrica->onClick([this] { grupoMaterial(*ChFabrica, 1, {TxResFab}); });
    ChTerreno->onClick([this] { grupoMaterial(*ChTerreno, 2, {TxTens}); });
    cmdCatUso->onClick([this] { cmdCatUso_Click(); });
    cmdAyuda->onClick([this] { cmdAyuda_Click(); });
    cmdFabr->onClick([this] { cmdFabr_Click(); });
}

void DatosGen::Form_Load()
{
    core::TraduceForm(*this);
    for (Control* c : controls())
        if (auto* combo = dynamic_cast<ComboBox*>(c))
            combo->setListIndex(0);
    CalcHorm.CoefArido = 1.0f;
    CalcHorm.CoefEdadE = 1.0f;
    pasaMatPan();
    if (core::Principal.NuevaObra)
        Cancelar->setVisible(false);
}

// Shown after it was loaded hidden for a reader: it must not show another
// project's data.
void DatosGen::Form_Activate()
{
    if (recargando_ || alDia())
        return;
    recarga();
    show();
}

void DatosGen::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (core::Principal.NuevaObra && unloadMode == FromControlMenu) {
        MsgBox(core::Msg(250), MsgStyle::Exclamation, core::Msg(134));
        cancel = 1;
    }
}

void DatosGen::Form_Unload(int& cancel)
{
    if (recargando_)
        return;
    core::Principal.NuevaObra = false;
    relleno_ = false;
    if (Form* menu = Forms::instance(QStringLiteral("Menu")))
        menu->show();
}

void DatosGen::TextValor_Change()
{
    float s = 0.0f;
    for (int k = 0; k <= 5; ++k) {
        if (!TextValor.exists(k))
            return;   // still being built
        QString t = TextValor(k)->text();
        s += ASimple(core::ValPunto(t));
    }
    TextTotal->setText(sistema() != 1 ? core::FormatoPunto2(s) : core::Formato0(s));
}

void DatosGen::grupoMaterial(CheckBox& check, int label, std::initializer_list<Control*> inputs)
{
    const bool on = check.value() == 1;
    Label15(label)->setForeColor(on ? diseno::ColorGrupoActivo : diseno::ColorGrupoInactivo);
    for (Control* c : inputs)
        c->setEnabled(on);
}

void DatosGen::filtraUso(int& keyAscii, bool sotano, TextBox& box)
{
    keyAscii = LetraUso(keyAscii, sotano);
    box.setText(QString());
}

void DatosGen::cmdCatUso_Click() { MuestraCategoriasUso(TextosCategoria::Propios); }

void DatosGen::cmdAyuda_Click() { MuestraClasesMadera(); }

void DatosGen::cmdFabr_Click()
{
    // Until the masonry tool is part of the program, the menus' message.
    Form* fabrica = core::VentanaDisponible(QStringLiteral("frmFabrica"));
    if (!fabrica)
        return;
    Estado.FormOrigen = QStringLiteral("DatosGen");
    core::SiempreEncima(core::Principal.SiempreVisible, *fabrica);
    fabrica->show();
}

int DatosGen::sistema() const { return core::Units.SistUnidades == 1 ? 1 : 0; }

DatosGen& DatosGenAlDia()
{
    DatosGen& f = Forms::get<DatosGen>();
    f.refresca();
    return f;
}

} // namespace building
