#include "controls/elementframe/ElementForm.h"

#include "controls/frame/UCframe.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WindowHelpers.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFiles.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "core/warnings/CalcEntries.h"
#include "core/language/TraduceForm.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>
#include <QVBoxLayout>

#include <optional>

namespace controls {

using platform::Control;

bool TitleCharRefused(QChar c)
{
    static const QString refused = QStringLiteral("\\:/*?\"<>|");
    return refused.contains(c) || c.unicode() < 32 || c.unicode() == 127 || !platform::cp1252CanStore(QStringView(&c, 1));
}

namespace {

// Typing and pasting into the title box drop what a file name cannot hold.
class TitleValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (TitleCharRefused(c)) {
                if (i < pos)
                    --newPos;
                continue;
            }
            kept += c;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }
};

QWidget* w(Control* c) { return c ? c->widget() : nullptr; }

// The help button's picture: a question mark in a blue disc.
Picture helpPicture()
{
    QImage img(18, 18, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 180));
    p.drawEllipse(QRectF(1, 1, 16, 16));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return Picture{img, true};
}

} // namespace

ElementForm::ElementForm(QString name) : Form(std::move(name)) {}

void ElementForm::build()
{
    createFrame();
    buildControls();
    arrangeFrame();
    wireFrame();
}

void ElementForm::createFrame()
{
    auto* recDat = create<UCframe>(QStringLiteral("UCframeRecDat"));
    recDat->setCaption(QStringLiteral("Recuperar datos"));
    create(List1, recDat)->setToolTipText(QStringLiteral("Click para ver y doble Click para borrar"));
    create(RichTextBox1)->setVisible(false);

    create(CmdCalcular)->setCaption(QStringLiteral("CONVERTIR"));
    CmdCalcular->setEnabled(false);
    create(Listado1)->setCaption(QStringLiteral("Listado"));
    Listado1->button()->setCheckBoxBehaviour(true);
    create(UCBhelp)->setCaption(QString());
    UCBhelp->button()->setPictureNormal(helpPicture());
    create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
    create(Lbvers)->setCaption(QStringLiteral("vers: "));
}

void ElementForm::arrangeFrame()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(6);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(4);
    const int bw = 96, bh = 26;
    CmdCalcular->widget()->setFixedSize(bw, bh + 4);
    Listado1->widget()->setFixedSize(bw - bh - 4, bh);
    UCBhelp->widget()->setFixedSize(bh, bh);
    CmdSalir->widget()->setFixedSize(bw, bh);
    buttons->addWidget(CmdCalcular->widget(), 0, 0, 1, 2);
    buttons->addWidget(Listado1->widget(), 1, 0);
    buttons->addWidget(UCBhelp->widget(), 1, 1);
    buttons->addWidget(CmdSalir->widget(), 2, 0, 1, 2);
    buttons->addWidget(Lbvers->widget(), 3, 0, 1, 2);
    buttons->setRowStretch(4, 1);
    top->addLayout(buttons);

    for (Control* panel : topPanels())
        top->addWidget(w(panel), 0, Qt::AlignTop);

    Control& recDat = control(QStringLiteral("UCframeRecDat"));
    auto* inner = new QVBoxLayout(recDat.clientWidget());
    inner->setContentsMargins(6, 24, 6, 6);
    inner->addWidget(List1->widget());
    // No taller than the buttons beside it need: the data frame below
    // takes the window's height.
    recDat.widget()->setMinimumSize(180, 100);
    top->addWidget(recDat.widget(), 1);

    auto* data = new QGridLayout;
    data->setContentsMargins(0, 0, 0, 0);
    if (Control* frm = find(QStringLiteral("Frm1")))
        data->addWidget(frm->widget(), 0, 0);
    data->addWidget(RichTextBox1->widget(), 0, 0);

    auto* all = new QVBoxLayout(client());
    all->setContentsMargins(6, 6, 6, 6);
    all->setSpacing(6);
    all->addLayout(top);
    all->addLayout(data, 1);
}

