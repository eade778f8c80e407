/*
 * Passes the cells of each material, enclosure, glazing and frame row to the matching Anota method
 * of the document; for enclosures only the row goes on, without its materials and thicknesses.
 */
#include "reports/ComprobacionLibreria.h"

#include "reports/DocumentoPDFTarvo.h"

void ComprobacionLibreria::EscribeTablaMateriales(const ListaCadenas& celdas) { documento_.AnotaMaterial(celdas); }

void ComprobacionLibreria::EscribeTablaCerramientos(const ListaCadenas& fila, const ListaCadenas&,
                                                    const ListaCadenas&) {
  documento_.AnotaCerramiento(fila);
}

void ComprobacionLibreria::EscribeTablaVidrios(const ListaCadenas& celdas) { documento_.AnotaVidrio(celdas); }

void ComprobacionLibreria::EscribeTablaMarcos(const ListaCadenas& celdas) { documento_.AnotaMarco(celdas); }
