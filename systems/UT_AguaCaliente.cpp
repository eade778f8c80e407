#include "systems/UT_AguaCaliente.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

UT_AguaCaliente::UT_AguaCaliente(std::string n) : UnidadesTerminales(std::move(n)) {
  grupo = "U.T. De Agua Caliente";
  tipo = kTipo;
}

void UT_AguaCaliente::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "capNom")
    AsignaCampo(capNom, estado, valor, "UT_AguaCaliente", "capNom", 4.0f);
  else if (clave == "dtTermostato")
    AsignaCampo(dtTermostato, estado, valor, "UT_AguaCaliente", "dtTermostato", 1.0f);
  else if (clave == "Zona")
    Zona = valor;
  else if (clave == "multiplicador")
    AsignaCampo(multiplicador, estado, valor, "UT_AguaCaliente", "multiplicador", 1);
}

void UT_AguaCaliente::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "dtTermostato")
    valor = Fijo(dtTermostato, 1);
  else if (clave == "capNom")
    valor = Fijo(capNom, 1);
  else if (clave == "Zona")
    valor = Zona;
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else
    valor.clear();
}

void UT_AguaCaliente::DamePropiedad(const std::string& clave, float& valor) {
  if (clave == "capNom")
    valor = capNom;
  else if (clave == "dtTermostato")
    valor = dtTermostato;
}

void UT_AguaCaliente::DameTextoCopia(const std::string& clave, std::string& texto) {
  if (clave == "capNom")
    texto = textosnumero::General(capNom);
  else if (clave == "dtTermostato")
    texto = textosnumero::General(dtTermostato);
  else
    DamePropiedad(clave, texto);
}

void UT_AguaCaliente::EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) {
  EscribeElemento(padre, prefijo, "UT_AguaCaliente", {{"capNom", capNom}, {"dtTermostato", dtTermostato}});
}

void UT_AguaCaliente::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  Lee(nombreElemento, elemento, {{"capNom", "capNom"}, {"dtTermostato", "dtTermostato"}, {"zona", "Zona"}});
}

std::string UT_AguaCaliente::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return Copia(fuente, nombreNuevo, kTipo, {"capNom", "dtTermostato", "multiplicador"});
}

std::int64_t UT_AguaCaliente::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFila(bd, "UT_AguaCaliente", {"capNom", "dtTermostato"}, {Fijo(capNom, 5), Fijo(dtTermostato, 5)});
}

void UT_AguaCaliente::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasCabecera(documento);
  Grupo(documento, {"Capacidad o potencia máxima (kW)"}, capNom);
  documento.BajaLinea();
}
