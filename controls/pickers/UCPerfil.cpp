/*
 * Builds the face of a steel-section picker and keeps its texts, figures and drawing in step. The
 * labels and boxes hold the section data: a choice writes a label, and if the text really changed
 * the call runs on to compute, which reads the widgets back, calculates and writes the results.
 * Click goes out through changed, while request wraps a whole action of the user or host and
 * raises ValueEntered once at its end. busy_ and reentry_ cut nested runs short, and typing_ holds
 * boxes edited but not yet entered. The setters need makeWidget to have run, since they use the
 * widgets it creates.
 */
#include "controls/pickers/UCPerfil.h"

#include "controls/pickers/SectionCalc.h"
#include "controls/pickers/SectionSketch.h"
#include "controls/pickers/SectionTable.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <cmath>
#include <limits>

namespace controls {

using namespace detail;

namespace {

// Whole number nearest to a text's value, or 0 when that value does not fit an int.
int wholeValue(const QString& text)
{
    // In the default rounding mode a half goes to the even neighbour: 80.5 gives 80 and 81.5 gives
    // 82.
    const double v = std::nearbyint(TextValue(text));
    // The comparisons are negated so that NaN, which fails both, also ends as 0. Converting a NaN
    // or an out-of-range double to int would be undefined behaviour.
    if (!(v > std::numeric_limits<int>::min()) || !(v < std::numeric_limits<int>::max()))
        return 0;
    return int(v);
}

// Runs `fn` when Enter is pressed in a box.
class EnterWatch : public QObject {
public:
    // The parent owns the filter; makeWidget passes the watched box, so the filter lives as long
    // as the box.
    EnterWatch(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}

protected:
    // Returns false even for Enter, so the box still handles the key itself.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                fn_();
        }
        return false;
    }

private:
    std::function<void()> fn_;
};

// Writes a label and tells whether its text differed. Callers run their change step only on true,
// so setting the same text again starts no computation and raises no Click.
bool setText(QLabel* l, const QString& text)
{
    if (l->text() == text)
        return false;
    l->setText(text);
    return true;
}

} // namespace

