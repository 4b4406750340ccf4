#pragma once
// The frame every element window is built on: the title box, the list of the
// project's saved elements of the window's type, the listing of the picked
// element, the main button "CONVERTIR", the listing toggle, help, exit and the
// version label; loading the window, picking, deleting, saving and the error
// traps. A window derives from ElementForm and declares only its own part:
//
//   class frmVigHorm : public controls::ElementForm {
//   public:
//       frmVigHorm() : ElementForm(QStringLiteral("frmVigHorm")) {}
//   protected:
//       void buildControls() override;     // its controls, stored ones in its
//                                           // control order (txtTitulo and Frm1
//                                           // among them), handlers included
//       QList<platform::Control*> topPanels() override;   // beside the buttons
//       void comboDefaults() override;      // load step: its combo defaults
//       void ownDefaults() override;        // load step: its own defaults
//       void afterPick() override;          // after an element was read
//       void mainValues() override;         // main button: values it stores
//   };
//
// The buttons of every element window take style 2 and colour scheme 2;
// a window whose buttons look otherwise says so in one line of its class:
//   controls::ButtonLook buttonLook() const override { return {7, 2}; }
//
// Further options where a window differs: calculationEntry() (its calculation
// module's entry; the floor-slab module's by default), storeyStart() (first
// storey of CmbPlanta), storeysBeforeCombos(), selectsFirstEntries(),
// unitsBeforeCombos(),
// pickForm() (single, double, own-flag or template reads), afterSave(),
// onUnload().
// Windows that only keep their data ("CALCULAR") derive from TemplateForm.
// Handlers of the window's own controls are set in buildControls().
//
// The frame creates List1 (in the panel "Recuperar datos"), RichTextBox1,
// CmdCalcular, Listado1, UCBhelp, CmdSalir and Lbvers itself; the window
// creates txtTitulo, Frm1 (the frame of its inputs), its load boxes TxtQ(i)
// with their factor labels LbQSI(i) and unit labels lbST(i)/lbSI(i), and
// CmbPlanta when it has a storey.
//
// The converter drives a window with ConvertElement(i): it picks entry i of
// List1 as the user would and re-saves the element only when its data file
// was read completely under the listed title.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/rtf/RichTextBox.h"
#include "core/elementfiles/ElementFileState.h"
#include "core/elementfiles/ElementOps.h"
#include "core/RunState.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QList>

#include <functional>
#include <initializer_list>

namespace controls {

class ElementForm : public platform::Form, public ButtonLookOwner {
public:
    explicit ElementForm(QString name);

    // The look of the window's buttons (the frame's and its own).
    ButtonLook buttonLook() const override { return {2, 2}; }

    // How a pick reads the element: once with LeyendoElem set (Single); twice
    // in a row (Double); once with the window's own flag Leyendo set, which
    // its handlers test (WindowFlag; the element-file reader sets LeyendoElem
    // as well, so that pickers restore their texts verbatim); twice, leaving
    // the version label and the main button alone (Template).
    enum class PickForm { Single, Double, WindowFlag, Template };

    platform::Ctl<platform::TextBox> txtTitulo{this, "txtTitulo"};
    platform::Ctl<platform::ListBox> List1{this, "List1"};
    platform::Ctl<platform::RichTextBox> RichTextBox1{this, "RichTextBox1"};
    platform::Ctl<platform::Control> Frm1{this, "Frm1"};
    platform::Ctl<UCButton> CmdCalcular{this, "CmdCalcular"};
    platform::Ctl<UCButton> Listado1{this, "Listado1"};
    platform::Ctl<UCButton> UCBhelp{this, "UCBhelp"};
    platform::Ctl<UCButton> CmdSalir{this, "CmdSalir"};
    platform::Ctl<platform::Label> Lbvers{this, "Lbvers"};
    platform::CtlArray<platform::Label> lbST{this, "lbST"};
    platform::CtlArray<platform::Label> lbSI{this, "lbSI"};
    platform::CtlArray<platform::Label> LbQSI{this, "LbQSI"};
    platform::CtlArray<platform::TextBox> TxtQ{this, "TxtQ"};

    // The main button: stores the window's values for its calculation, calls
    // the calculation entry and saves the element in the tab layout.
    void CmdCalcular_Click();

