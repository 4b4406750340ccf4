#pragma once
// The two information boxes of the building-data window and the steel and
// timber element windows: the table of use categories of the building code,
// and the timber box on strength and service classes. Both are message
// boxes with the question icon; neither changes any data.
//
// Windows with the use-category button call MuestraCategoriasUso() from its
// click: the building-data window, the steel column and the steel-profile
// floor with TextosCategoria::Propios (the ten built-in texts first replace
// messages 1036..1045 for the rest of the run), the steel beam with
// TextosCategoria::Idioma (the language's messages as they stand). Windows
// with the timber button call MuestraClasesMadera(). The steel and timber
// windows wire both through steel_timber/AceroMadera.h.
namespace building {

enum class TextosCategoria { Idioma, Propios };

// Message 1036, then 1037 .. 1045 each after a line break; no title of its own.
void MuestraCategoriasUso(TextosCategoria textos);

// Messages 696 .. 699 each followed by a line break, an empty line, then
// 700 .. 703 between line breaks; title message 704.
void MuestraClasesMadera();

} // namespace building
