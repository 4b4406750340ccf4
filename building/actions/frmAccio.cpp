/*
 * Builds the window that works out the snow, wind and seismic actions on a building and keeps them
 * in the project's files. Controls are created, laid out and wired first. ownDefaults then reads
 * the stored element, or fills in defaults, and calculates. After that, edits recalculate the
 * results with messages muted, while CmdCalcular_Click recalculates, writes the listing, saves the
 * data and reads them back. The Acciones group is the shared state: the map pickers leave their
 * choice there and the calculations write to it. ConvierteAcciones runs the same load and save
 * without showing the window.
 */
#include "building/actions/frmAccio.h"

#include "building/actions/CalculosAcciones.h"
#include "building/actions/GrupoAcciones.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFiles.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/warnings/Warnings.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/settings/Settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace building {

using platform::Control;

namespace {

// The window holds a single element, and this is the title it is read under. ownDefaults also
// compares the title box with it after loading, to decide whether the load counts as complete.
const QString kTitulo = QStringLiteral("Acciones");

// The number is parsed from a local copy, so nothing ValPunto does to the string can reach the
// text in the box.
double valor(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

// The plain number-to-text conversion without its leading blank, in the
// precision the value was kept.
QString numero(float value) { return platform::plainNumber(value, platform::Precision::Single).trimmed(); }

} // namespace

// The text goes in first, because the colour is applied to the characters already in the document.
// Merging the format changes the foreground alone and leaves font and tab settings as they were.
void PonTablaRoja(platform::RichTextBox& box, const QString& text)
{
    box.setText(text);
    platform::RichTextEdit* edit = box.edit();
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    cursor.mergeCharFormat(red);
    // Puts the caret back at the start with nothing selected, so a new table is shown from its
    // first line.
    box.setSelStart(0);
    box.setSelLength(0);
}

frmAccio::frmAccio() : ElementForm(QStringLiteral("frmAccio")) {}

// Must list the names in the same order as createStored and createRows create the controls. Both
// row bounds are inclusive: with plantas 2 and sotanos 0, the first column gives TxtSupeP(0),
// TxtSupeP(1), TxtSupeP(2) and TxtSupeS(0), and then the Long column starts. A control added to
// one place has to be added to the other at the same position.
QStringList frmAccio::OrdenControles(int plantas, int sotanos)
{
    QStringList order{"ChNieve", "ChViento", "ChSismo", "cmbNieve", "txtNieve", "txtSobrNieve", "cmbZonEol",
                      "cmbEntorno", "txtAlt", "txtAnch", "txtLong", "txtEsb", "txtPres", "txtSuc", "txtEsby",
                      "txtPresy", "txtSucy", "TextAb", "txtSismoK", "cmbImportSismo", "cmbEstruct", "cmbSueloSismo",
                      "txtSismoC", "cmbCompart", "cmbDuct", "txtBeta", "txtRo", "txtS", "TextAc", "txtTf",
                      "txtModo", "txtPant1"};
    for (const char* column : {"Supe", "Long", "Sing"}) {
        for (int r = 0; r <= plantas; ++r)
            order << QStringLiteral("Txt%1P(%2)").arg(QLatin1String(column)).arg(r);
        for (int j = 0; j <= sotanos; ++j)
            order << QStringLiteral("Txt%1S(%2)").arg(QLatin1String(column)).arg(j);
    }
    order << "txtEstratos";
    for (int i = 0; i <= 4; ++i)
        order << QStringLiteral("cmbSuelo(%1)").arg(i);
    for (int i = 0; i <= 4; ++i)
        order << QStringLiteral("txtEspesor(%1)").arg(i);
    order << "txtC" << "txtTitulo";
    return order;
}

QList<Control*> frmAccio::topPanels() { return {Picture1.get()}; }

// The order of the calls matters. The stored controls need the frames as parents, arrangePanels
// looks the labels up by index and places controls made earlier, and the handlers are attached to
// controls, rows included, that must already exist.
void frmAccio::buildControls()
{
    setCaption(QStringLiteral("Acciones"));
    // No list of saved elements and no version label: one element only.
    control(QStringLiteral("UCframeRecDat")).setVisible(false);
    Lbvers->setVisible(false);
    CmdCalcular->setEnabled(true);
    createContainers();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmAccio::createContainers()
{
    auto* strip = create(Picture1);
    strip->setBorder(false);
    strip->widget()->setFixedSize(platform::TwipsToPx(8700), platform::TwipsToPx(1500));
    const char* strips[] = {"ACCIÓN DE NIEVE", "ACCIÓN EÓLICA", "ACELERACIÓN SÍSMICA"};
    Ctl<controls::UCframe>* frames[] = {&UCframe1, &UCframe2, &UCframe3};
    Ctl<controls::UCButton>* maps[] = {&cmdAltitud, &cmdEolica, &cmdAgG};
    // The three map frames are 2300 wide at a pitch of 2380. They start at 1500, 3880 and 6260, so
    // the last one ends at 8560, inside the strip's 8700. The space to the left of 1500 holds the
    // three check boxes placed in createStored.
    for (int i = 0; i < 3; ++i) {
        auto* f = create(*frames[i], strip);
        f->setCaption(QString::fromUtf8(strips[i]));
        f->move(1500 + 2380 * i, 60, 2300, 1380);
        auto* b = create(*maps[i], f);
        b->setCaption(QStringLiteral("Mapa"));
        b->move(620, 620, 1050, 480);
        // No map picker is reached from here in this edition.
        b->setEnabled(false);
    }

    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Acciones sobre el edificio"));
    create(UCNieve, frm)->setCaption(QString::fromUtf8("ACCIÓN DE NIEVE"));
    create(UCSobrNieve, frm)->setCaption(QString::fromUtf8("DEFINICIÓN DE LA CARGA DE NIEVE"));
    create(UCviento, frm)->setCaption(QString::fromUtf8("ACCIÓN EÓLICA"));
    create(UCCargaViento, frm)->setCaption(QString::fromUtf8("DEFINICIÓN DE LA ACCIÓN DE VIENTO"));
    create(UCSismo, frm)->setCaption(QString::fromUtf8("ACELERACIÓN SÍSMICA"));
    create(UCCargaSismica, frm)->setCaption(QString::fromUtf8("DEFINICIÓN DE LA ACCIÓN SISMICA"));
    // The masses and strata panels are made without a parent frame, unlike the six frames inside
    // Frm1, and they start hidden.
    create(UCplantas)->setCaption(QStringLiteral("Datos para sismo"));
    UCplantas->setVisible(false);
    create(UCSuelo)->setCaption(QStringLiteral("Datos del terreno"));
    UCSuelo->setVisible(false);
}

// Adds one text box to a column of the masses panel. Its first text is copied from the row before
// it, so rows should be made in ascending order. Row 0, or a row whose predecessor does not exist,
// gets no copied text. The position set here is provisional.
platform::TextBox* frmAccio::nuevaFila(CtlArray<platform::TextBox>& column, int row)
{
    auto* box = create(column, row, UCplantas);
    // A row made after the others still goes with its column in the files.
    placeWithArray(*box);
    box->move(0, 0, 1000, 285);
    box->lineEdit()->setAlignment(Qt::AlignRight);
    if (row > 0 && column.exists(row - 1))
        box->setText(column(row - 1)->text());
    return box;
}

void frmAccio::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    // The stored controls, in the window's control order.
    create(ChNieve, Picture1)->setCaption(QStringLiteral("Nieve"));
    create(ChViento, Picture1)->setCaption(QStringLiteral("Viento"));
    create(ChSismo, Picture1)->setCaption(QStringLiteral("Sismo"));
    create(cmbNieve, UCNieve);
    create(txtNieve, UCNieve);
    create(txtSobrNieve, UCSobrNieve);
    create(cmbZonEol, UCviento);
    create(cmbEntorno, UCviento);
    // These three sizes are only the design values. A stored element replaces them on loading, and
    // for a new one ownDefaults overwrites the height with the sum of the project's storeys.
    text(create(txtAlt, UCviento), "60");
    text(create(txtAnch, UCviento), "12");
    text(create(txtLong, UCviento), "12");
    for (auto* h : {&txtEsb, &txtPres, &txtSuc, &txtEsby, &txtPresy, &txtSucy})
        create(*h, UCCargaViento);
    create(TextAb, UCSismo);
    create(txtSismoK, UCSismo);
    create(cmbImportSismo, UCSismo);
    create(cmbEstruct, UCSismo);
    create(cmbSueloSismo, UCSismo);
    create(txtSismoC, UCSismo);
    create(cmbCompart, UCSismo);
    create(cmbDuct, UCSismo);
    create(txtBeta, UCSismo);
    // txtRo and txtPant1 sit among the seismic results but are left out of the locked boxes below,
    // because the user may type in them. wireResults treats both as inputs of the seismic
    // calculation.
    for (auto* h : {&txtRo, &txtS, &TextAc, &txtTf, &txtModo, &txtPant1})
        create(*h, UCCargaSismica);
    // The rows are created at this point, between txtPant1 and txtEstratos, because OrdenControles
    // lists them there.
    createRows();
    text(create(txtEstratos, UCSuelo), "1");
    for (int i = 0; i <= 4; ++i)
        create(cmbSuelo, i, UCSuelo);
    for (int i = 0; i <= 4; ++i)
        create(txtEspesor, i, UCSuelo);
    // The default soil is a single stratum of 30 m, which fills the whole depth the panel's
    // caption asks about.
    txtEspesor(0)->setText(QStringLiteral("30"));
    create(txtC, UCSuelo);
    create(txtTitulo)->setText(kTitulo);

    ChNieve->move(120, 150, 1400, 300);
    ChViento->move(120, 570, 1400, 300);
    ChSismo->move(120, 990, 1400, 300);

    auto items = [](platform::ComboBox& combo, std::initializer_list<const char*> texts) {
        for (const char* t : texts)
            combo.addItem(QString::fromUtf8(t));
    };
    // The position of an item is what the calculations read, not its text. In cmbNieve, index 0 is
    // zone 1; in cmbZonEol, index 0 is zone A, kept as 0; in cmbEntorno, index 0 is category I,
    // kept as 1. Reordering or inserting items would change the meaning of the selection.
    items(*cmbNieve, {"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 "});
    items(*cmbZonEol, {" A", " B", " C"});
    items(*cmbEntorno, {"I   Borde de mar o lago", "II  Terreno rural llano", "III Zona rural accidentada",
                        "IV  Zona urbana", "V   Centro negocio ciudad"});
    items(*cmbImportSismo, {"Normal", "Especial"});
    items(*cmbEstruct, {"Hormigón", "Acero", "Fábrica", "Hormigón+Pantalla", "Acero+Pantalla"});
    items(*cmbSueloSismo, {"I ", "II", "III", "IV", "No uniforme"});
    items(*cmbCompart, {"Compartimentada", "Diáfana"});
    // Shown in a symbol font: the letter reads as the Greek mu.
    items(*cmbDuct, {"m= 1", "m= 2", "m= 3", "m= 4"});
    cmbDuct->widget()->setToolTip(QString::fromUtf8("Ductilidad µ"));
    for (auto* combo : cmbSuelo.members())
        items(*combo, {"I", "II", "III", "IV"});

    // Results are shown, not typed.
    for (auto* h : {&txtSobrNieve, &txtEsb, &txtPres, &txtSuc, &txtEsby, &txtPresy, &txtSucy, &txtBeta, &txtS,
                    &TextAc, &txtTf, &txtModo, &txtC})
        (*h)->setLocked(true);
}

// Makes the storey and basement rows of the three masses columns. With 4 storeys and 2 basements,
// each column gets storey rows 0 to 4 and basement rows 0 to 2, eight boxes in all. Storey row 0
// is the roof.
void frmAccio::createRows()
{
    // Design rows: storey rows 0 and 1 and basement row 0, the model of the
    // basement rows; the project's further rows follow them in each column.
    const int plantas = std::max<int>(1, core::Storeys.NumPlantas);
    const int sotanos = std::max<int>(0, core::Storeys.NumSotanos);
    struct Column {
        CtlArray<platform::TextBox>* p;
        CtlArray<platform::TextBox>* s;
        double left;
        const char* roof;
        const char* storey;
        const char* basement;
    };
    // Each entry pairs the storey and basement arrays of one quantity with its left edge and
    // default texts. The left edges 2300, 3500 and 4700 match those of the column captions in
    // createLabels.
    const Column columns[] = {{&TxtSupeP, &TxtSupeS, 2300, "250", "300", "300"},
                              {&TxtLongP, &TxtLongS, 3500, "70", "75", "0"},
                              {&TxtSingP, &TxtSingS, 4700, "100", "0", "0"}};
    for (const Column& c : columns) {
        auto* roof = nuevaFila(*c.p, 0);
        roof->setText(QString::fromLatin1(c.roof));
        roof->move(c.left, 1110, 1000, 285);
        // Row 1 takes the storey default before the further rows are made, since nuevaFila copies
        // from the row above. In the first column, row 2 therefore starts with 300 taken from row
        // 1, and not with the roof's 250.
        nuevaFila(*c.p, 1)->setText(QString::fromLatin1(c.storey));
        for (int r = 2; r <= std::min<int>(plantas, core::BuildingData::MaxPlantas); ++r)
            nuevaFila(*c.p, r);
        nuevaFila(*c.s, 0)->setText(QString::fromLatin1(c.basement));
        for (int j = 1; j <= std::min<int>(sotanos, core::BuildingData::MaxSotanos); ++j)
            nuevaFila(*c.s, j);
    }
}

// The labels share one name and are told apart by a running index, noted beside each call.
// arrangePanels finds them by that number, so a label inserted in the middle would shift the ones
// after it and put captions in the wrong places. New ones belong at the end.
void frmAccio::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        return lb;
    };
    const auto u = [](const char* t) { return QString::fromUtf8(t); };

    label(u("Zona climática"), UCNieve);                  // 0
    label(u("Altitud  (m.)"), UCNieve);                   // 1
    label(u("Sobrecarga de nieve"), UCSobrNieve);         // 2
    label(u("kN/m2"), UCSobrNieve);                       // 3
    label(u("Zona eólica"), UCviento);                    // 4
    label(u("Aspereza del entorno"), UCviento);           // 5
    label(u("Altura edificio "), UCviento);               // 6
    label(u("Ancho y largo edif."), UCviento);            // 7
    label(u("X-X"), UCCargaViento);                       // 8
    label(u("Y-Y"), UCCargaViento);                       // 9
    label(u("Esbeltez"), UCCargaViento);                  // 10
    label(u("Coeficiente presión"), UCCargaViento);       // 11
    label(u("Coeficiente succión"), UCCargaViento);       // 12
    label(u("Aceleración ab/g "), UCSismo);               // 13
    label(u("Coeficiente contribución K"), UCSismo);      // 14
    label(u("Importancia edificio"), UCSismo);            // 15
    label(u("Estructura"), UCSismo);                      // 16
    label(u("C="), UCSismo);                              // 17
    label(u("Compartimentación  Ductilidad   "), UCSismo); // 18
    label(u("β"), UCSismo);                               // 19
    label(u("Coeficiente riesgo"), UCCargaSismica);       // 20
    label(u("Coeficiente amplificación S"), UCCargaSismica); // 21
    label(u("Aceleración cálculo"), UCCargaSismica);      // 22
    label(u("Período fundamental"), UCCargaSismica);      // 23
    label(u("Modos"), UCCargaSismica);                    // 24
    label(u("Descripción:"), Frm1);                       // 25
    label(u("Terreno"), UCSismo);                         // 26
    label(u("m"), UCviento);                              // 27
    label(u("m"), UCviento);                              // 28

    create(lblPant, UCCargaSismica)->setCaption(u("Dimensión pantallas"));
    create(cmdSueloSismo, UCSismo)->setCaption(u("Terreno"));
    create(CmdMasas, UCSismo)->setCaption(u("Masas"));
    // Reached only from the window's own handlers in this edition.
    cmdSueloSismo->setEnabled(false);
    CmdMasas->setEnabled(false);
    create(RichTextBox2, UCCargaViento);
    create(RichTextBox3, UCCargaSismica);
    // The two result tables are read-only. Fixed tab stops and no line wrapping keep tabbed
    // columns aligned and each row on a single line, however narrow the frame is.
    for (auto* box : {RichTextBox2.get(), RichTextBox3.get()}) {
        box->setLocked(true);
        QFont f = box->widget()->font();
        f.setPointSizeF(8);
        box->widget()->setFont(f);
        box->edit()->setTabStopDistance(64);
        box->edit()->setLineWrapMode(QTextEdit::NoWrap);
    }

    // The masses panel: row labels, column captions, copy buttons, Aceptar.
    create(LbCu, UCplantas)->setCaption(u("Cubierta"));
    LbCu->move(150, 1110, 2000, 285);
    create(lblPlanta, 0, UCplantas)->setCaption(u("Planta x"));
    lblPlanta(0)->move(150, 1440, 2000, 285);
    create(LbCS, UCplantas)->setCaption(u("Superficie (m2)"));
    LbCS->move(2300, 420, 1100, 600);
    LbCS->setWordWrap(true);
    auto* lb = create<platform::Label>(QStringLiteral("LbCL"), -1, UCplantas);
    lb->setCaption(u("Longitud cerramiento (m)"));
    lb->move(3500, 420, 1100, 600);
    lb->setWordWrap(true);
    lb = create<platform::Label>(QStringLiteral("LbCC"), -1, UCplantas);
    lb->setCaption(u("Concargas singulares (kN)"));
    lb->move(4700, 420, 1100, 600);
    lb->setWordWrap(true);
    const char* tips[] = {"Asignar a todas las plantas", "Asignar a todos los sótanos"};
    for (int i = 0; i < 2; ++i) {
        auto* p = create(AsignaC, i, UCplantas);
        p->setToolTipText(u(tips[i]));
        // Draws a downward arrow on an 18 by 18 image: a shaft from x 4 to 14 and, below y 9, a
        // head that narrows from 1 to 17 down to its tip at (9, 17).
        QImage arrow(18, 18, QImage::Format_ARGB32);
        arrow.fill(QColor(235, 235, 225));
        QPainter paint(&arrow);
        paint.setRenderHint(QPainter::Antialiasing);
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(40, 90, 180));
        paint.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(14, 3), QPointF(14, 9), QPointF(17, 9), QPointF(9, 17),
                                     QPointF(1, 9), QPointF(4, 9)}));
        p->setPicture(arrow);
        p->move(5900, 1440, 300, 285);
        p->setVisible(false);
    }
    create(UCOK, UCplantas)->setCaption(QStringLiteral("Aceptar"));
    // Rows are 330 apart, so two of them below 1110 give 1770, just under the roof and the model
    // storey row. The button ends at 2190, inside the panel height of 2265 set next.
    UCOK->move(2300, 1110 + 330 * 2, 1500, 420);
    UCplantas->move(0, 0, 6500, 2265);

    // The soil strata panel.
    label(u("Nº de estratos en los primeros 30 m "), UCSuelo);   // 29
    label(u("Tipo de terreno"), UCSuelo);                          // 30
    label(u("Espesor estrato (m)"), UCSuelo);                      // 31
    label(u("Coeficiente C"), UCSuelo);                            // 32
    for (int i = 0; i <= 4; ++i)
        create(lblSuelo, i, UCSuelo)->setCaption(QStringLiteral("Estrato %1").arg(i + 1));
    create(UCOK2, UCSuelo)->setCaption(QStringLiteral("Calcular"));
    create(UCOK1, UCSuelo)->setCaption(QStringLiteral("Aceptar"));
}

