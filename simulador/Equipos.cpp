/*
 * Works out, for one hour, how much of a load an equipment delivers and how much of its carrier
 * that takes. CreaGenerador picks the Generador subclass by element name, and the subclass's
 * constructor reads the ratings and looks up its factors with Rol, so unusable input throws before
 * the first hour. From then on Atiende corrects the ratings through F, which matches a factor's
 * variables to the hour's Condiciones, and caps the load at the corrected capacity. Generators
 * keep references to the document and the equipment and pointers to the factors, so the document
 * must outlive them and its elements must stay in place.
 */
#include "simulador/Equipos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "simulador/ErrorSimulacion.h"

namespace simulador {

namespace {

// Rol takes this text, an empty one and a missing tag alike: the role has no factor.
constexpr const char* kSinDefinir = "Sin Definir";

// What a factor's variable name says it is, by the words such names are made of; -1 for a
// name that says nothing (then the role's order holds).
int magnitud(std::string nombre) {
  // The cast is needed because tolower is undefined for the negative values that a signed char
  // gives for bytes outside ASCII.
  for (char& ch : nombre) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  auto tiene = [&](const char* palabra) { return nombre.find(palabra) != std::string::npos; };
  // The first match wins, so the order of the tests matters. "Tbh_ext" holds both a wet-bulb mark
  // and "ext" and gives kHumeda, while "Tbh_int" gives kHumedaZona because the wet-bulb test comes
  // before the one for "int".
  if (tiene("fcp") || tiene("plr") || tiene("carga") || tiene("parcial")) return kCarga;
  const bool humeda = tiene("hum") || tiene("húm") || tiene("hÚm") || tiene("bh") || tiene("wb");
  if (tiene("ext")) return humeda ? kHumeda : kSeca;
  if (tiene("imp") || tiene("agua")) return kImpulsion;
  if (humeda) return kHumedaZona;
  if (tiene("int") || tiene("zona") || tiene("local")) return kZona;
  return -1;
}

// The role's own order of its variables.
std::vector<Magnitud> ordenDelRol(Variables tipo, int n) {
  switch (tipo) {
    case Variables::Agua:
      return {kImpulsion, kSeca, kCarga};
    case Variables::CargaAgua:
      return {kCarga, kImpulsion, kSeca};
    case Variables::AireAgua:
      return {kSeca, kImpulsion, kCarga};
    case Variables::Carga:
      return {kCarga, kSeca, kZona};
    case Variables::Frio:
      // A factor of one variable is taken over the outdoor dry-bulb and not over the first entry
      // of the longer list, which is a zone condition. Calor does the same.
      if (n == 1) return {kSeca};
      return {kHumedaZona, kSeca, kCarga};
    case Variables::Calor:
      if (n == 1) return {kSeca};
      return {kZona, kSeca, kCarga};
  }
  return {};
}

}  // namespace

// Four significant digits: 0.83333 becomes "0.8333", and 12345.6 becomes "1.235e+04".
std::string TextoNumero(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4g", v);
  return b;
}

// Names count all together or not at all, since mixing the two sources could give one condition to
// two variables. Under Calor, the names "Tint" and "x" leave one of the two unknown, so both are
// dropped and the role's order gives kZona, kSeca.
std::vector<Magnitud> MagnitudesDe(const Factor& f, Variables tipo) {
  const auto n = size_t(f.Variables());
  std::vector<Magnitud> porNombre;
  for (size_t k = 0; k < n; ++k)
    if (const int m = magnitud(f.NombreVariable(k)); m >= 0) porNombre.push_back(Magnitud(m));
  if (porNombre.size() == n) return porNombre;
  std::vector<Magnitud> orden = ordenDelRol(tipo, f.Variables());
  orden.resize(std::min(orden.size(), n));
  return orden;
}

// kCarga reaches the default branch, as the part load is passed apart from the hour's conditions.
double ValorDe(Magnitud m, const Condiciones& c, double plr) {
  switch (m) {
    case kSeca:
      return c.seca;
    case kHumeda:
      return c.humeda;
    case kHumedaZona:
      return c.humedaZona;
    case kZona:
      return c.zona;
    case kImpulsion:
      return c.impulsion;
    default:
      return plr;
  }
}

// Subclasses call this from their initialiser lists, which works because the base part, with
// documento_ and factores_, is built first. A role without a factor gives null and leaves no
// entry, whereas a name that the document does not define throws. The pointer goes into a
// std::map, whose elements do not move when others are added.
const Factor* Generador::Rol(const std::string& clave, Variables tipo, bool calor) {
  const std::string nombre = equipo_.valores.Texto(clave, kSinDefinir);
  if (nombre.empty() || nombre == kSinDefinir) return nullptr;
  const auto i = documento_.factores.find(nombre);
  if (i == documento_.factores.end())
    throw ErrorSimulacion(Quien(), "el factor de corrección \"" + nombre + "\" de " + clave + " no está definido");
  factores_.push_back({clave, &i->second, tipo, calor});
  return &i->second;
}

// The 1 for a null factor lets callers multiply by every role without testing it. Factor::Lee
// admits at most three variables, which is what x holds.
double Generador::F(const Factor* f, Variables tipo, const Condiciones& c, double plr) const {
  if (!f) return 1;
  const std::vector<Magnitud> m = MagnitudesDe(*f, tipo);
  double x[3] = {0, 0, 0};
  for (size_t k = 0; k < m.size(); ++k) x[k] = ValorDe(m[k], c, plr);
  return f->Evalua(std::span<const double>(x, size_t(f->Variables())));
}

Atencion Generador::Parcial(double carga, double cap, double lleno, const Factor* fcp, const Condiciones& c) const {
  const double entregada = std::min(carga, cap);
  if (entregada <= 0) return {};
  // The fraction of the full-load input drawn at the part load: the factor, or the part
  // load itself without one (input proportional to output).
  const double plr = entregada / cap;
  return {entregada, lleno * (fcp ? F(fcp, Variables::Carga, c, plr) : plr)};
}

// Lists the factors in the order in which the constructor called Rol, which is the order of the
// subclass's pointer members.
std::string Generador::TextoFactores(bool calor) const {
  std::string t;
  for (const FactorDeRol& r : factores_)
    if (r.calor == calor) t += std::string(t.empty() ? "" : ", ") + "\"" + r.factor->Nombre() + "\" (" + r.clave + ")";
  return t.empty() ? "sin factores de corrección" : "con los factores de corrección " + t;
}

// Zero passes here; callers that divide by the value refuse it themselves.
double Generador::Nominal(const std::string& clave) const {
  const double v = equipo_.valores.Real(clave);
  if (v < 0) throw ErrorSimulacion(Quien(), clave + " es negativo (" + TextoNumero(v) + ")");
  return v;
}

// Stricter than Nominal because the part load is a division by the capacity.
double Generador::Capacidad(const std::string& clave) const {
  const double v = Nominal(clave);
  if (v <= 0) throw ErrorSimulacion(Quien(), "la capacidad " + clave + " es nula");
  return v;
}

// Written as !(v > 0) so that NaN fails as well; infinity needs the second test. It returns v so
// that it can wrap an expression in place.
double Generador::Positivo(double v, const std::string& que, const Condiciones& c) const {
  if (!(v > 0) || !std::isfinite(v))
    throw ErrorSimulacion(Quien(), que + " corregido da " + TextoNumero(v) + " con " + TextoNumero(c.seca) +
                                       " °C exteriores y " + TextoNumero(c.zona) + " °C en la zona");
  return v;
}

namespace {

// Boiler: capacity against the supply temperature; efficiency against the supply
// temperature and the part load in power and in time.
class Caldera : public Generador {
 public:
  Caldera(const Documento& d, const Equipo& e)
      : Generador(d, e),
        cap_(Capacidad("capNom")),
        ren_(Nominal("renNom")),
        vector_(e.valores.Texto("tipoEnergia")),
        capT_(Rol("cap_T", Variables::Agua, true)),
        renT_(Rol("ren_T", Variables::Agua, true)),
        renP_(Rol("ren_FCP_Potencia", Variables::CargaAgua, true)),
        renTi_(Rol("ren_FCP_Tiempo", Variables::CargaAgua, true)) {
    // Nominal lets zero through, but Atiende divides by the efficiency.
    if (ren_ <= 0) throw ErrorSimulacion(Quien(), "el rendimiento renNom es nulo");
  }
  bool Calienta() const override { return true; }
  std::string Vector(Servicio) const override { return vector_; }
  // Capacity is corrected first because the part load is measured against the hour's capacity and
  // not the nominal one.
  Atencion Atiende(bool, double carga, const Condiciones& c) override {
    const double cap = Positivo(cap_ * F(capT_, Variables::Agua, c), "la capacidad", c);
    const double entregada = std::min(carga, cap);
    if (entregada <= 0) return {};
    const double plr = entregada / cap;
    // The two part-load roles are two ways of giving one degradation: with both named
    // the one in power holds, or the penalty would be taken twice.
    const Factor* parcial = renP_ ? renP_ : renTi_;
    // With 8 kWh asked of a capacity of 10, plr is 0.8. A nominal efficiency of 0.9, with factors
    // of 1 and 0.95, becomes 0.855, so the fuel drawn is 8 / 0.855 = 9.36 kWh.
    const double ren = Positivo(ren_ * F(renT_, Variables::Agua, c) * F(parcial, Variables::CargaAgua, c, plr),
                                "el rendimiento", c);
    return {entregada, entregada / ren};
  }
  double CapacidadHora(bool, const Condiciones& c) const override {
    return Positivo(cap_ * F(capT_, Variables::Agua, c), "la capacidad", c);
  }
  // The efficiency is a ratio and stays the same at any size.
  void Escala(double k) override { cap_ *= k; }

