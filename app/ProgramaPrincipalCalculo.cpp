// The calculation runs of the object and reference buildings: the descriptions written,
// the engine and the generator started in the executables folder with their tokens one
// by one, the exit codes told apart, and the results kept under the project's names
// with their integrity codes.
#include <filesystem>
#include <string>
#include <vector>

#include "app/CodigosResultados.h"
#include "app/MemoriaCalculo.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VistaRequerimientos.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/MensajesMotor.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "platform/Procesos.h"
#include "site/Ciudad.h"

namespace fs = std::filesystem;

namespace {

const char* const kMotor = "Zembra";
const char* const kGenerador = "Falmet";

// The existing file of that name in its folder, letter case aside; the name as given
// when there is none.
std::string existente(const std::string& ruta) {
  const std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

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

std::string valorEdificio(Edificio* edificio, const std::string& propiedad) {
  std::string v;
  if (edificio) edificio->DamePropiedad(propiedad, v);
  return v;
}

bool sinLocalidad(const std::string& localidad) { return localidad.empty() || localidad == "Ninguna"; }

}  // namespace

int ProgramaPrincipal::ArrancaHijo(const std::string& programa, const std::vector<std::string>& palabras,
                                   bool compruebaExiste, bool muestraSuError, const std::string& errores) {
  const std::string ruta = directorios->DameRutaEjecutables(programa);
  const std::string carpeta = directorios->DameRutaEjecutables("");
  for (const std::string& p : palabras)
    if (!palabraSegura(p)) {
      mensajes::muestra("El valor \"" + p + "\" no se puede pasar al cálculo (" + programa +
                            "): contiene blancos o separadores de carpeta.\n",
                        "Error", mensajes::Icono::Error);
      return kRechazado;
    }
  if (compruebaExiste && !existe(ruta)) {
    // Which program, and where it was looked for.
    error->Muestra(56, "CÁLCULO (" + programa + ", no está en " + carpeta + ")");
    return kRechazado;
  }
  std::string orden = programa;
  for (const std::string& p : palabras) orden += " " + p;
  Etapa(orden);
  // The engine's stop message reaches the user once: through MuestraErrorCalculo. The
  // child reads and writes in the project's own data and results folders.
  std::vector<std::string> entorno = directorios->DameEntornoProyecto();
  if (muestraSuError) entorno.push_back(mensajesmotor::kEntrada);
  if (!errores.empty()) return procesos::EjecutaYEsperaErrores(ruta, palabras, carpeta, entorno, errores);
  return procesos::EjecutaYEspera(ruta, palabras, carpeta, entorno);
}

void ProgramaPrincipal::MuestraFalloReferencia(const std::string& programa, const std::string& entrada, int codigo,
                                               const std::string& errores) {
  std::string dicho;
  ficheros::leeFichero(errores, dicho);
  dicho = texto1252::normalizaFinesDeLinea(dicho);
  while (!dicho.empty() && (dicho.back() == '\n' || dicho.back() == ' ')) dicho.pop_back();
  if (dicho.empty()) {
    error->MuestraErrorCalculo();
    return;
  }
  mensajes::muestra("No se ha podido calcular el edificio de referencia: " + programa + " sobre " + entrada +
                        (codigo == 0 ? " no ha escrito su resultado" : " ha terminado con el código " +
                                                                         std::to_string(codigo)) +
                        ".\n" + dicho + "\n",
                    "Error de cálculo", mensajes::Icono::Error);
}

void ProgramaPrincipal::HabilitaResultados(bool habilitado) {
  ventana_.PonHabilitado("btnResultados", habilitado);
  HabilitaInformes(habilitado);
}

void ProgramaPrincipal::HabilitaInformes(bool habilitado) {
  // The demand-limitation and certification reports print only the calculation (and its
  // rating) that stands for the project as it is.
  const unsigned char edicion = version->DameVersion();
  if (edicion == Version::Tarvo && !Resultado().Vigente()) habilitado = false;
  if (edicion == Version::Brimsel && !CalificacionVigente()) habilitado = false;
  if (edicion != 8) ventana_.PonHabilitado("btnPDF", habilitado);
  ventana_.PonHabilitado("btnGrabarDiscos", idioma->DameIdioma() == Idioma::Regional ? false : habilitado);
}

// What both engine runs of the building check and clear first: a locality, the climate
// file, and the results an earlier run left behind.
bool ProgramaPrincipal::PreparaEjecucionMotor(const std::string& clima) {
  if (sinLocalidad(valorEdificio(edificio, "Localidad"))) {
    error->Muestra(5, "");
    return false;
  }
  HabilitaResultados(false);
  // A locality the catalogue does not hold has no climate file to name.
  if (clima.empty()) {
    mensajes::muestra("La localidad \"" + texto1252::aUtf8(valorEdificio(edificio, "Localidad")) + "\" del proyecto " +
                          rutaProyecto + " no está en el catálogo de localidades: elija una del "
                          "catálogo en la descripción del proyecto.\n",
                      "Error", mensajes::Icono::Error);
    return false;
  }
  if (!existe(directorios->DameRutaMeteo(clima))) {
    error->Muestra(1, clima);
    return false;
  }
  borra(directorios->DameRutaResultadosProyecto("newbdl.res"));
  return true;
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

}  // namespace

const char* const kCalculoDetenido =
    "El cálculo se ha detenido: el edificio no cumple los requisitos mínimos de la lista "
    "\"Requerimientos mínimos\", y no se ha calculado el edificio de referencia ni la verificación.\n"
    "Corrija los elementos de la lista: la construcción de un elemento se cambia en su diálogo (en el "
    "árbol de la vista \"3D\", \"Editar\"), la que reciben los elementos nuevos de cada tipo en \"Opciones\", "
    "página \"Construcción\"; o marque en \"Opciones\" la casilla \"Continuar cálculos aunque no se "
    "cumplan los requisitos mínimos.\" y pulse \"Calcular\" de nuevo.";

// The project's results are replaced from here on: until the run has kept them all they
// belong to nothing, and no log of an earlier run may pass for this one's.
// A new object run also makes the kept reference stale: it is derived from the object.
void ProgramaPrincipal::EmpiezaEjecucion() {
  BorraSello();
  registroNoEscritoDicho_ = false;
  avisosDichos_.clear();
  borra(directorios->DameRutaTemporalProyecto("newbdl.log"));
  borra(directorios->DameRutaTemporalProyecto(nombreProyecto + ".log"));
  borra(directorios->DameRutaResultadosProyecto(nombreProyecto + ".log"));
  borra(directorios->DameRutaResultadosProyecto(nombreReferencia + ".res"));
  borra(directorios->DameRutaTemporalProyecto(nombreReferencia + "RCC.bin"));
  borra(directorios->DameRutaTemporalProyecto(nombreObjeto + "RCC.bin"));
}

bool ProgramaPrincipal::CalculaEdificioObjeto() {
  const unsigned char edicion = version->DameVersion();
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  EmpiezaEjecucion();
  // A description that could not be written (the writer said so) must not leave the
  // programs to run on the previous one.
  Etapa("entradas del motor y del generador");
  if (!CompruebaVidriosTrombe() || !CompruebaCondicionesEspacios(false)) return false;
  if (!EscribeBDL(directorios->DameRutaDatosProyecto("NewBDL.inp"), edicion)) return false;
  if (!cabeEnMemoria(directorios->DameRutaDatosProyecto("NewBDL.inp"))) return false;
  if (!FicheroLog::DameInstancia()->TodoCorrecto() && !modoLote) return false;
  if (!EscribeBDL2(directorios->DameRutaDatosProyecto("NewBDL.inp2"), edicion)) return false;
  const std::string clima = valorEdificio(edificio, "Meteorologico");
  if (!PreparaEjecucionMotor(clima)) return false;
  const std::string zona = valorEdificio(edificio, regional ? "Cod Zona" : "Zona");
  const int codigo = ArrancaHijo(
      kMotor, {"newBDL.inp", clima, zona, "rr", regional ? "Tablas(Kwelt).dat" : "Tablas(Plox).dat"}, true, true);
  if (codigo == 0) {
    if (!copia(directorios->DameRutaResultadosProyecto("newbdl.res"), directorios->DameRutaResultadosProyecto(nombreObjeto + ".res"))) {
      error->MuestraErrorCalculo();
      return false;
    }
    if (!codigosresultados::EscribeCodigo(nombreObjeto)) return false;
    bool referencia;
    if (regional) {
      referencia = CalculaEdificioReferenciaKwelt();
    } else {
      if (edicion == 4 || edicion == 9) {
        const std::string resumen = directorios->DameRutaTemporalProyecto("ResumenRCC.bin");
        if (!copia(resumen, directorios->DameRutaTemporalProyecto("ResumenRCC_O.bin")) ||
            !copia(resumen, directorios->DameRutaTemporalProyecto(nombreObjeto + "RCC.bin"))) {
          error->MuestraErrorCalculo();
          return false;
        }
      }
      referencia = CalculaEdificioReferencia();
    }
    if (!referencia) return false;
    HabilitaResultados(true);
    copia(directorios->DameRutaTemporalProyecto("newbdl.log"), directorios->DameRutaTemporalProyecto(nombreProyecto + ".log"));
    copia(directorios->DameRutaTemporalProyecto("error.log"), directorios->DameRutaResultadosProyecto(nombreProyecto + ".log"));
    SellaResultados();
    return true;
  }
  if (codigo == 2) {
    copia(directorios->DameRutaTemporalProyecto("newbdl.log"), directorios->DameRutaTemporalProyecto(nombreProyecto + ".log"));
    if (VentanaRequerimientos* requerimientos = subsistemas::DameVentanaRequerimientos())
      requerimientos->Muestra(nombreProyecto);
    else
      VentanaRequerimientosPrograma().Muestra(nombreProyecto);
    // The list alone does not say that nothing more was calculated, nor how to go on.
    mensajes::muestra(kCalculoDetenido, "Información", mensajes::Icono::Informacion);
    return false;
  }
  if (codigo == 3) error->MuestraErrorCalculo();
  return false;
}

bool ProgramaPrincipal::CalculaSoloEdificioObjeto() {
  const unsigned char edicion = version->DameVersion();
  EmpiezaEjecucion();
  Etapa("entradas del motor y del generador");
  if (!CompruebaVidriosTrombe() || !CompruebaCondicionesEspacios(false)) return false;
  if (!EscribeBDL(directorios->DameRutaDatosProyecto("NewBDL.inp"), edicion) ||
      !EscribeBDL2(directorios->DameRutaDatosProyecto("NewBDL.inp2"), edicion))
    return false;
  if (!cabeEnMemoria(directorios->DameRutaDatosProyecto("NewBDL.inp"))) return false;
  if (!FicheroLog::DameInstancia()->TodoCorrecto()) {
    error->Muestra(10, nombreProyecto);
    return false;
  }
  const std::string clima = valorEdificio(edificio, "Meteorologico");
  const std::string zona = valorEdificio(edificio, "Zona");
  if (!PreparaEjecucionMotor(clima)) return false;
  const bool regional = idioma->DameIdioma() == Idioma::Regional;
  const int codigo = ArrancaHijo(
      kMotor, {"newBDL.inp", clima, zona, "rr", regional ? "Tablas(Kwelt1).dat" : "Tablas(Plox).dat"}, true, true);
  if (codigo != 0) {
    if (codigo != kRechazado) error->MuestraErrorCalculo();
    return false;
  }
  const std::string resumen = directorios->DameRutaTemporalProyecto("ResumenRCC.bin");
  if (!copia(directorios->DameRutaResultadosProyecto("newbdl.res"), directorios->DameRutaResultadosProyecto(nombreObjeto + ".res")) ||
      !copia(resumen, directorios->DameRutaTemporalProyecto("ResumenRCC_O.bin")) ||
      !copia(resumen, directorios->DameRutaTemporalProyecto(nombreObjeto + "RCC.bin"))) {
    error->MuestraErrorCalculo();
    return false;
  }
  if (!codigosresultados::EscribeCodigo(nombreObjeto)) return false;
  copia(directorios->DameRutaTemporalProyecto("newbdl.log"), directorios->DameRutaTemporalProyecto(nombreProyecto + ".log"));
  copia(directorios->DameRutaTemporalProyecto("error.log"), directorios->DameRutaResultadosProyecto(nombreProyecto + ".log"));
  SellaResultados();
  return true;
}

bool ProgramaPrincipal::CorreReferencia(const std::string& zona, const std::string& tablas, bool regional) {
  // The generator must write the reference afresh: an earlier project's reference or
  // element table left in place would otherwise be calculated and rated.
  borra(directorios->DameRutaResultadosProyecto("NewBDLO.tbl"));
  borra(directorios->DameRutaDatosProyecto("newBDL.REF"));
  if (!copia(directorios->DameRutaResultadosProyecto("NewBDL.tbl"), directorios->DameRutaResultadosProyecto("NewBDLO.tbl"))) {
    error->MuestraErrorCalculo();
    return false;
  }
  const std::string clima = valorEdificio(edificio, "Meteorologico");
  if (sinLocalidad(clima)) {
    error->Muestra(5, "");
    return false;
  }
  // The reference runs keep what they say: the engine writes no error report for them.
  const std::string errores = directorios->DameRutaTemporalProyecto("referencia.err");
  borra(errores);
  const std::string entradaGenerador = regional ? "newbdl.inp2" : "newBDL.inp2";
  const int generador =
      ArrancaHijo(kGenerador, {entradaGenerador, "NewBDLO.tbl", "newBDL.REF", zona, tablas}, true, false, errores);
  if (generador == kRechazado) return false;
  if (generador != 0 || !existe(directorios->DameRutaDatosProyecto("newBDL.REF"))) {
    MuestraFalloReferencia(kGenerador, entradaGenerador, generador, errores);
    return false;
  }
  borra(directorios->DameRutaResultadosProyecto("newbdl.res"));
  const int motor = ArrancaHijo(kMotor, {"newBDL.ref", clima, zona, "rr", tablas}, false, true, errores);
  if (motor != 0) {
    if (motor != kRechazado) MuestraFalloReferencia(kMotor, "newBDL.REF", motor, errores);
    return false;
  }
  return true;
}

bool ProgramaPrincipal::CalculaEdificioReferencia() {
  BorraSello();
  if (!CorreReferencia(valorEdificio(edificio, "Zona"), "Tablas(Plox).dat", false)) return false;
  if (!copia(directorios->DameRutaTemporalProyecto("ResumenRCC.bin"), directorios->DameRutaTemporalProyecto(nombreReferencia + "RCC.bin")) ||
      !copia(directorios->DameRutaResultadosProyecto("newbdl.res"), directorios->DameRutaResultadosProyecto(nombreReferencia + ".res"))) {
    error->MuestraErrorCalculo();
    return false;
  }
  if (!codigosresultados::EscribeCodigo(nombreReferencia)) return false;
  SellaResultados();
  return true;
}

bool ProgramaPrincipal::CalculaEdificioReferenciaKwelt() {
  std::string codZona;
  Ciudad::DameInstancia()->DameValorCadena("Cod Zona", codZona);
  if (!CorreReferencia(codZona, "Tablas(Kwelt).dat", true)) return false;
  if (!copia(directorios->DameRutaResultadosProyecto("NewBDL.tbl"), directorios->DameRutaResultadosProyecto(nombreReferencia + ".tbl")) ||
      !copia(directorios->DameRutaResultadosProyecto("newbdl.res"), directorios->DameRutaResultadosProyecto(nombreReferencia + ".res"))) {
    error->MuestraErrorCalculo();
    return false;
  }
  // No code for the regional reference; one left by an earlier run must not judge it.
  return codigosresultados::EscribeCodigo(nombreReferencia, false);
}

void ProgramaPrincipal::mnuCalculoClick() {
  if (CalculaEdificioObjeto()) Cambios::DameInstancia()->PonIndicador("Calculado", true);
}

void ProgramaPrincipal::btnBrimselClick() {
  // Only a recorded absolute installation is started: never whatever lies in the
  // current folder or on the search path under that name.
  const std::string ruta = directorios->DameRutaInstalacionBrimsel("Brimsel.exe");
  if (!fs::path(ruta).is_absolute() || !procesos::Lanza(ruta, {}))
    mensajes::muestra("El programa Brimsel.exe no está instalado.\n", "Información", mensajes::Icono::Informacion);
}
