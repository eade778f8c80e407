/*
 * Answers the capacity hook by passing each call on to three shared lists: the kind 5 database,
 * the program's special walls and its ventilation elements. The lists are fetched through their
 * static accessors on each call, so this class owns nothing but the report adapter. Emptying and
 * writing go through them in one order, and the reader takes the database before the walls. The
 * constructor also registers two callbacks with Muro, which the destructor withdraws.
 */
#include "app/proveedores/CapacidadesPrograma.h"

#include "core/BaseDatosSQLite.h"
#include "core/LeerBDL.h"
#include "core/Texto1252.h"
#include "model/Muro.h"
#include "reports/DocumentoPDFTarvo.h"
#include "schedules/bdHorariosAnuales.h"
#include "special/Gestor.h"
#include "special/bdCapacidadAdicional.h"
#include "special/MurosEspeciales.h"
#include "special/bdMEspeciales.h"
#include "special/bdVentilacion.h"

namespace {

constexpr std::uint8_t kBaseProyecto = 5;  // the project's capacities with their schedules
constexpr std::uint8_t kPrograma = CatalogoEspecial::kPrograma;
constexpr std::uint8_t kHorariosVentilacion = 7;  // the annual schedules the ventilation elements run on

// The instance is dereferenced unchecked, so every caller relies on kind 5 having one.
Gestor& gestor() { return *Gestor::DameInstancia(kBaseProyecto); }

// The special walls' pages drawn by the compliance report's layout.
class DocumentoTarvo : public DocumentoMurosEspeciales {
 public:
  explicit DocumentoTarvo(DocumentoPDFTarvo& d) : d_(d) {}
  void EscribeTitulo(const std::string& texto, int nivel) override { d_.EscribeTitulo(texto, nivel); }
  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos, const ListaCadenas& estilos) override {
    d_.EscribeFilaTabla(textos, anchos, estilos);
  }

 private:
  // Not owned: the report document must outlive the adapter, which holds because each adapter is a
  // local of a single Informe call.
  DocumentoPDFTarvo& d_;
};

}  // namespace

// Reports on the program's special walls by index. It keeps no state and asks for the list again
// in each method, so an index is only good while the list stays unchanged.
class CapacidadesPrograma::Informe : public MurosEspecialesInforme {
 public:
  int NumeroHijos() override { return bdMEspeciales::DameLista(kPrograma)->NumeroHijos(); }
  void DameDescripcionElemento(DocumentoPDFTarvo& documento, int i) override {
    DocumentoTarvo d(documento);
    bdMEspeciales::DameLista(kPrograma)->DameDescripcionElemento(d, i);
  }
  void DameInformeDetallado(DocumentoPDFTarvo& documento, int i) override {
    DocumentoTarvo d(documento);
    bdMEspeciales::DameLista(kPrograma)->DameInformeDetallado(d, i);
  }
  void DameInformeResumido(DocumentoPDFTarvo& documento, int i) override {
    DocumentoTarvo d(documento);
    bdMEspeciales::DameLista(kPrograma)->DameInformeResumido(d, i);
  }
  std::string NombreElemento(int i) override {
    bdMEspeciales* lista = bdMEspeciales::DameLista(kPrograma);
    // With 3 walls the indices 0 to 2 pass; -1 or 3 gives an empty name instead of reaching
    // DameHijo.
    if (i < 0 || i >= lista->NumeroHijos()) return {};
    ObjetoBase* muro = lista->DameHijo(i);
    std::string tipo;
    muro->DamePropiedad("TipoElementoCA", tipo);
    // A child of another type gives null here and is named by its plain DameNombre.
    const auto* especial = dynamic_cast<const MurosEspeciales*>(muro);
    // Type, space and name are joined first and converted to UTF-8 as one string, so neither part
    // is converted twice.
    return texto1252::aUtf8(tipo + " " + (especial ? especial->NombreMuro() : muro->DameNombre()));
  }
};

CapacidadesPrograma::CapacidadesPrograma() : informe_(std::make_unique<Informe>()) {
  // Muro receives a pair: the generator of the capacities, and a function that fills a list with
  // the names of those already generated.
  Muro::PonCapacidadesEspeciales(
      {&bdCapacidadAdicional::GeneraCapacidadesMurosEspeciales, [](ListaCadenas& nombres) {
         bdCapacidadAdicional::DameLista(CatalogoEspecial::kCapacidadesGeneradas)->LlenaListaHijos(nombres);
       }});
  gestor();
  bdMEspeciales::DameLista(kPrograma);
  bdVentilacion::DameLista(kPrograma);
}

