// The DIRECTO run: every zone air node stepped together at the run's time step through
// the heating and cooling months, six exchange values per node carried from one step to
// the next; the mode "Tresk" writes schedule and set-point files before the run and the
// mode "Drulm" its savings, comfort and cost files after it.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Texto1252.h"
#include "core/NumeroC.h"
#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/ZonalZone.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"

namespace motor {

namespace {

Global2& global() {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal("Edificio: no hay estado de la ejecución");
  return *g;
}

void escribe(Global2& g, const std::string& ruta, const std::string& texto) {
  const bool escrito = ficheros::escribeFicheroAtomico(ruta, texto);
  g.Comprobar(escrito, escrito ? "" : texto1252::desdeUtf8(ficheros::noSeEscribe(ruta, errno)));
}

// One line appended to a results file that grows run after run.
void anade(Global2& g, const std::string& ruta, float valor) {
  std::FILE* f = std::fopen(ruta.c_str(), "a+");
  g.Comprobar(f != nullptr, "No se puede abrir el fichero " + ruta);
  const std::string linea = numeroc::formato("%f\n", double(valor));
  const bool ok = std::fputs(linea.c_str(), f) >= 0;
  g.Comprobar(std::fclose(f) == 0 && ok, "No se puede escribir el fichero " + ruta);
}

}  // namespace

void Edificio::SimulaDirecto() {
  Global2& g = global();
  const Directorios* d = DameDirectorios();
  const float T0 = entorno::defectos().tIniFiniteDifferences;
  const size_t n = size_t(numeroEspacios);
  auto nodo = [&](size_t i) -> ZonalZone* { return i < zonasAire.size() ? zonasAire[i].get() : nullptr; };

  // 1. The exchange arrays.
  std::array<std::vector<float>, 6> intercambio;
  for (auto& a : intercambio) a.assign(n, 0.0f);

  // 2. Tresk: the people schedules of three kinds of day and the mean set points.
  if (programa == "Tresk") {
    const CondicionesOperacionales* co = condicionesOperacionales.empty() ? nullptr : condicionesOperacionales[0].get();
    const float A = nodo(0) ? nodo(0)->DameArea() : (areaEspacio.empty() ? 0.0f : areaEspacio[0]);
    struct Dia {
      const char* fichero;
      int primera;
    } dias[] = {{"Weekdays.sch", 0}, {"Saturdays.sch", 120}, {"Sundays.sch", 144}};
    for (const Dia& dia : dias) {
      std::string texto;
      for (int h = dia.primera; h < dia.primera + 24; ++h) {
        // A run shorter than the week has no people for the missing hours.
        const float p = co && h < int(co->ocupantesSensibleHorario.size()) ? co->ocupantesSensibleHorario[size_t(h)] : 0.0f;
        texto += numeroc::formato("%d\n", int(p * A / 65.0f + 0.5f));
      }
      escribe(g, d->DameRutaAuxiliar(dia.fichero), texto);
    }
    const CondicionesSistemas* cs = condicionesSistemas.empty() ? nullptr : condicionesSistemas[0].get();
    double frio = 0.0, calor = 0.0;
    const int horas = std::max(g.numHoras, 0);
    if (cs && horas > 0) {
      for (int h = 0; h < horas; ++h) {
        if (cs->consignaRefrigeracion) frio += cs->consignaRefrigeracion[h];
        if (cs->consignaCalefaccion) calor += cs->consignaCalefaccion[h];
      }
      frio /= horas;
      calor /= horas;
    }
    escribe(g, d->DameRutaAuxiliar("Consigna.txt"), numeroc::formato("%f\n%f\n", float(frio), float(calor)));
  }

  // 3. Each node: its PDEC trace, its starting temperatures and cells, its exchange values.
  std::vector<std::FILE*> pdec(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    ZonalZone* z = nodo(i);
    if (!z) continue;  // a multiplied copy has no air node
    const std::string ruta = d->DameRutaTmp(numeroc::formato("PDEC%03d.txt", int(i) + 1));
    pdec[i] = std::fopen(ruta.c_str(), "w");
    if (!pdec[i]) std::fputs("Error in file PDEC.TXT", stdout);
    z->PonFicheroPdec(pdec[i]);
    z->PonTemperaturas(T0);
    z->IniciaCeldas(0.0f, 0.0f);
    const float inicio[6] = {T0, T0, 0.0f, T0, T0, 0.1f};
    for (int k = 0; k < 6; ++k) intercambio[size_t(k)][i] = inicio[k];
  }

  // 4.
  ahorro = confort23 = confort25 = confort27 = confortMaximo = confortMedio = 0.0f;
  confort23Espacio.assign(n, 0.0f);
  confort25Espacio.assign(n, 0.0f);
  confort27Espacio.assign(n, 0.0f);

  // 5. Console progress: one letter of the mode per share of the steps.
  const float paso = g.pasoTiempo > 0.0f ? g.pasoTiempo : 3600.0f;
  const float pasosHora = 3600.0f / paso;
  const unsigned L = unsigned(programa.size());
  const unsigned Q = unsigned(int(float(g.numHoras) * 3600.0f / paso)) / (L + 1);
  unsigned k = 0;
  const bool drulm = programa == "Drulm";

  // 6. The steps.
  const int pasos = int(g.numPasos);
  for (int j = 0; j < pasos; ++j) {
    const int hora = int(float(j) * paso / 3600.0f);
    if (!g.EsMesCalefaccion(hora) && !g.EsMesRefrigeracion(hora)) continue;
    for (size_t i = 0; i < n; ++i)
      if (ZonalZone* z = nodo(i))
        z->PasoHorario(j, intercambio[0].data(), intercambio[1].data(), intercambio[2].data(), intercambio[3].data(),
                       intercambio[4].data(), intercambio[5].data());
    for (size_t i = 0; i < n; ++i) {
      const ZonalZone* z = nodo(i);
      if (!z) continue;
      intercambio[0][i] = z->DameTemperaturaAireLocal();
      intercambio[1][i] = z->DameTemperaturaRadianteLocal();
      intercambio[2][i] = z->DameFlujoRadiante();
      intercambio[3][i] = z->DameTemperaturaEstanque();
      intercambio[4][i] = z->DameSalidaPanelB();
      intercambio[5][i] = z->DameSalidaPanelA();
      if (drulm) {
        if (z->ahorro < 0.0f) ahorro += z->ahorro * multiplicadorEspacio[i] / (pasosHora * 1000.0f);
        confort23Espacio[i] = z->confort23 / pasosHora;
        confort25Espacio[i] = z->confort25 / pasosHora;
        confort27Espacio[i] = z->confort27 / pasosHora;
      }
    }
    if (float(k + 1) * float(Q) < float(j) && k < L) {
      std::printf("%c", programa[k]);
      std::fflush(stdout);
      ++k;
    }
  }

  // 7. Drulm: the building's savings, comfort and cost.
  if (drulm) {
    // Spaces without an air node (multiplied copies) count in no sum.
    float S = 0.0f;
    for (size_t i = 0; i < n; ++i)
      if (nodo(i)) S += multiplicadorEspacio[i];
    float G = 0.0f;
    for (size_t i = 0; i < n; ++i) {
      const ZonalZone* z = nodo(i);
      if (!z) continue;
      const float w = S != 0.0f ? multiplicadorEspacio[i] / S : 0.0f;
      confort23 += confort23Espacio[i] * w;
      confort25 += confort25Espacio[i] * w;
      confort27 += confort27Espacio[i] * w;
      confortMaximo += z->confortMaximo * w;
      confortMedio += z->confortMedio * w;
      G += z->gasto * paso;
    }
    anade(g, d->DameRutaRes("Ahorro.res"), ahorro);
    anade(g, d->DameRutaRes("Comfort23.res"), confort23);
    anade(g, d->DameRutaRes("Comfort25.res"), confort25);
    anade(g, d->DameRutaRes("Comfort27.res"), confort27);
    anade(g, d->DameRutaRes("ComfortMax.res"), confortMaximo);
    anade(g, d->DameRutaRes("ComfortMed.res"), confortMedio);
    if (G != 0.0f) escribe(g, d->DameRutaRes("Gasto.res"), numeroc::formato("%f\n", double(G)));
  }

  // 8.
  for (size_t i = 0; i < n; ++i) {
    if (ZonalZone* z = nodo(i)) z->PonFicheroPdec(nullptr);
    if (pdec[i]) std::fclose(pdec[i]);
  }
  confort23Espacio.clear();
  confort25Espacio.clear();
  confort27Espacio.clear();
}

}  // namespace motor