void ElementForm::wireFrame()
{
    List1->onClick([this] { pick(); });
    List1->onDblClick([this] { deleteSelected(); });
    List1->onKeyDown([this](int& key, int) {
        if (key == platform::Key::Delete)
            deleteSelected();
    });
    txtTitulo->onKeyPress([](int& key) {
        if (key > 0 && !platform::IsEditingKey(key) && TitleCharRefused(QChar(key)))
            key = 0;
    });
    if (QLineEdit* edit = txtTitulo->lineEdit())
        edit->setValidator(new TitleValidator(edit));
    Listado1->onClick([this] { toggleListing(); });
    UCBhelp->onClick([this] { showHelp(); });
    CmdSalir->onClick([this] { unload(); });
    CmdCalcular->onClick([this] { CmdCalcular_Click(); });
}

void ElementForm::trapped(const QString& routine, std::initializer_list<std::function<void()>> steps,
                          bool leaveOnRetry)
{
    auto named = [this, &routine](const std::function<void()>& step) {
        return [this, &routine, step] {
            try {
                step();
            } catch (const platform::RunError& e) {
                core::Run.RutinaError = routine;
                lastError_ = e.description;
                throw;
            }
        };
    };
    if (leaveOnRetry) {
        platform::Trap(routine, [&] {
            for (const auto& step : steps)
                named(step)();
        });
        return;
    }
    // TrapRetry takes a list: hand the wrapped steps one by one.
    for (const auto& step : steps)
        platform::TrapRetry(routine, {named(step)});
}

void ElementForm::Form_Load()
{
    const Busy loading(*this);
    auto storeys = [this] {
        if (find(QStringLiteral("CmbPlanta")))
            core::LlenaPlantas(*this, storeyStart());
    };
    auto firstEntries = [this] {
        if (!selectsFirstEntries())
            return;
        for (Control* c : controls())
            if (auto* combo = dynamic_cast<platform::ComboBox*>(c); combo && combo->listCount() > 0)
                combo->setListIndex(0);
    };
    auto units = [this] { core::CambiaUnidades(*this, core::normalisedSystem(core::Units.SistUnidades)); };
    const bool storeysFirst = storeysBeforeCombos();
    const bool unitsFirst = unitsBeforeCombos();
    trapped(QStringLiteral("Form_Load"), {
        [this] { code_ = core::CodigoForm(*this); },
        [this] { core::TraduceForm(*this, 0); },
        [&] { if (storeysFirst) storeys(); },
        [&] { if (unitsFirst) units(); },
        firstEntries,
        [&] { if (!storeysFirst) storeys(); },
        [this] { comboDefaults(); },
        [&] { if (!unitsFirst) units(); },
        [this] {
            if (!code_.isEmpty())
                core::LlenaLista(core::Obra.RutaObra, QStringLiteral("l") + code_, *List1, QString());
        },
        [this] { ownDefaults(); },
    });
}

