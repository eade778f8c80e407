#include "systems/UnidadesTerminales.h"

#include <pugixml.hpp>
#include <utility>

#include "core/BaseDatosSQLite.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/SistemaBase.h"
#include "systems/UsoSistemas.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/Equipos.h"
#include "systems/equipment/TextosNumero.h"

UnidadesTerminales::UnidadesTerminales(std::string n) : Contenedor(n), nombreUnidad(std::move(n)) {}

UnidadesTerminales::~UnidadesTerminales() = default;

std::string UnidadesTerminales::QuitaComillas(std::string texto) { return Equipos::QuitaComillas(std::move(texto)); }

std::string UnidadesTerminales::CambiaComaPorPunto(const std::string& texto) {
  return textosnumero::ComaAPunto(texto);
}

bool UnidadesTerminales::Valida() { return usos::UnidadTerminalUsadaPorSistema(nombre); }

bool UnidadesTerminales::TieneCalefaccion() { return false; }
bool UnidadesTerminales::TieneRefrigeracion() { return false; }

std::int64_t UnidadesTerminales::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFila(bd, "UnidadesTerminales", {}, {});
}

void UnidadesTerminales::EscribeElemento(pugi::xml_node& padre, bool prefijo, const char* clase,
                                         std::initializer_list<Valor> valores) {
  const int repeticiones = SistemaBase::RepeticionesZona(Zona);
  pugi::xml_node e = xmlsistemas::NodoPrimero(padre, clase, ((prefijo ? "UT_" : "") + nombreUnidad));
  xmlsistemas::AnadeValor(e, "zona", "\"" + Zona + "\"");
  for (const Valor& v : valores) xmlsistemas::AnadeValor(e, v.etiqueta, textosnumero::Corto(v.valor));
  xmlsistemas::AnadeValor(e, "multiplicador", std::to_string(repeticiones));
}

void UnidadesTerminales::Lee(const std::string& nombreElemento, const pugi::xml_node& elemento,
                             std::initializer_list<Lectura> lecturas) {
  nombre = nombreUnidad = nombreElemento;
  for (const Lectura& l : lecturas) {
    const pugi::xml_node hijo = elemento.child(l.etiqueta);
    if (!hijo) continue;
    const std::string texto = hijo.child_value();
    PonPropiedad(l.clave, std::string(l.etiqueta) == "zona" ? QuitaComillas(texto) : texto);
  }
  if (const pugi::xml_node m = elemento.child("multiplicador")) {
    int estado = 0;
    AsignaCampo(multiplicador, estado, m.child_value(), "UT_AguaCaliente", "multiplicador", 1);
  }
}

std::string UnidadesTerminales::Copia(ObjetoBase* fuente, bool nombreNuevo, int tipoHijo,
                                      std::initializer_list<const char*> claves) {
  auto* origen = dynamic_cast<UnidadesTerminales*>(fuente);
  if (!origen) return std::string();
  bdUnidadesTerminales* proyecto = bdUnidadesTerminales::DameInstancia(catalogos::kPrograma);
  const std::string creado = nombreNuevo ? proyecto->CreaHijo(origen->nombre, tipoHijo)
                                         : proyecto->CreaHijoConNombre(origen->nombre, tipoHijo, false);
  ObjetoBase* copia = SistemaBase::BuscaEn(proyecto, creado);
  if (!copia) return std::string();
  for (const char* clave : claves) {
    std::string texto;
    origen->DameTextoCopia(clave, texto);
    copia->PonPropiedad(clave, texto);
  }
  return copia->nombre;
}

std::int64_t UnidadesTerminales::InsertaFila(BaseDatosSQLite& bd, const std::string& tabla,
                                             std::vector<std::string> columnas, std::vector<std::string> valores) {
  for (const char* c : {"nombre", "Zona", "multiplicador"}) columnas.emplace_back(c);
  for (std::string v : {nombre.str(), Zona, std::to_string(multiplicador)}) valores.push_back(std::move(v));
  return bd.inserta(tabla, columnas, valores);
}

void UnidadesTerminales::FilasCabecera(InformeSistemas& documento) {
  for (auto [etiqueta, valor] : {std::pair{"Nombre", nombre.str()}, std::pair{"Tipo", grupo}, std::pair{"Zona abastecida", Zona}})
    documento.EscribeFilaTabla({etiqueta, valor}, {"0.4", "0.6"}, {"Black", "Normal"});
  documento.DibujaLineaHorizontal();
}

void UnidadesTerminales::Grupo(InformeSistemas& documento, std::initializer_list<const char*> lineas, float valor) {
  bool primera = true;
  for (const char* linea : lineas) {
    if (primera)
      documento.EscribeFilaTablaPequena({linea, textosnumero::Fijo(valor, 2)}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
    else
      documento.EscribeFilaTablaPequena({linea}, {"0.4"}, {"Black"}, 0.75f);
    primera = false;
  }
  documento.DibujaLineaHorizontal();
}

void UnidadesTerminales::FilaNormal(InformeSistemas& documento, const char* etiqueta, float valor) {
  documento.EscribeFilaTabla({etiqueta, textosnumero::Fijo(valor, 2)}, {"0.4", "0.6"}, {"Black", "Normal"});
}
