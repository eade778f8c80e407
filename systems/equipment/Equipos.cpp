/*
 * Gives equipment classes their shared handling of values by key. A class lists its numbers in
 * Reales and its factor names in Roles, and the helpers here loop over both to show, set, copy,
 * write and insert them. Texts from the XML or from another unit are set through the virtual
 * PonPropiedad, so a class can treat a key in its own way. Factors are kept by name in
 * ListaTablas, where the position is the role.
 */
#include "systems/equipment/Equipos.h"

#include "core/CamposSistemas.h"

#include <cmath>

#include "core/BaseDatosSQLite.h"
#include "core/ConfiguracionRegional.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/UsoSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/EquiposDeSistema.h"
#include "systems/equipment/TextosNumero.h"
#include "systems/factors/FactCorreccion.h"

namespace {
// The mark of a role without a factor. ImportaTablas compares it exactly, and the initial group
// text differs from it by a small letter, so the two are not interchangeable.
const char* const kSinDefinir = "Sin Definir";
}

// The base takes its copy of the name before the member moves it away; bases are initialized
// first. Type and group are placeholders that a derived constructor replaces.
Equipos::Equipos(std::string nombre) : Contenedor(nombre), nombreEquipo(std::move(nombre)) {
  tipo = kTipo;
  grupo = "Sin definir";
}

Equipos::~Equipos() = default;

// A position out of range gives an empty text, not the "no factor" mark, so callers may meet
// either.
std::string Equipos::DameTabla(int i) const {
  if (i < 0 || i >= DameNumeroTablas()) return {};
  return ListaTablas[static_cast<size_t>(i)];
}

// Names are stored without quotes, since AnadeRol puts them back when writing. An index out of
// range is ignored.
void Equipos::PonTabla(int i, const std::string& nombreTabla) {
  if (i < 0 || i >= DameNumeroTablas()) return;
  ListaTablas[static_cast<size_t>(i)] = QuitaComillas(nombreTabla);
}

std::string Equipos::QuitaComillas(std::string texto) {
  std::erase(texto, '"');
  return texto;
}

bool Equipos::UsadoPorSistema() { return usos::EquipoUsadoPorSistema(nombre); }

void Equipos::ImportaTablas(const std::string&) {
  // A role without a factor holds the "no factor" mark, which names nothing to import.
  ListaCadenas nombradas;
  for (int i = 0; i < DameNumeroTablas(); ++i)
    if (const std::string t = DameTabla(i); !t.empty() && t != kSinDefinir) nombradas.push_back(t);
  if (nombradas.empty()) return;
  mensajes::muestra("El equipo: " + nombre + " tiene tablas asociadas se importaran estas tablas", "Aviso");
  bdTablas* estandar = bdTablas::DameInstancia(catalogos::kEstandar);
  bdTablas* proyecto = bdTablas::DameInstancia(catalogos::kPrograma);
  for (const std::string& tabla : nombradas) {
    // The cast gives null both when the name is missing and when it belongs to something other
    // than a factor, so one message covers both. The loop then goes on with the next name.
    auto* deLibreria = dynamic_cast<FactCorreccion*>(estandar->BuscaPorNombre(tabla));
    if (!deLibreria) {
      mensajes::muestra("factor de corrección '" + tabla + "' no encontrado", "Aviso");
      continue;
    }
    // A factor the project already has under this name is left alone. It also covers a name used
    // by two roles, once the first pass has brought it in.
    if (proyecto->BuscaPorNombre(tabla)) continue;
    deLibreria->LeeTablaEquipo(deLibreria, false);
  }
}

void Equipos::EscribeXMLNodo(pugi::xml_node&, bool) {}
void Equipos::ImprimePropiedadesPDF(InformeSistemas&) {}
void Equipos::ImprimeEquipoPDF(InformeSistemas&) {}
std::string Equipos::LeeTablaEquipo(ObjetoBase*, bool) { return {}; }

// Replaces the whole list, so calling it again clears the factors already set.
void Equipos::CreaRoles(int numero) { ListaTablas.assign(static_cast<size_t>(numero), kSinDefinir); }

