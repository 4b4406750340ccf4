#pragma once
// The update check: reads "Infover.txt" from the publisher's server, shows
// the program's version beside the published one and, when the published
// one is newer, offers to download its installer. The installer is stored
// as "UltimaVersion.exe" in the program folder and never started: nothing
// here can verify who signed it, so the user installs it by hand.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/update/UCdownload.h"

namespace shell {

class frmActualizaViaWeb : public platform::Form, public controls::Botones<7> {
public:
    frmActualizaViaWeb() : Form(QStringLiteral("frmActualizaViaWeb")) {}

    platform::Ctl<platform::PictureBox> Picture1{this, "Picture1"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    platform::Ctl<platform::Label> Lbversion{this, "Lbversion"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> LbversionWeb{this, "LbversionWeb"};
    platform::Ctl<platform::Label> LbResultado{this, "LbResultado"};
    platform::Ctl<platform::PictureBox> PicInfo3{this, "PicInfo3"};
    platform::Ctl<platform::Label> LbInfo1{this, "LbInfo1"};
    platform::Ctl<platform::Label> LbInfo2{this, "LbInfo2"};
    platform::Ctl<controls::UCButton> UCBdescargar{this, "UCBdescargar"};
    platform::Ctl<controls::UCButton> UCBinstalar{this, "UCBinstalar"};
    platform::Ctl<controls::UCButton> CmdSalir{this, "CmdSalir"};
    platform::Ctl<UCdownload> UCdownload1{this, "UCdownload1"};

    // The installer's address from the information file; empty until a
    // newer version with a usable address is found.
    QString URLNuevaVersion;

    // The information file is read at most this far.
    static constexpr qint64 MaxInfover = 64 * 1024;

protected:
    void build() override;
    void Form_Load() override;

private:
    void UCdownload1_DownloadProgress(const AsyncProperty& read, float percent);
    void UCdownload1_DownloadComplete(const AsyncProperty& read);
    void ChequeaNuevaVersion(const AsyncProperty& read, bool terminada);
    void InstalaNuevaVersion(const AsyncProperty& read, bool terminada);
    void UCBdescargar_Click();

    QString direccionInfo_;
};

} // namespace shell
