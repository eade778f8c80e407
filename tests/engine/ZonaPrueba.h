#pragma once
// A small run for the zone tests: a description and a defaults file written to the
// scratch folder, the run-wide object, plain elements with a given U-value and optics,
// and the conditions objects the building would hand to a zone.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"
#include "tests/engine/SuperficiesPrueba.h"

namespace pruebas {

// Outward normals of the test polygons.
inline std::unique_ptr<motor::PoliArea> haciaArriba() { return horizontal(); }
inline std::unique_ptr<motor::PoliArea> haciaAbajo() { return superficie({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}); }
inline std::unique_ptr<motor::PoliArea> haciaSur() { return muroSur(); }
inline std::unique_ptr<motor::PoliArea> haciaNorte() { return muroNorte(); }
inline std::unique_ptr<motor::PoliArea> haciaEste() { return superficie({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}); }
inline std::unique_ptr<motor::PoliArea> haciaOeste() { return superficie({{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}); }

// An element of given faces, area, U-value (without films) and optics.
class ElementoPrueba : public motor::Elemento {
 public:
  ElementoPrueba(std::string n, std::vector<int> caras, float a, std::unique_ptr<motor::PoliArea> poligono,
                 float u = 1.0f, std::string claseElemento = "onedimensional_wall")
      : u_(u) {
    nombre = std::move(n);
    codigos = std::move(caras);
    numCaras = static_cast<int>(codigos.size());
    areas.assign(codigos.size(), a);
    if (poligono) poligonoA = std::move(poligono);
    clase = std::move(claseElemento);
    ReservaPuentes();
  }
  void DameUATotal(float* ua, float hA, float hB) override {
    *ua = areas[0] / (1.0f / u_ + 1.0f / hA + 1.0f / hB);
  }
  void DameAbsortancia(float* a) override { *a = absortancia; }
  void DameTransmitancia(float* t) override { *t = transmitancia; }
  float absortancia = 0.6f, transmitancia = 0.0f;

 private:
  float u_;
};

// An element as the zone's loads see it: the heat it delivers to the zone per m2 of
// element (flujoZona, a fixed series), its unit responses (r3, r4 from hour 0), and a
// record of what the zone asked of it. With tieneCamara set it is the zone's
// conditioning element (kind tipoCamara, flow caudalCamara, a fixed heat camaraFlujo).
class ElementoRespuesta : public ElementoPrueba {
 public:
  using ElementoPrueba::ElementoPrueba;

  void CalculaRespuestasUnitarias(int, int horas, float* s1, float* s2, float* s3, float* s4) override {
    horasUnitarias = horas;
    for (int k = 0; k < horas; ++k) {
      s1[k] = s2[k] = 0.0f;
      s3[k] = k < int(r3.size()) ? r3[k] : 0.0f;
      s4[k] = k < int(r4.size()) ? r4[k] : 0.0f;
    }
  }
  void CalculaRespuestaClima(int zona, const float* t) override {
    ++llamadasClima;
    codigoPedido = zona;
    temperaturaRecibida = t[0];
  }
  void CalculaRespuestaReferencia(int zona, int horas) override {
    ++llamadasReferencia;
    codigoPedido = zona;
    horasReferencia = horas;
  }
  void CalculaRespuestaZonas(int zona) override {
    ++llamadasZonas;
    codigoPedido = zona;
  }
  void AplicaRespuestaZona(int horas, int nDen, const float*, int nNum, const float* num, float x, int nNumB,
                           const float* numB, float, float, float xB, float fs, bool periodico) override {
    ponderacion = {float(horas), float(nDen), float(nNum), nNum > 0 ? num[0] : 0.0f, x, float(nNumB),
                   nNumB > 0 ? numB[0] : 0.0f, xB, fs, periodico ? 1.0f : 0.0f};
  }
  void DameFlujoInterior(int, float* salida, int horas) override {
    for (int k = 0; k < horas; ++k) salida[k] = k < int(flujoZona.size()) ? flujoZona[k] : flujoZona.empty() ? 0.0f : flujoZona.back();
  }
  void DameFlujoCamara(int, float* flujo, float tSalida, float tZona) override {
    *flujo = camaraFlujo;
    salidaPedida = tSalida;
    zonaPedida = tZona;
  }
  int DameTipoCamara() const override { return tipoCamara; }
  float DameCaudalCamara() const override { return caudalCamara; }

  std::vector<float> flujoZona, r3, r4;
  int horasUnitarias = 0, llamadasClima = 0, llamadasReferencia = 0, llamadasZonas = 0, codigoPedido = 0;
  int horasReferencia = 0;
  float temperaturaRecibida = 0.0f;
  // horas, nDen, nNum, num[0], x, nNumB, numB[0], xB, fs, periodic
  std::vector<float> ponderacion;
  int tipoCamara = 0;
  float caudalCamara = 0.0f, camaraFlujo = 0.0f, salidaPedida = 0.0f, zonaPedida = 0.0f;
};

// The run of a zone test: hours, spaces, the description and the defaults.
class RunZona {
 public:
  static constexpr int kHoras = 48;

  explicit RunZona(const std::string& descripcion, const std::string& defectosTexto = "", int espacios = 3,
                   int horas = kHoras) {
    dir = std::filesystem::path(SUITE_TEST_WORK) / "Zona";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    global = std::make_unique<motor::Global2>();
    global->numHoras = horas;
    global->numEspacios = espacios;
    motor::Global2::PonInstancia(global.get());
    entorno_reinicia();
    std::ofstream(dir / "defectos.inp", std::ios::binary) << "$ defectos\r\n" << defectosTexto << "\r\n";
    std::ofstream(dir / "desc.inp", std::ios::binary) << "$ prueba\r\n" << descripcion << "\r\n";
    bdl = std::make_unique<motor::LeerBDL>((dir / "desc.inp").string());
    motor::LeerBDL::PonPrincipal(bdl.get());
    defectos = std::make_unique<motor::ValoresPorDefecto>((dir / "defectos.inp").string());
    motor::ValoresPorDefecto::PonInstancia(defectos.get());
    if (descripcion.find("SCHEDULE") != std::string::npos) {
      schedules = std::make_unique<motor::ListaSchedule>(bdl.get());
      motor::ListaSchedule::PonInstancia(schedules.get());
    }
    co = std::make_unique<motor::CondicionesOperacionales>();
    co->nombre = "\"OFICINA\"";
    co->fraccionMobiliario = 0.0f;
    cs = std::make_unique<motor::CondicionesSistemas>();
  }
  ~RunZona() {
    entorno_reinicia();
    motor::ListaSchedule::PonInstancia(nullptr);
    motor::ValoresPorDefecto::PonInstancia(nullptr);
    motor::LeerBDL::PonPrincipal(nullptr);
    motor::Global2::PonInstancia(nullptr);
  }

  // A zone of the building: space i (code -(i+1)), 20 m2, 3 m high.
  std::unique_ptr<motor::Zona> zona(const std::string& nombre, int codigo, std::vector<std::string> suelos = {},
                                    const std::string& techo = "", float peso = 0.0f, float area = 20.0f,
                                    float altura = 3.0f) {
    return std::make_unique<motor::Zona>(nullptr, codigo, nombre, peso, area, techo, suelos.data(),
                                         static_cast<int>(suelos.size()), co.get(), cs.get(), 0, altura);
  }

  std::filesystem::path dir;
  std::unique_ptr<motor::Global2> global;
  std::unique_ptr<motor::LeerBDL> bdl;
  std::unique_ptr<motor::ValoresPorDefecto> defectos;
  std::unique_ptr<motor::ListaSchedule> schedules;
  std::unique_ptr<motor::CondicionesOperacionales> co;
  std::unique_ptr<motor::CondicionesSistemas> cs;

 private:
  static void entorno_reinicia() { motor::entorno::reinicia(); }
};

// Little-endian fields of a zone record.
inline std::int32_t entero(const std::vector<unsigned char>& r, int at) {
  std::uint32_t u = 0;
  for (int b = 0; b < 4; ++b) u |= std::uint32_t(r[at + b]) << (8 * b);
  return static_cast<std::int32_t>(u);
}
inline float real(const std::vector<unsigned char>& r, int at) {
  const std::uint32_t u = static_cast<std::uint32_t>(entero(r, at));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline std::string texto(const std::vector<unsigned char>& r, int at, int largo) {
  std::string s(reinterpret_cast<const char*>(r.data() + at), largo);
  return s.substr(0, s.find('\0'));
}

}  // namespace pruebas
