// The command line and the batch runs: a project opened from the command line, or
// opened, calculated without dialogs and summed up in a text file for the caller.
#include <cctype>
#include <concepts>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CalculoProyecto.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "results/VistaResultadosTB.h"
#include "site/Ciudad.h"

namespace fs = std::filesystem;

namespace {

const char* const kCabeceraResumen = "Resumen Resultado Brimsel qyt";

// Why a batch run ended without results, for its caller on standard error (the summary
// file can only say "Error").
void avisaLoteSinResultados(const std::string& motivo) {
  std::fprintf(stderr, "Brimsel_Qyt: el cálculo por lotes no ha dado resultados: %s\n", motivo.c_str());
}

// A message box's sentence as the tail of that line.
std::string enMinuscula(std::string texto) {
  if (!texto.empty()) texto[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(texto[0])));
  return texto;
}

// The certification view writes the summary of valid results: 1 when it wrote it
// whole, 0 when it failed (it leaves the error form itself), -1 while the view cannot
// write one yet and the summary can only report the error.
template <class V>
int escribeResumenValido(V& vista, const std::string& ruta) {
  if constexpr (requires { { vista.EscribeResumen(ruta) } -> std::convertible_to<bool>; })
    return vista.EscribeResumen(ruta) ? 1 : 0;
  else
    return -1;
}

}  // namespace

const char* const ProgramaPrincipal::kUsoLineaComandos =
    "uso: Brimsel_Qyt [PROYECTO]\n"
    "     Brimsel_Qyt \"PROYECTO\" \"SISTEMAS.xml\" \"RESUMEN\"\n"
    "     Brimsel_Qyt \"PROYECTO\" \"SISTEMAS.xml\" \"LOCALIDAD\" \"RESUMEN\"\n"
    "     Brimsel_Qyt \"PROYECTO\" \"SISTEMAS.xml\" \"RESUMEN\" \"CUARTO\" \"QUINTO\"\n"
    "Con un argumento se abre el proyecto; con tres, cuatro o cinco se calcula su certificación "
    "sin diálogos y se escribe el resumen (con la localidad dada, si se da).\n"
    "Brimsel_Qyt --help muestra este texto.\n";

std::vector<std::string> ProgramaPrincipal::ArgumentosEntreComillas(const std::string& linea, int& comillas) {
  comillas = 0;
  for (char c : linea) comillas += c == '"';
  std::vector<std::string> argumentos;
  size_t p = 0;
  while (true) {
    const size_t abre = linea.find('"', p);
    if (abre == std::string::npos) break;
    const size_t cierra = linea.find('"', abre + 1);
    if (cierra == std::string::npos) break;
    argumentos.push_back(linea.substr(abre + 1, cierra - abre - 1));
    p = cierra + 1;
  }
  return argumentos;
}

