/*
 * Runs one step of the cell model in three calls: Prepara meshes the space and hands the cells to
 * the mass, energy and results objects, Resuelve computes the fields, and Libera releases them.
 * Resuelve starts from a conduction-only temperature field, alternates a pressure loop with a
 * temperature solve until the temperatures settle, then solves the pollutants one by one and
 * writes the results. The calls must keep that order, because the cell array comes from the mesh
 * and is shared by pointer.
 */
#include "engine/ZonalModel.h"

#include <cstdio>

#include "engine/Algebra.h"
#include "engine/Cell.h"
#include "engine/Clock.h"
#include "engine/Domain.h"
#include "engine/Energy.h"
#include "engine/Mass.h"
#include "engine/Mesh.h"
#include "engine/Properties.h"
#include "engine/Results.h"

namespace motor {

Room101::Room101() : algebra(std::make_unique<Algebra>()) {}
// Defined here, where Algebra is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Room101::~Room101() = default;

// The test is strict, so a ratio equal to the tolerance keeps the loop going. With |old| = 200 and
// a change of 0.1 the ratio is 0.0005, which passes a tolerance of 0.001. A NaN ratio fails the
// comparison, so the caller then runs to its iteration limit.
void Room101::Converge(int n, const float* anterior, const float* nuevo, float tolerancia, float* ratio,
                       int* convergido) const {
  std::vector<float> d(size_t(n > 0 ? n : 0));
  algebra->Resta(d.data(), nuevo, anterior, n);
  const float cambio = algebra->Norma(d.data(), n), base = algebra->Norma(anterior, n);
  // From an all-zero start the change itself is the measure.
  *ratio = base > 0.0f ? cambio / base : cambio;
  *convergido = *ratio < tolerancia ? 1 : 0;
}

void Room101::Relaja(float* salida, int n, float factor, const float* anterior, const float* nuevo) const {
  for (int i = 0; i < n; ++i) salida[i] = (1.0f - factor) * anterior[i] + factor * nuevo[i];
}

ZonalModel::ZonalModel(Domain* d)
    : dominio(d),
      reloj(std::make_unique<Clock>()),
      algebra(std::make_unique<Algebra>()),
      propiedades(std::make_unique<Properties>()),
      malla(std::make_unique<Mesh>()),
      energia(std::make_unique<Energy>()),
      masa(std::make_unique<Mass>()),
      room(std::make_unique<Room101>()),
      resultados(std::make_unique<Results>()) {}

ZonalModel::~ZonalModel() = default;

// Grows by 0.02 per iteration, then jumps to a constant: k = 1 gives 0.02, k = 9 gives 0.18, and k
// = 10 onwards gives 0.25. Early temperature fields therefore move only slightly from the previous
// one.
float ZonalModel::FactorRelajacion(int k) {
  // The product is rounded to single precision: 0.02 x 10 lands just above 0.2.
  const float f = float(0.02 * k);
  return double(f) > 0.2 ? 0.25f : f;
}

void ZonalModel::Prepara(int n, float dt, float t, int m) {
  paso = n;
  pasoTiempo = dt;
  horas = t;
  // Later code tests modo == 1, so larger values are folded to 1 here.
  modo = m >= 1 ? 1 : 0;
  Clock::DameHoraMinuto(horas, &horasReloj, &minutosReloj);
  std::printf("\n\n%02d:%02d\n\n", horasReloj - 96, minutosReloj);
  std::fflush(stdout);
  CreaMalla();
  // Needs the finished mesh, since it takes the cell count and the cell array from it.
  PreparaEcuaciones();
}

void ZonalModel::CreaMalla() {
  if (paso == 0) resultados->Cabecera();
  propiedades->Inicia();
  malla->PonPropiedades(propiedades.get());
  malla->PonDominio(dominio);
  malla->LeeDominio();
  if (modo == 1) {
    malla->ReservaMallaChorro();
    malla->ClasificaChorro();
    malla->CalculaChorro();
    malla->ConstruyeMallaChorro();
    malla->PreparaCeldasChorro();
  } else {
    malla->ReservaMallaSimple();
    malla->ConstruyeMallaSimple();
    malla->PreparaCeldas();
  }
}

void ZonalModel::PreparaEcuaciones() {
  const int n = malla->DameNumeroCeldas();
  // Results, domain, mass and energy all receive this same array, so a change made through one of
  // them is seen by the others.
  Cell** c = malla->DameCeldas();
  resultados->PonDominio(dominio);
  resultados->LeeDominio();
  resultados->PonModo(modo);
  resultados->PonNumeroCeldas(n);
  resultados->PonCeldas(c);
  dominio->PonNumeroCeldas(n);
  dominio->PonCeldas(c);

  masa->PonCoeficienteFlujo();
  masa->PonDominio(dominio);
  masa->LeeDominio();
  masa->PonNumeroCeldas(n);
  masa->PonCeldas(c);
  masa->ReservaSistemas();
  masa->ActualizaFuentes();
  masa->PonPresiones(0.0f);
  masa->ActualizaPresionesVecinas();
  masa->CalculaCaudales();

  energia->PonPropiedades(propiedades.get());
  energia->PonDominio(dominio);
  energia->LeeDominio();
  energia->PonNumeroCeldas(n);
  energia->PonCeldas(c);
  energia->ReservaSistema();
  energia->PonTemperaturaInicial(295.0f);
  energia->ActualizaTemperaturasCaras();
  energia->ActualizaCoeficientes();

  numeroCeldas = energia->DameNumeroCeldas();
  // The solvers write through data(), so these vectors must already hold one value per cell before
  // Resuelve starts.
  for (auto* v : {&presionesAnteriores, &presionesNuevas, &temperaturasAnteriores, &temperaturasNuevas,
                  &resultadoPolutante})
    v->assign(size_t(numeroCeldas), 0.0f);
}

// Called after every temperature field set during the solve, so that densities, face temperatures
// and coefficients do not lag behind the cells.
void ZonalModel::refrescaTemperaturas() {
  energia->ActualizaDensidades();
  energia->ActualizaTemperaturasCaras();
  energia->ActualizaCoeficientes();
  energia->ActualizaDensidadesVecinas();
}

void ZonalModel::Resuelve(float** concentraciones) {
  // Keeps the caller's pointer, not a copy: the table must stay valid until ResuelvePolutantes has
  // read it.
  concentracionesCeldas = concentraciones;
  SolucionInicial();
  Itera();
  ResuelvePolutantes();
  EscribeResultados();
}

void ZonalModel::SolucionInicial() {
  energia->EnsamblaConduccion();
  algebra->ResuelveSistema(temperaturasNuevas.data(), numeroCeldas, energia->DameMatriz().data(),
                           energia->DameTerminoIndependiente());
  energia->PonTemperaturas(temperaturasNuevas.data());
  refrescaTemperaturas();
}

void ZonalModel::Itera() {
  resultados->IniciaTemperaturas();
  resultados->IniciaPresiones();
  resultados->EscribeTemperaturas(0);
  iteracion = 0;
  convergido = 0;
  masa->PresionesIniciales();
  masa->ActualizaPresionesVecinas();
  while (iteracion < maxIteraciones) {
    const int k = ++iteracion;
    // Copied before the solve replaces it. This is the field the last pass left, already relaxed,
    // or the conduction solution on the first pass.
    temperaturasAnteriores = energia->DameTemperaturas();
    IteraPresiones();
    energia->Ensambla();
    algebra->ResuelveSistema(temperaturasNuevas.data(), numeroCeldas, energia->DameMatriz().data(),
                             energia->DameTerminoIndependiente());
    energia->PonTemperaturas(temperaturasNuevas.data());
    refrescaTemperaturas();
    resultados->EscribeTemperaturas(k);
    room->Converge(numeroCeldas, temperaturasAnteriores.data(), temperaturasNuevas.data(), 0.001f, &ratioExterior,
                   &convergido);
    // Leaving here keeps the unrelaxed solution in the cells. If the limit is reached instead, the
    // relaxed blend of the last pass stays.
    if (convergido) break;
    std::vector<float> relajadas(static_cast<size_t>(numeroCeldas));
    room->Relaja(relajadas.data(), numeroCeldas, FactorRelajacion(k), temperaturasAnteriores.data(),
                 temperaturasNuevas.data());
    energia->PonTemperaturas(relajadas.data());
    refrescaTemperaturas();
  }
}

void ZonalModel::IteraPresiones() {
  presionesAnteriores = masa->DamePresiones();
  resultados->EscribePresiones(0);
  convergidoInterior = 0;
  iteracionesInteriores = 0;
  for (int i = 1; i <= maxInterior; ++i) {
    iteracionesInteriores = i;
    masa->Ensambla();
    masa->ResuelvePresiones(*algebra, presionesNuevas.data());
    masa->AsignaPresiones(presionesNuevas.data());
    masa->ActualizaPresionesVecinas();
    resultados->EscribePresiones(i);
    // With a tolerance of 1 the loop stops once the change is smaller than the previous pressures
    // themselves: |old| = 10 and a change of 9 give 0.9 and end it. From all-zero pressures the
    // change itself must be below 1.
    room->Converge(numeroCeldas, presionesAnteriores.data(), presionesNuevas.data(), 1.0f, &ratioInterior,
                   &convergidoInterior);
    if (convergidoInterior) break;
    std::vector<float> relajadas(static_cast<size_t>(numeroCeldas));
    room->Relaja(relajadas.data(), numeroCeldas, 0.95f, presionesAnteriores.data(), presionesNuevas.data());
    masa->AsignaPresiones(relajadas.data());
    masa->ActualizaPresionesVecinas();
    // The next pass is compared and blended with this raw solution, while the cells hold the
    // relaxed one.
    presionesAnteriores = presionesNuevas;
  }
  // Waits for the loop to end so that the flows match the last pressures assigned.
  masa->CalculaCaudales();
}

void ZonalModel::resuelvePolutante(int k, bool conChorro) {
  if (conChorro)
    masa->EnsamblaPolutanteChorro(k, pasoTiempo);
  else
    masa->EnsamblaPolutante(k, pasoTiempo);
  masa->EscribeMatrizPolutante();
  algebra->ResuelveSistema(resultadoPolutante.data(), numeroCeldas, masa->DameMatrizPolutante().data(),
                           masa->DameTerminoPolutante());
  masa->AsignaConcentraciones(k, resultadoPolutante.data());
  masa->ActualizaConcentracionesCaras(k);
}

void ZonalModel::ResuelvePolutantes() {
  resultados->IniciaPolutantes();
  masa->ReservaPolutantes();
  masa->PonTransferenciaParedes();
  for (int k = 0; k < masa->numeroPolutantes; ++k) {
    masa->PonFuentesParedes(k);
    masa->PonConcentraciones(k, 0.0f);
    masa->ActualizaConcentracionesCaras(k);
    // A null table is allowed and passes null on as the previous concentrations.
    masa->PonConcentracionesAnteriores(k, concentracionesCeldas ? concentracionesCeldas[k] : nullptr);
    if (modo == 1) {
      masa->IniciaChorroPolutante(k);
      // The jet is updated after each solve and the system assembled again, for a fixed four
      // passes without a convergence test.
      for (int vez = 0; vez < 4; ++vez) {
        resuelvePolutante(k, true);
        masa->ActualizaChorroPolutante(k);
      }
    } else {
      resuelvePolutante(k, false);
    }
    resultados->EscribePolutante(k, resultadoPolutante.data());
  }
}

void ZonalModel::EscribeResultados() {
  concentracionesMedias = masa->ConcentracionesMedias();
  temperaturaMedia = energia->TemperaturaMedia();
  energia->ActualizaTemperaturasCaras();
  resultados->EscribeMalla(paso, horasReloj, minutosReloj);
  resultados->EscribeResultadosCeldas(paso, horasReloj, minutosReloj);
  resultados->EscribeResultados(modo, paso);
}

// The averages are the model's own members and stay readable afterwards; the domain's pointer is
// cleared so that it does not keep the old cell array.
void ZonalModel::Libera() {
  masa->Libera();
  energia->Libera();
  malla->Libera();
  dominio->PonNumeroCeldas(0);
  dominio->PonCeldas(nullptr);
  numeroCeldas = 0;
}

}  // namespace motor
