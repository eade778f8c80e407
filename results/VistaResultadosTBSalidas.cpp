// What other code reads of the certification results view: the rows of the report's
// rating tables, the text summary (also the result file of the batch runs) and the
// coefficient lines of the project export.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "model/Edificio.h"
#include "results/PatronTarvo.h"
#include "results/VistaResultadosTB.h"

namespace fs = std::filesystem;

namespace {

// Compared by content with the class strings below and also printed as a cell, so a changed text
// in kSinLetra reaches both the tests and the report.
const char* const kSinCalificar = VistaResultadosTB::kSinLetra;

// A figure that was not computed (it needs a value with no source) is said to be missing.
const char* const kNoDisponible = "no disponible";
// NaN and infinity never reach Formatea; they come out as the kNoDisponible text, so a missing
// figure can't be mistaken for a zero.
std::string numero(float v) { return std::isfinite(v) ? patrontarvo::Formatea(v, 1) : kNoDisponible; }
std::string redondeado(float v) { return numero(VistaResultadosTB::Redondea(v, 1)); }
std::string celda(const std::string& texto) { return " " + texto + " "; }

// Reads the type from the live building, not from the view's tipoEdificio. With no building
// instance the result is empty, which callers treat as not tertiary.
std::string tipoDelEdificio() {
  std::string tipo;
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DamePropiedad("Tipo edificio", tipo);
  return tipo;
}

// The live building decides; the view's own flag, passed as defecto, counts only when no building
// instance exists.
bool peninsularDelEdificio(bool defecto) {
  Edificio* e = Edificio::DameInstanciaExistente();
  return e ? e->EsPeninsular() : defecto;
}

// Lighting final energy per m² of the object and of the reference building.
std::pair<float, float> iluminacion() {
  // Both figures stay at 0 when there is no building, so callers can multiply and add them without
  // a check.
  double objeto = 0.0, referencia = 0.0;
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->DameConsumoEspacios2(objeto, referencia);
  return {static_cast<float>(objeto), static_cast<float>(referencia)};
}

// A factor of an energy type of the standard catalogue, as the catalogue writes it.
// False when the catalogue or the entry is missing.
bool textoFactor(const std::string& tipo, const std::string& propiedad, std::string& texto) {
  CatalogosCertificacion* catalogos = certificacion::DameCatalogos();
  ObjetoBase* energia = catalogos ? catalogos->DameTipoEnergia(tipo) : nullptr;
  if (!energia) return false;
  // Cleared first so that no earlier text of the caller can pass for the property. The true that
  // follows says the energy type exists, not that the property holds any text.
  texto.clear();
  energia->DamePropiedad(propiedad, texto);
  return true;
}

// The electricity factors of the site as reals: primary energy, then CO2.
bool factoresElectricidad(bool peninsular, float& primaria, float& co2) {
  // Both factors are fetched and parsed into locals before either output is assigned. On false the
  // caller's variables therefore keep what they held, never one new factor beside one old.
  std::string p, c;
  if (!textoFactor("Electricidad", peninsular ? "conversionEnergiaPrimariaPen" : "conversionEnergiaPrimariaIns", p) ||
      !textoFactor("Electricidad", peninsular ? "conversionEmisionesCO2Pen" : "conversionEmisionesCO2Ins", c))
    return false;
  double vp = 0.0, vc = 0.0;
  if (!ConfiguracionRegional::TextoAReal(p, vp) || !ConfiguracionRegional::TextoAReal(c, vc)) return false;
  primaria = static_cast<float>(vp);
  co2 = static_cast<float>(vc);
  return true;
}

// A file replaced whole: written beside the target, then renamed over it.
bool escribeEntero(const std::string& fichero, const std::string& bytes) {
  // The temporary file sits in the target's own folder, which keeps the rename within one file
  // system. Until that rename succeeds, an earlier file at the target path stays as it was.
  const std::string temporal = fichero + ".tmp";
  {
    // The inner block closes the stream before the rename; Windows can refuse to rename a file
    // that is still open.
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    if (!salida) return false;
    salida << bytes;
    // Flushing forces buffered bytes out now, so a full disk shows up in the test below instead of
    // going unseen in the destructor. The stream is then closed before the partial file is
    // removed.
    salida.flush();
    if (!salida) {
      salida.close();
      std::error_code ec;
      fs::remove(temporal, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporal, fichero, ec);
  if (ec) {
    fs::remove(temporal, ec);
    return false;
  }
  return true;
}

// Whether a file can be created at that path (the folder exists and takes it).
bool sePuedeCrear(const std::string& fichero) {
  if (fichero.empty()) return false;
  std::error_code ec;
  // A directory has to be refused explicitly: the probe below only creates a sibling named with
  // .tmp, which would succeed even though the path itself can't become a file.
  if (fs::is_directory(fichero, ec)) return false;
  // Probes with the same .tmp name that escribeEntero uses, so an existing result file is neither
  // truncated nor touched by the test.
  std::ofstream prueba(fichero + ".tmp", std::ios::binary | std::ios::trunc);
  const bool bien = static_cast<bool>(prueba);
  prueba.close();
  fs::remove(fichero + ".tmp", ec);
  return bien;
}

std::string bloqueTitulo(const char* titulo) {
  return std::string("\n\n") + titulo + "\n-------------------------------\n\n";
}

}  // namespace

// Starts both the full summary and the error file, so the two differ only in what follows this
// header.
const char* const VistaResultadosTB::kCabeceraResumen =
    "Resumen Resultado Brimsel qyt\n-------------------------------\n-------------------------------\n";

// On false, primaria and co2 are left as the caller set them.
bool VistaResultadosTB::DameFactoresElectricidad(float& primaria, float& co2) const {
  return factoresElectricidad(peninsularDelEdificio(peninsular), primaria, co2);
}

// ---- Rating table rows ----------------------------------------------------------------------

void VistaResultadosTB::EscribePDFTablas(std::vector<std::string>& lista) {
  const bool terciario = tipoDelEdificio() == "Terciario";
  const float area = superficieUtil;
  // One group: the letter, the value per m² as given, and the value a year from the
  // unrounded value per m² (the CO2 per m² is rated rounded; its year is the run's).
  auto grupo = [&](const std::string& clase, const std::string& porMetro, float anual, bool calificado) {
    // An unrated group still fills its three cells, so the columns after it don't shift. A row is
    // the title plus six cells, or plus three for a tertiary building, which has no reference
    // columns.
    if (!calificado) {
      lista.insert(lista.end(), 3, kSinCalificar);
      return;
    }
    // The yearly figure is multiplied from the unrounded value: with 12.34 kg/m² rated as 12.3 and
    // 100 m², the cells show 12.3 and 1234.0, not 1230.0.
    lista.push_back(celda(clase));
    lista.push_back(celda(porMetro));
    lista.push_back(celda(redondeado(anual * area)));
  };
  struct Grupo {
    const std::string* clase;
    float valor;
    bool redondea;
    bool calificado;
    float exacto = NAN;  // the value before the rating rounded it, when it did
  };
  auto fila = [&](const char* titulo, Grupo objeto, Grupo referencia) {
    lista.emplace_back(titulo);
    // Goes through the addresses of the two parameters, so the comparison below identifies the
    // reference group by position, whatever values it holds.
    for (const Grupo* g : {&objeto, &referencia}) {
      if (g == &referencia && terciario) break;
      grupo(*g->clase, g->redondea ? redondeado(g->valor) : numero(g->valor),
            std::isfinite(g->exacto) ? g->exacto : g->valor, g->calificado);
    }
  };
  const auto& ex = emisionesExactas;
  // Fills the reference argument of the two lighting rows. Those rows exist only for a tertiary
  // building, where fila stops before the reference, so its contents are never printed.
  const Grupo nada{&claseIluminacionEmisiones, 0.0f, false, true};
  // A building not rated has every figure and no letter: its cooling rows show their values.
  const bool sinLetras = !Calificado();
  const bool refrigeraObjeto = sinLetras || claseDemanda[1] != kSinCalificar;
  const bool refrigeraReferencia = sinLetras || claseDemanda[3] != kSinCalificar;
  const bool emiteObjeto = sinLetras || claseEmisiones[1] != kSinCalificar;
  const bool emiteReferencia = sinLetras || claseEmisiones[4] != kSinCalificar;

  // The demand arrays hold heating and cooling, the object at 0 and 1 and the reference at 2 and
  // 3. The emission and primary energy arrays add DHW, with the object at 0 to 2 and the reference
  // at 3 to 5.
  fila("Demanda calefacción", {&claseDemanda[0], demanda[0], false, true}, {&claseDemanda[2], demanda[2], false, true});
  fila("Demanda refrigeración", {&claseDemanda[1], demanda[1], false, refrigeraObjeto},
       {&claseDemanda[3], demanda[3], false, refrigeraReferencia});
  fila("Emisiones CO2 calefacción", {&claseEmisiones[0], emisiones[0], false, true, ex[0]},
       {&claseEmisiones[3], emisiones[3], false, true, ex[3]});
  fila("Emisiones CO2 refrigeración", {&claseEmisiones[1], emisiones[1], false, emiteObjeto, ex[1]},
       {&claseEmisiones[4], emisiones[4], false, emiteReferencia, ex[4]});
  fila("Emisiones CO2 ACS", {&claseEmisiones[2], emisiones[2], false, true, ex[2]},
       {&claseEmisiones[5], emisiones[5], false, true, ex[5]});
  if (terciario)
    fila("Emisiones CO2 iluminación",
         {&claseIluminacionEmisiones, iluminacionEmisiones[0], true, true, iluminacionEmisionesExacta}, nada);
  const float emisionesObjeto =
      emisiones[0] + emisiones[1] + emisiones[2] + (terciario ? iluminacionEmisiones[0] : 0.0f);
  // One NaN among the unrounded values makes this whole sum NaN. The row then takes its yearly
  // figure from the sum of the rated values instead of mixing exact and rounded parts.
  const float exactasObjeto = ex[0] + ex[1] + ex[2] + (terciario ? iluminacionEmisionesExacta : 0.0f);
  fila("Emisiones CO2 totales", {&totalEmisionesObjeto.clase, emisionesObjeto, true, true, exactasObjeto},
       {&totalEmisionesReferencia.clase, emisiones[3] + emisiones[4] + emisiones[5], true, true,
        ex[3] + ex[4] + ex[5]});
  // The primary energy rows pass no exacto, so it stays NaN and the yearly figure comes from the
  // value itself; only the per m² cell is rounded.
  fila("Consumo energía primaria calefacción", {&clasePrimaria[0], energiaPrimaria[0], true, true},
       {&clasePrimaria[3], energiaPrimaria[3], true, true});
  // The cooling row follows the CO2 letter, as the CO2 row does.
  fila("Consumo energía primaria refrigeración", {&clasePrimaria[1], energiaPrimaria[1], true, emiteObjeto},
       {&clasePrimaria[4], energiaPrimaria[4], true, emiteReferencia});
  fila("Consumo energía primaria ACS", {&clasePrimaria[2], energiaPrimaria[2], true, true},
       {&clasePrimaria[5], energiaPrimaria[5], true, true});
  if (terciario)
    fila("Consumo energía primaria iluminación", {&claseIluminacionPrimaria, iluminacionPrimaria[0], true, true},
         nada);
  const float primariaObjeto =
      energiaPrimaria[0] + energiaPrimaria[1] + energiaPrimaria[2] + (terciario ? iluminacionPrimaria[0] : 0.0f);
  fila("Consumo energía primaria totales", {&totalPrimariaObjeto.clase, primariaObjeto, true, true},
       {&totalPrimariaReferencia.clase, energiaPrimaria[3] + energiaPrimaria[4] + energiaPrimaria[5], true, true});
}

// ---- Text summary ----------------------------------------------------------------------------

bool VistaResultadosTB::EscribeResumen(const std::string& fichero) {
  // Tested before any work. If the path can't be written, the error file couldn't be either, so
  // none is attempted.
  if (!sePuedeCrear(fichero)) return false;
  const bool terciario = tipoEdificio == "Terciario";
  const auto [luzObjeto, luzReferencia] = iluminacion();
  float fPrimaria = 0.0f, fCo2 = 0.0f;
  // The factors are needed before any text is built. Without them the file gets the header and the
  // error line, and the result is false even if that file was written well.
  if (!factoresElectricidad(peninsularDelEdificio(peninsular), fPrimaria, fCo2)) {
    std::cerr << "Resumen de resultados: el catálogo de tipos de energía no tiene \"Electricidad\"\n";
    EscribeResumenError(fichero);
    return false;
  }
  // The building gives lighting as final energy only; primary energy and CO2 are derived here.
  // With 10 kWh/m² and a factor of 2.0, the primary figure is 20 kWh/m².
  const float luzPrimariaObjeto = fPrimaria * luzObjeto, luzPrimariaReferencia = fPrimaria * luzReferencia;
  const float luzCo2Objeto = fCo2 * luzObjeto, luzCo2Referencia = fCo2 * luzReferencia;

  std::string t = kCabeceraResumen;
  auto dosColumnas = [&](const char* titulo, float valor, const std::string& clase) {
    t += bloqueTitulo(titulo);
    t += "\t\tEdificio Objeto\t\tCalificacion\n\n";
    t += "\t\t" + numero(valor) + "\t\t\t" + clase + "\n";
  };
  auto cuatroColumnas = [&](const char* titulo, float valor, const std::string& clase, float valorRef,
                            const std::string& claseRef) {
    t += bloqueTitulo(titulo);
    t += "\t\tEdificio Objeto\t\tCalificacion\t\tEdificio Referencia\t\tCalificacion\n\n";
    t += "\t\t" + numero(valor) + "\t\t\t" + clase + "\t\t\t" + numero(valorRef) + "\t\t\t\t" + claseRef + "\n";
  };
  // Holds pointers to the view's class strings, not copies, which is enough because the table is
  // used up within this call.
  struct Seccion {
    const char* titulo;
    float valor;
    const std::string* clase;
    float valorRef;
    const std::string* claseRef;
  };
  const Seccion secciones[] = {
      {"Certificación Energética de Edificios (kgCO2/m²)", totalEmisionesObjeto.valor, &totalEmisionesObjeto.clase,
       totalEmisionesReferencia.valor, &totalEmisionesReferencia.clase},
      {"Demanda calefacción (kWh/m²)", demanda[0], &claseDemanda[0], demanda[2], &claseDemanda[2]},
      {"Demanda refrigeración (kWh/m²)", demanda[1], &claseDemanda[1], demanda[3], &claseDemanda[3]},
      {"Emisiones CO2 Calefacción (kgCO2/m²) ", emisiones[0], &claseEmisiones[0], emisiones[3], &claseEmisiones[3]},
      {"Emisiones CO2 Refrigeración (kgCO2/m²) ", emisiones[1], &claseEmisiones[1], emisiones[4],
       &claseEmisiones[4]},
      {"Emisiones CO2 ACS (kgCO2/m²) ", emisiones[2], &claseEmisiones[2], emisiones[5], &claseEmisiones[5]},
  };
  for (const Seccion& s : secciones) {
    if (terciario)
      dosColumnas(s.titulo, s.valor, *s.clase);
    else
      cuatroColumnas(s.titulo, s.valor, *s.clase, s.valorRef, *s.claseRef);
  }
  if (terciario) dosColumnas("Emisiones CO2 Iluminación (kgCO2/m²) ", luzCo2Objeto, claseIluminacionEmisiones);

  auto filaComun = [&](const char* rotulo, float objeto, float referencia) {
    t += std::string(rotulo) + numero(objeto) + "\t\t\t" + numero(referencia) + "\n";
  };
  auto bloqueComun = [&](const char* titulo) {
    t += bloqueTitulo(titulo);
    t += "\t\tEdificio Objeto\t\tEdificio Referencia\n\n";
  };
  // From here on the blocks show object and reference side by side for every building type, unlike
  // the rated sections above, which leave the reference out for a tertiary building.
  bloqueComun("Demandas (kWh/m²)");
  filaComun("Calefacción:\t", demanda[0], demanda[2]);
  filaComun("Refrigeración:\t", demanda[1], demanda[3]);
  // Heating, cooling and DHW, the lighting of a tertiary building, and the total of the
  // unrounded values.
  auto consumos = [&](const char* titulo, const std::array<float, 8>& v, float luz, float luzRef) {
    bloqueComun(titulo);
    filaComun("Calefacción:\t", v[0], v[3]);
    filaComun("Refrigeración:\t", v[1], v[4]);
    filaComun("ACS:\t\t", v[2], v[5]);
    // Adding before formatting means the printed total can differ from the sum of the printed
    // lines: 10.04, 20.04 and 5.04 add up to 35.12, shown as 35.1, while the lines read 10.0, 20.0
    // and 5.0.
    float total = v[0] + v[1] + v[2], totalRef = v[3] + v[4] + v[5];
    if (terciario) {
      filaComun("Iluminación:\t", luz, luzRef);
      total += luz;
      totalRef += luzRef;
    }
    filaComun("Total:\t\t", total, totalRef);
  };
  consumos("Consumos Energía Final (kWh/m²)", energiaFinal, luzObjeto, luzReferencia);
  consumos("Consumos Energía Primaria (kWh/m²)", energiaPrimaria, luzPrimariaObjeto, luzPrimariaReferencia);
  consumos("Emisiones de CO2 (kgCO2/m²)", emisiones, luzCo2Objeto, luzCo2Referencia);

  // The text is composed in UTF-8 and converted only here, once complete. escribeEntero opens in
  // binary mode, so the line ends made by aCrLf reach the disk unchanged.
  if (escribeEntero(fichero, texto1252::aCrLf(texto1252::desdeUtf8(t)))) return true;
  EscribeResumenError(fichero);
  return false;
}

// The result tells whether the error file was written; EscribeResumen ignores it and reports its
// own failure. The text is plain ASCII, so it needs no conversion from UTF-8.
bool VistaResultadosTB::EscribeResumenError(const std::string& fichero) {
  if (fichero.empty()) return false;
  return escribeEntero(fichero, texto1252::aCrLf(std::string(kCabeceraResumen) + "Error\n"));
}

// ---- Coefficient and limit lines --------------------------------------------------------------

std::string VistaResultadosTB::ComaAPunto(std::string texto) {
  // Replaces the first comma only, enough for one decimal number: "0,25" becomes "0.25", and text
  // without a comma comes back unchanged.
  if (const size_t coma = texto.find(','); coma != std::string::npos) texto[coma] = '.';
  return texto;
}

std::string VistaResultadosTB::NumeroATexto(float valor) {
  if (!std::isfinite(valor)) return kNoDisponible;
  char buffer[64];
  // Six significant digits, not six decimals, and independent of the locale: 1234.567 gives
  // "1234.57" and 1234567 gives "1.23457e+06".
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(valor), std::chars_format::general, 6);
  return ComaAPunto(std::string(buffer, r.ptr));
}

// Sums the reference building's three services and, for a tertiary building, its lighting
// converted with the site's electricity factor. The CO2 total below follows the same pattern.
float VistaResultadosTB::DameEnergiaPrimariaRefTotal() {
  float total = energiaPrimaria[3] + energiaPrimaria[4] + energiaPrimaria[5];
  if (tipoEdificio == "Terciario") {
    float fPrimaria = 0.0f, fCo2 = 0.0f;
    factoresElectricidad(peninsularDelEdificio(peninsular), fPrimaria, fCo2);
    total += fPrimaria * iluminacion().second;
  }
  return total;
}

// Lighting is already final energy, so it is added without a factor and the catalogue isn't
// consulted.
float VistaResultadosTB::DameEnergiaFinalRefTotal() {
  float total = energiaFinal[3] + energiaFinal[4] + energiaFinal[5];
  if (tipoEdificio == "Terciario") total += iluminacion().second;
  return total;
}

float VistaResultadosTB::DameEmisionesRefTotal() {
  float total = emisiones[3] + emisiones[4] + emisiones[5];
  if (tipoEdificio == "Terciario") {
    float fPrimaria = 0.0f, fCo2 = 0.0f;
    factoresElectricidad(peninsularDelEdificio(peninsular), fPrimaria, fCo2);
    total += fCo2 * iluminacion().second;
  }
  return total;
}

void VistaResultadosTB::EscribeCoeficientes(std::ostream& salida) {
  // Selects between the two sets of electricity factors. The fuel lines below read the "Pen"
  // properties whatever its value.
  const bool pen = peninsularDelEdificio(peninsular);
  // A factor as the catalogue writes it, with a point; a missing entry leaves the field
  // empty (and says so on the log) rather than stopping the export.
  auto factor = [&](const std::string& tipo, const std::string& propiedad) {
    std::string texto;
    if (!textoFactor(tipo, propiedad, texto)) {
      std::cerr << "Coeficientes: el catálogo de tipos de energía no tiene \"" << tipo << "\"\n";
      return std::string();
    }
    return ComaAPunto(texto);
  };
  // This order fixes the columns of coefPriComb and coefEmiComb, so reordering the names changes
  // the meaning of the exported fields.
  const char* fuels[] = {"Gas Natural", "Gasoleo", "Fuel-oil", "Carbon", "GLP", "Biomasa"};
  float fPrimaria = 0.0f, fCo2 = 0.0f;
  factoresElectricidad(pen, fPrimaria, fCo2);
  const float luzReferencia = iluminacion().second;
  auto n = [](float v) { return NumeroATexto(v); };

  std::string t;
  t += "coefPriElec, " + factor("Electricidad", pen ? "conversionEnergiaPrimariaPen" : "conversionEnergiaPrimariaIns") +
       " \n";
  t += "coefEmiElec, " + factor("Electricidad", pen ? "conversionEmisionesCO2Pen" : "conversionEmisionesCO2Ins") + " \n";
  // The first fuel is written apart, with a space after it, so the line reads "coefPriComb, a , b,
  // c", whereas coefEmiComb gives "coefEmiComb, a, b, c".
  t += "coefPriComb, " + factor(fuels[0], "conversionEnergiaPrimariaPen") + " ";
  for (int k = 1; k < 6; ++k) t += ", " + factor(fuels[k], "conversionEnergiaPrimariaPen");
  t += " \n";
  t += "coefEmiComb";
  for (const char* f : fuels) t += ", " + factor(f, "conversionEmisionesCO2Pen");
  t += " \n";
  t += "areaSuelo, " + n(superficieUtil) + " \n";
  t += "emisRefTot , " + n(DameEmisionesRefTotal()) + "\n";
  t += "eFinRefTot , " + n(DameEnergiaFinalRefTotal()) + "\n";
  t += "ePriRefTot , " + n(DameEnergiaPrimariaRefTotal()) + "\n";
  // The "Cli" lines add the reference building's heating and cooling; DHW has its own lines
  // further down.
  t += "emisRefCli , " + n(emisiones[4] + emisiones[3]) + "\n";
  t += "eFinRefCli , " + n(energiaFinal[4] + energiaFinal[3]) + "\n";
  t += "ePriRefCli , " + n(energiaPrimaria[4] + energiaPrimaria[3]) + "\n";
  // The lighting lines are written for every building type, while the three totals above include
  // lighting only when tipoEdificio is "Terciario".
  t += "emisRefIlu , " + n(fCo2 * luzReferencia) + "\n";
  t += "eFinRefIlu , " + n(luzReferencia) + "\n";
  t += "ePriRefIlu , " + n(fPrimaria * luzReferencia) + "\n";
  t += "emisRefACS , " + n(emisiones[5]) + "\n";
  t += "eFinRefACS , " + n(energiaFinal[5]) + "\n";
  t += "ePriRefACS , " + n(energiaPrimaria[5]) + "\n";
  // Has to come before the loop that reads limiteClase, so that the line doesn't print limits left
  // from an earlier state.
  CalculaLimitesClase();
  t += "limEtiqueta";
  for (float l : limiteClase) t += ", " + n(l);
  t += "\n";
  salida << t;
}

// Collects the text through the stream overload and writes its bytes in one call, so both forms
// export the same lines. A null file returns at once, before the class limits are calculated. The
// file stays open for the caller.
void VistaResultadosTB::EscribeCoeficientes(std::FILE* fichero) {
  if (!fichero) return;
  std::ostringstream s;
  EscribeCoeficientes(s);
  const std::string t = s.str();
  std::fwrite(t.data(), 1, t.size(), fichero);
}
