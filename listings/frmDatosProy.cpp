#include "listings/frmDatosProy.h"

#include "controls/frame/UCframe.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementOps.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "listings/AnejosHojas.h"
#include "listings/AnejosInforme.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace listings {

using platform::Control;
using platform::TextBox;

namespace {

const QString kTitulo = QStringLiteral("Anejos");
const QString kInforme = QStringLiteral("Anejos.rtf");
const QString kCrLf = QStringLiteral("\r\n");

// A file that could not be read or saved (the listing window's message).
constexpr int MsgArchivoFallido = 1988;

// Tab colours: every tab, and the tab of the sheet shown.
const QColor kPestana(128, 128, 255);
const QColor kPestanaActiva(192, 192, 255);

// The window's frame, in pixels.
constexpr int kAncho = 1000;
constexpr int kAlto = 730;
constexpr int kHojaX = 8, kHojaY = 42, kHojaAncho = 984, kHojaAlto = 636;
constexpr int kPestanas = 104, kAnchoPestana = 44;

QString clave(const RefAnejo& r) { return r.nombre.toLower() + u'(' + QString::number(r.indice) + u')'; }

bool esCaja(const RefAnejo& r)
{
    static const QSet<QString> cajas = [] {
        QSet<QString> s;
        for (const RefAnejo& c : OrdenCajasAnejo())
            s.insert(clave(c));
        return s;
    }();
    return cajas.contains(clave(r));
}

// Every control a block places.
std::vector<RefAnejo> refsDe(const BloquePlan& b)
{
    std::vector<RefAnejo> out;
    if (b.tipo == BloquePlan::Tipo::Tabla) {
        for (const auto& fila : b.filas)
            for (const CeldaPlan& c : fila)
                if (!c.ref.nombre.isEmpty())
                    out.push_back(c.ref);
    } else {
        out.push_back(b.ref);
    }
    return out;
}

// Text boxes raise DblClick from a double click of the user.
class DobleClic : public QObject {
public:
    DobleClic(Control* c, QObject* parent) : QObject(parent), control_(c) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            platform::FromEventLoop([this] { control_->raise(QStringLiteral("DblClick")); });
        return false;
    }

private:
    Control* control_;
};

// Keeps a gamma label just before the subscript that ends its caption
// ("Coeficiente        c "), over the caption's gap.
class GammaEnHueco : public QObject {
public:
    GammaEnHueco(QLabel* titulo, QLabel* gamma) : QObject(titulo), titulo_(titulo), gamma_(gamma) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
            const QString cap = titulo_->text();
            qsizetype sub = cap.size() - 3;
            if (sub > 0 && cap.at(sub) == u' ')
                ++sub;
            const QFontMetrics fm(titulo_->font());
            const int ancho = fm.horizontalAdvance(gamma_->text()) + 2;
            const int x = titulo_->contentsMargins().left() + fm.horizontalAdvance(cap.left(std::max<qsizetype>(sub, 0)))
                          - ancho;
            gamma_->setGeometry(x, 0, ancho, titulo_->height());
        }
        return false;
    }

private:
    QLabel* titulo_;
    QLabel* gamma_;
};

void negrita(QWidget* w, bool on)
{
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
}

// The report's view of the window.
class FuenteVentana : public FuenteAnejo {
public:
    explicit FuenteVentana(platform::Form& f) : f_(f) {}
    QString caption(const QString& nombre, int indice) const override
    {
        return f_.control(nombre, indice).get(QStringLiteral("Caption"));
    }
    QString texto(const QString& nombre, int indice) const override
    {
        return f_.control(nombre, indice).get(QStringLiteral("Text"));
    }
    bool negrita(const QString& nombre, int indice) const override
    {
        const QWidget* w = f_.control(nombre, indice).widget();
        return w && w->font().bold();
    }

private:
    platform::Form& f_;
};

} // namespace

TextBox& frmDatosProy::caja(const QString& nombre, int indice)
{
    return static_cast<TextBox&>(control(nombre, indice));
}

