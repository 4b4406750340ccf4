#include "building/common/SpanPosition.h"

#include "core/Messages.h"
#include "core/RunState.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace building {

std::optional<PosicionExtremos> PosicionTramo(int position)
{
    // Free ends start free (0) and stay the user's; continuous ends are fixed at 2.
    switch (position) {
    case 5: return PosicionExtremos{18, 0, true, 0, true};
    case 0: return PosicionExtremos{19, 0, true, 2, false};
    case 1: return PosicionExtremos{20, 2, false, 2, false};
    case 2: return PosicionExtremos{21, 2, false, 2, false};
    case 3: return PosicionExtremos{22, 2, false, 2, false};
    case 4: return PosicionExtremos{23, 2, false, 0, true};
    default: return std::nullopt;
    }
}

std::optional<VistaExtremo> VistaDeExtremo(VentanaForjado window, bool left, int state)
{
    const bool joist = window == VentanaForjado::Unidireccional || window == VentanaForjado::InSitu;
    const bool freeLine = !joist;
    VistaExtremo v;
    switch (state) {
    case 1:
        v.voladizo = v.forjado = v.lineaForjado = v.cargaPunta = v.linea = true;
        return v;
    case 2:
        // The joist windows keep the right cantilever picture; the timber and
        // steel windows hide both. The timber floor also hides its left line.
        v.voladizo = joist && !left;
        v.forjado = true;
        v.lineaForjado = !(window == VentanaForjado::Madera && left);
        return v;
    case 0:
        v.extremo = true;
        v.lineaLibre = freeLine;
        return v;
    default:
        return std::nullopt;
    }
}

void TramoForjado::conecta()
{
    for (int i = 0; i <= 5; ++i)
        if (platform::Control* op = form_.find(QStringLiteral("OpTramo"), i))
            op->onClick([this, i] { OpTramo_Click(i); });
    if (platform::Control* c = form_.find(QStringLiteral("ChVigIzq")))
        c->onClick([this] { ChVig_Click(true); });
    if (platform::Control* c = form_.find(QStringLiteral("ChVigDer")))
        c->onClick([this] { ChVig_Click(false); });
}

void TramoForjado::show(const char* name, int index, bool on)
{
    if (platform::Control* c = form_.find(QString::fromLatin1(name), index))
        c->setVisible(on);
}

void TramoForjado::OpTramo_Click(int position)
{
    if (position == 1 || position == 3) {
        show("PctCotaTrAdy", position == 1 ? 0 : 1, true);
        show("LbCotaTrAd", -1, true);
    } else {
        show("PctCotaTrAdy", 0, false);
        show("PctCotaTrAdy", 1, false);
        show("LbCotaTrAd", -1, false);
    }
    const std::optional<PosicionExtremos> p = PosicionTramo(position);
    if (!p)
        return;
    if (auto* caption = dynamic_cast<platform::Label*>(form_.find(QStringLiteral("lblTramo"))))
        caption->setCaption(core::Msg(p->mensaje));
    auto end = [&](const char* name, int value, bool free) {
        auto* box = dynamic_cast<platform::CheckBox*>(form_.find(QString::fromLatin1(name)));
        if (!box)
            return;
        // An element being read keeps the end states its file gives.
        if (!core::Run.LeyendoElem)
            box->setValue(value);
        box->setEnabled(free);
    };
    end("ChVigIzq", p->izq, p->izqLibre);
    end("ChVigDer", p->der, p->derLibre);
}

void TramoForjado::ChVig_Click(bool left)
{
    auto* box = dynamic_cast<platform::CheckBox*>(form_.find(QString::fromLatin1(left ? "ChVigIzq" : "ChVigDer")));
    if (!box)
        return;
    const std::optional<VistaExtremo> v = VistaDeExtremo(kind_, left, box->value());
    if (!v)
        return;
    show(left ? "PictureIzq" : "PictureDer", -1, v->voladizo);
    show(left ? "ShapeIzq" : "ShapeDer", -1, v->forjado);
    show(left ? "LineIzq" : "LineDer", -1, v->lineaForjado);
    show("PtP", left ? 1 : 4, v->cargaPunta);
    show(left ? "ShVigIzq" : "ShVigDer", -1, v->extremo);
    show(left ? "LineVi" : "LineVd", -1, v->linea);
    show(left ? "LiViIz" : "LiViDe", -1, v->lineaLibre);
}

} // namespace building
