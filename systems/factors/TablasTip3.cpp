/*
 * Writes a three-variable table as a project element, a database row and a report made of one grid
 * per value of variable 1. In each grid variable 2 runs across and variable 3 down, and Posicion
 * finds every cell in the flat list of dependent values. That order must match the one in which
 * the values were added.
 */
#include "systems/factors/TablasTip3.h"

#include <pugixml.hpp>

#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

// Only the group is answered here; the base handles the other keys and leaves valor alone for
// those it does not know.
void TablasTip3::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "grupo") valor = grupo;
  else TablaFactor::DamePropiedad(clave, valor);
}

void TablasTip3::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node nodo = EscribeCabecera(padre);
  // All names come first, then the limits, then the lists. LeeXML finds children by name, so it
  // does not depend on this order.
  for (size_t k = 0; k < 3; ++k) xmlsistemas::AnadeValor(nodo, "nombreVI_" + std::to_string(k + 1), nombreVI[k]);
  for (size_t k = 0; k < 3; ++k) {
    xmlsistemas::AnadeValor(nodo, "minVI_" + std::to_string(k + 1), textosnumero::Corto(minVI[k]));
    xmlsistemas::AnadeValor(nodo, "maxVI_" + std::to_string(k + 1), textosnumero::Corto(maxVI[k]));
  }
  for (size_t k = 0; k < 3; ++k)
    xmlsistemas::AnadeValor(nodo, "valoresVI_" + std::to_string(k + 1), xmlsistemas::Une(valoresVI[k], false));
  xmlsistemas::AnadeValor(nodo, "valoresVD", xmlsistemas::Une(valoresVD, false));
  xmlsistemas::AnadeValor(nodo, "Modificado", textosnumero::Logico(Modificado));
}

std::int64_t TablasTip3::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // Columns and values pair by position, limits first and the name last. The value lists are not
  // part of the row.
  return InsertaFila(bd, "TablasTip3",
                     {"MinVarInd1", "MaxVarInd1", "MinVarInd2", "MaxVarInd2", "MinVarInd3", "MaxVarInd3",
                      "nomVariable1", "nomVariable2", "nomVariable3", "Modificado", "Usado", "nombre"},
                     {Fijo(minVI[0], 5), Fijo(maxVI[0], 5), Fijo(minVI[1], 5), Fijo(maxVI[1], 5), Fijo(minVI[2], 5),
                      Fijo(maxVI[2], 5), nombreVI[0], nombreVI[1], nombreVI[2], textosnumero::LogicoSQL(Modificado),
                      textosnumero::LogicoSQL(usado), nombre});
}

void TablasTip3::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (!Modificado) return;
  ImprimeCabeceraPDF(informe, "Definicion del factor de corrección: Tabla tipo 3");
  const size_t n2 = valoresVI[1].size(), n3 = valoresVI[2].size();
  // The label column plus one per value of variable 2: n2 = 3 gives w = 0.25, so the two-cell rows
  // split into 0.25 and 0.75. An empty list gives w = 1 and no division by zero.
  const float w = 1.0f / static_cast<float>(n2 + 1);
  const ListaCadenas dos{Fijo(w, 4), Fijo(1 - w, 5)};
  // Declared outside the slices so that an incomplete table is noted once and not for each grid.
  bool avisado = false;
  for (size_t i1 = 0; i1 < valoresVI[0].size(); ++i1) {
    informe.EscribeFilaTabla({"Vi1", valoresVI[0][i1]}, dos, {"Black", "Normal"});
    informe.EscribeFilaTabla({"", "Vi3"}, dos, {"Black", "Black"});
    ListaCadenas cabecera{"Vi2"};
    cabecera.insert(cabecera.end(), valoresVI[1].begin(), valoresVI[1].end());
    informe.EscribeFilaTabla(cabecera, ListaCadenas(n2 + 1, Fijo(w, 3)), ListaCadenas(n2 + 1, "Black"));
    for (size_t i3 = 0; i3 < n3; ++i3) {
      ListaCadenas fila{valoresVI[2][i3]}, estilos{"Black"};
      // An incomplete table prints empty cells.
      for (size_t i2 = 0; i2 < n2; ++i2) {
        // With n2 = 4 and n3 = 3, the cell i1 = 1, i2 = 2, i3 = 0 is entry (1 * 3 + 0) * 4 + 2 =
        // 14. Every row has n2 cells even when values run out, which keeps the widths below valid.
        fila.push_back(Celda(valoresVD, Posicion(i1, i2, i3, n2, n3), avisado));
        estilos.push_back("Normal");
      }
      informe.EscribeFilaTabla(fila, ListaCadenas(n2 + 1, Fijo(w, 3)), estilos);
    }
    // Separates the slices; the call after the loop adds one more line break after the last one.
    informe.BajaLinea();
  }
  informe.BajaLinea();
}