void frmDatosProy::build()
{
    setCaption(QStringLiteral("Anexos Proyecto"));
    create(Label4)->setCaption(QStringLiteral("Hoja número:"));
    create(Picture1);
    for (int i = 0; i < NumHojas; ++i) {
        platform::Label* tab = create(LbHoja, i, Picture1);
        tab->setCaption(QString::number(i + 1));
        tab->setAlignment(2);
        tab->setBorder(true);
        tab->label()->setAutoFillBackground(true);
        tab->move(platform::PxToTwips(i * kAnchoPestana + 2), platform::PxToTwips(2),
                  platform::PxToTwips(kAnchoPestana - 4), platform::PxToTwips(24));
        tab->widget()->setCursor(Qt::PointingHandCursor);
    }
    create(Line1)->setPoints(platform::PxToTwips(kHojaX), platform::PxToTwips(kHojaY),
                             platform::PxToTwips(kHojaX + kHojaAncho), platform::PxToTwips(kHojaY));
    Line1->setVisible(false);
    // The state file runs from the last sheet to the first.
    for (int hoja = NumHojas - 1; hoja >= 0; --hoja)
        construyeHoja(hoja);
    create(UCBguardar)->setCaption(QStringLiteral("Guardar y salir"));

    Label4->move(platform::PxToTwips(8), platform::PxToTwips(12), platform::PxToTwips(90), platform::PxToTwips(20));
    Picture1->move(platform::PxToTwips(kPestanas), platform::PxToTwips(6),
                   platform::PxToTwips(NumHojas * kAnchoPestana + 2), platform::PxToTwips(30));
    UCBguardar->move(platform::PxToTwips(kAncho - 178), platform::PxToTwips(kAlto - 44), platform::PxToTwips(170),
                     platform::PxToTwips(36));
    resizeTwips(platform::PxToTwips(kAncho), platform::PxToTwips(kAlto));

    for (int i = 0; i < NumHojas; ++i)
        LbHoja(i)->onClick([this, i] { LbHoja_Click(i); });
    conectaCajas();
    UCBguardar->onClick([this] { UCBguardar_Click(); });
}