QWidget* UCPerfil::makeWidget(QWidget* parent)
{
    // Creates the children, wires them, then gives the picker its first section. Siblings created
    // later lie on top of earlier ones, so the order of creation matters.
    surface_ = new PickerSurface(parent);
    surface_->closedSize = QSize(platform::TwipsToPx(2640), platform::TwipsToPx(1440));
    surface_->resize(surface_->closedSize);
    // The lists do not exist yet here; the lambda looks the members up when it is called.
    surface_->focusLeft = [this] {
        lstPerfil_->hide();
        lstTam_->hide();
    };

    auto selector = [this](const char* name, double left, double width, Qt::Alignment align) {
        auto* l = new PickLabel(name, surface_);
        PlaceTwips(l, left, 15, width, 210);
        l->setFont(PickerFont(true));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    lbNum_ = selector("LbNum", 0, 285, Qt::AlignHCenter);
    lbNum_->setText(QStringLiteral("1"));
    lbPerfil_ = selector("LbPerfil", 240, 480, Qt::AlignHCenter);
    lbTam_ = selector("LbTam", 720, 525, Qt::AlignLeft);

    picture2_ = new QWidget(surface_);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    PlaceTwips(picture2_, 15, 435, 1335, 765);
    const char* rowName[3] = {"Label1", "Label2", "Label3"};
    const char* rowText[3] = {"Ar:", "Ix:", "Iy:"};
    const char* valueName[3] = {"LbArea", "LbIx", "LbIy"};
    const char* unitText[3] = {"cm<sup>2</sup>", "cm<sup>4</sup>", "cm<sup>4</sup>"};
    for (int r = 0; r < 3; ++r) {
        // Rows stand 240 twips apart, at -15, 225 and 465 inside Picture2. With Picture2 at 435
        // they start at 420, 660 and 900 on the surface.
        const double top = -15 + 240 * r;
        rowNames_[r] = new QLabel(QString::fromLatin1(rowText[r]), picture2_);
        rowNames_[r]->setObjectName(QString::fromLatin1(rowName[r]));
        rowNames_[r]->setFont(PickerFont(false));
        PlaceTwips(rowNames_[r], 0, top, 300, 225);
        values_[r] = new ValueLabel(valueName[r], picture2_, rowNames_[r]);
        values_[r]->setFont(PickerFont(true));
        values_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(values_[r], 180, top, 840, 225);
        units_[r] = new QLabel(QString::fromLatin1(unitText[r]), picture2_);
        // Gives the names lbcm(0), lbcm(1) and lbcm(2), under which part() finds the unit labels.
        units_[r]->setObjectName(QStringLiteral("lbcm(%1)").arg(r));
        units_[r]->setTextFormat(Qt::RichText);
        QFont small = PickerFont(false);
        small.setPixelSize(9);
        units_[r]->setFont(small);
        PlaceTwips(units_[r], 1050, top, 285, 225);
    }

    pictTxt_ = new QWidget(surface_);
    pictTxt_->setObjectName(QStringLiteral("PictTxt"));
    // Lines up with the value labels below it: the top is 420 and the right edge 255 + 780 = 1035,
    // the same as 15 + 180 + 840 for the labels. Moving Picture2 means moving this panel too.
    PlaceTwips(pictTxt_, 255, 420, 780, 885);
    pictTxt_->setAutoFillBackground(true);   // covers the value labels
    const char* typedName[3] = {"TxArea", "TxIx", "TxIy"};
    for (int r = 0; r < 3; ++r) {
        typed_[r] = new PickBox(typedName[r], pictTxt_);
        PlaceTwips(typed_[r], 0, 240 * r, 780, 225);
    }

    picture1_ = new SectionSketch("Picture1", surface_);
    PlaceTwips(picture1_, 1380, 15, 1140, 1260);
    // Overlaps Picture1; seriesFace shows one of the two. Its shape is set once, to the generic
    // outline.
    pictPic_ = new SectionSketch("PictPic", surface_);
    PlaceTwips(pictPic_, 1470, 15, 1035, 1200);
    pictPic_->setShape(6, false);

    txtCanto_ = new PickBox("TxtCanto", surface_);
    PlaceTwips(txtCanto_, 2115, 330, 435, 225);
    txtAncho_ = new PickBox("txtAncho", surface_);
    PlaceTwips(txtAncho_, 1635, 1035, 435, 225);
    for (PickBox* b : {txtCanto_, txtAncho_, typed_[0], typed_[1], typed_[2]}) {
        b->setAlignment(Qt::AlignRight);
        QFont boxFont = PickerFont(false);
        boxFont.setPixelSize(10);
        b->setFont(boxFont);
        b->setTextMargins(0, 0, 0, 0);
        b->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9a9a9a; padding: 0px; }"));
        QPalette p = b->palette();
        p.setColor(QPalette::Text, Qt::black);
        b->setPalette(p);
        b->show();
    }
    for (PickBox* b : typed_)
        b->keepTextWhole();
    txtSCm_ = new QLabel(QStringLiteral("cm."), surface_);
    txtSCm_->setObjectName(QStringLiteral("TxtSCm"));
    txtSCm_->setFont(PickerFont(false));
    PlaceTwips(txtSCm_, 2085, 1035, 300, 225);
    // A typed value is entered when the user leaves its box (for another
    // control, or another box of the picker: finishTyping) or presses Enter
    // in it.
    for (PickBox* b : {typed_[0], typed_[1], typed_[2], txtCanto_, txtAncho_}) {
        // textEdited comes from the user's editing and not from setText, so values written by the
        // program never count as typed.
        QObject::connect(b, &QLineEdit::textEdited, b, [this, b] {
            if (!typing_.contains(b))
                typing_.append(b);
        });
        // Enter enters the box even when nothing was edited; valueEntered tells the two cases
        // apart.
        auto entered = [this, b] { fromUser([this, b] { request([this, b] { valueEntered(b); }); }); };
        b->installEventFilter(new EnterWatch(b, entered));
    }

    // The lists go last so that they open over everything else.
    lstPerfil_ = new PickList("LstPerfil", surface_);
    PlaceTwips(lstPerfil_, 240, 0, 510, 1395);
    QStringList names;
    for (int i = 0; i < NumSeriesPerfil; ++i)
        names << NombreSerie(i);
    lstPerfil_->fill(names);
    lstTam_ = new PickList("LstTam", surface_);
    PlaceTwips(lstTam_, 570, 0, 645, 1395);

    lbNum_->clicked = [this](int) { fromUser([this] { request([this] { countClick(); }); }); };
    lbPerfil_->clicked = [this](int) { fromUser([this] { openList(lstPerfil_); }); };
    lbTam_->clicked = [this](int) { fromUser([this] { openList(lstTam_); }); };
    for (PickList* list : {lstPerfil_, lstTam_}) {
        auto chosen = [this, list](int row) {
            // Qt reports row -1 when a list loses its current row, for instance on being emptied;
            // that is no choice.
            if (row < 0)
                return;
            fromUser([this, list, row] {
                request([this, list, row] {
                    if (list == lstPerfil_)
                        seriesChoice(row);
                    else
                        sizeChoice(row);
                });
            });
        };
        QObject::connect(list, &QListWidget::currentRowChanged, surface_, chosen);
        // Clicking the row that is already current changes no row, so currentRowChanged stays
        // silent and this signal makes the choice. A choice hides the list, so the visibility test
        // keeps one click from being handled twice.
        QObject::connect(list, &QListWidget::itemClicked, surface_, [list, chosen](QListWidgetItem* item) {
            if (list->isVisible())
                chosen(list->row(item));
        });
        list->focusLost = [list] { list->hide(); };
    }

    // A new picker shows one IPN 80, then takes its design values.
    busy_ = true;
    lstPerfil_->selectQuietly(1);
    seriesChoice(1);
    busy_ = false;
    lstTam_->selectQuietly(0);
    sizeChoice(0);
    compute();
    // With an empty bag the fallbacks in readBag apply, so the picker ends up on one IPE 100.
    ReadProperties({});
    return surface_;
}

