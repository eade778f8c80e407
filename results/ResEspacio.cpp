/*
 * Reads one space's breakdown and monthly demands from a text reader positioned by the caller, and
 * ties the space to the results window. Each reader consumes its lines in strict file order, so a
 * skipped or extra line would shift everything after it. The monthly readers also widen value
 * ranges shared through MaxMin, which therefore depend on all the spaces read.
 */
#include "results/ResEspacio.h"

#include <istream>

#include "core/FabricaHijos.h"
#include "core/NumeroC.h"
#include "core/Util.h"
#include "results/FormularioResEspacio.h"
#include "results/LectorTexto.h"
#include "results/MaxMin.h"
#include "results/VentanaResultados.h"

int ResEspacio::izquierdaComponentes = 0;
int ResEspacio::izquierdaConceptos = 0;

namespace {

// Longest names kept, counted in bytes; anything beyond is cut off.
constexpr std::size_t kLargoConcepto = 49;
constexpr std::size_t kLargoComponente = 99;

// A name and the six values of a concept or component line.
void LeeFilaValores(LectorTexto& fichero, std::string& nombre, std::size_t largo, float* v[6]) {
  std::string linea;
  fichero.LeeLinea(linea);
  int n = 0;
  std::vector<std::string> campos;
  Util::SeparaCampos(linea, n, campos);
  nombre = campos[0].substr(0, largo);
  for (int k = 0; k < 6; ++k) {
    // Field 0 is the name, so value k is in field k + 1. A line with only three values fills the
    // first three and sets the other three to 0.
    const std::size_t c = static_cast<std::size_t>(k) + 1;
    *v[k] = c < campos.size() ? static_cast<float>(numeroc::atofC(campos[c])) : 0.0f;
  }
}

// Reads up to twelve comma-separated values and stops at the first missing comma or number. Months
// not reached keep their earlier value, which is 0 in a new space.
void LeeDoce(LectorTexto& fichero, std::array<float, 12>& valores, const char* categoria) {
  for (int m = 0; m < 12; ++m) {
    if (m > 0 && !fichero.Literal(',')) break;
    if (!fichero.LeeReal(valores[static_cast<std::size_t>(m)])) break;
  }
  fichero.SaltaBlancos();
  MaxMin* rango = MaxMin::DameInstancia();
  // All twelve months enter the range, including those the line did not supply.
  for (float v : valores) rango->Actualiza(categoria, v);
}

}  // namespace

void ResEspacio::Registra() {
  FabricaHijos::registraResultado(kTipo, [](const std::string& n) { return std::make_unique<ResEspacio>(n); });
}

ResEspacio::ResEspacio(const std::string& nombre) : Contenedor(nombre) {
  vista = ventanasresultados::forResEspacio();
  tipo = kTipo;
  // Block 0 is a valid peak day, so -1 marks the unknown ones; these arrays have no initial value
  // in the class.
  diaPuntaRefTV.fill(-1);
  diaPuntaCalTV.fill(-1);
  diaPuntaRefTC.fill(-1);
  diaPuntaCalTC.fill(-1);
  diaPuntaRefBateriaTV.fill(-1);
  diaPuntaCalBateriaTV.fill(-1);
  diaPuntaRefBateriaTC.fill(-1);
  diaPuntaCalBateriaTC.fill(-1);
  // Without a window the shared left edges keep what an earlier space recorded.
  if (vista) {
    izquierdaComponentes = vista->IzquierdaRejilla("sgComponentes");
    izquierdaConceptos = vista->IzquierdaRejilla("sgConceptos");
  }
}

ResEspacio::~ResEspacio() {
  // The window must not keep a space that is gone (its month groups would refill it).
  FormularioResEspacio* f = ventanasresultados::forResEspacio();
  // The window is released only if it shows this very space; another space on display stays.
  if (f && f->DameResultadoActual() == this) f->PonResultadoActual(nullptr);
}

void ResEspacio::CreaComponentes(int n) {
  // The vectors are left as they were here, so loops over components must be bounded by
  // numComponentes, not by the vector sizes.
  if (n <= 0) return;
  const std::size_t k = static_cast<std::size_t>(n);
  nombresComponentes.assign(k, std::string());
  for (auto* v : {&componenteCalGanancias, &componenteCalPerdidas, &componenteCalNeto, &componenteRefGanancias,
                  &componenteRefPerdidas, &componenteRefNeto})
    v->assign(k, 0.0f);
}

// The block is two lines to skip, nine concept lines, two more to skip, the component count, one
// heading line and that many component lines.
void ResEspacio::LeeDesglose(LectorTexto& fichero) {
  fichero.SaltaLineas(2);
  for (std::size_t i = 0; i < kConceptos; ++i) {
    // The pointers follow the column order of the file: heating gains, losses and net, then the
    // same for cooling.
    float* v[6] = {&conceptoCalGanancias[i], &conceptoCalPerdidas[i], &conceptoCalNeto[i],
                   &conceptoRefGanancias[i], &conceptoRefPerdidas[i], &conceptoRefNeto[i]};
    LeeFilaValores(fichero, nombresConceptos[i], kLargoConcepto, v);
  }
  fichero.SaltaLineas(2);
  int n = 0;
  fichero.LeeEnteroYFinLinea(n);
  // A negative or unread count becomes 0, and no component line is consumed.
  numComponentes = n > 0 ? n : 0;
  CreaComponentes(numComponentes);
  fichero.SaltaLineas(1);
  for (std::size_t i = 0; i < static_cast<std::size_t>(numComponentes); ++i) {
    // These addresses are valid only after CreaComponentes has sized the vectors.
    float* v[6] = {&componenteCalGanancias[i], &componenteCalPerdidas[i], &componenteCalNeto[i],
                   &componenteRefGanancias[i], &componenteRefPerdidas[i], &componenteRefNeto[i]};
    LeeFilaValores(fichero, nombresComponentes[i], kLargoComponente, v);
  }
}

// Heating and cooling widen separate ranges, so neither affects the other's limits.
void ResEspacio::LeeMensualCalefaccion(LectorTexto& fichero) { LeeDoce(fichero, demandaMensualCal, "EspMInv"); }

void ResEspacio::LeeMensualRefrigeracion(LectorTexto& fichero) { LeeDoce(fichero, demandaMensualRef, "EspMVer"); }
