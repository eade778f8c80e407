/*
 * Locates fixed-size day blocks in a binary stream, decodes them into records and derives a peak
 * table from one hour. LeeDia turns a zone and block into an offset for Lee, and SumaMiembros
 * repeats that for a list of spaces, passing each whole record to the caller's function.
 * TablaDeLaHora works on a record alone and needs no file.
 */
#include "results/BloqueCargas.h"

#include <cstring>
#include <istream>

namespace bloquecargas {

// With 168 blocks per zone, zone 2 starts at 2 × 168 × 1824 = 612864.
std::int64_t InicioZona(float indiceZona, float diasPorZona) {
  return static_cast<std::int64_t>(static_cast<double>(indiceZona) * diasPorZona *
                                   static_cast<double>(ResEspacio::kBytesDia));
}

bool Lee(std::istream* f, std::int64_t desplazamiento, ResEspacio::RegistroDia& r) {
  if (!f || desplazamiento < 0) return false;
  // An earlier read that hit the end leaves the fail bit set, and seekg would then fail; the state
  // is reset first.
  f->clear();
  f->seekg(desplazamiento, std::ios::beg);
  if (!*f) return false;
  unsigned char bytes[ResEspacio::kBytesDia];
  if (!f->read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
    f->clear();
    return false;
  }
  for (std::size_t i = 0; i < r.size(); ++i) {
    // Shifting builds the value the same way on any host byte order: 00 00 80 3F gives 0x3F800000,
    // which is 1.0.
    const std::uint32_t u = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                            std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
    std::memcpy(&r[i], &u, 4);
  }
  return true;
}

bool LeeDia(std::istream* f, float indiceZona, int bloque, ResEspacio::RegistroDia& r) {
  if (indiceZona < 0 || bloque < 0 || bloque >= ResEspacio::kDiasZona) return false;
  return Lee(f, InicioZona(indiceZona, ResEspacio::kDiasZona) + std::int64_t(bloque) * ResEspacio::kBytesDia, r);
}

bool SumaMiembros(const std::vector<ResEspacio*>& espacios, bool tc, int bloque,
                  const std::function<void(const ResEspacio&, const ResEspacio::RegistroDia&)>& suma) {
  // An empty list gives true without calling suma.
  bool completo = true;
  for (const ResEspacio* e : espacios) {
    ResEspacio::RegistroDia r;
    if (LeeDia(tc ? e->ficheroCargasTC : e->ficheroCargasTV, e->indiceZona, bloque, r))
      suma(*e, r);
    else
      completo = false;
  }
  return completo;
}

void TablaDeLaHora(ResEspacio::TablaPunta& t, const ResEspacio::RegistroDia& r, int h) {
  using E = ResEspacio;
  // Rows are stored one after another, 24 hours each: row 2 at hour 5 is element 53.
  auto v = [&](int fila) { return r[static_cast<std::size_t>(24 * fila + h)]; };
  const float qt = v(E::Q_T), ql = v(E::Q_L), vs = v(E::Ven_S), vl = v(E::Ven_L);
  // Table columns are sensible, latent and total; the room's sensible part is its total less its
  // latent.
  t[0] = {qt - ql, ql, qt};
  t[1] = {vs, vl, vs + vl};
  t[2] = {qt - ql + vs, ql + vl, qt + vs + vl};
  const int sueltas[] = {E::ME, E::CU, E::SU, E::CV, E::RV};
  for (int k = 0; k < 5; ++k) t[static_cast<std::size_t>(3 + k)] = {v(sueltas[k]), 0.0f, v(sueltas[k])};
  const float sensible = v(E::Ocu_S) + v(E::Ilu) + v(E::Equ_S);
  const float latente = v(E::Ocu_L) + v(E::Equ_L);
  t[8] = {sensible, latente, sensible + latente};
  t[9] = {vs, vl, vs + vl};
  t[tablapunta::Particiones] = {v(E::MI), 0.0f, v(E::MI)};
  t[tablapunta::Puentes] = {v(E::PT), 0.0f, v(E::PT)};
  const float is = v(E::Inf_S), il = v(E::Inf_L);
  t[tablapunta::Infiltracion] = {is, il, is + il};
  // The room's sensible load holds one term of its own besides these: the furniture's
  // (constant-temperature runs only).
  float conocida = sensible + is;
  for (int fila : {E::ME, E::CU, E::SU, E::CV, E::RV, E::PT, E::MI}) conocida += v(fila);
  // Found by subtraction: with qt 100, ql 20 and known terms of 70, the rest is 10. A term left
  // out of conocida would end up here.
  const float mobiliario = qt - ql - conocida;
  t[tablapunta::Mobiliario] = {mobiliario, 0.0f, mobiliario};
}

}  // namespace bloquecargas
