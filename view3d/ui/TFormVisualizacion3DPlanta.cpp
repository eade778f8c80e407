// What the 3D view does for a whole floor at once: the automatic slabs of the current
// floor and the ceilings of the floor below, the spaces copied from a model floor, and
// the walls of every space of the current floor.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Idioma.h"
#include "core/ListaCadenas.h"
#include "core/Texto1252.h"
#include "core/ui/BCBvtkRenderWindow.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "view3d/ui/TFormVisualizacion3D.h"

namespace {

constexpr int kEspacio = 2;
constexpr int kExterior = 3;
constexpr int kVentana = 4;
constexpr int kInterior = 5;
constexpr int kTerreno = 6;
constexpr int kPoligono = 9;
constexpr int kTrombe = 41;

void marcaModificado() { Cambios::DameInstancia()->PonIndicador("Cambios", true); }

std::string texto(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

int entero(ObjetoBase* o, const char* propiedad) {
  int v = 0;
  o->DamePropiedad(propiedad, v);
  return v;
}

std::vector<Espacio*> espaciosDe(ObjetoBase* planta) {
  std::vector<Espacio*> r;
  if (!planta) return r;
  ListaCadenas nombres;
  if (auto* c = dynamic_cast<Contenedor*>(planta)) c->LlenaListaHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(n))) r.push_back(e);
  return r;
}

// The tilt back to 0 with the state of a value nobody chose.
void inclinacionPorDefecto(Muro* m) {
  m->PonPropiedad("Inclinación", 0.0f);
  m->colorInclinacion = estadovalor::kPorDefecto;
}

// An adiabatic interior slab of the keyword in the space.
void losaAdiabatica(Espacio* s, const char* palabra) {
  Muro* m = s->GeneraCerramientos(palabra, kInterior);
  if (!m) return;
  m->PonPropiedad("Construcción", Defectos::DameInstancia()->PEConstruccionH);
  m->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
  inclinacionPorDefecto(m);
  m->CalculaGeometria();
}

// The space's floor of that kind: one of another kind is replaced.
void sueloSencillo(Espacio* s, const char* palabra, int tipo) {
  if (Muro* suelo = s->DameSuelo()) {
    if (suelo->DameTipo() == tipo) return;
    suelo->Borra3D();
    s->QuitaHijo(suelo);
  }
  if (Muro* m = s->GeneraCerramientos(palabra, static_cast<std::uint8_t>(tipo))) m->CalculaGeometria();
}

}  // namespace

// ---------------------------------------------------------------- automatic slabs

void TFormVisualizacion3D::ToolButton5Click(bool programa) {
  const bool idioma2 = Idioma::DameInstancia()->DameIdioma() == 2;
  if (!programa) {
    if (CancelaLineaAuxiliar()) return;
    if (btnCrearPlanta->isChecked()) {
      mensajes::muestra(idioma2 ? "Termine de crear el Piso antes de crear Losas"
                                : "Termine de crear la Planta antes de crear Forjados",
                        "Información", mensajes::Icono::Informacion);
      return;
    }
    if (btnCrearEspacio->isChecked()) {
      mensajes::muestra(idioma2 ? "Termine de crear el Espacio antes de crear Losas"
                                : "Termine de crear el Espacio antes de crear Forjados",
                        "Información", mensajes::Icono::Informacion);
      return;
    }
    if (btnCrearCubiertas->isChecked()) CierraHerramientaCerramientos();
  }
  marcaModificado();
  btnHacha->setChecked(false);
  ModoDividir = false;
  if (NombrePlantaActual.empty()) {
    mensajes::muestra(idioma2 ? "Debe seleccionar una planta a la que crear la losa"
                              : "Debe seleccionar una planta a la que crear el forjado",
                      "Información", mensajes::Icono::Informacion);
  } else {
    Planta* c = DamePlantaActual();
    if (!c) {
      mensajes::muestra("Error al buscar la planta actual", "Error", mensajes::Icono::Error);
      return;
    }
    const std::string anterior = texto(c, "PlantaAnterior");
    auto* b = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(anterior));
    if (b == c) b = nullptr;
    const int mC = entero(c, "Multiplicador");
    const int mB = b ? entero(b, "Multiplicador") : 0;
    const bool multiplicadas = mC > 1 || mB > 1;
    if (b && !multiplicadas && !Espacio::ConfirmaClaraboyasCubiertas(*b, *c)) return;
    for (Espacio* s : espaciosDe(c)) {
      if (entero(s, "Multiplicado") != 0) continue;
      if (multiplicadas) losaAdiabatica(s, "SueloInterior");
      else if (!s->DameSuelo()) s->GeneraForjadosInferiores(anterior);
      if (texto(s, "TipoEspacio") == "No habitable") {
        s->ActualizaVecinos();
        s->ActualizaMurosVecinos();
      }
    }
    if (b) {
      for (Espacio* t : espaciosDe(b)) {
        if (entero(t, "Multiplicado") != 0) continue;
        if (multiplicadas) losaAdiabatica(t, "TechoInterior");
        else t->GeneraForjadosSuperiores(NombrePlantaActual);
        if (texto(t, "TipoEspacio") == "No habitable") t->ActualizaMurosVecinos();
      }
    } else {
      float z = 0;
      c->DamePropiedad("Z", z);
      for (Espacio* s : espaciosDe(c)) {
        if (entero(s, "Multiplicado") != 0) continue;
        if (z <= 0) sueloSencillo(s, "Suelo", kTerreno);
        else sueloSencillo(s, "SueloExterior", kExterior);
      }
    }
  }
  RenderizaVista3D();
  ArbolCambiado();
}