// Places the controls in Qt layouts. A layout built on a client widget installs itself there and
// belongs to it, so a frame can take just one. The inner layouts are built without a parent and
// pass to the outer one through addLayout.
void frmAccio::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto w = [](Control* c) { return c->widget(); };
    auto grid = [](Control* frame) {
        auto* g = new QGridLayout(frame->clientWidget());
        g->setContentsMargins(8, 24, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        return g;
    };
    auto narrow = [](Control* c, int width) { c->widget()->setFixedWidth(width); };

    // Snow.
    auto* g = grid(UCNieve);
    g->addWidget(lbl(0), 0, 0);
    g->addWidget(w(cmbNieve), 0, 1);
    g->addWidget(lbl(1), 1, 0);
    g->addWidget(w(txtNieve), 1, 1);
    narrow(cmbNieve, 60);
    narrow(txtNieve, 60);
    g = grid(UCSobrNieve);
    g->addWidget(lbl(2), 0, 0);
    g->addWidget(w(txtSobrNieve), 0, 1);
    g->addWidget(lbl(3), 0, 2);
    narrow(txtSobrNieve, 56);

    // Wind.
    g = grid(UCviento);
    g->addWidget(lbl(4), 0, 0);
    g->addWidget(w(cmbZonEol), 0, 1, 1, 3);
    g->addWidget(lbl(5), 1, 0);
    g->addWidget(w(cmbEntorno), 1, 1, 1, 3);
    g->addWidget(lbl(6), 2, 0);
    g->addWidget(w(txtAlt), 2, 1);
    g->addWidget(lbl(27), 2, 2);
    g->addWidget(lbl(7), 3, 0);
    g->addWidget(w(txtAnch), 3, 1);
    g->addWidget(w(txtLong), 3, 2);
    g->addWidget(lbl(28), 3, 3);
    for (Control* c : {static_cast<Control*>(txtAlt), static_cast<Control*>(txtAnch), static_cast<Control*>(txtLong)})
        narrow(c, 50);
    narrow(cmbZonEol, 50);
    narrow(cmbEntorno, 150);
    g->setColumnStretch(4, 1);

    auto* v = new QVBoxLayout(UCCargaViento->clientWidget());
    v->setContentsMargins(8, 24, 8, 6);
    auto* coef = new QGridLayout;
    coef->addWidget(lbl(10), 0, 1);
    coef->addWidget(lbl(11), 0, 2);
    coef->addWidget(lbl(12), 0, 3);
    coef->addWidget(lbl(8), 1, 0);
    coef->addWidget(w(txtEsb), 1, 1);
    coef->addWidget(w(txtPres), 1, 2);
    coef->addWidget(w(txtSuc), 1, 3);
    coef->addWidget(lbl(9), 2, 0);
    coef->addWidget(w(txtEsby), 2, 1);
    coef->addWidget(w(txtPresy), 2, 2);
    coef->addWidget(w(txtSucy), 2, 3);
    for (auto* h : {&txtEsb, &txtPres, &txtSuc, &txtEsby, &txtPresy, &txtSucy})
        narrow(*h, 60);
    coef->setColumnStretch(4, 1);
    v->addLayout(coef);
    v->addWidget(w(RichTextBox2), 1);

    // Seismic.
    g = grid(UCSismo);
    g->addWidget(lbl(13), 0, 0);
    g->addWidget(w(TextAb), 0, 1);
    g->addWidget(lbl(14), 1, 0);
    g->addWidget(w(txtSismoK), 1, 1);
    g->addWidget(lbl(15), 2, 0);
    g->addWidget(w(cmbImportSismo), 2, 1, 1, 2);
    g->addWidget(lbl(16), 3, 0);
    g->addWidget(w(cmbEstruct), 3, 1, 1, 2);
    g->addWidget(lbl(26), 4, 0);
    g->addWidget(w(cmbSueloSismo), 4, 1);
    g->addWidget(w(cmdSueloSismo), 4, 2, Qt::AlignLeft);
    g->addWidget(lbl(17), 5, 0, Qt::AlignRight);
    g->addWidget(w(txtSismoC), 5, 1);
    // Label 18 names two fields in one caption, the partition type and the ductility, whose combos
    // share this row. The limited width with word wrap lets the caption break over lines instead
    // of widening the column.
    auto* duct = control(QStringLiteral("Etiqueta"), 18).widget();
    duct->setMaximumWidth(150);
    static_cast<platform::Label&>(control(QStringLiteral("Etiqueta"), 18)).setWordWrap(true);
    g->addWidget(duct, 6, 0);
    g->addWidget(w(cmbCompart), 6, 1);
    g->addWidget(w(cmbDuct), 6, 2);
    g->addWidget(lbl(19), 7, 0, Qt::AlignRight);
    g->addWidget(w(txtBeta), 7, 1);
    g->addWidget(w(CmdMasas), 7, 2);
    for (auto* h : {&TextAb, &txtSismoK, &txtSismoC, &txtBeta})
        narrow(*h, 60);
    narrow(cmdSueloSismo, 70);
    narrow(cmbImportSismo, 120);
    narrow(cmbEstruct, 150);
    narrow(cmbSueloSismo, 90);
    narrow(cmbCompart, 142);
    narrow(cmbDuct, 64);
    narrow(CmdMasas, 80);
    CmdMasas->widget()->setFixedHeight(24);
    cmdSueloSismo->widget()->setFixedHeight(22);

    v = new QVBoxLayout(UCCargaSismica->clientWidget());
    v->setContentsMargins(8, 24, 8, 6);
    auto* res = new QGridLayout;
    res->addWidget(lbl(20), 0, 0);
    res->addWidget(w(txtRo), 0, 1);
    res->addWidget(lbl(21), 0, 2);
    res->addWidget(w(txtS), 0, 3);
    res->addWidget(lbl(22), 1, 0);
    res->addWidget(w(TextAc), 1, 1);
    res->addWidget(lbl(23), 1, 2);
    res->addWidget(w(txtTf), 1, 3);
    res->addWidget(lbl(24), 2, 0);
    res->addWidget(w(txtModo), 2, 1);
    res->addWidget(w(lblPant), 2, 2);
    res->addWidget(w(txtPant1), 2, 3);
    for (auto* h : {&txtRo, &txtS, &TextAc, &txtTf, &txtModo, &txtPant1})
        narrow(*h, 60);
    res->setColumnStretch(4, 1);
    // The longer result captions are wrapped at 118 pixels to leave room for the boxes beside
    // them. Label 24 is a single short word and needs no limit.
    for (int i : {20, 21, 22, 23}) {
        auto& label = static_cast<platform::Label&>(control(QStringLiteral("Etiqueta"), i));
        label.setWordWrap(true);
        label.widget()->setMaximumWidth(118);
    }
    v->addLayout(res);
    v->addWidget(w(RichTextBox3), 1);

    // The data frame: the title, then snow and wind inputs, seismic inputs,
    // and the two result frames below.
    auto* f = new QGridLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(25));
    title->addWidget(w(txtTitulo), 1);
    f->addLayout(title, 0, 0, 1, 3);
    auto* snow = new QVBoxLayout;
    snow->addWidget(w(UCNieve));
    snow->addWidget(w(UCSobrNieve));
    snow->addStretch(1);
    f->addLayout(snow, 1, 0);
    f->addWidget(w(UCviento), 1, 1, Qt::AlignTop);
    f->addWidget(w(UCSismo), 1, 2);
    f->addWidget(w(UCCargaViento), 2, 0, 1, 2);
    f->addWidget(w(UCCargaSismica), 2, 2);
    f->setRowStretch(2, 1);
    f->setColumnStretch(2, 1);

    // The strata panel: rows at fixed places, as the window shows it.
    auto* s = grid(UCSuelo);
    s->addWidget(control(QStringLiteral("Etiqueta"), 29).widget(), 0, 0, 1, 2);
    s->addWidget(w(txtEstratos), 0, 2);
    s->addWidget(control(QStringLiteral("Etiqueta"), 30).widget(), 1, 1);
    s->addWidget(control(QStringLiteral("Etiqueta"), 31).widget(), 1, 2);
    for (int i = 0; i <= 4; ++i) {
        s->addWidget(w(lblSuelo(i)), 2 + i, 0);
        s->addWidget(w(cmbSuelo(i)), 2 + i, 1);
        s->addWidget(w(txtEspesor(i)), 2 + i, 2);
        narrow(txtEspesor(i), 60);
    }
    s->addWidget(control(QStringLiteral("Etiqueta"), 32).widget(), 7, 0, 1, 2);
    s->addWidget(w(txtC), 7, 2);
    s->addWidget(w(UCOK2), 8, 1);
    s->addWidget(w(UCOK1), 8, 2);
    narrow(txtEstratos, 60);
    narrow(txtC, 60);
    for (auto* b : {UCOK1.get(), UCOK2.get()})
        b->widget()->setFixedSize(90, 26);
    // This panel belongs to no outer layout, so nothing else would size it. It takes the size its
    // grid asks for, but at least 330 by 300 pixels, with the larger value used separately for
    // width and height.
    UCSuelo->widget()->resize(s->sizeHint().expandedTo(QSize(330, 300)));
}

