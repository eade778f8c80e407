// The engine's and the generator's runs of the object and reference buildings: the
// descriptions written, the engine and the generator started in the executables folder
// with their tokens one by one, the exit codes told apart, and the results kept under the
// project's names with their integrity codes.
#include "app/EjecucionMotor.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/CodigosResultados.h"
#include "app/MemoriaCalculo.h"
#include "app/Subsistemas.h"
#include "app/VistaRequerimientos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/MensajesMotor.h"
#include "core/Texto1252.h"
#include "core/TextoPropiedad.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"
#include "site/Ciudad.h"

namespace fs = std::filesystem;
using buscafichero::existente;

namespace {

const char* const kMotor = "Zembra";
const char* const kGenerador = "Falmet";

// Copies over the target. False when the source is missing or the copy fails; the
// target is then removed, so a failed copy never leaves the previous run's file under
// the new run's name.
bool copia(const std::string& origen, const std::string& destino) {
  std::error_code ec;
  const std::string o = existente(origen);
  const std::string d = existente(destino);
  if (fs::exists(o, ec) && fs::equivalent(o, d, ec)) return true;
  fs::remove(d, ec);
  // The project's own folder is made by its first kept result.
  fs::create_directories(fs::path(d).parent_path(), ec);
  return fs::copy_file(o, d, fs::copy_options::overwrite_existing, ec) && !ec;
}

void borra(const std::string& ruta) {
  std::error_code ec;
  fs::remove(existente(ruta), ec);
}

bool existe(const std::string& ruta) {
  std::error_code ec;
  return fs::is_regular_file(existente(ruta), ec);
}

// A value that becomes one token of a child's command line: the children split their
// line at blanks, so a value with a blank, or a path, would shift or redirect tokens.
bool palabraSegura(const std::string& valor) {
  if (valor.empty()) return false;
  for (char c : valor)
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '\\') return false;
  return valor != "." && valor != "..";
}

bool sinLocalidad(const std::string& localidad) { return localidad.empty() || localidad == "Ninguna"; }

}  // namespace

std::string EjecucionMotor::Valor(const std::string& propiedad) const { return TextoPropiedad(p_.edificio, propiedad); }

int EjecucionMotor::ArrancaHijo(const std::string& programa, const std::vector<std::string>& palabras,
                                bool compruebaExiste, bool muestraSuError, const std::string& errores) {
  Directorios* d = p_.directorios;
  const std::string ruta = d->DameRutaEjecutables(programa);
  const std::string carpeta = d->DameRutaEjecutables("");
  for (const std::string& p : palabras)
    if (!palabraSegura(p)) {
      mensajes::muestra("El valor \"" + p + "\" no se puede pasar al cálculo (" + programa +
                            "): contiene blancos o separadores de carpeta.\n",
                        "Error", mensajes::Icono::Error);
      return kRechazado;
    }
  if (compruebaExiste && !existe(ruta)) {
    // Which program, and where it was looked for.
    Error::DameInstancia()->Muestra(56, "CÁLCULO (" + programa + ", no está en " + carpeta + ")");
    return kRechazado;
  }
  std::string orden = programa;
  for (const std::string& p : palabras) orden += " " + p;
  Etapa(orden);
  // The engine's stop message reaches the user once: through MuestraErrorCalculo. The
  // child reads and writes in the project's own data and results folders.
  std::vector<std::string> entorno = d->DameEntornoProyecto();
  if (muestraSuError) entorno.push_back(mensajesmotor::kEntrada);
  if (!errores.empty()) return procesos::EjecutaYEsperaErrores(ruta, palabras, carpeta, entorno, errores);
  return procesos::EjecutaYEspera(ruta, palabras, carpeta, entorno);
}

void EjecucionMotor::MuestraFalloReferencia(const std::string& programa, const std::string& entrada, int codigo,
                                            const std::string& errores) {
  std::string dicho;
  ficheros::leeFichero(errores, dicho);
  dicho = texto1252::normalizaFinesDeLinea(dicho);
  while (!dicho.empty() && (dicho.back() == '\n' || dicho.back() == ' ')) dicho.pop_back();
  if (dicho.empty()) {
    Error::DameInstancia()->MuestraErrorCalculo(programa, "de referencia", codigo);
    return;
  }
  mensajes::muestra("No se ha podido calcular el edificio de referencia: " + programa + " sobre " + entrada +
                        (codigo == 0 ? " no ha escrito su resultado" : " ha terminado con el código " +
                                                                         std::to_string(codigo)) +
                        ".\n" + dicho + "\n",
                    "Error de cálculo", mensajes::Icono::Error);
}

