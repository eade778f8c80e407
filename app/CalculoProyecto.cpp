// The calculation of a project from its check to its record, as the button, the batch
// runs and the headless driver run it.
#include "app/CalculoProyecto.h"

#include <filesystem>
#include <string>

#include "app/CalificacionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/SelloCalculo.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "results/ResultadosTarvo.h"

namespace fs = std::filesystem;

namespace {

bool existe(const std::string& ruta) {
  std::error_code ec;
  const std::string encontrada = buscafichero::busca(ruta);
  return !encontrada.empty() && fs::is_regular_file(encontrada, ec);
}

void borra(const std::string& ruta) {
  std::error_code ec;
  fs::remove(buscafichero::existente(ruta), ec);
}

// The directory part of a path with its separator; "" when it has none.
std::string directorioDe(const std::string& ruta) {
  const size_t p = ruta.find_last_of("/\\");
  return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

// The record's line naming the chain whose engine runs it keeps.
const char* const kCadena = "CADENA";
const char* const kCadenaCertificacion = "CERTIFICACION";

}  // namespace

CalculoProyecto::CalculoProyecto(Programa& programa) : p_(programa) {}

CalculoProyecto::~CalculoProyecto() = default;

bool CalculoProyecto::Abre(const std::string& ruta) {
  p_.CargaProyecto(ruta);
  return p_.ProyectoAbierto().ruta == ruta;
}

bool CalculoProyecto::Empieza(Arranque arranque) {
  // Held until the results are loaded; another program calculating this project refuses
  // this calculation before any file is touched.
  const Abierto a = p_.ProyectoAbierto();
  cerrojo_.emplace(a.directorios->DameProyecto());
  if (!cerrojo_->Tomado()) {
    mensajes::muestra(cerrojo_->Motivo(), "Información", mensajes::Icono::Aviso);
    return false;
  }
  p_.PreparaCalculo();
  Directorios* d = a.directorios;
  if (arranque == Arranque::DeNuevo) BorraResultados();
  // The certification chain keeps the run log with the results it reuses, and deletes it
  // with them when it runs the engine.
  if (arranque == Arranque::DeNuevo || a.edicion != Version::Brimsel)
    borra(d->DameRutaTemporalProyecto(a.nombre + ".log"));
  borra(d->DameRutaResultadosProyecto("newbdl.res"));
  p_.RenuevaTemporal();
  p_.LimpiaYMarcaReferencias();
  p_.PonMotivoCalificacionLote({});
  return true;
}

void CalculoProyecto::BorraResultados() {
  p_.BorraSello();
  const Abierto a = p_.ProyectoAbierto();
  borra(a.directorios->DameRutaResultadosProyecto(a.objeto + ".res"));
  borra(a.directorios->DameRutaResultadosProyecto(a.referencia + ".res"));
}

void CalculoProyecto::SueltaCerrojo() { cerrojo_.reset(); }

CalculoProyecto::Fin CalculoProyecto::Certificacion(Arranque arranque) {
  if (arranque == Arranque::Reutiliza && (!p_.CompruebaInstalacionCalculo() || !p_.CompruebaFicheroSistemas({}, nullptr)))
    return Fin::Rechazado;
  if (!CalculaSiNecesario(p_.ProyectoAbierto().nombre)) {
    p_.RenuevaResultado(false);
    return Fin::Fallido;
  }
  const bool calificado = Califica();
  if (arranque == Arranque::Reutiliza || calificado) p_.ExportaResumenProyecto();
  // The button's record stands rated or not: its demands and verdict are the project's,
  // its rating only when the record says so. A batch's stands only rated, its summary
  // giving nothing else; its demands and verdict are the result all the same.
  if (calificado || arranque == Arranque::Reutiliza) {
    Registra(calificado);
  } else {
    p_.RenuevaResultado(false);
  }
  return calificado ? Fin::Calificado : Fin::Calculado;
}

CalculoProyecto::Fin CalculoProyecto::Cumplimiento() {
  BorraResultados();
  const Fin fin = CalculaCumplimiento();
  if (fin == Fin::Calculado)
    p_.MarcaCalculado();
  else
    p_.RenuevaResultado(false);
  return fin;
}

CalculoProyecto::Fin CalculoProyecto::DemandaYCargas() {
  BorraResultados();
  if (!p_.ProyectoAbierto().edificio || !p_.CalculaDemanda() || !p_.CalculaCargasPunta()) return Fin::Fallido;
  // The demand and peak-load edition keeps no record of its runs: the change tracker says.
  Cambios::DameInstancia()->PonIndicador("Calculado", true);
  return Fin::Calculado;
}

void CalculoProyecto::Preprocesador(bool base, bool capacidades) {
  const Programa::Lote lote = p_.ProyectosLote();
  if (base || capacidades) p_.OlvidaProyectosLote();
  if (base) p_.CalculaProyectoLote("Proyecto base", lote.base, lote.comparacionBase);
  if (capacidades)
    p_.CalculaProyectoLote("Proyecto con capacidades adicionales", lote.capacidades, lote.comparacionCapacidades);
}

CalculoProyecto::Fin CalculoProyecto::CalculaCumplimiento() {
  const unsigned char lengua = p_.ProyectoAbierto().idioma;
  // The English texts define no calculation for these editions.
  if (lengua == Idioma::Ingles) return Fin::Rechazado;
  if (lengua == Idioma::Espanol && !p_.CompruebaInstalacionCalculo()) return Fin::Rechazado;
  // A failed run leaves no result to report or rate (the caller withdraws it).
  if (!p_.CalculaEdificioObjeto()) return Fin::Fallido;
  // Results that do not verify stand for nothing: the commands stay disabled.
  if (!p_.CargaResultadosTarvo()) return Fin::SinResultados;
  AnotaVeredicto(p_);
  return Fin::Calculado;
}

// ---------------------------------------------------------------- certification chain

bool CalculoProyecto::CalculaSiNecesario(const std::string& nombre) {
  sistemas_ = subsistemas::DameControladorSistemas();
  edificio_ = p_.ProyectoAbierto().edificio;
  if (!sistemas_ || !edificio_) {
    mensajes::AvisaNoDisponible("El cálculo de los sistemas");
    return false;
  }
  sistemas_->AsignaSistemasAZonas();
  std::string tipo;
  edificio_->DamePropiedad("Tipo edificio", tipo);
  residencial_ = tipo != "Terciario";
  if (!CompruebaSistemas(nombre)) return Termina(false);
  ExaminaGuardados(nombre);
  if (!CalculaDemandasObjeto(nombre) || !SimulaSistemasObjeto(nombre)) return Termina(false);
  if (!residencial_ && !CalculaReferenciaTerciario(nombre)) return Termina(false);
  p_.AnotaRegistro(kCadena, kCadenaCertificacion);
  return Termina(true);
}

bool CalculoProyecto::CompruebaSistemas(const std::string& nombre) {
  return (!residencial_ || sistemas_->CompruebaSistemaACS()) && sistemas_->CompruebaAmbitoSistemas() &&
         sistemas_->CompruebaZonasAtendidas() && sistemas_->CompruebaDocumentoSimulador(nombre, *edificio_);
}

void CalculoProyecto::ExaminaGuardados(const std::string& nombre) {
  const Abierto a = p_.ProyectoAbierto();
  Directorios* d = a.directorios;
  zonasObjeto_ = existe(d->DameRutaTemporalProyecto(nombre + "ORCC.bin"));
  zonasReferencia_ = existe(d->DameRutaTemporalProyecto(nombre + "RRCC.bin"));
  // A record whose run log declared no verdict is no result: the engine runs again.
  // A demand run's record stands for no certification: its zone files are not the
  // simulator's input.
  auto conVeredicto = [this] {
    const sellocalculo::Registro* registro = p_.RegistroCalculo();
    return registro && registro->requisitos != registromotor::Veredicto::Ninguno &&
           registro->Anotacion(kCadena) == kCadenaCertificacion;
  };
  // Kept results count only when their record says they are this project's as it is now,
  // and the run log that gives the verdict is there with them, as recorded.
  const bool alDia = p_.ResultadosPropios() && existe(d->DameRutaResultadosProyecto(a.objeto + ".res")) &&
                     existe(d->DameRutaResultadosProyecto(a.referencia + ".res")) &&
                     existe(d->DameRutaTemporalProyecto(nombre + ".log")) && conVeredicto();
  caducado_ = !alDia || Cambios::DameInstancia()->DameIndicador("Cambios");
}

// The engine's runs the object building needs, then its results: a house's object and
// reference together, a tertiary building's object alone.
bool CalculoProyecto::CalculaDemandasObjeto(const std::string& nombre) {
  Directorios* d = p_.ProyectoAbierto().directorios;
  const std::string informeObjeto = d->DameRutaResultadosProyecto(nombre + "Obj.res");
  if (residencial_) {
    if (!zonasObjeto_ || !zonasReferencia_ || caducado_) {
      borra(informeObjeto);
      borra(d->DameRutaResultadosProyecto(nombre + "Ref.res"));
      if (!p_.CalculaEdificioObjeto()) return false;
    }
    p_.CargaResultadosTarvo();
    AnotaVeredicto(p_);
  } else {
    if (!zonasObjeto_ || caducado_) {
      borra(informeObjeto);
      if (!p_.CalculaSoloEdificioObjeto()) return false;
    }
    p_.CargaResultadosObjetoTarvo();
  }
  return true;
}

bool CalculoProyecto::SimulaSistemasObjeto(const std::string& nombre) {
  if (residencial_) sistemas_->CreaSistemasAutomaticos(p_.DameResultadosTarvo());
  const std::string directorio = directorioDe(p_.ProyectoAbierto().ruta);
  p_.PonDirectorioProyecto(directorio);
  return sistemas_->EscribeEntradaSimulador(nombre, *edificio_, 0, directorio);
}

// A tertiary building is rated against its reference: without the reference's engine run
// or systems simulation (each has told the user why) nothing is rated.
bool CalculoProyecto::CalculaReferenciaTerciario(const std::string& nombre) {
  if (!zonasReferencia_ || caducado_) {
    borra(p_.ProyectoAbierto().directorios->DameRutaResultadosProyecto(nombre + "Ref.res"));
    if (!p_.CalculaEdificioReferencia()) return false;
  }
  p_.CargaResultadosReferenciaTarvo();
  AnotaVeredicto(p_);
  sistemas_->CreaSistemasReferencia();
  return sistemas_->EscribeEntradaSimuladorReferencia(nombre, *edificio_, 0);
}

void CalculoProyecto::AnotaVeredicto(Programa& programa) {
  ResultadosTarvo* resultados = programa.DameResultadosTarvo();
  // The regional texts' verdict is the demands' alone: their run log binds nothing.
  const bool regional = programa.ProyectoAbierto().idioma == Idioma::Regional;
  const sellocalculo::Registro* registro = programa.RegistroCalculo();
  if (!resultados || !programa.ResultadosPropios() || !registro ||
      (!regional && registro->requisitos == registromotor::Veredicto::Ninguno))
    return;
  // The run log can only turn a pass of the demands into a fail.
  ListaCadenas valores;
  const bool cumple =
      resultados->FormateaValorEdificio(valores) && (regional || registro->requisitos == registromotor::Veredicto::Cumple);
  programa.AnotaRegistro("VEREDICTO", cumple ? "CUMPLE" : "NO CUMPLE");
}

bool CalculoProyecto::Termina(bool objeto) {
  sistemas_->RestauraTrasCalculo();
  return objeto;
}

bool CalculoProyecto::Califica() {
  const bool calificado = p_.CalculaCalificacion(p_.ProyectoAbierto().nombre);
  // The rating says nothing of a simulator report it could not read.
  if (!calificado) p_.PonMotivoCalificacionLote(p_.Calificacion().MotivoSinResultados());
  return calificado;
}

// The calculation stands for the project; rated, nothing is stale until the next edit.
void CalculoProyecto::Registra(bool calificado) {
  if (calificado) {
    // The rating's figures as every output gives them, before the result takes them.
    p_.Calificacion().Completa();
    Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false);
    Cambios::DameInstancia()->PonIndicador("Cambios", false);
  }
  p_.MarcaCalculado();
}