void frmAccio::wireHandlers()
{
    ChNieve->onClick([this] { marcaAccion(*ChNieve, *UCNieve, *UCSobrNieve); });
    ChViento->onClick([this] { marcaAccion(*ChViento, *UCviento, *UCCargaViento); });
    // Ticking the seismic action also opens the masses step, because the calculation needs those
    // figures. While a stored element is being read the box may be ticked by the file and not by
    // the user, so the LeyendoElem test keeps that step from starting.
    ChSismo->onClick([this] {
        marcaAccion(*ChSismo, *UCSismo, *UCCargaSismica);
        if (!core::Run.LeyendoElem && ChSismo->value() == 1)
            CmdMasas_Click();
    });
    CmdMasas->onClick([this] { CmdMasas_Click(); });
    cmdAltitud->onClick([this] { cmdAltitud_Click(); });
    cmdEolica->onClick([this] { cmdEolica_Click(); });
    cmdAgG->onClick([this] { cmdAgG_Click(); });
    wireSismo();
    UCOK->onClick([this] { UCOK_Click(); });
    for (int i = 0; i < 2; ++i)
        AsignaC(i)->onClick([this, i] { AsignaC_Click(i); });
    // Comes after the handlers above and after all rows are made, since it registers the controls
    // that exist at this moment.
    wireResults();
}

