#pragma once
// A small building for the output writers' tests: floors, zones and elements of its
// own behind the interface the report and the element table read, inside a run with a
// temporary and a results directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FicherosPrueba.h"
#include "SuperficiesPrueba.h"
#include "engine/Directorios.h"
#include "engine/EdificioSalidas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

namespace salidas {

namespace fs = std::filesystem;

using prueba::lee;

// An element that answers a U-value wall's conductance with the films it is given, and
// records them.
struct ElementoPrueba : motor::Elemento {
  float u = 0.0f, masa = 0.0f, factorA = 0.0f, factorB = 0.0f;
  bool conMasa = true;
  float hA = -1.0f, hB = -1.0f;
  void DameUATotalB(float* ua, float a, float b) override {
    hA = a;
    hB = b;
    const float area = areas.empty() ? 0.0f : areas[0];
    *ua = u > 0.0f ? area / (1.0f / u + 1.0f / a + 1.0f / b) : 0.0f;
  }
  void DameMasaSuperficial(float* m) override {
    if (conMasa) *m = masa;
  }
  void DameFactorSolarA(float* f) override { *f = factorA; }
  void DameFactorSolarB(float* f) override { *f = factorB; }
};

class EdificioPrueba : public motor::EdificioSalidas {
 public:
  struct Espacio {
    int planta = 0;
    bool multiplicada = false;
    float multiplicador = 1.0f;
    std::unique_ptr<motor::Zona> zona;
  };

  std::string metodo = "INDIRECTO";
  std::vector<std::string> plantas{"\"P1\""};
  std::vector<Espacio> espacios;
  std::vector<std::unique_ptr<motor::Elemento>> elementos;
  std::vector<bool> suelos;
  std::vector<const motor::ZonalZone*> nodos;  // DIRECTO runs

  // A zone of the next space (code -(index+1)); a MULTIPLIED space has no zone.
  motor::Zona* zona(const std::string& nombre, float area, bool habitable = true, bool acondicionada = true,
                    int planta = 0, float multiplicador = 1.0f) {
    Espacio e;
    e.planta = planta;
    e.multiplicador = multiplicador;
    const int codigo = -static_cast<int>(espacios.size()) - 1;
    e.zona = std::make_unique<motor::Zona>(nombre, codigo);
    e.zona->area = area;
    e.zona->habitable = habitable ? 1 : 0;
    e.zona->acondicionada = acondicionada ? 1 : 0;
    espacios.push_back(std::move(e));
    publica();
    return espacios.back().zona.get();
  }
  // A space without a thermal zone: MULTIPLIED, or any space of a DIRECTO run.
  void sinZona(int planta = 0, bool multiplicada = false) {
    Espacio e;
    e.planta = planta;
    e.multiplicada = multiplicada;
    espacios.push_back(std::move(e));
    publica();
  }
  void multiplicada(int planta = 0) { sinZona(planta, true); }
  // An element of the building between the two face codes, outlined by `poligono`;
  // it joins the element list of every zone it looks into.
  ElementoPrueba* elemento(const std::string& nombre, const std::string& clase, int c0, int c1, float area,
                           std::unique_ptr<motor::PoliArea> poligono = pruebas::muroSur(), bool suelo = false) {
    auto e = std::make_unique<ElementoPrueba>();
    e->nombre = nombre;
    e->clase = clase;
    e->codigos = {c0, c1};
    e->areas = {area, area};
    e->numCaras = 2;
    if (poligono) e->PonCaraA(poligono.get(), poligono.get());
    ElementoPrueba* p = e.get();
    anade(std::move(e), suelo);
    return p;
  }
  // An element built elsewhere, joined to the zones its face codes name.
  motor::Elemento* anade(std::unique_ptr<motor::Elemento> e, bool suelo = false) {
    for (int c : e->codigos)
      if (c < 0 && -c - 1 < static_cast<int>(espacios.size()) && espacios[size_t(-c - 1)].zona) {
        motor::Zona* z = espacios[size_t(-c - 1)].zona.get();
        z->elementos.push_back(e.get());
        z->numElementos = static_cast<int>(z->elementos.size());
      }
    elementos.push_back(std::move(e));
    suelos.push_back(suelo);
    return elementos.back().get();
  }

  const std::string& Metodo() const override { return metodo; }
  int NumeroPlantas() const override { return static_cast<int>(plantas.size()); }
  const std::string& NombrePlanta(int p) const override { return plantas[size_t(p)]; }
  int NumeroZonas() const override { return static_cast<int>(espacios.size()); }
  int PlantaZona(int z) const override { return espacios[size_t(z)].planta; }
  bool EsMultiplicada(int z) const override { return espacios[size_t(z)].multiplicada; }
  float Multiplicador(int z) const override { return espacios[size_t(z)].multiplicador; }
  motor::Zona* DameZona(int z) const override { return espacios[size_t(z)].zona.get(); }
  const motor::ZonalZone* DameNodo(int z) const override {
    return z < static_cast<int>(nodos.size()) ? nodos[size_t(z)] : nullptr;
  }
  int NumeroElementos() const override { return static_cast<int>(elementos.size()); }
  motor::Elemento* DameElemento(int i) const override { return elementos[size_t(i)].get(); }
  bool EsSuelo(int i) const override { return suelos[size_t(i)]; }

 private:
  // The zones' neighbour lookups go through the run's zone list.
  void publica() {
    std::vector<motor::Zona*> lista;
    for (const Espacio& e : espacios) lista.push_back(e.zona.get());
    motor::entorno::ponZonas(lista);
  }
};

// A run of `horas` hours with tmp/ and res/ directories, Global2 and the defaults.
class RunSalidas : public ::testing::Test {
 protected:
  void prepara(int horas, const std::string& nombre) {
    dir = fs::path(SUITE_TEST_WORK) / nombre;
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    fs::create_directories(dir / "res");
    std::ofstream(dir / "config.ini", std::ios::binary) << "$ directorios\r\nTMP = \"tmp/\"\r\nRES = \"res/\"\r\n";
    motor::LiberaDirectorios();
    motor::PonDirectorioPrograma(dir.string() + "/");
    g = std::make_unique<motor::Global2>();
    g->numHoras = horas;
    motor::Global2::PonInstancia(g.get());
    defectos = std::make_unique<motor::ValoresPorDefecto>("");
    motor::ValoresPorDefecto::PonInstancia(defectos.get());
  }
  void TearDown() override {
    motor::entorno::reinicia();
    motor::ValoresPorDefecto::PonInstancia(nullptr);
    motor::Global2::PonInstancia(nullptr);
    g.reset();
    motor::LiberaDirectorios();
    motor::PonDirectorioPrograma("");
  }

  fs::path dir;
  std::unique_ptr<motor::Global2> g;
  std::unique_ptr<motor::ValoresPorDefecto> defectos;
};

}  // namespace salidas
