#pragma once
// What the window and exterior-wall tests share: the building installation of
// EntornoEdificio, the program catalogues of openings, glazings and frames with small
// elements, a floor > space > exterior wall chain to hang windows on, and helpers to
// write and read blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EntornoEdificio.h"
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/Coordenadas.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"

namespace pruebasventana {

using pruebasedificio::Elemento;

// The recording scene, with the devices of windows ("Anade" as well: a device is added).
class EscenaGrabadora : public pruebasedificio::EscenaGrabadora {
 public:
  void AnadeVentana(const Coordenadas& c, int codigo, int tipo, const std::string& planta, const std::string& espacio,
                    const std::string& etiqueta, const std::string& muro) override {
    llamadas.push_back({"Anade", codigo, tipo, planta, espacio, etiqueta, muro, nullptr, c.DamePuntos()});
  }
};

struct P3 {
  float x, y, z;
};

inline void ponPuntos(Coordenadas& c, const std::vector<P3>& p) {
  c.DimensionaPuntos(static_cast<int>(p.size()));
  for (size_t i = 0; i < p.size(); ++i) c.AsignaPunto(static_cast<int>(i), p[i].x, p[i].y, p[i].z);
}

inline void esperaPuntos(const Coordenadas& c, const std::vector<P3>& esperados, const std::string& que,
                         float tolerancia = 1e-4f) {
  ASSERT_EQ(c.DameNumeroPuntos(), static_cast<int>(esperados.size())) << que;
  for (size_t i = 0; i < esperados.size(); ++i) {
    float x, y, z;
    c.DamePunto(static_cast<int>(i), x, y, z);
    EXPECT_NEAR(x, esperados[i].x, tolerancia) << que << " corner " << i;
    EXPECT_NEAR(y, esperados[i].y, tolerancia) << que << " corner " << i;
    EXPECT_NEAR(z, esperados[i].z, tolerancia) << que << " corner " << i;
  }
}

inline int color(ObjetoBase& o, const std::string& clave) {
  int e = -1;
  o.DameColor(clave, e);
  return e;
}

inline std::string texto(ObjetoBase& o, const std::string& clave) {
  std::string v = "<none>";
  o.DamePropiedad(clave, v);
  return v;
}

inline float real(ObjetoBase& o, const std::string& clave) {
  float v = -12345.0f;
  o.DamePropiedad(clave, v);
  return v;
}

template <class T>
std::string escribe(T& objeto, void (T::*metodo)(std::ostream&)) {
  std::ostringstream s;
  (objeto.*metodo)(s);
  return s.str();
}

// The installation, the catalogues released on both sides of the test, a floor "P1"
// holding the space "S1" and the point separator.
class EntornoVentana {
 public:
  explicit EntornoVentana(const std::string& nombre) : entorno(nombre), dir_(std::filesystem::path(SUITE_TEST_WORK) / "ventana" / nombre) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    liberaCatalogos();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    ParedExterior::Registra();
    planta = new Elemento("P1", 1);
    raiz.AnadeHijo(planta);
    espacio = new Elemento("S1", 2);
    espacio->textos["Nombre"] = "S1";
    planta->AnadeHijo(espacio);
  }
  ~EntornoVentana() {
    liberaCatalogos();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  static void liberaCatalogos() {
    bdLineas::DameInstancia()->Libera();
    for (std::uint8_t k : {0, 2, 3}) {
      if (auto* h = bdHuecos::Registrada(k)) h->Libera();
      if (auto* a = bdAcristalamientos::Registrada(k)) a->Libera();
      if (auto* m = bdMarcos::Registrada(k)) m->Libera();
      if (auto* c = bdCerramientos::Registrada(k)) c->Libera();
    }
  }

  // The opening type of that name in the program list, of the glazing and frame given
  // (each added to its program list unless empty), with its frame share.
  static Hueco* abertura(const std::string& nombre, const std::string& vidrio, const std::string& marco,
                         const char* porcentaje) {
    if (!vidrio.empty() && vidrio != "Otro" && !bdAcristalamientos::DameLista(3)->BuscaPorNombre(vidrio))
      bdAcristalamientos::DameLista(3)->CreaHijoConNombre(vidrio, 10, false);
    if (!marco.empty() && !bdMarcos::DameLista(3)->BuscaPorNombre(marco)) {
      bdMarcos::DameLista(3)->CreaHijoConNombre(marco, 11, false);
      ObjetoBase* m = bdMarcos::DameLista(3)->BuscaPorNombre(marco);
      m->PonPropiedad("frameConduct", "3.2");
      m->PonPropiedad("frameAbs", "0.7");
      m->PonPropiedad("frameWidth", "0.08");
    }
    bdHuecos::DameLista(3)->CreaHijoConNombre(nombre, 16, false);
    auto* h = static_cast<Hueco*>(bdHuecos::DameLista(3)->BuscaPorNombre(nombre));
    h->PonPropiedad("Acristalamiento", vidrio);
    h->PonPropiedad("Marco", marco.empty() ? std::string("SinMarco") : marco);
    h->PonPropiedad("Porcentaje", porcentaje);
    h->PonPropiedad("Permeabilidad", "27");
    return h;
  }

  // An exterior wall of the space on the given vertices.
  ParedExterior* muro(const std::string& nombre, const std::vector<P3>& vertices = {}) {
    auto* m = new ParedExterior(nombre);
    espacio->AnadeHijo(m);
    ponPuntos(*m->DameCoordenadas(), vertices);
    return m;
  }

  static Ventana* ventana(Muro& muro, const std::string& nombre) {
    auto* v = new Ventana(nombre);
    muro.AnadeHijo(v);
    return v;
  }

  // A block of text read back as the project reader hands it to the object.
  LeerBDL bloque(const std::string& textoBloque, const std::string& palabra, const std::string& nombre) {
    const auto ruta = dir_ / "bloque.inp";
    std::ofstream(ruta, std::ios::binary) << textoBloque;
    LeerBDL fuente(ruta.string());
    bool encontrado = false;
    LeerBDL b = LeerBDL::LeerBDLBloqueConDefectos(fuente, palabra, "\"" + nombre + "\"", encontrado);
    EXPECT_TRUE(encontrado) << nombre;
    return b;
  }

  pruebasedificio::Entorno entorno;
  Contenedor raiz{"Edificio"};
  Elemento* planta;
  Elemento* espacio;

 private:
  std::filesystem::path dir_;
};

}  // namespace pruebasventana