// Compares the text, not the pointers, and gives -1 when the key is no role.
int Equipos::IndiceRol(const std::string& clave, std::span<const char* const> claves) {
  int i = 0;
  for (const char* c : claves) {
    if (clave == c) return i;
    ++i;
  }
  return -1;
}

// For the simulator a unit called Bomba1 is written as EQ_Bomba1; otherwise the name stays as it
// is.
pugi::xml_node Equipos::CreaNodo(pugi::xml_node& padre, const char* clase, bool simulador, bool primero) {
  return xmlsistemas::Nodo(padre, clase, simulador ? "EQ_" + nombreEquipo : nombreEquipo, primero);
}

// Both names have to change together: the nodes are named by nombreEquipo, while the report and
// the SQL rows use nombre.
void Equipos::PonNombres(const std::string& n) {
  nombre = n;
  nombreEquipo = n;
}

std::int64_t Equipos::InsertaFilas(BaseDatosSQLite& bd, const std::string& tabla,
                                   const std::vector<std::string>& columnas,
                                   const std::vector<std::string>& valores) {
  // The unit goes in first because its factor rows need the id. Each role gets a row, in role
  // order and even without a factor, so a unit with eight roles adds nine rows in all.
  const std::int64_t id = bd.inserta(tabla, columnas, valores);
  for (const std::string& factor : ListaTablas)
    bd.inserta(tabla + "Tablas", {"idPadre", "ListaTablas"}, {std::to_string(id), factor});
  return id;
}

std::int64_t Equipos::InsertaFilasReales(BaseDatosSQLite& bd, const std::string& tabla,
                                         const std::string& tipoEnergia) {
  // The two lists are filled in step, as the insertion pairs them by position. Numbers go in with
  // five decimals.
  std::vector<std::string> columnas, valores;
  for (const Real& r : Reales()) {
    columnas.emplace_back(r.clave);
    valores.push_back(textosnumero::Fijo(*r.campo, 5));
  }
  columnas.insert(columnas.end(), {"tipoEnergia", "nombre", "multiplicador"});
  valores.insert(valores.end(), {tipoEnergia, nombre, std::to_string(multiplicador)});
  return InsertaFilas(bd, tabla, columnas, valores);
}

void Equipos::FilaSimple(InformeSistemas& informe, const std::string& titulo, const std::string& valor) {
  informe.EscribeFilaTabla({titulo, valor}, {"0.4", "0.6"}, {"Black", "Normal"});
}

void Equipos::ParFactor(InformeSistemas& informe, const std::string& linea1, const std::string& factor,
                        const std::string& linea2) {
  Bloque(informe, {linea1.c_str(), linea2.c_str()}, factor);
}

// The value stands beside the first line, and the lines after it carry just the title. The factor
// applies to those later lines, the first one being fixed at 1. With no lines nothing is written,
// not even the value.
void Equipos::Bloque(InformeSistemas& informe, std::initializer_list<const char*> lineas, const std::string& valor,
                     float factor) {
  bool primera = true;
  for (const char* linea : lineas) {
    if (primera) informe.EscribeFilaTablaPequena({linea, valor}, {"0.4", "0.6"}, {"Black", "Normal"}, 1.0f);
    else informe.EscribeFilaTablaPequena({linea}, {"0.4"}, {"Black"}, factor);
    primera = false;
  }
}

std::string Equipos::CopiaEnProyecto(ObjetoBase* fuente, bool nombreNuevo, int tipoHijo,
                                     std::initializer_list<const char*> claves) {
  // Gives null for a null source or one that is not equipment, and the result is then an empty
  // name.
  auto* origen = dynamic_cast<Equipos*>(fuente);
  if (!origen) return {};
  bdEquipos* proyecto = bdEquipos::DameInstancia(catalogos::kPrograma);
  const std::string nuevo = nombreNuevo ? proyecto->CreaHijo(origen->nombre, tipoHijo)
                                        : proyecto->CreaHijoConNombre(origen->nombre, tipoHijo, false);
  // Searched by the name the catalogue returned, which need not be that of the source.
  ObjetoBase* copia = proyecto->BuscaPorNombre(nuevo);
  if (!copia) return nuevo;
  for (const char* clave : claves) {
    // A fresh text for each key: one the source does not know leaves it empty, where a shared
    // variable would hand over the value of the key before.
    std::string texto;
    origen->DameTextoCopia(clave, texto);
    copia->PonPropiedad(clave, texto);
  }
  return nuevo;
}

