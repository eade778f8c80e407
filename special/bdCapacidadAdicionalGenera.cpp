// The standard capacities of a special wall: the formulas and constants that replace, on
// the exterior wall that carries it, the engine's exterior convection and radiation
// coefficients and solar absorptance, and for the Trombe and dynamic walls the flow and
// temperature of the space's ventilation, for the gallery the windows' shading
// coefficient. Generated anew every time the wall is written.
#include <algorithm>
#include <string>

#include "core/AvisoCarga.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "special/CapacidadAdicional.h"
#include "special/MurosEspeciales.h"
#include "special/bdCapacidadAdicional.h"
#include "special/bdMEspeciales.h"

namespace {

// A value in the formula texts: at least six characters, four significant digits.
std::string P(double v) { return numeroc::formato("%6.4g", v); }

const char* const kExterior = "EXTERIOR";

class Generador {
 public:
  Generador(bdCapacidadAdicional& capa, const std::string& muro, ListaCadenas& nombres)
      : capa_(capa), muro_(muro), nombres_(nombres) {}

  // One capacity under the wall's name and the suffix: the one numbered 001 left by an
  // earlier write goes first; the catalogue numbers the new one.
  ObjetoBase& Crea(const std::string& sufijo, bool listada, char tipo) {
    const std::string base = muro_ + sufijo;
    if (ObjetoBase* anterior = capa_.BuscaPorNombre(base + "001"); anterior && anterior != &capa_)
      capa_.QuitaHijo(anterior);
    const std::string nombre = capa_.CreaHijo(base, CapacidadAdicional::kTipo);
    ObjetoBase* c = nullptr;
    for (int i = 0; i < capa_.NumeroHijos() && !c; ++i)
      if (capa_.DameHijo(i)->nombre == nombre) c = capa_.DameHijo(i);
    if (listada) nombres_.push_back(nombre);
    if (auto* capacidad = dynamic_cast<CapacidadAdicional*>(c)) capacidad->PonGenerada();
    c->PonPropiedad("Tipo capacidad", tipo);
    ultimo_ = nombre;
    return *c;
  }
  ObjetoBase& Funcion(const std::string& sufijo, bool listada) { return Crea(sufijo, listada, CapacidadAdicional::kFuncion); }
  const std::string& Ultimo() const { return ultimo_; }

