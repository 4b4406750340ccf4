#pragma once
// The project listing window: lists the listing fragments of the open
// project with a tick each, previews the focused one, merges the ticked ones
// into listado.rtf and shows that listing editable, saves it, prints what is
// shown on the printer chosen in frmSelPrinter, opens Listado.rtf and
// Anejos.rtf with the desktop, explains the element codes and sends whole
// elements (fragment, data file and picture) to the recycle bin.
#include "controls/button/UCButton.h"
#include "listings/CheckListBox.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/rtf/RichTextBox.h"

#include <functional>

namespace listings {

class Listado : public platform::Form {
public:
    Listado() : Form(QStringLiteral("Listado")) {}

    platform::Ctl<platform::PictureBox> Picture1{this, "Picture1"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::CheckBox> Chk{this, "Chk"};
    platform::Ctl<CheckListBox> Lista{this, "Lista"};
    platform::Ctl<platform::PictureBox> tachado{this, "tachado"};
    platform::Ctl<controls::UCButton> Listar{this, "Listar"};
    platform::Ctl<controls::UCButton> CmElimina{this, "CmElimina"};
    platform::Ctl<controls::UCButton> CmListado{this, "CmListado"};
    platform::Ctl<controls::UCButton> Command1{this, "Command1"};
    platform::Ctl<platform::Label> TxListado{this, "TxListado"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::RichTextBox> Texto{this, "Texto"};
    platform::Ctl<controls::UCButton> Guardar{this, "Guardar"};
    platform::Ctl<controls::UCButton> Imprimir{this, "Imprimir"};
    platform::Ctl<platform::PictureBox> Picture2{this, "Picture2"};
    platform::Ctl<controls::UCButton> CmdListado{this, "CmdListado"};
    platform::Ctl<controls::UCButton> CmdAnexos{this, "CmdAnexos"};
    platform::Ctl<controls::UCButton> Salir{this, "Salir"};

    // The merged listing's file name, set at load.
    QString ArchivoListado;
    // The file last shown in Texto; "Guardar" saves there.
    QString ArchivoVisto;

    // The mappings between fragment file names and list texts.
    static QString disk2lista(const QString& fileName);
    static QString lista2disk(const QString& listText);
    static QString lista2diskC(const QString& listText);
    static QString lista2diskB(const QString& listText);

protected:
    void build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void layOut();
    void LlenaListado();
    void Chk_Click();
    void Lista_Click();
    void Listar_Click();
    void CmListado_Click();
    void Guardar_Click();
    void Imprimir_Click();
    void CmElimina_Click();
    void AbreExterno(const QString& fileName, int missingMessage);
    void Command1_Click();

    // Merges the ticked fragments into listado.rtf, a piece at a time; false
    // when the user gave up on a file that could not be reached, or the
    // disk was full (told), the old listing then untouched.
    bool ComponeListado(const QString& rutina);
    enum class Composicion { Hecha, Abandonada, OtraVez };
    // One attempt, leaving out the fragments in `fuera` and adding to it
    // those it leaves out: raises when the listing could not be written
    // whole; OtraVez when a fragment was found too large only once part of
    // it was written.
    Composicion ComponeEnArchivo(const QString& rutina, const QString& fecha, QStringList& fuera);
    // Texto shows the merged listing (editable) when it can be read; false
    // when the user gave up.
    bool MuestraListado(const QString& rutina);
    // Texto shows that there is no merged listing yet.
    void SinListado();
    // After a merge given up: the listing as it was.
    void RestauraListado();
    QString enObra(const QString& fileName) const;
    QColor fondoLista() const;

    bool componiendo_ = false;
};

} // namespace listings
