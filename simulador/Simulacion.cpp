#include "simulador/Simulacion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>

#include "core/AguaDeRed.h"
#include "core/ValidacionSistemas.h"
#include "simulador/Equipos.h"
#include "simulador/ErrorSimulacion.h"
#include "simulador/Limites.h"

namespace simulador {

double BulboHumedoZona(double t) {
  // Stull (2011), "Wet-bulb temperature from relative humidity and air temperature",
  // J. Appl. Meteor. Climatol. 50, at RH = 50 %.
  const double rh = 50.0;
  return t * std::atan(0.151977 * std::sqrt(rh + 8.313659)) + std::atan(t + rh) - std::atan(rh - 1.676331) +
         0.00391838 * std::pow(rh, 1.5) * std::atan(0.023101 * rh) - 4.686035;
}

namespace {

// An hour whose unmet load is below this (kWh) counts as met: the float noise of the
// engine's loads.
constexpr double kUmbralNoCubierta = 1e-6;
// A zone's hourly load below this (W) is the rounding of the engine's single-precision
// balance (its components cancel to within a fraction of a watt), not a load.
constexpr double kResolucionCarga = 1.0;
// A service left unmet above this share of its demand is worth a warning.
constexpr double kAvisoNoCubierta = 0.05;

// A terminal unit's share of its zone: its load and the most it can pass on.
struct Unidad {
  const ZonaTarvo* zona = nullptr;
  double multiplicador = 1;
  double capCal = INFINITY, capRef = INFINITY;  // kW, of all its copies
  double peso = 1;                              // its share among the units of its zone
  double ventilacion = 0;                       // outdoor air it brings, m³/h, of all its copies
};

// The load the engine counts as the zone's demand in hour h (kW; 0 for none): in its
// heating (cooling) hours, above its resolution.
double demandaMotor(const ZonaTarvo& z, int h, bool calor) {
  const auto& marcas = calor ? z.calefaccion : z.refrigeracion;
  if (size_t(h) >= marcas.size() || !marcas[size_t(h)]) return 0;
  const double q = calor ? -z.carga[size_t(h)] : z.carga[size_t(h)];
  return q >= kResolucionCarga ? q / 1000.0 : 0;
}

// The load of the outdoor air a unit brings in hour h, kW of heating and of cooling: the
// fan runs in every hour the engine heats or cools the zone, and the air is warmed to the
// zone's air in its heating hours and cooled to it in its cooling hours, whether the zone
// itself asks anything or not. Air that helps what the zone asks (colder than a zone that
// asks cooling) is no load, and no credit either.
std::array<double, 2> cargaAire(const ZonaTarvo& z, int h, double ventilacion, double seca) {
  if (!(ventilacion > 0)) return {0, 0};
  const auto hora = size_t(h);
  const double salto = z.temperatura[hora] - seca;  // > 0: outdoor air colder than the zone
  const bool calienta = hora < z.calefaccion.size() && z.calefaccion[hora];
  const bool enfria = hora < z.refrigeracion.size() && z.refrigeracion[hora];
  std::array<double, 2> carga{0, 0};
  if (calienta && salto > 0 && demandaMotor(z, h, false) <= 0) carga[0] = kCalorAireKW * ventilacion * salto;
  if (enfria && salto < 0 && demandaMotor(z, h, true) <= 0) carga[1] = -kCalorAireKW * ventilacion * salto;
  return carga;
}

// A zone's heating (0) and cooling (1) through the systems that serve it, for one copy
// of the zone: what is left of each hour's load once the systems before took their
// share, which system serves it last, and the year's demand, delivered and unmet kWh.
struct CuentaZona {
  std::array<std::vector<double>, 2> resto;
  std::array<const void*, 2> ultimo{};
  std::array<double, 2> demanda{}, entregada{}, noCubierta{};
  double copias = 0;  // of the zone, as the first system that names it serves it
};

struct Reparto {
  std::map<const ZonaTarvo*, CuentaZona> zonas;
  // The load the engine counts as demand: in its heating or cooling hours, above its
  // resolution.
  CuentaZona& De(const ZonaTarvo* z) {
    auto i = zonas.find(z);
    if (i != zonas.end()) return i->second;
    CuentaZona& r = zonas[z];
    r.resto[0].assign(kHoras, 0.0);
    r.resto[1].assign(kHoras, 0.0);
    for (int h = 0; h < kHoras; ++h) {
      r.resto[0][size_t(h)] = demandaMotor(*z, h, true);
      r.resto[1][size_t(h)] = demandaMotor(*z, h, false);
    }
    for (size_t s = 0; s < 2; ++s)
      for (double q : r.resto[s]) r.demanda[s] += q;
    return r;
  }
};

class SimulaSistema {
 public:
  // escala: its equipment scaled to that (1: as the document gives it); dimensionado: its
  // terminal units pass whatever their zones ask (the design sized to its loads).
  SimulaSistema(const Documento& d, const Sistema& s, const Clima& clima, const std::map<std::string, ZonaTarvo>& zonas,
                Resultados& r, Reparto& reparto, double escala = 1, bool dimensionado = false)
      : documento_(d), sistema_(s), clima_(clima), zonas_(zonas), resultados_(r), reparto_(reparto) {
    resultado_.nombre = s.nombre;
    resultado_.clase = s.clase;
    quien_ = s.valores.Quien();
    static const std::set<std::string> kClases{"SIS_UNIZONA",         "SIS_ACS",          "SIS_CAL_MULTIZONA_AGUA",
                                               "SIS_MULTIZONA_ED",    "SIS_MULTIZONA_ED2", "SIS_MIXTO",
                                               "SIS_MULTIZONA_CD",    "SIS_MULTIZONA_CD2"};
    if (!kClases.count(s.clase)) throw ErrorSimulacion(quien_, "no se sabe simular un sistema de la clase " + s.clase);
    multiplicador_ = s.valores.Real("multiplicador", 1);
    if (multiplicador_ < 0) throw ErrorSimulacion(quien_, "el multiplicador es negativo");
    for (const Equipo& e : s.equipos) {
      if (e.clase == "EQ_Acumulador_AC") {
        acumulador_ = &e;
        continue;
      }
      generadores_.push_back(CreaGenerador(d, s, e));
    }
    if (generadores_.empty()) throw ErrorSimulacion(quien_, "no tiene ningún equipo que dé calor o frío");
    if (escala != 1)
      for (const auto& g : generadores_) g->Escala(escala);
    for (const auto& g : generadores_) {
      calienta_ = calienta_ || g->Calienta();
      enfria_ = enfria_ || g->Enfria();
    }
    // Water systems heat; whatever else their generators could do.
    if (s.clase == "SIS_CAL_MULTIZONA_AGUA" || s.clase == "SIS_MIXTO" || s.clase == "SIS_ACS") enfria_ = false;
    const Valores& v = s.valores;
    tImpulsionCal_ = v.Tiene("tImpulsionCal") ? v.Real("tImpulsionCal") : v.Real("tImpulsion", 60);
    PreparaZonas();
    PreparaACS();
    if (dimensionado)
      for (Unidad& u : unidades_) {
        if (u.capCal > 0) u.capCal = INFINITY;
        if (u.capRef > 0) u.capRef = INFINITY;
      }
  }

