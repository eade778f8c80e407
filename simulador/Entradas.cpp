/*
 * Loads the two year-long inputs by calling the jorvel binary readers and converting what they
 * return into the program's own types. LeeClima gets its whole-year columns in one call and keeps
 * three of them; LeeZonas first asks how many records there are and then reads them one by one
 * into a reused buffer. Both turn a reader's failure status into an ErrorSimulacion with the path,
 * so a caller gets either full data or an exception.
 */
#include "simulador/Entradas.h"

#include <cstdio>
#include <vector>

#include "core/Texto1252.h"
#include "jorvel/LeeFicheroMeteoDOE2.h"
#include "jorvel/LeeRegistroZona.h"
#include "jorvel/LittleEndian.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Factores.h"

namespace simulador {

Clima LeeClima(const std::string& ruta) {
  using jorvel::kHorasAno;
  std::vector<float> situacion(3), dia(kHorasAno), hora(kHorasAno), seca(kHorasAno), humeda(kHorasAno),
      directa(kHorasAno), global(kHorasAno), humedad(kHorasAno), nubes(kHorasAno), presion(kHorasAno),
      suelo(12), viento(kHorasAno), direccion(kHorasAno);
  std::vector<std::int32_t> mes(kHorasAno);
  // The reader tells the Java host's console of a failure; this program says it in its log.
  std::fflush(stdout);
  // The reader gets bare pointers without lengths, so each vector must already have its full size
  // here.
  if (!jorvel::LeeFicheroMeteoDOE2(ruta.c_str(), situacion.data(), mes.data(), dia.data(), hora.data(), seca.data(),
                                   humeda.data(), directa.data(), global.data(), humedad.data(), nubes.data(),
                                   presion.data(), suelo.data(), viento.data(), direccion.data()))
    throw ErrorSimulacion("fichero climático " + ruta, "no existe o no tiene un año entero");
  Clima c;
  c.seca.resize(kHorasAno);
  c.humeda.resize(kHorasAno);
  c.mes.assign(mes.begin(), mes.end());
  // The packed file holds degrees Fahrenheit.
  for (int h = 0; h < kHorasAno; ++h) {
    // 50 °F gives (50 - 32) * 5 / 9 = 10 °C.
    c.seca[size_t(h)] = (double(seca[size_t(h)]) - 32.0) * 5.0 / 9.0;
    c.humeda[size_t(h)] = (double(humeda[size_t(h)]) - 32.0) * 5.0 / 9.0;
  }
  return c;
}

std::map<std::string, ZonaTarvo> LeeZonas(const std::string& ruta) {
  namespace w = jorvel::palabrazona;
  const int n = jorvel::LeeNumeroRegistrosZona(ruta.c_str());
  // A count of zero is no failure: the map then comes back empty.
  if (n < 0) throw ErrorSimulacion("fichero de zonas " + ruta, "no existe o no tiene el número de zonas");
  std::map<std::string, ZonaTarvo> zonas;
  std::vector<unsigned char> registro(jorvel::kBytesRegistroZona);
  for (int i = 0; i < n; ++i) {
    if (!jorvel::LeeRegistroZona(ruta.c_str(), i, registro.data()))
      throw ErrorSimulacion("fichero de zonas " + ruta, "la zona " + std::to_string(i + 1) + " de " +
                                                             std::to_string(n) + " no está entera");
    ZonaTarvo z;
    // The name opens the record and may fill its field with no closing zero, hence the bounded
    // scan.
    size_t largo = 0;
    while (largo < size_t(jorvel::kNombreZona) && registro[largo]) ++largo;
    // The engine writes the space's name between double quotes, as its input gives it.
    z.nombre = SinComillas(
        texto1252::aUtf8(std::string_view(reinterpret_cast<const char*>(registro.data()), largo)));
    // Words are four bytes long, so word 10 starts at byte 40.
    auto real = [&](int palabra) { return double(jorvel::flotante(registro.data() + 4 * size_t(palabra))); };
    z.superficie = real(w::kSuperficie);
    z.carga.resize(kHoras);
    z.temperatura.resize(kHoras);
    z.calefaccion.resize(kHoras);
    z.refrigeracion.resize(kHoras);
    auto marca = [&](int palabra) { return char(jorvel::entero(registro.data() + 4 * size_t(palabra)) != 0); };
    for (int h = 0; h < kHoras; ++h) {
      z.carga[size_t(h)] = real(w::kCarga + h);
      z.temperatura[size_t(h)] = real(w::kTemperatura + h);
      z.calefaccion[size_t(h)] = marca(w::kCalefaccion + h);
      z.refrigeracion[size_t(h)] = marca(w::kRefrigeracion + h);
    }
    // A repeated name replaces the zone read earlier.
    zonas[z.nombre] = std::move(z);
  }
  return zonas;
}

}  // namespace simulador
