/*
 * Rebuilds a small building for each test, because the catalogues, the edition, the language and
 * the change indicator sit behind static accessors and outlive a fixture object. SetUp clears the
 * leftovers, builds the model and then resets the indicator and the recorder; a test next calls
 * pared(), which empties the recorder once more, and only then opens a view on the wall. The free
 * functions turn model properties and grid cells into plain strings, so that tests compare what is
 * stored with what is shown.
 */
#pragma once
// The wall dialogs' fixture: plant "P1" (10 x 10 m at level 0) with the space "S1" filling
// it, its exterior wall on side 0 (x from 0 to 10 at y = 0, 3 m high) with the windows
// the test asks for, the closures C1 and C2 and the openings H1 and H2 of the program
// lists, and an empty ventilation catalogue; messages recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "special/Ventilacion.h"
#include "special/bdVentilacion.h"

namespace paredes {

// A null object gives "", the same as an empty property, so check the lookup itself when the
// difference matters.
inline std::string texto(ObjetoBase* o, const char* p) {
  std::string v;
  if (o) o->DamePropiedad(p, v);
  return v;
}
// Unlike texto, this needs a non-null object.
inline int estado(ObjetoBase* o, const char* p) {
  int e = -1;
  o->DameColor(p, e);
  return e;
}
inline bool cambios() { return Cambios::DameInstancia()->DameIndicador("Cambios"); }
// A table cell that was given no item reads as "".
inline std::string celda(QTableWidget* g, int f, int c) {
  return g->item(f, c) ? g->item(f, c)->text().toStdString() : "";
}
// The closure must be in the catalogue: the lookup result is used unchecked.
inline bool usado(const char* cerramiento) {
  return bdCerramientos::DameLista(3)->BuscaPorNombre(cerramiento)->EsUtilizado();
}

// Runs 'accion' on the modal dialog once it is up.
inline void cuandoAparezca(std::function<void(QWidget*)> accion) {
  auto intento = std::make_shared<std::function<void(int)>>();
  // The function refers to itself only weakly; a strong reference would be a cycle that keeps it
  // alive for good. The pending timer holds the strong one.
  std::weak_ptr<std::function<void(int)>> propio = intento;
  *intento = [accion, propio](int quedan) {
    if (QWidget* m = QApplication::activeModalWidget()) return accion(m);
    // Tries run every 20 ms from 200 down to 0, so after 201 of them, about 4 s, it gives up and
    // the action does not run.
    if (quedan == 0) return;
    if (auto s = propio.lock()) QTimer::singleShot(20, [s, quedan] { (*s)(quedan - 1); });
  };
  // Call this before the click that opens the dialog: the click blocks in the dialog's own event
  // loop, and the timer fires from there.
  QTimer::singleShot(20, [intento] { (*intento)(200); });
}

inline void guarda(QWidget* w, const char* nombre) {
  QDir().mkpath(SUITE_TEST_WORK_BASE);
  w->grab().save(QString::fromStdString(std::string(SUITE_TEST_WORK_BASE) + "/" + nombre + ".png"));
}

class ParedesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown does not put the separator back, so a test that switches to ',' relies on this line
    // in the next SetUp.
    ConfiguracionRegional::PonSeparadorDecimal('.');
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    ParedExterior::Registra();
    ParedInterior::Registra();
    Ventana::Registra();
    Ventilacion::Registra();
    Limpia();
    edificio = Edificio::DameInstancia("Edificio");
    for (const char* n : {"C1", "C2"}) bdCerramientos::DameLista(3)->CreaHijoConNombre(n, 12, false);
    for (const char* n : {"H1", "H2"}) bdHuecos::DameLista(3)->CreaHijoConNombre(n, 16, false);
    poligono("PP1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    planta = new Planta("P1");
    planta->poligono = "PP1";
    planta->z = 0.0f;
    planta->alturaEspacios = 3.0f;
    edificio->AnadeHijo(planta);
    Poligono* pol = poligono("PS1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    espacio = new Espacio("S1");
    planta->AnadeHijo(espacio);
    espacio->PonPropiedad("Poligono", std::string("PS1"));
    Planta::DameOperacionesEspacio().ponPoligono(*espacio, pol);
    espacio->PonPropiedad("Altura", std::string("3"));
    // Reset after the model is built, so cambios() tells only what the test did.
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
    grabador.limpia();  // the building's first look for the locality catalogue
  }
  void TearDown() override {
    Limpia();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
  }
  // Runs at both ends of a test, so one that stopped halfway leaves nothing to the next.
  static void Limpia() {
    bdPoligonos::DameInstancia()->Vacia();
    Edificio::Libera();
    if (auto* c = bdCerramientos::Registrada(3)) c->Libera();
    if (auto* h = bdHuecos::Registrada(3)) h->Libera();
    if (auto* v = bdVentilacion::DameLista(3)) v->Vacia();
  }
  static Poligono* poligono(const std::string& n, std::vector<std::pair<double, double>> v) {
    auto* p = new Poligono(n);
    // The vertex count is set before the vertices are written by index.
    p->PonPropiedad("nVertices", static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
      p->PonVertices("X", static_cast<int>(i), static_cast<float>(v[i].first));
      p->PonVertices("Y", static_cast<int>(i), static_cast<float>(v[i].second));
    }
    bdPoligonos::DameInstancia()->AnadeHijo(p);
    return p;
  }
  // The exterior wall of side 0, with windows "<wall>_V1" ... of type H1 at x = 1, 4, 7.
  ParedExterior* pared(int ventanas = 0) {
    espacio->PonPropiedad("Contorno", 0);
    auto* m = dynamic_cast<ParedExterior*>(espacio->GeneraCerramientos("ParedExterior", 3));
    if (!m) return nullptr;
    m->PonPropiedad("Construcción", std::string("C1"));
    m->CalculaGeometria();
    for (int i = 1; i <= ventanas; ++i) {
      // The name returned is the one to look up: it can differ from the one asked for when that is
      // taken.
      const std::string n = m->CreaHijoVentana(m->DameNombre() + "_V" + std::to_string(i), 0, Ventana::kTipo);
      ObjetoBase* v = m->BuscaPorNombre(n);
      v->PonPropiedad("Hueco", std::string("H1"));
      // For i = 3 this gives 7, and the 1 m wide window ends at 8. A fourth would start at 10, the
      // end of the wall.
      v->PonPropiedad("X", std::to_string(1 + 3 * (i - 1)));
      v->PonPropiedad("Y", std::string("1"));
      v->PonPropiedad("Altura", std::string("1.2"));
      v->PonPropiedad("Anchura", std::string("1"));
      v->PonPropiedad("Retranqueo", std::string("0"));
      dynamic_cast<Ventana*>(v)->CalculaGeometria();
    }
    grabador.limpia();
    return m;
  }
  Edificio* edificio = nullptr;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
  mensajes::SumideroGrabador grabador;
};

}  // namespace paredes