    // How the last pick ended, and whether it was a complete load of the
    // listed title's own data file.
    core::LoadStatus lastLoad() const { return lastLoad_; }
    bool lastLoadComplete() const { return lastLoadComplete_; }
    // Whether the last main-button run wrote the element file, and when it
    // did not, which file and why (empty after an incomplete load).
    bool lastSaveDone() const { return lastSave_; }
    const core::Grabacion& lastSaveFailure() const { return lastFailure_; }
    // Whether the last main-button run refused the window's inputs.
    bool lastSaveRefused() const { return saveRefused_; }

    // The converter's step for entry i of List1: the pick, pending events,
    // then the main button only after a complete load. True when saved. A
    // failed save shows no message here: lastSaveFailure() says why.
    bool ConvertElement(int listIndex);

    // A member added to a control array at run time (hidden until shown).
    template <class T>
    T* addMember(const QString& name, int index, platform::Control* container)
    {
        return create<T>(name, index, container);
    }

    // The element code of the window ("" when the element table has no row).
    QString elementCode() const { return code_; }

    // The window's own loading flag (PickForm::WindowFlag).
    bool Leyendo = false;

    // True while the window loads, an element is picked or read, or the main
    // button runs: what changes then is no user's edit (see ResultsFollow).
    bool busy() const { return busy_ > 0 || Leyendo || core::Run.LeyendoElem; }

protected:
    // Marks the window busy() for its lifetime: a main button of the
    // window's own holds one.
    class Busy {
    public:
        explicit Busy(ElementForm& form) : count_(form.busy_) { ++count_; }
        ~Busy() { --count_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        int& count_;
    };

    virtual PickForm pickForm() const { return PickForm::Single; }
    // Load order: the storey list before or after the combos' first entries,
    // and whether the combos are set to their first entries at all.
    virtual bool storeysBeforeCombos() const { return true; }
    virtual bool selectsFirstEntries() const { return true; }
    // Whether the unit system is applied before the combos are set (a
    // window whose combo handlers write loads in the project's units).
    virtual bool unitsBeforeCombos() const { return false; }

    // The window's controls; the frame's own exist already.
    virtual void buildControls() = 0;
    // Panels placed in the top bar between the buttons and the list.
    virtual QList<platform::Control*> topPanels() { return {}; }
    // Load steps of the window, in the frame's order.
    virtual int storeyStart() const { return 0; }
    virtual void comboDefaults() {}
    virtual void ownDefaults() {}
    // After an element was read and before the version is shown.
    virtual void afterPick() {}
    // Main button: read the inputs, store the calculation data, hide the
    // result indicators.
    virtual void mainValues() {}
    // Called from mainValues() when the inputs cannot make an element (after
    // the window's own message): this run of the main button saves nothing.
    void refuseSave() { saveRefused_ = true; }
    // The calculation module's entry.
    virtual void calculationEntry();
    // Main button: after the element was saved, before the version is shown.
    virtual void afterSave() {}
    // Window unloaded (the frame then shows the main window).
    virtual void onUnload() {}

    // Runs the steps under an error trap named `routine`: on an error the
    // routine's name goes to RutinaError and the report; "Retry" runs the
    // failing step again (or, with leaveOnRetry, leaves the routine), any
    // other answer ends the program.
    void trapped(const QString& routine, std::initializer_list<std::function<void()>> steps,
                 bool leaveOnRetry = false);

    void Form_Load() final;
    void Form_Unload(int& cancel) final;
    void build() final;

private:
    void createFrame();
    void arrangeFrame();
    void wireFrame();
    void pick();
    core::LoadStatus readElement(QString& title);
    void deleteSelected();
    void toggleListing();
    void showHelp();
    void showVersion();

    QString code_;
    core::LoadStatus lastLoad_ = core::LoadStatus::Missing;
    bool lastLoadComplete_ = false;
    bool lastSave_ = false;
    core::Grabacion lastFailure_;
    QString lastError_;
    bool saveRefused_ = false;
    int busy_ = 0;
};

// Characters a title cannot hold: they would leave the project folder, make
// no file name, or not survive the Windows-1252 files that keep the title.
bool TitleCharRefused(QChar c);

} // namespace controls
