// Every window of the program, opened on the example project in Spanish at
// the program's fonts: no caption is wider than its control, no typing box
// or list is more than a quarter covered by a control beside it, and the
// window fits a 1024 x 768 screen with its title bar. Each window is also
// grabbed into <temp>/vericasta-windows/<name>.png to be looked at.
#include "support/language_support.h"

#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/language/CargaMensajes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "controls/elementframe/CalcData.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/DesignFonts.h"
#include "platform/forms/Forms.h"
#include "shell/RegisterWindows.h"
#include "support/forms_AnswersAnything.h"
#include "support/menu_Fixture.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// What a window's frame adds above the window's own area on a 1024 x 768 screen.
constexpr int kTitleBar = 30;

// The project dialogs show the working folder's path: this one is longer
// than any of their captions holds, whatever the temporary folder's length.
const QString kLongFolder = QStringLiteral("Documentos de la oficina técnica/Proyectos de estructuras/Obras en curso");

bool shown(const QWidget* w, const QWidget* top) { return w && w->isVisibleTo(top); }

// The text lines of a caption as a control draws them (no "&" for a key).
QStringList captionLines(QString text, bool mnemonic)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (mnemonic)
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text.split(u'\n');
}

int widest(const QFontMetrics& m, const QStringList& lines)
{
    int w = 0;
    for (const QString& l : lines)
        w = std::max(w, m.horizontalAdvance(l));
    return w;
}

// Room a check box or option button leaves its caption beside the mark.
int captionRoom(QAbstractButton* b, QStyle::SubElement element)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.text = b->text();
    return b->style()->subElementRect(element, &opt, b).width();
}

QString where(const platform::Control& c)
{
    QString n = c.name();
    if (c.index() >= 0)
        n += QStringLiteral("(%1)").arg(c.index());
    return n;
}

// Captions wider than the room their control gives them.
QStringList cutCaptions(platform::Form& form)
{
    QStringList faults;
    QWidget* top = form.window();
    auto note = [&](const platform::Control& c, const QString& text, int need, int room) {
        faults << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(where(c), text).arg(need).arg(room);
    };
    for (platform::Control* c : form.controls()) {
        QWidget* w = c->widget();
        if (!shown(w, top))
            continue;
        w->ensurePolished();
        const QString type = c->typeName();
        if (type == QLatin1String("Label")) {
            auto* l = static_cast<QLabel*>(w);
            if (l->text().trimmed().isEmpty())
                continue;
            const QFontMetrics m(l->font());
            const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text())) {
                QTextDocument doc;
                doc.setDefaultFont(l->font());
                doc.setDocumentMargin(0);
                doc.setHtml(l->text());
                if (const int need = int(std::ceil(doc.idealWidth())); need > box.width())
                    note(*c, l->text(), need, box.width());
            } else if (l->wordWrap()) {
                const QRect used = m.boundingRect(box, Qt::TextWordWrap | int(l->alignment()), l->text());
                if (used.width() > box.width() || used.height() > box.height() + 2)
                    note(*c, l->text(), used.width(), box.width());
            } else if (const int need = widest(m, captionLines(l->text(), false)); need > box.width()) {
                note(*c, l->text(), need, box.width());
            }
        } else if (type == QLatin1String("CommandButton")) {
            auto* b = static_cast<QPushButton*>(w);
            const int need = widest(QFontMetrics(b->font()), captionLines(b->text(), true));
            if (need > b->width() - 4)
                note(*c, b->text(), need, b->width() - 4);
        } else if (type == QLatin1String("CheckBox") || type == QLatin1String("OptionButton")) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty())
                continue;
            const int need = widest(QFontMetrics(b->font()), captionLines(b->text(), true));
            const int room = captionRoom(b, type == QLatin1String("CheckBox") ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_RadioButtonContents);
            if (need > room)
                note(*c, b->text(), need, room);
        } else if (type == QLatin1String("ComboBox")) {
            // The text a list shows closed.
            auto* b = static_cast<QComboBox*>(w);
            if (b->currentText().isEmpty())
                continue;
            QStyleOptionComboBox opt;
            opt.initFrom(b);
            opt.editable = b->isEditable();
            const int room = b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b).width();
            if (const int need = QFontMetrics(b->font()).horizontalAdvance(b->currentText()); need > room)
                note(*c, b->currentText(), need, room);
        } else if (type == QLatin1String("UCButton")) {
            // The button lays its caption out itself, broken at blanks.
            const controls::ButtonWidget* b = static_cast<controls::UCButton*>(c)->button();
            const controls::Rect t = b->face().layout.textRect;
            if (!b->caption().isEmpty() && (t.left < 0 || t.top < 0 || t.right > b->width() || t.bottom > b->height()))
                faults << QStringLiteral("%1 \"%2\" takes %3 x %4 px, has %5 x %6")
                              .arg(where(*c), b->caption())
                              .arg(t.width())
                              .arg(t.height())
                              .arg(b->width())
                              .arg(b->height());
        } else if (type.startsWith(QLatin1String("UC")) && type != QLatin1String("UCframe")) {
            // A reinforcement or section picker shows its text at its own size.
            const QSize own = w->sizeHint();
            if (w->width() < own.width() || w->height() < own.height())
                faults << QStringLiteral("%1 squeezed to %2 x %3 px from %4 x %5")
                              .arg(where(*c))
                              .arg(w->width())
                              .arg(w->height())
                              .arg(own.width())
                              .arg(own.height());
        }
    }
    return faults;
}