// ---- series, size and count ---------------------------------------------------------

void UCPerfil::seriesChoice(int index)
{
    // Set before the label, because seriesChange reads serie_ and not the label's text.
    serie_ = index;
    lstPerfil_->hide();
    if (setText(lbPerfil_, NombreSerie(index)))
        seriesChange();
    // Runs after seriesChange, whose showPicture may have hidden the width box; for another
    // section seriesFace shows it again.
    seriesFace();
}

void UCPerfil::seriesFace()
{
    // The last entry of the list stands for a section of another kind: with seven entries, index 6
    // gives 6 + 1 == 7.
    otro_ = serie_ + 1 == lstPerfil_->count();
    pictTxt_->setVisible(otro_);
    for (QLabel* v : values_)
        v->setVisible(!otro_);   // under the entry panel
    pictPic_->setVisible(otro_);
    txtCanto_->setVisible(otro_);
    picture1_->setVisible(!otro_);
    lbNum_->setVisible(!otro_);
    lbTam_->setVisible(!otro_);
    // For a table series the width box is left as showPicture set it: hidden for one section,
    // shown for a pair.
    if (otro_) {
        txtAncho_->setVisible(true);
        txtSCm_->setVisible(true);
    }
}

// Refills the size list for serie_ and picks the size nearest below the one shown before, then
// redraws and computes.
void UCPerfil::seriesChange()
{
    if (reentry_)
        return;
    // Must be cleared on each way out, or later series changes would return at once. On the table
    // path it stays set through the computations, so a series change asked for meanwhile does not
    // refill the list halfway through the loop.
    reentry_ = true;
    lstTam_->fill({});
    if (serie_ == 6) {
        // Another section: the user types its values; no thickness is known.
        espAla_ = espAlma_ = core::Formato2(0.0f);
        // Cleared before Click goes out, so a handler that picks another series gets a full
        // seriesChange.
        reentry_ = false;
        // Click without compute: the boxes keep their figures, which the user can then overwrite.
        changed();
        return;
    }
    // Index 6 has returned above, so this stops only indexes outside the list; the size list stays
    // empty.
    if (serie_ < 0 || serie_ > 6) {
        reentry_ = false;
        return;
    }
    const QStringList sizes = TamanosSerie(serie_);
    lstTam_->fill(sizes);
    const int previous = wholeValue(lbTam_->text());
    // Starts from the smallest size, which stands when the previous size is below the whole
    // series.
    int chosen = sizes.isEmpty() ? 0 : wholeValue(sizes.front());
    // Sizes ascend, and each one not above the previous size is chosen in turn, so the last one
    // wins. With 80, 100 and 120 listed and 100 shown before, 80 is chosen, then 100, and 120 is
    // skipped. A previous 90 would end at 80. Each step that changes the label computes and raises
    // Click.
    for (int row = 0; row < sizes.size(); ++row) {
        const int value = wholeValue(sizes[row]);
        if (value > previous)
            continue;
        lstTam_->selectQuietly(row);
        sizeChoice(row);
        chosen = value;
    }
    // While busy_ is set, compute only raises Click; the full run follows below, once the picture
    // fits the series.
    busy_ = true;
    if (setText(lbTam_, QString::number(chosen)))
        compute();
    busy_ = false;
    showPicture();
    // Needed even when no label changed. Going from size 80 to a series that starts at 80, each
    // setText finds the same text, so this is the one run that takes up the new series.
    compute();
    reentry_ = false;
}

