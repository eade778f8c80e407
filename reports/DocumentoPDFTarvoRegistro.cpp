// The chapters read back from the engine's run log: the elements failing a minimum
// requirement, and the regional conformity tables of opaque and glazed closures.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/MedidasPagina.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/PDF.h"

using medidas::cm;
using medidas::M;

namespace {

std::string fijo(double v, int decimales) { return ConfiguracionRegional::RealATextoFijo(v, decimales); }

// A value that does not apply (0) prints as a hyphen between two blanks.
std::string valorOGuion(double v, int decimales, const std::string& unidad = {}) {
  // The test is on the exact value before rounding: 0 gives the hyphen without unit, while 0.004
  // still goes through fijo and keeps its unit.
  return v == 0 ? std::string(" - ") : fijo(v, decimales) + unidad;
}

bool legible(const std::string& ruta) {
  std::error_code ec;
  // Checked before opening because on some systems a folder can be opened as a stream. The
  // error_code keeps a failed query from throwing.
  if (!std::filesystem::is_regular_file(ruta, ec)) return false;
  std::ifstream f(ruta, std::ios::binary);
  return static_cast<bool>(f);
}

}  // namespace

// Reads records of the form "element": value, "key" by eating the text from the front. From
// "Muro1": 0.5, "PERMEABILIDAD" it takes Muro1, then " 0.5" with its blank, then the key. It
// returns false only if the file cannot be opened; a log without records gives true and adds
// nothing.
bool DocumentoPDFTarvo::LeeRequerimientos(const std::string& ruta, ListaCadenas& elementos, ListaCadenas& claves,
                                          ListaCadenas& valores) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  std::ostringstream todo;
  todo << f.rdbuf();
  // The engine writes its log in Windows-1252: the keys match once it is decoded.
  std::string texto = texto1252::aUtf8(todo.str());
  // Whatever follows the last quote cannot hold a full record and is dropped. With no quote at all
  // the text becomes empty and the loop does not run.
  const size_t ultima = texto.rfind('"');
  texto = ultima == std::string::npos ? std::string() : texto.substr(0, ultima + 1);
  while (!texto.empty()) {
    // Each pass expects the opening quote of an element at the front and removes it; the end of
    // the loop restores this by skipping to the next quote.
    texto.erase(0, 1);
    const size_t finElemento = texto.find('"');
    if (finElemento == std::string::npos) break;
    const std::string elemento = texto.substr(0, finElemento);
    texto.erase(0, finElemento + 1);
    const size_t coma = texto.find(',');
    const size_t dosPuntos = texto.find(':');
    const size_t desde = dosPuntos == std::string::npos ? 0 : dosPuntos + 1;
    // The value is what lies between colon and comma. A missing comma, or one before the colon,
    // gives an empty value; the test also keeps coma - desde from wrapping round, as both are
    // unsigned.
    const std::string valor = coma == std::string::npos || coma < desde ? std::string() : texto.substr(desde, coma - desde);
    const size_t abreClave = texto.find('"');
    // A record cut short ends the reading here, before anything of it is stored; the records
    // already read are kept.
    if (abreClave == std::string::npos) break;
    texto.erase(0, abreClave + 1);
    const size_t cierraClave = texto.find('"');
    if (cierraClave == std::string::npos) break;
    const std::string clave = texto.substr(0, cierraClave);
    texto.erase(0, cierraClave + 1);
    const size_t siguiente = texto.find('"');
    texto.erase(0, siguiente == std::string::npos ? texto.size() : siguiente);
    // The three lists grow together and only once the record is complete, which keeps their
    // positions aligned for EscribeRequerimientosMinimos. They are not cleared first, so the
    // caller passes them empty.
    elementos.push_back(elemento);
    claves.push_back(clave);
    valores.push_back(valor);
  }
  return true;
}

void DocumentoPDFTarvo::EscribeRequerimientosDesdeLog(const std::string& proyecto) {
  const std::string fichero = proyecto + ".log";
  ListaCadenas elementos, claves, valores;
  // The name comes from the project: it must stay inside the temporary folder.
  if (!buscafichero::nombreSeguro(fichero) ||
      !LeeRequerimientos(directorios->DameRutaTemporalProyecto(fichero), elementos, claves, valores)) {
    // Silence would read as "no failing element".
    aviso("Helvetica", 10, M,
          {"No se ha podido leer el registro del cálculo: no se pueden listar los requerimientos mínimos."},
          1.5f * cm);
    std::fprintf(stderr, "Informe: no se puede leer el registro del cálculo %s\n", fichero.c_str());
    return;
  }
  EscribeRequerimientosMinimos(elementos, claves, valores);
}

// Shared opening of both conformity tables. It leaves ultimaLinea and lineaActual equal, 1.5 cm
// below the first sentence, where the table begins.
void DocumentoPDFTarvo::introduccionConformidad(const char* primera, const char* segunda) {
  dibujaTitulos();
  ultimaLinea = lineaActual;
  pdf->show_xy(primera, margenTabla, ultimaLinea);
  pdf->continue_text(segunda);
  ultimaLinea -= 1.5f * cm;
  lineaActual = ultimaLinea;
}

