// The demand and peak-load edition's engine inputs: the building as Demanda.inp and
// Punta.inp, and the climate the peak-load runs simulate: each month's two design days of
// the locality, repeated over a week, hour by hour in solar time, as the text climate file
// Extremo.ext, and their design temperatures as the binary file Tempera.e.
#include "app/EntradaMotor.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/CabecerasBDL.h"
#include "app/HorariosTemporada.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "site/Descripcion.h"
#include "site/DiasExtremos.h"
#include "site/Meteorologia.h"
#include "site/possol.h"

namespace {

using cabecerasbdl::kReglaCorta;

// The design days' series written into the hourly lines, after the temperature.
constexpr int kSeriesLinea[5] = {2, 4, 5, 6, 7};

// Copies the four bytes through memcpy, since reading a float through a pointer to an integer type
// would break the aliasing rules. Four bytes per call keep Tempera.e a plain run of floats with no
// separators.
void anadeReal(std::string& bytes, float v) {
  unsigned char b[4];
  std::memcpy(b, &v, 4);
  // Little-endian whatever the host, as the file's readers expect.
  if constexpr (std::endian::native == std::endian::big) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
  bytes.append(reinterpret_cast<const char*>(b), 4);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for the
// negative values that bytes above 127 take where char is signed.
std::string mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Reads a day's 24 values at any hour t from 0 to 24. Each v[i] stands at the middle of its hour,
// i + 0.5, and the day closes on itself, so the half hours around midnight run from v[23] to v[0].
// At t = 10.75, i is 10 and j is 11, and the result is v[10] plus 0.25 of the step to v[11].
float EntradaMotor::InterpolaHora(float t, const float* v) {
  // The two midnight branches meet: t = 24 and t = 0 both give the value halfway between v[23] and
  // v[0].
  if (t > 23.5f) return v[23] + (t - 23.5f) * (v[0] - v[23]);
  if (t < 0.5f) return v[23] + (t + 0.5f) * (v[0] - v[23]);
  // With t between 0.5 and 23.5 both indices stay in 0 to 23. On an exact half hour they coincide:
  // t = 23.5 gives 23 for both, and v[24] is not read.
  const int i = static_cast<int>(std::floor(t - 0.5f));
  const int j = static_cast<int>(std::ceil(t - 0.5f));
  if (i == j) return v[i];
  return v[i] + (t - static_cast<float>(i) - 0.5f) * (v[j] - v[i]);
}

// Builds both files in memory and writes them at the end, so a locality that cannot be calculated
// returns false with neither file touched. longitudRef goes into the header line alone; the solar
// times come from latitud and longitud.
bool EntradaMotor::EscribeDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                                     float longitudRef, float latitud) {
  const Meteorologia meteo(latitud, longitud, 15.0f, 1.0f);
  possol sol;
  const std::string nombre = mayusculas(localidad);

  std::string texto = texto1252::desdeUtf8("Día extremo generado para la ciudad de ") +
                      texto1252::desdeUtf8(localidad) +
                      texto1252::desdeUtf8(", para programa Cálculo de Cargas") + "\r\n";
  texto += numeroc::formato("%f %f %f\r\n", latitud, longitud, longitudRef);
  // 4032 is the number of hourly lines: 2 day types by 12 months by 7 days by 24 hours. The 120
  // bytes a line are an allowance, not a limit.
  texto.reserve(4032 * 120);
  std::string tempera;
  // 168 * 96 is 16128, exactly the 4032 hours at four bytes each.
  tempera.reserve(168 * 96);

  // Index 0 is January, as in mascara below: the winter mask takes December to February and the
  // summer one June to September.
  const int invernales[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const int estivales[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
  auto estacional = std::make_unique<DiasExtremos>();
  ListaCadenas nombres;
  estacional->LeeGDR(nombres);
  // The seasonal calculation has to run before the monthly ones, because the two probabilities it
  // leaves in the object become their percentages p1 and p2.
  if (!estacional->Calcula(nombre, invierno, verano, invernales, estivales, 1, 7)) return false;
  // The percentages of the season's design temperatures as the months see them.
  const float p1 = (1.0f - estacional->probabilidadMesCalefaccion) * 100.0f;
  // A probability of 0.01, for example, becomes the percentage 99.
  const float p2 = (1.0f - estacional->probabilidadMesRefrigeracion) * 100.0f;

  // The nesting fixes the order of both files: day type, month, day, hour. The value for a type,
  // month, day and hour h from 0 is number ((tipo * 12 + m - 1) * 7 + d - 1) * 24 + h of
  // Tempera.e, so the second type begins at value 2016, byte 8064.
  for (int tipo = 0; tipo < 2; ++tipo) {
    for (int m = 1; m <= 12; ++m) {
      // A mask with one month set, given for both seasons and with m as first and last month,
      // limits the calculation to that month.
      int mascara[12] = {};
      mascara[m - 1] = 1;
      DiasExtremos mes;
      if (!mes.Calcula(nombre, p1, p2, mascara, mascara, m, m)) return false;
      // 25 places let the hours 1 to 24 index directly; place 0 is not used. The sun's position is
      // worked out once a month, for day 15, and shared by the seven days.
      float azimut[25] = {}, cenit[25] = {};
      for (int h = 1; h <= 24; ++h) {
        float altura = 0.0f;
        // Hour h is taken at its middle: h = 1 gives 0.5, the same instant the hourly loop below
        // reaches as h + 0.5 with h = 0. That is why the line reads azimut[h + 1].
        const float solar = meteo.HoraSolar(15, m, static_cast<float>(h) - 0.5f);
        sol.AlturaAzimutSolar(latitud, m, 15, solar, azimut[h], altura, cenit[h]);
      }
      const float* series[8] = {};
      // The series are numbered from 1, so series[0] stays null and must not be read.
      for (int s = 1; s <= 7; ++s) series[s] = mes.DameSerie(tipo, s).data();
      for (int d = 1; d <= 7; ++d) {
        for (int h = 0; h < 24; ++h) {
          // Solar time can fall in the day before or after, so it is brought back into the 0 to 24
          // hours that InterpolaHora works on: -0.3 becomes 23.7 and 24.2 becomes 0.2.
          float t = meteo.HoraSolar(15, m, static_cast<float>(h) + 0.5f);
          if (t < 0.0f)
            t += 24.0f;
          else if (t > 24.0f)
            t -= 24.0f;
          float v[5];
          for (int k = 0; k < 5; ++k) v[k] = InterpolaHora(t, series[kSeriesLinea[k]]);
          // The day d only labels the line: no value depends on it, so the week is one day written
          // seven times. v[3], taken from series 6, is written in thousandths.
          texto += numeroc::formato("%d %d %d %f %f %f %f %f %f %f %f %f %f %f \r\n", m, d, h + 1,
                                    InterpolaHora(t, series[1]), v[0], v[1], v[2], v[3] * 0.001f, v[4], 0.0, 0.0,
                                    azimut[h + 1], cenit[h + 1], 0.0);
          // The binary file takes the series' own value at index h, not the one interpolated at
          // solar time t that the text line carries.
          anadeReal(tempera, series[1][h]);
        }
      }
    }
  }
  estacional.reset();

  Directorios* directorios = s_.directorios;
  const std::string rutaTempera = directorios->DameRutaTemporal("Tempera.e");
  // A project's design-day climate is its own (the engine looks there first), so that
  // two projects calculate at once.
  const std::string rutaExtremo = directorios->DameProyecto().empty() ? directorios->DameRutaMeteoPropia("Extremo.ext")
                                                                      : directorios->DameRutaTemporal("Extremo.ext");
  // The pairs hold pointers to the two buffers, so the large texts are not copied into the list.
  for (const auto& [ruta, bytes] : {std::pair{rutaTempera, &tempera}, std::pair{rutaExtremo, &texto}})
    if (!ficheros::escribeFicheroAtomico(ruta, *bytes)) {
      mensajes::muestra("No se ha podido escribir el fichero " + texto1252::aUtf8(ruta), "Error",
                        mensajes::Icono::Error);
      return false;
    }
  return true;
}

// A negative modo writes Demanda.inp; zero or more writes Punta.inp and is handed on to the
// building's parameters. The whole description is gathered in one stream, in which the order of
// the calls is the order of the blocks, and reaches the disk only at the end.
bool EntradaMotor::EscribeEntradaCargas(int modo) {
  // A reference to the session's own pointer, so the assignment further down changes the building
  // the session holds.
  Edificio*& edificio = s_.edificio;
  const bool punta = modo >= 0;
  const std::string ruta = s_.directorios->DameRutaDatosProyecto(punta ? "Punta.inp" : "Demanda.inp");
  FicheroLog::DameInstancia()->Inicializa();
  BloquesDescripcion* bloques = subsistemas::DameBloquesDescripcion();
  std::ostringstream s;

  // The stream holds Windows-1252 bytes, hence the accents written as escapes, and "\n" line ends
  // until the final write.
  cabecerasbdl::Larga(s, "$ Fichero de C\xE1lculo de C\xE1lculo de Cargas");
  s << "$\n";
  cabecerasbdl::Corta(s, "$          Datos Generales");
  s << (punta ? "PROGRAM = PUNTA\n" : "PROGRAM = DEMANDA\n");
  s_.descripcion->EscribeBDL(s);

  cabecerasbdl::Corta(s, "$         Sombras exteriores");
  if (bdSombras::Existe()) {
    bdSombras* sombras = bdSombras::DameInstancia();
    for (int i = 0; i < sombras->NumeroHijos(); ++i) sombras->DameHijo(i)->EscribeBDL(s);
  }
  // The neighbouring buildings shade these runs as they shade every other edition's.
  if (bdBuildingShades::Existe()) bdBuildingShades::DameLista()->EscribeBDL(s);
  s << "\n$" << '\n' << kReglaCorta << "\n$      Datos de Base de Datos" << '\n' << kReglaCorta << "\n$" << '\n'
    << kReglaCorta << "\n$             POLIGONOS" << '\n' << kReglaCorta << "\n$" << '\n';
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  for (int i = 0; i < poligonos->NumeroHijos(); ++i) poligonos->DameHijo(i)->EscribeBDL(s);

  edificio = Edificio::DameInstancia("Edificio");
  // The engine reads the closures in their closure form, with the inverted twins.
  if (s_.gestorBD) s_.gestorBD->EscribeBDLCerramiento(s);

  cabecerasbdl::Larga(s, "$ DATOS GEOM\xC9TRICOS ");
  if (punta)
    edificio->EscribeParametrosEdificio(s, modo);
  else
    edificio->EscribeBDL(s);

  // Collects the conditions the written spaces name, each once and in order of first use: spaces
  // with A, B, A and "Ninguno" leave A, B.
  ListaCadenas condicionesUsadas;
  for (int p = 0; p < edificio->NumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->DameHijo(p);
    planta->EscribeBDL(s);
    for (int k = 0; k < planta->NumeroHijos(); ++k) {
      ObjetoBase* espacio = planta->DameHijo(k);
      int multiplicado = 0;
      espacio->DamePropiedad("Multiplicado", multiplicado);
      // A space with Multiplicado set is left out whole: its walls, their children and its
      // operating condition are not written either. The variable starts at 0 so that a space
      // without the property is written.
      if (multiplicado != 0) continue;
      espacio->EscribeBDL(s);
      std::string condicion;
      espacio->DamePropiedad("SpaceCondiciones", condicion);
      if (!condicion.empty() && condicion != "Ninguno" &&
          std::find(condicionesUsadas.begin(), condicionesUsadas.end(), condicion) == condicionesUsadas.end())
        condicionesUsadas.push_back(condicion);
      for (int m = 0; m < espacio->NumeroHijos(); ++m) {
        ObjetoBase* muro = espacio->DameHijo(m);
        // Walls are written in their closure form, to match the closures the library wrote above;
        // what hangs from them uses the ordinary form.
        muro->EscribeBDLCerramiento(s);
        for (int v = 0; v < muro->NumeroHijos(); ++v) muro->DameHijo(v)->EscribeBDL(s);
      }
    }
  }

  cabecerasbdl::Larga(s, "$  CONDICIONES OPERACIONALES ");
  // Has to follow the walk over the spaces, which fills condicionesUsadas.
  bdCondicionOperacion::DameInstancia(3)->EscribeBDL(s, punta ? 1 : 0, condicionesUsadas);
  s << '\n';
  EscribeHorariosTemporada(s);
  cabecerasbdl::Corta(s, "$             HORARIOS");
  bdHorariosAnuales::DameInstancia(3)->EscribeBDLLibreria(s, punta);
  cabecerasbdl::Larga(s, "$  DESCRIPCI\xD3N DE CONDICIONES");
  bdDescripcionCondicion::DameInstancia()->EscribeBDL(s);
  s << '\n' << kReglaCorta << '\n' << "$          Puentes T\xE9rmicos" << '\n';
  // Without the description blocks the thermal bridges' heading stands with nothing under it.
  if (bloques) bloques->EscribePuentesTermicos(s);
  cabecerasbdl::Larga(s, "$ Final del fichero ");
  s << kReglaCorta << "\n$      Fin del Fichero de Datos\n" << kReglaCorta << '\n';
  s << "$#?\xBF\n";

  // The line ends become CRLF here, once for the whole text, so the blocks above must write a bare
  // "\n".
  if (!ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(s.str()))) {
    mensajes::muestra("No se ha podido escribir el fichero " + texto1252::aUtf8(ruta), "Error",
                      mensajes::Icono::Error);
    return false;
  }
  return true;
}
