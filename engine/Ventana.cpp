/*
 * Turns a window's text description into glass, frame, shading schedules and optional louvres,
 * then works out the heat and sun it passes to its zone. The constructor reads the description;
 * AplicaExcitaciones then fills the hourly flux and transmitted sun, AplicaRespuestaZona weights
 * them for the zone, and DameFlujoInterior adds them up. A second path goes hour by hour through
 * AbsorbidaHora and the coefficient methods, and both paths share the private optica step. The
 * hourly multipliers, the shutter decision, the cells of the results line and the open results
 * file are state shared between these calls, so their order matters.
 */
#include "engine/Ventana.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/EntornoMotor.h"
#include "engine/Espaciador.h"
#include "engine/FuncTran.h"
#include "engine/Global2.h"
#include "engine/HuellaBits.h"
#include "engine/LeerBDL.h"
#include "engine/ListaSchedule.h"
#include "engine/Marco.h"
#include "engine/VidrioComplejo.h"
#include "engine/VidrioSimple.h"
#include "engine/Zona.h"
#include "engine/lamas.h"

namespace motor {

MultiplicadorHorario& MultiplicadorHorario::operator=(const MultiplicadorHorario& o) {
  if (this == &o) return *this;
  propias_ = o.propias_;
  horas_ = o.horas_;
  // An object with its own copy must point at that copy, since the pointer taken from the other
  // object would dangle once the other died. Without a copy, both objects go on reading the same
  // outside array.
  valores_ = propias_.empty() ? o.valores_ : propias_.data();
  return *this;
}

// Keeps only the pointer, so the caller's array must outlive this object or its next Comparte. The
// swap gives back the memory of a private copy, which a plain clear would keep.
void MultiplicadorHorario::Comparte(const float* valores, int horas) {
  std::vector<float>().swap(propias_);
  valores_ = valores;
  horas_ = std::max(horas, 0);
}

// Copies on first write: a shared schedule may serve other windows, so the values are duplicated
// before one is changed. Hours outside the series are ignored.
void MultiplicadorHorario::Pon(int h, float v) {
  if (h < 0 || h >= horas_) return;
  if (propias_.empty()) {
    // With no series behind the pointer the copy starts as ones, the neutral multiplier.
    if (valores_)
      propias_.assign(valores_, valores_ + horas_);
    else
      propias_.assign(size_t(horas_), 1.0f);
    valores_ = propias_.data();
  }
  propias_[size_t(h)] = v;
}

namespace {

// Strips one pair of quotes, and only when both ends have one; a lone quote character is left as
// it is.
std::string sinComillas(std::string t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

// Looks at the first character only, so text that already opens with a quote is returned
// unchanged.
std::string entreComillas(const std::string& t) {
  return !t.empty() && t.front() == '"' ? t : "\"" + t + "\"";
}

// A null series reads as zeros, but the index is not checked, so callers must keep j within the
// run.
float en(const float* serie, int j) { return serie ? serie[j] : 0.0f; }

const std::string& programa() {
  // The static empty string gives the returned reference something that outlives the call when
  // there is no Global2 instance.
  static const std::string ninguno;
  const Global2* g = Global2::DameInstancia();
  return g ? g->programa : ninguno;
}

bool esPeriodoCalefaccion(int hora) {
  const Global2* g = Global2::DameInstancia();
  return g && g->EsPeriodoCalefaccion(hora);
}

// A results-file stem must stay a plain name inside the temporary directory.
bool esRaizSegura(const std::string& raiz) {
  if (raiz.empty()) return false;
  // The character is taken as unsigned because isalnum is undefined for negative values, which a
  // plain char can hold for accented letters. Dots and slashes fail the test.
  for (unsigned char c : raiz)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

// Matched whole and exactly against the zone's conditions in decidePersiana, after conversion from
// UTF-8, so spacing, hyphens and capitals count.
const char* const kCondicionesResidenciales[] = {
    "Residencial_SPC",
    "Baja carga interna-Acondicionado",
    "Baja carga interna-No Acondicionado",
    "Residencial - Acondicionado",
    "Residencial - No - Acondicionado",
    "Res-Acondicionado",
    "Res-No_acondicionado"};

}  // namespace

// ---- Construction ----

Ventana::Ventana(const Registro& r) {
  tipo = "window";
  clase = "window";
  ReservaCaras(r.caras);
  // Copies two faces at most, even if numCaras is larger.
  for (int i = 0; i < numCaras && i < 2; ++i) {
    codigos[i] = r.codigos[i];
    areas[i] = r.valores[i];
  }
  ReservaSeries();
  ReservaCoeficientesInteriores();
  nombre = r.nombre;
  inclinacion = r.inclinacion;
  numeroVentana = r.numero;
  // Has to come last: it looks the window up by nombre, passes inclinacion to the simple glass and
  // builds the results file name from numeroVentana.
  leeDescripcion();
}

// The results file can still be open here, because AplicaRespuestaZona closes it only for one of
// the programs that write it.
Ventana::~Ventana() { cierraFichero(); }

// Frees the unweighted series once the zone response exists, and folds the two weighted sun series
// into solarZona. Nothing is released when tieneCamara is 1.
void Ventana::LiberaEntradas() {
  if (tieneCamara == 1) return;
  for (auto* s : {&flujo[0], &flujoPuentes[0], &solarDirecta, &solarDifusa}) std::vector<float>().swap(*s);
  // On a repeated call both parts are already empty; returning here keeps the sum made the first
  // time.
  if (solarDirectaZona.empty() && solarDifusaZona.empty()) return;
  const size_t n = std::min(solarDirectaZona.size(), solarDifusaZona.size());
  solarZona.resize(n);
  for (size_t h = 0; h < n; ++h) solarZona[h] = solarDirectaZona[h] + solarDifusaZona[h];
  SueltaSiCeros(solarZona);
  std::vector<float>().swap(solarDirectaZona);
  std::vector<float>().swap(solarDifusaZona);
}

// DameFlujoInterior indexes this series without checking its size, so it must be filled again
// before that method is called.
void Ventana::LiberaRespuestas() {
  if (tieneCamara == 1) return;
  std::vector<float>().swap(flujoInteriorZona);
}

void Ventana::SeriesAparcables(std::vector<std::vector<float>*>& series) {
  Elemento1D::SeriesAparcables(series);
  for (auto* s : {&solarZona, &solarDirectaZona, &solarDifusaZona}) series.push_back(s);
}

void Ventana::ReservaSeries() {
  const int n = horasRun();
  Global2* g = Global2::DameInstancia();
  auto nuevo = [&]() { return g ? g->NuevoVectorReal(n) : std::vector<float>(n, 0.0f); };
  flujoInterior = nuevo();
  flujoInteriorZona = nuevo();
  // The four sun series are made where they are first filled (AplicaExcitaciones,
  // PonRespuestaClima, AplicaRespuestaZona); until then an empty one reads as zeros. A
  // zone's windows hold them only from its loads to the end of its inputs.
}

// The order of the steps matters: the outside films are needed by the simple glass, the frame by
// calculaAreas, and the glass must exist before its multipliers are set.
void Ventana::leeDescripcion() {
  const ValoresPorDefecto& v = entorno::defectos();
  Global2* g = Global2::DameInstancia();
  const LeerBDL* principal = LeerBDL::DamePrincipal();
  const std::string noEsta = "No se encuentra: ";
  entorno::comprobar(principal != nullptr, noEsta + nombre);
  LeerBDL w(*principal, "WINDOW", entreComillas(nombre));
  entorno::comprobar(w.DameTexto() != nullptr, noEsta + nombre);

  // Outside films from user FUNCTIONs.
  std::string funcion;
  // The readers return 0 when the key is found. The film function is evaluated once, here, with
  // fixed arguments, and the result goes to the simple glass.
  if (w.LeeCadena("OUTSIDE-FILM-CONV-COEF-FUNCTION", funcion) == 0) {
    funcionConveccion = g ? g->BuscaFuncion(funcion) : -1;
    valorExteriorConv = EvaluaFuncion(funcionConveccion, 0, 0, 20, 20, 0, 0, 0);
  }
  if (w.LeeCadena("OUTSIDE-FILM-RAD-COEF-FUNCTION", funcion) == 0) {
    funcionRadiacion = g ? g->BuscaFuncion(funcion) : -1;
    valorExteriorRad = EvaluaFuncion(funcionRadiacion, 0, 0, 20, 20, 0, 0, 0);
  }

  std::string espaciadorTipo = v.spacerType;
  w.LeeCadena("SPACER-TYPE", espaciadorTipo);
  espaciadorTipo = sinComillas(espaciadorTipo);
  // The five listed types all give the same spacer, built with 0.06; with another type the window
  // has none.
  for (const char* t : {"ALUMINIUM", "BUTYL/METAL", "INSULATED", "STEEL", "UE-EQ-UC"})
    if (espaciadorTipo == t) espaciador = std::make_unique<Espaciador>(0.06f);

  float anchoMarco = v.frameWidth, absMarco = v.frameAbs, condMarco = v.frameConduct;
  // Absorptance and conductance are read only when the description gives a frame width; otherwise
  // the frame takes all three values from the defaults.
  if (w.LeeReal("FRAME-WIDTH", anchoMarco) == 0) {
    w.CompruebaDeclarado("WINDOW", "FRAME-WIDTH", anchoMarco, "el ancho del marco va ");
    if (w.LeeReal("FRAME-ABS", absMarco) == 0)
      w.CompruebaDeclarado("WINDOW", "FRAME-ABS", absMarco, "la absortividad del marco va ");
    if (w.LeeReal("FRAME-CONDUCT", condMarco) == 0)
      w.CompruebaDeclarado("WINDOW", "FRAME-CONDUCT", condMarco, "la transmitancia del marco va ");
  }
  marco = std::make_unique<Marco>(condMarco, absMarco, anchoMarco);

  leeVidrio(w, *principal);

  entorno::comprobar(w.LeeReal(" WIDTH", ancho) == 0, "Ventana mal definida falta WIDTH");
  entorno::comprobar(w.LeeReal("HEIGHT", alto) == 0, "Ventana mal definida falta HEIGHT");
  calculaAreas();

  leeHorarios(w);

  if (w.LeeReal("INF-COEF", permeabilidad) == 0) {
    // A declared coefficient of exactly 60 marks the window as an opaque door. The end of this
    // method does the reverse, giving 60 to windows classed as doors by their frame.
    if (permeabilidad == 60.0f) clase = "puertaOpaca";
  } else {
    permeabilidad = v.permeabilidad;
  }

  // A short COEFF list leaves the remaining multipliers at 1: a list of 0.8 and 0.9 gives 0.8,
  // 0.9, 1, 1. Values after the fourth are ignored.
  float coef[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<float> lista;
  if (w.LeeListaReales("COEFF", lista) > 0)
    for (size_t i = 0; i < 4 && i < lista.size(); ++i) coef[i] = lista[i];
  vidrio->PonMultiplicadores(coef);

  if (programaConFichero()) {
    std::string raiz = "V";
    if (w.LeeCadena("FICH-RESULTADOS", raiz) == 0) raiz = sinComillas(raiz);
    entorno::comprobar(esRaizSegura(raiz),
                       texto1252::desdeUtf8("Ventana mal definida, FICH-RESULTADOS debe ser un nombre "
                                            "sin rutas (letras, cifras, \"_\" o \"-\"): ") +
                           raiz);
    // Only the path is built here; creaFichero opens the file later. With the default stem, window
    // 7 writes to V007.txt.
    ficheroResultados = DameDirectorios()->DameRutaTmp(raiz + numeroc::formato("%03d", numeroVentana) + ".txt");
  }

  leeLamas(w);

  // Comes after calculaAreas, which may have changed the class because of a wide frame, and
  // replaces whatever permeability was read or defaulted.
  if (clase == "puertaOpaca") permeabilidad = 60.0f;
}

// The glass: a coded complex glass of the library, or a simple one by its solar factors
// and conductance.
void Ventana::leeVidrio(LeerBDL& w, const LeerBDL& principal) {
  std::string nombreVidrio;
  entorno::comprobar(w.LeeCadena("GLASS-TYPE", nombreVidrio) == 0,
                     "Ventana mal definida, falta clave GLASS-TYPE");
  LeerBDL gt(principal, "GLASS-TYPE", entreComillas(nombreVidrio));
  if (!gt.DameTexto())
    entorno::comprobar(false, w.LugarClave("GLASS-TYPE") + ": GLASS-TYPE = " + nombreVidrio +
                                  texto1252::desdeUtf8(": no hay ningún vidrio (GLASS-TYPE) con ese nombre"));
  std::string tipoVidrio;
  entorno::comprobar(gt.LeeCadena(" TYPE ", tipoVidrio) == 0,
                     "GLASS-TYPE mal definido, falta clave obligatoria TYPE");
  if (sinComillas(tipoVidrio) == "GLASS-TYPE-CODE") {
    std::string codigo;
    entorno::comprobar(gt.LeeCadena("GLASS-TYPE-CODE", codigo) == 0,
                       "GLASS-TYPE mal definido falta GLASS-TYPE-CODE");
    vidrio = std::make_unique<VidrioComplejo>("BDLLIB.DAT", "GLASS-TYPE-CODE", sinComillas(codigo));
  } else {
    float sc = 0.0f, scV = 0.0f, conductancia = 0.0f;
    entorno::comprobar(gt.LeeReal("SHADING-COEF ", sc) == 0, "GLASS-TYPE mal definido falta SHADING-COEF");
    gt.CompruebaDeclarado("GLASS-TYPE", "SHADING-COEF ", sc, "el factor solar va ");
    // The summer coefficient starts as the general one, so a glass without SHADING-COEF-SUMMER is
    // built with two equal values.
    scV = sc;
    if (gt.LeeReal("SHADING-COEF-SUMMER", scV) == 0)
      gt.CompruebaRango("SHADING-COEF-SUMMER", scV, 0.0, 1.0, "el factor solar va de 0 a 1");
    entorno::comprobar(gt.LeeReal("GLASS-CONDUCTANCE", conductancia) == 0,
                       "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
    gt.CompruebaDeclarado("GLASS-TYPE", "GLASS-CONDUCTANCE", conductancia, "la transmitancia del vidrio va ");
    vidrio = std::make_unique<VidrioSimple>(sc, scV, conductancia, inclinacion, valorExteriorConv,
                                            valorExteriorRad);
  }
}

// The shading and conductance schedules, both or neither (then the window's own series
// of ones).
void Ventana::leeHorarios(LeerBDL& w) {
  const int horas = horasRun();
  std::string schSombra, schConductancia;
  const bool haySombra = w.LeeCadena("SHADING-SCH", schSombra) == 0;
  const bool hayConductancia = w.LeeCadena("CONDUCT-SCH", schConductancia) == 0;
  // Either schedule without the other is rejected, so the two multipliers are always both shared
  // or both the window's own ones.
  entorno::comprobar(haySombra == hayConductancia,
                     "Ventana mal definida, hay que incluir ambas SHADING-SCH y CONDUCT-SCH");
  if (haySombra) {
    const ListaSchedule* lista = ListaSchedule::DameInstancia();
    // The window shares the values held by the schedule list instead of copying them;
    // MultiplicadorHorario makes a private copy only if the shutter rule later writes an hour.
    auto comparte = [&](const std::string& nombreSch, MultiplicadorHorario& destino) {
      const float* valores = lista ? lista->Busca(nombreSch) : nullptr;
      entorno::comprobar(valores != nullptr, "No se encuentra: " + nombreSch);
      destino.Comparte(valores, horas);
    };
    comparte(schSombra, multSombra);
    comparte(schConductancia, multConductancia);
  } else {
    multSombra.Unos(horas);
    multConductancia.Unos(horas);
    seriesPropias = true;
  }
}

// Louvres, when the description gives all their values.
void Ventana::leeLamas(LeerBDL& w) {
  std::string posicion;
  if (w.LeeCadena("POSITION-LAMAS", posicion) == 0) {
    const bool vertical = sinComillas(posicion) == "VERTICAL";
    float wl = 0.0f, sl = 0.0f, phi = 0.0f, tau = 0.0f, rho = 0.0f;
    // Reading stops at the first value that is missing, or at a zero width or distance, and the
    // window is then left without louvres and without an error. Angle, transmissivity and
    // reflectivity may be zero.
    const bool completa = w.LeeReal("LAMAS-WIDTH", wl) == 0 && wl != 0.0f &&
                          w.LeeReal("LAMAS-DISTANCE", sl) == 0 && sl != 0.0f &&
                          w.LeeReal("LAMAS-ANGLE", phi) == 0 &&
                          w.LeeReal("LAMAS-TRANSMISIVITY", tau) == 0 &&
                          w.LeeReal("LAMAS-REFLECTIVITY", rho) == 0;
    if (completa) {
      const Global2* g = Global2::DameInstancia();
      const float latitud = g ? g->latitud : 40.0f;
      lamas_ = std::make_unique<lamas>(wl, sl, phi, latitud, 70, tau, rho, vertical);
      tieneLamas = true;
    }
  }
}

// Treats the frame as a band of constant width around the opening. An opening 2 high and 1 wide
// with a 0.1 frame has 1.8 x 0.8 = 1.44 of glass and 0.56 of frame, so the fractions are 0.72 and
// 0.28.
void Ventana::calculaAreas() {
  area = alto * ancho;
  const float w = marco->ancho;
  if (w != 0.0f) {
    // A frame wider than half the opening leaves no glass, never a negative glass area.
    areaVidrio = std::max(alto - 2.0f * w, 0.0f) * std::max(ancho - 2.0f * w, 0.0f);
    areaMarco = area - areaVidrio;
  } else {
    areaVidrio = area;
    areaMarco = 0.0f;
  }
  // A window of zero area gets zero for both fractions, which avoids a division by zero.
  fraccionVidrio = area > 0.0f ? areaVidrio / area : 0.0f;
  fraccionMarco = area > 0.0f ? areaMarco / area : 0.0f;
  // The class is only ever set here, not restored: a window that later grows through AnadeArea
  // until its frame share is below half stays an opaque door.
  if (fraccionMarco > 0.5f) clase = "puertaOpaca";
  // The cap affects the UA value and the solar factors; CalculaHoraZonal reads the frame's own
  // uncapped conductance.
  conductanciaMarco = std::min(marco->conductancia, 5.88f);
}

// Adds area by widening the opening at constant height. Adding 1 to a window 2 high and 1 wide
// makes it 1.5 wide; with a 0.1 frame the glass fraction rises from 0.72 to 2.34 / 3 = 0.78, which
// is why all the areas are worked out again.
void Ventana::AnadeArea(float masArea) {
  if (alto != 0.0f) ancho += masArea / alto;
  calculaAreas();
}

// ---- Properties ----

void Ventana::DameUA(float* ua) {
  *ua = (vidrio->DameU() * fraccionVidrio + fraccionMarco * conductanciaMarco) * area;
}

void Ventana::DameUATotal(float* ua, float, float) { DameUA(ua); }
void Ventana::DameUATotalB(float* ua, float, float) { DameUA(ua); }

// Averages glass and frame over the whole opening. With zero area it returns 0, so the 1 / U of
// the callers becomes infinite and the conductance between the surfaces falls to zero.
float Ventana::uVentana() {
  float ua = 0.0f;
  DameUA(&ua);
  return area > 0.0f ? ua / area : 0.0f;
}

// The summer version; DameFactorSolarB differs only in the glass coefficient. The frame adds
// fraction x 0.04 x conductance x absorptance: 0.28 x 0.04 x 5 x 0.5 = 0.028.
void Ventana::DameFactorSolarA(float* f) {
  *f = vidrio->DameCoeficienteSombraVerano() * fraccionVidrio +
       fraccionMarco * 0.04f * conductanciaMarco * marco->absortancia;
}

void Ventana::DameFactorSolarB(float* f) {
  *f = vidrio->DameCoeficienteSombra() * fraccionVidrio +
       fraccionMarco * 0.04f * conductanciaMarco * marco->absortancia;
}

void Ventana::DameTransmitancia(float* t) { *t = vidrio->DameTransmitanciaDirecta(); }
void Ventana::DameAbsortancia(float* a) { *a = vidrio->DameAbsortanciaNormal(); }

// A unit of diffuse interior radiation on the glass and the frame, as the hour's optics
// take the flux from inside (the same shading of the hour).
void Ventana::OpticaInterior(int hora, int, float* absorbida, float* transmitida) {
  float fU = 0.0f, a = 0.0f, t1 = 0.0f, t2 = 0.0f, tB = 0.0f, tD = 0.0f;
  vidrio->CalculaHora(hora, 0.0f, 0.0f, 0.0f, 1.0f, &fU, &a, &t1, &t2, &tB, &tD);
  const float s = hora >= 0 && hora < static_cast<int>(multSombra.size()) ? multSombra[hora] : 1.0f;
  // Under shading the direct part also leaves as diffuse, the same rule as in optica, so the sum
  // of both is scaled.
  if (s < 1.0f) t2 = (t1 + t2) * s;
  *absorbida = a * fraccionVidrio + (marco ? fraccionMarco * marco->absortancia : 0.0f);
  *transmitida = t2 * fraccionVidrio;
}

// The simple glazing scales clear-glass optics by its shading coefficient; the
// library glazing's optics are already its own.
float Ventana::factorSombra() const {
  return dynamic_cast<const VidrioComplejo*>(vidrio.get()) ? 1.0f : vidrio->DameCoeficienteSombra();
}

bool Ventana::programaConFichero() const {
  const std::string& p = programa();
  return p == "PUNTA" || p == "DEMANDA" || p == "duskarel";
}

// ---- Results file ----

void Ventana::creaFichero(float primerValor) {
  // Closing first lets a whole run start a fresh file over one left open by an earlier run or by
  // the hourly path.
  cierraFichero();
  // Binary mode writes the explicit carriage return and line feed unchanged; text mode on Windows
  // would add a second carriage return.
  salida = std::fopen(ficheroResultados.c_str(), "wb");
  entorno::comprobar(salida != nullptr, "Error abriendo archivo de salida de ventanas");
  const std::string cabecera = sinComillas(nombre) + numeroc::formato(" Area: %f m2", primerValor) + "\r\n";
  std::fputs(cabecera.c_str(), salida);
}

void Ventana::cierraFichero() {
  if (salida) std::fclose(salida);
  // The null pointer makes a second close harmless, and it is also how AplicaExcitaciones and
  // AplicaRespuestaZona know there is no file to write to.
  salida = nullptr;
}

// ---- One hour ----

void Ventana::decidePersiana(int zona) {
  // Starts from false, so a new decision never inherits the old one. The shutter needs both the
  // YES default and a zone whose conditions are in the list; an unknown zone gives none.
  persianaAutomatica = false;
  if (sinComillas(entorno::defectos().automaticShutter) != "YES") return;
  const Zona* z = entorno::zona(zona);
  if (!z) return;
  const std::string condiciones = sinComillas(z->condiciones);
  for (const char* c : kCondicionesResidenciales)
    if (condiciones == texto1252::desdeUtf8(c)) persianaAutomatica = true;
}

void Ventana::orientaLamas() {
  // Runs once, at the first hour that uses the louvres. The polygon must be in place by then:
  // without it the azimuth stays 0 and the flag keeps it so.
  if (!tieneLamas || lamasOrientadas) return;
  float incl = 0.0f, acimut = 0.0f;
  if (poligonoA) CalculaOrientacion(&incl, &acimut);
  lamas_->PonOrientacion(acimut);
  tauDifusaLamas = lamas_->DameTransmitanciaDifusa();
  lamasOrientadas = true;
}

// Overwrites the hour's multipliers when the automatic shutter is down. Heating hours without sun
// lower the conductance; hours outside heating with sun lower the conductance and also set the
// summer shading. The other two cases keep the schedule values.
void Ventana::persiana(int hora, float difusa) {
  if (!persianaAutomatica || hora < 0 || hora >= static_cast<int>(multSombra.size())) return;
  const ValoresPorDefecto& v = entorno::defectos();
  const bool sol = difusa > 0.0f;
  float ua = 0.0f;
  DameUA(&ua);
  const float primera = areas.empty() ? 0.0f : areas[0];
  // Refers UA to the first face area, not to the area computed from width and height.
  const float u = primera > 0.0f ? ua / primera : 0.0f;
  const float P = v.shutterPercentage, F = v.shutterConductanceFactor;
  // The share P covered by the shutter has an extra resistance F in series, which divides its
  // conductance by 1 + u F; the rest is unchanged. With u = 3, F = 0.2 and P = 0.8, f = 0.8 / 1.6
  // + 0.2 = 0.7.
  const float f = P / (u * F + 1.0f) + (1.0f - P);
  const bool calefaccion = esPeriodoCalefaccion(hora);
  if (calefaccion && !sol) {
    multConductancia.Pon(hora, f);
  } else if (!calefaccion && sol) {
    multSombra.Pon(hora, v.shutterTransmittanceMultiplierSummer);
    multConductancia.Pon(hora, f);
  }
}

// Does one hour of optics for both calculation paths: louvres, then glass, then shutter and
// shading. Leaves the optical results in h and returns the sun absorbed by glass and frame per
// unit of window area.
float Ventana::optica(int hora, float directa, float difusa, float angulo, float tercera, Hora& h,
                      bool conLamas, bool conCeldas) {
  // Louvres reduce the sun before anything else sees it, so glass, frame, shutter rule and output
  // cells work with the reduced values. The third flux is not affected.
  if (conLamas && tieneLamas) {
    orientaLamas();
    directa *= lamas_->DameTransmitanciaDirecta(hora);
    difusa *= tauDifusaLamas;
  }
  h.directa = directa;
  h.difusa = difusa;
  h.tercera = tercera;
  h.angulo = angulo;
  vidrio->CalculaHora(hora, angulo, directa, difusa, tercera, &h.fU, &h.a, &h.t1, &h.t2, &h.tB, &h.tD);
  // Must run before the shading multiplier is read below, because it may replace this hour's
  // value.
  persiana(hora, difusa);
  const float s = hora >= 0 && hora < static_cast<int>(multSombra.size()) ? multSombra[hora] : 1.0f;
  // A shaded window passes only diffuse sun: the direct parts are added to the diffuse ones and
  // then cleared, in that order. With t1 = 0.6, t2 = 0.1 and s = 0.5, t2 ends as 0.05 + 0.3 = 0.35
  // and t1 as 0. The absorbed part h.a is not scaled.
  if (s < 1.0f) {
    h.t1 *= s;
    h.t2 *= s;
    h.tB *= s;
    h.tD *= s;
    h.t2 += h.t1;
    h.t1 = 0.0f;
    h.tD += h.tB;
    h.tB = 0.0f;
  }
  if (conCeldas) {
    // Clears all twelve cells, so the values AplicaExcitaciones adds must be written after this
    // call.
    std::fill(celdas, celdas + 12, 0.0f);
    celdas[4] = directa;
    celdas[5] = difusa;
    celdas[6] = h.tB * fraccionVidrio;
    celdas[7] = h.tD * fraccionVidrio;
    celdas[8] = angulo;
  }
  return h.a * fraccionVidrio + fraccionMarco * marco->absortancia * (directa + difusa + tercera);
}

void Ventana::CalculaGananciaSolarHora(int hora, float angulo, float directa, float difusa,
                                       float tercera, float* fU, float* a, float* t1, float* t2,
                                       float* tB, float* tD) {
  Hora h{};
  // Leaves the louvres out, but the shutter rule still applies, with whatever decision was last
  // made.
  optica(hora, directa, difusa, angulo, tercera, h, false, programaConFichero());
  *fU = h.fU;
  *a = h.a;
  *t1 = h.t1;
  *t2 = h.t2;
  *tB = h.tB;
  *tD = h.tD;
}

// The first call opens the results file if one is wanted and decides the shutter from the zone it
// is given; later calls do not look at the zone again.
float Ventana::AbsorbidaHora(int hora, int zona, float directa, float difusa, float angulo,
                             float tercera) {
  if (!ficheroHorario) {
    ficheroHorario = true;
    if (conResultados && programaConFichero()) creaFichero(areas.empty() ? 0.0f : areas[0]);
  }
  if (!persianaDecidida) {
    decidePersiana(zona);
    persianaDecidida = true;
  }
  Hora h{};
  return optica(hora, directa, difusa, angulo, tercera, h, true, programaConFichero());
}

// ---- Hour by hour ----
// With R the surface-to-surface resistance and G = hce + hre: K = 1/R and
// F = K / (G + K) = 1 / (1 + R G); the forms below stay finite when R is 0.

float Ventana::DameCoeficienteInterior(float hce, float hre, float hci, float hri) {
  const float G = hce + hre;
  // What remains of the total resistance once both films are taken off. With U = 2, G = 25 and
  // inner films adding up to 8, R = 0.5 - 0.04 - 0.125 = 0.335.
  const float R = 1.0f / uVentana() - 1.0f / G - 1.0f / (hci + hri);
  // With those numbers 1 + R G = 9.375, so the outside adds 25 / 9.375 = 2.67 and the coefficient
  // is 10.67.
  return hci + hri + G / (1.0f + R * G);  // K - F K
}

float Ventana::DameFactorInterior(float hce, float hre, float hci, float hri) {
  const float G = hce + hre;
  const float R = 1.0f / uVentana() - 1.0f / G - 1.0f / (hci + hri);
  // Half of the absorbed sun is placed on each surface. The inner half counts whole and a fraction
  // F of the outer half gets through, hence (1 + F) / 2; F = 0.107 gives 0.553.
  return (1.0f + 1.0f / (1.0f + R * G)) / 2.0f;
}

float Ventana::DameTerminoIndependiente(int hora, int zona, float, float e2, float e3, float e4,
                                        float e5, float e6, float e7, float e8, float,
                                        float e10, float, float e12, float, float e14,
                                        float e15, float) {
  const float G = e7 + e8;
  const float R = 1.0f / uVentana() - 1.0f / G - 1.0f / (e14 + e15);
  const float F = 1.0f / (1.0f + R * G);
  const float S = AbsorbidaHora(hora, zona, e2, e3, e4, e10);
  // The right-hand side of the inner surface balance with the outer surface eliminated: absorbed
  // sun, inside convection, and the outside films' input reduced by F. The factor on S matches
  // DameFactorInterior. Here e15 enters only through the resistance.
  return (1.0f + F) / 2.0f * S + e14 * e12 + F * (e7 * e5 + e8 * e6);
}

// ---- Whole run ----

void Ventana::AplicaExcitaciones(int horas, int zona, const SeriesCara& a, const SeriesCara& b,
                                 int) {
  // The series are sized to the run, so a longer request is cut to that length before indexing.
  horas = std::min(horas, horasRun());
  for (auto* s : {&solarDirecta, &solarDifusa})
    if (s->size() < size_t(horasRun())) s->resize(size_t(horasRun()), 0.0f);
  // The program does not change within the run: its name is compared once, not every hour.
  const bool conCeldas = programaConFichero();
  if (conResultados && conCeldas) creaFichero(areas.empty() ? 0.0f : areas[0]);
  // Both flags tell AbsorbidaHora that the file and the shutter are settled; otherwise its first
  // call would start the file again and wipe these lines.
  ficheroHorario = true;
  decidePersiana(zona);
  persianaDecidida = true;
  const float U = uVentana();
  for (int j = 0; j < horas; ++j) {
    Hora h{};
    const float S = optica(j, en(a.rdir, j), en(a.rdif, j), en(a.ang, j), en(b.rdif, j), h, true, conCeldas);
    const float hce = en(a.hc, j), hre = en(a.hr, j), hci = en(b.hc, j), hri = en(b.hr, j);
    const float Tao = en(a.t1, j), Tro = en(a.t2, j), Tai = en(b.t1, j), Tri = en(b.t2, j);
    // Read after optica, since the shutter rule may have just replaced this hour's conductance
    // multiplier.
    const float Uh = multConductancia[j] * h.fU * U;
    float R = 1.0f / Uh - 1.0f / (hce + hre) - 1.0f / (hci + hri);
    // Films that use up the whole resistance would leave zero or a negative value: Uh = 8 with
    // films of 25 and 8 gives 0.125 - 0.04 - 0.125 = -0.04, replaced by 0.04. The negated test
    // also catches NaN.
    if (!(R > 0.0f)) R = 0.04f;
    const float K = 1.0f / R;
    // Two surface nodes joined by K: A Tsi - K Tso = Bi and C Tso - K Tsi = Bo, solved by
    // determinants. Each right-hand side takes half the absorbed sun plus its own films times
    // their temperatures.
    const float A = K + hci + hri, C = K + hce + hre;
    const float Bi = S / 2.0f + hci * Tai + hri * Tri;
    const float Bo = S / 2.0f + hce * Tao + hre * Tro;
    const float D = 1.0f / (A * C - K * K);
    const float Tsi = (C * Bi + K * Bo) * D;  // the outer node is not needed here
    // Positive from the glass surface towards the room.
    flujoInterior[j] = hci * (Tsi - Tai) + hri * (Tsi - Tri);
    solarDirecta[j] = h.tB * fraccionVidrio;
    solarDifusa[j] = h.tD * fraccionVidrio;
    if (salida) {
      // Columns 2 to 5: the face's beam and diffuse as the excitation handed them over.
      celdas[0] = celdas[2] = en(a.rdir, j);
      celdas[1] = celdas[3] = en(a.rdif, j);
      celdas[9] = Tsi;
      celdas[10] = Tao;
      std::string linea = numeroc::formato("%d", j);
      // A line has 16 columns: the hour, cells 0 to 8, four fixed zeros, then cells 9 and 10. Cell
      // 11 is not written.
      for (int c = 0; c < 9; ++c) linea += numeroc::formato(" %f", celdas[c]);
      for (int c = 0; c < 4; ++c) linea += numeroc::formato(" %f", 0.0);
      linea += numeroc::formato(" %f %f \r\n", celdas[9], celdas[10]);
      std::fputs(linea.c_str(), salida);
    }
  }
}

// A plain glazing without blinds, shutter rule or window files: the whole-run optics read
// nothing of the window but what this appends, beside the faces' series. It decides the
// shutter rule and the U-value as the whole-run path does.
bool Ventana::ClaveRespuestaClima(int zona, std::vector<std::uint32_t>& clave, SeriesPorContenido& series) {
  // The exact type is compared so that a class derived from VidrioSimple is refused as well.
  // GuardaRespuestaClima and PonRespuestaClima cast without checking and depend on this test
  // having passed.
  if (tieneLamas || !marco || salida || !vidrio || typeid(*vidrio) != typeid(VidrioSimple) || programaConFichero())
    return false;
  decidePersiana(zona);
  if (persianaAutomatica) return false;
  const int horas = horasRun();
  // A null series is accepted; one shorter than the run is refused, since the full run is about to
  // be appended.
  for (const MultiplicadorHorario* m : {&multSombra, &multConductancia})
    if (m->Valores() && m->size() < horas) return false;
  if (!static_cast<const VidrioSimple&>(*vidrio).ClaveHoras(clave, horas)) return false;
  for (float x : {uVentana(), fraccionVidrio, fraccionMarco, marco->absortancia}) clave.push_back(bitsDe(x));
  bool cabe = true;
  for (const MultiplicadorHorario* m : {&multSombra, &multConductancia})
    cabe = series.anade(clave, m->Valores(), size_t(horas)) && cabe;
  return cabe;
}

// Beside the flux: the transmitted sun and the glazing's state after the last hour.
std::vector<std::vector<float>> Ventana::GuardaRespuestaClima(int horas) const {
  // The order of the three lists is a contract with PonRespuestaClima, which reads them by
  // position. The sun series must already hold at least horas values.
  const auto& v = static_cast<const VidrioSimple&>(*vidrio);
  return {{solarDirecta.begin(), solarDirecta.begin() + horas},
          {solarDifusa.begin(), solarDifusa.begin() + horas},
          {v.scActual, v.tauDirecta}};
}

void Ventana::PonRespuestaClima(const std::vector<std::vector<float>>& propias, int horas) {
  for (auto* s : {&solarDirecta, &solarDifusa})
    if (s->size() < size_t(horasRun())) s->resize(size_t(horasRun()), 0.0f);
  std::copy_n(propias[0].begin(), horas, solarDirecta.begin());
  std::copy_n(propias[1].begin(), horas, solarDifusa.begin());
  auto& v = static_cast<VidrioSimple&>(*vidrio);
  // Puts the glass in the state it had after the last computed hour, so later queries find the
  // same values as after a real run.
  v.scActual = propias[2][0];
  v.tauDirecta = propias[2][1];
  // Sets the same flags as AplicaExcitaciones, whose place this method takes.
  ficheroHorario = true;
  persianaDecidida = true;
}

void Ventana::AplicaRespuestaZona(int horas, int nDen, const float* den, int nNum,
                                  const float* num, float fc, int nNumB, const float* numB,
                                  float, float, float fb, float fs, bool periodico) {
  horas = std::min(horas, horasRun());
  for (auto* s : {&flujoInterior, &flujoInteriorZona, &solarDirecta, &solarDifusa, &solarDirectaZona, &solarDifusaZona})
    if (s->size() < size_t(horasRun())) s->resize(size_t(horasRun()), 0.0f);
  // The old sum would be stale; from here on DameFlujoInterior adds the two separate series, until
  // LiberaEntradas merges them again.
  std::vector<float>().swap(solarZona);
  FuncTran ft(horas);
  // Flux and diffuse sun are filtered with num, beam sun with numB, all over the same denominator.
  ft.AplicaFuncionTransferencia(nNum, num, nDen, den, horas, flujoInterior.data(),
                                flujoInteriorZona.data(), periodico);
  ft.AplicaFuncionTransferencia(nNumB, numB, nDen, den, horas, solarDirecta.data(),
                                solarDirectaZona.data(), periodico);
  ft.AplicaFuncionTransferencia(nNum, num, nDen, den, horas, solarDifusa.data(),
                                solarDifusaZona.data(), periodico);
  auto& puente = flujoPuentes[0];
  auto& puenteZona = flujoPuentes[1];
  // An empty weighted series stands for zeros over the run.
  const bool hayPuentes = static_cast<int>(puente.size()) >= horas;
  if (hayPuentes && puenteZona.size() < size_t(horasRun())) puenteZona.resize(size_t(horasRun()), 0.0f);
  if (hayPuentes)
    ft.AplicaFuncionTransferencia(nNum, num, nDen, den, horas, puente.data(), puenteZona.data(),
                                  periodico);
  // Mixes an immediate share with the filtered one, in place: with fc = 0.4, a flux of 10 and a
  // filtered value of 6 give 4 + 3.6 = 7.6. Beam sun uses fb instead of fc, and fs scales only the
  // sun.
  for (int j = 0; j < horas; ++j) {
    flujoInteriorZona[j] = fc * flujoInterior[j] + (1.0f - fc) * flujoInteriorZona[j];
    solarDirectaZona[j] = fs * (fb * solarDirecta[j] + (1.0f - fb) * solarDirectaZona[j]);
    solarDifusaZona[j] = fs * (fc * solarDifusa[j] + (1.0f - fc) * solarDifusaZona[j]);
    if (hayPuentes) puenteZona[j] = fc * puente[j] + (1.0f - fc) * puenteZona[j];
  }
  // Adds a second block, one line per hour, below the lines AplicaExcitaciones wrote to the same
  // file, then closes it.
  if (salida && programa() == "duskarel") {
    for (int j = 0; j < horas; ++j) {
      const float p0 = hayPuentes ? puente[j] : 0.0f, p1 = hayPuentes ? puenteZona[j] : 0.0f;
      const std::string linea =
          numeroc::formato("%d %f %f %f %f %f %f %f %f", j, flujoInterior[j], flujoInteriorZona[j],
                           solarDirecta[j], solarDirectaZona[j], solarDifusa[j],
                           solarDifusaZona[j], p0, p1) +
          "\r\n";
      std::fputs(linea.c_str(), salida);
    }
    cierraFichero();
  }
  SueltaSiCeros(puenteZona);
}

void Ventana::DameFlujoInterior(int, float* flujos, int horas) {
  horas = std::min(horas, horasRun());
  const auto& puenteZona = flujoPuentes[1];
  // After the loads the two sun series are held as their sum.
  const bool porSeparado = solarDirectaZona.size() >= size_t(horas) && solarDifusaZona.size() >= size_t(horas);
  for (int j = 0; j < horas; ++j) {
    // Gives the same total whether or not LiberaEntradas has already merged the sun series. Hours
    // past the end of the bridge series count as zero.
    const float f = porSeparado ? flujoInteriorZona[j] + solarDirectaZona[j] + solarDifusaZona[j]
                                : flujoInteriorZona[j] + DameGananciaSolarZona(j);
    flujos[j] = f + (j < static_cast<int>(puenteZona.size()) ? puenteZona[j] : 0.0f);
  }
}

// ---- Unit responses ----

void Ventana::CalculaRespuestaUnitaria(int zona, int horas, float* s1, float* s2, float* s3,
                                       float* s4, const float* hcA, const float* hrA,
                                       const float* hcB, const float* hrB) {
  for (float* s : {s1, s2, s3, s4}) std::fill(s, s + horas, 0.0f);
  // The unit pulse sits at hour 1, so a shorter run has nowhere to put it and returns zeros.
  if (horas < 2) return;
  const float hce = hcA[1], hre = hrA[1], hci = hcB[1], hri = hrB[1];
  const float divisor = vidrio->absInterior * factorSombra() * vidrio->multiplicadores[0];
  // The reciprocal cancels interior absorptance, shading factor and first multiplier; if their
  // product is zero the pulse is zero too.
  const float tercera = divisor != 0.0f ? 1.0f / divisor : 0.0f;
  float fU = 1.0f, a = 0.0f, t1, t2, tB, tD;
  vidrio->CalculaHora(0, 0.0f, 0.0f, 0.0f, tercera, &fU, &a, &t1, &t2, &tB, &tD);
  // Chosen so that hri x Tri = 1, a unit radiant input on the inner surface: hri = 5 gives 0.2.
  // Air and outside temperatures stay at zero.
  const float Tri = hri > 0.0f ? 1.0f / hri : 0.0f;
  const float U = uVentana() * fU;
  float R = 1.0f / U - 1.0f / (hce + hre) - 1.0f / (hci + hri);
  if (!(R > 0.0f)) R = 0.04f;  // as on the whole-run path: K = 1/R must stay finite
  const float K = 1.0f / R;
  const float A = K + hci + hri, C = K + hce + hre;
  const float Bi = a / 2.0f + hri * Tri, Bo = a / 2.0f;
  const float D = 1.0f / (A * C - K * K);
  // The same two-node solution as in AplicaExcitaciones, but here the outer surface is needed too,
  // for s1 and s3.
  const float Tso = (A * Bo + K * Bi) * D;
  const float Tsi = (C * Bi + K * Bo) * D;
  s3[1] = Tso;
  s4[1] = Tsi;
  s1[1] = hce * Tso + hre * Tso;
  s2[1] = hci * Tsi + hri * (Tsi - Tri);

  // The unit conditions as face sets, for the bridge share.
  std::vector<float> cero(horas, 0.0f), radiante(horas, 0.0f);
  radiante[1] = Tri;
  const SeriesCara caraA{cero.data(), cero.data(), cero.data(), cero.data(), cero.data(), hcA, hrA};
  const SeriesCara caraB{cero.data(), cero.data(), cero.data(), cero.data(), radiante.data(), hcB, hrB};
  RestaPuentes(horas, zona, caraA, caraB, s1, s2);
  const float primera = areas.empty() ? 0.0f : areas[0];
  if (primera > 0.0f) {
    // The bridge conductance per unit of the first face area leaves s1 and enters s2, so this step
    // does not change their sum.
    const float termino = conductanciaPuentes() / primera;
    s1[1] -= termino;
    s2[1] += termino;
  }
}

// ---- Limits ----

void Ventana::CompruebaULimite(float uLimite, float, float, float permeabilidadLimite) {
  const float U = uVentana();
  const std::string bare = sinComillas(nombre);
  std::string texto = bare + ": Uventana = " + numeroc::formato("%1.2f", U) + "W/m2K Ulimite = " +
                      numeroc::formato("%1.2f", uLimite) + "W/m2K";
  // The first argument is true when the limit is met, and a U equal to the limit passes.
  entorno::anotarIncumplimiento(!(uLimite < U), texto, 0);
  // Opaque doors are judged by U only, not by permeability.
  if (clase == "puertaOpaca") return;
  texto = bare + ": Permeabilidad = " + numeroc::formato("%1.2f", permeabilidad) +
          " Permeabilidad_limite = " + numeroc::formato("%1.2f", permeabilidadLimite);
  entorno::anotarIncumplimiento(!(permeabilidadLimite < permeabilidad), texto, 3);
}

// ---- Zonal air model ----

void Ventana::CalculaHoraZonal(float* tExt, float* tInt, float radiacionInterior) {
  const int n = horasRun();
  // The whole part of horaActual picks the hour, held within the run so that times before or after
  // it use the first or last hour.
  const int h = std::clamp(static_cast<int>(horaActual), 0, std::max(n - 1, 0));
  const entorno::SeriesExterior s = entorno::seleccionaSuperficie(codigos.empty() ? 0 : codigos[0]);
  const ValoresPorDefecto& v = entorno::defectos();
  float hce = en(s.conveccion, h), hre = en(s.radiacion, h);
  if (!(hce + hre > 0.0f)) {  // no outside film series: the defaults
    hce = v.hcExt;
    hre = v.hrExt;
  }
  const float hci = v.hcInt, hri = v.hrInt;
  // The films have to reach the glass before its surface temperatures are asked for below.
  vidrio->PonCoeficientesPelicula(hce, hre, hci, hri);
  float Tao = en(s.temperatura, h), Tro = en(s.radiante, h);
  // Outside temperatures are interpolated within the hour: at 5.25, between 10 and 14, the value
  // is 11. Sun and films keep the value of the hour, and the last hour has no successor to
  // interpolate to.
  if (h + 1 < n) {
    const float x = horaActual - static_cast<float>(h);
    Tao += (en(s.temperatura, h + 1) - Tao) * x;
    Tro += (en(s.radiante, h + 1) - Tro) * x;
  }
  const float Ib = en(s.directa, h), Id = en(s.difusa, h);
  // The radiant temperature is the inside one last stored by ActualizaHistoriaZonal, so it lags
  // until that method is called.
  const float Tai = tempAireLocal, Tri = tempInteriorZonal;
  float tso = 0.0f, tsi = 0.0f;
  vidrio->CalculaTemperaturasSuperficie(en(s.angulo, h), Ib, Id, Tao, Tro, radiacionInterior, Tai,
                                        Tri, &tso, &tsi);
  const float conductancia = std::max(marco->conductancia, 1e-6f);
  const float Go = hce + hre, Gi = hci + hri;
  // The frame's own resistance without its films. The floor on the conductance avoids dividing by
  // zero, and a negative remainder becomes 0.
  const float Rf = std::max(1.0f / conductancia - 1.0f / Go - 1.0f / Gi, 0.0f);
  const float af = marco->absortancia;
  const float Qo = hce * Tao + hre * Tro + af * (Ib + Id);
  const float Qi = hci * Tai + hri * Tri + af * radiacionInterior;
  // Multiplied through by Rf rather than using 1 / Rf, so Rf = 0 is valid: both frame surfaces
  // then take the same temperature, (Qo + Qi) / (Go + Gi).
  const float den = Go * Gi * Rf + Go + Gi;
  const float tfo = (Qo * (1.0f + Gi * Rf) + Qi) / den;
  const float tfi = (Qi * (1.0f + Go * Rf) + Qo) / den;
  *tExt = fraccionVidrio * tso + fraccionMarco * tfo;
  *tInt = fraccionVidrio * tsi + fraccionMarco * tfi;
}

void Ventana::ActualizaHistoriaZonal(float tA, float tB) {
  tempExteriorZonal = tA;
  tempInteriorZonal = tB;
}

// Multiplies the glass's current transmittances by the sun at horaActual and by the glass area,
// giving a total rather than a value per unit area. Schedules and louvres do not enter.
void Ventana::DameSolarTransmitida(float* q) {
  const int n = horasRun();
  const int h = std::clamp(static_cast<int>(horaActual), 0, std::max(n - 1, 0));
  const entorno::SeriesExterior s = entorno::seleccionaSuperficie(codigos.empty() ? 0 : codigos[0]);
  *q = (vidrio->DameTransmitanciaDirecta() * en(s.directa, h) +
        vidrio->DameTransmitanciaDifusa() * en(s.difusa, h)) *
       factorSombra() * areaVidrio;
}

}  // namespace motor