// ---------------------------------------------------------------- a model floor's spaces

namespace {

// The closures a copied space takes from its model, by kind: the keyword that makes one
// on a side and the suffix of one copied whole.
struct Fila {
  int tipo;
  const char* palabra;
  const char* sufijo;
};
const Fila kFilas[] = {{kExterior, "ParedExterior", "_ME"},
                       {kTerreno, "ContactoTerreno", "_TER"},
                       {kTrombe, "ParedTrombe", "_MT"},
                       {kInterior, "ParedInterior", "_MI"}};

// The closures of the model space s0 copied into its copy s (named n): whole where they
// follow no side, made again on their side where they do, with the exterior walls'
// windows. False when a window cannot be copied (said): the floor's copy stops.
bool copiaMurosEspacio(Espacio& s0, Espacio& s, const std::string& n) {
  ListaCadenas muros;
  s0.LlenaListaHijos(muros);
  for (const std::string& nombreMuro : muros) {
    auto* w0 = dynamic_cast<Muro*>(s0.BuscaPorNombre(nombreMuro));
    if (!w0) continue;
    const Fila* fila = nullptr;
    for (const Fila& f : kFilas)
      if (w0->DameTipo() == f.tipo) fila = &f;
    if (!fila) continue;
    const std::string origen = texto(w0, "Origen");
    if (origen == "TECHO" || origen == "SUELO") continue;
    if (origen == "Ninguno") {
      if (w0->EsSuelo() || w0->EsTecho()) continue;
      auto* libre = dynamic_cast<Muro*>(s.BuscaPorNombre(s.CreaHijo(n + fila->sufijo, fila->tipo)));
      if (!libre) continue;
      libre->Copia(w0);
      libre->CalculaGeometria();
      continue;
    }
    // The side number is the whole number after "ESPCO-V", however many digits it has.
    if (origen.rfind("ESPCO-V", 0) != 0) continue;
    const int lado = std::atoi(origen.c_str() + 7);
    if (lado < 1) continue;
    s.PonPropiedad("Contorno", lado - 1);
    Muro* w = s.GeneraCerramientos(fila->palabra, static_cast<std::uint8_t>(fila->tipo));
    if (!w) continue;
    w->PonPropiedad("TipoParamento", texto(w0, "TipoParamento"));
    w->PonPropiedad("Construcción", texto(w0, "Construcción"));
    w->CalculaGeometria();
    if (fila->tipo != kExterior) continue;
    ListaCadenas ventanas;
    w0->LlenaListaHijos(ventanas);
    for (const std::string& nombreVentana : ventanas) {
      ObjetoBase* v0 = w0->BuscaPorNombre(nombreVentana);
      if (!v0 || v0->DameTipo() != kVentana) continue;
      auto* v = dynamic_cast<Ventana*>(w->BuscaPorNombre(w->CreaHijoVentana(texto(w, "Nombre") + "_V", 0, kVentana)));
      if (!v) {
        mensajes::muestra("No se ha podido copiar la ventana " + texto1252::aUtf8(nombreVentana) +
                              ": la copia de la planta se detiene",
                          "Error", mensajes::Icono::Error);
        return false;
      }
      v->Copia(v0);
      v->CalculaGeometria();
    }
  }
  return true;
}

}  // namespace