void frmDatosProy::construyeHoja(int hoja)
{
    platform::PictureBox* pct = create(PctHoja, hoja);
    pct->move(platform::PxToTwips(kHojaX), platform::PxToTwips(kHojaY), platform::PxToTwips(kHojaAncho),
              platform::PxToTwips(kHojaAlto));
    pct->setVisible(false);
    const PlanHoja& plan = PlanHojas()[std::size_t(hoja)];

    // Frames and labels, each in the frame the plan puts it in.
    QHash<QString, Control*> marcoDe;
    std::vector<controls::UCframe*> marcos;
    for (const MarcoPlan& mp : plan.marcos) {
        auto* m = create<controls::UCframe>(mp.marco.nombre, -1, pct);
        m->setCaption(CaptionAnejo(mp.marco));
        marcos.push_back(m);
        for (const BloquePlan& b : mp.bloques)
            for (const RefAnejo& r : refsDe(b)) {
                marcoDe.insert(clave(r), m);
                if (!esCaja(r) && !find(r.nombre, r.indice))
                    create<platform::Label>(r.nombre, r.indice, m)->setCaption(CaptionAnejo(r));
            }
    }
    // The boxes, in the state file's order.
    for (const RefAnejo& r : CajasHoja(hoja)) {
        auto* t = create<TextBox>(r.nombre, r.indice, marcoDe.value(clave(r)));
        t->setMultiLine(CajaMultilinea(r));
        t->setText(TextoInicialAnejo(r));
        t->setLocked(CajaCalculada(r));
        negrita(t->widget(), CajaNegrita(r));
        if (auto* e = t->textEdit())
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        else
            t->widget()->setMinimumWidth(30);
    }

    // The page scrolls when the sheet is taller than the window.
    auto* area = new QScrollArea(pct->widget());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* pagina = new QWidget;
    auto* marcosLayout = new QHBoxLayout(pagina);
    marcosLayout->setContentsMargins(0, 0, 4, 0);
    marcosLayout->setSpacing(8);
    // Sheet 1 has its two frames side by side, other sheets stack theirs.
    QBoxLayout* pila = marcosLayout;
    if (hoja != 0) {
        pila = new QVBoxLayout;
        pila->setSpacing(8);
        marcosLayout->addLayout(pila);
    }

    for (std::size_t k = 0; k < plan.marcos.size(); ++k) {
        controls::UCframe* m = marcos[k];
        auto* col = new QVBoxLayout(m->clientWidget());
        col->setContentsMargins(10, 28, 10, 10);
        col->setSpacing(4);
        for (const BloquePlan& b : plan.marcos[k].bloques) {
            switch (b.tipo) {
            case BloquePlan::Tipo::Titulo: {
                QWidget* w = control(b.ref.nombre, b.ref.indice).widget();
                negrita(w, true);
                col->addSpacing(4);
                col->addWidget(w);
                break;
            }
            case BloquePlan::Tipo::Texto: {
                QWidget* w = control(b.ref.nombre, b.ref.indice).widget();
                w->setFixedHeight(QFontMetrics(w->font()).lineSpacing() * b.lineas + 12);
                col->addWidget(w);
                break;
            }
            case BloquePlan::Tipo::Tabla: {
                auto* g = new QGridLayout;
                g->setHorizontalSpacing(4);
                g->setVerticalSpacing(2);
                for (std::size_t c = 0; c < b.anchos.size(); ++c)
                    g->setColumnStretch(int(c), b.anchos[c]);
                for (std::size_t f = 0; f < b.filas.size(); ++f) {
                    int columna = 0;
                    for (const CeldaPlan& celda : b.filas[f]) {
                        if (!celda.ref.nombre.isEmpty()) {
                            Control& c = control(celda.ref.nombre, celda.ref.indice);
                            if (auto* l = dynamic_cast<platform::Label*>(&c)) {
                                l->setWordWrap(true);
                                if (f == 0) {
                                    negrita(l->widget(), true);
                                    if (columna > 0)
                                        l->setAlignment(2);
                                }
                            } else if (auto* t = dynamic_cast<TextBox*>(&c); t && t->multiLine()) {
                                t->widget()->setFixedHeight(QFontMetrics(t->widget()->font()).lineSpacing() * 3
                                                            + 12);
                            }
                            g->addWidget(c.widget(), int(f), columna, 1, celda.columnas);
                        }
                        columna += celda.columnas;
                    }
                }
                col->addLayout(g);
                break;
            }
            }
        }
        col->addStretch(1);
        pila->addWidget(m->widget(), hoja == 0 ? 1 : 0);
    }
    if (hoja != 0)
        pila->addStretch(1);
    area->setWidget(pagina);
    auto* hojaLayout = new QVBoxLayout(pct->widget());
    hojaLayout->setContentsMargins(0, 0, 0, 0);
    hojaLayout->addWidget(area);

    // The gamma of the coefficient captions of sheet 7, in each caption's gap.
    if (hoja == 6) {
        const int filas[] = {47, 49, 51, 52, 53, 54};
        for (int k = 0; k < 6; ++k) {
            auto& titulo = static_cast<platform::Label&>(control(QStringLiteral("LabelTit315"), filas[k]));
            auto* g = create<platform::Label>(QStringLiteral("Label2"), k, titulo.container());
            g->setCaption(QStringLiteral("g"));
            // The Symbol font's "g" is the Greek gamma.
            g->label()->setText(QStringLiteral("γ"));
            g->widget()->setParent(titulo.widget());
            titulo.widget()->installEventFilter(new GammaEnHueco(titulo.label(), g->label()));
            g->widget()->show();
        }
    }
}

void frmDatosProy::conectaCajas()
{
    for (const RefAnejo& r : OrdenCajasAnejo()) {
        TextBox& t = caja(r.nombre, r.indice);
        const int i = r.indice;
        if (CiclaSiNo(r.nombre)) {
            t.widget()->installEventFilter(new DobleClic(&t, t.widget()));
            t.onDblClick([&t] { t.setText(SiguienteSiNo(t.text())); });
        } else if (ColumnasForjado().contains(r.nombre)) {
            const QString col = r.nombre;
            t.onKeyPress([this, col, i](int& key) {
                if (key == 13 || key == 9)
                    SumaForjado(col, i);
            });
            t.onLostFocus([this, col, i] { SumaForjado(col, i); });
        } else if (r.nombre == u"Text321b" || r.nombre == u"Text321c") {
            auto& columna = r.nombre == u"Text321b" ? Text321b : Text321c;
            auto total = [this, &columna, i] {
                if (const TablaCerramiento* tabla = TablaDeCapa(i))
                    TotalCerramiento(columna, *tabla);
            };
            t.onKeyPress([total](int& key) {
                if (key == 13 || key == 9)
                    total();
            });
            t.onLostFocus(total);
        } else if (r.nombre == u"Text321a" && TablaDeTotal(i)) {
            t.onLostFocus([this, i] {
                TotalCerramiento(Text321b, *TablaDeTotal(i));
                TotalCerramiento(Text321c, *TablaDeTotal(i));
            });
        }
    }
}

