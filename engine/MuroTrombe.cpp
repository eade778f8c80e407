/*
 * Reads a Trombe wall from its BDL description and solves glazing, air channel and conduction
 * together, one hour at a time. PreparaExcitacion has to come first, since without its kept series
 * the sun and outdoor temperatures read as 0. CalculaCamaraHora turns the sun into absorbed heat,
 * iterates the channel and writes the zone-side flux to flujo[0]; AplicaRespuestaZona filters that
 * into flujo[1], to which DameFlujoCamara adds the heat carried by the air. The last solved state
 * (t1Camara, t2Camara, q1Camara, q2Camara) seeds the next iteration and becomes history when the
 * hour advances.
 */
#include "engine/MuroTrombe.h"

#include <algorithm>
#include <cmath>

#include "core/Texto1252.h"
#include "engine/CondicionesPolutantes.h"
#include "engine/EntornoMotor.h"
#include "engine/FiniteDifferences.h"
#include "engine/FuncTran.h"
#include "engine/LeerBDL.h"
#include "engine/VidrioSimple.h"

namespace motor {

namespace {

std::string noSeEncuentra(const std::string& nombre) { return "No se encuentra: " + nombre; }

// An index outside the series, or a series not yet filled, gives 0, so the hourly code can read
// without checking sizes.
float en(const std::vector<float>& s, int j) {
  return j >= 0 && j < static_cast<int>(s.size()) ? s[j] : 0.0f;
}

}  // namespace

MuroTrombe::MuroTrombe(const RegistroTrombe& r) {
  tieneCamara = 1;  // before the faces: the channel series come with them
  inicioComun(r.caras, r.areas.data(), r.codigos.data(), 20);
  clase = "trombe_wall";
  tipoTrombe = 0;
  nombre = r.nombre;

  const LeerBDL* principal = LeerBDL::DamePrincipal();
  entorno::comprobar(principal != nullptr, "No se encuentra el muro: " + nombre);
  const LeerBDL& bdl = *principal;
  LeerBDL muro(bdl, "TROMBE-WALL", nombre);
  entorno::comprobar(muro.DameTexto() != nullptr, "No se encuentra el muro: " + nombre);

  const bool directo = entorno::metodo() == 1;
  resolucion = directo ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
  // Pollutants need both a CondicionesPolutantes instance and the finite-difference method; if
  // either is absent the wall is thermal only.
  modo = (CondicionesPolutantes::DameInstancia() && directo) ? "POLLUTANT" : "THERMAL";

  const float caudal = muro.RealEnRango("TROMBE-WALL", "AIR-FLOW-RATE", "el caudal va ");  // m³/h
  // Takes air at 1.2 kg/m³: 300 m³/h gives 300 * 1.2 / 3600 = 0.1 kg/s.
  caudalMasico = caudal * 1.2f / 3600.0f;

  // Any other word is IN-IN, as the declared default.
  const std::string palabra = muro.CadenaDeclarada("TROMBE-WALL", "TYPE-TROMBE");
  if (palabra == "IN-OUT")
    tipoTrombe = 1;
  else if (palabra == "OUT-IN")
    tipoTrombe = 2;
  else if (palabra == "OUT-OUT")
    tipoTrombe = 3;

  std::string nombreVidrio;
  entorno::comprobar(muro.LeeCadena("GLASS-TYPE", nombreVidrio) == 0,
                     "Muro Trombe mal definido, falta clave GLASS-TYPE");
  LeerBDL bloqueVidrio(bdl, "GLASS-TYPE", nombreVidrio);
  entorno::comprobar(bloqueVidrio.DameTexto() != nullptr, noSeEncuentra(nombreVidrio));
  float sc = 0.0f, conductancia = 0.0f;
  entorno::comprobar(bloqueVidrio.LeeReal("SHADING-COEF ", sc) == 0,
                     "GLASS-TYPE mal definido falta SHADING-COEF");
  // Starts at the general coefficient because the summer key is optional: the result of its read
  // is not checked.
  float scVerano = sc;
  bloqueVidrio.LeeReal("SHADING-COEF-SUMMER", scVerano);
  entorno::comprobar(bloqueVidrio.LeeReal("GLASS-CONDUCTANCE", conductancia) == 0,
                     "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
  float inclinacion = 90.0f, acimut = 0.0f;
  CalculaOrientacion(&inclinacion, &acimut);
  const auto& v = entorno::defectos();
  // The glazing takes its tilt in radians.
  vidrio = std::make_unique<VidrioSimple>(sc, scVerano, conductancia,
                                          inclinacion * 0.017453292f, v.hcExt, v.hrExt);
  // Multipliers that the list does not reach stay at 1: a COEFF of 0.9 and 0.8 yields 0.9, 0.8, 1,
  // 1. Values after the fourth are ignored.
  float coeficientes[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<float> lista;
  if (muro.LeeListaReales("COEFF", lista) > 0)
    for (size_t i = 0; i < 4 && i < lista.size(); ++i) coeficientes[i] = lista[i];
  vidrio->PonMultiplicadores(coeficientes);

  const std::string malDefinido = "CONSTRUCTION mal definido: " + nombre;
  std::string nombreConstruccion;
  entorno::comprobar(muro.LeeCadena("CONSTRUCTION", nombreConstruccion) == 0,
                     "MURO TROMBE mal definido falta CONSTRUCTION");
  LeerBDL construccion(bdl, "CONSTRUCTION", nombreConstruccion);
  entorno::comprobar(construccion.DameTexto() != nullptr, noSeEncuentra(nombreConstruccion));
  std::string tipoConstruccion;
  entorno::comprobar(construccion.LeeCadena(" TYPE ", tipoConstruccion) == 0, malDefinido);
  // A missing ABSORPTANCE is accepted, so the range check applies only to a value that was read.
  if (muro.LeeReal(" ABSORPTANCE ", absortanciaA) == 0)
    muro.CompruebaDeclarado("TROMBE-WALL", " ABSORPTANCE ", absortanciaA, "la absortividad va ");
  emisividadA = emisividadB = 0.9f;
  if (modo == "POLLUTANT") leeRecubrimiento(construccion, bdl);

  if (tipoConstruccion == "LAYERS") {
    ReglasCapas reglas;
    reglas.malDefinida = malDefinido;
    reglas.espesorSiempre = true;
    leeMateriales(construccion, bdl, reglas);
    if (resolucion == "FINITE-DIFFERENCES") preparaDiferenciasFinitas();
    CalculaU();
    CalculaFuncionesTransferencia();
    if (modo == "POLLUTANT") leePolutantes(bdl);
  } else {
    float u = 0.0f;
    construccion.LeeReal("U-VALUE =", u);
    numeroCapas = 0;
    ReservaCapas();
    U = u;
    numeroTerminos = 1;
    // Without layers there is no thermal mass, and a single term per series ties the flux to the
    // current temperatures. With u = 0.5 and history sums of 0, faces at 30 and 20 give q1 = 0.5 *
    // (20 - 30) = -5 and q2 = 5.
    X[0] = -u;
    Y[0] = u;
    Z[0] = -u;
    D[0] = 1.0f;
    masa = 0.0f;
  }
  leeDispositivos(muro, bdl);
  CalculaResistenciaVapor();
  // The qualified name picks the base version; a plain call here would run this class's own
  // override.
  Muro1D::IniciaHistoria(0.0f, 0.0f);
}

// Defined here because unique_ptr needs the complete VidrioSimple to delete it, and the header
// only declares that class.
MuroTrombe::~MuroTrombe() = default;

void MuroTrombe::CalculaFuncionesTransferencia() {
  ReglasSeries reglas;
  reglas.sueloEspesor = false;
  reglas.eligeCruzada = false;
  reglas.filtraPolos = false;
  reglas.intercambiaDirecto = false;  // the roles X, Y, Z, d hold whatever the method
  ajustaSeries(reglas);
}

// ---------------------------------------------------------------------------------
// Excitation.

void MuroTrombe::PreparaExcitacion(int codigo) {
  // Only the first call uses codigo; later calls select the kept copies again, whatever code they
  // bring.
  if (!excitacionGuardada) {
    // Copies: the excitation may reuse its arrays for the next surface it computes.
    const entorno::SeriesExterior s = entorno::seleccionaSuperficie(codigo);
    const int horas = horasRun();
    directaExterior = serie(s.directa, horas);
    difusaExterior = serie(s.difusa, horas);
    anguloExterior = serie(s.angulo, horas);
    aireExterior = serie(s.temperatura, horas);
    radianteExterior = serie(s.radiante, horas);
    excitacionGuardada = 1;
  }
  // These pointers refer to the wall's own vectors, so the selection holds only while the wall
  // lives and the vectors are not resized.
  entorno::SeriesExterior propias;
  propias.directa = directaExterior.data();
  propias.difusa = difusaExterior.data();
  propias.angulo = anguloExterior.data();
  propias.temperatura = aireExterior.data();
  propias.radiante = radianteExterior.data();
  entorno::ponSuperficieSeleccionada(propias);
}

// ---------------------------------------------------------------------------------
// The channel.

void MuroTrombe::RadiacionMuro(float directa, float difusa, float angulo) {
  const float rhoMuro = 1.0f - absortanciaA;
  vidrio->PonAnguloIncidencia(angulo);
  const float tauB = vidrio->DameTransmitanciaDirecta();
  const float tauD = vidrio->DameTransmitanciaDifusa();
  // What the glazing neither absorbs nor transmits it reflects; the floor of 0 keeps inconsistent
  // glass values from giving a negative reflectance.
  const float rhoVidrio = std::max(0.0f, 1.0f - vidrio->absInterior - tauD);
  // Sums the repeated reflections between wall and glazing, 1 + r + r² + ..., with r = rhoMuro *
  // rhoVidrio. For an absorptance of 0.7 and rhoVidrio = 0.3, r = 0.09 and u = 1.099; with 80 W/m²
  // of beam past the glass, the wall receives 80 + 1.099 * 0.09 * 80 = 87.9 and reflects 0.3 *
  // 87.9 = 26.4.
  const float u = 1.0f / (1.0f - rhoMuro * rhoVidrio);
  radiacionMuro = tauB * directa + u * (rhoMuro * rhoVidrio * tauB * directa + tauD * difusa);
  radiacionReflejada = rhoMuro * u * (tauB * directa + tauD * difusa);
  radiacionZona = 0.0f;
}

void MuroTrombe::TerminosHistoria(float* x0, float* y0, float* z0, float* s1, float* s2) const {
  *x0 = X[0];
  *y0 = Y[0];
  *z0 = Z[0];
  Muro1D::TerminosHistoria(s1, s2);
}

// On each face the conducted flux, convection, radiant exchange and absorbed sun must add up to 0;
// the two linear equations are solved by Cramer's rule. Take x0 = z0 = -1, y0 = 1, no history, hc
// + hr = 8 on both sides, surroundings at 20 and 80 W/m² absorbed on the channel face: a11 = a22 =
// -9, det = 80, b1 = -240 and b2 = -160, so t1 = 29 and t2 = 21.
void MuroTrombe::TemperaturasSuperficie(float E, float ta, float tg, float hc1, float hr1,
                                        float E2, float tz, float hc2, float hr2, float* t1,
                                        float* t2) {
  float x0, y0, z0, s1, s2;
  TerminosHistoria(&x0, &y0, &z0, &s1, &s2);
  const float a11 = x0 - hc1 - hr1, a22 = z0 - hc2 - hr2;
  const float b1 = -(s1 + hc1 * ta + hr1 * tg + absortanciaA * E);
  const float b2 = -(s2 + (hc2 + hr2) * tz + absortanciaB * E2);
  const float det = a11 * a22 - y0 * y0;
  // NaN and infinity are rejected as well as 0, because the divisions below would carry them into
  // the histories and later hours.
  entorno::comprobar(det != 0.0f && std::isfinite(det),
                     texto1252::desdeUtf8("Error en cálculo: balance de superficies singular en el muro "
                                          "Trombe ") +
                         nombre);
  *t1 = (b1 * a22 - y0 * b2) / det;
  *t2 = (a11 * b2 - y0 * b1) / det;
}

// Needs the history with which t1 and t2 were solved; shifting it in between would break the
// balance. A positive q1 leaves the wall towards the channel and a positive q2 towards the zone.
void MuroTrombe::FlujosSuperficie(float t1, float t2, float* q1, float* q2) {
  float x0, y0, z0, s1, s2;
  TerminosHistoria(&x0, &y0, &z0, &s1, &s2);
  *q1 = x0 * t1 + y0 * t2 + s1;
  *q2 = y0 * t1 + z0 * t2 + s2;
}

// Reads radiacionReflejada, so RadiacionMuro must already have run for the same sun.
float MuroTrombe::TemperaturaVidrio(float angulo, float directa, float difusa, float tExterior,
                                    float tRadiante, float tAire, float t1) {
  const auto& v = entorno::defectos();
  vidrio->PonCoeficientesPelicula(v.hcExt, v.hrExt, v.hcInt, v.hrInt);
  float exterior = 0.0f, interior = 0.0f;
  vidrio->CalculaTemperaturasSuperficie(angulo, directa, difusa, tExterior, tRadiante,
                                        radiacionReflejada, tAire, t1, &exterior, &interior);
  return interior;
}

// The outlet lies between the inlet and the mean of both channel faces. With Q = 0.5, inlet 20,
// glazing 30 and wall 50, to = 10 + 0.5 * 40 = 30 and ta = 25. Q = 0 leaves the inlet out of both
// results.
void MuroTrombe::TemperaturasCamara(float Q, float tEntrada, float tg, float t1, float* to,
                                    float* ta) {
  *to = Q * tEntrada + (1.0f - Q) * (tg + t1) / 2.0f;
  *ta = Q != 0.0f ? (tEntrada + *to) / 2.0f : *to;
}

void MuroTrombe::ResuelveCamara(float m, float tZona, float tExterior, float tRadiante,
                                float angulo, float directa, float difusa, float hc, float hr) {
  const float A = areas.empty() ? 0.0f : areas[0];
  // Q is the share of the inlet's difference from the face mean that is left at the outlet. With
  // hc = 3, A = 10 and m = 0.1, Q = exp(-60 / 101.7) = 0.55. Still air would divide by 0, so it
  // takes the limit, Q = 0, directly.
  const float Q = m == 0.0f ? 0.0f : std::exp(-2.0f * hc * A / (m * kCalorEspecificoAire));
  const float tEntrada = tipoTrombe <= 1 ? tZona : tExterior;
  float t1 = t1Camara, t2 = t2Camara;
  float ta = t1Camara, tg = t1Camara;
  float anterior = 0.0f;
  pasadasCamara = 0;
  // Wall, glazing and air each need the others' temperatures, so they are solved in turn from the
  // last state until t1 moves less than 0.01 between passes. If ten passes are not enough, the
  // last values are kept and no error is raised.
  for (int pasada = 0; pasada < 10; ++pasada) {
    TemperaturasSuperficie(radiacionMuro, ta, tg, hc, hr, radiacionZona, tZona, hc, hr, &t1, &t2);
    tg = TemperaturaVidrio(angulo, directa, difusa, tExterior, tRadiante, ta, t1);
    TemperaturasCamara(Q, tEntrada, tg, t1, &tSalidaCamara, &ta);
    t1Camara = t1;
    t2Camara = t2;
    ++pasadasCamara;
    const bool quieto = std::fabs(t1 - anterior) < 0.01f;
    anterior = t1;
    if (quieto) break;
  }
  tVidrio = tg;
  tAireCamara = ta;
}

// Has to run before a new hour is solved, because it stores the state that the previous solution
// left and the next one overwrites.
void MuroTrombe::DesplazaHistoria() {
  if (historiaA.empty()) Muro1D::IniciaHistoria(0.0f, 0.0f);
  desplazaSerie(historiaA, t1Camara);
  desplazaSerie(historiaB, t2Camara);
  desplazaSerie(historiaQA, q1Camara);
  desplazaSerie(historiaQB, q2Camara);
}

void MuroTrombe::CalculaCamaraHora(int hora, float* salida, float tZona) {
  const int horas = horasRun();
  // An hour outside the run leaves *salida as the caller had it.
  if (hora < 0 || hora >= horas) return;
  // Solving the same hour again must not age the history, so it moves only when hora passes the
  // last shifted one. Hour 0 straight after the last hour means the run starts over, and the mark
  // is reset so that the history moves there too.
  if (hora == 0 && ultimaHoraDesplazada == horas - 1) ultimaHoraDesplazada = -1;
  if (hora > ultimaHoraDesplazada) {
    DesplazaHistoria();
    ultimaHoraDesplazada = hora;
  }
  const float directa = en(directaExterior, hora), difusa = en(difusaExterior, hora),
              angulo = en(anguloExterior, hora), tExterior = en(aireExterior, hora),
              tRadiante = en(radianteExterior, hora);
  RadiacionMuro(directa, difusa, angulo);
  const auto& v = entorno::defectos();
  // The opening fraction in camara[0] scales the full flow; a fraction of 0 solves a closed
  // channel.
  ResuelveCamara(caudalMasico * en(camara[0], hora), tZona, tExterior, tRadiante, angulo, directa,
                 difusa, v.hcInt, v.hrInt);
  if (hora < static_cast<int>(camara[1].size())) camara[1][hora] = tSalidaCamara;
  if (salida) *salida = tSalidaCamara;
  FlujosSuperficie(t1Camara, t2Camara, &q1Camara, &q2Camara);
  // Only the zone-side flux goes to the series that AplicaRespuestaZona filters; q1Camara is kept
  // just for the history.
  if (hora < static_cast<int>(flujo[0].size())) flujo[0][hora] = q2Camara;

  ValoresCara exterior, interior;
  exterior.rdir = directa;
  exterior.rdif = difusa;
  exterior.ang = angulo;
  exterior.t1 = tExterior;
  exterior.t2 = tRadiante;
  exterior.hc = v.hcExt;
  exterior.hr = v.hrExt;
  interior.t1 = interior.t2 = tZona;
  interior.hc = v.hcInt;
  interior.hr = v.hrInt;
  CalculaFlujoPuentesHora(hora, codigos.size() > 1 ? codigos[1] : 0, exterior, interior);
}

void MuroTrombe::ActualizaEstadoCamara(int hora, unsigned char abierto, float a, float b) {
  if (hora < 0 || hora >= static_cast<int>(camara[0].size())) return;
  const float s = (abierto == 1 && a > b) ? 1.0f : 0.0f;
  float& f = camara[0][hora];
  // Damps the opening: it moves one third of the way when the wanted state has changed and two
  // thirds when it repeats. From f = 0 with the vents newly wanted open, f becomes 1/3, and a
  // second call for that hour gives (2 + 1/3) / 3 = 0.78. ultimoEstado starts at -1, so the very
  // first call takes the one-third step.
  f = s == ultimoEstado ? (2.0f * s + f) / 3.0f : (2.0f * f + s) / 3.0f;
  ultimoEstado = s;
}

void MuroTrombe::DameFlujoCamara(int hora, float* resultado, float tSalida, float tZona) {
  // Fluxes here are per unit of area, hence the division by A below: 0.05 kg/s fully open, 10 K
  // above the zone over 10 m², adds 0.05 * 1017 * 10 / 10 = 50.85 W/m².
  float f = en(flujo[1], hora) + en(flujoPuentes[1], hora);
  const float A = areas.empty() ? 0.0f : areas[0];
  // Air enters the zone with IN-IN and OUT-IN; a wall of no area has no channel.
  if ((tipoTrombe == 0 || tipoTrombe == 2) && A > 0.0f)
    f += caudalMasico * en(camara[0], hora) * kCalorEspecificoAire * (tSalida - tZona) / A;
  *resultado = f;
}

void MuroTrombe::AplicaRespuestaZona(int hora, int nDen, const float* den, int nNum,
                                     const float* num, float x, int, const float*, float, float,
                                     float, float, bool periodico) {
  const int horas = horasRun();
  if (hora < 0 || hora >= horas) return;
  FuncTran ft(0);
  auto pondera = [&](std::vector<float>& F, std::vector<float>& G) {
    F.resize(horas, 0.0f);
    G.resize(horas, 0.0f);
    // The first 25 hours, and hours with too few past values for the numerator, go through the
    // call over the whole series so far; later hours compute a single step.
    if (hora < 25 || hora < nNum)
      ft.AplicaFuncionTransferencia(nNum, num, nDen, den, hora + 1, F.data(), G.data(), periodico);
    else
      ft.AplicaPaso(nNum, num, nDen, den, hora, horas, F.data(), G.data());
    // The share x of the flux acts at once and the rest through the filter: x = 0.3, F = 100 and a
    // filtered 60 give 30 + 42 = 72.
    G[hora] = x * F[hora] + (1.0f - x) * G[hora];
  };
  pondera(flujo[0], flujo[1]);
  pondera(flujoPuentes[0], flujoPuentes[1]);
}

// Empty histories get at least one element, so front() in ActualizaHistoriaZonal has a value to
// read even with no terms.
void MuroTrombe::IniciaHistoria(float temperatura, float flujoInicial) {
  for (auto* h : {&historiaA, &historiaB, &historiaQA, &historiaQB})
    if (h->empty()) h->assign(std::max(numeroTerminos, 1), 0.0f);
  std::fill(historiaA.begin(), historiaA.end(), temperatura);
  std::fill(historiaB.begin(), historiaB.end(), temperatura);
  std::fill(historiaQA.begin(), historiaQA.end(), flujoInicial);
  std::fill(historiaQB.begin(), historiaQB.end(), flujoInicial);
}

void MuroTrombe::ActualizaHistoriaZonal(float tA, float tB) {
  if (historiaA.empty()) IniciaHistoria(0.0f, 0.0f);
  // Only temperatures arrive by this route, so each flux history repeats its front value to stay
  // in step with them.
  for (auto* h : {&historiaQA, &historiaQB}) desplazaSerie(*h, h->front());
  desplazaSerie(historiaA, tA);
  desplazaSerie(historiaB, tB);
}

void MuroTrombe::CalculaRespuestaUnitaria(int zona, int horasPedidas, float* s1, float* s2,
                                          float* s3, float* s4, const float* hcA,
                                          const float* hrA, const float* hcB, const float* hrB) {
  const int horas = std::min(std::max(horasPedidas, 0), horasRun());
  if (horas == 0 || codigos.size() < 2) return;
  std::vector<float> pulsoA(horas, 0.0f), pulsoB(horas, 0.0f);
  // Dividing by the absorptance makes the absorbed heat exactly 1: at 0.7 the pulse is 1.43, and
  // the balance multiplies it by 0.7 again. Only a face with a negative code gets a pulse, and it
  // falls in hour 1.
  if (horas > 1 && codigos[1] < 0 && absortanciaB > 0.0f) pulsoB[1] = 1.0f / absortanciaB;
  if (horas > 1 && codigos[0] < 0 && absortanciaA > 0.0f) pulsoA[1] = 1.0f / absortanciaA;
  auto valor = [](const float* s, int j) { return s ? s[j] : 0.0f; };

  IniciaHistoria(0.0f, 0.0f);
  t1Camara = t2Camara = q1Camara = q2Camara = 0.0f;
  for (int j = 0; j < horas; ++j) {
    DesplazaHistoria();
    RadiacionMuro(0.0f, 0.0f, 0.0f);
    // RadiacionMuro has just cleared this field, so the pulse must be set after it.
    radiacionZona = pulsoB[j];
    // Still air and surroundings at 0 leave the pulse as the only drive.
    ResuelveCamara(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, valor(hcB, j), valor(hrB, j));
    FlujosSuperficie(t1Camara, t2Camara, &q1Camara, &q2Camara);
    s1[j] = q1Camara;
    s2[j] = q2Camara;
    s3[j] = t1Camara;
    s4[j] = t2Camara;
  }
  IniciaHistoria(20.0f, 0.0f);
  // The run starts from the wall's initial channel state, not from the pulse's.
  t1Camara = t2Camara = 20.0f;
  q1Camara = q2Camara = 0.0f;
  ultimaHoraDesplazada = -1;
  radiacionZona = 0.0f;

  restaPuentesPulso(horas, zona, pulsoA, pulsoB, serie(hcA, horas), serie(hrA, horas),
                    serie(hcB, horas), serie(hrB, horas), s1, s2);
}

void MuroTrombe::CompruebaFactorTemperatura(float fRsiMinimo, float hA, float hB) {
  // DameUATotal over the area, defined for a wall of no area too.
  const float ut = 1.0f / (1.0f / U + 1.0f / hB + 1.0f / hA);
  // With U = 1, hA = 20 and hB = 8 the resistances add up to 1.175, so ut = 0.851 and fRsi =
  // 0.787. A factor equal to the minimum passes.
  const float fRsi = 1.0f - 0.25f * ut;
  entorno::comprobar(!(fRsi < fRsiMinimo),
                     "Error. El muro: " + nombre +
                         texto1252::desdeUtf8(" no cumple el requerimiento mínimo de condensaciones "
                                              "superficiales"));
}

}  // namespace motor
