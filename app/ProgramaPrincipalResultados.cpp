// Loading the kept results of the object and reference buildings, verifying that they
// belong to the current description, and rating the building.
#include <filesystem>
#include <string>
#include <vector>

#include "app/CodigosResultados.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"

namespace {

bool existeResultado(const std::string& nombre) {
  return !buscafichero::busca(Directorios::DameInstancia()->DameRutaResultadosProyecto(nombre + ".res")).empty();
}

}  // namespace

void ProgramaPrincipal::CreaResultados() {
  ventana_.VaciaArbol("tvResultadosTarvo");
  vistaResultadosTarvo_.reset();
  resultadosTarvo_.reset();
  if (FabricaResultados* fabrica = subsistemas::DameFabricaResultados()) {
    resultadosTarvo_ = fabrica->CreaResultadosTarvo();
    if (resultadosTarvo_) vistaResultadosTarvo_ = fabrica->CreaVistaResultadosTarvo(*resultadosTarvo_);
  }
}

// The state after a load: the result commands follow it.
bool ProgramaPrincipal::EstadoResultados(bool leidos) {
  if (leidos) {
    ventana_.MuestraVentanaBlanca();
    HabilitaResultados(true);
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
  } else {
    HabilitaResultados(false);
  }
  return leidos;
}

bool ProgramaPrincipal::CargaResultadosTarvo() {
  Etapa("resultados y cumplimiento");
  CursorEspera(true);
  CreaResultados();
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  bool leidos = false;
  // The results are read without a view too; a view, when there is one, shows them.
  // Results whose stamp is not this project's as it is now are not there.
  if (resultadosTarvo_ && ResultadosPropios() && existeResultado(nombreObjeto) && existeResultado(nombreReferencia)) {
    std::vector<std::string> lista1, lista2;
    leidos = resultadosTarvo_->LeeResultados(nombreObjeto, nombreReferencia, nombreProyecto);
    if (AccesoVistaResultadosTarvo* vista = vistaResultadosTarvo_.get()) {
      if (LeeRegistroCumplimiento(lista1, lista2)) {
        if (regional)
          vista->RellenaTablaEspaciosB(lista1, lista2);
        else
          vista->RellenaTablaEspacios(lista1, lista2);
      } else if (regional) {
        vista->OcultaGraficosEspacio();
      } else {
        vista->OcultaGraficos();
      }
    }
  }
  const unsigned char edicion = version->DameVersion();
  // Every results file that carries a code file is verified, in every edition; the other
  // editions' reads change neither the commands nor anything else.
  const bool verificadas = edicion == 0 || edicion == 4 || edicion == 8 || edicion == 9;
  bool validos = leidos;
  if (leidos && verificadas) {
    validos = EstadoResultados(codigosresultados::ResultadosValidos(nombreObjeto, nombreReferencia));
  } else if (!leidos) {
    EstadoResultados(false);
  }
  CursorEspera(false);
  return validos;
}

bool ProgramaPrincipal::CargaResultadosObjetoTarvo() {
  CursorEspera(true);
  CreaResultados();
  bool leidos = false;
  if (resultadosTarvo_ && ResultadosPropios() && existeResultado(nombreObjeto)) {
    std::vector<std::string> lista1, lista2;
    leidos = resultadosTarvo_->LeeResultadosObjeto(nombreObjeto, nombreProyecto);
    if (vistaResultadosTarvo_ && LeeRegistroCumplimiento(lista1, lista2))
      vistaResultadosTarvo_->RellenaTablaEspacios(lista1, lista2);
    if (leidos && !codigosresultados::Verifica(nombreObjeto, false)) leidos = false;
  }
  const bool validos = EstadoResultados(leidos);
  CursorEspera(false);
  return validos;
}

bool ProgramaPrincipal::CargaResultadosReferenciaTarvo() {
  CursorEspera(true);
  bool leidos = false;
  if (resultadosTarvo_ && ResultadosPropios() && existeResultado(nombreReferencia)) {
    std::vector<std::string> lista1, lista2;
    leidos = resultadosTarvo_->LeeResultadosReferencia(nombreReferencia, nombreProyecto);
    if (vistaResultadosTarvo_ && LeeRegistroCumplimiento(lista1, lista2))
      vistaResultadosTarvo_->RellenaTablaEspacios(lista1, lista2);
    if (leidos && !codigosresultados::Verifica(nombreReferencia, false)) leidos = false;
  }
  const bool validos = EstadoResultados(leidos);
  CursorEspera(false);
  return validos;
}

bool ProgramaPrincipal::LeeRegistroCumplimiento(std::vector<std::string>& lista1, std::vector<std::string>& lista2) {
  AccesoVistaResultadosTarvo* vista = vistaResultadosTarvo_.get();
  if (!vista) return false;
  // A missing log is said once: the loads of one calculation or open read it up to
  // three times, and the report refuses without it on its own.
  const std::string ruta = directorios->DameRutaTemporalProyecto(nombreProyecto + ".log");
  std::error_code ec;
  const bool hay = std::filesystem::exists(ruta, ec);
  const bool avisa = !abriendoLote_ && (hay || registroAvisado_ != ruta);
  registroAvisado_ = hay ? std::string() : ruta;
  return vista->LeeCumplimiento(nombreProyecto, lista1, lista2, avisa);
}

void ProgramaPrincipal::AvisaCalificacion() {
  // The open rates the kept results and the calculation rates them again when it reuses
  // them: what they leave unmet is said once.
  for (const std::string& aviso : vistaResultadosTB_->AvisosNoCubierta())
    if (avisosDichos_.insert(RutaSello() + "\n" + aviso).second) mensajes::muestra(aviso, "Aviso", mensajes::Icono::Aviso);
}

bool ProgramaPrincipal::CalculaCalificacion(const std::string& nombre) {
  std::string tipo;
  if (edificio) edificio->DamePropiedad("Tipo edificio", tipo);
  vistaResultadosTB_.reset();
  bool calificado = false;
  if (FabricaResultados* fabrica = subsistemas::DameFabricaResultados()) {
    vistaResultadosTB_ = fabrica->CreaVistaResultadosTB();
    // The simulator's reports are rated only with the results they were computed from.
    if (vistaResultadosTB_ && ResultadosPropios()) {
      vistaResultadosTB_->PonResultadosDemanda(resultadosTarvo_.get());
      calificado = tipo != "Terciario" ? vistaResultadosTB_->CalculaResidencial(nombre)
                                       : vistaResultadosTB_->CalculaTerciario(nombre);
    }
  }
  if (calificado) AvisaCalificacion();
  AnotaCalificacion(calificado);
  return calificado;
}