void frmAccio::wireResults()
{
    // Each result box and the inputs it is computed from. Rho, beta and a
    // uniform soil's C follow their combos in the combos' own handlers; the
    // strata panel's C follows its strata here, and the seismic results
    // follow the boxes all of these write.
    controls::ResultsFollow table(*this);
    // These recalculations follow the user's edits, so they run through sinAvisos. A half-entered
    // form then just shows empty results, without a message box at each change.
    table.add({ChNieve, cmbNieve, txtNieve}, [this] { sinAvisos(&frmAccio::accionNieve); })
        .add({ChViento, cmbZonEol, cmbEntorno, txtAlt, txtAnch, txtLong},
             [this] { sinAvisos(&frmAccio::accionViento); })
        .add({txtEstratos}, [this] { siguenEstratos(); });
    for (int i = 0; i <= 4; ++i)
        table.add({cmbSuelo(i), txtEspesor(i)}, [this] { siguenEstratos(); });
    const auto sismo = [this] { sinAvisos(&frmAccio::accionSismo); };
    table.add({ChSismo, TextAb, txtSismoK, txtRo, txtSismoC, cmbEstruct, cmbCompart, cmbDuct, txtAlt, txtAnch,
               txtPant1},
              sismo);
    // Goes through the boxes the columns hold now. A row created later would not trigger the
    // seismic calculation unless it were added to a table as well.
    for (CtlArray<platform::TextBox>* column : {&TxtSupeP, &TxtLongP, &TxtSingP})
        for (platform::TextBox* box : column->members())
            table.add({box}, sismo);
}

