#pragma once
// The slab catalogue editor "Fichas Forjados": browses and edits the slab
// catalogues of the program folder (SlabCatalogue.h) and hands one slab and
// one of its joist rows to the one-way joist slab window, which shows it
// modally from its catalogue button and reads the choice back from these
// controls once it hides (CatalogueHandOver.h).
//
// The joist grid is thirteen text arrays; member 0 of each is a hidden
// template row and row i (from 1) is member i. Six rows show at a time,
// 300 twips apart; the scroll bar VScroll gives the first one shown and the
// red frame ShRoja marks the focused row, whose number TxIndice holds.
#include "concrete_floors/CatalogueHandOver.h"
#include "controls/button/UCButton.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <array>

namespace concrete_floors {

struct FichaForjado;

using platform::Ctl;
using platform::CtlArray;

class frmForjUnid2 : public platform::Form, public EleccionCatalogo {
public:
    frmForjUnid2();

    bool OpElegido() const override;

    Ctl<platform::Frame> FrDatos{this, "FrDatos"}, FrFichas{this, "FrFichas"};
    CtlArray<platform::OptionButton> OpTipoFor{this, "OpTipoFor"};
    CtlArray<platform::PictureBox> PtFor{this, "PtFor"};
    Ctl<platform::PictureBox> PctDim{this, "PctDim"}, PctCabecera{this, "PctCabecera"}, PctFilas{this, "PctFilas"};
    Ctl<platform::Line> LineTop{this, "LineTop"};
    Ctl<platform::ListBox> ListFor{this, "ListFor"};
    Ctl<platform::TextBox> TxFor{this, "TxFor"}, TXFanchoVig{this, "TXFanchoVig"}, TXFintereje{this, "TXFintereje"},
        TXFcantoBov{this, "TXFcantoBov"}, TXFcompr{this, "TXFcompr"}, TXFcanto{this, "TXFcanto"}, Nlin{this, "Nlin"},
        TxIndice{this, "TxIndice"};
    CtlArray<platform::TextBox> TXFnombre{this, "TXFnombre"}, TXFmod{this, "TXFmod"}, TXFbeta{this, "TXFbeta"},
        TXFmomUlt{this, "TXFmomUlt"}, TXFrig{this, "TXFrig"}, TXFrigfis{this, "TXFrigfis"}, TXFMo{this, "TXFMo"},
        TXFMop{this, "TXFMop"}, TXFMo2{this, "TXFMo2"}, TXFcort1{this, "TXFcort1"}, TXFcort2{this, "TXFcort2"},
        TXFcort3{this, "TXFcort3"}, TXFras{this, "TXFras"};
    Ctl<platform::Shape> ShRoja{this, "ShRoja"};
    Ctl<platform::Label> Label8{this, "Label8"};
    // The result flag the slab window reads ("OpElegido").
    Ctl<platform::OptionButton> Elegido{this, "OpElegido"};
    Ctl<platform::VScrollBar> VScroll{this, "VScroll"};
    Ctl<controls::UCButton> UCBforjMas{this, "UCBforjMas"}, UCBforjMenos{this, "UCBforjMenos"},
        UCBguardar{this, "UCBguardar"}, UCBmas{this, "UCBmas"}, UCBmenos{this, "UCBmenos"},
        UCBelegir{this, "UCBelegir"}, UCBcancela{this, "UCBcancela"};

    // The grid's arrays, in the joist line's field order.
    std::array<CtlArray<platform::TextBox>*, 13> columnas();

    void LeeListaForjados();
    void NuevoForjado();
    void RecuadraMe(double top, int row);

    // Kind shown (0 to 2), its catalogue, and how many slabs it holds.
    int TipoForjado = -1;
    QString RutaFichero;
    int NumForjados = 0;
    int FilasVisibles = 6;
    int FilasPedidas = 0;
    int FilasCreadas = 0;
    int PrimeraFila = 1;
    int PrimeraAnterior = 1;
    double TopPlantilla = 0;

protected:
    void build() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildGrid();
    void buildPictures();
    void arrange();
    void wireHandlers();

    void OpTipoFor_Click(int t);
    void ListFor_Click();
    void Nlin_Change();
    void VScroll_Change();
    void CalculaCanto();
    void AjustaScroll();
    void LeeForjado(int n);
    // False when nothing was written because the slab cannot be saved.
    bool GuardaForjado(int mode);
    void reloadAndSelect(int position);

    platform::TextBox* cell(int column, int row);
    void createRow(int row);
    void showRow(int row, bool on);
    int rowCount();
    int focusedRow();
};

} // namespace concrete_floors