 private:
  double cap_, ren_;
  std::string vector_;
  const Factor *capT_, *renT_, *renP_, *renTi_;
};

// Electric heater: its nominal input at full load, the part-load factor below it.
class CalefaccionElectrica : public Generador {
 public:
  CalefaccionElectrica(const Documento& d, const Equipo& e)
      : Generador(d, e), cap_(Capacidad("capNom")), con_(Nominal("conNom")), conP_(Rol("con_FCP", Variables::Carga, true)) {}
  bool Calienta() const override { return true; }
  // The capacity does not depend on the hour, so it goes to Parcial uncorrected.
  Atencion Atiende(bool, double carga, const Condiciones& c) override { return Parcial(carga, cap_, con_, conP_, c); }
  double CapacidadHora(bool, const Condiciones&) const override { return cap_; }
  // Scaling both keeps the full-load ratio of input to output.
  void Escala(double k) override { cap_ *= k, con_ *= k; }

 private:
  double cap_, con_;
  const Factor* conP_;
};

// Air-to-water heat pump: capacity and input against the outdoor and supply temperatures,
// input against the part load.
class BombaAireAgua : public Generador {
 public:
  BombaAireAgua(const Documento& d, const Equipo& e)
      : Generador(d, e),
        cap_(Capacidad("capNom")),
        con_(Nominal("conNom")),
        capT_(Rol("cap_T", Variables::AireAgua, true)),
        conT_(Rol("con_T", Variables::AireAgua, true)),
        conP_(Rol("con_FCP", Variables::Carga, true)) {}
  bool Calienta() const override { return true; }
  Atencion Atiende(bool, double carga, const Condiciones& c) override {
    const double cap = Positivo(cap_ * F(capT_, Variables::AireAgua, c), "la capacidad", c);
    // The temperature factor corrects the full-load input, and Parcial then applies the part load
    // to it. A nominal input of 3 with a factor of 1.1 is 3.3 at full load and, without a con_FCP
    // factor, 1.65 at half load.
    return Parcial(carga, cap, Positivo(con_ * F(conT_, Variables::AireAgua, c), "el consumo", c), conP_, c);
  }
  double CapacidadHora(bool, const Condiciones& c) const override {
    return Positivo(cap_ * F(capT_, Variables::AireAgua, c), "la capacidad", c);
  }
  void Escala(double k) override { cap_ *= k, con_ *= k; }

