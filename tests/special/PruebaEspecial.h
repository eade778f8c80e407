#pragma once
// Helpers of the special-element tests: a description text read as a file is read (line
// ends normalised), the check-log lines caught, the catalogues and counters left clean.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/AvisoCarga.h"
#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "platform/Mensajes.h"
#include "special/bdCapacidadAdicional.h"
#include "special/bdMEspeciales.h"
#include "special/bdRadiante.h"
#include "special/bdVentilacion.h"

namespace prueba {

inline LeerBDL lectorDe(const std::string& texto, const std::string& nombre = "texto.inp") {
  std::filesystem::create_directories(SUITE_TEST_WORK);
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/" + nombre;
  std::ofstream(ruta, std::ios::binary) << texto;
  return LeerBDL(ruta);
}

template <class T>
std::string escrito(T& objeto) {
  std::ostringstream s;
  objeto.EscribeBDL(s);
  return s.str();
}

inline std::string libreria(ObjetoBase& objeto) {
  std::ostringstream s;
  objeto.EscribeBDLLibreria(s);
  return s.str();
}

// Empty program catalogues, counters at 0, the check log caught and the message boxes
// recorded for each test.
class EntornoEspecial : public ::testing::Test {
 protected:
  void SetUp() override {
    FabricaHijos::reiniciaContadores();
    ConfiguracionRegional::PonSeparadorDecimal('.');
    AvisoCarga::Instala([this](int tipo, const std::string& texto) { avisos.emplace_back(tipo, texto); });
    for (std::uint8_t k : {0, 2, 3, 5}) bdCapacidadAdicional::DameLista(k)->Vacia();
    for (std::uint8_t k : {0, 2, 3}) {
      bdMEspeciales::DameLista(k)->Vacia();
      bdVentilacion::DameLista(k)->Vacia();
      bdRadiante::DameLista(k)->Vacia();
    }
  }
  void TearDown() override {
    AvisoCarga::Instala(nullptr);
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }
  std::vector<std::pair<int, std::string>> avisos;
  mensajes::SumideroGrabador cajas;
};

}  // namespace prueba