// Enables an action's input frame and its result frame together. Only the value 1 counts as
// ticked. Nothing is calculated here: the recalculation that goes with the tick is registered in
// wireResults.
void frmAccio::marcaAccion(platform::CheckBox& check, Control& a, Control& b)
{
    const bool on = check.value() == 1;
    a.setEnabled(on);
    b.setEnabled(on);
}

// All six action frames start disabled, which matches three unticked boxes. marcaAccion then
// enables them in pairs.
void frmAccio::comboDefaults()
{
    for (Control* frame : {static_cast<Control*>(UCNieve), static_cast<Control*>(UCSobrNieve),
                           static_cast<Control*>(UCviento), static_cast<Control*>(UCCargaViento),
                           static_cast<Control*>(UCSismo), static_cast<Control*>(UCCargaSismica)})
        frame->setEnabled(false);
}

// Reads the element's data and then its listing. An invalid title or an absent data file clears
// the caller's title and returns Missing, without touching the controls. Otherwise the result is
// the status of the data file alone; whether a listing exists does not change it.
core::LoadStatus frmAccio::leeAcciones(QString& title)
{
    const QString data = core::TituloValido(title) ? core::RutaDatos(*this, title) : QString();
    if (data.isEmpty() || !platform::fileExists(data)) {
        title.clear();
        return core::LoadStatus::Missing;
    }
    const core::LoadStatus status = core::FormLeeFile(*this, platform::resolvePath(data));
    // A data file without its listing loads all the same, with no listing shown.
    if (platform::fileExists(core::RutaListado(*this, title)))
        core::LeeListado(*this, title);
    else
        RichTextBox1->setText(QString());
    return status;
}

