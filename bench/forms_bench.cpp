// forms_bench: how long a window of 300 controls, as a large element window
// holds them, takes to be created, loaded and unloaded; best and median of
// 25 rounds, offscreen.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace platform;

class frmGrande : public Form {
public:
    frmGrande() : Form(QStringLiteral("frmGrande")) {}

protected:
    // The counts add up to the 300 controls: 1 frame, 120 text boxes, 80 labels, 40 combo boxes,
    // 25 check boxes, 24 option buttons and 10 command buttons. Change one and the total in the
    // results changes with it.
    void build() override
    {
        Frame* frame = create<Frame>(QStringLiteral("Frm1"));
        for (int i = 0; i < 120; ++i)
            create<TextBox>(QStringLiteral("TxtQ"), i, frame)->move(120, 100 + i * 300, 900, 285);
        for (int i = 0; i < 80; ++i)
            create<Label>(QStringLiteral("lbST"), i, frame)->setCaption(QStringLiteral("t/m"));
        for (int i = 0; i < 40; ++i) {
            auto* c = create<ComboBox>(QStringLiteral("CmbQ"), i, frame);
            // The eight items run from HA-20 (k = 0) to HA-55 (k = 7).
            for (int k = 0; k < 8; ++k)
                c->addItem(QStringLiteral("HA-%1").arg(20 + 5 * k));
        }
        for (int i = 0; i < 25; ++i)
            create<CheckBox>(QStringLiteral("Chk"), i, frame);
        for (int i = 0; i < 24; ++i)
            create<OptionButton>(QStringLiteral("Op"), i, frame);
        for (int i = 0; i < 10; ++i)
            create<CommandButton>(QStringLiteral("Cmd"), i);
    }
    void Form_Load() override
    {
        // Index 0 is valid because build gave each combo box its items beforehand.
        for (Control* c : controls())
            if (auto* combo = dynamic_cast<ComboBox*>(c))
                combo->setListIndex(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // One untimed round first, so that costs paid only once do not fall on the first measured
        // round.
        frmGrande warmUp;
        warmUp.load();
        std::printf("controls: %zu\n", warmUp.controls().size());
        warmUp.unload();
    }
    std::vector<double> ms;
    for (int round = 0; round < 25; ++round) {
        QElapsedTimer clock;
        clock.start();
        {
            // The inner block destroys the window before the clock is read, so each round includes
            // its destruction.
            frmGrande g;
            g.load();
            g.unload();
        }
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With 25 sorted rounds, ms[12] is the exact middle value.
    std::printf("create, load and unload: best %.1f ms, median %.1f ms\n", ms.front(), ms[ms.size() / 2]);
    return 0;
}
