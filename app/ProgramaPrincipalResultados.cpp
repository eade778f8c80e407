// Loading the kept results of the object and reference buildings, verifying that they
// belong to the current description, and rating the building.
#include <string>
#include <vector>

#include "app/CalificacionProyecto.h"
#include "app/CargaResultados.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/Mensajes.h"

// Packs the session's state into parameter sets for two workers made anew on each call, one that
// loads the kept results and one that rates the building. The load methods turn the worker's
// outcome into window state through EstadoResultados. The rating works on the demands held in
// resultadosTarvo_, so a load or calculation has to come before it. Its outcome is noted in the
// project's record only when the results are the project's own.
CargaResultados ProgramaPrincipal::Carga() {
  CargaResultados::Proyecto p;
  p.fabrica = subsistemas::DameFabricaResultados();
  p.directorios = directorios;
  p.nombre = nombreProyecto;
  p.objeto = nombreObjeto;
  p.referencia = nombreReferencia;
  p.edicion = version->DameVersion();
  p.regional = idioma->DameIdioma() == Idioma::Regional;
  p.propios = ResultadosPropios();
  p.registroMotor = RutaRegistroMotor();
  p.callaRegistro = abriendoLote_;
  return CargaResultados(std::move(p), {resultadosTarvo_, vistaResultadosTarvo_, registroAvisado_});
}

// The state after a load: the result commands follow it.
bool ProgramaPrincipal::EstadoResultados(bool leidos) {
  if (leidos) {
    ventana_.MuestraVentanaBlanca();
    HabilitaResultados(true);
    Cambios::DameInstancia()->PonIndicador("Calculado", true);
  } else {
    // A failed load disables the result commands but leaves the "Calculado" indicator as it was.
    HabilitaResultados(false);
  }
  return leidos;
}

bool ProgramaPrincipal::CargaResultadosTarvo() {
  Etapa("resultados y cumplimiento");
  CursorEspera(true);
  // Emptied before the load, so that a load that fails does not leave the rows of earlier results
  // on show.
  ventana_.VaciaArbol("tvResultadosTarvo");
  const CargaResultados::Carga carga = Carga().Ambos();
  // Results read in an edition without codes change no command.
  if (carga != CargaResultados::Carga::Leidos) EstadoResultados(carga == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  // Wider than the test above: Leidos counts as success for the caller although it leaves the
  // commands alone. Only NoValidos returns false.
  return carga != CargaResultados::Carga::NoValidos;
}

bool ProgramaPrincipal::CargaResultadosObjetoTarvo() {
  CursorEspera(true);
  ventana_.VaciaArbol("tvResultadosTarvo");
  // Stricter than CargaResultadosTarvo: here Leidos counts as a failure and disables the commands.
  const bool validos = EstadoResultados(Carga().Objeto() == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  return validos;
}

bool ProgramaPrincipal::CargaResultadosReferenciaTarvo() {
  CursorEspera(true);
  // The tree is not emptied here, so whatever it already shows stays.
  const bool validos = EstadoResultados(Carga().Referencia() == CargaResultados::Carga::Verificados);
  CursorEspera(false);
  return validos;
}

CalificacionProyecto ProgramaPrincipal::Calificacion() {
  CalificacionProyecto::Proyecto p;
  p.fabrica = subsistemas::DameFabricaResultados();
  p.edificio = edificio;
  // A borrowed pointer, null when no results are held; resultadosTarvo_ keeps ownership and must
  // outlive the returned object.
  p.demandas = resultadosTarvo_.get();
  p.propios = ResultadosPropios();
  p.sello = RutaSello();
  return CalificacionProyecto(std::move(p), {vistaResultadosTB_, avisosDichos_});
}

bool ProgramaPrincipal::CalculaCalificacion(const std::string& nombre) {
  // Kept in a variable because Anotacion has to be asked of the same object that did the rating,
  // and after it.
  CalificacionProyecto calificacion = Calificacion();
  const bool calificado = calificacion.Califica(nombre);
  // Only the record of the very results rated.
  if (ResultadosPropios()) AnotaRegistro("CALIFICACION", calificacion.Anotacion(calificado));
  return calificado;
}