// Loads the stored element or sets the defaults, then calculates. Missing and Refused both lead to
// the defaults. A file that was read only in part keeps what was read, but the load is not marked
// as complete.
void frmAccio::ownDefaults()
{
    // The main button computes, lists and saves: not the frame's routine.
    CmdCalcular->onClick([this] { CmdCalcular_Click(); });

    txtTitulo->setText(kTitulo);
    QString title = kTitulo;
    Seccion();
    bool nothingRead = false;
    {
        // The guard covers both reads and ends with this block, so handlers that test LeyendoElem
        // take the changes as coming from a file and not from the user.
        core::LeyendoGuard reading;
        const core::LoadStatus first = leeAcciones(title);
        nothingRead = first == core::LoadStatus::Missing || first == core::LoadStatus::Refused;
        core::LoadStatus second = first;
        // Read twice, as the element has always been: the second read sets
        // what handlers of the first may have changed. A file refused or
        // not read completely is not read again.
        if (first == core::LoadStatus::Loaded && !title.isEmpty())
            second = leeAcciones(title);
        // True only when both reads succeeded and the title box still shows the expected title.
        // ConvierteAcciones saves on this condition alone, so data that were read in part are not
        // written back over the file.
        cargaCompleta_ = first == core::LoadStatus::Loaded && second == core::LoadStatus::Loaded
                         && txtTitulo->text() == kTitulo;
    }
    GrupoAcciones& a = Acciones;
    // A new actions element (or one whose file was refused): the defaults.
    if (nothingRead) {
        // The default building height is the sum of the storey heights: storeys of 3.5, 3 and 3 m
        // give 9.5. The count is capped at MaxAlturas + 1 entries, the same limit CalViento uses
        // for this array.
        double height = 0;
        for (int b = 0; b < std::min<int>(core::Storeys.NumPlantas, core::BuildingData::MaxAlturas + 1); ++b)
            height += core::Datos.AltPlanta[size_t(b)];
        txtAlt->setText(core::Formato2(height));
        a.AltitudNieve = 200;
        // The snow zone is not reset here. Whatever Acciones already holds is kept if it is a
        // valid list index, or -1 for no selection; any other value also becomes -1.
        cmbNieve->setListIndex(a.ZonaNieve >= -1 && a.ZonaNieve < cmbNieve->listCount() ? a.ZonaNieve : -1);
        a.ZonaViento = 0;
        // Entorno counts from 1 and the list from 0, so 4 selects index 3, the urban category.
        // ZonaViento already counts from 0, and its 0 selects zone A.
        a.Entorno = 4;
        cmbEntorno->setListIndex(int(a.Entorno) - 1);
        cmbZonEol->setListIndex(int(a.ZonaViento));
        txtNieve->setText(numero(a.AltitudNieve));
        a.AbG = 0.04f;
        // From here to the end of the block the seismic defaults count as being read from a file,
        // which keeps the handlers that test LeyendoElem quiet.
        core::LeyendoGuard reading;
        a.CoefSueloC = 1;
        txtSismoC->setText(core::Formato2(a.CoefSueloC));
        a.CoefRiesgo = 1;
        txtRo->setText(core::Formato2(a.CoefRiesgo));
        a.CoefContribK = 1;
        txtSismoK->setText(core::Formato2(a.CoefContribK));
        TextAb->setText(core::Formato2(a.AbG));
        ChSismo->setValue(0);
    }
    // The results are worked out again from the inputs in both cases, so what the window shows
    // does not depend on the result texts stored in the file.
    acciones();
}

