// The calculation's result, made from its record.
#include "app/ResultadoCalculo.h"

#include "model/Edificio.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"

namespace {

// Turns a record and two flags into a state, and copies the figures out of the results and the
// rating view. RegistroProyecto::Renueva shows the order: DeRegistro first, since Calificado then
// reads the record to decide whether CifrasDe takes letters and rows. Caduca lowers the state but
// keeps the record and the figures, so readers have to check the state before using them.
std::string recorta(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The certificate's tables, row by row: a title, then three cells (letter, value per m²,
// value a year) for the object building and, unless tertiary, the reference.
std::vector<CifrasCalculo::Fila> filasCalificacion(VistaResultadosTB& vista, bool terciario) {
  std::vector<std::string> tablas;
  vista.EscribePDFTablas(tablas);
  // A title and three cells for one building make 4 entries; with the reference, 1 + 3 + 3 make 7.
  const size_t porFila = terciario ? 4 : 7;
  std::vector<CifrasCalculo::Fila> filas;
  // The bound drops an incomplete last row: 16 entries at 7 a row give rows at 0 and 7, and the
  // last two are left out.
  for (size_t i = 0; i + porFila <= tablas.size(); i += porFila) {
    CifrasCalculo::Fila fila{tablas[i], {}};
    // With i = 0 and 7 a row, g takes 1 and 4; the third cell of each group, the yearly value, is
    // skipped.
    for (size_t g = i + 1; g < i + porFila; g += 3) fila.celdas.push_back({recorta(tablas[g]), recorta(tablas[g + 1])});
    filas.push_back(std::move(fila));
  }
  return filas;
}

}  // namespace

ResultadoCalculo ResultadoCalculo::DeRegistro(const sellocalculo::Registro* registro, bool propio, bool vigente) {
  ResultadoCalculo r;
  // A record that is not the project's is treated as none: its contents are not copied, and
  // vigente alone picks the state.
  if (propio && registro) {
    r.registro_ = *registro;
    r.estado_ = vigente ? Estado::Vigente : Estado::Guardado;
  } else {
    r.estado_ = vigente ? Estado::SinRegistro : Estado::Ninguno;
  }
  return r;
}

bool ResultadoCalculo::Calificado() const {
  // Empty without a usable record or without the line; kNinguno is a line that says no rating was
  // made.
  const std::string c = Calificacion();
  return !c.empty() && c != sellocalculo::kNinguno;
}

void ResultadoCalculo::Caduca() {
  // The two tests cannot chain, as neither new state is one the other looks for.
  if (estado_ == Estado::Vigente) estado_ = Estado::Guardado;
  if (estado_ == Estado::SinRegistro) estado_ = Estado::Ninguno;
}

void ResultadoCalculo::Anota(const std::string& clave, const std::string& valor) {
  if (Hay()) registro_.Anota(clave, valor);
}

CifrasCalculo ResultadoCalculo::CifrasDe(const ResultadosTarvo* resultados, VistaResultadosTB* vista, bool calificado) {
  CifrasCalculo c;
  if (ResEdificioTarvo* e = resultados ? resultados->DameResEdificio() : nullptr) {
    c.demandas = true;
    e->DamePropiedad("CalTotal", c.calefaccion);
    e->DamePropiedad("RefTotal", c.refrigeracion);
    e->DamePropiedad("CalTotal referencia", c.calefaccionReferencia);
    e->DamePropiedad("RefTotal referencia", c.refrigeracionReferencia);
  }
  // Without a rating view the demands still go back, with sistemas false.
  if (!vista) return c;
  c.sistemas = true;
  c.motivoSinResultados = vista->MotivoSinResultados();
  for (size_t s = 0; s < 3; ++s) {
    c.demandaSistemas[s] = vista->demandaSistemas[s];
    c.noCubierta[s] = vista->noCubierta[s];
    c.aireExterior[s] = vista->aireExterior[s];
  }
  c.atencion = vista->TextosAtencion();
  c.calificado = calificado;
  // The systems' figures and attention texts are already filled in, so an unrated building still
  // shows them.
  if (!calificado) return c;
  std::string tipo;
  // With no building open tipo stays empty, and the rows are read as non-tertiary, 7 entries each.
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Tipo edificio", tipo);
  c.terciario = tipo == "Terciario";
  c.conLetras = vista->Calificado();
  c.motivoSinLetras = vista->MotivoSinCalificacion();
  c.claseEmisiones = vista->totalEmisionesObjeto.clase;
  c.emisiones = vista->totalEmisionesObjeto.valor;
  c.filas = filasCalificacion(*vista, c.terciario);
  return c;
}
