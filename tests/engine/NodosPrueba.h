/*
 * Gives the zone node tests a fixture that sets up the engine's globals and drives ZonalZone
 * objects hour by hour. A test builds its elements with muro or ElementoPrueba, passes them to
 * nodo, calls arranca once and then paso for each hour. Nodes exchange data only through the
 * arrays a1 to a6, with one entry per space. Everything sits in an unnamed namespace, so each
 * source file that includes it has its own copy.
 */
#pragma once
// The zone air node's test bench: a small description, a run of a few days, element
// doubles with fixed coefficients and a driver step over the nodes.
#include "engine/ZonalZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/CondicionesSistemas.h"
#include "engine/CorrienteAire.h"
#include "engine/Directorios.h"
#include "engine/Domain.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/Muro1D.h"
#include "engine/Recinto.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/WaterPondSurface.h"
#include "TerminaMotor.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {

constexpr int kHoras = 240;
constexpr int kEspacios = 3;

// M1, M2 and the interior walls are massless with U = 2. MH1 and MH2 store heat: 0.1 m of concrete
// gives 0.5 / 0.1 = 5 W/m²K and 1000 * 1000 * 0.1 = 100000 J/m²K.
const std::string kDescripcion =
    "\"C-U2\" = CONSTRUCTION\r\n   TYPE = U-VALUE\r\n   U-VALUE = 2.0\r\n   ..\r\n"
    "\"HORMIGON\" = MATERIAL\r\n   TYPE = PROPERTIES\r\n   THICKNESS = 0.1\r\n   CONDUCTIVITY = 0.5\r\n"
    "   DENSITY = 1000\r\n   SPECIFIC-HEAT = 1000\r\n   ..\r\n"
    "\"CAPAS-H\" = LAYERS\r\n   MATERIAL = ( \"HORMIGON\" )\r\n   ..\r\n"
    "\"C-H\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"CAPAS-H\"\r\n   ..\r\n"
    "\"MH1\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-H\"\r\n   ..\r\n"
    "\"MH2\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-H\"\r\n   ..\r\n"
    "\"M1\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   ..\r\n"
    "\"M2\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   ..\r\n"
    "\"I-PROPIA\" = INTERIOR-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   ..\r\n"
    "\"I-VECINA\" = INTERIOR-WALL\r\n   CONSTRUCTION = \"C-U2\"\r\n   ..\r\n"
    "\"PC\" = POLLUTANT-CONDITIONS\r\n   POLLUTANT-LIST = ( \"CO2\" )\r\n   ..\r\n";

// An element with fixed coefficients: a massless slab of U = 2 unless told otherwise.
struct ElementoPrueba : Elemento {
  ElementoPrueba(std::string claseElemento, int c0, int c1, float area, std::string n = "\"E\"") {
    clase = std::move(claseElemento);
    numCaras = 2;
    codigos = {c0, c1};
    areas = {area, area};
    nombre = std::move(n);
  }
  // The values do not depend on the hour or on earlier calls, so a node's balance can be worked
  // out by hand. A test changes cz, cf and cx directly.
  void DameCoeficientesFlujoZonal(float* z, float* f, float* x, float* h1, float* h2) override {
    *z = cz;
    *f = cf;
    *x = cx;
    *h1 = *h2 = 0.0f;
  }
  // Writes nothing through the two pointers; it only records the last q and the number of calls.
  void CalculaHoraZonal(float*, float*, float q) override {
    ++llamadasVentana;
    qVentana = q;
  }
  void DameSolarTransmitida(float* q) override { *q = solar; }
  void DameEmisionPolutante(int, float* e) override { *e = emision; }
  // Panel side.
  int DameIndiceEntrada() override { return indiceEntrada; }
  void PonEntrada(float v) override { entrada = v; }
  void PonTemperaturasNodos(int, float t1, float t2) override {
    nodo1 = t1;
    nodo2 = t2;
  }
  // Row and column give different values, (0,1) = 11 and (1,0) = 20, so swapped indices show up in
  // a result.
  float DameConductanciaNodos(int i, int j) override { return 10.0f * float(i + 1) + float(j); }
  float DameTerminoNodo(int i) override { return 100.0f + float(i); }
  float DameSalidaA() override { return 0.3f; }
  float DameSalidaB() override { return 17.0f; }