  // What its equipment would have to be scaled by to meet, in every hour of the year,
  // all its zones asked of it (its units' limits aside) and its outdoor air and hot
  // water: at least 1.
  double EscalaNecesaria() const { return escalaNecesaria_; }

  // This system serves its zones after those before it: the last one of each zone and
  // service is marked.
  void Anota() {
    for (const Unidad& u : unidades_) {
      CuentaZona& z = reparto_.De(u.zona);
      if (calienta_) z.ultimo[0] = this;
      if (enfria_) z.ultimo[1] = this;
      if (z.copias == 0) z.copias = u.multiplicador * multiplicador_;
    }
  }

  void Simula() {
    for (const Unidad& u : unidades_) {
      auto& r = reparto_.De(u.zona);
      Grupo* g = nullptr;
      for (Grupo& x : grupos_)
        if (x.zona == u.zona) g = &x;
      if (!g) grupos_.push_back({u.zona, &r, {}, u.multiplicador, false, false}), g = &grupos_.back();
      g->unidades.push_back(&u);
    }
    for (Grupo& g : grupos_) {
      g.ultimoCal = g.cuenta->ultimo[0] == this;
      g.ultimoRef = g.cuenta->ultimo[1] == this;
    }
    for (int h = 0; h < kHoras; ++h) Hora(h);
    for (int s = 0; s < 3; ++s) {
      resultado_.aireExterior[size_t(s)] *= multiplicador_;
      resultado_.demanda[size_t(s)] *= multiplicador_;
      resultado_.entregada[size_t(s)] *= multiplicador_;
      resultado_.final[size_t(s)] *= multiplicador_;
      resultado_.noCubierta[size_t(s)] *= multiplicador_;
      resultado_.recuperada[size_t(s)] *= multiplicador_;
    }
    resultado_.perdidasAcumulador *= multiplicador_;
    for (const Unidad& u : unidades_) resultado_.caudalAireExterior += u.ventilacion * multiplicador_;
    resultados_.sistemas.push_back(resultado_);
  }

 private:
  const ZonaTarvo& Zona(const std::string& nombre) const {
    const auto i = zonas_.find(nombre);
    if (i == zonas_.end())
      throw ErrorSimulacion(quien_, "la zona \"" + nombre + "\" no está en los resultados del motor");
    return i->second;
  }

