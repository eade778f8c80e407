// The systems simulator's input document: read, and when it reads, its year simulated on
// a climate and zones made here (every zone its systems name, alternately heated and
// cooled). A stop with its reason (ErrorSimulacion) is a clean outcome. The same bytes
// as a project's systems file go through the open's check of what it names.
#include <map>
#include <string>

#include "EntornoFuzz.h"
#include "simulador/Documento.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Simulacion.h"
#include "systems/CompruebaSistemas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  const std::string ruta = fuzz::Escribe("datos/documento.xml", datos, n);
  compruebasistemas::Contexto contexto;
  contexto.espacios = {"P01_E01", "P01_E02"};
  contexto.tiposEnergia = {"Electricidad", "Gas Natural"};
  compruebasistemas::Comprueba(ruta, std::string(reinterpret_cast<const char*>(datos), n), contexto);
  try {
    const simulador::Documento d = simulador::LeeDocumento(ruta);
    simulador::Clima clima;
    clima.seca.assign(simulador::kHoras, 5.0);
    clima.humeda.assign(simulador::kHoras, 3.0);
    clima.mes.assign(simulador::kHoras, 1);
    std::map<std::string, simulador::ZonaTarvo> zonas;
    auto zona = [&](const std::string& nombre) {
      simulador::ZonaTarvo& z = zonas[nombre];
      z.nombre = nombre;
      z.carga.resize(simulador::kHoras);
      z.temperatura.assign(simulador::kHoras, 20.0);
      z.calefaccion.assign(simulador::kHoras, 1);
      z.refrigeracion.assign(simulador::kHoras, 1);
      for (int h = 0; h < simulador::kHoras; ++h) z.carga[size_t(h)] = h % 2 ? 1500.0 : -2500.0;
    };
    for (const simulador::Sistema& s : d.sistemas) {
      if (s.valores.Tiene("zona")) zona(s.valores.Texto("zona"));
      if (s.valores.Tiene("zonaControl")) zona(s.valores.Texto("zonaControl"));
      for (const simulador::UnidadTerminal& u : s.unidades) zona(u.zona);
    }
    simulador::Simula(d, clima, zonas);
  } catch (const simulador::ErrorSimulacion&) {
  }
  return 0;
}