void ElementForm::Form_Unload(int&)
{
    onUnload();
    if (platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu")))
        menu->show();
}

core::LoadStatus ElementForm::readElement(QString& title)
{
    switch (pickForm()) {
    case PickForm::WindowFlag: {
        // The reader sets LeyendoElem itself; the window's handlers test Leyendo.
        struct Flag {
            bool& f;
            explicit Flag(bool& b) : f(b) { f = true; }
            ~Flag() { f = false; }
        } reading(Leyendo);
        return core::LeeElemento(*this, title);
    }
    case PickForm::Double:
    case PickForm::Template: {
        core::LeyendoGuard reading;
        QString again = title;
        const core::LoadStatus first = core::LeeElemento(*this, title);
        // A file that did not read completely is not read (nor told) again.
        if (first != core::LoadStatus::Loaded)
            return first;
        return core::LeeElemento(*this, again);
    }
    case PickForm::Single:
        break;
    }
    core::LeyendoGuard reading;
    return core::LeeElemento(*this, title);
}

void ElementForm::pick()
{
    const Busy picking(*this);
    const QString listed = List1->text();
    QString title = listed;
    lastLoadComplete_ = false;
    // What the window shows before the pick, to go back to when the element
    // cannot be read completely.
    const float version = core::ElemFile.VersionElem;
    const QByteArray listing = RichTextBox1->textRtf();
    std::optional<QString> before;
    try {
        before = core::TextoTab(*this);
    } catch (const platform::RunError&) {
        before.reset();
    }
    lastLoad_ = readElement(title);
    lastLoadComplete_ = lastLoad_ == core::LoadStatus::Loaded && !listed.isEmpty() && txtTitulo->text() == listed;
    const bool read = lastLoad_ == core::LoadStatus::Loaded;
    if (!read && lastLoad_ != core::LoadStatus::Missing) {
        // Half an element is never shown, nor offered for saving under the
        // title the window happens to hold.
        if (before)
            core::LeeTexto(*this, *before);
        RichTextBox1->setTextRtf(listing);
    }
    if (!read)
        core::ElemFile.VersionElem = version;
    List1->setToolTipText(QString());
    afterPick();
    if (pickForm() == PickForm::Template || !read)
        return;
    showVersion();
    CmdCalcular->setEnabled(true);
}

void ElementForm::showVersion()
{
    Lbvers->setCaption(QStringLiteral("vers: ") + platform::plainNumber(core::ElemFile.VersionElem, platform::Precision::Single));
}

void ElementForm::deleteSelected()
{
    if (List1->listIndex() < 0)
        return;
    core::BorraElemento(*this, List1->text());
}

void ElementForm::toggleListing()
{
    Control& box = *RichTextBox1;
    Control* frm = find(QStringLiteral("Frm1"));
    if (Listado1->value()) {
        box.setVisible(true);
        box.widget()->raise();
        if (frm)
            frm->setVisible(false);
    } else {
        box.widget()->lower();
        box.setVisible(false);
        if (frm)
            frm->setVisible(true);
    }
}

void ElementForm::showHelp()
{
    platform::Form* help = platform::Forms::instance(QStringLiteral("frmHelp"));
    if (!help)
        return;
    core::SiempreEncima(platform::readSetting(platform::setting::SiempreVisible) == QLatin1String("Si"), *help);
    help->show(platform::Form::Modal);
}

void ElementForm::calculationEntry() { core::Calculo_Forjados::InicAvisos(); }

void ElementForm::CmdCalcular_Click()
{
    // What the user was typing counts, with every rule it sets off.
    finishTyping();
    if (!isLoaded())
        return;
    const Busy saving(*this);
    lastSave_ = false;
    lastFailure_ = {};
    lastError_.clear();
    saveRefused_ = false;
    // A step runs only while nothing was refused or failed to be written.
    // A write that fails inside it (the element's listing, a catalogue) is
    // told like a failed save: a message naming the file and the reason.
    const auto step = [this](std::function<void()> body) -> std::function<void()> {
        return [this, body] {
            if (!saveRefused_)
                core::EscribeAnotando(lastFailure_, body);
        };
    };
    // Inside a conversion (failed writes are silenced then) "Retry" leaves
    // the element as it was and the run goes on; a failed save is the
    // converter's to name.
    const bool converting = core::EscriturasCalladas::activas();
    trapped(QStringLiteral("CmdCalcular_Click"), {
        // A title that names no file, and text the files cannot hold, are
        // told before anything runs or is written (the listing included).
        [this] {
            if (std::optional<core::Grabacion> rechazo = core::TituloRechazado(txtTitulo->text()))
                lastFailure_ = *rechazo;
            else if (!core::TextosGrabables(*this))
                refuseSave();
        },
        // The main values may write the element's listing (the soil's).
        step([this] { mainValues(); }),
        step([this] { calculationEntry(); }),
        step([this] {
            lastFailure_ = core::GuardaElemento(*this);
            lastSave_ = lastFailure_.hecha;
        }),
        step([this] { if (lastSave_) afterSave(); }),
        step([this] { if (pickForm() != PickForm::Template) showVersion(); }),
    }, converting);
    core::InformaGrabacion(lastFailure_);
    if (!lastSave_ && !lastFailure_.fallida() && !lastError_.isEmpty())
        lastFailure_ = {false, core::RutaDatos(*this, txtTitulo->text()), lastError_};
}

bool ElementForm::ConvertElement(int listIndex)
{
    lastFailure_ = {};
    if (listIndex < 0 || listIndex >= List1->listCount())
        return false;
    lastLoadComplete_ = false;
    if (List1->listIndex() == listIndex)
        pick();   // the same entry again raises no Click
    else
        List1->setListIndex(listIndex);
    platform::DoEvents();
    if (!lastLoadComplete_)
        return false;
    const core::EscriturasCalladas converting;
    CmdCalcular_Click();
    return lastSave_;
}

} // namespace controls
