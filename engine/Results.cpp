/*
 * Builds the text reports of a zonal model from cells and a domain it does not own, and writes
 * them to temporary files. The cells and their count must be set before a report is written, and
 * LeeDominio must have copied the partitions and sizes that the mesh and results reports print.
 * The iteration files are created with their headings by the Inicia methods and then grow by one
 * row per Escribe call. The per-step reports instead create a file named from the step number.
 */
#include "engine/Results.h"

#include <cstdio>

#include "core/NumeroC.h"
#include "engine/Cell.h"
#include "engine/Domain.h"
#include "engine/FicherosZonales.h"

namespace motor {

using numeroc::formato;

const char* const Results::kBanner = "Korvaxen, v.1, 1999-2000";

namespace {
std::string ruta(const char* nombre) { return zonal::RutaTemporal(nombre); }
// The frame is 35 characters wide inside the stars: "1999-2000" has 9, so it gets 13 blanks on
// each side. When the blanks do not divide evenly, the extra one goes on the right. The text must
// not exceed 35 characters, since a negative count would turn huge as size_t.
std::string centrada(const std::string& texto) {
  const int ancho = 35, izquierda = (ancho - int(texto.size())) / 2;
  return "*" + std::string(size_t(izquierda), ' ') + texto +
         std::string(size_t(ancho - izquierda - int(texto.size())), ' ') + "*\n";
}
}  // namespace

// Needs PonDominio first, as dominio starts null. The values are copies, so a later change in the
// domain shows only after another call.
void Results::LeeDominio() {
  numeroPolutantes = dominio->numeroPolutantes;
  particionChorro = dominio->particionChorro;
  particionTransversal = dominio->particionTransversal;
  particionX = dominio->particiones[0];
  particionY = dominio->particiones[1];
  particionZ = dominio->particiones[2];
  largo = dominio->largo;
  alto = dominio->altura;
}

std::string Results::TextoCabecera() {
  const std::string borde(37, '*'), vacia = "*" + std::string(35, ' ') + "*\n";
  return "\n\n" + borde + "\n" + vacia + centrada("ZONAL MODEL V.1") + vacia + centrada("1999-2000") + vacia + borde +
         "\n\n\n\n";
}

void Results::Cabecera() const {
  std::fputs(TextoCabecera().c_str(), stdout);
  std::fflush(stdout);
}

std::string Results::bloqueCabecera() {
  const std::string regla = std::string(40, '=') + "\n";
  return regla + kBanner + "\n" + regla + "\n\n\n";
}

// Hour 96 prints as 00: hours 110 and minutes 5 give "14:05".
std::string Results::lineaReloj(int horas, int minutos) { return formato("%02d:%02d\n\n", horas - 96, minutos); }

std::string Results::NumeroPaso(int paso) { return formato("%03d", paso - 576); }

// The suffix brings its own underscore and extension: step 600 with "_Res.dat" gives the name
// "024_Res.dat".
std::string Results::RutaPaso(int paso, const char* sufijo) { return ruta((NumeroPaso(paso) + sufijo).c_str()); }

void Results::IniciaTemperaturas() const {
  std::string t = bloqueCabecera() + "ITERATIONS FOR ENERGY CONSERVATION EQUATIONS:\n" +
                  "============================================\n\n" + "(Temperatures in Kelvin)\n\n" + "Cell:    ";
  // Each heading takes 12 characters, the same as each value in EscribeTemperaturas, so both rows
  // keep the same column pitch.
  for (int i = 1; i <= numeroCeldas; ++i) t += formato("%10d  ", celda(i).DameNumero());
  t += "       Tav";
  zonal::CreaTexto(ruta("Temps.dat"), t);
}

void Results::IniciaPresiones() const {
  std::string t = bloqueCabecera() + "ITERATIONS FOR LINEAR MASS CONSERVATION EQUATIONS:\n" +
                  "=================================================\n\n" +
                  "(Results for each cell taken as relatives pressures in Pa at the Z=0 plane)\n\n" + "\tCell:    ";
  for (int i = 1; i <= numeroCeldas; ++i) t += formato("%10d  ", celda(i).DameNumero());
  zonal::CreaTexto(ruta("Linear_Press.dat"), t);
}

// Writes to two files. The temperature row ends with the plain mean of the cells, without
// weighting, or 0 when there are none. The pressure file gets the heading of iteration k, under
// which EscribePresiones adds its rows, so this call has to come before them.
void Results::EscribeTemperaturas(int k) const {
  std::string t = formato("\nIT. N.%d:\t", k);
  double suma = 0.0;
  for (int i = 1; i <= numeroCeldas; ++i) {
    t += formato("% 10.4f  ", double(celda(i).DameTemperatura()));
    suma += celda(i).DameTemperatura();
  }
  t += formato("% 10.4f", numeroCeldas > 0 ? suma / numeroCeldas : 0.0);
  zonal::AnexaTexto(ruta("Temps.dat"), t);
  zonal::AnexaTexto(ruta("Linear_Press.dat"), formato("\n\nIT. N.%d:\n", k));
}

void Results::EscribePresiones(int i) const {
  std::string t = formato("\n\tit. N.%d:\t", i);
  for (int n = 1; n <= numeroCeldas; ++n) t += formato("% 10.4f  ", double(celda(n).DamePresion()));
  zonal::AnexaTexto(ruta("Linear_Press.dat"), t);
}

void Results::IniciaPolutantes() const {
  std::string t = bloqueCabecera() + "RESULTS FOR POLLUTANT CONCENTRATIONS:\n" +
                  "====================================\n\n" + "(Concentrations expressed as mass fractions)\n\n" +
                  "\tCell:    ";
  for (int i = 1; i <= numeroCeldas; ++i) t += formato("%10d  ", celda(i).DameNumero());
  zonal::CreaTexto(ruta("Pollutants.dat"), t);
}

// Both k and the entries of c count from 0, while celda counts from 1. The pollutant is printed as
// k + 1, and the row closes with the plain mean over the cells.
void Results::EscribePolutante(int k, const float* c) const {
  std::string t = formato("\n\tPol. %d:\t", k + 1);
  double suma = 0.0;
  for (int i = 0; i < numeroCeldas; ++i) {
    t += formato("% 10.4g\t", double(c[i]));
    suma += c[i];
  }
  t += formato("% 10.4g\t", numeroCeldas > 0 ? suma / numeroCeldas : 0.0);
  zonal::AnexaTexto(ruta("Pollutants.dat"), t);
}

void Results::EscribeMalla(int paso, int horas, int minutos) const {
  std::string t = lineaReloj(horas, minutos) + bloqueCabecera() + "MESH INFORMATION:\n****************\n\n";
  // Mode 1 prints the jet partitions; any other mode prints particionX and particionY in their
  // place.
  if (modo == 1)
    t += "Jet present\n\n" + formato("Jet partition: %d\n", particionChorro) +
         formato("Y-direction partition: %d\n\n", particionTransversal);
  else
    t += "Jet is not present\n\n" + formato("Jet partition: %d\n", particionX) +
         formato("Y-direction partition: %d\n", particionY);
  t += formato("TOTAL number of cells: %d\n\n\n\n", numeroCeldas);
  for (int i = 1; i <= numeroCeldas; ++i) t += celda(i).TextoFicha();
  zonal::CreaTexto(RutaPaso(paso, "_Mesh.dat"), t);
}

void Results::EscribeResultadosCeldas(int paso, int horas, int minutos) const {
  std::string t = lineaReloj(horas, minutos) + formato("%d\n\n", numeroCeldas) + formato("%d\n\n", numeroPolutantes);
  for (int i = 1; i <= numeroCeldas; ++i) t += celda(i).TextoFila();
  zonal::CreaTexto(RutaPaso(paso, "_Res.dat"), t);
}

// The mode is taken from m, not from the modo field that EscribeMalla uses, so the caller must
// keep the two in step.
void Results::EscribeResultados(int m, int paso) const {
  const int rebanadas = m == 1 ? particionTransversal : particionY;
  // The list is treated as equal slices, one after another, so only the outlines of the first are
  // written: 48 cells in 4 slices give 12 outline rows. With no slices the whole list counts as
  // one.
  const int porRebanada = rebanadas > 0 ? numeroCeldas / rebanadas : numeroCeldas;
  std::string t = formato("%d %d %d\n", rebanadas, porRebanada, numeroPolutantes);
  t += formato("%f %f\n", double(largo), double(alto));
  for (int i = 1; i <= porRebanada && i <= numeroCeldas; ++i) {
    const auto& e = celda(i).DameVerticesE();
    // Corners go out in the order 0, 1, 3, 2, each with its components 0 and 2 only.
    for (int k : {0, 1, 3, 2}) t += formato("%f %f ", double(e[size_t(k)][0]), double(e[size_t(k)][2]));
    t += "\n";
  }
  for (int i = 1; i <= numeroCeldas; ++i) {
    const Cell& c = celda(i);
    const auto& q = c.DameCaudales();
    t += formato("%f ", double(c.DameTemperatura()));
    // The flows are written in the order 0, 2, 1, 3, which a reader of the file must follow.
    t += formato("%f %f %f %f\n", double(q[0]), double(q[2]), double(q[1]), double(q[3]));
  }
  // One value per line, by cell and then by pollutant. The second limit keeps the index within the
  // cell's own count, so a cell with fewer pollutants gives fewer lines.
  for (int i = 1; i <= numeroCeldas; ++i)
    for (int k = 0; k < numeroPolutantes && k < celda(i).DameNumeroContaminantes(); ++k)
      t += formato("%f ", double(celda(i).DameConcentracion(k))) + "\n";
  zonal::CreaTexto(RutaPaso(paso, "_Results.dat"), t);
}

}  // namespace motor
