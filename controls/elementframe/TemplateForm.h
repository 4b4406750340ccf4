#pragma once
// The frame of the element windows that only keep their data: the windows
// of element types still without a calculation (the foundation templates,
// the steel base plate, the steel and timber stairs). Against ElementForm:
//   - the main button is captioned "CALCULAR", enabled from the start, and
//     has no public use: it asks before it replaces an element whose
//     listing fragment exists (messages 10 to 13, Yes/No; No saves nothing),
//     then calls the window's calculation entry (none by default) and saves
//     the element in the tab layout;
//   - a pick reads the element twice and shows no version (PickForm::Template);
//   - there is no help button and no version label.
// A window with no row in the element table has no file name: its load
// and its main button show message 180 and save nothing.
//
//   class frmBasMet : public controls::TemplateForm {
//   public:
//       frmBasMet() : TemplateForm(QStringLiteral("frmBasMet")) {}
//   protected:
//       void buildTemplate() override;      // its controls, in its control order
//       void comboDefaults() override;      // load step, as in ElementForm
//       void calculationEntry() override { core::Calc_matricial::InicAvisos(flag_); }
//   };
#include "controls/elementframe/ElementForm.h"

namespace controls {

class TemplateForm : public ElementForm {
public:
    explicit TemplateForm(QString name);

protected:
    // The window's own controls (the frame's exist already), as
    // ElementForm::buildControls() would create them.
    virtual void buildTemplate() = 0;

    PickForm pickForm() const final { return PickForm::Template; }
    void buildControls() final;
    // The overwrite question; a No refuses this run's save.
    void mainValues() final;
    void calculationEntry() override {}
};

} // namespace controls
