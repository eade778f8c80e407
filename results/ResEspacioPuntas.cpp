// The peak-day search of a space and the extreme-day records of its peak-load files.
#include <istream>

#include "results/BloqueCargas.h"
#include "results/FormularioResEspacio.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"

namespace {

using Registro = ResEspacio::RegistroDia;

// Whether the file holds the zone's 168 blocks.
bool ZonaCompleta(std::istream& f, float indiceZona) {
  // A stream left in a failed state by an earlier read would refuse the seek, so the flags are
  // cleared first; the second clear does the same for the reads that follow.
  f.clear();
  f.seekg(0, std::ios::end);
  const std::streamoff largo = f.tellg();
  f.clear();
  // tellg gives -1 on failure, which the first test turns into "not complete".
  return largo >= 0 && indiceZona >= 0 &&
         static_cast<std::int64_t>(largo) >= bloquecargas::InicioZona(indiceZona, ResEspacio::kDiasZona) +
                                                  ResEspacio::kDiasZona * ResEspacio::kBytesDia;
}

// A record is stored row by row with 24 hourly values each: row 2 at hour 5 is element 24 * 2 + 5
// = 53.
float V(const Registro& r, int fila, int h) { return r[static_cast<std::size_t>(24 * fila + h)]; }

}  // namespace

// What one pass (heating or cooling) of one search fills.
struct ResEspacio::Busqueda {
  // The pointers lead into the ResEspacio being searched, so writing through them fills its
  // members directly. Slots 0 to 11 of the day arrays hold each month's peak block and slot 12 the
  // year's.
  std::array<int, 13>* diaLocal;
  std::array<int, 13>* diaBateria;
  // Month of the annual peak counted from 0, with -1 while it is not known; mesLocal and
  // mesBateria below hold the same month counted from 1.
  int* indiceLocal;
  int* indiceBateria;
  TablaPunta* tablaLocal;
  TablaPunta* tablaBateria;
  // Day within the month's seven, 0 to 6, not a calendar date.
  int* diaMesLocal;
  int* diaMesBateria;
  float* horaLocal;
  float* horaBateria;
  float* mesLocal;
  float* mesBateria;
};

bool ResEspacio::BuscaPuntasTV() { return BuscaPuntas(false); }

// Searches the TC file, then sets the chart scales from the ranges in MaxMin. The axes come after
// the search because it widens those ranges; they are set even if it fails, in which case the
// months handed to the window are -1.
bool ResEspacio::BuscaPuntasTC() {
  const bool hallado = BuscaPuntas(true);
  MaxMin* rango = MaxMin::DameInstancia();
  rango->maxEdiInv = 100;
  rango->minEdiInv = 0;
  rango->maxEdiVer = 100;
  rango->minEdiVer = 0;
  rango->maxTemp = 55;
  rango->minTemp = -20;
  if (vista) {
    // Leaves a 5% margin below the minimum whatever its sign: -200 becomes -210 and 200 becomes
    // 190.
    auto minimo = [](float m) { return m < 0 ? 1.05 * m : 0.95 * m; };
    const double verMin = minimo(rango->minEspHVer), verMax = 1.05 * rango->maxEspHVer;
    const double invMin = minimo(rango->minEspHInv), invMax = 1.05 * rango->maxEspHInv;
    // The variable and constant temperature charts of a season get the same limits, so their
    // curves can be compared by eye.
    vista->PonEjeVertical("HorarioC1Ver", verMin, verMax);
    vista->PonEjeVertical("ChartTemp1", rango->minTemp, rango->maxTemp);
    vista->PonEjeVertical("HorarioC1Inv", invMin, invMax);
    vista->PonEjeVertical("HorarioC1VerC", verMin, verMax);
    vista->PonEjeVertical("ChartTemp1C", rango->minTemp, rango->maxTemp);
    vista->PonEjeVertical("HorarioC1InvC", invMin, invMax);
    for (const char* g : {"HorarioC1InvC", "HorarioC1VerC", "HorarioC1Inv", "HorarioC1Ver"}) vista->Repinta(g);
    vista->PonMesMaximo("mesMaximoRefTC", indiceMesPuntaLocal[2]);
    vista->PonMesMaximo("mesMaximoCalTC", indiceMesPuntaLocal[3]);
  }
  return hallado;
}

// Where a search for the heating peaks (of the plant's loads when tc) leaves what it finds.
ResEspacio::Busqueda ResEspacio::BusquedaCalor(bool tc) {
  const std::size_t iCal = tc ? 3 : 1;
  // The values must follow the field order of Busqueda. Neighbouring fields share a type, so two
  // swapped entries would still compile and send local results to the coil members.
  return Busqueda{tc ? &diaPuntaCalTC : &diaPuntaCalTV,
                  tc ? &diaPuntaCalBateriaTC : &diaPuntaCalBateriaTV,
                  &indiceMesPuntaLocal[iCal],
                  &indiceMesPuntaBateria[iCal],
                  tc ? &cargasPuntaCalTC : &cargasPuntaCalTV,
                  tc ? &cargasPuntaCalBateriaTC : &cargasPuntaCalBateriaTV,
                  tc ? &diaMesPuntaCalTC : &diaMesPuntaCalTV,
                  tc ? &diaMesPuntaCalBateriaTC : &diaMesPuntaCalBateriaTV,
                  tc ? &horaPuntaCalTC : &horaPuntaCalTV,
                  tc ? &horaPuntaCalBateriaTC : &horaPuntaCalBateriaTV,
                  tc ? &mesPuntaCalTC : &mesPuntaCalTV,
                  tc ? &mesPuntaCalBateriaTC : &mesPuntaCalBateriaTV};
}

