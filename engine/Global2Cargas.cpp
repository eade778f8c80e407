// The peak-load tables of PUNTA runs and their four output files.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Directorios.h"
#include "engine/Error.h"
#include "engine/Global2.h"

namespace motor {

namespace {

// Rows of the day block.
enum FilaCarga {
  // These numbers are the row positions inside a day block, and escribeTexto prints its columns in
  // the same order, so a new or moved row must change the header text there as well.
  kQT = 0, kQL = 1, kME = 2, kCU = 3, kSU = 4, kCV = 5, kRV = 6, kOcuS = 7, kOcuL = 8, kIlu = 9,
  kEquS = 10, kEquL = 11, kInfS = 12, kInfL = 13, kVenS = 14, kVenL = 15, kT = 16, kPT = 17, kMI = 18
};

// Row of each component c1..c16, in the recorders' argument order.
constexpr int kFilaComponente[16] = {kME,  kMI,  kCU,   kSU,   kCV,   kRV,   kPT,   kOcuS,
                                     kOcuL, kIlu, kEquS, kEquL, kInfS, kInfL, kVenS, kVenL};

std::string mensajeApertura(const std::string& ruta) {
  return Error::DameInstancia()->Mensaje(0, ruta).texto;
}

void abreBinario(ficheros::SalidaAtomica& f, const std::string& ruta) {
  if (!f.Abre(ruta)) Global2::FallaFatal(mensajeApertura(ruta));
}

// Writes the zones one after another with nothing between them, then confirms the file. When zonas
// exceeds the table, the zones that exist are written and the loop stops.
void escribeBloques(ficheros::SalidaAtomica& f, const std::string& ruta, const std::vector<std::vector<float>>& tabla,
                    int zonas) {
  if (!f.Abierta()) Global2::FallaFatal(mensajeApertura(ruta));
  std::string bytes;
  for (int z = 0; z < zonas && z < static_cast<int>(tabla.size()); ++z) {
    const std::vector<float>& t = tabla[static_cast<size_t>(z)];
    bytes.resize(t.size() * 4);
    for (size_t i = 0; i < t.size(); ++i) {
      std::uint32_t u = 0;
      std::memcpy(&u, &t[i], 4);
      // The low byte goes out first whatever the byte order of the machine: 1.0f, with bits
      // 3f800000, is written as 00 00 80 3f.
      for (int b = 0; b < 4; ++b) bytes[i * 4 + static_cast<size_t>(b)] = static_cast<char>((u >> (8 * b)) & 0xff);
    }
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  if (!f.Confirma()) Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta);
}

// Zone, day and hour are printed counting from 0. The text is built whole in memory and handed
// over in one write, after its line ends become CR LF.
void escribeTexto(const std::string& ruta, const std::vector<std::vector<float>>& tabla, int zonas, int dias) {
  std::string texto = texto1252::desdeUtf8(numeroc::formato("Número de zonas: %d,Número de días: %d\n", zonas, dias));
  texto += "zona,dia,hora,Q_T,Q_L,ME,CU,SU,CV,RV,Ocu_S,Ocu_L,Ilu,Equ_S,Equ_L,Inf_S,Inf_L,Ven_S,Ven_L,T,PT,MI\n";
  for (int z = 0; z < zonas && z < static_cast<int>(tabla.size()); ++z) {
    const std::vector<float>& t = tabla[static_cast<size_t>(z)];
    for (int d = 0; d < dias; ++d)
      for (int h = 0; h < 24; ++h) {
        texto += numeroc::formato("%d,%d,%d", z, d, h);
        // A value sits at day block, then row, then hour: row 16 at hour 5 of day 1 is
        // kValoresDiaCargas + 16 * 24 + 5, that is 389 past the start of the second block.
        for (int r = 0; r < Global2::kFilasCargas; ++r)
          texto += numeroc::formato(",%f", double(t[static_cast<size_t>(d * Global2::kValoresDiaCargas + r * 24 + h)]));
        texto += "\n";
      }
  }
  if (!ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(texto)))
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta);
}

}  // namespace

// The paths are kept because EscribeCargas, which runs much later, names them in its error
// messages.
void Global2::AbrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV) {
  rutaCargasTC = rutaTC;
  rutaCargasTV = rutaTV;
  abreBinario(ficheroCargasTC, rutaTC);
  abreBinario(ficheroCargasTV, rutaTV);
}

// Sizes both tables from numHoras, counting whole days: 49 hours give 2 days. It must run before
// the recorders, which drop what has no cell, and calling it again sets all the values back to
// zero.
void Global2::ReservaCargas(int zonas) {
  diasCargas = numHoras > 0 ? numHoras / 24 : 0;
  const size_t n = static_cast<size_t>(diasCargas) * kValoresDiaCargas;
  const size_t z = zonas > 0 ? static_cast<size_t>(zonas) : 0;
  try {
    cargasTC.assign(z, std::vector<float>(n, 0.0f));
    cargasTV.assign(z, std::vector<float>(n, 0.0f));
  } catch (const std::bad_alloc&) {
    Comprobar(false, "Sin Memoria");
  }
  // Makes this object's tables the ones entorno hands out; EscribeCargas withdraws them when it
  // frees the memory.
  entorno::ponTablasCargasPunta(this);
}

// Points at row 0 of the given hour, so callers reach row r by adding r * 24. Hour 29 is day 1,
// hour 5, hence kValoresDiaCargas + 5. A zone or hour outside the tables gives null, which the
// callers take as nothing to record.
float* Global2::celdaCargas(TablaCargas& tabla, int hora, int zona) {
  if (zona < 0 || zona >= static_cast<int>(tabla.size())) return nullptr;
  if (hora < 0 || hora >= diasCargas * 24) return nullptr;  // no place for a partial last day
  return tabla[static_cast<size_t>(zona)].data() + (hora / 24) * kValoresDiaCargas + hora % 24;
}

