// The record of the project's kept results, as the calculation holds it.
#include "app/RegistroProyecto.h"

#include <algorithm>
#include <utility>

namespace {

// A project never saved has no file its results could be matched with.
bool sinFichero(const std::string& ruta) { return ruta.empty() || ruta == "Defecto"; }

}  // namespace

void RegistroProyecto::ConoceLeido(const std::string& proyecto, const std::string& digesto,
                                   const std::string& sistemas, const std::string& digestoSistemas) {
  rutaLeida_ = proyecto;
  digestoLeido_ = digesto;
  ConoceSistemas(sistemas, digestoSistemas);
}

void RegistroProyecto::ConoceSistemas(const std::string& sistemas, const std::string& digesto) {
  rutaSistemasLeida_ = sistemas;
  digestoSistemasLeido_ = digesto;
}

void RegistroProyecto::Olvida() {
  conocido_.reset();
  resultado_ = ResultadoCalculo();
}

const sellocalculo::Registro* RegistroProyecto::Registro(const Rutas& r) const {
  if (!conocido_ || conocido_->ruta != r.sello) {
    Conocido leido;
    leido.ruta = r.sello;
    leido.hay = sellocalculo::Lee(r.sello, leido.registro);
    if (leido.hay) leido.registroMotor = sellocalculo::DigestoSiHay(r.registroMotor);
    conocido_ = std::move(leido);
  }
  return conocido_->hay ? &conocido_->registro : nullptr;
}

void RegistroProyecto::Conoce(const std::string& sello, const sellocalculo::Registro* escrito) {
  Conocido c;
  c.ruta = sello;
  c.hay = escrito != nullptr;
  if (escrito) {
    c.registro = *escrito;
    c.registroMotor = escrito->registro;
  }
  conocido_ = std::move(c);
}

bool RegistroProyecto::Propios(const Rutas& r) const {
  const sellocalculo::Registro* registro = Registro(r);
  if (!registro) return false;
  // The regional texts take no verdict from the run log: it does not bind their results.
  const std::string motor = r.regional ? std::string() : conocido_->registroMotor;
  if (!sellocalculo::Nombra(*registro, r.proyecto, motor)) return false;
  // Results of edits not saved are this session's, as long as the edits are unsaved (a
  // later edit withdraws the result's standing, and every reuse asks for no edit too).
  if (registro->contenido == sellocalculo::kSinGuardar) return sinFichero(r.proyecto) || r.sinGuardar;
  if (sinFichero(r.proyecto)) return false;
  // Made from the bytes of the project and its systems file as they were read or saved.
  const sellocalculo::Digestos leidos = rutaLeida_ == r.proyecto
                                            ? sellocalculo::Digestos{digestoLeido_, digestoSistemasLeido_}
                                            : sellocalculo::Actuales(r.proyecto, rutaSistemasLeida_);
  return !leidos.contenido.empty() && registro->contenido == leidos.contenido && registro->sistemas == leidos.sistemas;
}

bool RegistroProyecto::Sella(const Rutas& r, std::string* motivo) {
  const bool guardado = !sinFichero(r.proyecto) && !r.sinGuardar;
  // The bytes this calculation was made from: those read at the open or written by the
  // last save, whatever the files hold by now (a model that came from no read of this
  // file, the files as they are).
  sellocalculo::Digestos leidos{digestoLeido_, digestoSistemasLeido_};
  if (rutaLeida_ != r.proyecto) leidos = sellocalculo::Actuales(r.proyecto);
  if (!guardado) leidos.contenido = sellocalculo::kSinGuardar;
  sellocalculo::Registro escrito;
  const bool sellado = sellocalculo::Escribe(r.sello, r.proyecto, leidos, r.registroMotor, motivo, &escrito);
  Conoce(r.sello, sellado ? &escrito : nullptr);
  return sellado;
}

void RegistroProyecto::Borra(const Rutas& r) {
  sellocalculo::Borra(r.sello);
  Conoce(r.sello, nullptr);
}

bool RegistroProyecto::Anota(const Rutas& r, const std::string& clave, const std::string& valor) {
  // The record as held, with the line, written whole: the file is not read back for it.
  // A line it holds already as it is needs no writing.
  const sellocalculo::Registro* registro = Registro(r);
  if (!registro) return false;
  const bool tiene = std::any_of(registro->anotaciones.begin(), registro->anotaciones.end(),
                                 [&](const auto& a) { return a.first == clave && a.second == valor; });
  if (!tiene) {
    sellocalculo::Registro anotado = *registro;
    anotado.Anota(clave, valor);
    if (!sellocalculo::Guarda(r.sello, anotado)) return false;
    conocido_->registro = std::move(anotado);
  }
  resultado_.Anota(clave, valor);
  return true;
}

void RegistroProyecto::Renueva(const Rutas& r, bool vigente, const ResultadosTarvo* resultados,
                               VistaResultadosTB* vista) {
  resultado_ = ResultadoCalculo::DeRegistro(Registro(r), Propios(r), vigente);
  resultado_.PonCifras(ResultadoCalculo::CifrasDe(resultados, vista, vista && resultado_.Calificado()));
}
