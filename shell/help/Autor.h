#pragma once
// The credits window: the program's authors and their department. A click
// on an author's e-mail or picture writes to that author, one on the
// department opens its web page, one on the window or its logo closes it;
// closing shows the main window again.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace shell {

// The credits' persons and addresses.
struct Credito {
    const char16_t* nombre;
    const char16_t* titulo;
    const char16_t* correo;
};
inline constexpr Credito kAutores[2] = {
    {u"Equipo de cálculo estructural", u"Normativa, cálculos y textos de ayuda", u"calculo@vericasta.example"},
    {u"Equipo de programación", u"Ventanas, ficheros y conversión de obras", u"programa@vericasta.example"},
};
inline constexpr const char16_t* kDepartamento = u"Departamento de Estructuras de Edificación";
inline constexpr const char16_t* kWebDepartamento = u"https://www.vericasta.example/";

class Autor : public platform::Form {
public:
    Autor() : Form(QStringLiteral("Autor")) {}

    platform::Ctl<platform::Shape> Shape1{this, "Shape1"};
    platform::Ctl<platform::Shape> Shape2{this, "Shape2"};
    platform::Ctl<platform::Image> Image1{this, "Image1"};
    platform::Ctl<platform::Label> Label3{this, "Label3"};
    platform::Ctl<platform::Label> Label4{this, "Label4"};
    platform::Ctl<platform::Label> Label2{this, "Label2"};
    platform::Ctl<platform::Image> Image2{this, "Image2"};
    platform::Ctl<platform::Label> Label7{this, "Label7"};
    platform::Ctl<platform::Label> Label8{this, "Label8"};
    platform::Ctl<platform::Label> Label6{this, "Label6"};
    platform::Ctl<platform::Image> Image3{this, "Image3"};
    platform::Ctl<platform::Label> Label5{this, "Label5"};
    platform::Ctl<platform::Label> Label1{this, "Label1"};

    // A click on the window itself.
    void Form_Click();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void EscribeA(int autor);
    void AbreWebDepartamento();
};

} // namespace shell