void TFormVisualizacion3D::CopiaEspaciosPlantaIgual() {
  Planta* c = DamePlantaActual();
  if (!c) return;
  const std::string igual = texto(c, "PlantaIgual");
  if (igual == "Ninguna") {
    mensajes::muestra(Idioma::DameInstancia()->DameIdioma() == 2 ? "El piso anteriormente seleccionado no existe"
                                                                 : "La planta anterior seleccionada no existe",
                      "Error", mensajes::Icono::Error);
    return;
  }
  auto* modelo = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(igual));
  float mC = 1.0f, mB = 1.0f;
  c->DamePropiedad("Multiplicador", mC);
  auto* b = dynamic_cast<Planta*>(EdificioModelo->BuscaPorNombre(texto(c, "PlantaAnterior")));
  if (!b || b == c) return;
  b->DamePropiedad("Multiplicador", mB);
  if (!modelo || modelo == c) return;
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();

  for (Espacio* s0 : espaciosDe(modelo)) {
    Poligono* contorno = poligonos->DamePoligono(texto(s0, "Poligono"));
    const std::string n = c->CreaHijo(texto(c, "Nombre") + "_E", kEspacio);
    auto* s = dynamic_cast<Espacio*>(c->BuscaPorNombre(n));
    if (!s) continue;
    s->Copia(s0);
    s->PonPropiedad("Altura", texto(c, "AlturaEspacios"));
    const std::string nombrePoligono = poligonos->CreaHijo(n + "_Poligono", kPoligono);
    PoligonoActual = poligonos->DamePoligono(nombrePoligono);
    s->PonPropiedad("Poligono", nombrePoligono);
    s->poligonoActual = PoligonoActual;
    if (PoligonoActual && contorno) PoligonoActual->Copia(contorno);
    s->Dibuja3D();
    if (entero(s0, "Multiplicado") != 0) continue;

    if (!copiaMurosEspacio(*s0, *s, n)) return;
    if (mC >= 2.0f || mB >= 2.0f) {
      auto* suelo = dynamic_cast<Muro*>(s->BuscaPorNombre(s->CreaHijo(n + "_FI", kInterior)));
      if (suelo) {
        suelo->PonPropiedad("Construcción", DefectosProyecto->PEConstruccionH);
        suelo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
        suelo->PonPropiedad("Origen", std::string("SUELO"));
        inclinacionPorDefecto(suelo);
        suelo->CalculaGeometria();
      }
    }
  }
  if (mC > 1.0f || mB > 1.0f)
    for (Espacio* t : espaciosDe(b)) {
      if (entero(t, "Multiplicado") != 0) continue;
      auto* techo = dynamic_cast<Muro*>(t->BuscaPorNombre(t->CreaHijo(t->nombre + "_FI", kInterior)));
      if (!techo) continue;
      techo->PonPropiedad("Construcción", DefectosProyecto->PEConstruccionH);
      techo->PonPropiedad("TipoParamento", std::string("ADIABATICO"));
      techo->PonPropiedad("Origen", std::string("TECHO"));
      inclinacionPorDefecto(techo);
      techo->CalculaGeometria();
    }
  ListaCadenas todos;
  c->LlenaListaHijos(todos);
  for (Espacio* r : espaciosDe(c)) {
    if (entero(r, "Multiplicado") != 0) continue;
    ListaCadenas otros;
    for (const std::string& x : todos)
      if (x != r->nombre) otros.push_back(x);
    r->RegeneraMuros(otros);
  }
  ToolButton5Click(true);
}

// ---------------------------------------------------------------- the walls of a floor

void TFormVisualizacion3D::btnCrearMurosClick() {
  btnCrearMuros->setChecked(false);
  if (CancelaLineaAuxiliar()) return;
  if (btnCrearPlanta->isChecked()) {
    mensajes::muestra("Termine de crear la Planta antes de crear los Cerramientos", "Información",
                      mensajes::Icono::Informacion);
    return;
  }
  if (btnCrearEspacio->isChecked()) {
    mensajes::muestra("Termine de crear el Espacio antes de crear los Cerramientos", "Información",
                      mensajes::Icono::Informacion);
    return;
  }
  CierraHerramientaCerramientos();
  btnBorrar->setChecked(false);
  ModoBorrarVertices = false;
  btnHacha->setChecked(false);
  ModoDividir = false;
  CursorEspera(true);
  marcaModificado();
  if (NombrePlantaActual.empty()) {
    mensajes::muestra("Debe seleccionar una planta para crear los cerramientos", "Error", mensajes::Icono::Error);
    CursorEspera(false);
    return;
  }
  Planta* planta = DamePlantaActual();
  if (!planta) {
    CursorEspera(false);
    return;
  }
  // Spaces left without an outline go before the walls are made.
  ListaCadenas l;
  planta->LlenaListaHijos(l);
  for (const std::string& nombre : l) {
    auto* e = dynamic_cast<Espacio*>(planta->BuscaPorNombre(nombre));
    if (!e) continue;
    Poligono* p = bdPoligonos::DameInstancia()->DamePoligono(e->poligono);
    if (!p || p->DameNumeroVertices() >= 3) continue;
    if (p == PoligonoActual) PoligonoActual = nullptr;
    e->Borra3D();
    planta->QuitaHijo(e);
    delete e;
    if (nombre == NombreEspacioActual) NombreEspacioActual.clear();
  }
  // The defaults carry no choice here: sides shared with other spaces get interior walls.
  Espacio::GeneraMurosPlanta(*planta);
  ReiniciaYRenderiza();
  ArbolCambiado();
  CursorEspera(false);
  marcaModificado();
}
