#include "systems/demandaACS.h"

#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "model/Edificio.h"
#include "systems/Localidad.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

demandaACS::demandaACS(std::string n) : Contenedor(std::move(n)) {
  conACSDiario = ConsumoPorDefecto();
  Tred = localidad::TemperaturaMedia();
  grupo = "Demanda ACS";
  tipo = kTipo;
}

demandaACS::~demandaACS() = default;

float demandaACS::ConsumoPorDefecto() {
  Edificio* edificio = Edificio::DameInstancia("Edificio");
  const double area = edificio->DameSuperficieHabitable();
  std::string tipoEdificio;
  edificio->DamePropiedad("Tipo edificio", tipoEdificio);
  return static_cast<float>(area * 0.01 * 3.0 * (tipoEdificio == "Unifamiliar" ? 30.0 : 22.0));
}

std::string demandaACS::CambiaComaPorPunto(const std::string& texto) { return textosnumero::ComaAPunto(texto); }

void demandaACS::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;  // the systems keep no state word
  if (clave == "conACSDiario") {
    const std::string texto = valor == "defecto" ? textosnumero::General(ConsumoPorDefecto()) : valor;
    AsignaReal(conACSDiario, estado, texto, 0.0f, 1e16f, 0.0f);
  } else if (clave == "multiplicador") {
    AsignaReal(multiplicador, estado, valor, 1.0f, 1e16f, 3.0f);
  } else if (clave == "TUso") {
    AsignaReal(TUso, estado, valor, 30.0f, 90.0f, 45.0f);
  } else if (clave == "Tred") {
    AsignaReal(Tred, estado, textosnumero::General(localidad::TemperaturaMedia()), 0.0f, 1e16f, 15.0f);
  } else if (clave == "TredLibre") {
    AsignaReal(Tred, estado, valor, 0.0f, 30.0f, localidad::TemperaturaMedia());
  } else if (clave == "perfilDiario") {
    perfilDiario = "1/24";
  }
}

void demandaACS::LeeXML(const pugi::xml_node& elemento) {
  for (const char* clave : {"conACSDiario", "multiplicador", "TUso", "Tred"})
    if (const pugi::xml_node h = elemento.child(clave)) PonPropiedad(clave, h.text().get());
}

void demandaACS::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "conACSDiario")
    valor = textosnumero::Fijo(conACSDiario, 2);
  else if (clave == "multiplicador")
    valor = textosnumero::Fijo(multiplicador, 2);
  else if (clave == "TUso")
    valor = textosnumero::Fijo(TUso, 1);
  else if (clave == "Tred")
    valor = textosnumero::Fijo(Tred, 1);
  else if (clave == "perfilDiario")
    valor = perfilDiario;
  else if (clave == "Nombre")
    valor = nombre;
  else
    valor.clear();
}

void demandaACS::DamePropiedad(const std::string& clave, float& valor) {
  if (clave == "conACSDiario")
    valor = conACSDiario;
  else if (clave == "multiplicador")
    valor = multiplicador;
  else if (clave == "TUso")
    valor = TUso;
  else if (clave == "Tred")
    valor = Tred;
}

void demandaACS::EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) {
  // A demand made before the locality was chosen still holds "no locality": it takes
  // the locality's temperature now, and never reaches a file as -1000.
  if (Tred == kSinLocalidad) Tred = localidad::TemperaturaMedia();
  const float tred = Tred == kSinLocalidad ? 15.0f : Tred;
  pugi::xml_node e = xmlsistemas::NodoPrimero(padre, "DemandaACS", ((prefijo ? "dem_" : "") + nombre));
  xmlsistemas::AnadeValor(e, "perfilDiario", perfilDiario);
  xmlsistemas::AnadeValor(e, "conACSDiario", textosnumero::Corto(conACSDiario));
  xmlsistemas::AnadeValor(e, "multiplicador", textosnumero::Corto(multiplicador));
  xmlsistemas::AnadeValor(e, "TUso", textosnumero::Corto(TUso));
  xmlsistemas::AnadeValor(e, "TRed", textosnumero::Corto(tred));
}

void demandaACS::EscribeXML(pugi::xml_node& padre) { EscribeXMLElemento(padre, false); }

std::int64_t demandaACS::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return bd.inserta("demandaACS", {"conACSDiario", "multiplicador", "TUso", "Tred", "perfilDiario", "nombre"},
                    {textosnumero::Fijo(conACSDiario, 5), textosnumero::Fijo(multiplicador, 5),
                     textosnumero::Fijo(TUso, 5), textosnumero::Fijo(Tred, 5), perfilDiario, nombre});
}
