#pragma once
// The listing fragment of the project description: Descripcion.lCE in the
// open project's folder, built from DESCR.~CE so that the listing window
// merges the description like any element's fragment.
namespace shell {

// Writes the fragment of the open project (core::Obra.RutaObra). The old
// fragment is replaced only by a complete new one. A missing description or
// a failed write goes to the error report under "Menu_DescripcionRtf";
// "Retry" leaves the routine, the old fragment intact.
void DescripcionRtf();

} // namespace shell