void ProgramaPrincipal::ProcesaLineaComandos(const std::string& lineaComandos) {
  if (lineaComandos.empty()) return;
  int comillas = 0;
  const std::vector<std::string> a = ArgumentosEntreComillas(lineaComandos, comillas);
  switch (comillas) {
    case 0:
    case 2:
      CursorEspera(true);
      modoLote = false;
      {
        const std::string pedido = comillas == 0 ? lineaComandos : a.at(0);
        CargaProyecto(pedido);
        // A project that did not open (its message said why) is a failed start for a
        // caller without a display: exit code 1, never 0.
        std::error_code ec;
        if (!fs::equivalent(rutaProyecto, pedido, ec)) resultadoLote = 1;
      }
      CursorEspera(false);
      break;
    case 6:
      modoLote = true;
      CalculoLote(a.at(0), a.at(1), a.at(2));
      break;
    case 8:
      modoLote = true;
      CalculoLoteLocalidad(a.at(0), a.at(1), a.at(2), a.at(3));
      break;
    case 10:
      modoLote = true;
      CalculoLoteOpciones(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
      break;
    default:
      // No form of the command line: a caller that meant a batch is told how to call.
      std::fputs(ProgramaPrincipal::kUsoLineaComandos, stderr);
      resultadoLote = 2;
      break;
  }
}

void ProgramaPrincipal::CalculoLote(const std::string& proyecto, const std::string& sistemas,
                                    const std::string& resumen) {
  CalculoLoteLocalidad(proyecto, sistemas, std::string(), resumen, false);
}

void ProgramaPrincipal::CalculoLoteOpciones(const std::string& proyecto, const std::string& sistemas,
                                            const std::string& resumen, const std::string& /*cuarto*/,
                                            const std::string& /*quinto*/) {
  CalculoLote(proyecto, sistemas, resumen);
}

void ProgramaPrincipal::CalculoLoteLocalidad(const std::string& proyecto, const std::string& sistemas,
                                             const std::string& localidad, const std::string& resumen) {
  CalculoLoteLocalidad(proyecto, sistemas, localidad, resumen, true);
}

void ProgramaPrincipal::CalculoLoteLocalidad(const std::string& proyecto, const std::string& sistemas,
                                             const std::string& localidad, const std::string& resumen,
                                             bool conLocalidad) {
  CursorEspera(true);
  bool abierto = false;
  std::string motivo;
  motivoLote.clear();
  try {
    abierto = CargaProyectoLote(proyecto, sistemas, resumen);
  } catch (const std::exception& e) {
    mensajes::muestra("Error abriendo los ficheros de entrada", "Error", mensajes::Icono::Error);
    motivo = std::string("error abriendo los ficheros de entrada: ") + e.what();
  }
  // A project that was not read whole is never calculated: its summary would rate
  // whatever part of the building the reader had built.
  if (!abierto) {
    MarcaSinCalcular();
    // A systems path that is no file refuses the project it came with: it is the cause.
    if (motivo.empty()) motivo = enMinuscula(sistemasRechazados_);
    if (motivo.empty()) motivo = "no se ha podido leer el proyecto " + proyecto;
  }
  if (abierto && conLocalidad) {
    // "Avila", "avila" or "Ávila" (in the shell's UTF-8) all name the catalogue's "Ávila".
    Ciudad* catalogo = Ciudad::DameInstancia();
    const std::string enCatalogo = catalogo->NombreEnCatalogo(localidad);
    std::vector<std::string> nombres;
    catalogo->LlenaNombres(nombres);
    bool conocida = false;
    for (const std::string& n : nombres) conocida = conocida || n == enCatalogo;
    if (!conocida) {
      // Another locality's climate must not be calculated under this one's name.
      mensajes::muestra("La localidad \"" + localidad + "\" no está en el catálogo de localidades",
                        "Error", mensajes::Icono::Error);
      abierto = false;
      MarcaSinCalcular();
      motivo = "la localidad \"" + localidad + "\" no está en el catálogo de localidades";
    } else if (edificio) {
      edificio->PonPropiedad("Localidad", enCatalogo);
    }
  }
  const unsigned char edicion = version->DameVersion();
  const bool certifica = edicion == Version::Brimsel || edicion == Version::Preprocesador;
  // As the calculate button: a project is never rated without the systems file it was given.
  if (abierto && certifica && !CompruebaFicheroSistemas(sistemas, &motivo)) {
    abierto = false;
    MarcaSinCalcular();
    motivo = enMinuscula(motivo);
  }
  if (abierto) {
    const std::size_t dichos = mensajes::Mostrados();
    try {
      CalculaCertificacionLote();
      if (!certifica)
        motivo = "la línea de órdenes solo calcula la certificación, y la instalación "
                 "está en otra edición (--edicion 4, o EDICION = 4 en el config.ini del usuario, "
                 "para calcularla)";
      else if (!CalificacionVigente())
        motivo = MotivoCalculoLoteFallido(proyecto, dichos);
    } catch (const std::exception& e) {
      mensajes::muestra("Error durante el calculo", "Error", mensajes::Icono::Error);
      MarcaSinCalcular();
      motivo = std::string("error durante el cálculo: ") + e.what();
    }
  }
  resultadoLote = EscribeResumenLote(resumen) ? 0 : 1;
  // The summary holds every figure but no letter: the caller is told the rating was not made.
  if (resultadoLote == 0 && vistaResultadosTB_ && !vistaResultadosTB_->Calificado()) {
    resultadoLote = kLoteSinCalificacion;
    std::fprintf(stderr, "Brimsel_Qyt: el resumen tiene los valores sin calificación: %s\n",
                 vistaResultadosTB_->MotivoSinCalificacion().c_str());
  }
  if (resultadoLote != 0 && resultadoLote != kLoteSinCalificacion) {
    if (motivo.empty()) motivo = "no se puede escribir el resumen " + resumen;
    motivoLote = motivo;
    avisaLoteSinResultados(motivo);
  }
  CursorEspera(false);
}

std::string ProgramaPrincipal::MotivoCalculoLoteFallido(const std::string& proyecto, std::size_t mensajesAntes) const {
  const std::string calculo = "el cálculo del proyecto " + proyecto + " no ha terminado";
  if (!motivoCalificacionLote_.empty()) return calculo + ": " + motivoCalificacionLote_;
  if (mensajes::Mostrados() > mensajesAntes) return calculo + " (véanse los mensajes anteriores)";
  return calculo + ": la cadena de certificación no ha dado resultados sin decir en qué paso";
}

bool ProgramaPrincipal::EscribeResumenLote(const std::string& ruta) {
  if (CalificacionVigente()) {
    vistaResultadosTB_->Refresca();
    const int escrito = escribeResumenValido(*vistaResultadosTB_, ruta);
    if (escrito >= 0) return escrito == 1;
  }
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) return false;
  const std::string guiones(31, '-');
  std::fprintf(f, "%s\r\n%s\r\n%s\r\nError\r\n", kCabeceraResumen, guiones.c_str(), guiones.c_str());
  std::fclose(f);
  return false;
}

void ProgramaPrincipal::CalculaCertificacionLote() {
  ventana_.ProcesaMensajes();
  LevantaBotones();
  CursorEspera(true);
  CalculoProyecto calculo(*this);
  const unsigned char edicion = version->DameVersion();
  if (!calculo.Empieza(CalculoProyecto::Arranque::DeNuevo)) {
    MarcaSinCalcular();
  } else if (edicion != Version::Brimsel && edicion != Version::Preprocesador) {
    // Only the certification editions calculate in a batch: the summary says "Error".
    MarcaSinCalcular();
  } else if (calculo.Certificacion(CalculoProyecto::Arranque::DeNuevo) == CalculoProyecto::Fin::Calificado) {
    ventana_.MuestraVentanaBlanca();
    ventana_.PonHabilitado("btnResultados", true);
  } else {
    // Results of an earlier calculation must not be summed up as this one's.
    MarcaSinCalcular();
    ventana_.PonHabilitado("btnResultados", false);
    ventana_.PonHabilitado("btnPDF", false);
  }
  ventana_.PonPulsado("btnCalcular", false);
  CursorEspera(false);
}