// The same for the cooling peaks.
ResEspacio::Busqueda ResEspacio::BusquedaFrio(bool tc) {
  // The month index arrays run cooling TV, heating TV, cooling TC, heating TC, hence 0 or 2 here
  // and 1 or 3 for heating.
  const std::size_t iRef = tc ? 2 : 0;
  return Busqueda{tc ? &diaPuntaRefTC : &diaPuntaRefTV,
                  tc ? &diaPuntaRefBateriaTC : &diaPuntaRefBateriaTV,
                  &indiceMesPuntaLocal[iRef],
                  &indiceMesPuntaBateria[iRef],
                  tc ? &cargasPuntaRefTC : &cargasPuntaRefTV,
                  tc ? &cargasPuntaRefBateriaTC : &cargasPuntaRefBateriaTV,
                  tc ? &diaMesPuntaRefTC : &diaMesPuntaRefTV,
                  tc ? &diaMesPuntaRefBateriaTC : &diaMesPuntaRefBateriaTV,
                  tc ? &horaPuntaRefTC : &horaPuntaRefTV,
                  tc ? &horaPuntaRefBateriaTC : &horaPuntaRefBateriaTV,
                  tc ? &mesPuntaRefTC : &mesPuntaRefTV,
                  tc ? &mesPuntaRefBateriaTC : &mesPuntaRefBateriaTV};
}

// Reads the zone's 168 blocks in two passes, heating then cooling, keeping the peak block of each
// month and of the year for both the room and the coil. Returns false, with days and month indices
// at -1, if the file is missing, short or fails midway.
bool ResEspacio::BuscaPuntas(bool tc) {
  std::istream* fichero = tc ? ficheroCargasTC : ficheroCargasTV;
  Busqueda calor = BusquedaCalor(tc);
  Busqueda frio = BusquedaFrio(tc);

  diasCargas = kDiasZona;
  // Reset before any exit, so a failed search cannot leave the months of a previous one.
  for (Busqueda* b : {&frio, &calor}) *b->indiceLocal = *b->indiceBateria = -1;
  auto entrega = [&] {
    // Only the TV search reports its months here; BuscaPuntasTC does it for its own after setting
    // the axes.
    if (!tc && vista) {
      vista->PonMesMaximo("mesMaximoRefTV", indiceMesPuntaLocal[0]);
      vista->PonMesMaximo("mesMaximoCalTV", indiceMesPuntaLocal[1]);
    }
  };
  // A missing or short file: nothing is searched, every day stays unknown.
  if (!fichero || !ZonaCompleta(*fichero, indiceZona)) {
    for (Busqueda* b : {&frio, &calor}) b->diaLocal->fill(-1), b->diaBateria->fill(-1);
    entrega();
    return false;
  }

  MaxMin* rango = MaxMin::DameInstancia();
  Registro r{};
  const int filas = static_cast<int>(filasRango);
  for (int pasada = 0; pasada < 2; ++pasada) {
    const bool frios = pasada == 1;
    Busqueda& b = frios ? frio : calor;
    const char* categoria = frios ? "EspHVer" : "EspHInv";
    // Start values: a peak must beat them to count.
    const float rangoInicio = frios && tc ? 1e5f : 1e6f;
    float rangoMin = rangoInicio, rangoMax = -rangoInicio;
    float anioL, anioB;
    if (frios) anioL = anioB = tc ? -1e6f : -1e5f;
    else anioL = anioB = 1e6f;
    int horaL = -1, diaL = -1, horaB = -1, diaB = -1;
    // The month marks start again for each month, while the annual marks and the range carry on
    // through the whole pass.
    for (int m = 0; m < 12; ++m) {
      float mesL, mesB;
      if (frios) mesL = mesB = tc && m == 0 ? -1e6f : -1e5f;
      else mesL = mesB = m == 0 ? 1e6f : 1e5f;
      for (int d = 0; d < 7; ++d) {
        // Blocks 0 to 83 are heating and 84 to 167 cooling, seven per month: cooling with m = 6
        // and d = 2 is 84 + 42 + 2 = 128.
        const int bloque = (frios ? 84 : 0) + 7 * m + d;
        if (!bloquecargas::LeeDia(fichero, indiceZona, bloque, r)) {  // a failing disk after the length check
          // Both searches are wiped, including a heating pass already finished, so callers never
          // get half a result.
          for (Busqueda* x : {&frio, &calor}) {
            x->diaLocal->fill(-1), x->diaBateria->fill(-1);
            *x->indiceLocal = *x->indiceBateria = -1;
          }
          entrega();
          return false;
        }
        for (int h = 0; h < 24; ++h) {
          auto ensancha = [&](float v) {
            if (v > rangoMax) rangoMax = v;
            if (v < rangoMin) rangoMin = v;
          };
          for (int f = 0; f < filas && f < kFilasDia; ++f) ensancha(V(r, f, h));
          // The range also takes in these sums, which can go beyond any single row.
          ensancha(V(r, ME, h) + V(r, CU, h) + V(r, SU, h) + V(r, CV, h) + V(r, RV, h) + V(r, Inf_S, h));
          ensancha(V(r, Q_T, h) + V(r, Ven_S, h) + V(r, Ven_L, h));
          rango->Actualiza(categoria, rangoMax);
          rango->Actualiza(categoria, rangoMin);

          // The room peak is judged on the total less its latent part. The coil adds ventilation:
          // sensible only for heating, sensible and latent for cooling.
          const float vL = V(r, Q_T, h) - V(r, Q_L, h);
          const float vB = frios ? V(r, Q_T, h) + V(r, Ven_S, h) + V(r, Ven_L, h)
                                 : V(r, Q_T, h) - V(r, Q_L, h) + V(r, Ven_S, h);
          // Heating peaks are the lowest values and cooling peaks the highest. The comparison is
          // strict, so a tie keeps the earlier hour: a heating month of zeros with m = 3 stays on
          // its first block, 21.
          auto supera = [frios](float v, float marca) { return frios ? v > marca : v < marca; };
          const std::size_t mm = static_cast<std::size_t>(m);
          if (supera(vL, mesL)) mesL = vL, (*b.diaLocal)[mm] = bloque;
          if (supera(vL, anioL)) anioL = vL, (*b.diaLocal)[12] = bloque, *b.indiceLocal = m, horaL = h, diaL = d;
          if (supera(vB, mesB)) mesB = vB, (*b.diaBateria)[mm] = bloque;
          if (supera(vB, anioB)) anioB = vB, (*b.diaBateria)[12] = bloque, *b.indiceBateria = m, horaB = h, diaB = d;
        }
        // The table comes from the block in hand, so it never mixes two days.
        if (*b.indiceLocal == m && diaL == d) {
          // Runs once the day's 24 hours are done, so horaL is already the day's final peak hour.
          // A later day with a stronger peak overwrites the table, day, hour and month together.
          bloquecargas::TablaDeLaHora(*b.tablaLocal, r, horaL);
          *b.diaMesLocal = d;
          *b.horaLocal = static_cast<float>(horaL);
          *b.mesLocal = static_cast<float>(m + 1);
        }
        if (*b.indiceBateria == m && diaB == d) {
          bloquecargas::TablaDeLaHora(*b.tablaBateria, r, horaB);
          *b.diaMesBateria = d;
          *b.horaBateria = static_cast<float>(horaB);
          *b.mesBateria = static_cast<float>(m + 1);
        }
      }
    }
  }
  entrega();
  return true;
}

