// The command line and the batch runs: a project opened from the command line, or
// opened, calculated without dialogs and summed up in a text file for the caller.
#include <concepts>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Mensajes.h"
#include "site/Ciudad.h"

namespace fs = std::filesystem;

namespace {

const char* const kCabeceraResumen = "Resumen Resultado Brimsel qyt";

void borra(const std::string& ruta) {
  std::error_code ec;
  const std::string encontrada = buscafichero::busca(ruta);
  fs::remove(encontrada.empty() ? ruta : encontrada, ec);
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
      CargaProyecto(comillas == 0 ? lineaComandos : a.at(0));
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
  try {
    abierto = CargaProyectoLote(proyecto, sistemas, resumen);
  } catch (const std::exception&) {
    mensajes::muestra("Error abriendo los ficheros de entrada", "Error", mensajes::Icono::Error);
  }
  // A project that was not read whole is never calculated: its summary would rate
  // whatever part of the building the reader had built.
  if (!abierto) resultadosValidos = false;
  if (abierto && conLocalidad) {
    std::vector<std::string> nombres;
    Ciudad::DameInstancia()->LlenaNombres(nombres);
    bool conocida = false;
    for (const std::string& n : nombres) conocida = conocida || n == localidad;
    if (!conocida) {
      // Another locality's climate must not be calculated under this one's name.
      mensajes::muestra("La localidad \"" + localidad + "\" no est\xC3\xA1 en el cat\xC3\xA1logo de localidades",
                        "Error", mensajes::Icono::Error);
      abierto = false;
      resultadosValidos = false;
    } else if (edificio) {
      edificio->PonPropiedad("Localidad", localidad);
    }
  }
  if (abierto) {
    try {
      CalculaCertificacionLote();
    } catch (const std::exception&) {
      mensajes::muestra("Error durante el calculo", "Error", mensajes::Icono::Error);
      resultadosValidos = false;
    }
  }
  resultadoLote = EscribeResumenLote(resumen) ? 0 : 1;
  CursorEspera(false);
}

bool ProgramaPrincipal::EscribeResumenLote(const std::string& ruta) {
  if (resultadosValidos && vistaResultadosTB_) {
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
  PreparaCalculo();
  borra(directorios->DameRutaResultados(nombreObjeto + ".res"));
  borra(directorios->DameRutaResultados(nombreReferencia + ".res"));
  borra(directorios->DameRutaTemporal(nombreProyecto + ".log"));
  borra(directorios->DameRutaResultados("newbdl.res"));
  RenuevaTemporal();
  LimpiaYMarcaReferencias();
  const unsigned char edicion = version->DameVersion();
  if (edicion == Version::Brimsel || edicion == Version::Preprocesador) {
    bool calificado = false;
    if (CalculaSiNecesario(nombreProyecto)) {
      CalculaCalificacion(nombreProyecto);
      calificado = resultadosValidos;
    }
    if (calificado) {
      ExportaResumenProyecto();
      ventana_.MuestraVentanaBlanca();
      ventana_.PonHabilitado("btnResultados", true);
      ventana_.PonHabilitado("btnPDF", true);
      Cambios::DameInstancia()->PonIndicador("Cambios Brimsel", false);
      Cambios::DameInstancia()->PonIndicador("Cambios", false);
    } else {
      // Results of an earlier calculation must not be summed up as this one's.
      resultadosValidos = false;
      ventana_.PonHabilitado("btnResultados", false);
      ventana_.PonHabilitado("btnPDF", false);
    }
  } else {
    // Only the certification editions calculate in a batch: the summary says "Error".
    resultadosValidos = false;
  }
  ventana_.PonPulsado("btnCalcular", false);
  CursorEspera(false);
}