// Reals are taken from the member at full precision, so the decimals chosen for display do not
// alter a copy.
void Equipos::DameTextoCopia(const std::string& clave, std::string& texto) {
  for (const Real& r : Reales())
    if (clave == r.clave) {
      texto = textosnumero::General(*r.campo);
      return;
    }
  DamePropiedad(clave, texto);
}

// The result tells whether the key is known. When it is not, valor keeps what it had.
bool Equipos::DameClave(const std::string& clave, std::string& valor) {
  for (const Real& r : Reales())
    if (clave == r.clave) {
      if (r.decimales == kGeneral) {
        valor = textosnumero::General(*r.campo);
        ConfiguracionRegional::AjustaSeparadorDecimal(valor);
      } else {
        valor = textosnumero::Fijo(*r.campo, r.decimales);
      }
      return true;
    }
  if (const int i = IndiceRol(clave, Roles()); i >= 0) valor = DameTabla(i);
  else if (clave == "multiplicador") valor = std::to_string(multiplicador);
  else return false;
  return true;
}

// True means the key belongs to the unit, not that the text was accepted. The limits are looked up
// by ElementoXML and key, so both must match the names used there. The fallback was computed when
// Reales was called, before this assignment changes the member.
bool Equipos::PonClave(const std::string& clave, const std::string& valor) {
  int estado = 0;  // equipment keeps no state word
  for (const Real& r : Reales())
    if (clave == r.clave) {
      AsignaReal(*r.campo, estado, valor, campossistemas::MinimoReal(ElementoXML(), r.clave),
                 campossistemas::MaximoReal(ElementoXML(), r.clave), r.defecto);
      return true;
    }
  if (const int i = IndiceRol(clave, Roles()); i >= 0) PonTabla(i, valor);
  else if (clave == "multiplicador") PonMultiplicador(valor);
  else return false;
  return true;
}

void Equipos::PonMultiplicador(const std::string& valor) {
  std::string texto = valor;
  ConfiguracionRegional::AjustaSeparadorDecimal(texto);
  double numero = 0;
  // A decimal text is cut towards zero, so 2.7 is set as 2. The bound keeps the conversion to long
  // within range even where long has 32 bits; a larger number or a NaN goes on as typed.
  if (ConfiguracionRegional::TextoAReal(texto, numero) && std::fabs(numero) < 2e9)
    texto = std::to_string(static_cast<long>(std::trunc(numero)));
  else texto = valor;  // the setter's own message names the text as typed
  int estado = 0;
  AsignaEntero(multiplicador, estado, texto, int(campossistemas::Multiplicador().minimo),
               int(campossistemas::Multiplicador().maximo), 1);
}

void Equipos::LeeHijos(const pugi::xml_node& nodo, std::initializer_list<const char*> claves) {
  std::string texto;
  // Follows the order of the keys given, not that of the file, which lets a caller set a capacity
  // before the values derived from it.
  for (const char* clave : claves)
    if (xmlsistemas::TextoHijo(nodo, clave, texto)) PonPropiedad(clave, texto);
}

void Equipos::AnadeGeneral(pugi::xml_node& nodo, const char* etiqueta, float valor) {
  xmlsistemas::AnadeValor(nodo, etiqueta, textosnumero::ComaAPunto(textosnumero::Corto(valor)));
}

void Equipos::AnadeRol(pugi::xml_node& nodo, const char* etiqueta, int rol) {
  xmlsistemas::AnadeValor(nodo, etiqueta, PonComillas(DameTabla(rol)));
}

void Equipos::AnadeRealesYRoles(pugi::xml_node& nodo) {
  for (const Real& r : Reales()) AnadeGeneral(nodo, r.clave, *r.campo);
  // Counts along with Roles, so the order of the names there decides which factor goes under each
  // tag.
  int i = 0;
  for (const char* rol : Roles()) AnadeRol(nodo, rol, i++);
}