 private:
  double cap_, con_;
  const Factor *capT_, *conT_, *conP_;
};

// Direct-expansion equipment (air-to-air heat pump, cooling-only unit, outdoor unit):
// cooling capacity against the zone's wet-bulb and the outdoor dry-bulb, heating capacity
// against the zone's and the outdoor dry-bulb, inputs against the same and the part load.
// The zone loads are sensible: the sensible capacity meets them.
class ExpansionDirecta : public Generador {
 public:
  // razonSensible: the sensible share of the total rating to take without a sensible
  // rating of its own (0: the rating is required).
  ExpansionDirecta(const Documento& d, const Equipo& e, bool calienta, double razonSensible)
      : Generador(d, e),
        calienta_(calienta),
        capRef_(Capacidad("capTotRefNom")),
        capSen_(razonSensible > 0 && !e.valores.Tiene("capSenRefNom") ? capRef_ * razonSensible
                                                                       : Capacidad("capSenRefNom")),
        conRef_(Nominal("conRefNom")),
        capCal_(calienta ? Capacidad("capCalNom") : 0),
        conCal_(calienta ? Nominal("conCalNom") : 0),
        capRefT_(Rol("capTotRef_T", Variables::Frio, false)),
        capRefP_(Rol("capTotRef_FCP", Variables::Carga, false)),
        capSenT_(Rol("capSenRef_T", Variables::Frio, false)),
        conRefT_(Rol("conRef_T", Variables::Frio, false)),
        conRefP_(Rol("conRef_FCP", Variables::Carga, false)),
        capCalT_(calienta ? Rol("capCal_T", Variables::Calor, true) : nullptr),
        conCalT_(calienta ? Rol("conCal_T", Variables::Calor, true) : nullptr),
        conCalP_(calienta ? Rol("conCal_FCP", Variables::Carga, true) : nullptr) {}
  bool Calienta() const override { return calienta_; }
  bool Enfria() const override { return true; }
  Atencion Atiende(bool calor, double carga, const Condiciones& c) override {
    // A cooling-only unit has heating ratings of 0, which Positivo turns into an exception, so
    // Calienta has to be checked before asking for heat.
    if (calor) {
      const double cap = Positivo(capCal_ * F(capCalT_, Variables::Calor, c), "la capacidad de calefacción", c);
      const double lleno = Positivo(conCal_ * F(conCalT_, Variables::Calor, c), "el consumo de calefacción", c);
      return Parcial(carga, cap, lleno, conCalP_, c);
    }
    double cap = Positivo(capSen_ * F(capSenT_, Variables::Frio, c), "la capacidad sensible de refrigeración", c);
    // This part load is taken against the capacity before the correction, and Parcial works out
    // its own against the corrected one. With a load of 6, a capacity of 8 and a factor of 0.9 at
    // 0.75, the capacity becomes 7.2 and the input is then found at 6 / 7.2 = 0.83.
    if (capRefP_) cap = Positivo(cap * F(capRefP_, Variables::Carga, c, std::min(carga, cap) / cap),
                                 "la capacidad de refrigeración", c);
    const double lleno = Positivo(conRef_ * F(conRefT_, Variables::Frio, c), "el consumo de refrigeración", c);
    return Parcial(carga, cap, lleno, conRefP_, c);
  }
  // No load is given here, so the part-load factor is taken at 1, full load.
  double CapacidadHora(bool calor, const Condiciones& c) const override {
    if (calor) return Positivo(capCal_ * F(capCalT_, Variables::Calor, c), "la capacidad de calefacción", c);
    const double cap = Positivo(capSen_ * F(capSenT_, Variables::Frio, c), "la capacidad sensible de refrigeración", c);
    return capRefP_ ? Positivo(cap * F(capRefP_, Variables::Carga, c, 1), "la capacidad de refrigeración", c) : cap;
  }
  void Escala(double k) override { capRef_ *= k, capSen_ *= k, conRef_ *= k, capCal_ *= k, conCal_ *= k; }

