/*
 * Keeps the boiler's nominal figures, energy carrier and four correction-factor names, and moves
 * them between the property keys, XML, SQLite, the project copy and the PDF. Unlike equipment that
 * hands a list of its numbers to the base class, it tests its keys one by one here. The factor
 * names are held by role number, and kRoles ties each number to its key, so the methods that use a
 * bare 0 to 3 depend on that array's order.
 */
#include "core/TiposEnergia.h"
#include "systems/equipment/EQ_Caldera.h"

#include "core/CamposSistemas.h"

#include <array>

#include "core/BaseDatosSQLite.h"
#include "systems/InformeSistemas.h"
#include "systems/XMLSistemas.h"
#include "systems/equipment/TextosNumero.h"

using textosnumero::ComaAPunto;
using xmlsistemas::AnadeValor;
using xmlsistemas::TextoHijo;
using textosnumero::Fijo;

namespace {
// Role order of ListaTablas.
constexpr std::array<const char*, 4> kRoles{"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"};
}  // namespace

// The number of roles made must match the size of kRoles, since IndiceRol's answers are used
// directly as role numbers.
EQ_Caldera::EQ_Caldera(std::string n) : Equipos(std::move(n)) {
  tipo = kTipo;
  grupo = "Caldera eléctrica o de combustible";
  multiplicador = 1;
  CreaRoles(4);
}

// The span looks into a constant array with static storage, so it stays valid after the boiler is
// gone.
std::span<const char* const> EQ_Caldera::Roles() { return kRoles; }

// Gives rounded texts for display; a key that matches nothing leaves valor as the caller passed
// it.
void EQ_Caldera::DamePropiedad(const std::string& clave, std::string& valor) {
  if (clave == "tipoEnergia") valor = tipoEnergia;
  else if (clave == "capNom") valor = Fijo(capNom, 1);
  else if (clave == "renNom") valor = Fijo(renNom, 2);
  else if (const int r = IndiceRol(clave, kRoles); r >= 0) valor = DameTabla(r);
  else if (clave == "multiplicador") valor = std::to_string(multiplicador);
}

// Copying needs more digits than display: an efficiency of 1.099 reads "1.10" through
// DamePropiedad, and a copy made from that text would be another boiler. The remaining keys are
// names or whole numbers with nothing to lose, so they reuse the display text.
void EQ_Caldera::DameTextoCopia(const std::string& clave, std::string& texto) {
  if (clave == "capNom") texto = textosnumero::General(capNom);
  else if (clave == "renNom") texto = textosnumero::General(renNom);
  else DamePropiedad(clave, texto);
}

void EQ_Caldera::PonPropiedad(const std::string& clave, const std::string& valor) {
  // Needed by AsignaCampo's signature and not read afterwards, so the caller gets no word of a
  // refused value.
  int estado = 0;
  if (clave == "capNom") AsignaCampo(capNom, estado, valor, "EQ_Caldera", "capNom", 11.0f);
  else if (clave == "renNom") AsignaCampo(renNom, estado, valor, "EQ_Caldera", "renNom", 0.92f);
  else if (clave == "tipoEnergia") tipoEnergia = valor;
  else if (const int r = IndiceRol(clave, kRoles); r >= 0) PonTabla(r, valor);
  else if (clave == "multiplicador") PonMultiplicador(valor);
}

void EQ_Caldera::EscribeXMLNodo(pugi::xml_node& padre, bool simulador) {
  pugi::xml_node nodo = CreaNodo(padre, "EQ_Caldera", simulador, true);
  // The digits the user gave: a boiler of 1.099 is not one of 1.10.
  AnadeGeneral(nodo, "capNom", capNom);
  AnadeGeneral(nodo, "renNom", renNom);
  // The numbers are positions in kRoles, not the order of writing. Reordering that array without
  // changing them would put a factor's name under another factor's element.
  AnadeValor(nodo, "ren_FCP_Potencia", PonComillas(DameTabla(2)));
  AnadeValor(nodo, "ren_FCP_Tiempo", PonComillas(DameTabla(3)));
  AnadeValor(nodo, "ren_T", PonComillas(DameTabla(1)));
  AnadeValor(nodo, "cap_T", PonComillas(DameTabla(0)));
  AnadeValor(nodo, "tipoEnergia", PonComillas(tipoEnergia));
}

void EQ_Caldera::LeeXML(const std::string& nombreFichero, const pugi::xml_node& nodo) {
  PonNombres(nombreFichero);
  int estado = 0;
  std::string texto;
  if (TextoHijo(nodo, "capNom", texto)) AsignaCampo(capNom, estado, texto, "EQ_Caldera", "capNom", 11.0f);
  if (TextoHijo(nodo, "renNom", texto)) AsignaCampo(renNom, estado, texto, "EQ_Caldera", "renNom", 0.92f);
  // Undoes the quotes that EscribeXMLNodo puts round the carrier, so the field holds the bare name
  // that tiposenergia::Visible is given.
  if (TextoHijo(nodo, "tipoEnergia", texto)) tipoEnergia = QuitaComillas(texto);
  int r = 0;
  for (const char* rol : kRoles) {
    // The role number advances whether or not the element is found; a node holding just "ren_T"
    // therefore fills role 1 and leaves 0, 2 and 3 alone.
    if (TextoHijo(nodo, rol, texto)) PonTabla(r, texto);
    ++r;
  }
}

// The unit count is not among the copied keys.
std::string EQ_Caldera::LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) {
  return CopiaEnProyecto(fuente, nombreNuevo, kTipo,
                         {"capNom", "renNom", "tipoEnergia", "ren_T", "cap_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"});
}

// The row holds the nominal data, name and unit count; the four factor names are not in it.
std::int64_t EQ_Caldera::InsertaSQL(BaseDatosSQLite& bd, std::int64_t) {
  return InsertaFilas(bd, "EQ_Caldera", {"tipoEnergia", "capNom", "renNom", "nombre", "multiplicador"},
                      {tipoEnergia, Fijo(capNom, 5), Fijo(renNom, 5), nombre, std::to_string(multiplicador)});
}

void EQ_Caldera::ImprimePropiedadesPDF(InformeSistemas& informe) {
  FilaSimple(informe, "Nombre", nombre);
  FilaSimple(informe, "Tipo", grupo);
  FilaSimple(informe, "Capacidad nominal (kW)", Fijo(capNom, 2));
  FilaSimple(informe, "Rendimiento nominal", Fijo(renNom, 2));
  informe.DibujaLineaHorizontal();
  // Role numbers again follow kRoles: 0 is cap_T, 1 ren_T, 2 ren_FCP_Potencia and 3
  // ren_FCP_Tiempo, and each must stay beside its own wording.
  ParFactor(informe, "Capacidad en función de", DameTabla(0), "la temperatura de impulsión");
  informe.DibujaLineaHorizontal();
  informe.DibujaLineaHorizontal();
  ParFactor(informe, "Rendimiento nominal en función", DameTabla(1), "de la temperatura de impulsión");
  informe.DibujaLineaHorizontal();
  ParFactor(informe, "Rendimiento en función de la carga", DameTabla(2), "parcial en términos de potencia");
  informe.DibujaLineaHorizontal();
  ParFactor(informe, "Rendimiento en función de la carga", DameTabla(3), "parcial en términos de tiempo");
  informe.DibujaLineaHorizontal();
  FilaSimple(informe, "Tipo energía", tiposenergia::Visible(tipoEnergia));
  informe.BajaLinea();
}