// What both engine runs of the building check and clear first: a locality, the climate
// file, and the results an earlier run left behind. Past the locality the kept results
// stand for nothing until the run makes them again.
EjecucionMotor::Fin EjecucionMotor::Prepara(const std::string& clima) {
  if (sinLocalidad(Valor("Localidad"))) {
    Error::DameInstancia()->Muestra(5, "");
    return Fin::Rechazado;
  }
  // A locality the catalogue does not hold has no climate file to name.
  if (clima.empty()) {
    mensajes::muestra("La localidad \"" + texto1252::aUtf8(Valor("Localidad")) + "\" del proyecto " + p_.ruta +
                          " no está en el catálogo de localidades: elija una del "
                          "catálogo en la descripción del proyecto.\n",
                      "Error", mensajes::Icono::Error);
    return Fin::Fallido;
  }
  if (!existe(p_.directorios->DameRutaMeteo(clima))) {
    Error::DameInstancia()->Muestra(1, clima);
    return Fin::Fallido;
  }
  borra(p_.directorios->DameRutaResultadosProyecto("newbdl.res"));
  return Fin::Hecho;
}

namespace {

// A building the engine cannot hold is refused before it runs, not after minutes.
bool cabeEnMemoria(const std::string& entrada) {
  std::string texto;
  if (!ficheros::leeFichero(entrada, texto)) return true;  // the engine says what is wrong with it
  const std::string aviso = memoriacalculo::aviso(memoriacalculo::estima(texto), memoriacalculo::disponible());
  if (aviso.empty()) return true;
  mensajes::muestra(aviso, "Error", mensajes::Icono::Error);
  return false;
}

const char* const kCalculoDetenido =
    "El cálculo se ha detenido: el edificio no cumple los requisitos mínimos de la lista "
    "\"Requerimientos mínimos\", y no se ha calculado el edificio de referencia ni la verificación.\n"
    "Corrija los elementos de la lista: la construcción de un elemento se cambia en su diálogo (en el "
    "árbol de la vista \"3D\", \"Editar\"), la que reciben los elementos nuevos de cada tipo en \"Opciones\", "
    "página \"Construcción\"; o marque en \"Opciones\" la casilla \"Continuar cálculos aunque no se "
    "cumplan los requisitos mínimos.\" y pulse \"Calcular\" de nuevo.";

}  // namespace

// The project's results are replaced from here on: until the run has kept them all they
// belong to nothing, and no log of an earlier run may pass for this one's.
// A new object run also makes the kept reference stale: it is derived from the object.
void EjecucionMotor::Empieza() {
  if (pasos_.borraRegistro) pasos_.borraRegistro();
  Directorios* d = p_.directorios;
  borra(d->DameRutaTemporalProyecto("newbdl.log"));
  borra(d->DameRutaTemporalProyecto(p_.nombre + ".log"));
  borra(d->DameRutaResultadosProyecto(p_.nombre + ".log"));
  borra(d->DameRutaResultadosProyecto(p_.referencia + ".res"));
  borra(d->DameRutaTemporalProyecto(p_.referencia + "RCC.bin"));
  borra(d->DameRutaTemporalProyecto(p_.objeto + "RCC.bin"));
}

// The run logs kept with the results: the engine's own under the project's name, and its
// error report in the results folder.
void EjecucionMotor::GuardaRegistrosMotor() {
  Directorios* d = p_.directorios;
  copia(d->DameRutaTemporalProyecto("newbdl.log"), d->DameRutaTemporalProyecto(p_.nombre + ".log"));
  copia(d->DameRutaTemporalProyecto("error.log"), d->DameRutaResultadosProyecto(p_.nombre + ".log"));
}

bool EjecucionMotor::ReferenciaDelObjeto() {
  if (p_.regional) return ReferenciaRegional();
  if (p_.edicion == 4 || p_.edicion == 9) {
    const std::string resumen = p_.directorios->DameRutaTemporalProyecto("ResumenRCC.bin");
    if (!copia(resumen, p_.directorios->DameRutaTemporalProyecto("ResumenRCC_O.bin")) ||
        !copia(resumen, p_.directorios->DameRutaTemporalProyecto(p_.objeto + "RCC.bin"))) {
      Error::DameInstancia()->MuestraErrorCalculo();
      return false;
    }
  }
  return Referencia();
}

