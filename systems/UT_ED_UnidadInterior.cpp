#include "systems/UT_ED_UnidadInterior.h"

#include <pugixml.hpp>
#include <utility>

#include "systems/InformeSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::Fijo;

UT_ED_UnidadInterior::UT_ED_UnidadInterior(std::string n)
    : UnidadesTerminales(std::move(n)), capSenRefNom(0.65f * capTotRefNom), vImpulsionNom(300.0f * capTotRefNom) {
  grupo = "U.T. Unidad Interior";
  tipo = kTipo;
}

float* UT_ED_UnidadInterior::Real(const std::string& clave) {
  if (clave == "capTotRefNom") return &capTotRefNom;
  if (clave == "capSenRefNom") return &capSenRefNom;
  if (clave == "capCalNom") return &capCalNom;
  if (clave == "vImpulsionNom") return &vImpulsionNom;
  if (clave == "vVentilacion") return &vVentilacion;
  if (clave == "dtTermostato") return &dtTermostato;
  return nullptr;
}

void UT_ED_UnidadInterior::PonPropiedad(const std::string& clave, const std::string& valor) {
  int estado = 0;
  if (clave == "capTotRefNom")
    AsignaCampo(capTotRefNom, estado, valor, "UT_ED_UnidadInterior", "capTotRefNom", 4.0f);
  else if (clave == "capSenRefNom")
    AsignaCampo(capSenRefNom, estado, valor, "UT_ED_UnidadInterior", "capSenRefNom", 0.65f * capTotRefNom);
  else if (clave == "Zona")
    Zona = valor;
  else if (clave == "capCalNom")
    AsignaCampo(capCalNom, estado, valor, "UT_ED_UnidadInterior", "capCalNom", 4.0f);
  else if (clave == "vImpulsionNom")
    AsignaCampo(vImpulsionNom, estado, valor, "UT_ED_UnidadInterior", "vImpulsionNom", 300.0f * capTotRefNom);
  else if (clave == "vVentilacion")
    AsignaReal(vVentilacion, estado, valor, 0.0f, vImpulsionNom, 0.0f);
  else if (clave == "dtTermostato")
    AsignaCampo(dtTermostato, estado, valor, "UT_ED_UnidadInterior", "dtTermostato", 1.0f);
  else if (clave == "multiplicador")
    AsignaCampo(multiplicador, estado, valor, "UT_ED_UnidadInterior", "multiplicador", 1);
}

void UT_ED_UnidadInterior::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "Zona")
    valor = Zona;
  else if (clave == "multiplicador")
    valor = std::to_string(multiplicador);
  else if (const float* r = Real(clave))
    valor = Fijo(*r, clave == "capSenRefNom" ? 4 : 1);
  else
    valor.clear();
}

void UT_ED_UnidadInterior::DameTextoCopia(const std::string& clave, std::string& texto) {
  if (const float* r = Real(clave))
    texto = textosnumero::General(*r);
  else
    DamePropiedad(clave, texto);
}

void UT_ED_UnidadInterior::EscribeXMLElemento(pugi::xml_node& padre, bool prefijo) {
  EscribeElemento(padre, prefijo, "UT_ED_UnidadInterior",
                  {{"capTotRefNom", capTotRefNom}, {"capSenRefNom", capSenRefNom}, {"capCalNom", capCalNom},
                   {"vImpulsionNom", vImpulsionNom}, {"vVentilacion", vVentilacion}, {"dtTermostato", dtTermostato}});
}

void UT_ED_UnidadInterior::LeeXML(const std::string& nombreElemento, const pugi::xml_node& elemento) {
  Lee(nombreElemento, elemento,
      {{"vImpulsionNom", "vImpulsionNom"}, {"zona", "Zona"}, {"capTotRefNom", "capTotRefNom"},
       {"capSenRefNom", "capSenRefNom"}, {"capCalNom", "capCalNom"}, {"vVentilacion", "vVentilacion"},
       {"dtTermostato", "dtTermostato"}});
}

std::string UT_ED_UnidadInterior::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return Copia(fuente, nombreNuevo, kTipo,
               {"capTotRefNom", "capSenRefNom", "capCalNom", "vImpulsionNom", "vVentilacion", "dtTermostato",
                "multiplicador"});
}

std::int64_t UT_ED_UnidadInterior::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFila(bd, "UT_ED_UnidadInterior",
                     {"capTotRefNom", "capSenRefNom", "capCalNom", "vImpulsionNom", "vVentilacion", "dtTermostato"},
                     {Fijo(capTotRefNom, 5), Fijo(capSenRefNom, 5), Fijo(capCalNom, 5), Fijo(vImpulsionNom, 5),
                      Fijo(vVentilacion, 5), Fijo(dtTermostato, 5)});
}

void UT_ED_UnidadInterior::ImprimePropiedadesPDF(InformeSistemas& documento) {
  FilasCabecera(documento);
  Grupo(documento, {"Capacidad total máxima", "de refrigeración en", "condiciones nominales (kW)"}, capTotRefNom);
  Grupo(documento, {"Capacidad sensible máxima de ", "refrigeración condiciones nominales (kW)"}, capSenRefNom);
  Grupo(documento, {"Capacidad calorífica máxima ", "en condiciones nominales (kW)"}, capCalNom);
  Grupo(documento, {"Caudal nominal de", "aire impulsado por", "la unidad interior (m³/h)"}, vImpulsionNom);
  Grupo(documento, {"Caudal de aire exterior", "impulsado por la", "unidad interior (m³/h)"}, vVentilacion);
  FilaNormal(documento, "Ancho de banda del termostato (°C)", dtTermostato);
  documento.BajaLinea();
}
