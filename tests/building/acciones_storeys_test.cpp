// The actions element keeps its storey masses whatever the building holds
// now: saved under one count of storeys and basements and opened or
// converted under another, in either layout, every stored row is read, rows
// the building no longer has are saved again unchanged, rows the file lacks
// take the panel's defaults, and everything after the rows is the file's.
// Storeys added after saving raise the building the actions take, not the
// height box the element keeps.
#include "AccionesFixture.h"

#include <utility>

namespace acciones_test {
namespace {

using Stored = QList<std::pair<QString, QString>>;

bool isRow(const QString& name) { return name.startsWith(QLatin1String("Txt")) && name.contains(u'('); }

// The row's default: the roof row's design texts, then the storey and the
// basement models.
QString defaultRow(const QString& name)
{
    const bool basement = name.at(7) == u'S';
    if (name.startsWith(QLatin1String("TxtSupe")))
        return QStringLiteral("300");
    if (name.startsWith(QLatin1String("TxtLong")))
        return basement ? QStringLiteral("0") : QStringLiteral("75");
    return QStringLiteral("0");
}

// A value of its own for every stored control of a building of `p` storeys
// and `s` basements; the actions stay off, so nothing is recomputed.
Stored element(int p, int s)
{
    Stored out;
    int n = 0;
    for (const QString& name : frmAccio::OrdenControles(p, s)) {
        QString value;
        if (isRow(name)) {
            const int column = name.startsWith(QLatin1String("TxtSupe")) ? 1 : name.startsWith(QLatin1String("TxtLong")) ? 2 : 3;
            const int row = name.section(u'(', 1).chopped(1).toInt();
            value = QString::number((name.at(7) == u'P' ? 1000 : 2000) + 10 * row + column);
        } else if (name.startsWith(QLatin1String("Ch"))) {
            value = QStringLiteral("0");
        } else if (name.startsWith(QLatin1String("cmb"))) {
            value = QStringLiteral("1");
        } else if (name == QLatin1String("txtSobrNieve")) {
            value = QString();   // emptied while the snow action is off
        } else if (name == QLatin1String("txtBeta")) {
            value = QStringLiteral("0.55");   // what the seismic choices give
        } else if (name == QLatin1String("txtEstratos")) {
            value = QStringLiteral("3");
        } else if (name == QLatin1String("txtTitulo")) {
            value = QStringLiteral("Acciones");
        } else {
            value = QString::number(10 + n);
        }
        out.append({name, value});
        ++n;
    }
    return out;
}

QString type(const QString& name)
{
    return name.startsWith(QLatin1String("Ch")) ? QStringLiteral("CheckBox")
           : name.startsWith(QLatin1String("cmb")) ? QStringLiteral("ComboBox")
                                                    : QStringLiteral("TextBox");
}

QStringList tabLines(const Stored& stored)
{
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const auto& [name, value] : stored) {
        const QString t = type(name);
        const QString property = t == u"TextBox" ? QStringLiteral(".Text")
                                 : t == u"ComboBox" ? QStringLiteral(".ListIndex")
                                                    : QStringLiteral(".Value");
        out << name + QStringLiteral(" [") + t + QStringLiteral("]\t") + property + u'\t' + value;
    }
    return out;
}

QByteArray tabFile(const Stored& stored)
{
    return platform::encodeCp1252(tabLines(stored).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray recordFile(const Stored& stored)
{
    QString text;
    for (const auto& [name, value] : stored) {
        const QString v = type(name) == u"TextBox" ? u'"' + value + u'"' : value;
        text += u'"' + name.section(u'(', 0, 0) + QStringLiteral("\",") + v + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

// What the window saves after opening the element under `now`: the file's
// values, and a default for every row only the building has.
Stored expected(const Stored& file, int savedP, int savedS, int p, int s)
{
    QMap<QString, QString> values;
    for (const auto& [name, value] : file)
        values.insert(name, value);
    Stored out;
    for (const QString& name : frmAccio::OrdenControles(std::max(savedP, p), std::max(savedS, s)))
        out.append({name, values.contains(name) ? values.value(name) : defaultRow(name)});
    return out;
}

struct Counts {
    int savedP, savedS, p, s;
};

const Counts kCases[] = {
    {3, 1, 2, 1},   // a storey removed
    {2, 1, 3, 1},   // a storey added
    {2, 2, 2, 1},   // a basement removed
    {2, 1, 2, 2},   // a basement added
    {3, 2, 1, 0},   // both fewer
    {1, 0, 3, 2},   // both more
    {19, 5, 2, 1},  // the most a building holds saved, its last rows included
};

std::string describe(const Counts& c, bool tab)
{
    return QStringLiteral("%1+%2 saved, %3+%4 now, %5 layout")
        .arg(c.savedP).arg(c.savedS).arg(c.p).arg(c.s)
        .arg(tab ? QStringLiteral("tab") : QStringLiteral("record"))
        .toStdString();
}

TEST_F(AccionesTest, AnotherStoreyCountOpensWholeAndSavesEveryStoredRowBack)
{
    for (const Counts& c : kCases) {
        for (const bool tab : {true, false}) {
            const std::string what = describe(c, tab);
            const Stored file = element(c.savedP, c.savedS);
            writeBytes(inProject("Acciones.~CK"), tab ? tabFile(file) : recordFile(file));
            writeBytes(inProject("Acciones.lCK"), "{\\rtf1\\ansi Acciones\\par}");
            core::Storeys.NumPlantas = std::int16_t(c.p);
            core::Storeys.NumSotanos = std::int16_t(c.s);

            frmAccio& f = window();   // no prompt: no error report, no refusal
            ASSERT_TRUE(f.cargaCompleta()) << what;
            const Stored want = expected(file, c.savedP, c.savedS, c.p, c.s);
            for (const auto& [name, value] : want) {
                const int open = int(name.indexOf(u'('));
                platform::Control* control = open < 0 ? f.find(name)
                                                      : f.find(name.left(open), name.mid(open + 1).chopped(1).toInt());
                ASSERT_NE(control, nullptr) << what << ": " << name.toStdString();
                const QString shown = type(name) == u"TextBox" ? control->get(QStringLiteral("Text"))
                                      : type(name) == u"ComboBox" ? control->get(QStringLiteral("ListIndex"))
                                                                  : control->get(QStringLiteral("Value"));
                EXPECT_EQ(shown, value) << what << ": " << name.toStdString();
            }

            // The panel shows the rows of the storeys and basements there are.
            f.CmdMasas_Click();
            for (platform::TextBox* box : f.TxtSupeP.members())
                EXPECT_EQ(box->visible(), box->index() <= c.p) << what << ": storey row " << box->index();
            for (platform::TextBox* box : f.TxtSupeS.members())
                EXPECT_EQ(box->visible(), box->index() >= 1 && box->index() <= c.s)
                    << what << ": basement row " << box->index();
            f.UCOK_Click();

            // "CONVERTIR" writes back every row the file held.
            f.CmdCalcular_Click();
            EXPECT_TRUE(f.grabado()) << what;
            EXPECT_EQ(lines(readBytes(inProject("Acciones.~CK"))), tabLines(want)) << what;

            // The converter does the same with the file as it was saved.
            platform::Forms::reset();
            writeBytes(inProject("Acciones.~CK"), tab ? tabFile(file) : recordFile(file));
            EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(true)) << what;
            EXPECT_EQ(lines(readBytes(inProject("Acciones.~CK"))), tabLines(want)) << what;
            platform::Forms::reset();
        }
    }
}


TEST_F(AccionesTest, StoreysAddedAfterSavingRaiseTheWindSlendernessAndTheSeismicPeriod)
{
    {
        frmAccio& f = window();
        ASSERT_EQ(f.txtAlt->text(), "6.20");   // two storeys, 3.20 and 3.00 m
        f.ChViento->setValue(1);
        f.ChSismo->setValue(1);
        f.UCOK_Click();
        f.txtAnch->setText("10");
        f.txtLong->setText("10");
        f.cmbEstruct->setListIndex(2);   // masonry: the period takes the height
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.grabado());
        EXPECT_EQ(f.txtEsb->text(), "0.62");
    }
    const QByteArray saved = readBytes(inProject("Acciones.~CK"));
    // Six storeys of 3 m now: 18 m.
    core::Storeys.NumPlantas = 6;
    for (int b = 0; b < 6; ++b) {
        core::Datos.AltPlanta[size_t(b)] = 3;
        core::Datos.PesoPropP[size_t(b)] = 0.3f;
        core::Datos.CargaPermP[size_t(b)] = 0.15f;
        core::Datos.SobrUsoP[size_t(b)] = 0.2f;
        core::Datos.TabiqNieveP[size_t(b)] = 0.1f;
    }
    // The box as saved, at the storeys' sum and above it; a box of 0 or
    // less is no height, whatever the storeys add up to (no seismic forces).
    struct Height {
        const char* box;
        const char* slenderness, *pressure, *suction, *period, *roof;
    };
    const Height heights[] = {
        {"6.20", "1.80", ".8", "-.7", "0.24", "   0.74\t   -0.65"},
        {"18.00", "1.80", ".8", "-.7", "0.24", "   0.74\t   -0.65"},
        {"25", "2.50", ".8", "-.7", "0.35", "   0.74\t   -0.65"},
        {"0", "0.00", ".7", "-.3", "0.00", "   0.65\t   -0.28"},
        {"-3", "-0.30", ".7", "-.3", "", "   0.65\t   -0.28"},
    };
    for (const Height& h : heights) {
        platform::Forms::reset();
        writeBytes(inProject("Acciones.~CK"), saved);
        frmAccio& f = window();
        ASSERT_TRUE(f.cargaCompleta()) << h.box;
        f.txtAlt->setText(QString::fromLatin1(h.box));
        if (h.box[0] == '0' || h.box[0] == '-')
            ui.expectMsg("M1937", platform::MsgStyle::Exclamation).title("M1115");
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.txtAlt->text(), h.box);   // never rewritten
        for (platform::TextBox* box : {f.txtEsb.get(), f.txtEsby.get()})
            EXPECT_EQ(box->text(), h.slenderness) << h.box;
        EXPECT_EQ(f.txtPres->text(), h.pressure) << h.box;
        EXPECT_EQ(f.txtSuc->text(), h.suction) << h.box;
        EXPECT_EQ(f.txtTf->text(), h.period) << h.box;
        // The roof, 18 m up: 0.42 * 2.20 * the pressure and the suction, kN/m2.
        const QStringList wind = f.RichTextBox2->text().split("\r\n");
        ASSERT_GE(wind.size(), 5) << h.box;
        EXPECT_EQ(wind[4], QStringLiteral("     6\t18.00\t2.20\t") + QString::fromLatin1(h.roof)) << h.box;
        EXPECT_TRUE(lines(readBytes(inProject("Acciones.~CK")))
                        .contains(QStringLiteral("txtAlt [TextBox]\t.Text\t") + QString::fromLatin1(h.box)));
    }
}

} // namespace
} // namespace acciones_test