  float cz = -2.0f, cf = -2.0f, cx = 2.0f;
  int llamadasVentana = 0;
  float qVentana = 0.0f, solar = 0.0f, emision = 0.0f;
  int indiceEntrada = -1;
  // -99 remains if PonEntrada was never called.
  float entrada = -99.0f, nodo1 = 0.0f, nodo2 = 0.0f;
};

struct Serie {
  std::vector<float> v;
  explicit Serie(float x = 0.0f) : v(kHoras, x) {}
};

struct Nodos : ::testing::Test {
  fs::path dir = fs::path(SUITE_TEST_WORK) / "nodos";
  std::unique_ptr<LeerBDL> bdl;
  std::unique_ptr<Global2> global;
  std::unique_ptr<ValoresPorDefecto> defectos;
  Domain dominio;
  // Outdoor air and sky; per exterior surface the excitation series.
  Serie tExterior{0.0f}, humedad{0.008f}, cielo{-10.0f};
  struct Exterior {
    Serie directa, difusa, angulo, aire, radiante, hc{20.0f}, hr{4.63f};
  };
  // A map, because its entries stay in place when another surface is added, and the provider hands
  // out pointers into them.
  std::map<int, Exterior> exteriores;
  std::vector<float> a1 = std::vector<float>(kEspacios, 22.0f), a2 = a1, a3 = std::vector<float>(kEspacios, 0.0f),
                     a4 = a1, a5 = a1, a6 = std::vector<float>(kEspacios, 0.1f);

  void SetUp() override {
    // Removes what an earlier test left, so that lee cannot pick up an old file.
    fs::remove_all(dir);
    fs::create_directories(dir);
    LiberaDirectorios();
    PonDirectorioPrograma(dir.string() + "/");
    const std::string ruta = (dir / "nodos.inp").string();
    std::ofstream(ruta, std::ios::binary) << kDescripcion;
    bdl = std::make_unique<LeerBDL>(ruta);
    LeerBDL::PonPrincipal(bdl.get());
    global = std::make_unique<Global2>();
    global->numHoras = kHoras;
    global->numEspacios = kEspacios;
    Global2::PonInstancia(global.get());
    defectos = std::make_unique<ValoresPorDefecto>("");
    ValoresPorDefecto::PonInstancia(defectos.get());
    entorno::reinicia();
    // Comes after the reset and before any wall exists, so that the walls are built under this
    // method.
    entorno::ponMetodo(1);
    entorno::ponProveedorSuperficies([this](int s) {
      // The first request for a surface creates it with zero series and films of 20 + 4.63 = 24.63
      // W/m²K.
      Exterior& e = exteriores[s];
      return entorno::SeriesExterior{e.directa.v.data(), e.difusa.v.data(), e.angulo.v.data(), e.aire.v.data(),
                                     e.radiante.v.data(), e.hc.v.data(),     e.hr.v.data(),     nullptr};
    });
    // Passes the addresses of the vectors, which stay the same when a test assigns new values to
    // them.
    entorno::ponClima({&tExterior.v, &humedad.v, &cielo.v});
  }
  void TearDown() override {
    // SetUp does not install this object; a test may, and it is cleared here for the next one.
    CondicionesPolutantes::PonInstancia(nullptr);
    entorno::reinicia();
    ValoresPorDefecto::PonInstancia(nullptr);
    Global2::PonInstancia(nullptr);
    LeerBDL::PonPrincipal(nullptr);
    LiberaDirectorios();
    PonDirectorioPrograma("");
  }

