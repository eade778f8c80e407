/*
 * Handles a ventilation element whose nine numbers are driven by one table, which links property
 * name, block key, field, state word and default. Getters, the text setter, the block reader and
 * the copy all walk or search that table, while type and schedule are handled by hand beside it.
 * Writing is the exception: Cuerpo names the fields itself and chooses them by type, so a new
 * number needs a table entry and a line there.
 */
#include "special/Ventilacion.h"

#include <memory>
#include <ostream>
#include <utility>

#include "core/ConfiguracionRegional.h"
#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/Util.h"

namespace {

// Its initialisation has the side effect of registering kind 99 with the factory.
const bool kRegistrado = (Ventilacion::Registra(), true);

std::string real(float v) { return numeroc::formato("%f", static_cast<double>(v)); }

}  // namespace

// The nine numbers: property name, block key as the reader looks for it, field, state
// word and the default the text setter gives an empty or rejected text.
struct Ventilacion::Numero {
  // A null name marks the end of the table, so no real entry may have one.
  const char* propiedad;
  const char* clave;
  // Pointers to members, not addresses: one static table serves every element, and this->*n->valor
  // picks the field of the current one.
  float Ventilacion::*valor;
  int Ventilacion::*color;
  float defecto;
};

using V = Ventilacion;

const Ventilacion::Numero* Ventilacion::Numeros() {
  static const Numero numeros[] = {
      {"altura", "HEIGHT ", &V::altura, &V::colorAltura, 0.0f},
      // Written with two blanks, but a file's reader collapses blanks: with the written
      // spelling as the key no width would ever come back from a project.
      {"anchura", "WIDTH ", &V::anchura, &V::colorAnchura, 0.0f},
      {"coeDes", "DISCHARGE-COEF ", &V::coeDes, &V::colorCoeDes, 0.6f},
      {"facRed", "AREA-FACTOR ", &V::facRed, &V::colorFacRed, 0.9f},
      {"altSuelo", "Y ", &V::altSuelo, &V::colorAltSuelo, 0.0f},
      {"largo", "LENGTH ", &V::largo, &V::colorLargo, 1.2f},
      {"coeN", "COEF-N ", &V::coeN, &V::colorCoeN, 0.5f},
      {"coeC", "COEF-C ", &V::coeC, &V::colorCoeC, 0.6f},
      {"area", "AREA ", &V::area, &V::colorArea, 0.25f},
      {nullptr, nullptr, nullptr, nullptr, 0.0f},
  };
  return numeros;
}

// Names must match exactly, case included. Null means the property is not one of the numbers, and
// the callers then leave their output or the element unchanged.
const Ventilacion::Numero* Ventilacion::Busca(const std::string& p) {
  for (const Numero* n = Numeros(); n->propiedad; ++n)
    if (p == n->propiedad) return n;
  return nullptr;
}

Ventilacion::Ventilacion(std::string n) : ObjetoBase(std::move(n)) { tipo = kTipo; }

Ventilacion::~Ventilacion() = default;

void Ventilacion::Registra() {
  (void)kRegistrado;
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<Ventilacion>(n); });
}

void Ventilacion::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "tipoVentilacion") v = tipoVentilacion;
  else if (p == "horario") v = horario;
  else if (const Numero* n = Busca(p)) v = ConfiguracionRegional::RealATextoFijo(static_cast<double>(this->*n->valor), 2);
}

void Ventilacion::DamePropiedad(const std::string& p, float& v) {
  if (const Numero* n = Busca(p)) v = this->*n->valor;
}

void Ventilacion::DameColor(const std::string& p, int& e) {
  if (p == "Nombre") e = colorNombre;
  else if (p == "tipoVentilacion") e = colorTipo;
  else if (p == "horario") e = colorHorario;
  else if (const Numero* n = Busca(p)) e = this->*n->color;
}