// Sets three rows and leaves the component rows alone. The total and latent rows are also set by
// anotaComponentes, so for the same cell the later call wins.
void Global2::anotaCargas(TablaCargas& tabla, int hora, int zona, float qTotal, float qLatente,
                          float temperatura) {
  float* c = celdaCargas(tabla, hora, zona);
  if (!c) return;
  c[kQT * 24] = qTotal;
  c[kQL * 24] = qLatente;
  c[kT * 24] = temperatura;
}

// Spreads the 16 components over their rows and derives the total and latent rows from them. The
// temperature row is not touched and has to come from anotaCargas.
void Global2::anotaComponentes(TablaCargas& tabla, int hora, int zona, const float (&v)[16], float extra) {
  float* c = celdaCargas(tabla, hora, zona);
  if (!c) return;
  for (int k = 0; k < 16; ++k) c[kFilaComponente[k] * 24] = v[k];
  // The two ventilation components stay out of the total; the extra term goes in.
  long double total = 0.0L;
  // The sum runs in long double and is rounded to float once, at the store. Stopping at 14 leaves
  // out v[14] and v[15], the two ventilation rows.
  for (int k = 0; k < 14; ++k) total += v[k];
  total += extra;
  c[kQT * 24] = static_cast<float>(total);
  // Indices 8, 11 and 13 are the latent components kOcuL, kEquL and kInfL; kVenL is left out, as
  // in the total.
  c[kQL * 24] = static_cast<float>(static_cast<long double>(v[8]) + v[11] + v[13]);
}

void Global2::AnotarCargasTC(int hora, int zona, float qTotal, float qLatente, float temperatura) {
  anotaCargas(cargasTC, hora, zona, qTotal, qLatente, temperatura);
}

void Global2::AnotarCargasTV(int hora, int zona, float qTotal, float qLatente, float temperatura) {
  anotaCargas(cargasTV, hora, zona, qTotal, qLatente, temperatura);
}

void Global2::AnotarComponentesTC(int hora, int zona, const Componentes& c, float extra) {
  float v[16];
  for (int k = 0; k < 16; ++k) v[k] = c[size_t(k)];
  anotaComponentes(cargasTC, hora, zona, v, extra);
}

void Global2::AnotarComponentesTV(int hora, int zona, const Componentes& c, float extra) {
  float v[16];
  for (int k = 0; k < 16; ++k) v[k] = c[size_t(k)];
  anotaComponentes(cargasTV, hora, zona, v, extra);
}

void Global2::AnotarComponentesTC(int hora, int zona, float c1, float c2, float c3, float c4, float c5, float c6,
                                  float c7, float c8, float c9, float c10, float c11, float c12, float c13,
                                  float c14, float c15, float c16, float extra) {
  const float v[16] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16};
  anotaComponentes(cargasTC, hora, zona, v, extra);
}

void Global2::AnotarComponentesTV(int hora, int zona, float c1, float c2, float c3, float c4, float c5, float c6,
                                  float c7, float c8, float c9, float c10, float c11, float c12, float c13,
                                  float c14, float c15, float c16, float extra) {
  const float v[16] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16};
  anotaComponentes(cargasTV, hora, zona, v, extra);
}

namespace {

// The reading counterpart of celdaCargas, with the row checked too. Anything outside the table
// reads as 0, including every cell once the tables have been released.
float celda(const std::vector<std::vector<float>>& tabla, int dias, int zona, int hora, int fila) {
  if (zona < 0 || zona >= static_cast<int>(tabla.size()) || hora < 0 || hora >= dias * 24 || fila < 0 ||
      fila >= Global2::kFilasCargas)
    return 0.0f;
  return tabla[static_cast<size_t>(zona)][static_cast<size_t>((hora / 24) * Global2::kValoresDiaCargas + fila * 24 +
                                                              hora % 24)];
}

}  // namespace

// Zone comes before hour here, the reverse of the recorders' order; both are ints, so a swapped
// call still compiles.
float Global2::DameCargaTC(int zona, int hora, int fila) const { return celda(cargasTC, diasCargas, zona, hora, fila); }
float Global2::DameCargaTV(int zona, int hora, int fila) const { return celda(cargasTV, diasCargas, zona, hora, fila); }

// Writes the two binary files and then the two text files, and frees the tables last because all
// four are made from them. AbrirFicherosCargas must have opened the binary files, or
// escribeBloques ends the run.
void Global2::EscribeCargas(int zonas) {
  escribeBloques(ficheroCargasTC, rutaCargasTC, cargasTC, zonas);
  escribeBloques(ficheroCargasTV, rutaCargasTV, cargasTV, zonas);
  // The text header states the number of zones, so it is cut to those that exist. The size of
  // cargasTC serves for both tables, as ReservaCargas gives them the same one.
  const int z = zonas < static_cast<int>(cargasTC.size()) ? zonas : static_cast<int>(cargasTC.size());
  Directorios* d = directorios ? directorios : DameDirectorios();
  escribeTexto(d->DameRutaTmp("cargasTC.txt"), cargasTC, z, diasCargas);
  escribeTexto(d->DameRutaTmp("cargasTV.txt"), cargasTV, z, diasCargas);
  // clear alone would keep the capacity; shrink_to_fit asks for the memory back.
  cargasTC.clear();
  cargasTC.shrink_to_fit();
  cargasTV.clear();
  cargasTV.shrink_to_fit();
  // Another object may have registered its own tables since, and those must stay.
  if (entorno::tablasCargasPunta() == this) entorno::ponTablasCargasPunta(nullptr);
}

}  // namespace motor
