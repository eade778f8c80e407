/*
 * Fills one space's balance from the results stream and answers its name and component count on
 * request. Reading is sequential: the object block gives its concepts before its components, so
 * the two reads must stay in that order.
 */
#include "results/ResEspacioTarvo.h"

#include <istream>
#include <utility>

#include "results/LectorResultadosTarvo.h"

ResEspacioTarvo::ResEspacioTarvo(std::string n) : Contenedor(std::move(n)) { tipo = 2; }

void ResEspacioTarvo::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
}

void ResEspacioTarvo::DamePropiedad(const std::string& p, int& v) {
  if (p == "Componentes") v = componentes.nComponentes;
}

void ResEspacioTarvo::LeeBloqueObjeto(std::istream& entrada) {
  lectorrestarvo::SaltaLineas(entrada, 2);  // the area and the concepts' header
  balance.LeeConceptos(entrada);
  componentes.LeeComponentes(entrada);
}

void ResEspacioTarvo::LeeBloqueReferencia(std::istream& entrada) {
  // Only the component count found while skipping is kept.
  nComponentesReferencia = lectorrestarvo::SaltaBloqueEspacio(entrada);
}

bool ResEspacioTarvo::ExportaTexto() { return balancetarvo::ExportaTexto(nombre, balance, componentes); }