void UCPerfil::sizeChoice(int row)
{
    lstTam_->hide();
    // The row is checked because makeWidget passes 0 without knowing whether the list has entries.
    if (row >= 0 && row < lstTam_->count())
        setSize(lstTam_->item(row)->text());
}

void UCPerfil::countClick()
{
    lstTam_->hide();
    lstPerfil_->hide();
    // Any text other than "1" goes back to "1".
    setCount(lbNum_->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
}

void UCPerfil::setCount(const QString& text)
{
    // The text is not checked. For anything but "1" or "2" showPicture leaves the drawing blank.
    if (setText(lbNum_, text))
        countChange();
}

void UCPerfil::setSize(const QString& text)
{
    // The text need not be in the size list, and the list's selection does not follow it.
    if (setText(lbTam_, text))
        compute();
}

void UCPerfil::countChange()
{
    showPicture();
    compute();
}

void UCPerfil::showPicture()
{
    // Blanked first, so a name outside the table or an unknown count leaves no stale drawing.
    picture1_->setShape(-1, false);
    // Goes by the label, which can carry a name other than that of the list entry.
    const int i = IndicePerfil(lbPerfil_->text());
    if (i < 0 || i > 5)
        return;
    if (lbNum_->text() == QLatin1String("1")) {
        picture1_->setShape(i, false);
        txtAncho_->setVisible(false);
        txtSCm_->setVisible(false);
    } else if (lbNum_->text() == QLatin1String("2")) {
        picture1_->setShape(i, true);
        txtAncho_->setVisible(true);
        txtSCm_->setVisible(true);
    }
}

// Reads the section from the widgets, calculates it and writes the results back to labels, boxes,
// picture and thickness texts.
void UCPerfil::compute()
{
    // A call made while another is running does not calculate; it only passes Click on.
    if (busy_) {
        changed();
        return;
    }
    busy_ = true;
    DatosSeccion d;
    d.n = wholeValue(lbNum_->text());
    d.nombre = lbPerfil_->text();
    d.tam = wholeValue(lbTam_->text());
    d.A = float(TextValue(typed_[0]->text()));
    d.Ix = float(TextValue(typed_[1]->text()));
    d.Iy = float(TextValue(typed_[2]->text()));
    d.W = float(TextValue(txtAncho_->text()));
    d.H = float(TextValue(txtCanto_->text()));
    // An element being read keeps the pair width it was saved with.
    const SeccionCalculada r = CalculaSeccion(d, !core::Run.LeyendoElem);
    const float shown[3] = {r.A, r.Ix, r.Iy};
    for (int i = 0; i < 3; ++i) {
        values_[i]->setText(core::Formato2(shown[i]));
        // The entry boxes mirror the labels, so a change to another kind of section starts from
        // the figures last computed.
        typed_[i]->setQuietly(values_[i]->text());
    }
    txtAncho_->setQuietly(core::Formato1(r.W));
    const auto row = BuscaPerfil(d.nombre, d.tam);
    // Overall width over two flange widths: a pair 15 wide with flanges of 5 gives 15 / 10 = 1.5,
    // and 1 means touching. Without a table row, or with b at 0, the spread is 1, which also
    // avoids dividing by zero.
    picture1_->setSpread(row && row->b > 0 ? r.W / (2 * row->b) : 1.0);
    txtCanto_->setQuietly(core::Formato1(r.H));
    espAla_ = core::Formato2(r.tf);
    espAlma_ = core::Formato2(r.tw);
    // Cleared before Click, so a handler that sets a property gets a full computation and not just
    // another Click.
    busy_ = false;
    changed();
}

void UCPerfil::changed()
{
    // Remembered for request, which turns any number of Clicks into one ValueEntered.
    changed_ = true;
    raise(QStringLiteral("Click"));
}

// Runs fn at once, so callers may capture by reference. Choosing a series may raise Click several
// times at depth 1; back at depth 0 one ValueEntered follows. If a Click handler sets the size
// meanwhile, that request runs at depth 2, returns to 1 and leaves ValueEntered to the outer one.
void UCPerfil::request(const std::function<void()>& fn)
{
    {
        // Restores the depth even if fn throws; a depth left above 0 would silence ValueEntered
        // for good.
        const QScopedValueRollback<int> running(depth_, depth_ + 1);
        fn();
    }
    // A request made from a handler of this picker is part of the outer one.
    if (depth_ > 0 || !changed_)
        return;
    // Cleared before the event, so a request made by its handler counts as a new one with its own
    // ValueEntered.
    changed_ = false;
    raise(QStringLiteral("ValueEntered"));
}

void UCPerfil::valueEntered(PickBox* box)
{
    // Taken off the list first, so typing() no longer reports this box when Click goes out.
    const bool typed = typing_.removeAll(box) > 0;
    // The label gets the formatted value while the box keeps the text as typed.
    for (int r = 0; r < 3; ++r)
        if (box == typed_[r])
            values_[r]->setText(core::Formato2(TextValue(box->text())));
    if (!otro_) {
        // Recomputes even if the width was not edited, for example on a bare Enter.
        if (box == txtAncho_)
            compute();   // a pair's overall width
    } else if (typed) {
        // Raised only after a real edit, so Enter in an untouched box of another section reports
        // nothing.
        changed();       // a typed value of another section is its value
    }
}

bool UCPerfil::typing() const { return !typing_.isEmpty(); }

void UCPerfil::finishTyping()
{
    // One request for the whole batch: two edited boxes of another section give two Clicks but a
    // single ValueEntered.
    request([this] {
        // A copy, because valueEntered removes boxes from typing_ during the loop.
        const QList<PickBox*> boxes = typing_;
        for (PickBox* b : boxes)
            valueEntered(b);
    });
}

void UCPerfil::openList(PickList* list)
{
    list->show();
    list->raise();
    // The list needs the focus so that losing it later closes the list, through focusLost.
    list->setFocus();
}

// ---- faces ----------------------------------------------------------------------------

QList<QWidget*> UCPerfil::face() const
{
    // The two drop-down lists are left out: showing the face must not open them, and paintAll
    // colours them separately.
    QList<QWidget*> all;
    for (int i = 0; i < 3; ++i)
        all << rowNames_[i] << values_[i] << units_[i] << typed_[i];
    all << lbNum_ << lbPerfil_ << lbTam_ << picture1_ << pictPic_ << pictTxt_ << picture2_ << txtAncho_ << txtCanto_
        << txtSCm_;
    return all;
}

void UCPerfil::VerControles(bool bol)
{
    request([this, bol] { showFace(bol); });
}

void UCPerfil::showFace(bool bol)
{
    // Shows both pictures and the entry panel at once when bol is true; countChange and seriesFace
    // below then hide what does not suit the count and series.
    for (QWidget* w : face())
        w->setVisible(bol);
    if (bol) {
        countChange();
        // The series face comes back; the series label keeps its text.
        if (lstPerfil_->currentRow() >= 0) {
            // Goes through seriesFace and not seriesChoice, which would write the list's name on
            // the label and could refill the sizes.
            serie_ = lstPerfil_->currentRow();
            lstPerfil_->hide();
            seriesFace();
        }
    } else {
        // The selectors were hidden with the rest, so they are shown again.
        lbNum_->setVisible(true);
        lbPerfil_->setVisible(true);
        lbTam_->setVisible(true);
    }
}

QPair<int, bool> UCPerfil::picture() const
{
    // isHidden tells whether the picture itself was hidden, so the answer also holds before the
    // window is shown, when isVisible would be false.
    if (picture1_->isHidden() || picture1_->serie() < 0)
        return {-1, false};
    return {picture1_->serie(), picture1_->pair()};
}

// ---- properties ---------------------------------------------------------------------------

QString UCPerfil::Num() const { return lbNum_->text(); }
void UCPerfil::setNum(const QString& text)
{
    request([&] { setCount(text); });
}

QString UCPerfil::Perfil() const { return lbPerfil_->text(); }

void UCPerfil::setPerfil(const QString& name)
{
    request([&] { choosePerfil(name); });
}

void UCPerfil::choosePerfil(const QString& name)
{
    int index = IndicePerfil(name);
    // A name that is not recognised becomes IPE.
    if (index < 0)
        index = IndicePerfil(QStringLiteral("IPE"));
    lstPerfil_->selectQuietly(index);
    seriesChoice(index);
    // An element being read keeps its own name of the other series.
    if (core::Run.LeyendoElem && name == QLatin1String("xxx") && setText(lbPerfil_, name))
        seriesChange();
}

QString UCPerfil::Tamano() const { return lbTam_->text(); }
void UCPerfil::setTamano(const QString& text)
{
    request([&] { setSize(text); });
}

QString UCPerfil::Canto() const { return txtCanto_->text(); }
// Starts no computation and raises no Click; the next compute reads this depth and writes its own
// result over it.
void UCPerfil::setCanto(const QString& text) { txtCanto_->setQuietly(text); }

QString UCPerfil::Ancho() const { return txtAncho_->text(); }
void UCPerfil::setAncho(const QString& text)
{
    request([&] {
        txtAncho_->setQuietly(text);
        // For another section the width is only stored, so no Click follows.
        if (serie_ != 6)
            compute();
    });
}

void UCPerfil::setVerDatos(int flag)
{
    verDatos_ = flag;
    // The flag works in reverse: 0 shows the whole face, any other value leaves just the
    // selectors.
    request([this, flag] { showFace(flag == 0); });
}

// The label's name decides the source: the text as typed for another section, the computed label
// for a table one.
QString UCPerfil::Area() const { return EsPerfilOtro(lbPerfil_->text()) ? typed_[0]->text() : values_[0]->text(); }
QString UCPerfil::Ix() const { return EsPerfilOtro(lbPerfil_->text()) ? typed_[1]->text() : values_[1]->text(); }
QString UCPerfil::Iy() const { return EsPerfilOtro(lbPerfil_->text()) ? typed_[2]->text() : values_[2]->text(); }

void UCPerfil::setArea(const QString& text)
{
    // Ignored for a table section, whose figures come from compute. Otherwise both widgets are
    // written, since Area() reads the box and WriteProperties the label.
    if (EsPerfilOtro(lbPerfil_->text())) {
        values_[0]->setText(text);
        typed_[0]->setQuietly(text);
    }
}

void UCPerfil::setIx(const QString& text)
{
    if (EsPerfilOtro(lbPerfil_->text())) {
        values_[1]->setText(text);
        typed_[1]->setQuietly(text);
    }
}

void UCPerfil::setIy(const QString& text)
{
    if (EsPerfilOtro(lbPerfil_->text())) {
        values_[2]->setText(text);
        typed_[2]->setQuietly(text);
    }
}

void UCPerfil::setColorFondo(long color)
{
    color_ = color;
    paintAll();
}

void UCPerfil::setColorFondoEdit(long color)
{
    colorEdit_ = color;
    paintEdit();
}

// Also covers the controls that paintEdit colours, so whichever runs last decides their
// background.
void UCPerfil::paintAll()
{
    const QColor c = PickerColor(color_);
    PaintBackground(surface_, c);
    for (QWidget* w : face())
        PaintBackground(w, c);
    PaintBackground(lstPerfil_, c);
    PaintBackground(lstTam_, c);
}

void UCPerfil::paintEdit()
{
    const QColor c = PickerColor(colorEdit_);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAncho_, txtCanto_, lbNum_, lbPerfil_, lbTam_, lstPerfil_,
                                                      lstTam_, typed_[0], typed_[1], typed_[2]})
        PaintBackground(w, c);
}

