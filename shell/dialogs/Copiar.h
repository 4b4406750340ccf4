#pragma once
// The copy dialog: copies the project picked in the main window into a new
// project folder beside it, with the project's ordinary files only.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace shell {

class Copiar : public platform::Form, public controls::Botones<7> {
public:
    Copiar() : Form(QStringLiteral("Copiar")) {}

    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> direct{this, "direct"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::TextBox> NombAct{this, "NombAct"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::TextBox> Nuev{this, "Nuev"};
    platform::Ctl<controls::UCButton> si{this, "si"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    void si_Click();

protected:
    void build() override;
    void Form_Load() override;
};

// A file the copy left out, and why.
struct Omitido {
    QString nombre;
    QString motivo;
};

// Copies the ordinary files of `origen` into the new folder `destino`
// (hidden files, the folder-icon files, subfolders and the temporary files
// of writes that never finished stay behind). Nothing is read through a
// symbolic link unless it leads to a file of the project itself, and no file
// larger than the read limit is copied, nor a FIFO, socket or device: those
// are left out and returned with their reason. On a failure nothing of the
// copy is left and the error is raised.
std::vector<Omitido> CopiaObra(const QString& origen, const QString& destino);

// Messages of the copy.
inline constexpr int MsgCopiaSinArchivos = 1972;   // header of the files left out
inline constexpr int MsgEnlaceFuera = 1973;        // a link to something that is no file of the project
inline constexpr int MsgOtrosSinCopiar = 1974;     // "... and n more"
// Files named at most; the rest are counted.
inline constexpr int OmitidosMostrados = 40;

} // namespace shell