// Clears the pair given to Muro but leaves the lists as they are; VaciaAlCerrar is what releases
// them.
CapacidadesPrograma::~CapacidadesPrograma() { Muro::PonCapacidadesEspeciales({}); }

// The pointer stays owned by this object and ends with it.
MurosEspecialesInforme* CapacidadesPrograma::DameMurosEspeciales() { return informe_.get(); }

Contenedor* CapacidadesPrograma::DameVentilacion() { return bdVentilacion::DameLista(kPrograma); }

void CapacidadesPrograma::VaciaListas() {
  gestor().VaciaListas();
  bdMEspeciales::DameLista(kPrograma)->Vacia();
  bdVentilacion::DameLista(kPrograma)->Vacia();
}

// Unlike VaciaListas, this calls Libera on the walls and the ventilation elements, and the
// database's own closing variant.
void CapacidadesPrograma::VaciaAlCerrar() {
  gestor().VaciaAlCerrar();
  bdMEspeciales::DameLista(kPrograma)->Libera();
  bdVentilacion::DameLista(kPrograma)->Libera();
}

void CapacidadesPrograma::VaciaListaCapa() { bdCapacidadAdicional::VaciaListaCapa(); }

void CapacidadesPrograma::EscribeCapacidades(std::ostream& s) {
  gestor().EscribeBDL(s);
  bdMEspeciales::DameLista(kPrograma)->EscribeBDL(s);
  bdVentilacion::DameLista(kPrograma)->EscribeBDL(s);
}

// Together with the next two methods, this writes, empties and rereads the capacity database
// alone, leaving walls and ventilation elements untouched.
void CapacidadesPrograma::EscribeGestorCapacidades(std::ostream& s) { gestor().EscribeBDL(s); }

void CapacidadesPrograma::VaciaGestorCapacidades() { gestor().VaciaListas(); }

void CapacidadesPrograma::LeeGestorCapacidades(LeerBDL& lector) { gestor().LeeBDL(lector); }

void CapacidadesPrograma::LeeCapacidades(LeerBDL& lector, BaseDatosSQLite* bd) {
  gestor().LeeBDL(lector);
  bdMEspeciales* muros = bdMEspeciales::DameLista(kPrograma);
  muros->LeeBDL(lector);
  // Without a database the objects are only read; with one, rows are inserted after both reads are
  // done.
  if (!bd) return;
  gestor().InsertaSQL(*bd, 0);
  muros->GuardaSQL(*bd, 0);
}

bool CapacidadesPrograma::TieneMuroEspecial(const std::string& nombre) {
  bdMEspeciales* muros = bdMEspeciales::DameLista(kPrograma);
  ObjetoBase* o = muros->BuscaPorNombre(nombre);
  // The search can answer with the list itself, which is not a wall, so that result counts as not
  // found.
  return o && o != muros;
}

// Collects one failure for each FLOW ventilation element whose named schedule is missing; an empty
// result means none was found.
std::vector<ListasCapacidades::FalloEspecial> CapacidadesPrograma::CompruebaEspeciales() {
  std::vector<FalloEspecial> fallos;
  bdVentilacion* ventilacion = bdVentilacion::DameLista(kPrograma);
  bdHorariosAnuales* horarios = bdHorariosAnuales::DameInstancia(kHorariosVentilacion);
  for (int i = 0; i < ventilacion->NumeroHijos(); ++i) {
    ObjetoBase* v = ventilacion->DameHijo(i);
    std::string tipo, horario;
    v->DamePropiedad("tipoVentilacion", tipo);
    v->DamePropiedad("horario", horario);
    // Other ventilation types, and elements with an empty schedule or "Ninguno", have no reference
    // to check.
    if (tipo != "FLOW" || horario.empty() || horario == "Ninguno") continue;
    ObjetoBase* h = horarios ? horarios->BuscaPorNombre(horario) : nullptr;
    // A missing schedule list, an unknown name and a match on the list itself all count as
    // failures. For a FLOW element with schedule "H1" and no such schedule, the message begins
    // FLOW-SCH = "H1".
    if (!h || h == horarios)
      fallos.push_back({v->DameNombre(), "VENTILATION-ELEMENT", "FLOW-SCH",
                        "FLOW-SCH = \"" + horario +
                            "\": no hay ningún horario anual (SCHEDULE) con ese nombre en el proyecto"});
  }
  return fallos;
}
