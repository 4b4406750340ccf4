#pragma once
// What every element window does with its elements: save the one shown,
// load a chosen one with its listing, delete one, fill the list of saved
// elements; and the main window's list of a project's contents.
//
// Paths are built in the open project's folder (Obra.RutaObra) from the
// element title and the window's element code: "<title>.~<CC>" for the
// data file, "<title>.l<CC>" for the listing fragment. An element window
// has a row in the element table, the title box txtTitulo, the list box
// List1, the rich-text box RichTextBox1 (whose FileName property loads a
// file) and its stored input controls.
#include "core/elementfiles/ElementFileState.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Form;
class ListBox;
} // namespace platform

namespace core {

// The screen capture after a save: given the data file's path as the base
// name and the window. Does nothing until one is installed.
using CaptureHook = std::function<void(const QString& basePath, platform::Form& form)>;
// Installs `hook` (an empty function: none); returns the previous one.
CaptureHook SetCaptureHook(CaptureHook hook);

// A title that can name a file: not empty after trimming, not "." or "..",
// none of \ / : * ? " < > | and no control characters.
bool TituloValido(const QString& title);
// A title an element can be saved under: valid as above, every character
// one Windows-1252 can store (the files keep titles in that code page), and
// short enough that the longest file named after it (its capture image,
// "<title>.~CC.bmp") fits the file system with its temporary sibling.
bool TituloGrabable(const QString& title);

// How a save ended: done, or the file that was not written and why. Both
// empty when nothing was tried (a window without an element code).
struct Grabacion {
    bool hecha = false;
    QString fichero;   // the file not written; the title when the rule refused it
    QString motivo;    // the title rule's message or the write error's text
    bool porTitulo = false;   // refused by the title rule
    bool porTexto = false;    // refused: a text holds characters the file cannot

    // Whether a save failed for a reason that can be told.
    bool fallida() const { return !hecha && (porTitulo || porTexto || !fichero.isEmpty()); }
};
// The refusal of a title that names no file (the title rule's message);
// nothing when it names one.
std::optional<Grabacion> TituloRechazado(const QString& title);

// The characters of the window's stored texts (the title aside: it has its
// own rule) that its Windows-1252 files cannot hold, each once ("" when
// there are none).
QString CaracteresNoGrabables(platform::Form& form);
// The message naming them: message 1918 and the characters.
QString AvisoCaracteres(const QString& caracteres);
// Whether the text (or the window's stored texts) can be saved as typed;
// when not, the message names the characters that cannot.
bool TextoGrabable(const QString& text);
bool TextosGrabables(platform::Form& form);

// Data-file and listing paths of a title for the window (the window's code
// from the element table; "" when the window has no row).
QString RutaDatos(platform::Form& form, const QString& title);
QString RutaListado(platform::Form& form, const QString& title);

// Whether the element's data file at `path` may be written over: nothing
// stands there yet, or a regular file this user may replace (not marked
// read-only). A window that writes the element's listing before the element
// asks first, so that an element the user protected keeps its listing too;
// the save that follows says which file and why.
bool DatosReemplazables(const QString& path);

// Saves the element under the title in txtTitulo in the tab layout, lets
// pending events run once and, when "CapturaPantallas" is exactly "Si",
// captures the window. A title the rule above refuses, or a stored text
// holding characters Windows-1252 lacks, writes nothing; a
// failed write leaves the old file as it was. Either way a message names
// the file and the reason, and the window keeps its entries. False when
// nothing was written.
bool GrabaElemento(platform::Form& form);
// The same without the message: the failure is returned to the caller.
Grabacion GuardaElemento(platform::Form& form);
// The message of a failed save.
void InformaGrabacion(const Grabacion& fallo);
// While one lives (the converter driving a window), failed writes of
// element and project files are not told in a message of their own: the
// converter names every file it left in its completion message. It is the
// one switch for a conversion under way: an element window's main button
// also leaves the element as it was on "Retry" of its error report then.
class EscriturasCalladas {
public:
    EscriturasCalladas();
    ~EscriturasCalladas();
    EscriturasCalladas(const EscriturasCalladas&) = delete;
    EscriturasCalladas& operator=(const EscriturasCalladas&) = delete;
    static bool activas();

private:
    bool previas_;
};
// Runs a step that writes files (a listing, the element, a catalogue): a
// write that fails inside it is noted in `fallo` (the file and why) instead
// of reaching the caller's trap; any other error raises as before. Nothing
// runs once `fallo` holds a failure.
void EscribeAnotando(Grabacion& fallo, const std::function<void()>& paso);

// Whether the element data file at `path` is already in the tab layout of
// this version (its first line is the tag line). A missing or unreadable
// file is not.
bool ElementoConvertido(const QString& path);

// Loads the element of that title (either layout) and then its listing.
// When there is no data file of that title, empties `title` and changes
// nothing. Only LoadStatus::Loaded is a complete load.
LoadStatus LeeElemento(platform::Form& form, QString& title);

// Loads "<title>.l<CC>" into RichTextBox1 (errors raise RunError).
void LeeListado(platform::Form& form, const QString& title);

// Deletes the element after the user's confirmation: the listing fragment,
// then the data file, go to the recycle bin, and List1 is refilled. True
// when the listing fragment went to the bin.
bool BorraElemento(platform::Form& form, const QString& title);

// Fills `list` with the name of every file "*.<extension>" of the folder,
// less the point and the extension, sorted without regard to case, and
// selects the first entry equal to `title` (its Click runs).
void LlenaLista(const QString& folder, const QString& extension, platform::ListBox& list, QString title);

// Fills the main window's list of the project's contents: for each element
// type that has data files, its display name, then " · " and each title
// ("DESCR" and "DATOS" shown as messages 178 and 179).
void LlenaContenido(const QString& folder, platform::ListBox& list);

} // namespace core
