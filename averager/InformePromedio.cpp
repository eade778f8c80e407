/*
 * Draws the averaged result of a list of projects as a PDF. EscribeInformePromedio collects the
 * general texts, opens the file, then writes the project table, the compliance sentence, the
 * averaged figures and one block of rows per project. The averaged figures are read from Proyectos
 * as they stand, so the calculation must have stored them there before; the helpers only turn data
 * into texts and rows.
 */
#include "averager/InformePromedio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "averager/DocumentoPDFTarvo.h"
#include "averager/Proyectos.h"
#include "core/ConfiguracionRegional.h"
#include "reports/FechaInforme.h"

namespace {
// Widths travel as decimal texts in the process's number format, which is the form
// EscribeFilaTabla expects.
std::string ancho(double fraccion) { return ConfiguracionRegional::RealATexto(fraccion); }
// An infinite or undefined figure, such as a share of a reference of 0, prints as "-" instead of a
// number.
std::string uno(float v) { return std::isfinite(v) ? ConfiguracionRegional::RealATextoFijo(v, 1) : "-"; }
std::string veredicto(bool cumple) { return cumple ? "CUMPLE" : "NO CUMPLE"; }

// The distinct texts of a general datum over the projects, in list order.
std::string datoComun(const Proyectos& proyectos, const char* clave) {
  // Projects in "Toledo", "Madrid" and "Toledo" give "Toledo, Madrid"; a project without the datum
  // adds nothing.
  std::vector<std::string> vistos;
  std::string unidos;
  for (int j = 0; j < proyectos.NumeroProyectos(); ++j) {
    const std::string v = proyectos.DameDatoGeneral(j, clave);
    if (v.empty() || std::find(vistos.begin(), vistos.end(), v) != vistos.end()) continue;
    vistos.push_back(v);
    unidos += (unidos.empty() ? "" : ", ") + v;
  }
  return unidos;
}

// The three lists run in parallel: entry i of each describes cell i, so they need equal lengths.
struct Fila {
  std::vector<std::string> textos, anchos, estilos;
};

// Each project with what its share of the average comes from, so that a reader can
// check every figure against the project's own results files.
std::vector<Fila> filasProyecto(tolvane::DocumentoPDFTarvo& d, const Proyectos& p, int j) {
  // Each set adds up to 1, so rows of two and of four cells span the same width.
  const std::vector<std::string> dos = {ancho(0.25), ancho(0.75)};
  const std::vector<std::string> cuatro = {ancho(0.4), ancho(0.2), ancho(0.2), ancho(0.2)};
  const std::vector<std::string> normales(4, "Normal");
  // The folder is trimmed to 0.75 because that is the width its cell gets from dos; the two
  // figures have to change together.
  return {{{p.DameNombre(j), ""}, {ancho(0.75), ancho(0.25)}, {"Black", "Normal"}},
          {{"Carpeta", d.RecortaPorElPrincipio(p.DameCarpeta(j), 0.75)}, dos, {"Normal", "Normal"}},
          {{"Superficie (m²)", p.DameSuperficie(j), "Multiplicador", std::to_string(p.DameMultiplicador(j))},
           cuatro,
           normales},
          {{"Demanda (kWh/m²)", "Objeto", "Referencia", "% Referencia"}, cuatro, {"Normal", "Black", "Black", "Black"}},
          {{"Calefacción", p.DameCalefaccionObjeto(j), p.DameCalefaccionReferencia(j), uno(p.PorcentajeCalefaccion(j))},
           cuatro,
           normales},
          {{"Refrigeración", p.DameRefrigeracionObjeto(j), p.DameRefrigeracionReferencia(j),
            uno(p.PorcentajeRefrigeracion(j))},
           cuatro,
           normales},
          {{"Resultado", veredicto(p.CumpleProyecto(j))}, dos, {"Normal", "Normal"}}};
}

}  // namespace

bool EscribeInformePromedio(const Proyectos& proyectos, const std::string& fichero) {
  tolvane::DocumentoPDFTarvo documento;
  const int n = proyectos.NumeroProyectos();
  documento.proyecto = "Promedio de " + std::to_string(n) + (n == 1 ? " proyecto" : " proyectos");
  documento.localidad = datoComun(proyectos, "LOCALITY");
  documento.comunidad = datoComun(proyectos, "COMMUNITY");
  documento.fecha = fechainforme::Hoy();
  documento.referencia = proyectos.DameHuella();
  if (!documento.Abre(fichero)) return false;
  documento.NuevaPagina();
  documento.EscribeResultadoPromedio();

  documento.EscribeFilaTabla({"Proyecto", "Multiplicador"}, {ancho(0.75), ancho(0.25)}, {"Black", "Black"});
  for (int j = 0; j < n; ++j)
    documento.EscribeFilaTabla({proyectos.DameNombre(j), std::to_string(proyectos.DameMultiplicador(j))},
                               {ancho(0.75), ancho(0.25)}, {"Normal", "Normal"});

  // The building complies only when every project does: an average that passes does not
  // make a failing project pass.
  int noCumplen = 0;
  // Counted apart from the average, because the sentence below needs the number of failing
  // projects as well as whether there are any.
  for (int j = 0; j < n; ++j) noCumplen += proyectos.CumpleProyecto(j) ? 0 : 1;
  // Three outcomes: a failing average gets the negative sentence whatever the projects say, a
  // passing one with no failures gets the positive sentence, and a passing one with, say, 1
  // failure in 3 gets the sentence with those counts.
  if (!proyectos.Cumple() || noCumplen == 0)
    documento.EscribeConformidadDemanda(proyectos.Cumple() && noCumplen == 0);
  else
    documento.EscribeFrase("  El promedio cumple, pero " + std::to_string(noCumplen) + " de " + std::to_string(n) +
                           " proyectos NO CUMPLEN con la demanda");

  const std::vector<std::string> anchos = {ancho(0.6), ancho(0.2), ancho(0.2)};
  documento.EscribeFilaTabla({"", "Calefacción", "Refrigeración"}, anchos, {"Normal", "Black", "Black"});
  documento.EscribeFilaTabla({"% de la demanda de Referencia", uno(proyectos.DamePorcentajeCalefaccion()),
                              uno(proyectos.DamePorcentajeRefrigeracion())},
                             anchos, {"Black", "Normal", "Normal"});
  documento.EscribeFilaTabla({"Proporción relativa calefacción refrigeración",
                              uno(proyectos.DameProporcionCalefaccion()), uno(proyectos.DameProporcionRefrigeracion())},
                             anchos, {"Black", "Normal", "Normal"});

  // The sentence stays with the first project, and no project's block is split.
  for (int j = 0; j < n; ++j) {
    const std::vector<Fila> filas = filasProyecto(documento, proyectos, j);
    // Room for the sentence is reserved in rows: the first project asks for 3 plus its 7 rows, 10
    // in all, the later ones for 7.
    const int frase = j == 0 ? 3 : 0;
    documento.MantenJuntas(frase + static_cast<int>(filas.size()));
    if (j == 0) documento.EscribeFrase("Cada proyecto:");
    for (const Fila& f : filas) documento.EscribeFilaTabla(f.textos, f.anchos, f.estilos);
    // Heights grow upwards, so subtracting leaves a gap of half a row before the next block.
    documento.lineaActual -= documento.alturaLinea / 2;
  }
  documento.FinPagina();
  return documento.Cierra();
}