std::unique_ptr<ResEspacio::RegistroDia> ResEspacio::LeeDia(std::istream* fichero, const std::array<int, 13>& local,
                                                             const std::array<int, 13>& bateria, int mes,
                                                             int criterio) const {
  // Month 12 is accepted because that slot holds the annual peak's block.
  if (mes < 0 || mes > 12) return nullptr;
  // Criterion 0 picks the room's peak day and any other value the coil's.
  const int bloque = criterio == 0 ? local[static_cast<std::size_t>(mes)] : bateria[static_cast<std::size_t>(mes)];
  auto r = std::make_unique<RegistroDia>();
  // The caller owns the record and must check for nullptr, which also stands for a block that
  // could not be read.
  if (!bloquecargas::LeeDia(fichero, indiceZona, bloque, *r)) return nullptr;
  return r;
}

// Each of these four pairs a file with the day arrays found in that same file; block numbers from
// the TV search must not be used on the TC file, whose peaks may fall on other days.
std::unique_ptr<ResEspacio::RegistroDia> ResEspacio::LeeDiaRefTV(int mes, int criterio) const {
  return LeeDia(ficheroCargasTV, diaPuntaRefTV, diaPuntaRefBateriaTV, mes, criterio);
}
std::unique_ptr<ResEspacio::RegistroDia> ResEspacio::LeeDiaCalTV(int mes, int criterio) const {
  return LeeDia(ficheroCargasTV, diaPuntaCalTV, diaPuntaCalBateriaTV, mes, criterio);
}
std::unique_ptr<ResEspacio::RegistroDia> ResEspacio::LeeDiaRefTC(int mes, int criterio) const {
  return LeeDia(ficheroCargasTC, diaPuntaRefTC, diaPuntaRefBateriaTC, mes, criterio);
}
std::unique_ptr<ResEspacio::RegistroDia> ResEspacio::LeeDiaCalTC(int mes, int criterio) const {
  return LeeDia(ficheroCargasTC, diaPuntaCalTC, diaPuntaCalBateriaTC, mes, criterio);
}