 private:
  bool calienta_;
  // capRef_ must stay declared before capSen_: members are initialised in this order, and capSen_
  // may be derived from capRef_. A total of 10 with a sensible share of 0.75 gives 7.5.
  double capRef_, capSen_, conRef_, capCal_, conCal_;
  const Factor *capRefT_, *capRefP_, *capSenT_, *conRefT_, *conRefP_, *capCalT_, *conCalT_, *conCalP_;
};

// The comparison is exact, so any other spelling counts as false.
bool logico(const std::string& t) { return t == "True" || t == "true" || t == "-1" || t == "1"; }

// Constant efficiency: final = load / efficiency, without a capacity limit.
class RendimientoConstante : public Generador {
 public:
  RendimientoConstante(const Documento& d, const Equipo& e)
      : Generador(d, e), cal_(logico(e.valores.Texto("daCal"))), ref_(logico(e.valores.Texto("daRef"))) {
    // Efficiency and carrier are read only for a service the equipment gives, so their tags may be
    // missing for the other one.
    if (cal_) renCal_ = Rendimiento("renCal"), vectorCal_ = e.valores.Texto("tipoEnergiaCal");
    if (ref_) renRef_ = Rendimiento("renRef"), vectorRef_ = e.valores.Texto("tipoEnergiaRef");
  }
  bool Calienta() const override { return cal_; }
  bool Enfria() const override { return ref_; }
  // Hot water shares the heating carrier.
  std::string Vector(Servicio s) const override { return s == kRefrigeracion ? vectorRef_ : vectorCal_; }
  Atencion Atiende(bool calor, double carga, const Condiciones&) override {
    if (carga <= 0) return {};
    // The whole load is met: 6 kWh at an efficiency of 3 draws 2 kWh. An efficiency is still 0 for
    // a service not given, so the caller must check Calienta or Enfria first.
    return {carga, carga / (calor ? renCal_ : renRef_)};
  }
  double CapacidadHora(bool, const Condiciones&) const override { return INFINITY; }
  // There is no capacity to scale, and the efficiency does not depend on size.
  void Escala(double) override {}