 private:
  bdCapacidadAdicional& capa_;
  const std::string& muro_;
  ListaCadenas& nombres_;
  std::string ultimo_;
};

void variable(ObjetoBase& c, const std::string& v, const std::string& elemento) {
  c.PonPropiedad("VariableI", v);
  c.PonPropiedad("Element", elemento);
}

void constante(ObjetoBase& c, const char* variableD, float valor) {
  c.PonPropiedad("VariableD", variableD);
  c.PonPropiedad("Constante", valor);
}

// The independent variables of the cavity's air: outside and inside temperatures, the
// wall's global radiation (and, for the temperature, the flow capacity), the month.
void variablesCamara(ObjetoBase& c, const std::string& prefijo, const std::string& muro) {
  variable(c, "TEXT", kExterior);
  variable(c, "TINT", prefijo);
  variable(c, "RGLO", muro);
}

void variablesMes(ObjetoBase& c) { variable(c, "MES", kExterior); }

// What the capacities of every kind are made from: the wall, its special wall, the flow
// of the space's ventilation (Q) and the number of special walls that share it (n).
struct Especial {
  Generador& gen;
  const MurosEspeciales& m;
  const std::string& muro;
  const std::string& prefijo;
  double Q;
  int n;
};

// The special walls of the space: those whose name starts as the wall's (at least one).
int especialesDelEspacio(bdMEspeciales& especiales, const std::string& prefijo) {
  int n = 0;
  for (int i = 0; i < especiales.NumeroHijos(); ++i)
    if (especiales.DameHijo(i)->nombre.compare(0, prefijo.size(), prefijo) == 0) ++n;
  return n == 0 ? 1 : n;
}

// The cavity air's temperature fed to the space.
void temperatura(const Especial& e, const std::string& ventilacion, bool trombe) {
  ObjetoBase& c = e.gen.Funcion("_TEMP", false);
  c.PonPropiedad("Nombre", e.gen.Ultimo());
  c.PonPropiedad("VariableD", "TEMP");
  variablesCamara(c, e.prefijo, e.muro);
  variable(c, ventilacion, "CAPACIDAD");
  variablesMes(c);
  c.PonPropiedad("Formula", "-" + P(e.m.U_vent) + "*(X2-X1)+" + P(e.m.A_vent) + "*X3");
  c.PonPropiedad("Formula", "X1 + X6 / (0.33 * X4)");
  if (trombe) {
    c.PonPropiedad("Formula", "if (X6<=0.2 , X1 , X7)");
    c.PonPropiedad("Incognitas", "if(X5<6 or X5>9,X8,X1)");
  } else {
    c.PonPropiedad("Incognitas", "if (X5<6 or X5>9 , X7 , X1)");
  }
}

// The ventilation flow through the cavity, the winter one given; its capacity's name.
std::string ventilacion(const Especial& e, const std::string& invierno) {
  const std::string caudalVerano = "if(X1<9," + P(0.96 * e.Q * 6 / e.n) + "," + P(0.96 * e.Q / e.n) + ")";
  ObjetoBase& c = e.gen.Funcion("_VENT", false);
  c.PonPropiedad("Nombre", e.gen.Ultimo());
  c.PonPropiedad("VariableD", "FLOW");
  variable(c, "HORA", kExterior);
  variable(c, "MES", kExterior);
  c.PonPropiedad("Formula", caudalVerano);
  c.PonPropiedad("Incognitas", "if(X2<6 or X2>9," + invierno + ",X3)");
  return e.gen.Ultimo();
}

void generaTrombe(const Especial& e) {
  const MurosEspeciales& m = e.m;
  struct Fila {
    const char* sufijo;
    const char* variableD;
    float sinCirculacion, conCirculacion, verano;
  };
  const Fila filas[] = {{"_CA_HCEXT", "HCEXT", m.h_c0_ext, m.h_cv_ext, m.h_cVerano},
                        {"_CA_HREXT", "HREXT", m.h_r0_ext, m.h_rv_ext, m.h_rVerano},
                        {"_CA_ABS", nullptr, m.ALPHA_sv, m.ALPHA_v, m.ALPHAVerano}};
  for (const Fila& f : filas) {
    ObjetoBase& c = e.gen.Funcion(f.sufijo, true);
    if (f.variableD) c.PonPropiedad("VariableD", f.variableD);
    variablesCamara(c, e.prefijo, e.muro);
    variablesMes(c);
    c.PonPropiedad("Formula", "if ((-" + P(m.U_vent) + "*(X2-X1)+" + P(m.A_vent) + "*X3)<=0.2 , " +
                                  P(f.sinCirculacion) + " , " + P(f.conCirculacion) + ")");
    c.PonPropiedad("Incognitas", "if(X4<6 or X4>9,X5," + P(f.verano) + ")");
  }
  temperatura(e, ventilacion(e, P(0.96 * e.Q / e.n)), true);
}

void generaParietodinamico(const Especial& e) {
  const MurosEspeciales& m = e.m;
  struct Fila {
    const char* sufijo;
    const char* variableD;
    float invierno, verano;
    const char* separador;
  };
  const Fila filas[] = {{"_CA_HCEXT", "HCEXT", m.h_cv_ext, m.h_cVerano, ","},
                        {"_CA_HREXT", "HREXT", m.h_rv_ext, m.h_rVerano, ", "},
                        {"_CA_ABS", nullptr, m.ALPHA_v, m.ALPHAVerano, ", "}};
  for (const Fila& f : filas) {
    ObjetoBase& c = e.gen.Funcion(f.sufijo, true);
    if (f.variableD) c.PonPropiedad("VariableD", f.variableD);
    variablesMes(c);
    c.PonPropiedad("Incognitas", "if(X1<6 or X1>9," + P(f.invierno) + f.separador + P(f.verano) + ")");
  }
  // Outside June to September (X1, the expression's month): the reduced flow plus 3600 times
  // the space's flow.
  temperatura(e, ventilacion(e, P(static_cast<double>(m.ReducVent) * e.Q / e.n + 3600 * e.Q)), false);
}

void generaMuroSolar(const Especial& e) {
  const MurosEspeciales& m = e.m;
  struct Fila {
    const char* sufijo;
    const char* variableD;
    float invierno, verano;
  };
  const Fila filas[] = {{"_CA_HCEXT", "HCEXT", m.h_c0_ext, m.h_cVerano},
                        {"_CA_HREXT", "HREXT", m.h_r0_ext, m.h_rVerano},
                        {"_CA_ABS", nullptr, m.ALPHA_sv, m.ALPHAVerano}};
  for (const Fila& f : filas) {
    ObjetoBase& c = e.gen.Funcion(f.sufijo, true);
    if (f.variableD) c.PonPropiedad("VariableD", f.variableD);
    variablesMes(c);
    c.PonPropiedad("Incognitas", "if(X1<6 or X1>9, " + P(f.invierno) + ", " + P(f.verano) + ")");
  }
}

void generaFachadaVentilada(const Especial& e) {
  constante(e.gen.Crea("_CA_HCEXT", true, CapacidadAdicional::kConstante), "HCEXT", e.m.h_cv_ext);
  constante(e.gen.Crea("_CA_HREXT", true, CapacidadAdicional::kConstante), "HREXT", e.m.h_rv_ext);
  constante(e.gen.Crea("_CA_ABS", true, CapacidadAdicional::kConstante), "ABS", e.m.ALPHA_v);
}

void generaGaleria(const Especial& e) {
  const MurosEspeciales& m = e.m;
  constante(e.gen.Crea("_CA_HCEXT", true, CapacidadAdicional::kConstante), "HCEXT", m.h_cv_ext);
  constante(e.gen.Crea("_CA_HREXT", true, CapacidadAdicional::kConstante), "HREXT", m.h_rv_ext);
  ObjetoBase& a = e.gen.Funcion("_CA_ABS", true);
  a.PonPropiedad("VariableD", "ABS");
  variablesMes(a);
  variable(a, "RDIR", e.muro);
  variable(a, "ANG", e.muro);
  a.PonPropiedad("Formula", "if(X3>=0 and X3<89, X2*tan(X3), 0)");
  a.PonPropiedad("Formula", "if(X2<0.1,0.1,(1 - " + P(m.B_ALPHA_V) + ")*(" + P(m.FI_1_ALPHA_V) + "*X2 + " +
                                P(m.FI_2_ALPHA_V) + "*X4)/(" + P(m.R_EV_GAL) + "*" + P(m.H_OP_ALPHA_V) + "*" +
                                P(m.FI_1_ALPHA_V) + "*X2))");
  a.PonPropiedad("Incognitas", "if(X1<6 or X1>9, X5, " + P(m.FS) + "* X5)");
  ObjetoBase& sc = e.gen.Funcion("_CA_SHGC", false);
  sc.PonPropiedad("VariableD", "SC");
  variablesMes(sc);
  const long double gal = m.G_ventanasGal;
  sc.PonPropiedad("Incognitas", "if(X1<6 or X1>9, " + P(static_cast<double>(gal / 0.87L)) + ", " +
                                    P(static_cast<double>(gal * m.FS / 0.87L)) + ")");
}

}  // namespace

