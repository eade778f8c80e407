/*
 * Pairs the two lists of a one-variable table by position to form its rows. DameFila and the
 * report stop at the shorter list, while EscribeXML writes both lists whole, so unpaired entries
 * survive in the element. LeeXML reports such a difference but keeps the values.
 */
#include "systems/factors/TablasTip1.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/AvisoCarga.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

// With 5 independent and 3 dependent values there are 3 rows; the last two independent values have
// no row.
int TablasTip1::DameNumeroFilas() const { return static_cast<int>(std::min(valoresVI[0].size(), valoresVD.size())); }

ListaCadenas TablasTip1::DameFila(int i) const {
  if (i < 0 || i >= DameNumeroFilas()) return {};
  return {valoresVI[0][static_cast<size_t>(i)], valoresVD[static_cast<size_t>(i)]};
}

void TablasTip1::Copia(ObjetoBase* otro) {
  if (!otro) return;
  // Starts from the current name so that a source that does not answer the key leaves it
  // unchanged. The values and limits are not copied here; CopiaDatos does that.
  std::string completo = nombreCompleto;
  otro->DamePropiedad("Nombre completo", completo);
  nombreCompleto = completo;
  FactCorreccion::Copia(otro);
}

void TablasTip1::EscribeXML(pugi::xml_node& padre) {
  pugi::xml_node nodo = EscribeCabecera(padre);
  xmlsistemas::AnadeValor(nodo, "Modificado", textosnumero::Logico(Modificado));
  xmlsistemas::AnadeValor(nodo, "nombreVI_1", nombreVI[0]);
  xmlsistemas::AnadeValor(nodo, "minVI_1", textosnumero::Corto(minVI[0]));
  xmlsistemas::AnadeValor(nodo, "maxVI_1", textosnumero::Corto(maxVI[0]));
  xmlsistemas::AnadeValor(nodo, "valoresVI_1", xmlsistemas::Une(valoresVI[0], false));
  xmlsistemas::AnadeValor(nodo, "valoresVD", xmlsistemas::Une(valoresVD, false));
}

// Hides the base reader, which is not virtual: a call through a TablaFactor reference would read
// the lists without this length check.
void TablasTip1::LeeXML(const pugi::xml_node& nodo) {
  TablaFactor::LeeXML(nodo);
  // The sizes are those of the whole lists after appending, so values held before the read count
  // as well.
  if (valoresVI[0].size() != valoresVD.size())
    AvisoCarga::AnadeError(kTipo, "tabla '" + nombre + "': " + std::to_string(valoresVI[0].size()) +
                                      " valores de la variable y " + std::to_string(valoresVD.size()) +
                                      " del factor; se toman las filas completas");
}

std::int64_t TablasTip1::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  // Values match columns by position, so both lists must change together. The row holds the name
  // and limits but none of the table's values; the parent id is ignored.
  return InsertaFila(bd, "TablasTip1", {"nombre", "MinVarInd1", "MaxVarInd1", "nomVariable1", "Modificado", "Usado"},
                     {nombre, Fijo(minVI[0], 5), Fijo(maxVI[0], 5), nombreVI[0], textosnumero::LogicoSQL(Modificado),
                      textosnumero::LogicoSQL(usado)});
}

void TablasTip1::ImprimePropiedadesPDF(InformeSistemas& informe) {
  if (!Modificado) return;
  ImprimeCabeceraPDF(informe, "Definicion del factor de corrección: Tabla tipo 1");
  informe.EscribeFilaTabla({"Vi1", "Valor"}, {"0.5", "0.5"}, {"Black", "Black"});
  for (int i = 0; i < DameNumeroFilas(); ++i) informe.EscribeFilaTabla(DameFila(i), {"0.5", "0.5"}, {"Normal", "Normal"});
  informe.BajaLinea();
}