 private:
  double Rendimiento(const std::string& clave) const {
    const double r = Nominal(clave);
    if (r <= 0) throw ErrorSimulacion(Quien(), "el rendimiento " + clave + " es nulo");
    return r;
  }
  bool cal_, ref_;
  double renCal_ = 0, renRef_ = 0;
  std::string vectorCal_, vectorRef_;
};

// The sensible share of the total cooling rating of a system's indoor units (0 without
// any): what an outdoor unit rated only in total gives as sensible capacity.
double razonSensibleUnidades(const Sistema& s) {
  // Each unit weighs by its multiplier. Two units of 5 total and 4 sensible plus one of 10 with no
  // sensible rating add up to 20 and 8 + 10 = 18, a share of 0.9.
  double total = 0, sensible = 0;
  for (const UnidadTerminal& u : s.unidades) {
    if (u.clase != "UT_ED_UnidadInterior") continue;
    const double t = u.valores.Real("capTotRefNom"), m = u.valores.Real("multiplicador", 1);
    const double sen = u.valores.Real("capSenRefNom", 0);
    total += m * t;
    // A unit without a sensible rating counts as wholly sensible.
    sensible += m * (sen > 0 ? sen : t);
  }
  // A share of 0 makes ExpansionDirecta require the equipment's own capSenRefNom.
  return total > 0 ? sensible / total : 0;
}

}  // namespace

std::unique_ptr<Generador> CreaGenerador(const Documento& d, const Sistema& s, const Equipo& e) {
  if (e.clase == "EQ_Caldera") return std::make_unique<Caldera>(d, e);
  if (e.clase == "EQ_CalefaccionElectrica") return std::make_unique<CalefaccionElectrica>(d, e);
  if (e.clase == "EQ_ED_AireAgua_BDC") return std::make_unique<BombaAireAgua>(d, e);
  if (e.clase == "EQ_ED_AireAire_BDC") return std::make_unique<ExpansionDirecta>(d, e, true, 0);
  // With false, the heating ratings and factors are not read at all, so the element may lack them.
  if (e.clase == "EQ_ED_AireAire_SF") return std::make_unique<ExpansionDirecta>(d, e, false, 0);
  if (e.clase == "EQ_ED_UnidadExterior")
    return std::make_unique<ExpansionDirecta>(d, e, true, razonSensibleUnidades(s));
  if (e.clase == "EQ_RendimientoCte") return std::make_unique<RendimientoConstante>(d, e);
  // The storage tank would end here too, so callers must leave it out.
  throw ErrorSimulacion(e.valores.Quien(), "no se sabe simular un equipo de la clase " + e.clase);
}

}  // namespace simulador