void bdCapacidadAdicional::GeneraCapacidadesMurosEspeciales(const std::string& muro, float area, float renovaciones,
                                                            ListaCadenas& nombres) {
  nombres.clear();
  const std::string prefijo = muro.substr(0, std::min<size_t>(7, muro.size()));
  bdMEspeciales* especiales = bdMEspeciales::DameLista(kPrograma);
  bdCapacidadAdicional* capa = DameLista(kCapacidadesGeneradas);
  MurosEspeciales* m = nullptr;
  if (ObjetoBase* o = especiales->BuscaPorNombre(muro + "111"); o && o != especiales)
    m = dynamic_cast<MurosEspeciales*>(o);
  if (!m) {
    AvisoCarga::AnadeError(MurosEspeciales::kTipo, muro + texto1252::desdeUtf8(": no tiene muro especial (") + muro +
                                                       texto1252::desdeUtf8("111); no se generan sus capacidades."));
    return;
  }
  const std::string& tipo = m->tipoElementoCA;
  Generador gen(*capa, muro, nombres);

  // The flow of the space's ventilation, shared by the special walls of the space.
  float alturaEspacio = 0;
  m->DamePropiedad("AlturaEsp", alturaEspacio);
  const float volumen = area * alturaEspacio;
  const float caudal = volumen * renovaciones;
  const Especial e{gen, *m, muro, prefijo, caudal, especialesDelEspacio(*especiales, prefijo)};

  if (tipo == tiposmuroespecial::MuroTrombe()) {
    generaTrombe(e);
  } else if (tipo == tiposmuroespecial::Parietodinamico()) {
    generaParietodinamico(e);
  } else if (tipo == tiposmuroespecial::MuroSolar()) {
    generaMuroSolar(e);
  } else if (tipo == tiposmuroespecial::FachadaVentilada()) {
    generaFachadaVentilada(e);
  } else if (tipo == tiposmuroespecial::GaleriaAcristalada()) {
    generaGaleria(e);
  } else {
    AvisoCarga::AnadeError(MurosEspeciales::kTipo,
                           muro + ": " + tipo + texto1252::desdeUtf8(" no es un tipo de muro especial; no se generan "
                                                                     "sus capacidades."));
  }
}