  void PreparaZonas() {
    const Valores& v = sistema_.valores;
    if (sistema_.clase == "SIS_UNIZONA") {
      unidades_.push_back({&Zona(v.Texto("zona")), 1, INFINITY, INFINITY, 1, Caudal(v, "vVentilacion")});
      zonaControl_ = unidades_.back().zona;
      return;
    }
    std::vector<double> impulsion;  // each unit's supply air, of all its copies
    for (const UnidadTerminal& u : sistema_.unidades) {
      Unidad x;
      x.zona = &Zona(u.zona);
      x.multiplicador = u.valores.Real("multiplicador", 1);
      if (!(x.multiplicador > 0))
        throw ErrorSimulacion(u.valores.Quien(), "el multiplicador ha de ser positivo");
      if (u.clase == "UT_AguaCaliente") {
        x.capCal = x.multiplicador * u.valores.Real("capNom");
        x.capRef = 0;
        x.peso = x.capCal;
      } else if (u.clase == "UT_ED_UnidadInterior") {
        x.capCal = x.multiplicador * u.valores.Real("capCalNom");
        const double sensible = u.valores.Real("capSenRefNom", 0);
        x.capRef = x.multiplicador * (sensible > 0 ? sensible : u.valores.Real("capTotRefNom"));
        x.peso = x.capCal + x.capRef;
        x.ventilacion = x.multiplicador * Caudal(u.valores, "vVentilacion");
      } else if (u.clase == "UT_ImpulsionAire") {
        x.peso = x.multiplicador * u.valores.Real("vImpulsionNom");
        caudalImpulsion_ += x.peso;
      } else {
        throw ErrorSimulacion(u.valores.Quien(), "no se sabe simular una unidad terminal de la clase " + u.clase);
      }
      if (x.peso <= 0) throw ErrorSimulacion(u.valores.Quien(), "la capacidad o el caudal de la unidad es nulo");
      impulsion.push_back(u.clase == "UT_ImpulsionAire" ? x.peso : 0.0);
      unidades_.push_back(x);
    }
    // A ducted system's outdoor air reaches its zones in the share of their supply air,
    // as the main program gives it to their spaces.
    if ((sistema_.clase == "SIS_MULTIZONA_CD" || sistema_.clase == "SIS_MULTIZONA_CD2") && caudalImpulsion_ > 0) {
      const double total = Caudal(v, "vVentilacion");
      for (size_t k = 0; k < unidades_.size(); ++k) unidades_[k].ventilacion = total * impulsion[k] / caudalImpulsion_;
    }
    // Units of one zone share its load by their capacities (air units by their flows).
    std::map<const ZonaTarvo*, double> suma;
    for (const Unidad& x : unidades_) suma[x.zona] += x.peso / x.multiplicador;
    for (Unidad& x : unidades_) x.peso = x.peso / x.multiplicador / suma[x.zona];
    if (v.Tiene("zonaControl")) zonaControl_ = &Zona(v.Texto("zonaControl"));
    const bool hidronico = sistema_.clase == "SIS_CAL_MULTIZONA_AGUA" || sistema_.clase == "SIS_MIXTO";
    if (!hidronico && sistema_.clase != "SIS_ACS" && unidades_.empty())
      throw ErrorSimulacion(quien_, "no tiene unidades terminales");
    if (sistema_.clase == "SIS_MULTIZONA_CD2") {
      const std::string rec = v.Texto("recuperacionCalor", "No tiene");
      if (rec != "No tiene") eficienciaRecuperador_ = v.Real("eficienciaRecuperador");
      if (eficienciaRecuperador_ < 0 ||
          validacionsistemas::Supera(eficienciaRecuperador_, validacionsistemas::kEficienciaRecuperadorMaxima))
        throw ErrorSimulacion(quien_, "eficienciaRecuperador = " + TextoNumero(eficienciaRecuperador_) + ": " +
                                          validacionsistemas::kEficienciaRecuperadorEsperada);
      gratuito_ = v.Texto("enfriamientoGratuito", "No tiene");
      if (gratuito_ != "No tiene" && gratuito_ != "Control por temperatura" && gratuito_ != "Control por entalpía")
        throw ErrorSimulacion(quien_, "el enfriamiento gratuito \"" + gratuito_ + "\" no es de ninguna clase conocida");
      ventilacion_ = v.Real("vVentilacion", 0);
      if ((eficienciaRecuperador_ > 0 || gratuito_ != "No tiene") && !zonaControl_)
        throw ErrorSimulacion(quien_, "falta \"zonaControl\"");
    }
  }