// One range serves all nine numbers, but the fallback is each entry's own: a rejected "largo"
// becomes 1.2 and a rejected "coeN" 0.5.
void Ventilacion::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") {
    nombre = v;
  } else if (p == "tipoVentilacion") {
    AsignaCadena(tipoVentilacion, colorTipo, v, "OPENDOOR");
    if (tipoVentilacion == "FLOW") grupo = "Horarios";
  } else if (p == "horario") {
    AsignaCadena(horario, colorHorario, v, "Ninguno");
  } else if (const Numero* n = Busca(p)) {
    AsignaReal(this->*n->valor, this->*n->color, v, 0.0f, 4.0f, n->defecto);
  }
}

void Ventilacion::PonPropiedad(const std::string&, float) {}

// The reader fills tipoVentilacion directly, without passing through PonPropiedad, so the group of
// a FLOW element has to be set again here, once the type is known.
void Ventilacion::LeeBDL(LeerBDL& l) {
  colorNombre = estadovalor::kLeido;
  LeeCadena(&l, "TYPE ", tipoVentilacion, colorTipo);
  for (const Numero* n = Numeros(); n->propiedad; ++n) LeeReal(&l, n->clave, this->*n->valor, this->*n->color);
  LeeCadena(&l, "FLOW-SCH ", horario, colorHorario);
  if (tipoVentilacion == "FLOW") grupo = "Horarios";
}

// The type decides the lines: a CRACK writes TYPE, Y, AREA, COEF-C and COEF-N, and an OPENDOOR its
// two sizes and two factors but no Y. The closing ".." is written for any type, even one that
// matches no condition.
void Ventilacion::Cuerpo(std::ostream& s) {
  s << "     TYPE   = " << tipoVentilacion << '\n';
  const std::string& t = tipoVentilacion;
  if (t == "OPENWINDOW" || t == "LEAKAGE" || t == "CRACK") s << "     Y = " << real(altSuelo) << '\n';
  if (t == "OPENDOOR" || t == "OPENWINDOW") {
    s << "     HEIGHT = " << real(altura) << '\n';
    s << "     WIDTH  = " << real(anchura) << '\n';
    s << "     DISCHARGE-COEF = " << real(coeDes) << '\n';
    s << "     AREA-FACTOR = " << real(facRed) << '\n';
  }
  if (t == "LEAKAGE") s << "     LENGTH = " << real(largo) << '\n';
  if (t == "CRACK") s << "     AREA = " << real(area) << '\n';
  if (t == "LEAKAGE" || t == "CRACK") {
    s << "     COEF-C = " << real(coeC) << '\n';
    s << "     COEF-N = " << real(coeN) << '\n';
  }
  if (t == "FLOW") s << "     FLOW-SCH         =     \"" << horario << "\"\n";
  s << "     ..\n";
}

void Ventilacion::EscribeBDL(std::ostream& s) {
  s << nombre << " = VENTILATION-ELEMENT\n";
  Cuerpo(s);
}

// Library blocks quote the name; project blocks write it bare.
void Ventilacion::EscribeBDLLibreria(std::ostream& s) {
  s << '"' << nombre << "\" = VENTILATION-ELEMENT \n";
  Cuerpo(s);
}

// The element keeps its own name and takes only the state of the source's.
void Ventilacion::Copia(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  origen->DameColor("Nombre", colorNombre);
  // The float field selects the numeric getter, so values arrive in full and not as two-decimal
  // text.
  for (const Numero* n = Numeros(); n->propiedad; ++n) {
    origen->DamePropiedad(n->propiedad, this->*n->valor);
    origen->DameColor(n->propiedad, this->*n->color);
  }
  origen->DamePropiedad("tipoVentilacion", tipoVentilacion);
  origen->DameColor("tipoVentilacion", colorTipo);
  origen->DamePropiedad("horario", horario);
  origen->DameColor("horario", colorHorario);
  // The group is no property, so it is taken straight from the source.
  grupo = origen->grupo;
}

std::int64_t Ventilacion::InsertaSQL(BaseDatosSQLite&, std::int64_t) { return 0; }