EjecucionMotor::Fin EjecucionMotor::Objeto() {
  Directorios* d = p_.directorios;
  Empieza();
  // A description that could not be written (the writer said so) must not leave the
  // programs to run on the previous one.
  Etapa("entradas del motor y del generador");
  const std::string entrada = d->DameRutaDatosProyecto("NewBDL.inp");
  if (!pasos_.compruebaEntradas() || !pasos_.escribeEntrada(entrada, false)) return Fin::Rechazado;
  if (!cabeEnMemoria(entrada)) return Fin::Rechazado;
  if (!FicheroLog::DameInstancia()->TodoCorrecto() && !p_.lote) return Fin::Rechazado;
  if (!pasos_.escribeEntrada(d->DameRutaDatosProyecto("NewBDL.inp2"), true)) return Fin::Rechazado;
  const std::string clima = Valor("Meteorologico");
  if (const Fin preparada = Prepara(clima); preparada != Fin::Hecho) return preparada;
  const std::string zona = Valor(p_.regional ? "Cod Zona" : "Zona");
  const int codigo = ArrancaHijo(
      kMotor, {"newBDL.inp", clima, zona, "rr", p_.regional ? "Tablas(Kwelt).dat" : "Tablas(Plox).dat"}, true, true);
  if (codigo == 0) {
    if (!copia(d->DameRutaResultadosProyecto("newbdl.res"), d->DameRutaResultadosProyecto(p_.objeto + ".res"))) {
      Error::DameInstancia()->MuestraErrorCalculo();
      return Fin::Fallido;
    }
    if (!codigosresultados::EscribeCodigo(p_.objeto) || !ReferenciaDelObjeto()) return Fin::Fallido;
    GuardaRegistrosMotor();
    if (pasos_.sellaRegistro) pasos_.sellaRegistro();
    return Fin::Hecho;
  }
  if (codigo == 2) {
    copia(d->DameRutaTemporalProyecto("newbdl.log"), d->DameRutaTemporalProyecto(p_.nombre + ".log"));
    if (VentanaRequerimientos* requerimientos = subsistemas::DameVentanaRequerimientos())
      requerimientos->Muestra(p_.nombre);
    else
      VentanaRequerimientosPrograma().Muestra(p_.nombre);
    // The list alone does not say that nothing more was calculated, nor how to go on.
    mensajes::muestra(kCalculoDetenido, "Información", mensajes::Icono::Informacion);
    return Fin::Fallido;
  }
  // Any other end is a failure the user is told of, with the engine's log or, without it,
  // how the engine ended.
  if (codigo != kRechazado) Error::DameInstancia()->MuestraErrorCalculo(kMotor, "objeto", codigo);
  return Fin::Fallido;
}

EjecucionMotor::Fin EjecucionMotor::SoloObjeto() {
  Directorios* d = p_.directorios;
  Empieza();
  Etapa("entradas del motor y del generador");
  const std::string entrada = d->DameRutaDatosProyecto("NewBDL.inp");
  if (!pasos_.compruebaEntradas()) return Fin::Rechazado;
  if (!pasos_.escribeEntrada(entrada, false) || !pasos_.escribeEntrada(d->DameRutaDatosProyecto("NewBDL.inp2"), true))
    return Fin::Rechazado;
  if (!cabeEnMemoria(entrada)) return Fin::Rechazado;
  if (!FicheroLog::DameInstancia()->TodoCorrecto()) {
    Error::DameInstancia()->Muestra(10, p_.nombre);
    return Fin::Rechazado;
  }
  const std::string clima = Valor("Meteorologico");
  const std::string zona = Valor("Zona");
  if (const Fin preparada = Prepara(clima); preparada != Fin::Hecho) return preparada;
  const int codigo = ArrancaHijo(
      kMotor, {"newBDL.inp", clima, zona, "rr", p_.regional ? "Tablas(Kwelt1).dat" : "Tablas(Plox).dat"}, true, true);
  if (codigo != 0) {
    if (codigo != kRechazado) Error::DameInstancia()->MuestraErrorCalculo(kMotor, "objeto", codigo);
    return Fin::Fallido;
  }
  const std::string resumen = d->DameRutaTemporalProyecto("ResumenRCC.bin");
  if (!copia(d->DameRutaResultadosProyecto("newbdl.res"), d->DameRutaResultadosProyecto(p_.objeto + ".res")) ||
      !copia(resumen, d->DameRutaTemporalProyecto("ResumenRCC_O.bin")) ||
      !copia(resumen, d->DameRutaTemporalProyecto(p_.objeto + "RCC.bin"))) {
    Error::DameInstancia()->MuestraErrorCalculo();
    return Fin::Fallido;
  }
  if (!codigosresultados::EscribeCodigo(p_.objeto)) return Fin::Fallido;
  GuardaRegistrosMotor();
  if (pasos_.sellaRegistro) pasos_.sellaRegistro();
  return Fin::Hecho;
}