// ---- design-time values ---------------------------------------------------------------------

void UCPerfil::ReadProperties(const PickerBag& bag)
{
    request([&] { readBag(bag); });
}

void UCPerfil::readBag(const PickerBag& bag)
{
    // The fallback applies when the key is absent from the bag.
    auto value = [&bag](const char* key, const char* fallback) {
        return bag.value(QString::fromLatin1(key), QString::fromLatin1(fallback));
    };
    const QString colour = bag.value(QStringLiteral("ColorFondo"));
    color_ = colour.isEmpty() ? ColorCaraBoton : PickerColorFromText(colour);
    paintAll();
    const QString edit = bag.value(QStringLiteral("ColorFondoEdit"));
    colorEdit_ = edit.isEmpty() ? ColorCaraBoton : PickerColorFromText(edit);
    paintEdit();
    setCount(value("Num", "1"));
    const QString name = value("Perfil", "IPE");
    const int index = IndiceLista(name);
    lstPerfil_->selectQuietly(index);
    seriesChoice(index);
    // seriesChoice has put the list's own name on the label; a stored name that differs from it is
    // put back here.
    if (setText(lbPerfil_, name))
        seriesChange();
    // After the series, because seriesChange picks a size of its own and would replace this one.
    setSize(value("Tam", "100"));
    txtAncho_->setQuietly(value("Ancho", "8"));
    txtCanto_->setQuietly(value("Canto", "12"));
    values_[0]->setText(value("Area", "150"));
    values_[1]->setText(value("Ix", "1500"));
    values_[2]->setText(value("Iy", "1500"));
    const QString flag = bag.value(QStringLiteral("VerDatos"));
    verDatos_ = flag.isEmpty() ? 0 : int(platform::toInteger32(platform::textToNumber(flag)));
    // Showing the face also recomputes; with another flag the texts written above stay as they
    // are.
    if (verDatos_ == 0)
        showFace(true);
}