void frmAccio::acciones()
{
    accionNieve();
    accionViento();
    accionSismo();
}

void frmAccio::accionNieve()
{
    if (ChNieve->value() == 1)
        CalNieve();
    else
        txtSobrNieve->setText(QString());
}

void frmAccio::accionViento()
{
    if (ChViento->value() == 1)
        CalViento();
    else
        RichTextBox2->setText(QString());
}

void frmAccio::accionSismo()
{
    if (ChSismo->value() == 1)
        CalSismo();
    else
        RichTextBox3->setText(QString());
}

// Runs one action with its messages muted. The destructor of the local struct puts the earlier
// value back even if the action throws. Because it restores what it found, and not simply true, a
// muted call inside another one leaves the outer one muted.
void frmAccio::sinAvisos(void (frmAccio::*accion)())
{
    struct Restaura {
        bool& avisa;
        const bool antes;
        ~Restaura() { avisa = antes; }
    } restaura{avisa_, avisa_};
    avisa_ = false;
    (this->*accion)();
}

// Both arguments are numbers of texts that core::Msg looks up. The calculations clear their result
// boxes before calling this, so a muted failure still shows as an empty result.
void frmAccio::aviso(int mensaje, int titulo)
{
    if (avisa_)
        platform::MsgBox(core::Msg(mensaje), platform::MsgStyle::Exclamation, core::Msg(titulo));
}

// Calculates, lists, saves and reads back as a chain of steps that share the local flags by
// reference. The listing is written before the data, and a failure there stops the save. grabado_
// is cleared first, so after any early exit ConvierteAcciones sees that nothing was saved.
void frmAccio::CmdCalcular_Click()
{
    const Busy saving(*this);
    grabado_ = false;
    const QString title = txtTitulo->text();
    // Saving needs both a title that can name a file and an open project folder. Without a folder
    // the step below returns with no message; the one about the title appears only when a folder
    // is set.
    const bool valid = core::TituloGrabable(title) && !core::Obra.RutaObra.isEmpty();
    bool rechazado = false;
    core::Grabacion fallo;
    trapped(QStringLiteral("CmdCalcular_Click"), {
        [] { core::Warnings.IndAviso = 1; },
        [this] { acciones(); },
        [&] {
            // A title that names no file writes neither the listing nor the data.
            if (!valid) {
                if (!core::Obra.RutaObra.isEmpty())
                    platform::MsgBox(core::Msg(core::MsgTituloNoValido), platform::MsgStyle::Exclamation,
                                     core::Msg(34));
                return;
            }
            // Text the files cannot hold is told before anything is written.
            rechazado = !core::TextosGrabables(*this);
            if (rechazado)
                return;
            // A listing that cannot be written is told like a failed save,
            // and the data are not saved after it. Data the user protected
            // keep their listing too: the save that follows says why.
            if (core::DatosReemplazables(core::RutaDatos(*this, title)))
                core::EscribeAnotando(fallo, [this] { ListaAcciones(); });
        },
        [&] {
            // The data are saved only if the title was accepted, the texts can be stored and the
            // listing did not fail. grabado_ then reflects what the save itself reports.
            if (valid && !rechazado && !fallo.fallida()) {
                fallo = core::GuardaElemento(*this);
                grabado_ = fallo.hecha;
            }
        },
        [] { platform::DoEvents(); },
        [&] {
            // After a failed or refused write the window keeps the user's entries.
            if (fallo.fallida() || rechazado)
                return;
            // Reading the files back makes the window show what was stored. The guard keeps the
            // ticked seismic box from opening the masses step again during this read.
            core::LeyendoGuard reading;
            QString again = kTitulo;
            leeAcciones(again);
        },
    });
    core::InformaGrabacion(fallo);
}

// ---- Snow and wind ---------------------------------------------------------

void frmAccio::CalNieve()
{
    // The table is read from its file at each calculation. An empty path and a read that throws a
    // RunError end the same way, with no table, and so share one message and an empty result.
    const QString path = acciones::RutaTablaNieve();
    std::optional<acciones::TablaNieve> tabla;
    if (!path.isEmpty()) {
        try {
            tabla = acciones::LeeTablaNieve(platform::readFileBytes(path));
        } catch (const platform::RunError&) {
            tabla.reset();
        }
    }
    if (!tabla) {
        txtSobrNieve->setText(QString());
        aviso(MsgSinTablaNieve, 1046);
        return;
    }
    // List index 2, the item "3 ", gives zone 3. With nothing selected the index is -1 and the
    // zone 0, which the range test rejects before it can be used to index the table.
    const int zone = cmbNieve->listIndex() + 1;
    if (zone < 1 || zone > 7) {
        txtSobrNieve->setText(QString());
        aviso(MsgSinZona, 1046);
        return;
    }
    // The altitude chooses the row of the table and the zone its column, so columns 1 to 7 are the
    // ones used. A cell marked SinValorNieve has no load for that altitude and zone, and a text is
    // shown in place of a number.
    const int band = acciones::BandaNieve(valor(*txtNieve));
    const float load = tabla->T[size_t(band)][size_t(zone)];
    txtSobrNieve->setText(load == acciones::SinValorNieve ? core::Msg(1303) : numero(load));
}

