// Reading the climate file into the excitations' hourly arrays.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/ClimaTexto.h"
#include "engine/CorrienteAire.h"
#include "engine/Excitacion.h"
#include "engine/Global2.h"
#include "engine/MeteoBinDOE2.h"
#include "engine/possol.h"
#include "platform/BuscaFichero.h"

namespace motor {

namespace {

// Bad climate data end the run with exit code 1; the detail names what is wrong.
[[noreturn]] void climaMalo(std::string_view fichero, std::string_view detalle) {
  // FallaFatal must not come back: this function is marked noreturn, and the callers carry on
  // after it without a check of their own.
  Global2::FallaFatal(texto1252::desdeUtf8("Error en los datos meteorológicos: " + std::string(fichero) + ": " +
                                           std::string(detalle)),
                      1);
}

// Btu per hour and square foot to W/m²: the joules in one Btu times 1 / (3600 s × 0.09290304 m²),
// about 3.1546.
constexpr float kBtuAWatios = static_cast<float>(1055.05585262 * 0.0029899751157527);

// Summer time: the clock runs one hour ahead of the file from hour 2161 to 7296.
bool esHorarioVerano(int horaDelAnyo) { return 2160 < horaDelAnyo && horaDelAnyo <= 7296; }

// The clear-sky emissivity e follows from the logarithm of the dew point in kelvin over 273.15,
// and C raises it with the cloud cover. Emission goes with the fourth power of temperature, hence
// the fourth root on the air's absolute temperature. With nubes = 5, C = (0.0224 - 0.0175 + 0.007)
// × 5 + 1 = 1.0595; a dew point of 0 °C leaves e at 0.787.
float cieloDesdeNubes(float seca, float rocio, float nubes) {
  const float N = nubes;
  const float C = ((0.0224f - 0.0035f * N) + 0.00028f * N * N) * N + 1.0f;
  const float e = 0.787f + 0.764f * std::log((rocio + 273.15f) / 273.15f);
  return (seca + 273.15f) * std::pow(C * e, 0.25f) - 273.15f;
}

// The run-wide state gives the run's hours and the reference longitude.
const Global2& global() {
  // A missing state ends the run here, so the readers can use the reference without a test.
  const Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal(texto1252::desdeUtf8("Error en fichero de clima: no hay estado del cálculo"));
  return *g;
}

}  // namespace

// A negative count gives empty arrays. The readers take their number of hours from the size set
// here, so this has to run before either of them.
void Excitacion::reservaSeries(int n) {
  for (std::vector<float>* v : {&temperaturaExterior, &temperaturaCielo, &directaHorizontal, &difusaHorizontal,
                                &azimutSolar, &cenitSolar, &humedadAbsoluta, &velocidadViento, &direccionViento})
    v->assign(static_cast<size_t>(std::max(n, 0)), 0.0f);
}

void Excitacion::LeeClima() {
  const Global2& run = global();
  reservaSeries(run.numHoras);
  const int primera = run.horaInicial;
  // Both ends are included and count from 0: a start of 0 with 8760 hours gives 0 to 8759.
  const int ultima = run.horaInicial + run.numHoras - 1;
  // The layout follows the name as given; the file itself may differ in case on disk.
  std::string ruta = buscafichero::busca(ficheroClima);
  // A name that was not found is still passed on, so that the reader's error message can name it.
  if (ruta.empty()) ruta = ficheroClima;
  if (EsClimaBinario(ficheroClima))
    LeeClimaBinario(ruta.c_str(), primera, ultima);
  else
    LeeClimaTexto(ruta.c_str(), primera, ultima);
}

// Walks the file's hours of the year and stores each in the run's slot for its clock hour, one
// later in summer time. The shift leaves gaps, so a flag per slot records what was written and a
// last pass fills the rest.
void Excitacion::LeeClimaBinario(const char* fichero, int primera, int ultima) {
  const Global2& run = global();
  const int n = static_cast<int>(temperaturaExterior.size());
  std::vector<int> mes(8760);
  std::vector<float> dia(8760), hora(8760), seca(8760), humeda(8760), directaNormal(8760), global(8760),
      humedad(8760), nubes(8760), presion(8760), velocidad(8760), direccion(8760);
  float mensual[12];
  std::string error;
  if (LeeMeteoBinDOE2(fichero, mes.data(), dia.data(), hora.data(), seca.data(), humeda.data(),
                      directaNormal.data(), global.data(), humedad.data(), nubes.data(), presion.data(),
                      velocidad.data(), direccion.data(), &latitud, &longitud, &husoHorario, mensual, &error) != 0)
    climaMalo(fichero, error);
  // The sign has to be settled before Meteorologia is built from the longitude just below.
  if (run.longitudEnRango) longitud = -longitud;
  altitud = 0.0f;
  meteorologia = std::make_unique<Meteorologia>(latitud, longitud, run.longitudReferencia);

  std::vector<char> escrita(static_cast<size_t>(n), 0);
  possol sol;
  // Held to the 8760 hours of the tables; run hours past the end of the year find no source here
  // and are filled below.
  for (int i = std::max(primera, 0); i <= ultima && i < 8760; ++i) {
    // With primera = 0, hour 2160 goes to slot 2160 and hour 2161 to slot 2162, which leaves 2161
    // empty. At the other end hours 7296 and 7297 both land in slot 7297, and the later one stays.
    const int j = i - primera + (esHorarioVerano(i) ? 1 : 0);
    const float nubesUsadas = esHorarioVerano(i) ? 3.0f : 5.0f;
    // A run that ends inside summer time pushes its last hour one slot past the arrays.
    if (j >= n) break;
    const float ts = (seca[i] - 32.0f) * 5.0f / 9.0f;
    const float th = (humeda[i] - 32.0f) * 5.0f / 9.0f;
    // Inches of mercury to pascals.
    const float p = presion[i] * 3386.38815789f;
    CorrienteAire aire;
    aire.ponth(ts, th, p);
    const float rocio = aire.dame("tr");
    temperaturaExterior[j] = ts;
    humedadAbsoluta[j] = aire.dame("w");
    temperaturaCielo[j] = cieloDesdeNubes(ts, rocio, nubesUsadas);
    // Knots to m/s; the direction below counts sixteenths of a turn, so 4 becomes 90 degrees.
    velocidadViento[j] = velocidad[i] * 0.51444f;
    direccionViento[j] = direccion[i] * 22.5f;

    const int d = static_cast<int>(dia[i]);
    const float horaSolar =
        meteorologia->HoraSolar(d, mes[i], run.longitudEnRango ? hora[i] - 0.5f : hora[i] - 1.5f);
    float azimut = 0.0f, altura = 0.0f, cenit = 90.0f;
    sol.PosicionSolar(latitud, mes[i], d, horaSolar, &azimut, &altura, &cenit);
    const float directa = directaNormal[i] * kBtuAWatios;
    const float total = global[i] * kBtuAWatios;
    // From a zenith of 83 degrees on, the beam is dropped and the whole global value becomes
    // diffuse: 100 W/m² at 85 degrees gives 0 beam and 100 diffuse. With a higher sun the cosine
    // projects the normal beam onto the horizontal.
    const float directaH = cenit < 83.0f ? directa * static_cast<float>(std::cos(cenit * gradosARadianes)) : 0.0f;
    directaHorizontal[j] = directaH;
    // The projected beam can come out above the global value; the clamp keeps the diffuse part
    // from going negative.
    difusaHorizontal[j] = std::max(total - directaH, 0.0f);
    azimutSolar[j] = azimut;
    cenitSolar[j] = cenit;
    escrita[static_cast<size_t>(j)] = 1;
  }

  // The hour the clock skips at the start of summer time (and the first hour of a run
  // that starts inside summer time) takes the next hour's values, or the previous
  // hour's when it is the run's last.
  std::vector<std::vector<float>*> series = {&temperaturaExterior, &temperaturaCielo, &directaHorizontal,
                                             &difusaHorizontal,    &azimutSolar,      &cenitSolar,
                                             &humedadAbsoluta,     &velocidadViento,  &direccionViento};
  // Filled slots are not flagged, so a gap copies an hour that came from the file, not another
  // filled one. A run starting at hour 3000 writes slot 1 first, and slot 0 copies it. Slots past
  // the end of the year find nothing ahead and take the last hour written.
  for (int j = 0; j < n; ++j) {
    if (escrita[static_cast<size_t>(j)]) continue;
    int fuente = -1;
    for (int k = j + 1; k < n; ++k)
      if (escrita[static_cast<size_t>(k)]) {
        fuente = k;
        break;
      }
    if (fuente < 0)
      for (int k = j - 1; k >= 0; --k)
        if (escrita[static_cast<size_t>(k)]) {
          fuente = k;
          break;
        }
    if (fuente < 0) climaMalo(fichero, "ninguna hora del cálculo está en el fichero");
    for (std::vector<float>* v : series) (*v)[static_cast<size_t>(j)] = (*v)[static_cast<size_t>(fuente)];
  }
}

// Reads the run's lines into records stamped with a clock time, then interpolates them at the
// run's whole hours. The interpolation is needed because the stamps can fall between whole hours.
void Excitacion::LeeClimaTexto(const char* fichero, int primera, int ultima) {
  const Global2& run = global();
  const int n = static_cast<int>(temperaturaExterior.size());
  std::vector<std::string> lineas;
  if (!climatexto::LeeLineas(fichero, lineas)) climaMalo(fichero, "no se puede abrir");
  if (lineas.size() < 2) climaMalo(fichero, "falta la línea de latitud, longitud y altitud");
  const std::vector<double> sitio = climatexto::Numeros(lineas[1]);
  if (sitio.size() < 3) climaMalo(fichero, "línea 2: se esperaban latitud, longitud y altitud");
  latitud = static_cast<float>(sitio[0]);
  longitud = static_cast<float>(sitio[1]);
  altitud = static_cast<float>(sitio[2]);
  meteorologia = std::make_unique<Meteorologia>(latitud, longitud, run.longitudReferencia);
  const bool punta = run.programa == "PUNTA";

  struct Registro {
    float t;       // clock hour of the year + 1
    float v[14];   // the line's numbers
  };
  std::vector<Registro> registros;
  registros.reserve(static_cast<size_t>(std::max(n, 0)));
  for (size_t linea = 2; linea < lineas.size(); ++linea) {
    // The position of the line gives the hour of the year, whatever date it carries: the third
    // line is hour 0. The same index decides on summer time below.
    const int j = static_cast<int>(linea) - 2;
    if (j > ultima || static_cast<int>(registros.size()) >= n) break;
    if (j < primera) continue;
    const std::vector<double> numeros = climatexto::Numeros(lineas[linea]);
    if (numeros.size() < 14)
      climaMalo(fichero, numeroc::formato("línea %zu: se esperaban 14 números y hay %zu", linea + 1,
                                                      numeros.size()));
    Registro r;
    for (int q = 0; q < 14; ++q) r.v[q] = static_cast<float>(numeros[static_cast<size_t>(q)]);
    // Tested before the conversion: a month or day no integer holds is out of range too.
    if (!(r.v[0] >= 1.0f && r.v[0] < 13.0f && r.v[1] >= 1.0f && r.v[1] < 32.0f))
      climaMalo(fichero, numeroc::formato("línea %zu: mes o día fuera de rango", linea + 1));
    const int mes = static_cast<int>(r.v[0]);
    const int dia = static_cast<int>(r.v[1]);
    CorrienteAire aire;
    // Column 7 is replaced by the humidity computed at 101325 Pa, the standard atmosphere, so the
    // later interpolation works on the final quantity.
    aire.pontw(r.v[3], r.v[7], 101325.0f);
    r.v[7] = aire.dame("w");
    const int k = static_cast<int>(registros.size());
    if (punta) {
      // A PUNTA run leaves the dates out of the stamps and numbers its records 1 to n in reading
      // order.
      r.t = static_cast<float>(k + 1);
    } else {
      const float horaReloj = run.longitudEnRango ? meteorologia->HoraReloj(dia, mes, r.v[2]) : r.v[2] - 1.0f;
      Global2::FechaAHora(&r.t, horaReloj, dia, mes);
      if (esHorarioVerano(j)) r.t += 1.0f;
    }
    registros.push_back(r);
  }
  // The interpolation indexes the records up to n - 1, so a short file has to stop here.
  if (static_cast<int>(registros.size()) < n)
    climaMalo(fichero, numeroc::formato("faltan datos: %zu horas de las %d del cálculo",
                                                    registros.size(), n));

  const int ultimo = n - 1;
  // A straight line through two records, also used outside their span. Equal times return the
  // value of a and avoid a division by zero, as when n is 1 and both are the same record.
  auto interpola = [](const Registro& a, const Registro& b, int q, float x) {
    const float y0 = a.v[q], y1 = b.v[q];
    if (b.t == a.t) return y0;
    return y0 + (y1 - y0) * (x - a.t) / (b.t - a.t);
  };
  // Records in clock order allow a binary search for the first one past x; a file
  // whose dates run out of order is searched line by line.
  const bool ordenados = std::is_sorted(registros.begin(), registros.end(),
                                        [](const Registro& a, const Registro& b) { return a.t < b.t; });
  // Both searches want a time strictly greater than x, so in ordered records one stamped exactly x
  // becomes the left one and its values pass unchanged. The result is n when there is none.
  auto primeroTrasX = [&](float x) {
    if (ordenados)
      return static_cast<int>(std::upper_bound(registros.begin(), registros.end(), x,
                                               [](float valor, const Registro& r) { return valor < r.t; }) -
                              registros.begin());
    int i = 0;
    while (i < n && !(registros[static_cast<size_t>(i)].t > x)) ++i;
    return i;
  };
  for (int s = 0; s < n; ++s) {
    const float x = static_cast<float>(primera + s + 1);
    int i1 = primeroTrasX(x);
    // Before the first stamp or after the last, the pair wraps to the last and first records. With
    // stamps from 1.3 to 24.3, x = 1 gives the first record a weight of -23.3 / -23 = 1.013, so
    // the result stays close to the nearest record.
    if (i1 >= n) i1 = 0;
    int i0 = i1 - 1;
    if (i0 < 0) i0 = ultimo;
    const Registro& r0 = registros[static_cast<size_t>(i0)];
    const Registro& r1 = registros[static_cast<size_t>(i1)];
    temperaturaExterior[s] = interpola(r0, r1, 3, x);
    temperaturaCielo[s] = interpola(r0, r1, 4, x);
    directaHorizontal[s] = interpola(r0, r1, 5, x);
    difusaHorizontal[s] = interpola(r0, r1, 6, x);
    humedadAbsoluta[s] = interpola(r0, r1, 7, x);
    velocidadViento[s] = interpola(r0, r1, 9, x);
    direccionViento[s] = interpola(r0, r1, 10, x);

    // Across sunrise and sunset a record's azimuth is exactly 0 or 180 (sun down):
    // interpolate between the two daylight records instead.
    int a0 = i0, a1 = i1;
    const float az0 = r0.v[11], az1 = r1.v[11];
    const bool borde0 = az0 == 0.0f || az0 == 180.0f;
    const bool borde1 = az1 == 0.0f || az1 == 180.0f;
    // Sunrise: the pair moves one record on and its line is extended backwards. Azimuths of -110
    // at 8.5 and -100 at 9.5 give -115 at 8. The index tests keep the moved pair in range and
    // leave the wrapped pair alone.
    if (az1 < 0.0f && borde0 && i0 < ultimo && i1 < ultimo) {
      a0 = i0 + 1;
      a1 = i1 + 1;
    } else if (borde1 && az0 > 0.0f && i0 > 0 && i1 > 0) {
      // Sunset is the mirror case: the last two daylight records are extended forwards.
      a0 = i0 - 1;
      a1 = i1 - 1;
    }
    const Registro& s0 = registros[static_cast<size_t>(a0)];
    const Registro& s1 = registros[static_cast<size_t>(a1)];
    azimutSolar[s] = interpola(s0, s1, 11, x);
    // The zenith uses the same pair as the azimuth so that both describe one sun position.
    // Extending the line can pass the horizon, hence the cap at 90.
    cenitSolar[s] = std::min(interpola(s0, s1, 12, x), 90.0f);
  }
}

}  // namespace motor
