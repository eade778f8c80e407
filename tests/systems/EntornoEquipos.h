#pragma once
// What the equipment and factor tests share: empty catalogues and counters around each
// test, a recording message sink, a recording report layout, a stand-in system naming
// equipment, and an element's XML as text.
#include <gtest/gtest.h>

#include <initializer_list>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Contenedor.h"
#include "core/FabricaHijos.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/InformeSistemas.h"
#include "systems/equipment/EquiposDeSistema.h"

namespace pruebasequipos {

// Every operation as one line: "fila|texts|widths|styles", "pequena <factor>|...",
// "titulo <level>|text", "linea", "baja", "fin", "nueva".
class InformeGrabador : public InformeSistemas {
 public:
  std::vector<std::string> lineas;
  static std::string une(const ListaCadenas& l) {
    std::string s;
    for (size_t i = 0; i < l.size(); ++i) s += (i ? ";" : "") + l[i];
    return s;
  }
  void EscribeFilaTabla(const ListaCadenas& t, const ListaCadenas& a, const ListaCadenas& e) override {
    lineas.push_back("fila|" + une(t) + "|" + une(a) + "|" + une(e));
  }
  void EscribeFilaTablaPequena(const ListaCadenas& t, const ListaCadenas& a, const ListaCadenas& e,
                               float factor) override {
    std::ostringstream f;
    f << factor;
    lineas.push_back("pequena " + f.str() + "|" + une(t) + "|" + une(a) + "|" + une(e));
  }
  void EscribeTitulo(const std::string& texto, int nivel) override {
    lineas.push_back("titulo " + std::to_string(nivel) + "|" + texto);
  }
  void DibujaLineaHorizontal() override { lineas.push_back("linea"); }
  void BajaLinea() override { lineas.push_back("baja"); }
  void FinPagina() override { lineas.push_back("fin"); }
  void NuevaPagina() override { lineas.push_back("nueva"); }
};

// A project system that names equipment and possibly a storage tank.
class SistemaPrueba : public Contenedor, public EquiposDeSistema {
 public:
  SistemaPrueba(std::string n, std::vector<std::string> equipos, std::string acumulador = {})
      : Contenedor(std::move(n)), equipos_(std::move(equipos)), acumulador_(std::move(acumulador)) {}
  int DameNumeroEquipos() override { return static_cast<int>(equipos_.size()); }
  std::string DameEquipo(int i) override { return equipos_.at(static_cast<size_t>(i)); }
  std::string DameAcumulador() override { return acumulador_; }

 private:
  std::vector<std::string> equipos_;
  std::string acumulador_;
};

class Entorno : public ::testing::Test {
 protected:
  void SetUp() override { limpia(); }
  void TearDown() override {
    limpia();
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  static void limpia() {
    bdEquipos::LiberaInstancias();
    bdTablas::LiberaInstancias();
    bdSistemaBase::LiberaInstancias();
    FabricaHijos::reiniciaParaPruebas();
  }
  // A system of the project catalogue naming the equipment.
  static void sistemaQueNombra(const std::vector<std::string>& equipos, const std::string& acumulador = {}) {
    bdSistemaBase::DameInstancia(3)->AnadeHijo(new SistemaPrueba("S1", equipos, acumulador));
  }
  // A set by key, the get text after it, and the one message it shows ("" for none).
  struct CasoClave {
    const char* clave;
    const char* texto;
    const char* queda;
    const char* mensaje;
  };
  // Each case on a fresh object of the class, after prepara has set it up.
  template <class Clase, class Prepara>
  void compruebaCasos(std::initializer_list<CasoClave> casos, Prepara prepara) {
    for (const CasoClave& c : casos) {
      Clase objeto("E1");
      prepara(objeto);
      sumidero.limpia();
      objeto.PonPropiedad(c.clave, c.texto);
      std::string queda = "(sin tocar)";
      objeto.DamePropiedad(c.clave, queda);
      EXPECT_EQ(queda, c.queda) << c.clave << " " << c.texto;
      EXPECT_EQ(textos(), *c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{})
          << c.clave << " " << c.texto;
      for (const auto& m : sumidero.mensajes) EXPECT_EQ(m.titulo, "Error");
    }
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    for (const auto& m : sumidero.mensajes) t.push_back(m.texto);
    return t;
  }
  mensajes::SumideroGrabador sumidero;
};

// A text property by key; "(sin tocar)" when the object leaves the result as it was.
inline std::string dame(ObjetoBase& o, const std::string& clave) {
  std::string v = "(sin tocar)";
  o.DamePropiedad(clave, v);
  return v;
}

inline std::string xml(const pugi::xml_node& nodo) {
  std::ostringstream s;
  nodo.print(s, "", pugi::format_raw);
  return s.str();
}

}  // namespace pruebasequipos