void frmAccio::CalViento()
{
    GrupoAcciones& a = Acciones;
    // The selections are stored in Acciones before they are checked, so an empty choice leaves -1
    // for the zone and 0 for the surroundings. If either lookup then gives nothing, the six
    // coefficient boxes and the table are all cleared.
    a.ZonaViento = float(cmbZonEol->listIndex());
    a.Entorno = float(cmbEntorno->listIndex() + 1);
    const std::optional<double> qb = acciones::PresionBasica(cmbZonEol->listIndex());
    const std::optional<acciones::Rugosidad> r = acciones::RugosidadEntorno(int(a.Entorno));
    platform::TextBox* boxes[2][3] = {{txtEsb, txtPres, txtSuc}, {txtEsby, txtPresy, txtSucy}};
    if (!qb || !r) {
        for (auto& direction : boxes)
            for (platform::TextBox* box : direction)
                box->setText(QString());
        RichTextBox2->setText(QString());
        aviso(MsgSinZona, 1050);
        return;
    }
    a.AuxCoef = float(*qb);
    std::vector<double> alturas;
    // The clamp keeps the loop inside the storey height array and turns a negative count into an
    // empty list.
    const int plantas = std::clamp<int>(core::Storeys.NumPlantas, 0, core::BuildingData::MaxAlturas + 1);
    for (int b = 0; b < plantas; ++b)
        alturas.push_back(core::Datos.AltPlanta[size_t(b)]);
    const acciones::ResultadoViento res = acciones::TablaViento(a.AuxCoef, *r, valor(*txtAlt), valor(*txtAnch),
                                                                valor(*txtLong), alturas, core::Msg(MsgDimensionViento));
    const acciones::DireccionViento* dirs[2] = {&res.x, &res.y};
    // The two directions are handled separately: one that is not valid has its three boxes cleared
    // while the other is still shown. The slenderness and coefficients in Acciones are overwritten
    // on each pass, so when both are valid they end up holding those of Y-Y.
    for (int d = 0; d < 2; ++d) {
        const acciones::DireccionViento& dir = *dirs[d];
        if (!dir.valida) {
            for (platform::TextBox* box : boxes[d])
                box->setText(QString());
            continue;
        }
        a.AuxEsbeltez = float(dir.esbeltez);
        a.CoefPresion = dir.cp;
        a.CoefSuccion = dir.cs;
        boxes[d][0]->setText(core::Formato2(dir.esbeltez));
        boxes[d][1]->setText(numero(float(core::Redondea(dir.cp, 2))));
        boxes[d][2]->setText(numero(float(core::Redondea(dir.cs, 2))));
    }
    // The table is shown even when a direction was not valid. The dimension message was handed to
    // TablaViento beforehand, so this step raises no message box.
    PonTablaRoja(*RichTextBox2, res.texto);
}

// ---- The pickers ---------------------------------------------------------

namespace {

// Shows a picker modally, above the rest when the preference says so.
bool muestraSelector(const char* name)
{
    const QString form = QString::fromLatin1(name);
    // A picker that is not registered returns false, and the callers then leave their boxes
    // unchanged.
    if (!platform::Forms::isRegistered(form))
        return false;
    platform::Form* f = platform::Forms::instance(form);
    core::SiempreEncima(platform::readSetting(platform::setting::SiempreVisible) == QLatin1String("Si"), *f);
    // The callers read Acciones straight after this function, so it relies on the modal call
    // returning only once the picker has closed. True means that the picker was shown, not that
    // something was chosen in it.
    f->show(platform::Form::Modal);
    return true;
}

} // namespace

void frmAccio::cmdAltitud_Click()
{
    if (!muestraSelector("frmECGn"))
        return;
    const GrupoAcciones& a = Acciones;
    // ZonaNieve counts from 0 like the list, so 2 selects zone 3. A value outside the list clears
    // the selection instead of picking a wrong zone.
    cmbNieve->setListIndex(a.ZonaNieve >= 0 && a.ZonaNieve < cmbNieve->listCount() ? a.ZonaNieve : -1);
    txtNieve->setText(core::Formato0(a.AltitudNieve));
}

void frmAccio::cmdEolica_Click()
{
    if (!muestraSelector("frmECV"))
        return;
    const int zone = int(Acciones.ZonaViento);
    cmbZonEol->setListIndex(zone >= 0 && zone < cmbZonEol->listCount() ? zone : -1);
}

void frmAccio::cmdAgG_Click()
{
    if (!muestraSelector("frmNCSE02"))
        return;
    TextAb->setText(core::Formato2(Acciones.AbG));
    txtSismoK->setText(core::Formato2(Acciones.CoefContribK));
    // Beta is recalculated last, once both the acceleration and the K box hold the values taken
    // from the picker.
    CalBeta();
}

// ---- The converter ------------------------------------------------------

std::optional<bool> ConvierteAcciones()
{
    // There are three outcomes. No value means that the window is not registered or is of another
    // type; false means that the element was not loaded completely or not saved; true means that
    // the save was done.
    const QString name = QStringLiteral("frmAccio");
    if (!platform::Forms::isRegistered(name))
        return std::nullopt;
    auto* window = dynamic_cast<frmAccio*>(platform::Forms::instance(name));
    if (!window)
        return std::nullopt;
    // A fresh load: a hidden instance may hold another project's rows.
    if (window->isLoaded())
        window->unload();
    window->load();
    bool saved = false;
    // The window is checked again because loading may not have left it loaded. The save goes
    // through the same routine as the main button, so the results and the listing are renewed
    // along with the data.
    if (window->isLoaded() && window->cargaCompleta()) {
        window->CmdCalcular_Click();
        saved = window->grabado();
    }
    // Unloads the window again, so that no hidden instance with this project's rows is left for
    // the next use.
    if (window->isLoaded())
        window->unload();
    return saved;
}

} // namespace building
