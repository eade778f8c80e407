#include "systems/demandaACS.h"

#include "core/CamposSistemas.h"

#include <optional>
#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "model/Edificio.h"
#include "systems/Localidad.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

namespace {

// The mean mains water of the project's climate year, the water the simulation heats
// (day by day); "no value" without a climate to compute it from. The catalogue's
// placeholder column is never taken for it.
float temperaturaRed() {
  const std::optional<float> red = localidad::TemperaturaRedMedia();
  return red ? *red : demandaACS::kSinLocalidad;
}

}  // namespace

demandaACS::demandaACS(std::string n) : Contenedor(std::move(n)) {
  conACSDiario = ConsumoPorDefecto();
  Tred = temperaturaRed();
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
    AsignaCampo(conACSDiario, estado, texto, "DemandaACS", "conACSDiario", 0.0f);
  } else if (clave == "multiplicador") {
    AsignaReal(multiplicador, estado, valor, float(campossistemas::Multiplicador().minimo),
               float(campossistemas::Multiplicador().maximo), 3.0f);
  } else if (clave == "TUso") {
    AsignaCampo(TUso, estado, valor, "DemandaACS", "TUso", 45.0f);
  } else if (clave == "Tred" || clave == "TredLibre") {
    // A file's or the form's value is checked as a mains temperature and not taken: the
    // simulation heats the water from the climate year.
    float leida = 0.0f;
    if (clave == "TredLibre") AsignaCampo(leida, estado, valor, "DemandaACS", "TRed", 15.0f);
    Tred = temperaturaRed();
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
    valor = ConTemperaturaRed() ? textosnumero::Fijo(Tred, 1) : std::string();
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
  else if (clave == "Tred" && ConTemperaturaRed())
    valor = Tred;
}

bool demandaACS::ConTemperaturaRed() {
  // The project's locality or its climate may have changed since the last look.
  Tred = temperaturaRed();
  return Tred != kSinLocalidad;
}

void demandaACS::EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) {
  pugi::xml_node e = xmlsistemas::NodoPrimero(padre, "DemandaACS", ((prefijo ? "dem_" : "") + nombre));
  xmlsistemas::AnadeValor(e, "perfilDiario", perfilDiario);
  xmlsistemas::AnadeValor(e, "conACSDiario", textosnumero::Corto(conACSDiario));
  xmlsistemas::AnadeValor(e, "multiplicador", textosnumero::Corto(multiplicador));
  xmlsistemas::AnadeValor(e, "TUso", textosnumero::Corto(TUso));
  // The temperature the simulation uses, or none at all: never a placeholder as data.
  if (ConTemperaturaRed()) xmlsistemas::AnadeValor(e, "TRed", textosnumero::Corto(Tred));
}

void demandaACS::EscribeXML(pugi::xml_node& padre) { EscribeXMLElemento(padre, false); }

std::int64_t demandaACS::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  const std::string red = ConTemperaturaRed() ? textosnumero::Fijo(Tred, 5) : std::string();
  return bd.inserta("demandaACS", {"conACSDiario", "multiplicador", "TUso", "Tred", "perfilDiario", "nombre"},
                    {textosnumero::Fijo(conACSDiario, 5), textosnumero::Fijo(multiplicador, 5),
                     textosnumero::Fijo(TUso, 5), red, perfilDiario, nombre});
}
