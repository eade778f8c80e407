#pragma once
// What the building and space tests share: an installation folder of their own (check
// log, locality catalogue), a floor stand-in that answers the floor's properties by
// name, an element stand-in for walls and windows, a scene that records its calls and
// the polygon library at hand.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/EscalaBooleana.h"
#include "model/EscenaEdificio.h"
#include "model/Espacio.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

namespace pruebasedificio {

// Text, real and integer properties by key, as the model classes answer them.
template <class Base>
class ConPropiedades : public Base {
 public:
  ConPropiedades(std::string nombre, int tipo) : Base(std::move(nombre)) {
    this->tipo = static_cast<std::uint8_t>(tipo);
  }
  using Base::DamePropiedad;
  using Base::PonPropiedad;
  void DamePropiedad(const std::string& clave, std::string& valor) override {
    if (auto it = textos.find(clave); it != textos.end()) valor = it->second;
  }
  void DamePropiedad(const std::string& clave, float& valor) override {
    if (auto it = reales.find(clave); it != reales.end()) valor = it->second;
  }
  void DamePropiedad(const std::string& clave, int& valor) override {
    if (auto it = enteros.find(clave); it != enteros.end()) valor = it->second;
  }
  void Borra3D() override {
    ++borrados3D;
    if (alBorrar3D) alBorrar3D();
  }
  std::map<std::string, std::string> textos;
  std::map<std::string, float> reales;
  std::map<std::string, int> enteros;
  int borrados3D = 0;
  std::function<void()> alBorrar3D;
};

// A floor: its polygon, placement, condition and the sums the building asks for.
class PlantaDoble : public ConPropiedades<Contenedor> {
 public:
  explicit PlantaDoble(std::string nombre) : ConPropiedades<Contenedor>(std::move(nombre), 1) {}
  std::string DameEtiqueta() override { return textos["Poligono"]; }
  double DameSuperficie() override { return superficie; }
  double DameSuperficieHabitable() override { return superficieHabitable; }
  void DameConsumoEspacios(double& a, double& b) override { a = consumo.first; b = consumo.second; }
  void DameConsumoEspacios2(double& a, double& b) override { a = consumo2.first; b = consumo2.second; }
  double superficie = 0.0;
  double superficieHabitable = 0.0;
  std::pair<double, double> consumo{0.0, 0.0};
  std::pair<double, double> consumo2{0.0, 0.0};
};

// A wall (a container of windows) or a window.
using Elemento = ConPropiedades<Contenedor>;

inline Elemento* elemento(Contenedor& padre, const std::string& nombre, int tipo,
                          std::map<std::string, std::string> textos = {}) {
  auto* e = new Elemento(nombre, tipo);
  e->textos = std::move(textos);
  padre.AnadeHijo(e);
  return e;
}

struct LlamadaEscena {
  std::string operacion;  // "Anade", "Actualiza", "Elimina"
  int codigo = 0;
  int tipo = 0;
  std::string planta, espacio, elemento, texto;
  ObjetoBase* propietario = nullptr;
  std::vector<Punto3D> puntos;
};

class EscenaGrabadora : public EscenaEdificio {
 public:
  EscenaGrabadora() { EscenaEdificio::PonEscena(this); }
  ~EscenaGrabadora() override { EscenaEdificio::PonEscena(nullptr); }
  void AnadeElemento(const Coordenadas& c, int codigo, int tipo, const std::string& planta,
                     const std::string& espacio, const std::string& elemento, const std::string& texto,
                     ObjetoBase* propietario) override {
    llamadas.push_back({"Anade", codigo, tipo, planta, espacio, elemento, texto, propietario, c.DamePuntos()});
  }
  void ActualizaElemento(const Coordenadas& c, int codigo, int tipo, const std::string& planta,
                         const std::string& espacio, const std::string& elemento,
                         const std::string& texto) override {
    llamadas.push_back({"Actualiza", codigo, tipo, planta, espacio, elemento, texto, nullptr, c.DamePuntos()});
  }
  void EliminaElemento(int codigo) override { llamadas.push_back({"Elimina", codigo, 0, "", "", "", "", nullptr, {}}); }
  int cuenta(const std::string& operacion, int codigo) const {
    int n = 0;
    for (const auto& l : llamadas) n += (l.operacion == operacion && l.codigo == codigo) ? 1 : 0;
    return n;
  }
  std::vector<LlamadaEscena> llamadas;
};

// The installation every test runs on: temporary folder for the check log, a climate
// folder with a locality catalogue, edition 4 and language 0, a fresh polygon library
// and the Boolean grid at its initial scale; messages recorded.
class Entorno {
 public:
  explicit Entorno(const std::string& nombre)
      : dir_(std::filesystem::path(SUITE_TEST_WORK) / "edificio" / nombre) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "tmp");
    std::filesystem::create_directories(dir_ / "clima");
    std::ofstream(dir_ / "config.ini", std::ios::binary) << "TMP = \"tmp\\\"\r\nMET = \"clima\\\"\r\n";
    std::ofstream(dir_ / "clima" / "Localidades", std::ios::binary)
        << "2\n" << linea("Sevilla", "P", "B4", "sevilla.bin") << "\n"
        << linea("Palma", "B", "B3", "palma.bin") << "\n";
    libera();
    Directorios::PonDirectorioPrograma(dir_.string());
    Poligono::Registra();
    Espacio::Registra();
  }
  ~Entorno() {
    libera();
    Directorios::PonDirectorioPrograma("");
  }

  // A polygon of the library with the given vertices.
  static Poligono* poligono(const std::string& nombre, const std::vector<std::pair<double, double>>& xy) {
    auto* p = new Poligono(nombre);
    p->PonPropiedad("nVertices", static_cast<int>(xy.size()));
    for (size_t i = 0; i < xy.size(); ++i) {
      p->PonVertices("X", static_cast<int>(i), static_cast<float>(xy[i].first));
      p->PonVertices("Y", static_cast<int>(i), static_cast<float>(xy[i].second));
    }
    bdPoligonos::DameInstancia()->AnadeHijo(p);
    return p;
  }
  static bool hayPoligono(const std::string& nombre) {
    return dynamic_cast<Poligono*>(bdPoligonos::DameInstancia()->BuscaPorNombre(nombre)) != nullptr;
  }

  mensajes::SumideroGrabador grabador;

 private:
  // One line of the national catalogue: 38 columns, name, climate file, region, zone.
  static std::string linea(const std::string& nombre, const std::string& region, const std::string& zona,
                           const std::string& fichero) {
    std::string l = nombre + "," + fichero + ",37.38,-5.98,9,15,111100000011,000001110000,9,10," + region +
                    "," + zona + ",13,14";
    for (int c = 15; c <= 38; ++c) l += "," + std::to_string(c);
    return l;
  }
  static void libera() {
    Ciudad::BorraLocalidades();
    FicheroLog::Libera();
    Directorios::Libera();
    Error::Libera();
    Version::DameInstancia()->PonVersion(Version::Brimsel);
    Idioma::DameInstancia()->PonIdioma(Idioma::Espanol);
    bdPoligonos::DestruyeLista(bdPoligonos::DameInstancia());
    EscalaBooleana::Restablece();
  }
  std::filesystem::path dir_;
};

}  // namespace pruebasedificio