  // An outdoor-air flow (m³/h): absent is none, negative is refused.
  static double Caudal(const Valores& v, const std::string& clave) {
    const double q = v.Real(clave, 0);
    if (q < 0) throw ErrorSimulacion(v.Quien(), clave + " es negativo (" + TextoNumero(q) + ")");
    return q;
  }

  void PreparaACS() {
    const Valores& v = sistema_.valores;
    const bool acs = sistema_.clase == "SIS_ACS" || sistema_.clase == "SIS_MIXTO";
    if (!acs) return;
    if (sistema_.demandas.empty()) throw ErrorSimulacion(quien_, "no tiene ninguna demanda de ACS");
    red_ = TemperaturasRed(clima_);
    acsHora_.assign(kHoras, 0.0);
    const double solar = v.Real("porcentajeES", 0);
    if (solar < 0 || solar > 100) throw ErrorSimulacion(quien_, "porcentajeES ha de estar entre 0 y 100");
    fraccionNoSolar_ = 1 - solar / 100;
    tImpulsionACS_ = v.Real(sistema_.clase == "SIS_ACS" ? "tImpulsion" : "tImpulsionACS");
    for (const DemandaACS& d : sistema_.demandas) {
      const std::string perfil = d.valores.Texto("perfilDiario");
      const auto p = documento_.perfiles.find(perfil);
      if (p == documento_.perfiles.end())
        throw ErrorSimulacion(d.valores.Quien(), "el perfil diario \"" + perfil + "\" no está definido");
      const double litros = d.valores.Real("conACSDiario") * d.valores.Real("multiplicador", 1);
      if (litros < 0) throw ErrorSimulacion(d.valores.Quien(), "el consumo diario es negativo");
      // The mains water is the climate year's (a TRed the document holds is not used):
      // each day's heat is that day's rise from it to TUso.
      const double uso = d.valores.Real("TUso");
      for (int dia = 0; dia < 365; ++dia) {
        const double salto = std::max(0.0, uso - red_[size_t(dia)]);
        for (int h = 0; h < 24; ++h)
          acsHora_[size_t(dia * 24 + h)] += litros * p->second[size_t(h)] * kCalorAguaKWh * salto;
      }
    }
    if (acumulador_) {
      const Valores& a = acumulador_->valores;
      const double ua = a.Real("UA");
      if (ua < 0) throw ErrorSimulacion(a.Quien(), "UA es negativo");
      const double tDeposito = (a.Real("tConsignaBaja") + a.Real("tConsignaAlta")) / 2;
      perdidas_ = std::max(0.0, ua * (tDeposito - a.Real("temperaturaAmbiente")) / 1000.0);
    }
  }

  // Heat (calor) or cold asked this hour, served by the generators in their order.
  void Reparte(int h, bool calor, double carga, const Condiciones& c, double& entregada, double& final,
               std::map<std::string, double>& porVector, Servicio servicio) {
    double resto = carga;
    for (const auto& g : generadores_) {
      if (resto <= 0) break;
      if (calor ? !g->Calienta() : !g->Enfria()) continue;
      const Atencion a = g->Atiende(calor, resto, c);
      CompruebaEficiencia(*g, calor, a, h, c);
      resto -= a.entregada;
      entregada += a.entregada;
      final += a.final;
      porVector[g->Vector(servicio)] += a.final;
    }
  }

