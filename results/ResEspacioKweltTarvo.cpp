/*
 * Reads one space's results from a stream and hands them out by name. The object block fills the
 * area, O and the components; a reference block goes into P or M, or is skipped, and each of these
 * readers sets nComponentesReferencia, so the last one run decides it. The text export uses only O
 * and the components.
 */
#include "results/ResEspacioKweltTarvo.h"

#include <istream>
#include <utility>

#include "results/LectorResultadosTarvo.h"

ResEspacioKweltTarvo::ResEspacioKweltTarvo(std::string n) : Contenedor(std::move(n)) { tipo = 2; }

void ResEspacioKweltTarvo::DamePropiedad(const std::string& p, float& v) {
  // The last concept is the total row.
  constexpr size_t total = ConceptosTarvo::kConceptos - 1;
  if (p == "Calefacción O") v = O.calNeto[total];
  else if (p == "Refrigeración O") v = O.refNeto[total];
  else if (p == "Calefacción P") v = P.calNeto[total];
  else if (p == "Refrigeración P") v = P.refNeto[total];
  else if (p == "Calefacción M") v = M.calNeto[total];
  else if (p == "Refrigeración M") v = M.refNeto[total];
  else if (p == "Area") v = area;
  else v = 0.0f;
}

// Any other name leaves v untouched, unlike the float overload, which sets 0.
void ResEspacioKweltTarvo::DamePropiedad(const std::string& p, int& v) {
  if (p == "Componentes") v = componentes.nComponentes;
}

void ResEspacioKweltTarvo::LeeBloqueObjeto(std::istream& entrada) {
  // The reads follow the order of the block; each starts where the one before stopped.
  lectorrestarvo::LeeReal(entrada, area);
  lectorrestarvo::SaltaLinea(entrada);  // the concepts' header
  O.LeeConceptos(entrada);
  componentes.LeeComponentes(entrada);
}

void ResEspacioKweltTarvo::LeeBloqueReferenciaP(std::istream& entrada) {
  nComponentesReferencia = balancetarvo::LeeReferencia(entrada, P);
}

void ResEspacioKweltTarvo::LeeBloqueReferenciaM(std::istream& entrada) {
  nComponentesReferencia = balancetarvo::LeeReferencia(entrada, M);
}

void ResEspacioKweltTarvo::LeeBloqueReferencia(std::istream& entrada) {
  nComponentesReferencia = lectorrestarvo::SaltaBloqueEspacio(entrada);
}

bool ResEspacioKweltTarvo::ExportaTexto() { return balancetarvo::ExportaTexto(nombre, O, componentes); }