void frmDatosProy::SumaForjado(const QString& columna, int fila)
{
    std::array<QString, 16> textos;
    for (int i = 0; i < 16; ++i)
        textos[std::size_t(i)] = caja(columna, i).text();
    SumasForjado(textos, fila);
    for (int i : {8, 14, 15})
        caja(columna, i).setText(textos[std::size_t(i)]);
}

void frmDatosProy::TotalCerramiento(platform::CtlArray<TextBox>& columna, const TablaCerramiento& tabla)
{
    QStringList capas;
    for (int i = tabla.primera; i <= tabla.ultima; ++i)
        capas << columna(i)->text();
    columna(tabla.total)->setText(
        TextoTotalCerramiento(capas, Text321a(tabla.total)->text(), core::Units.technical()));
}

void frmDatosProy::Form_Load()
{
    platform::Trap(QStringLiteral("frmDatosProy_Form_Load"), [&] {
        core::TraduceForm(*this);
        const bool tecnico = core::Units.technical();
        const QString codigo = core::CodigoForm(*this);
        const QString estado = core::ConBarra(core::Obra.RutaObra) + kTitulo + QStringLiteral(".~") + codigo;
        if (!codigo.isEmpty() && platform::fileExists(estado)) {
            core::FormLeeFile(*this, platform::resolvePath(estado));
        } else if (!tecnico) {
            for (const RefAnejo& r : OrdenCajasAnejo()) {
                TextBox& t = caja(r.nombre, r.indice);
                t.setText(TextoEnSI(t.text()));
            }
        }
        // The unit over the floor loads is no stored text: it follows the
        // project at every opening, not only at the first.
        if (!tecnico)
            LabelTit31(31)->setCaption(kUdSupSI);

        // The project's enclosure layers in the facade and courtyard tables.
        const float factor = tecnico ? 1000.0f : 10000.0f;
        for (int i = 1; i <= 6; ++i) {
            const QString peso = TextoSuma(factor * core::Datos.CerrPeso[std::size_t(i)]);
            for (int fila : {i + 6, i + 13}) {
                Text321a(fila)->setText(core::Datos.CerrCapa[std::size_t(i)]);
                Text321b(fila)->setText(peso);
            }
        }
        const QString altura = TextoAltura(Text321a(13)->text(), core::Datos.AltPlanta[0]);
        Text321a(13)->setText(altura);
        Text321a(20)->setText(altura);
        for (int total : {13, 20}) {
            TotalCerramiento(Text321b, *TablaDeTotal(total));
            TotalCerramiento(Text321c, *TablaDeTotal(total));
        }
        LbHoja_Click(0);
    });
}

void frmDatosProy::Form_Unload(int&)
{
    if (platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu")))
        menu->show();
}

void frmDatosProy::LbHoja_Click(int i)
{
    for (platform::Label* tab : LbHoja.members()) {
        QPalette p = tab->label()->palette();
        p.setColor(QPalette::Window, tab->index() == i ? kPestanaActiva : kPestana);
        tab->label()->setPalette(p);
    }
    for (platform::PictureBox* hoja : PctHoja.members())
        hoja->setVisible(false);
    if (i <= PctHoja.ubound()) {
        PctHoja(i)->setVisible(true);
        PctHoja(i)->move(Line1->x1(), Line1->y1());
    }
}

void frmDatosProy::UCBguardar_Click()
{
    const QString codigo = core::CodigoForm(*this);
    if (codigo.isEmpty())
        return;
    // Both files are Windows-1252: what they cannot hold is told, and the
    // window stays with what was typed.
    if (!core::TextosGrabables(*this))
        return;
    const QString carpeta = core::ConBarra(core::Obra.RutaObra);
    QString ruta = carpeta + kTitulo + QStringLiteral(".~") + codigo;
    try {
        core::FormGrabaFile(*this, ruta);
        ruta = carpeta + kInforme;
        const FuenteVentana fuente(*this);
        platform::writeFileAtomically(ruta, BytesInforme(LineasAnejo(fuente, core::Msg(899))));
    } catch (const platform::RunError& e) {
        // Nothing typed is lost: the window stays as it is.
        platform::MsgBox(core::Msg(MsgArchivoFallido) + kCrLf + ruta + kCrLf + e.description,
                         platform::MsgStyle::Exclamation);
        return;
    }
    unload();
}

} // namespace listings
