// The building's group on the hourly peak-load page of the building results window.
#include <memory>

#include "core/ConfiguracionRegional.h"
#include "results/BloqueCargas.h"
#include "results/FormularioResEspacio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResEdificio.h"
#include "results/VentanaResultados.h"

namespace {

using Registro = ResEspacio::RegistroDia;
using Series45 = std::array<std::array<double, 24>, 45>;

bool MesValido(int m) { return m >= 0 && m < 12; }

// The building's 15 items of a kind are the space's 16 without interior-wall conduction
// (item 2), which enters only the conduction and external totals.
void Suma(Series45& a, const Registro& r) {
  const ResEspacio::SeriesDia s = ResEspacio::SeriesHorarias(r);
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t i = 0; i < 15; ++i) {
      const std::size_t origen = 16 * k + (i < 2 ? i : i + 1);
      for (std::size_t h = 0; h < 24; ++h) a[15 * k + i][h] += s[origen][h];
    }
}

}  // namespace

void UnionResEspacio::RellenaGraficoEdificio(int mesSelRef, int mesSelCal) {
  VentanaResEdificio* v = VentanaResEdificio::DameInstancia();
  Series45 cal{}, ref{};
  if (tipoUnion != kMaximoDeSuma) maxCal = maxRef = TablaPunta{};
  // The criteria the space results window shows choose each space's own peak day.
  FormularioResEspacio* espacio = ventanasresultados::forResEspacio();
  const int criterioRef = espacio ? espacio->DameIndice("rgCriterioRef") : 0;
  const int criterioCal = espacio ? espacio->DameIndice("rgCriterioCal") : 0;
  bool falta = false;
  if (tipoUnion != kMaximoDeSuma) {
    for (ResEspacio* e : espacios) {
      std::unique_ptr<Registro> C = MesValido(mesSelRef) ? e->LeeDiaRefTV(mesSelRef, criterioRef) : nullptr;
      std::unique_ptr<Registro> H = MesValido(mesSelCal) ? e->LeeDiaCalTV(mesSelCal, criterioCal) : nullptr;
      if (C) Suma(ref, *C);
      if (H) Suma(cal, *H);
      if ((MesValido(mesSelRef) && !C) || (MesValido(mesSelCal) && !H)) falta = true;
      for (std::size_t r = 0; r < tablapunta::kFilas; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
          maxCal[r][c] += e->superficie * e->cargasPuntaCalTV[r][c];
          maxRef[r][c] += e->superficie * e->cargasPuntaRefTV[r][c];
        }
    }
    for (const char* c : {"edtMesCal", "edtMesRef", "edtHoraInv", "edtHoraVer"}) v->PonTexto(c, "");
  } else {
    // Always the building's room-criterion days.
    const int dH = MesValido(mesSelCal) ? diasCal[std::size_t(mesSelCal)] : -1;
    const int dC = MesValido(mesSelRef) ? diasRef[std::size_t(mesSelRef)] : -1;
    auto suma = [](Series45& s) { return [&s](const ResEspacio&, const Registro& r) { Suma(s, r); }; };
    if (dH >= 0 && !bloquecargas::SumaMiembros(espacios, false, dH, suma(cal))) falta = true;
    if (dC >= 0 && !bloquecargas::SumaMiembros(espacios, false, dC, suma(ref))) falta = true;
    v->PonTexto("edtMesCal", ConfiguracionRegional::RealATexto(mesCal));
    v->PonTexto("edtMesRef", ConfiguracionRegional::RealATexto(mesRef));
    v->PonTexto("edtHoraInv", ConfiguracionRegional::RealATexto(horaCal));
    v->PonTexto("edtHoraVer", ConfiguracionRegional::RealATexto(horaRef));
  }
  if (falta) Avisa(false, "Faltan cargas punta a T Var. de algún espacio del edificio");
  for (int i = 0; i < 45; ++i) {
    v->PonValoresSerie("listaSeriesCal", i, cal[std::size_t(i)]);
    v->PonValoresSerie("listaSeriesRef", i, ref[std::size_t(i)]);
  }
  const auto kw = [](float w) { return ConfiguracionRegional::RealATextoFijo(0.001 * w, 2); };
  for (int c = 0; c < 3; ++c) {
    const std::size_t cc = std::size_t(c);
    for (std::size_t r = 0; r < 3; ++r) {
      v->PonCeldaPunta("sgCalMax", c + 1, int(r) + 1, kw(maxCal[r][cc]));
      v->PonCeldaPunta("sgRefMax", c + 1, int(r) + 1, kw(maxRef[r][cc]));
    }
    for (std::size_t k = 0; k < tablapunta::kFilasDesglose; ++k) {
      const std::size_t r = tablapunta::kDesglose[k].fila;
      v->PonCeldaPunta("sgDCalMax", c + 1, int(k) + 1, kw(maxCal[r][cc]));
      v->PonCeldaPunta("sgDRefMax", c + 1, int(k) + 1, kw(maxRef[r][cc]));
    }
  }
  v->PonTexto("edtSup1", ConfiguracionRegional::RealATextoFijo(superficie, 1));
  v->PonEjeAutomatico("HorarioC1Ver");
  v->PonEjeAutomatico("HorarioC1Inv");
  v->Repinta("HorarioC1Inv");
  v->Repinta("HorarioC1Ver");
}