// Typing boxes and lists more than a quarter under the controls laid over them.
QStringList coveredBoxes(platform::Form& form)
{
    QStringList faults;
    QWidget* top = form.window();
    for (platform::Control* c : form.controls()) {
        const QString type = c->typeName();
        if (type != QLatin1String("TextBox") && type != QLatin1String("ComboBox"))
            continue;
        QWidget* w = c->widget();
        if (!shown(w, top) || !w->parentWidget())
            continue;
        const QRect box = w->geometry();
        QRegion under;
        QStringList by;
        // Later children lie on top of earlier ones.
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || !shown(s, top) || s->isWindow())
                continue;
            const QRect common = box.intersected(s->geometry());
            if (common.isEmpty())
                continue;
            under += common;
            by << s->objectName();
        }
        long covered = 0;
        for (const QRect& r : under)
            covered += long(r.width()) * r.height();
        if (covered * 4 > long(box.width()) * box.height())
            faults << QStringLiteral("%1 covered %2% by %3")
                          .arg(where(*c))
                          .arg(covered * 100 / std::max(1, box.width() * box.height()))
                          .arg(by.join(u','));
    }
    return faults;
}

class WindowFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        language_support::installPack(QStringLiteral("lng/Español"), QString::fromUtf8("Español"));
        ASSERT_TRUE(core::CargaMensajes());
        core::TablaElementos();
        core::Obra.reset();
        core::Run.reset();
        controls::Calc.reset();
        const QString example = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo");
        folder = QDir(work.path()).absoluteFilePath(kLongFolder);
        QDir(folder).mkpath(QStringLiteral("Obra-ejemplo"));
        for (const QString& f : QDir(example).entryList(QDir::Files))
            QFile::copy(example + u'/' + f, folder + QStringLiteral("/Obra-ejemplo/") + f);
        core::Obra.CarpetaTrabajo = folder;
        core::Obra.NombreObra = QStringLiteral("Obra-ejemplo");
        core::Obra.RutaObra = folder + QStringLiteral("/Obra-ejemplo");
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 1;
        shell::RegistraVentanas();
        shots = testsupport::lookFile(QStringLiteral("vericasta-windows"));
        QDir().mkpath(shots);
    }
    void TearDown() override
    {
        platform::Forms::reset();
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Run.reset();
        core::Units.reset();
        core::Storeys.reset();
        controls::Calc.reset();
        language_support::removePacks();
    }

    QTemporaryDir work;
    QString folder;   // the working folder, in `work`
    QString shots;
};

TEST_F(WindowFit, ControlsTheFontsOfTheDesignResolveToFontsOfItsWidths)
{
    // "MS Sans Serif" 8.25 point: 11 pixels at 96 dpi.
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(platform::DesignFont(true)).pixelSize(), 11);
    EXPECT_TRUE(QFontInfo(platform::DesignFont(true)).bold());
    // The windows are measured against these: Tahoma comes with Debian's
    // fonts-wine (scripts/packages.sh), Liberation Sans with fonts-liberation.
    const QString dialog = QFontInfo(platform::DesignFont()).family();
    EXPECT_TRUE(dialog == QLatin1String("MS Sans Serif") || dialog == QLatin1String("Tahoma")) << dialog.toStdString();
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_TRUE(arial == QLatin1String("Arial") || arial == QLatin1String("Liberation Sans")
                || arial == QLatin1String("Arimo"))
        << arial.toStdString();
}

