/*
 * Saves a window's stored controls as comma-separated records and reads them back by position.
 * BytesRegistros and LeeRegistros both walk form.controls() in order, and aplicaRegistro must take
 * the values of each StoredKind in the order BytesRegistros wrote them, so a change to one needs
 * the same change in the other. LeeRegistros compares each record's name with the control due
 * next; on a mismatch it passes the same bytes to LeeTab. Read errors end in the reader trap and
 * become a LoadStatus, while write errors reach the caller.
 */
#include "core/elementfiles/FormStateRecords.h"

#include "core/RunState.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/elementfiles/ReaderTrap.h"
#include "core/elementfiles/StoredControls.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Form.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/RecordLayout.h"

#include <optional>
#include <vector>

namespace core {

namespace {

const QString kRutina = QStringLiteral("Subrut_FormLeeFile");

QString prop(const char* name) { return QString::fromLatin1(name); }

// Applies one record's values to its control.
void aplicaRegistro(platform::RecordReader& r, platform::Control& control, StoredKind kind)
{
    platform::Control* c = &control;
    switch (kind) {
    case StoredKind::ComboBox: {
        int index = r.integer16();
        // Recoding comes before the range check, because the file's code is no list position: a
        // stored 1 means position 4, and a stored -3 means position 1.
        if (recodificaCmbHorm(*c))
            index = cmbHormDesdeFichero(index);
        // Throws before ListIndex is set, so this combo keeps its selection while the controls
        // read earlier keep their new values.
        CompruebaIndice(*c, index);
        c->set(prop("ListIndex"), QString::number(index));
        break;
    }
    case StoredKind::TextBox:
        c->set(prop("Text"), r.text());
        break;
    case StoredKind::OptionButton:
        c->set(prop("Value"), r.boolean() ? prop("True") : prop("False"));
        break;
    case StoredKind::CheckBox:
        c->set(prop("Value"), QString::number(r.integer16()));
        break;
    case StoredKind::NumDiam:
        c->set(prop("NumBarras"), r.text());
        c->set(prop("Diametro"), r.text());
        break;
    case StoredKind::NumDiamSep:
    case StoredKind::Zapatas:
        c->set(prop("NumBarras"), r.text());
        c->set(prop("Diametro"), r.text());
        c->set(prop("Separacion"), r.text());
        break;
    case StoredKind::Mallazo:
        c->set(prop("Diametro"), r.text());
        c->set(prop("Separacion"), r.text());
        break;
    case StoredKind::Perfil: {
        // All four values are taken before any is set, since the second decides what the third
        // means: Canto for an own section, Tamano otherwise. An own section has seven values in
        // all, any other has four.
        const QString num = r.text();
        const QString perfil = r.text();
        const QString third = r.text();
        const QString fourth = r.text();
        c->set(prop("Num"), num);
        c->set(prop("Perfil"), perfil);
        if (perfilPropio(perfil)) {
            c->set(prop("Canto"), third);
            c->set(prop("Ancho"), fourth);
            c->set(prop("Area"), r.text());
            c->set(prop("Ix"), r.text());
            c->set(prop("Iy"), r.text());
        } else {
            // The size goes in before the width, because setting the size resets the width.
            c->set(prop("Tamano"), third);
            c->set(prop("Ancho"), fourth);
        }
        break;
    }
    case StoredKind::None:
        break;
    }
}

} // namespace

QByteArray BytesRegistros(platform::Form& form)
{
    platform::RecordWriter w;
    for (platform::Control* c : form.controls()) {
        const StoredKind kind = storedKind(c->typeName());
        if (kind == StoredKind::None)
            continue;
        // The name carries no index, so members of an array are told apart on reading only by the
        // order of their records.
        w.text(c->name());
        switch (kind) {
        case StoredKind::ComboBox: {
            int index = platform::textToInteger16(c->get(prop("ListIndex")));
            // Inverse of the step in aplicaRegistro: position 4 is written as 1 and position 1 as
            // -3.
            if (recodificaCmbHorm(*c))
                index = cmbHormAFichero(index);
            w.integer(index);
            break;
        }
        case StoredKind::TextBox:
            w.text(c->get(prop("Text")));
            break;
        case StoredKind::OptionButton:
            w.boolean(platform::textToBool(c->get(prop("Value"))));
            break;
        case StoredKind::CheckBox:
            w.integer(platform::textToInteger16(c->get(prop("Value"))));
            break;
        case StoredKind::NumDiam:
            w.text(c->get(prop("NumBarras"))).text(c->get(prop("Diametro")));
            break;
        case StoredKind::NumDiamSep:
        case StoredKind::Zapatas:
            w.text(c->get(prop("NumBarras"))).text(c->get(prop("Diametro"))).text(c->get(prop("Separacion")));
            break;
        case StoredKind::Mallazo:
            w.text(c->get(prop("Diametro"))).text(c->get(prop("Separacion")));
            break;
        case StoredKind::Perfil: {
            const QString perfil = c->get(prop("Perfil"));
            w.text(c->get(prop("Num"))).text(perfil);
            // The reader chooses between the two forms by the Perfil value it has just read, so
            // Perfil has to be written before these.
            if (perfilPropio(perfil))
                w.text(c->get(prop("Canto"))).text(c->get(prop("Ancho"))).text(c->get(prop("Area")))
                    .text(c->get(prop("Ix"))).text(c->get(prop("Iy")));
            else
                w.text(c->get(prop("Tamano"))).text(c->get(prop("Ancho")));
            break;
        }
        case StoredKind::None:
            break;
        }
        w.endRecord();
    }
    return w.bytes();
}

void FormGrabaFile(platform::Form& form, const QString& path)
{
    // The records are built in full before the writer is called, so an error while reading a
    // control leaves the disk untouched.
    platform::writeFileAtomically(path, BytesRegistros(form));
}

LoadStatus FormLeeFile(platform::Form& form, const QString& path)
{
    ElemFile.VersionElem = 3.01f;
    QByteArray bytes;
    // Only the file access is trapped here; a failure returns before any control is changed.
    // LeeRegistros sets its own trap for the rest.
    if (!TrapLector(kRutina, [&] { bytes = platform::readFileBytes(path); }))
        return LoadStatus::Failed;
    return LeeRegistros(form, bytes, NombreElemento(path));
}

LoadStatus LeeRegistros(platform::Form& form, const QByteArray& bytes, const QString& elemento)
{
    // Repeated from FormLeeFile because callers holding the bytes enter here directly.
    ElemFile.VersionElem = 3.01f;
    LeyendoGuard leyendo;
    // Set inside the trapped body and acted on after it, so LeeTab runs under its own trap and not
    // nested in this one.
    bool entregado = false;
    // The stored controls as the window has them before the read: members
    // made for the file's extra rows are not visited again.
    std::vector<platform::Control*> stored;
    for (platform::Control* c : form.controls())
        if (storedKind(c->typeName()) != StoredKind::None)
            stored.push_back(c);

    const LoadStatus status = TrapLectorElemento(kRutina, elemento, [&] {
        platform::RecordReader r = platform::RecordReader::fromBytes(bytes);
        // The next record's name, once read ahead.
        std::optional<QString> siguiente;
        // Reads a name once and keeps it until siguiente is reset. The array loop below can thus
        // look at a name that belongs to the next control, stop, and leave it for that control.
        auto nombre = [&]() -> const QString& {
            if (!siguiente)
                siguiente = r.text();
            return *siguiente;
        };
        for (std::size_t i = 0; i < stored.size();) {
            platform::Control* c = stored[i];
            if (c->index() >= 0 && form.followsData(c->name())) {
                // A whole array that follows the project's data: as many
                // records as the file holds, whatever the window has.
                std::size_t fin = i;
                // Finds the end of the run of neighbouring members with this name; fin is one past
                // the last.
                while (fin < stored.size() && stored[fin]->index() >= 0 && stored[fin]->name() == c->name())
                    ++fin;
                int ultimo = stored[fin - 1]->index();
                std::size_t k = i;
                // With members 0 to 2 in the window and five records in the file, the first three
                // go to those members and the other two to members made with indexes 3 and 4. With
                // two records, member 2 is left alone.
                while (!r.atEnd() && nombre() == c->name()) {
                    platform::Control* member = k < fin ? stored[k++] : form.memberForFile(c->name(), ++ultimo);
                    if (!member) {
                        entregado = true;
                        return;
                    }
                    // Marks the name as used. Without this the next call of nombre() would return
                    // it again and the values would fall out of step.
                    siguiente.reset();
                    aplicaRegistro(r, *member, storedKind(member->typeName()));
                }
                i = fin;   // members the file lacks keep their values
                continue;
            }
            // The name is compared before any value is taken, so a record
            // meant for another control never reaches this one.
            if (nombre() != c->name()) {
                entregado = true;
                return;
            }
            siguiente.reset();
            aplicaRegistro(r, *c, storedKind(c->typeName()));
            ++i;
        }
    });
    // The body ended with a plain return, so status says Loaded here; the flag has to be tested
    // first.
    if (entregado)
        return LeeTab(form, bytes, elemento);
    return status;
}

} // namespace core
