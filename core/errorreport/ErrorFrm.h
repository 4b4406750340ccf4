#pragma once
// The error report window: what failed and where, with a summary of the
// computer; "Guardar" saves the report and a screenshot in the program
// folder, "Reintentar" lets the failing routine go on, "Salir" (or closing
// the window) ends the program. Its texts are fixed: it is not translated.
#include "platform/RunError.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QImage>
#include <QString>

#include <functional>

namespace core {

class ErrorFrm : public platform::Form {
public:
    ErrorFrm();

    platform::Ctl<platform::Label> Label0{this, "Label0"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> Label4{this, "Label4"};
    platform::Ctl<platform::CommandButton> cmd_Detail{this, "cmd_Detail"};
    platform::Ctl<platform::CommandButton> GuardaErr{this, "GuardaErr"};
    platform::Ctl<platform::CommandButton> CmdRetry{this, "CmdRetry"};
    platform::Ctl<platform::CommandButton> cmd_Ok{this, "cmd_Ok"};
    platform::Ctl<platform::TextBox> TxDescripcion{this, "TxDescripcion"};
    platform::Ctl<platform::PictureBox> Picture2{this, "Picture2"};

    // The program folder with a final "/", and the whole report (details
    // followed by the system summary); set on load.
    QString RutaPrograma;
    QString InformeError;
    // The error being reported; set before the window is shown.
    platform::RunError Error{0};

    // Puts an image of the whole screen into the picture box; returns 0.
    // The clipboard is not touched.
    int CopiaPantalla(platform::PictureBox& picture);

    // The window's client height in twips (the details toggle changes it).
    double alturaTwips();

protected:
    void build() override;
    void Form_Load() override;

private:
    void cmd_Detail_Click();
    void GuardaErr_Click();
};

// Shows the report of `error` raised in `routine` modally: `RutinaError`
// takes the routine's name, then the user's answer. True for "Retry".
bool MuestraError(const QString& routine, const platform::RunError& error);

// Makes the program's responder show every error report in ErrorFrm.
void InstalaVentanaError();

// Where the screenshot comes from (tests install their own picture; an
// empty function goes back to grabbing the primary screen).
using CapturadorPantalla = std::function<QImage()>;
void SetCapturadorPantalla(CapturadorPantalla grab);

} // namespace core
