#include "engine/Meteo.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/Global2.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/possol.h"
#include "platform/BuscaFichero.h"

namespace motor {

namespace {
constexpr int kHoras = 8760;

// Bad climate data end the run with exit code 1; the detail names what is wrong.
[[noreturn]] void climaMalo(std::string_view fichero, std::string_view detalle) {
  Global2::FallaFatal(texto1252::desdeUtf8("Error en los datos meteorológicos: " + std::string(fichero) + ": " +
                                           std::string(detalle)),
                      1);
}
}

Meteo::Meteo()
    : temperatura(kHoras),
      humedadRelativa(kHoras),
      directaHorizontal(kHoras),
      difusaHorizontal(kHoras),
      cenit(kHoras),
      azimut(kHoras),
      velocidadViento(kHoras),
      direccionViento(kHoras) {}

Meteo::~Meteo() = default;

void Meteo::Lee(const char* fichero) {
  leido = false;
  // The layout follows the name as given; the file itself may differ in case on disk.
  std::string ruta = buscafichero::busca(fichero);
  if (ruta.empty()) ruta = fichero;
  if (EsClimaBinario(fichero))
    LeeBinario(ruta.c_str());
  else
    LeeTexto(ruta.c_str());
}

void Meteo::LeeBinario(const char* fichero) {
  std::vector<int> meses(kHoras);
  std::vector<float> dias(kHoras), horas(kHoras), humeda(kHoras), directaNormal(kHoras), global(kHoras),
      humedad(kHoras), nubes(kHoras), presion(kHoras);
  float mensual[12];
  std::string error;
  // Dry bulb, wind speed and direction land in place and are converted below.
  if (LeeMeteoBinDOE2(fichero, meses.data(), dias.data(), horas.data(), temperatura.data(), humeda.data(),
                      directaNormal.data(), global.data(), humedad.data(), nubes.data(), presion.data(),
                      velocidadViento.data(), direccionViento.data(), &latitud, &longitud, &husoHorario, mensual,
                      &error) != 0)
    climaMalo(fichero, error);
  longitud = -longitud;
  const float aWatios = static_cast<float>(1055.05585262 * 0.0029899751157527);
  possol sol;
  for (int i = 0; i < kHoras; ++i) {
    const float ts = (temperatura[i] - 32.0f) * 5.0f / 9.0f;
    const float th = (humeda[i] - 32.0f) * 5.0f / 9.0f;
    const float p = presion[i] * 3386.38815789f;
    temperatura[i] = ts;
    CorrienteAire aire;
    aire.ponth(ts, th, p);
    humedadRelativa[i] = aire.dame("hr");
    float az = 0.0f, alt = 0.0f, z = 90.0f;
    const int d = static_cast<int>(dias[i]);
    sol.PosicionSolar(latitud, meses[i], d, horas[i], &az, &alt, &z);
    const float directa = directaNormal[i] * aWatios * static_cast<float>(std::cos(z * 3.14159 / 180.0));
    directaHorizontal[i] = directa;
    difusaHorizontal[i] = global[i] * aWatios - directa;
    azimut[i] = az;
    cenit[i] = z;
    velocidadViento[i] *= 0.51444f;
    direccionViento[i] *= 22.5f;
    mes = meses[i];
    dia = d;
    hora = static_cast<int>(horas[i]);
  }
  leido = true;
}

void Meteo::LeeTexto(const char* fichero) {
  std::vector<std::string> lineas;
  if (!climatexto::LeeLineas(fichero, lineas)) climaMalo(fichero, "no se puede abrir");
  if (lineas.size() < 2) climaMalo(fichero, "falta la línea de latitud");
  const std::vector<double> sitio = climatexto::Numeros(lineas[1]);
  if (sitio.empty()) climaMalo(fichero, "línea 2: se esperaba la latitud");
  latitud = static_cast<float>(sitio[0]);
  if (lineas.size() < 2 + static_cast<size_t>(kHoras))
    climaMalo(fichero, numeroc::formato("faltan datos: %zu horas de %d", lineas.size() - 2, kHoras));
  for (int i = 0; i < kHoras; ++i) {
    const size_t linea = 2 + static_cast<size_t>(i);
    const std::vector<double> v = climatexto::Numeros(lineas[linea]);
    if (v.size() < 13)
      climaMalo(fichero,
                            numeroc::formato("línea %zu: se esperaban 13 números y hay %zu", linea + 1, v.size()));
    mes = static_cast<int>(v[0]);
    dia = static_cast<int>(v[1]);
    hora = static_cast<int>(v[2]);
    temperatura[i] = static_cast<float>(v[3]);
    directaHorizontal[i] = static_cast<float>(v[5]);
    difusaHorizontal[i] = static_cast<float>(v[6]);
    const float w = static_cast<float>(v[7]);
    velocidadViento[i] = static_cast<float>(v[9]);
    direccionViento[i] = static_cast<float>(v[10]);
    azimut[i] = static_cast<float>(v[11]);
    cenit[i] = static_cast<float>(v[12]);
    CorrienteAire aire;
    aire.pontw(temperatura[i], w, 101325.0f);
    humedadRelativa[i] = aire.dame("hr");
  }
  leido = true;
}

}  // namespace motor