QList<QPair<QString, QString>> UCPerfil::WriteProperties() const
{
    // The keys must match those in readBag. The size is stored as "Tam", while its late-bound name
    // is "Tamano".
    return {{QStringLiteral("ColorFondo"), QString::number(color_)},
            {QStringLiteral("ColorFondoEdit"), QString::number(colorEdit_)},
            {QStringLiteral("Num"), lbNum_->text()},
            {QStringLiteral("Perfil"), lbPerfil_->text()},
            {QStringLiteral("Tam"), lbTam_->text()},
            {QStringLiteral("Ancho"), txtAncho_->text()},
            {QStringLiteral("Canto"), txtCanto_->text()},
            {QStringLiteral("Area"), values_[0]->text()},
            {QStringLiteral("Ix"), values_[1]->text()},
            {QStringLiteral("Iy"), values_[2]->text()},
            {QStringLiteral("VerDatos"), QString::number(verDatos_)}};
}

QWidget* UCPerfil::part(const QString& name) const
{
    // Searches nested children too, by the object names given in makeWidget; null before the
    // widget exists or for an unknown name.
    return surface_ ? surface_->findChild<QWidget*>(name) : nullptr;
}

// ---- late-bound access ----------------------------------------------------------------------

bool UCPerfil::readProperty(const platform::PropertyRef& p, QString& value) const
{
    if (p.is("Num"))
        value = Num();
    else if (p.is("Perfil"))
        value = Perfil();
    else if (p.is("Tamano"))
        value = Tamano();
    else if (p.is("Canto"))
        value = Canto();
    else if (p.is("Ancho"))
        value = Ancho();
    else if (p.is("EspAla"))
        value = EspAla();
    else if (p.is("EspAlma"))
        value = EspAlma();
    else if (p.is("VerDatos"))
        value = QString::number(verDatos_);
    else if (p.is("Area"))
        value = Area();
    else if (p.is("Ix"))
        value = Ix();
    else if (p.is("Iy"))
        value = Iy();
    else if (p.is("ColorFondo"))
        value = QString::number(color_);
    else if (p.is("ColorFondoEdit"))
        value = QString::number(colorEdit_);
    else
        return Control::readProperty(p, value);
    // Reached when one of the names above matched; other names are left to the base class.
    return true;
}

bool UCPerfil::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    // Goes through the public setters, so a late-bound write has the same effects and events as a
    // direct call. The two thickness names are accepted without effect and still return true.
    if (p.is("Num"))
        setNum(value);
    else if (p.is("Perfil"))
        setPerfil(value);
    else if (p.is("Tamano"))
        setTamano(value);
    else if (p.is("Canto"))
        setCanto(value);
    else if (p.is("Ancho"))
        setAncho(value);
    else if (p.is("EspAla") || p.is("EspAlma"))
        ;   // read-only: taking a value does nothing
    else if (p.is("VerDatos"))
        setVerDatos(int(platform::toInteger32(platform::textToNumber(value))));
    else if (p.is("Area"))
        setArea(value);
    else if (p.is("Ix"))
        setIx(value);
    else if (p.is("Iy"))
        setIy(value);
    else if (p.is("ColorFondo"))
        setColorFondo(PickerColorFromText(value));
    else if (p.is("ColorFondoEdit"))
        setColorFondoEdit(PickerColorFromText(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace controls
