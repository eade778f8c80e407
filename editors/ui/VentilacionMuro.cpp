/*
 * Moves a wall's four kinds of airflow opening between the ventilation catalogue and the groups of
 * a page, driven by one table that gives each kind its key, name suffix, stored type and property
 * order. Carga fills the page and Guarda writes it back, and both find a kind's element through
 * ElementoDe, so they agree on which one belongs to the wall. No wall or element is remembered
 * between calls.
 */
#include "editors/ui/VentilacionMuro.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/ListaCadenas.h"
#include "editors/ui/PaginaVentilacion.h"
#include "model/Muro.h"
#include "model/ui/vistas/UtilVistas.h"
#include "special/Ventilacion.h"
#include "special/bdVentilacion.h"

namespace ventilacionmuro {
namespace {

struct Tipo {
  const char* clave;
  const char* sufijo;
  const char* tipoVentilacion;
  // The index here is also the index in the group's campos, so a property added or moved needs the
  // same change in the page's fields.
  std::vector<const char*> propiedades;  // in the order of the group's fields
};

// The order in which the wall names its openings.
const std::vector<Tipo>& Tipos() {
  static const std::vector<Tipo> tipos = {
      {"Rejilla", "_Rejilla", "CRACK", {"altSuelo", "area", "coeC", "coeN"}},
      {"Grieta", "_Grieta", "LEAKAGE", {"altSuelo", "largo", "coeC", "coeN"}},
      {"Ventana", "_Ventana", "OPENWINDOW", {"altSuelo", "altura", "anchura", "coeDes", "facRed"}},
      {"Puerta", "_Puerta", "OPENDOOR", {"altura", "anchura", "coeDes", "facRed"}},
  };
  return tipos;
}

const Tipo* TipoDe(const std::string& clave) {
  for (const Tipo& t : Tipos())
    if (clave == t.clave) return &t;
  return nullptr;
}

std::string NombreMuro(Muro& muro) {
  std::string nombre;
  muro.DamePropiedad("Nombre", nombre);
  return nombre;
}

// The text must be longer than the suffix: "M1_Puerta" matches "_Puerta", but a bare "_Puerta"
// does not.
bool TerminaEn(const std::string& texto, const std::string& fin) {
  return texto.size() > fin.size() && texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

ObjetoBase* ElementoDe(Muro& muro, const std::string& clave) {
  const Tipo* tipo = TipoDe(clave);
  bdVentilacion* lista = bdVentilacion::DameLista(3);
  if (!tipo || !lista) return nullptr;
  ListaCadenas nombres;
  muro.DameLista("Ventilacion", nombres);
  // The first listed name that has the suffix and is found in the catalogue wins; a listed name
  // with no element behind it is passed over.
  for (const std::string& n : nombres)
    if (TerminaEn(n, tipo->sufijo))
      if (ObjetoBase* e = lista->BuscaPorNombre(n)) return e;
  return lista->BuscaPorNombre(NombreMuro(muro) + tipo->sufijo);
}

void Guarda(Muro& muro, PaginaVentilacion& pagina) {
  ListaCadenas nombres;
  bdVentilacion* lista = bdVentilacion::DameLista(3);
  const std::string base = NombreMuro(muro);
  for (const Tipo& tipo : Tipos()) {
    PaginaVentilacion::Grupo* grupo = pagina.DameGrupo(tipo.clave);
    if (!grupo) continue;
    ObjetoBase* elemento = ElementoDe(muro, tipo.clave);
    if (!grupo->rbExiste->isChecked()) {
      if (elemento) lista->QuitaHijo(elemento);  // the catalogue destroys it
      continue;
    }
    // After a wall goes from "M1" to "M2", its element "M1_Puerta" becomes "M2_Puerta", unless the
    // catalogue already holds that name; then the element keeps the old one.
    std::string nombre = base + tipo.sufijo;
    // An element made under an earlier name of the wall follows the wall's name.
    if (elemento && elemento->DameNombre() != nombre && !lista->BuscaPorNombre(nombre))
      elemento->PonPropiedad("Nombre", nombre);
    // The name is read back because the renaming may have been skipped, and the wall's list must
    // hold the name the element really carries. A new element likewise goes by the name
    // CreaHijoConNombre returns.
    if (elemento) nombre = elemento->DameNombre();
    else nombre = lista->CreaHijoConNombre(nombre, Ventilacion::kTipo, false);
    if (ObjetoBase* e = lista->BuscaPorNombre(nombre)) {
      e->PonPropiedad("tipoVentilacion", std::string(tipo.tipoVentilacion));
      for (size_t i = 0; i < tipo.propiedades.size(); ++i)
        e->PonPropiedad(tipo.propiedades[i], vistas::AModelo(grupo->campos[i]->text()));
    }
    nombres.push_back(nombre);
  }
  muro.PonLista("Ventilacion", nombres);
}

void Carga(Muro& muro, PaginaVentilacion& pagina) {
  for (const Tipo& tipo : Tipos()) {
    PaginaVentilacion::Grupo* grupo = pagina.DameGrupo(tipo.clave);
    if (!grupo) continue;
    ObjetoBase* elemento = ElementoDe(muro, tipo.clave);
    if (!elemento) {
      grupo->rbNo->setChecked(true);
      Habilita(pagina, tipo.clave, false);
      continue;
    }
    grupo->rbExiste->setChecked(true);
    Habilita(pagina, tipo.clave, true);
    for (size_t i = 0; i < tipo.propiedades.size(); ++i) {
      std::string valor;
      elemento->DamePropiedad(tipo.propiedades[i], valor);
      int estado = estadovalor::kPorDefecto;
      elemento->DameColor(tipo.propiedades[i], estado);
      grupo->campos[i]->setText(vistas::DeModelo(valor));
      vistas::PonColorTexto(grupo->campos[i], estado);
    }
  }
}

// The key is compared with the four known ones before the page is asked, so an unknown key never
// reaches DameGrupo.
void Habilita(PaginaVentilacion& pagina, const std::string& clave, bool habilitado) {
  for (const char* k : {"Rejilla", "Grieta", "Puerta", "Ventana"}) {
    if (clave != k) continue;
    PaginaVentilacion::Grupo* grupo = pagina.DameGrupo(k);
    if (!grupo) return;
    grupo->panel->setEnabled(habilitado);
    for (auto* w : grupo->etiquetas) w->setEnabled(habilitado);
    for (auto* w : grupo->campos) w->setEnabled(habilitado);
    for (auto* w : grupo->unidades) w->setEnabled(habilitado);
    return;
  }
}

}  // namespace ventilacionmuro
