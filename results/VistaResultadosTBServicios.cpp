// What served each service of the object building, from the systems simulator's report:
// the project's systems, the automatic systems the program gives a house's spaces that no
// system of the project heats or cools, and the substitute system the unmet energy is
// charged to. Each is named with its kind, its carrier, its efficiency over the year and
// its share of the service's demand, on the certificate, in the form and in the batch print.
#include <algorithm>
#include <cmath>

#include "core/Contenedor.h"
#include "core/ConfiguracionRegional.h"
#include "core/LeerBDL.h"
#include "core/NumeroC.h"
#include "core/ObjetoBase.h"
#include "core/SistemaSustitutivo.h"
#include "core/Texto1252.h"
#include "reports/DocumentoPDFTarvo.h"
#include "results/VistaResultadosTB.h"
#include "core/TiposEnergia.h"

namespace {

// The position here is the service index k used throughout: 0 heating, 1 cooling, 2 hot water. The
// names, the key suffixes and the per-service arrays of the systems and of the view must keep that
// same order.
const char* const kServicios[3] = {"Calefacción", "Refrigeración", "ACS"};
const char* const kSufijos[3] = {"CAL", "REF", "ACS"};
constexpr size_t kNombresEnFila = 3;

// Only the first byte is lowered, by ASCII arithmetic, so "Calefacción" becomes "calefacción" and
// the accented letter further on is not touched. This works because the names begin with an
// unaccented capital. ACS is an acronym and stays in capitals inside a sentence.
std::string minuscula(const char* servicio) {
  std::string s = servicio;
  if (s == "ACS") return s;
  s[0] = char(s[0] - 'A' + 'a');
  return s;
}

// The quotes go only as a pair: a text with one at a single end, or one lone quote character, is
// returned as it came.
std::string sinComillas(std::string t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

// "a, b, c y 2 más".
std::string nombres(const std::vector<std::string>& lista) {
  // Five names give "a, b, c y 2 más", three are listed in full, and an empty list gives an empty
  // text.
  std::string t;
  for (size_t i = 0; i < lista.size() && i < kNombresEnFila; ++i) t += (i ? ", " : "") + lista[i];
  if (lista.size() > kNombresEnFila) t += numeroc::formato(" y %zu más", lista.size() - kNombresEnFila);
  return t;
}

}  // namespace

// Adds one system to sistemasObjeto from its block of the report. The return value says whether
// the block was a system's: an object name that does not start with the prefix gives false and
// changes nothing. "Sistema Caldera" is stored under the name "Caldera".
bool VistaResultadosTB::LeeSistemaInforme(const LeerBDL& bloque, const std::string& nombreObjeto) {
  static const std::string prefijo = "Sistema ";
  if (nombreObjeto.rfind(prefijo, 0) != 0) return false;
  SistemaInforme s;
  s.nombre = texto1252::aUtf8(nombreObjeto.substr(prefijo.size()));
  // A system the project's catalogue does not hold is one the program added.
  ObjetoBase* propio = nullptr;
  // With no catalogues, or no systems in them, nothing is found and the system counts as
  // automatic.
  if (CatalogosCertificacion* c = certificacion::DameCatalogos())
    if (Contenedor* sistemas = c->DameSistemas()) propio = sistemas->BuscaPorNombre(s.nombre);
  s.automatico = propio == nullptr;
  // An automatic system is told by the space it serves, not by its generated name.
  if (CatalogosCertificacion* c = certificacion::DameCatalogos(); c && s.automatico)
    if (Contenedor* automaticos = c->DameSistemasAutomaticos())
      if (ObjetoBase* a = automaticos->BuscaPorNombre(nombreObjeto.substr(prefijo.size()))) {
        // The space stays empty when no zone is obtained. Atenciones then names that system's
        // whole group by system names instead of by spaces.
        std::string zona;
        a->DamePropiedad("Zona", zona);
        s.espacio = texto1252::aUtf8(zona);
      }
  // The kind comes from the project's object, so it stays empty for an automatic system, whose row
  // gets a fixed text in Atenciones.
  if (propio) s.tipo = propio->grupo;
  for (size_t k = 0; k < 3; ++k) {
    // Reads one figure under a key such as "ENTREGADA_CAL ", trailing space included. A key that
    // cannot be read, a text that is no number and a value that is not finite all count as 0, so
    // Atenciones can add and compare these figures without further checks.
    auto real = [&](const std::string& clave) {
      std::string texto;
      double v = 0.0;
      if (bloque.LeeCadena(clave + "_" + kSufijos[k] + " ", texto) != 0) return 0.0f;
      // The decimal separator has to be adjusted before the conversion, which depends on the
      // regional settings.
      ConfiguracionRegional::AjustaSeparadorDecimal(texto);
      return ConfiguracionRegional::TextoAReal(texto, v) && std::isfinite(v) ? float(v) : 0.0f;
    };
    s.entregada[k] = real("ENTREGADA");
    s.final[k] = real("FINAL");
    s.recuperada[k] = real("RECUPERADA");
    std::string vectores;
    // A carrier that is not in the block stays empty. Automatic systems are grouped by this text,
    // so those without a carrier form a group of their own.
    if (bloque.LeeCadena(std::string("VECTOR_") + kSufijos[k] + " ", vectores) == 0)
      s.vectores[k] = tiposenergia::Visible(texto1252::aUtf8(sinComillas(vectores)));
  }
  sistemasObjeto.push_back(std::move(s));
  return true;
}

// Builds the rows from scratch on each call, service by service. Within a service come the
// project's systems and the recoveries in the order they were read, then one row per carrier for
// the automatic systems, then the substitute system. The texts, the notices and the PDF table all
// start from these rows, so they agree in order and figures.
std::vector<VistaResultadosTB::Atencion> VistaResultadosTB::Atenciones() const {
  std::vector<Atencion> filas;
  for (size_t k = 0; k < 3; ++k) {
    const float demanda = demandaSistemas[k];
    // Written as a negation so that a NaN demand is skipped too. A service without demand gets no
    // rows at all, which also keeps the division in parte away from zero.
    if (!(demanda > 0.0f)) continue;
    auto parte = [&](float v) { return 100.0f * v / demanda; };
    // NAN marks an efficiency that does not exist because no final energy was consumed; the table
    // and the descriptions print it as "-".
    auto rendimiento = [](float entregada, float final) { return final > 0.0f ? entregada / final : NAN; };
    // The project's systems one by one, the automatic ones of each carrier together: a
    // house has one for every space left without a system.
    std::vector<Atencion> automaticos;
    // These two run parallel to automaticos: the same index i is the same carrier group in all
    // three.
    std::vector<std::vector<std::string>> nombresAutomaticos, espaciosAutomaticos;
    for (const SistemaInforme& s : sistemasObjeto) {
      // What a system's recovery gives the outdoor air is part of the service's demand
      // served, by no carrier.
      if (s.recuperada[k] > 0.0f)
        filas.push_back({k, s.nombre, Origen::Recuperacion, "recuperación de calor", "", NAN, s.recuperada[k], 0.0f,
                         parte(s.recuperada[k])});
      // Tested after the recovery row, so a system that only recovers heat still appears with that
      // row and no other.
      if (!(s.entregada[k] > 0.0f)) continue;
      if (!s.automatico) {
        filas.push_back({k, s.nombre, Origen::Proyecto, s.tipo, s.vectores[k], rendimiento(s.entregada[k], s.final[k]),
                         s.entregada[k], s.final[k], parte(s.entregada[k])});
        continue;
      }
      // Looks for the group with this system's carrier and opens a new one when there is none.
      // Groups therefore keep the order in which their carriers first appear.
      size_t i = 0;
      while (i < automaticos.size() && automaticos[i].vector != s.vectores[k]) ++i;
      if (i == automaticos.size()) {
        automaticos.push_back({k, "", Origen::Automatico, "unizona de rendimiento constante", s.vectores[k], 0, 0, 0, 0});
        nombresAutomaticos.emplace_back();
      }
      // Energies are summed here and the efficiency is taken from the sums at the end, which
      // weights each system by its energy. For 300 kWh from 100 and 100 kWh from 50 the group gets
      // 400 / 150 = 2.67, not the mean of 3 and 2.
      automaticos[i].kWh += s.entregada[k];
      automaticos[i].final += s.final[k];
      nombresAutomaticos[i].push_back(s.nombre);
      // Brings the list of spaces up to the number of groups, so that index i exists when its
      // group has just been opened.
      espaciosAutomaticos.resize(nombresAutomaticos.size());
      espaciosAutomaticos[i].push_back(s.espacio);
    }
    for (size_t i = 0; i < automaticos.size(); ++i) {
      Atencion& a = automaticos[i];
      const std::vector<std::string>& espacios = espaciosAutomaticos[i];
      // The group is told by its spaces only when all of them are known. One empty space turns the
      // whole group to system names, so the two kinds of name are never mixed in a list.
      a.deEspacios = std::none_of(espacios.begin(), espacios.end(), [](const std::string& e) { return e.empty(); });
      const std::vector<std::string>& quienes = a.deEspacios ? espacios : nombresAutomaticos[i];
      a.cuantos = quienes.size();
      // The full list is kept for the note under the PDF table, while a.sistema holds the text cut
      // to the first three.
      a.nombres = quienes;
      a.sistema = a.deEspacios ? (a.cuantos == 1 ? "del espacio " : "de los espacios ") + nombres(quienes)
                               : nombres(quienes);
      a.rendimiento = rendimiento(a.kWh, a.final);
      a.parte = parte(a.kWh);
      filas.push_back(a);
    }
    const float n = noCubierta[k];
    if (n > 0.0f) {
      // The substitute's efficiency is a constant for heating and cooling and 1 for hot water,
      // whose carrier is electricity.
      const float r = k == 0 ? float(kSustitutoRendimientoCalefaccion) : k == 1 ? float(kSustitutoRendimientoRefrigeracion) : 1.0f;
      const std::string v =
          tiposenergia::Visible(k == 0 ? kSustitutoVectorCalefaccion : k == 1 ? kSustitutoVectorRefrigeracion : "Electricidad");
      // finalSustitucion is multiplied by the useful area to give the energy of the whole
      // building, as in the other rows.
      filas.push_back({k, "", Origen::Sustitutivo, "de rendimiento constante", v, r, n, finalSustitucion[k] * superficieUtil,
                       parte(n)});
    }
  }
  return filas;
}

// Puts one row into a single sentence. A recovery row has neither carrier nor efficiency, so it
// reads "sin consumo, rendimiento -" before its energy and its share.
std::string VistaResultadosTB::DescribeAtencion(const Atencion& a) {
  std::string quien;
  switch (a.origen) {
    case Origen::Proyecto: quien = a.sistema + (a.clase.empty() ? "" : " (" + a.clase + ")"); break;
    case Origen::Automatico:
      quien = (a.cuantos == 1 ? "sistema automático " : "sistemas automáticos ") + a.sistema + " (" + a.clase + ")";
      break;
    case Origen::Sustitutivo: quien = "sistema sustitutivo (" + a.clase + "), por la energía no cubierta"; break;
    case Origen::Recuperacion: quien = "recuperador de calor de " + a.sistema + ", al aire exterior"; break;
  }
  const std::string rendimiento = std::isfinite(a.rendimiento) ? numeroc::formato("%.2f", double(a.rendimiento)) : "-";
  return numeroc::formato("%s, %s, rendimiento %s: %.1f kWh, el %.1f %% de la demanda", quien.c_str(),
                          a.vector.empty() ? "sin consumo" : a.vector.c_str(), rendimiento.c_str(),
                          VistaResultadosTB::UnaDecima(a.kWh), VistaResultadosTB::UnaDecima(a.parte));
}

// Returns one line per service that has rows, its systems joined by "; ". Services without rows
// are left out, so a line's position in the result is not its service index.
std::vector<std::string> VistaResultadosTB::TextosAtencion() const {
  std::vector<std::string> lineas;
  const std::vector<Atencion> filas = Atenciones();
  for (size_t k = 0; k < 3; ++k) {
    std::string linea;
    for (const Atencion& a : filas)
      if (a.servicio == k) linea += (linea.empty() ? "" : "; ") + DescribeAtencion(a);
    if (!linea.empty()) lineas.push_back(std::string(kServicios[k]) + ": " + linea);
  }
  return lineas;
}

// Gives one notice per automatic row, that is, per service and carrier: a house heated by
// automatic systems of two carriers gets two notices for heating.
std::vector<std::string> VistaResultadosTB::AvisosAutomaticos() const {
  std::vector<std::string> avisos;
  for (const Atencion& a : Atenciones()) {
    if (a.origen != Origen::Automatico) continue;
    const bool uno = a.cuantos == 1;
    const std::string servicio = minuscula(kServicios[a.servicio]);
    const std::string cuales = uno ? "el sistema automático " + a.sistema
                                   : numeroc::formato("los %zu sistemas automáticos ", a.cuantos) + a.sistema;
    avisos.push_back(numeroc::formato(
        "El programa ha dado a los espacios que ningún sistema del proyecto atiende en %s %s, de rendimiento "
        "constante %.2f con %s: %s el %.1f %% de la demanda de %s del edificio objeto (%.0f kWh al año), que se "
        "cuenta en su consumo y sus emisiones.",
        servicio.c_str(), cuales.c_str(), double(a.rendimiento), a.vector.c_str(), uno ? "da" : "dan",
        double(a.parte), servicio.c_str(), double(a.kWh)));
  }
  return avisos;
}

void VistaResultadosTB::EscribePDFAtencion(DocumentoPDFTarvo& documento) const {
  const std::vector<Atencion> filas = Atenciones();
  // Without rows not even the title is written.
  if (filas.empty()) return;
  documento.EscribeTitulo("Qué atiende cada servicio del edificio objeto", 1);
  // Eight fractions that add up to 1, one for each column; the texts and styles of every row must
  // also be eight.
  const ListaCadenas anchos = {"0.12", "0.21", "0.22", "0.11", "0.08", "0.09", "0.09", "0.08"};
  auto fila = [&](const ListaCadenas& textos, bool cabecera) {
    ListaCadenas estilos(8, cabecera ? "Black" : "Normal-Cnt");
    if (!cabecera) estilos[0] = estilos[1] = estilos[2] = "Normal";
    documento.DibujaLineaHorizontal();
    documento.EscribeFilaTablaPequena(textos, anchos, estilos, 0.75f);
  };
  documento.EmpiezaTabla(2);
  fila({"Servicio", "Sistema", "Clase", "Energía", "Rend.", "Entregada", "Final", "Demanda"}, true);
  fila({"", "", "", "", "", "kWh/año", "kWh/año", "%"}, true);
  // Filled while the rows are drawn and written after the table, because a cell has no room for
  // every name.
  std::vector<std::string> automaticos;
  for (const Atencion& a : filas) {
    std::string quien = a.sistema, clase = a.clase;
    if (a.origen == Origen::Automatico) {
      // A single automatic system is named in its cell; several show only their number, as in "4
      // automáticos", and the note below lists them.
      quien = a.cuantos == 1 ? (a.deEspacios ? "Automático " : "Automático: ") + a.sistema
                             : numeroc::formato("%zu automáticos", a.cuantos);
      clase = "Unizona de rendimiento constante";
      std::string lista;
      for (const std::string& n : a.nombres) lista += (lista.empty() ? "" : ", ") + n;
      automaticos.push_back(numeroc::formato("Sistemas automáticos de %s", minuscula(kServicios[a.servicio]).c_str()) +
                            (a.deEspacios ? ", de los espacios: " : ": ") + lista + ".");
    }
    if (a.origen == Origen::Recuperacion) quien = "Recuperador: " + a.sistema;
    if (a.origen == Origen::Sustitutivo) {
      quien = "Sustitutivo";
      clase = "Rendimiento constante, por la energía no cubierta";
    }
    fila({kServicios[a.servicio], quien, clase, a.vector.empty() ? "-" : a.vector,
          std::isfinite(a.rendimiento) ? numeroc::formato("%.2f", double(a.rendimiento)) : "-",
          numeroc::formato("%.1f", UnaDecima(a.kWh)), numeroc::formato("%.1f", UnaDecima(a.final)),
          numeroc::formato("%.1f", UnaDecima(a.parte))},
         false);
  }
  documento.DibujaLineaHorizontal();
  documento.EscribeParrafo("Rend.: rendimiento, la energía entregada en el año por la energía final que consume. "
                           "Demanda: la parte de la demanda del servicio que atiende. Los sistemas automáticos son "
                           "los que el programa da a los espacios de una vivienda que ningún sistema del proyecto "
                           "calienta o refrigera.",
                           8);
  // The table and the note that explains its columns, on one page.
  documento.TerminaTabla();
  // One paragraph per automatic row, with all its spaces or systems and not just the first three.
  for (const std::string& t : automaticos) documento.EscribeParrafo(t, 8);
}
