/*
 * Rebuilds the process-wide state before each test: program folder, edition, catalogues and
 * building. Static helpers then fill the number 3 lists, while muro() and ventana() grow the
 * building tree under the space. crea() puts a view over the wall held in pared, and the tests
 * drive that view and read the outcome through especiales() and textos(). A material has to exist
 * before a closure that uses it, and a wall before its windows.
 */
#pragma once
// What the special-wall tests share: edition 8, an installation with its library folder,
// a floor > space > exterior wall of 5 x 3 m, the project's catalogues with a closure of
// known layers, two openings and their glazing and frame, and a view over that wall
// whose exterior-wall dialog is a plain dialog holding the special-element page.
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AvisoCarga.h"
#include "core/Cambios.h"
#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "editors/ui/TVentanaMurosEspecialesForm.h"
#include "editors/ui/VistaMurosEspeciales.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "platform/Mensajes.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"

namespace pruebame {

// Meant for expected values with accents, such as "Galería acristalada", when the text they are
// compared with went through the same conversion. Plain ASCII names are equal either way.
inline std::string u(const char* utf8) { return texto1252::desdeUtf8(utf8); }

// The view with the exterior-wall dialog it stands in: reloading refills the page.
class VistaPrueba : public VistaMurosEspeciales {
 public:
  // The base is constructed before dialogo exists, so the page can only be built in this body.
  // Form and accept button are filled in before the page is bound. On destruction dialogo goes
  // before the base part, so the base destructor must not touch the widgets.
  explicit VistaPrueba(ParedExterior* pared) : VistaMurosEspeciales(pared) {
    dialogo.resize(686, 550);
    PaginaCapacidad p = ConstruyePaginaCapacidad(&dialogo);
    p.formulario = &dialogo;
    p.btnAceptar = new QPushButton("Aceptar", &dialogo);
    p.btnAceptar->setGeometry(480, 500, 90, 28);
    EnlazaPaginaCapacidad(p);
  }
  // Calling CargaPaginaCapacidad() directly, as a test may do, leaves recargas unchanged; only
  // reloads through this override count.
  void CargaDatos() override {
    ++recargas;
    CargaPaginaCapacidad();
  }
  // Dereferences the pointer directly, so the view must have its form by then.
  TVentanaMurosEspecialesForm& f() { return *FormularioMurosEspeciales(); }
  QDialog dialogo;
  int recargas = 0;
};

// The framework makes a new fixture object for each test, so pared and vista start out null. The
// singletons and catalogues outlive it, which is why both SetUp and TearDown clear them.
class EntornoMurosEspeciales : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per test name, wiped first, so files left by an earlier run cannot influence this
    // one.
    dir_ = std::string(SUITE_TEST_WORK) + "/me/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "librerias");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // Directorios is pointed at the folder.
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nTMP = \"temporal\\\"\r\n";
    Directorios::Libera();
    Directorios::PonDirectorioPrograma(dir_);
    // The edition decides what the view does: under Brimsel its removal of special walls leaves
    // the list as it was.
    Version::DameInstancia()->PonVersion(Version::CapacidadesAdicionales);
    Cambios::Libera();
    // Properties are written as text, some through RealATexto and some as literals like "2.5", so
    // the separator has to be fixed to a point.
    ConfiguracionRegional::PonSeparadorDecimal('.');
    AvisoCarga::Instala([](int, const std::string&) {});
    FabricaHijos::reiniciaContadores();
    liberaCatalogos();
    ParedExterior::Registra();
    MurosEspeciales::Registra();
    Edificio::Libera();
    edificio = Edificio::DameInstancia("Edificio");
    planta = new Planta("P01");
    edificio->AnadeHijo(planta);
    espacio = new Espacio("P01_E01");
    planta->AnadeHijo(espacio);
    material("M1", 0.1, 1.0, 2000, 1000);
    cerramiento("C1", {"M1"});
    abertura("H1", 3.3, 0.75, 5.7, 20);
    cajas.limpia();  // the building's own start-up notices
  }
  void TearDown() override {
    // The view goes first, while the wall it was built over still stands.
    vista.reset();
    Edificio::Libera();
    liberaCatalogos();
    AvisoCarga::Instala(nullptr);
    Directorios::Libera();
    Directorios::PonDirectorioPrograma("");
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Cambios::Libera();
  }
  static void liberaCatalogos() {
    for (std::uint8_t k : {0, 2, 3}) {
      // Registrada may return null, and that catalogue is then skipped. The special-wall and
      // material lists are emptied instead of released.
      if (auto* h = bdHuecos::Registrada(k)) h->Libera();
      if (auto* a = bdAcristalamientos::Registrada(k)) a->Libera();
      if (auto* m = bdMarcos::Registrada(k)) m->Libera();
      if (auto* c = bdCerramientos::Registrada(k)) c->Libera();
      bdMEspeciales::DameLista(k)->Vacia();
    }
    if (auto* m = bdMateriales::DameLista(3)) m->Vacia();
  }

  static void material(const std::string& n, double e, double k, double rho, double c) {
    bdMateriales::DameLista(3)->CreaHijoConNombre(n, 13, false);
    ObjetoBase* m = bdMateriales::DameLista(3)->BuscaPorNombre(n);
    m->PonPropiedad("Espesor", ConfiguracionRegional::RealATexto(e));
    m->PonPropiedad("Conductividad", ConfiguracionRegional::RealATexto(k));
    m->PonPropiedad("Densidad", ConfiguracionRegional::RealATexto(rho));
    m->PonPropiedad("Calor especifico", ConfiguracionRegional::RealATexto(c));
  }
  // A closure of the program list with its layers at their materials' thicknesses.
  static Layers* cerramiento(const std::string& n, const ListaCadenas& materiales) {
    bdCerramientos::DameLista(3)->CreaHijoConNombre(n, 12, false);
    auto* c = static_cast<Layers*>(bdCerramientos::DameLista(3)->BuscaPorNombre(n));
    ListaCadenas espesores;
    for (const std::string& m : materiales) {
      float e = 0;
      // The thickness is read back from the material, which must already be in the list. Both
      // lists keep the same order, one thickness per layer: {"M1"} gives a single 0.1.
      bdMateriales::DameLista(3)->BuscaPorNombre(m)->DamePropiedad("Espesor", e);
      espesores.push_back(ConfiguracionRegional::RealATexto(e));
    }
    c->PonLista("Materiales", materiales);
    c->PonLista("Espesores", espesores);
    return c;
  }
  // An opening of the program list with its own glazing "V_<n>" and frame "M_<n>" (the
  // frame left out when uf < 0); the opening's own stored values are the same.
  static ObjetoBase* abertura(const std::string& n, double ug, double g, double uf, double fm) {
    const std::string v = "V_" + n, mc = "M_" + n;
    bdAcristalamientos::DameLista(3)->CreaHijoConNombre(v, 10, false);
    ObjetoBase* vidrio = bdAcristalamientos::DameLista(3)->BuscaPorNombre(v);
    vidrio->PonPropiedad("Conductancia", ConfiguracionRegional::RealATexto(ug));
    vidrio->PonPropiedad("Factor solar", ConfiguracionRegional::RealATexto(g));
    if (uf >= 0) {
      bdMarcos::DameLista(3)->CreaHijoConNombre(mc, 11, false);
      bdMarcos::DameLista(3)->BuscaPorNombre(mc)->PonPropiedad("frameConduct", ConfiguracionRegional::RealATexto(uf));
    }
    bdHuecos::DameLista(3)->CreaHijoConNombre(n, 16, false);
    ObjetoBase* h = bdHuecos::DameLista(3)->BuscaPorNombre(n);
    h->PonPropiedad("Acristalamiento", v);
    // Set even when uf < 0, so the opening then names a frame that this helper did not create.
    h->PonPropiedad("Marco", mc);
    h->PonPropiedad("Porcentaje", ConfiguracionRegional::RealATexto(fm));
    h->PonPropiedad("ConductanciaA", ConfiguracionRegional::RealATexto(ug));
    // A negative uf is stored as 1; zero still counts as a real frame value.
    h->PonPropiedad("ConductanciaM", ConfiguracionRegional::RealATexto(uf < 0 ? 1 : uf));
    h->PonPropiedad("Factor solar", ConfiguracionRegional::RealATexto(g));
    return h;
  }

  // The exterior wall of the space, 5 m wide and 3 m high, with its construction.
  ParedExterior* muro(const std::string& nombre = "P01_E01_PE001", const std::string& construccion = "C1") {
    auto* m = new ParedExterior(nombre);
    espacio->AnadeHijo(m);
    Coordenadas* c = m->DameCoordenadas();
    // The four points trace a 5 by 3 rectangle in the plane y = 0. anchuraCA is set by hand below
    // and has to change together with them.
    c->DimensionaPuntos(4);
    c->AsignaPunto(0, 0, 0, 0);
    c->AsignaPunto(1, 5, 0, 0);
    c->AsignaPunto(2, 5, 0, 3);
    c->AsignaPunto(3, 0, 0, 3);
    m->PonPropiedad("Construcción", construccion);
    m->anchuraCA = 5;
    m->azimuthCA = 180;
    // A second call adds another wall and moves pared to it; later windows and views use the
    // newest one.
    pared = m;
    return m;
  }
  Ventana* ventana(const std::string& nombre, const char* hueco, const char* ancho, const char* alto) {
    auto* v = new Ventana(nombre);
    // Needs an earlier muro(), since no default wall is made here as crea() does.
    pared->AnadeHijo(v);
    v->PonPropiedad("Hueco", hueco);
    v->PonPropiedad("Anchura", ancho);
    v->PonPropiedad("Altura", alto);
    return v;
  }
  // A special wall of the program list under that name.
  static MurosEspeciales* especial(const std::string& nombre, const std::string& tipo) {
    bdMEspeciales* l = bdMEspeciales::DameLista(3);
    auto* e = new MurosEspeciales(nombre);
    e->tipoElementoCA = tipo;
    l->AnadeHijo(e);
    return e;
  }
  static ListaCadenas especiales() {
    ListaCadenas n;
    // Names come in list order, so comparisons depend on it: an accepted draft ends up after
    // another wall's entry.
    bdMEspeciales::DameLista(3)->LlenaListaHijos(n);
    return n;
  }
  VistaPrueba& crea() {
    if (!pared) muro();
    // The new view is built before the old one is destroyed, and references from earlier calls
    // then dangle.
    vista = std::make_unique<VistaPrueba>(pared);
    return *vista;
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    // Title and text are joined, as in "Atención: Ningún muro fue creado", so one comparison
    // checks both.
    for (const auto& m : cajas.mensajes) t.push_back(m.titulo + ": " + m.texto);
    return t;
  }

  std::string dir_;
  Edificio* edificio = nullptr;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
  ParedExterior* pared = nullptr;
  std::unique_ptr<VistaPrueba> vista;
  mensajes::SumideroGrabador cajas;
};

}  // namespace pruebame