TEST_F(WindowFit, EveryWindowShowsItsCaptionsWholeItsBoxesUncoveredAndFitsTheScreen)
{
    testsupport::AnswersAnything ui;   // nothing here is about what the windows ask
    int windows = 0;
    QStringList faults;
    for (const QString& name : platform::Forms::registeredNames()) {
        platform::Form* form = platform::Forms::instance(name);
        // Stand-ins other tests of this program registered.
        if (!form || dynamic_cast<menu_support::StandIn*>(form))
            continue;
        ++windows;
        try {
            form->ensureLoaded();
            if (form->isLoaded())
                form->show();
        } catch (const std::exception& e) {
            faults << name + QStringLiteral(": does not open: ") + QString::fromUtf8(e.what());
            continue;
        }
        // Activation may change captions, whose layout then follows.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        if (!form->isLoaded())
            continue;
        // An element window shows the example's element, picked as the user does.
        if (auto* element = dynamic_cast<controls::ElementForm*>(form); element && element->List1->listCount() > 0) {
            element->List1->setListIndex(0);
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
        }
        QWidget* top = form->window();
        top->grab().save(shots + u'/' + name + QStringLiteral(".png"));
        for (const QString& f : cutCaptions(*form) + coveredBoxes(*form))
            faults << name + QStringLiteral(": ") + f;
        const QSize frame = top->frameGeometry().size();
        if (frame.width() > 1024 || frame.height() + kTitleBar > 768)
            faults << name + QStringLiteral(": %1 x %2 px does not fit 1024 x 768 with its title bar")
                                 .arg(frame.width())
                                 .arg(frame.height());
        platform::Forms::release(name);
    }
    EXPECT_GE(windows, 60);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(u'\n').toStdString();
}

// A working folder longer than a project dialog's caption is cut in the
// middle, with its beginning and its own name in sight and the whole path in
// the tooltip; the caption follows the window's width and each new path.
TEST_F(WindowFit, TheProjectDialogsCutALongWorkingFolderInTheMiddleAndTellItWholeInTheTooltip)
{
    testsupport::AnswersAnything ui;
    const QChar ellipsis(0x2026);
    for (const char* name : {"Copiar", "BorraEst", "NuevaEst"}) {
        SCOPED_TRACE(name);
        platform::Form& form = *platform::Forms::instance(QString::fromLatin1(name));
        form.show();
        QApplication::processEvents();
        auto& direct = static_cast<platform::Label&>(form.control(QStringLiteral("direct")));
        const QLabel& label = *direct.label();
        const QFontMetrics metrics(label.font());
        const auto expectCut = [&](const QString& whole) {
            const QString shown = label.text();
            const qsizetype cut = shown.indexOf(ellipsis);
            ASSERT_GT(cut, 0) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.left(cut))) << shown.toStdString();
            EXPECT_TRUE(whole.endsWith(shown.mid(cut + 1))) << shown.toStdString();
            EXPECT_GT(shown.size() - cut, 12) << "the folder's own name is in sight";
            EXPECT_LE(metrics.horizontalAdvance(shown), label.contentsRect().width());
            EXPECT_EQ(direct.caption().toStdString(), whole.toStdString());
            EXPECT_EQ(direct.toolTipText().toStdString(), whole.toStdString());
        };
        expectCut(folder);
        const QString other = folder + QStringLiteral("/Edificio de viviendas");
        direct.setCaption(other);
        expectCut(other);
        // Room for the whole path: shown whole, and nothing more to tell.
        const QWidget& client = *form.client();
        form.resizeTwips(15 * (client.width() + metrics.horizontalAdvance(other)), 15 * client.height());
        QApplication::processEvents();
        EXPECT_EQ(label.text().toStdString(), other.toStdString());
        EXPECT_EQ(direct.toolTipText().toStdString(), "");
        platform::Forms::release(QString::fromLatin1(name));
    }
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(u'\n').toStdString();
}

} // namespace