bool EjecucionMotor::CorreReferencia(const std::string& zona, const std::string& tablas, bool regional) {
  Directorios* d = p_.directorios;
  // The generator must write the reference afresh: an earlier project's reference or
  // element table left in place would otherwise be calculated and rated.
  borra(d->DameRutaResultadosProyecto("NewBDLO.tbl"));
  borra(d->DameRutaDatosProyecto("newBDL.REF"));
  if (!copia(d->DameRutaResultadosProyecto("NewBDL.tbl"), d->DameRutaResultadosProyecto("NewBDLO.tbl"))) {
    Error::DameInstancia()->MuestraErrorCalculo();
    return false;
  }
  const std::string clima = Valor("Meteorologico");
  if (sinLocalidad(clima)) {
    Error::DameInstancia()->Muestra(5, "");
    return false;
  }
  // The reference runs keep what they say: the engine writes no error report for them.
  const std::string errores = d->DameRutaTemporalProyecto("referencia.err");
  borra(errores);
  const std::string entradaGenerador = regional ? "newbdl.inp2" : "newBDL.inp2";
  const int generador =
      ArrancaHijo(kGenerador, {entradaGenerador, "NewBDLO.tbl", "newBDL.REF", zona, tablas}, true, false, errores);
  if (generador == kRechazado) return false;
  if (generador != 0 || !existe(d->DameRutaDatosProyecto("newBDL.REF"))) {
    MuestraFalloReferencia(kGenerador, entradaGenerador, generador, errores);
    return false;
  }
  borra(d->DameRutaResultadosProyecto("newbdl.res"));
  const int motor = ArrancaHijo(kMotor, {"newBDL.ref", clima, zona, "rr", tablas}, false, true, errores);
  if (motor != 0) {
    if (motor != kRechazado) MuestraFalloReferencia(kMotor, "newBDL.REF", motor, errores);
    return false;
  }
  return true;
}

bool EjecucionMotor::Referencia() {
  Directorios* d = p_.directorios;
  if (pasos_.borraRegistro) pasos_.borraRegistro();
  if (!CorreReferencia(Valor("Zona"), "Tablas(Plox).dat", false)) return false;
  if (!copia(d->DameRutaTemporalProyecto("ResumenRCC.bin"), d->DameRutaTemporalProyecto(p_.referencia + "RCC.bin")) ||
      !copia(d->DameRutaResultadosProyecto("newbdl.res"), d->DameRutaResultadosProyecto(p_.referencia + ".res"))) {
    Error::DameInstancia()->MuestraErrorCalculo();
    return false;
  }
  if (!codigosresultados::EscribeCodigo(p_.referencia)) return false;
  if (pasos_.sellaRegistro) pasos_.sellaRegistro();
  return true;
}

bool EjecucionMotor::ReferenciaRegional() {
  Directorios* d = p_.directorios;
  std::string codZona;
  Ciudad::DameInstancia()->DameValorCadena("Cod Zona", codZona);
  if (!CorreReferencia(codZona, "Tablas(Kwelt).dat", true)) return false;
  if (!copia(d->DameRutaResultadosProyecto("NewBDL.tbl"), d->DameRutaResultadosProyecto(p_.referencia + ".tbl")) ||
      !copia(d->DameRutaResultadosProyecto("newbdl.res"), d->DameRutaResultadosProyecto(p_.referencia + ".res"))) {
    Error::DameInstancia()->MuestraErrorCalculo();
    return false;
  }
  // No code for the regional reference; one left by an earlier run must not judge it.
  return codigosresultados::EscribeCodigo(p_.referencia, false);
}