void DocumentoPDFTarvo::EscribeConformidadOpacos(const std::string& ruta, const std::string& /*zona*/,
                                                 const std::string& /*nombreZona*/) {
  // With no readable log the section is left out entirely, before any title or introduction is
  // written.
  if (!legible(ruta)) return;
  const LeerBDL lector(ruta);
  introduccionConformidad("  Exigencias según el Articulo 4.1.10 de la Ordenación General de Urbanismo y",
                          "Construcciones. ");
  // The widths are fractions of the table written as text with the configured decimal separator,
  // such as 0,5 or 0.5. They add up to 1: 0.5 + 0.25 + 0.25.
  const std::string c = std::string(1, ConfiguracionRegional::DameSeparadorDecimal());
  const ListaCadenas anchos = {"0" + c + "5", "0" + c + "25", "0" + c + "25"};
  const ListaCadenas estilos = {"Black-Izq", "Normal-dch", "Normal-dch"};
  DibujaLineaHorizontal();
  EscribeFilaTabla({"Tipo", "U Proyecto (W/m²K)", "U Máxima (W/m²K)"}, anchos, {"Black", "Black", "Black"});
  struct Grupo {
    const char* lista;
    const char* maximo;
    const char* etiqueta;
  };
  // The blank closing each key matters: without it UMUROS would also be the beginning of
  // UMUROS-MAXIMA.
  const Grupo grupos[] = {{"UMUROS ", "UMUROS-MAXIMA ", "Muros"},
                          {"UTECHUMBRES ", "UTECHUMBRES-MAXIMA ", "Techumbres"},
                          {"UPISOS ", "UPISOS-MAXIMA ", "Pisos Ventilados"}};
  for (const Grupo& g : grupos) {
    // Every value of the list, however many the log holds.
    std::vector<double> us;
    // A negative result skips the whole group, and an empty list prints no row either.
    if (lector.LeeListaReales(g.lista, us) < 0) continue;
    double maximo = 0;
    lector.LeeReal(g.maximo, maximo);
    for (size_t i = 0; i < us.size(); ++i) {
      DibujaLineaHorizontal();
      // The label goes on the first row only and the maximum on each one. Values 0.45 and 0 with a
      // maximum of 0.6 give a "Muros" row with 0.45 and 0.60, then an unlabelled row with a hyphen
      // and 0.60.
      EscribeFilaTabla({i == 0 ? g.etiqueta : "", valorOGuion(us[i], 2), valorOGuion(maximo, 2)}, anchos, estilos);
    }
  }
  lineaActual = ultimaLinea;
}

void DocumentoPDFTarvo::EscribeConformidadHuecos(const std::string& ruta) {
  if (!legible(ruta)) return;
  const LeerBDL lector(ruta);
  // Written after the check on the file, so that no title stands without its table.
  EscribeTitulo("Conformidad Cerramientos Semitransparentes", 1);
  introduccionConformidad("  Exigencias según el Articulo 4.1.10 de la Ordenación General de Urbanismo y ",
                          "Construcciones.");
  const std::string c = std::string(1, ConfiguracionRegional::DameSeparadorDecimal());
  const ListaCadenas anchos = {"0" + c + "6", "0" + c + "2", "0" + c + "2"};
  DibujaLineaHorizontal();
  EscribeFilaTabla({"Tipo", "Proyecto", "Máx. Permitida"}, anchos, {"Black", "Black", "Black"});
  // Each row carries its own decimals and unit, because a transmittance and percentages share the
  // table. The unit begins with a blank, as valorOGuion appends it directly to the number.
  struct Fila {
    const char* etiqueta;
    const char* proyecto;
    const char* maximo;
    int decimales;
    const char* unidad;
  };
  const Fila filas[] = {
      {"Transmitancia Térmica ponderada", "UPONDERADA ", "UPONDERADA-MAXIMA ", 2, " W/m²K"},
      {"Vidrio monolítico", "PORCENTAJE-MONOLITICO ", "PORCENTAJE-MONOLITICO-MAXIMO ", 1, " %"},
      {"Doble Vidriado Hermético (3.6W/m²K >= U > 2.4W/m²K)", "PORCENTAJE-HERMETICO ", "PORCENTAJE-HERMETICO-MAXIMO ",
       1, " %"},
      {"Doble Vidriado Hermético (U <= 2.4W/m²K)", "PORCENTAJE-HERMETICO-BE ", "PORCENTAJE-HERMETICO-BE-MAXIMO ", 1,
       " %"},
  };
  // Unlike the opaque groups, the four rows are always printed, whatever the log holds.
  for (const Fila& f : filas) {
    // A key the log lacks shows as not applying.
    double proyecto = 0, maximo = 0;
    lector.LeeReal(f.proyecto, proyecto);
    lector.LeeReal(f.maximo, maximo);
    DibujaLineaHorizontal();
    EscribeFilaTabla({f.etiqueta, valorOGuion(proyecto, f.decimales, f.unidad), valorOGuion(maximo, f.decimales, f.unidad)},
                     anchos, {"Black-Izq", "Normal-dch", "Normal-dch"});
  }
  // Leaves a gap of half a centimetre under the table and brings both positions together for the
  // next section.
  ultimaLinea -= 0.5f * cm;
  lineaActual = ultimaLinea;
}
