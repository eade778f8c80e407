/*
 * Writes a two-variable table as a project element, a database row and a report grid. The grid has
 * variable 1 across and variable 2 down, and cuts the flat list of dependent values into one run
 * per value of variable 2. That list is expected to hold N1 * N2 entries, but the grid also copes
 * with other lengths.
 */
#include "systems/factors/TablasTip2.h"

#include <pugixml.hpp>

#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

void TablasTip2::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node nodo = EscribeCabecera(padre);
  xmlsistemas::AnadeValor(nodo, "nombreVI_1", nombreVI[0]);
  xmlsistemas::AnadeValor(nodo, "nombreVI_2", nombreVI[1]);
  xmlsistemas::AnadeValor(nodo, "minVI_1", textosnumero::Corto(minVI[0]));
  xmlsistemas::AnadeValor(nodo, "maxVI_1", textosnumero::Corto(maxVI[0]));
  xmlsistemas::AnadeValor(nodo, "minVI_2", textosnumero::Corto(minVI[1]));
  xmlsistemas::AnadeValor(nodo, "maxVI_2", textosnumero::Corto(maxVI[1]));
  xmlsistemas::AnadeValor(nodo, "valoresVI_1", xmlsistemas::Une(valoresVI[0], false));
  xmlsistemas::AnadeValor(nodo, "valoresVI_2", xmlsistemas::Une(valoresVI[1], false));
  xmlsistemas::AnadeValor(nodo, "valoresVD", xmlsistemas::Une(valoresVD, false));
  xmlsistemas::AnadeValor(nodo, "Modificado", textosnumero::Logico(Modificado));
}

// Stores names, limits and marks only, not the value lists. Each value stands at the position of
// its column, so a new column needs its value at the same place.
std::int64_t TablasTip2::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFila(bd, "TablasTip2",
                     {"MinVarInd1", "MaxVarInd1", "MinVarInd2", "MaxVarInd2", "nomVariable1", "nomVariable2",
                      "Modificado", "Usado", "nombre"},
                     {Fijo(minVI[0], 5), Fijo(maxVI[0], 5), Fijo(minVI[1], 5), Fijo(maxVI[1], 5), nombreVI[0],
                      nombreVI[1], textosnumero::LogicoSQL(Modificado), textosnumero::LogicoSQL(usado), nombre});
}

void TablasTip2::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (!Modificado) return;
  ImprimeCabeceraPDF(informe, "Definicion del factor de corrección: Tabla tipo 2");
  const size_t n1 = valoresVI[0].size(), n2 = valoresVI[1].size();
  // One column for the variable 2 labels plus one per value of variable 1: with n1 = 4, w is 0.2
  // and the top row splits into 0.2 and 0.8. The + 1 also avoids a division by zero when the list
  // is empty.
  const float w = 1.0f / static_cast<float>(n1 + 1);
  informe.EscribeFilaTabla({"", "Vi1"}, {Fijo(w, 4), Fijo(1 - w, 5)}, {"Black", "Black"});
  const ListaCadenas anchos(n1 + 1, Fijo(w, 3));
  ListaCadenas cabecera{"Vi2"};
  cabecera.insert(cabecera.end(), valoresVI[0].begin(), valoresVI[0].end());
  informe.EscribeFilaTabla(cabecera, anchos, ListaCadenas(n1 + 1, "Black"));
  // Each row shows its share of the dependent values: a short list shows short rows.
  const size_t m = n2 ? valoresVD.size() / n2 : 0;
  // Shared by every row, so a short read is noted once for the whole report.
  bool avisado = false;
  for (size_t j = 0; j < n2; ++j) {
    ListaCadenas fila{valoresVI[1][j]}, estilos{"Black"};
    // Multiplying before dividing spreads an uneven list over the rows. With n2 = 3, 12 values
    // give m = 4 and starts 0, 4, 8, the same as j * N1; 11 values give m = 3 and starts 0, 3, 7.
    // The loop does not run when n2 is 0, so the division is defined.
    const size_t primero = valoresVD.size() * j / n2;
    for (size_t k = 0; k < m; ++k) {
      fila.push_back(Celda(valoresVD, primero + k, avisado));
      estilos.push_back("Normal");
    }
    // The widths follow the row's own length, since m may differ from n1.
    informe.EscribeFilaTabla(fila, ListaCadenas(fila.size(), Fijo(w, 3)), estilos);
  }
  informe.BajaLinea();
}