  // No hour's efficiency beyond its kind's bound: a curve that gives free heat anywhere
  // stops the year.
  void CompruebaEficiencia(const Generador& g, bool calor, const Atencion& a, int h, const Condiciones& c) const {
    const double maximo = EficienciaMaxima(g, calor);
    if (!(maximo > 0) || !(a.entregada > 0) || !validacionsistemas::Supera(a.entregada, maximo * a.final)) return;
    const double capacidad = g.CapacidadHora(calor, c);
    const int dia = h / 24;
    static const int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static const char* const kMeses[12] = {"enero", "febrero", "marzo",   "abril",   "mayo",      "junio",
                                           "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    int mes = 0, delMes = dia;
    while (mes < 11 && delMes >= kDiasMes[mes]) delMes -= kDiasMes[mes++];
    char cuando[160];
    std::snprintf(cuando, sizeof cuando, "el %d de %s a las %d h (hora %d del año),", delMes + 1, kMeses[mes], h % 24,
                  h + 1);
    throw ErrorSimulacion(g.Quien(), g.TextoFactores(calor) + ", " +
                                         QueEficiencia(g, calor) + " da " +
                                         TextoNumero(a.entregada / a.final) + ", y no puede ser mayor que " +
                                         TextoNumero(maximo) + ", " + cuando + " " +
                                         TextoCondiciones(g, calor, c, a.entregada / capacidad));
  }

  // What the zones' units take of the hour's loads, and the outdoor air they bring;
  // recorteCal and recorteRef, what the units' limits kept from the equipment.
  struct TomaUnidades {
    double cal = 0, ref = 0, noCal = 0, noRef = 0, tZona = 0, pesoZona = 0, aireCal = 0, aireRef = 0, recorteCal = 0,
           recorteRef = 0;
  };

  TomaUnidades TomaDeLasUnidades(int h, const Condiciones& c) {
    TomaUnidades t;
    auto& [cal, ref, noCal, noRef, tZona, pesoZona, aireCal, aireRef, recorteCal, recorteRef] = t;
    // Each unit takes its share of what the systems before left of its zone, up to its
    // capacity; the last system of a zone leaves the rest unmet.
    for (Grupo& g : grupos_) {
      double& restoCal = g.cuenta->resto[0][size_t(h)];
      double& restoRef = g.cuenta->resto[1][size_t(h)];
      double tomaCal = 0, tomaRef = 0;
      for (const Unidad* u : g.unidades) {
        if (calienta_) {
          const double pide = restoCal * u->peso * u->multiplicador, toma = std::min(pide, u->capCal);
          cal += toma;
          recorteCal += pide - toma;
          tomaCal += toma / u->multiplicador;
          resultado_.demanda[kCalefaccion] += pide;
        }
        if (enfria_) {
          const double pide = restoRef * u->peso * u->multiplicador, toma = std::min(pide, u->capRef);
          ref += toma;
          recorteRef += pide - toma;
          tomaRef += toma / u->multiplicador;
          resultado_.demanda[kRefrigeracion] += pide;
        }
        const double tz = u->zona->temperatura[size_t(h)];
        const std::array<double, 2> aire = cargaAire(*u->zona, h, u->ventilacion, c.seca);
        aireCal += aire[0];
        aireRef += aire[1];
        tZona += tz * u->multiplicador;
        pesoZona += u->multiplicador;
      }
      restoCal = std::max(0.0, restoCal - tomaCal);
      restoRef = std::max(0.0, restoRef - tomaRef);
      g.tomaCal = tomaCal;
      g.tomaRef = tomaRef;
      if (g.ultimoCal) noCal += restoCal * g.multiplicador;
      if (g.ultimoRef) noRef += restoRef * g.multiplicador;
    }
    return t;
  }

  void Hora(int h) {
    Condiciones c;
    c.seca = clima_.seca[size_t(h)];
    c.humeda = clima_.humeda[size_t(h)];
    auto [cal, ref, noCal, noRef, tZona, pesoZona, aireCal, aireRef, recorteCal, recorteRef] = TomaDeLasUnidades(h, c);
    c.zona = zonaControl_ ? zonaControl_->temperatura[size_t(h)] : pesoZona > 0 ? tZona / pesoZona : 20.0;
    c.humedaZona = BulboHumedoZona(c.zona);
    // The zones' share of what the equipment is asked, before the outdoor air's. The air
    // of a service the system does not give (a cooling-only unit's in a heating hour) is
    // left unmet, to be charged with the rest.
    const double calTomada = cal, refTomada = ref;
    resultado_.aireExterior[kCalefaccion] += aireCal;
    resultado_.aireExterior[kRefrigeracion] += aireRef;
    resultado_.demanda[kCalefaccion] += aireCal;
    resultado_.demanda[kRefrigeracion] += aireRef;
    const double aireSinCal = calienta_ ? 0 : aireCal, aireSinRef = enfria_ ? 0 : aireRef;
    cal += aireCal - aireSinCal;
    ref += aireRef - aireSinRef;
    const double calPedida = cal, refPedida = ref;
    if (zonaControl_) AireExterior(h, c, aireCal - aireSinCal, aireRef - aireSinRef, cal, ref);

    const double acs = (acsHora_.empty() ? 0.0 : acsHora_[size_t(h)] * fraccionNoSolar_) + perdidas_;
    resultado_.demanda[kACS] += acs;
    resultado_.perdidasAcumulador += perdidas_;
    // The water leaves at the heating supply temperature, or the hot water's when only
    // that is asked; both asked, at the higher.
    c.impulsion = acs > 0 && cal <= 0 ? tImpulsionACS_ : tImpulsionCal_;
    if (cal > 0 && acs > 0) c.impulsion = std::max(tImpulsionCal_, tImpulsionACS_);

    std::map<std::string, double> vectorCalor, vectorFrio;
    double entregaCalor = 0, finalCalor = 0, entregaFrio = 0, finalFrio = 0;
    if (cal + acs > 0) Reparte(h, true, cal + acs, c, entregaCalor, finalCalor, vectorCalor, kCalefaccion);
    if (ref > 0) Reparte(h, false, ref, c, entregaFrio, finalFrio, vectorFrio, kRefrigeracion);
    Dimensiona(true, cal + acs + recorteCal, c);
    Dimensiona(false, ref + recorteRef, c);
    // Heating and hot water from the same generators share their output and input by
    // what each asked.
    const double partCal = cal + acs > 0 ? cal / (cal + acs) : 0;
    const double noCalor = cal + acs - entregaCalor;
    const int mes = std::clamp(clima_.mes[size_t(h)], 1, 12) - 1;
    auto anota = [&](Servicio s, double entregada, double final, double noCubierta,
                     const std::map<std::string, double>& porVector, double parte) {
      resultado_.entregada[s] += entregada;
      resultado_.final[s] += final;
      resultado_.noCubierta[s] += noCubierta;
      if (noCubierta > kUmbralNoCubierta) ++resultado_.horasNoCubiertas[s];
      resultados_.noCubiertaMensual[size_t(mes)][s] += noCubierta * multiplicador_;
      for (const auto& [vector, e] : porVector) {
        resultados_.finalPorVector[vector][s] += e * parte * multiplicador_;
        if (e * parte > 0) resultado_.vectores[s].insert(vector);
      }
      resultados_.finalMensual[size_t(mes)][s] += final * multiplicador_;
    };
    anota(kCalefaccion, entregaCalor * partCal, finalCalor * partCal, noCal + aireSinCal + noCalor * partCal, vectorCalor,
          partCal);
    anota(kACS, entregaCalor * (1 - partCal), finalCalor * (1 - partCal), noCalor * (1 - partCal), vectorCalor,
          1 - partCal);
    anota(kRefrigeracion, entregaFrio, finalFrio, noRef + aireSinRef + ref - entregaFrio, vectorFrio, 1);
    // What the equipment could not give of what the units took is unmet in each zone in
    // proportion to what it took; the rest was delivered (the outdoor air's share too).
    const double faltaCal = calTomada > 0 ? std::clamp(noCalor * partCal / calPedida, 0.0, 1.0) : 0;
    const double faltaRef = refTomada > 0 ? std::clamp((ref - entregaFrio) / refPedida, 0.0, 1.0) : 0;
    for (Grupo& g : grupos_) {
      g.cuenta->entregada[0] += g.tomaCal * (1 - faltaCal);
      g.cuenta->noCubierta[0] += g.tomaCal * faltaCal;
      g.cuenta->entregada[1] += g.tomaRef * (1 - faltaRef);
      g.cuenta->noCubierta[1] += g.tomaRef * faltaRef;
    }
  }

  // The hour's share of the scale its equipment needs to give all it is asked.
  void Dimensiona(bool calor, double pedida, const Condiciones& c) {
    if (!(pedida > kUmbralNoCubierta)) return;
    double capacidad = 0;
    for (const auto& g : generadores_)
      if (calor ? g->Calienta() : g->Enfria()) capacidad += g->CapacidadHora(calor, c);
    if (capacidad > 0 && std::isfinite(capacidad)) escalaNecesaria_ = std::max(escalaNecesaria_, pedida / capacidad);
  }

  // Heat recovery on the outdoor air and free cooling with outdoor air beyond it. The
  // recovery takes at most its effectiveness times the hour's own load of the outdoor air
  // the system treats (aireCal, aireRef: the same flows and zone temperatures), never
  // any of the zones' own load; what it takes is delivered by the recovery.
  void AireExterior(int h, const Condiciones& c, double aireCal, double aireRef, double& cal, double& ref) {
    const double salto = c.zona - c.seca;  // > 0: outdoor air colder than the zone
    if (eficienciaRecuperador_ > 0) {
      const double calor = std::min(cal, eficienciaRecuperador_ * aireCal);
      const double frio = std::min(ref, eficienciaRecuperador_ * aireRef);
      cal -= calor;
      ref -= frio;
      resultado_.recuperada[kCalefaccion] += calor;
      resultado_.recuperada[kRefrigeracion] += frio;
    }
    if (ref > 0 && gratuito_ != "No tiene") {
      const bool util = gratuito_ == "Control por temperatura" ? salto > 0 : clima_.humeda[size_t(h)] < c.humedaZona;
      const double extra = std::max(0.0, caudalImpulsion_ - ventilacion_);
      if (util && salto > 0) ref -= std::min(ref, kCalorAireKW * extra * salto);
    }
  }

  const Documento& documento_;
  const Sistema& sistema_;
  const Clima& clima_;
  const std::map<std::string, ZonaTarvo>& zonas_;
  Resultados& resultados_;
  Reparto& reparto_;
  ResultadoSistema resultado_;
  std::string quien_;
  double multiplicador_ = 1;
  std::vector<std::unique_ptr<Generador>> generadores_;
  const Equipo* acumulador_ = nullptr;
  bool calienta_ = false, enfria_ = false;
  std::vector<Unidad> unidades_;
  // The units of one zone together.
  struct Grupo {
    const ZonaTarvo* zona;
    CuentaZona* cuenta;
    std::vector<const Unidad*> unidades;
    double multiplicador;
    bool ultimoCal, ultimoRef;
    double tomaCal = 0, tomaRef = 0;  // this hour, one copy of the zone
  };
  std::vector<Grupo> grupos_;
  const ZonaTarvo* zonaControl_ = nullptr;
  double caudalImpulsion_ = 0, ventilacion_ = 0, eficienciaRecuperador_ = 0;
  std::string gratuito_ = "No tiene";
  std::vector<double> red_;      // the mains water of each day, °C
  std::vector<double> acsHora_;  // the demands' heat of each hour of the year, kWh
  double fraccionNoSolar_ = 1, tImpulsionACS_ = 60, tImpulsionCal_ = 60, perdidas_ = 0;
  double escalaNecesaria_ = 1;
};


// Each zone's load left after its last system is unmet; a service none of its systems
// gives is unmet whole, and apart.
void CierraZonas(Reparto& reparto, const Clima& clima, Resultados& r) {
  for (auto& [zona, cuenta] : reparto.zonas) {
    ResultadoZona z;
    z.nombre = zona->nombre;
    for (size_t s = 0; s < 2; ++s) {
      double resto = 0;
      for (int h = 0; h < kHoras; ++h) {
        const double q = cuenta.resto[s][size_t(h)];
        resto += q;
        if (!cuenta.ultimo[s]) r.noCubiertaMensual[size_t(std::clamp(clima.mes[size_t(h)], 1, 12) - 1)][s] += q * cuenta.copias;
      }
      cuenta.noCubierta[s] += resto;
      if (!cuenta.ultimo[s]) r.sinSistema[s] += resto * cuenta.copias;
      r.demanda[s] += cuenta.demanda[s] * cuenta.copias;
      z.demanda[s] = cuenta.demanda[s];
      z.entregada[s] = cuenta.entregada[s];
      z.noCubierta[s] = cuenta.noCubierta[s];
    }
    r.zonas.push_back(z);
  }
  std::sort(r.zonas.begin(), r.zonas.end(), [](const ResultadoZona& a, const ResultadoZona& b) { return a.nombre < b.nombre; });
}

// The systems' hot water, outdoor air and unmet energy join the zones'.
void SumaSistemas(Resultados& r) {
  r.noCubierta = r.sinSistema;
  for (const ResultadoSistema& s : r.sistemas) {
    r.demanda[kACS] += s.demanda[kACS];
    r.caudalAireExterior += s.caudalAireExterior;
    for (size_t k = 0; k < 3; ++k) {
      r.aireExterior[k] += s.aireExterior[k];
      r.demanda[k] += s.aireExterior[k];
      r.noCubierta[k] += s.noCubierta[k];
    }
  }
}

TipoEnergia tipoDe(const Documento& documento, const std::string& vector) {
  const auto t = documento.tiposEnergia.find(vector);
  if (t == documento.tiposEnergia.end())
    throw ErrorSimulacion("tipo de energía \"" + vector + "\"", "no está en los tipos de energía del documento");
  return t->second;
}

// The systems' totals from their final energy by carrier; then the unmet energy of each
// service charged to the substitute system. Its final energy is its own (the unmet
// energy over its efficiency, on its carrier); its primary energy and CO2 are charged at
// the worst, per kWh, of the substitute, the same design sized to its loads (its
// systems' figures over what they delivered, 'dimensionado') and what that design spends
// beyond this one for the energy this one leaves unmet, so that no design rates better
// by doing less. Without the sized design (it is that design), the design's own rate
// stands for it.
void CargaSustituto(const Documento& documento, Resultados& r, const Resultados* dimensionado) {
  for (const auto& [vector, final] : r.finalPorVector) {
    const TipoEnergia t = tipoDe(documento, vector);
    for (size_t s = 0; s < 3; ++s) {
      r.final[s] += final[s];
      r.primaria[s] += final[s] * t.primaria;
      r.co2[s] += final[s] * t.co2;
    }
  }
  auto entregada = [](const Resultados& x, size_t s) {
    double e = 0;
    for (const ResultadoSistema& k : x.sistemas) e += k.entregada[s];
    return e;
  };
  for (size_t s = 0; s < 3; ++s) {
    if (!(r.noCubierta[s] > 0)) continue;
    const Sustituto& x = kSustitutos[s];
    const TipoEnergia t = tipoDe(documento, x.vector);
    // Per kWh of unmet energy: primary energy, CO2.
    double primaria = t.primaria / x.rendimiento, co2 = t.co2 / x.rendimiento;
    const Resultados& d = dimensionado ? *dimensionado : r;
    const double entregadaD = entregada(d, s);
    if (entregadaD > 0) {
      primaria = std::max(primaria, (d.primaria[s] - d.primariaSustitucion[s]) / entregadaD);
      co2 = std::max(co2, (d.co2[s] - d.co2Sustitucion[s]) / entregadaD);
    }
    if (dimensionado) {
      primaria = std::max(primaria, (d.primaria[s] - r.primaria[s]) / r.noCubierta[s]);
      co2 = std::max(co2, (d.co2[s] - r.co2[s]) / r.noCubierta[s]);
    }
    r.finalSustitucion[s] = r.noCubierta[s] / x.rendimiento;
    r.primariaSustitucion[s] = r.noCubierta[s] * primaria;
    r.co2Sustitucion[s] = r.noCubierta[s] * co2;
    r.finalPorVector[x.vector][s] += r.finalSustitucion[s];
    for (size_t m = 0; m < 12; ++m) r.finalMensual[m][s] += r.noCubiertaMensual[m][s] / x.rendimiento;
    r.final[s] += r.finalSustitucion[s];
    r.primaria[s] += r.primariaSustitucion[s];
    r.co2[s] += r.co2Sustitucion[s];
  }
}

// A service left unmet beyond its share of the demand is said.
void Avisa(Resultados& r) {
  const char* const servicios[3] = {"calefacción", "refrigeración", "ACS"};
  for (size_t s = 0; s < 3; ++s) {
    if (!(r.demanda[s] > 0) || !(r.noCubierta[s] > kAvisoNoCubierta * r.demanda[s])) continue;
    char b[256];
    std::snprintf(b, sizeof b,
                  "Aviso: los sistemas dejan sin cubrir el %.1f %% de la demanda de %s (%.1f de %.1f kWh), que "
                  "se carga al sistema sustitutivo",
                  100 * r.noCubierta[s] / r.demanda[s], servicios[s], r.noCubierta[s], r.demanda[s]);
    r.avisos.push_back(b);
  }
}

}  // namespace

double TemperaturaMedia(const Clima& clima) { return aguadered::MediaAnual(clima.seca); }

std::vector<double> TemperaturasRed(const Clima& clima) { return aguadered::TemperaturasRed(clima.seca, clima.mes); }

namespace {

// One year of the document's systems, each scaled by its 'escalas' entry when given (the
// design sized to its loads); 'necesarias' gets the scale each system would need.
Resultados simulaAno(const Documento& documento, const Clima& clima, const std::map<std::string, ZonaTarvo>& zonas,
                     const std::vector<double>* escalas, std::vector<double>* necesarias,
                     const std::function<void(double)>& avance) {
  Resultados r;
  r.temperaturaMedia = TemperaturaMedia(clima);
  const std::vector<double> red = TemperaturasRed(clima);
  for (double t : red) r.temperaturaRedMedia += t / double(red.size());
  Reparto reparto;
  std::vector<std::unique_ptr<SimulaSistema>> sistemas;
  for (const Sistema& s : documento.sistemas) {
    const double escala = escalas ? (*escalas)[sistemas.size()] : 1;
    sistemas.push_back(std::make_unique<SimulaSistema>(documento, s, clima, zonas, r, reparto, escala, escalas != nullptr));
    sistemas.back()->Anota();
  }
  size_t hechos = 0;
  for (const auto& s : sistemas) {
    s->Simula();
    if (necesarias) necesarias->push_back(s->EscalaNecesaria());
    if (avance) avance(double(++hechos) / double(sistemas.size()));
  }
  CierraZonas(reparto, clima, r);
  SumaSistemas(r);
  return r;
}

}  // namespace

Resultados Simula(const Documento& documento, const Clima& clima, const std::map<std::string, ZonaTarvo>& zonas,
                  const std::function<void(double)>& avance) {
  std::vector<double> escalas;
  // The design as it is; when it leaves energy unmet, the same design sized to its loads
  // too, which prices what this one leaves.
  auto mitad = [&](double desde) {
    return std::function<void(double)>(avance ? [&avance, desde](double x) { avance(desde + x / 2); }
                                              : std::function<void(double)>());
  };
  Resultados r = simulaAno(documento, clima, zonas, nullptr, &escalas, mitad(0));
  for (size_t k = 0; k < r.sistemas.size() && k < escalas.size(); ++k) r.sistemas[k].escalaDimensionado = escalas[k];
  if (r.noCubierta[0] > 0 || r.noCubierta[1] > 0 || r.noCubierta[2] > 0) {
    Resultados dimensionado = simulaAno(documento, clima, zonas, &escalas, nullptr, mitad(0.5));
    CargaSustituto(documento, dimensionado, nullptr);
    CargaSustituto(documento, r, &dimensionado);
  } else {
    CargaSustituto(documento, r, nullptr);
  }
  if (avance) avance(1);
  Avisa(r);
  return r;
}

}  // namespace simulador