  // Every boundary at t: outdoor air and radiant temperature of every surface.
  void exteriorA(float t) {
    // Covers surfaces 0 to 3. Each assignment replaces the vector's storage, so call this before
    // anything asks the provider for its pointers. The series given to ponClima are left as they
    // are.
    for (int s = 0; s < 4; ++s) {
      exteriores[s].aire = Serie(t);
      exteriores[s].radiante = Serie(t);
    }
  }

  std::unique_ptr<Muro1D> muro(const std::string& nombre, std::vector<int> codigos, float area = 10.0f) {
    Muro1D::RegistroMuro r;
    r.nombre = "\"" + nombre + "\"";
    r.areas = {area, area};
    r.codigos = std::move(codigos);
    r.espacios = {"\"S1\"", "\"S2\"", "\"S3\""};
    return std::make_unique<Muro1D>(r);
  }

  // Ideal-system conditions with the given set points and rates.
  struct Sistema {
    // The conditions point into tc and th, so this object must live as long as the nodes that use
    // it. Limits of 1e6 and -1e6, with cooling negative, are wide enough not to bind in a small
    // zone.
    std::unique_ptr<CondicionesSistemas> s = std::make_unique<CondicionesSistemas>();
    std::vector<float> tc, th;
    Sistema(float calefaccion, float refrigeracion, int metodo = 5) : tc(kHoras, refrigeracion), th(kHoras, calefaccion) {
      s->consignaRefrigeracion = tc.data();
      s->consignaCalefaccion = th.data();
      s->potenciaCalefaccion.assign(kHoras, 1e6f);
      s->potenciaRefrigeracion.assign(kHoras, -1e6f);
      s->ventiladorHorario.assign(kHoras, 1.0f);
      s->tipoZona = std::uint8_t(metodo);
    }
  };

  std::unique_ptr<ZonalZone> nodo(int espacio, std::vector<Elemento*> elementos, CondicionesSistemas* sistemas,
                                  CondicionesOperacionales* condiciones = nullptr, float area = 20.0f,
                                  std::string nombre = "") {
    ZonalZone::Registro r;
    // Space 0 becomes code -1, space 1 code -2; paso inverts this to find the node's entry in the
    // arrays. The elements stay the caller's and must outlive the node.
    r.codigo = -espacio - 1;
    r.nombre = nombre.empty() ? "\"S" + std::to_string(espacio + 1) + "\"" : nombre;
    r.area = area;
    r.muros = std::move(elementos);
    r.dominio = &dominio;
    r.condiciones = condiciones;
    r.sistemas = sistemas;
    return std::make_unique<ZonalZone>(r);
  }

  // The driver's step: every node, then the exchange values.
  void paso(const std::vector<ZonalZone*>& nodos, int j) {
    // Two loops, so that all nodes solve the hour with the previous exchange values. In a single
    // loop the second node would already see the first one's new temperature, and the result would
    // depend on the order of the list.
    for (ZonalZone* n : nodos) n->PasoHorario(j, a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), a6.data());
    for (ZonalZone* n : nodos) {
      const int m = -n->codigo - 1;
      a1[size_t(m)] = n->DameTemperaturaAireLocal();
      a2[size_t(m)] = n->DameTemperaturaRadianteLocal();
      a3[size_t(m)] = n->DameFlujoRadiante();
      // Output B goes to a5 and output A to a6, not in alphabetical order.
      a4[size_t(m)] = n->DameTemperaturaEstanque();
      a5[size_t(m)] = n->DameSalidaPanelB();
      a6[size_t(m)] = n->DameSalidaPanelA();
    }
  }
  // Run once per node before its first paso, which needs a starting temperature and concentration.
  void arranca(ZonalZone& n) {
    n.PonTemperaturas(defectos->tIniFiniteDifferences);
    n.IniciaConcentraciones(0.0f, 0.0f);
  }

  // Returns the bytes unchanged, line ends included, and an empty string if the file cannot be
  // opened.
  static std::string lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

}  // namespace
