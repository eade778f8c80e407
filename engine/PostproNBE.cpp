/*
 * Turns the hourly loads of each included zone into monthly and yearly heating and cooling demand,
 * and writes them as a text report. Procesa walks floors and zones; procesaZona sorts each hour
 * into a cooling, heating or free group, and cierraMes shares the groups of a finished month
 * between the two yearly totals. Those groups are reused from zone to zone, so a zone must be
 * printed before the next is processed. demandaMinima then clears small months and adds the zone
 * to the building, which EscribeEdificio prints last. The text grows in memory and reaches the
 * file only after its numbers have been checked.
 */
#include "engine/PostproNBE.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/TextoBDL.h"
#include "engine/Directorios.h"
#include "engine/EdificioSalidas.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Error.h"
#include "engine/Global2.h"
#include "engine/MuroTrombe.h"
#include "engine/ValoresPorDefecto.h"
#include "platform/Ficheros.h"
#include "engine/ZonalZone.h"
#include "engine/Zona.h"

namespace motor {

namespace {

int cara(const Elemento* e, size_t i) { return i < e->codigos.size() ? e->codigos[i] : -1; }

// An hour outside the series counts as zero, so an element without that series simply adds
// nothing.
float en(const std::vector<float>& serie, int hora) {
  return hora >= 0 && hora < static_cast<int>(serie.size()) ? serie[size_t(hora)] : 0.0f;
}

// Gains and losses are kept apart so that both can be printed: +5 and then -3 leave 5 and -3, with
// a net of 2.
void suma(PostproNBE::Par& par, float v) {
  if (v > 0.0f)
    par.positivo += v;
  else if (v < 0.0f)
    par.negativo += v;
}

float conduccion(const Elemento* e, int hora) { return en(e->flujo[1], hora); }

// The two solar terms of a window or opaque door, as one value.
float solar(const Elemento* e, int hora) { return e->DameGananciaSolarZona(hora); }

bool esHueco(const Elemento* e) { return e->clase == "window" || e->clase == "puertaOpaca"; }

// Numbers of a zone-file line: three integers, then reals.
bool leeLinea(const std::string& linea, PostproNBE::Hora& h) {
  const char* p = linea.c_str();
  int* enteros[3] = {&h.numero, &h.estado, &h.marca};
  for (int* e : enteros) {
    char* fin = nullptr;
    const long v = std::strtol(p, &fin, 10);
    // strtol leaves the end pointer at the start when it finds no number, which is how a short or
    // damaged line is noticed. By then h may be partly overwritten, so its contents count only
    // when the result is true.
    if (fin == p) return false;
    *e = static_cast<int>(v);
    p = fin;
  }
  for (float& v : h.valores) {
    size_t consumidos = 0;
    const double x = numeroc::strtodC(p, &consumidos);
    if (consumidos == 0) return false;
    v = static_cast<float>(x);
    p += consumidos;
  }
  return true;
}

// Zones are counted from 0 in the code and from 1 in file names: zone 0 reads E001.txt.
std::string nombreFicheroZona(int zona) { return numeroc::formato("E%03d.txt", zona + 1); }

Directorios* directorios() {
  Global2* g = Global2::DameInstancia();
  return g && g->directorios ? g->directorios : DameDirectorios();
}

}  // namespace

PostproNBE::PostproNBE(std::string& ruta, const EdificioSalidas& edificio) : edificio_(edificio) {
  // A negative zone count is taken as zero. Each zone gets 13 slots per side: slot 0 for the year
  // and 1 to 12 for the months.
  const size_t zonas = static_cast<size_t>(std::max(edificio.NumeroZonas(), 0));
  calefaccionZona_.assign(zonas, {});
  refrigeracionZona_.assign(zonas, {});
  // Changes the caller's string too, since ruta is a reference: on return it holds the path of the
  // report.
  Global2::CambiarExtension(ruta, "res");
  ruta_ = ruta;
  // The report is put in place whole at the end; a previous run's goes now.
  if (!ficheros::borraSalida(ruta_) || !fichero_.Abre(ruta_))
    Global2::FallaFatal(Error::DameInstancia()->Mensaje(0, ruta_).texto);
}

PostproNBE::~PostproNBE() = default;

bool PostproNBE::usaZona() const {
  const std::string& m = edificio_.Metodo();
  // "indirecto" has no zone air node either: it reads the zones.
  return m == "INDIRECTO" || m == "MATRICIAL" || m == "indirecto";
}

// Gives the rest of the class one view of a zone, whichever of the two models holds it. An index
// without a record leaves the fields as DatosZona sets them.
PostproNBE::DatosZona PostproNBE::datos(int z) const {
  DatosZona d;
  if (usaZona()) {
    if (const Zona* zona = edificio_.DameZona(z)) {
      d.nombre = zona->nombre;
      d.area = zona->area;
      d.habitable = zona->habitable != 0;
      d.acondicionada = zona->acondicionada != 0;
    }
  } else if (const ZonalZone* nodo = edificio_.DameNodo(z)) {
    d.nombre = nodo->nombre;
    d.area = nodo->area;
    d.habitable = nodo->habitable != 0;
    d.acondicionada = nodo->acondicionada != 0;
  }
  return d;
}

// Decides which zones are processed, printed and added to the building. CuentaZonasPlanta applies
// the same conditions, and the two must stay in step or the printed zone counts will not match the
// zones that follow.
bool PostproNBE::incluida(int z) const {
  if (edificio_.EsMultiplicada(z)) return false;
  const DatosZona d = datos(z);
  return d.habitable && d.acondicionada;
}

// A face looking into a space without a zone counts as not habitable.
bool PostproNBE::habitable(int codigo) const {
  // A negative code names a zone counted from 1: -1 is zone 0 and -3 is zone 2. Zero and positive
  // codes give a negative index and are turned away below.
  const int i = -codigo - 1;
  if (i < 0 || i >= edificio_.NumeroZonas()) return false;
  const Zona* z = edificio_.DameZona(i);
  return z && z->habitable != 0;
}

void PostproNBE::CuentaZonasPlanta(int planta, int* total, int* fuera) const {
  *total = 0;
  *fuera = 0;
  for (int z = 0; z < edificio_.NumeroZonas(); ++z) {
    if (edificio_.PlantaZona(z) != planta || edificio_.EsMultiplicada(z)) continue;
    ++*total;
    const DatosZona d = datos(z);
    // fuera counts part of total, so total - fuera is the number of zones printed and equality
    // means the floor has none.
    if (!(d.habitable && d.acondicionada)) ++*fuera;
  }
}

void PostproNBE::fallaZona(const std::string& detalle) const {
  Global2::FallaFatal(texto1252::desdeUtf8("Error en el fichero de resultados de zona ") + rutaZona_ + ": " +
                      texto1252::desdeUtf8(detalle));
}

void PostproNBE::AbreFicheroZona(int z) {
  zona_.close();
  // Drops the end-of-file or failure state that reading the previous zone may have left on the
  // shared stream.
  zona_.clear();
  rutaZona_ = directorios()->DameRutaTmp(nombreFicheroZona(z));
  // Binary mode keeps the carriage returns, which LeeHora strips itself.
  zona_.open(rutaZona_, std::ios::binary);
  if (!zona_.is_open()) Global2::FallaFatal(Error::DameInstancia()->Mensaje(0, rutaZona_).texto);
  std::string cabecera;
  lineaZona_ = 0;
  if (!std::getline(zona_, cabecera)) fallaZona("falta la cabecera");
  lineaZona_ = 1;
}

// Fills h from the rows held in memory or from the next line of the zone's text file. The text
// branch cannot seek: hours must be asked for in order from 0, after AbreFicheroZona, and there
// hora serves just for the messages.
void PostproNBE::LeeHora(int z, int hora, Hora& h) {
  if (tarvo_) {
    // The zone's rows, read once for all its hours (none without a zone).
    if (zonaFilas_ != z) {
      const Zona* zona = edificio_.DameZona(z);
      if (zona)
        zona->LeeFilasEdicion(filas_);
      else
        filas_.clear();
      zonaFilas_ = z;
    }
    // Rows lie one after another, kValoresEdicion numbers to the hour. Within a row the first two
    // are estado and marca and the rest fill valores in order.
    const size_t base = static_cast<size_t>(hora) * Zona::kValoresEdicion;
    if (hora < 0 || base + Zona::kValoresEdicion > filas_.size())
      Global2::FallaFatal(numeroc::formato("La zona %d no tiene los resultados de la hora %d", z + 1, hora));
    const float* f = filas_.data() + base;
    h.numero = hora;
    h.estado = static_cast<int>(f[0]);
    h.marca = static_cast<int>(f[1]);
    for (size_t i = 0; i < h.valores.size(); ++i) h.valores[i] = f[2 + i];
    return;
  }
  std::string linea;
  if (!std::getline(zona_, linea))
    fallaZona(numeroc::formato("el fichero termina antes de la hora %d (línea %d)", hora, lineaZona_ + 1));
  ++lineaZona_;
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  if (!leeLinea(linea, h))
    fallaZona(numeroc::formato("la línea %d no tiene los 16 valores de la hora %d", lineaZona_, hora));
}

// Inner partitions are left out unless they are windows; every element of another type counts.
bool PostproNBE::EsComponente(const Zona& zona, int i) const {
  const int tipo = zona.TipoElemento(i);
  return tipo != Zona::kInterior || zona.elementos[size_t(i)]->clase == "window";
}

// Works out once per zone what does not change with the hour. componentes_ must already describe
// this zone, because the loop skips the elements it does not mark.
void PostproNBE::preparaElementos(int z) {
  // One zone's elements in hand at a time: the last zone's go back to the run's store.
  for (const ElementoZona& x : elementosZona_) x.e->VuelveAAparcar();
  zonaElementos_ = z;
  elementosZona_.clear();
  const Zona* zona = edificio_.DameZona(z);
  if (!zona) return;
  for (size_t j = 0; j < zona->elementos.size() && j < componentes_.size(); ++j) {
    if (!componentes_[j]) continue;
    ElementoZona x;
    // Keeps the element's position in the zone, since the groups are indexed by it and the skipped
    // elements would otherwise shift the numbering.
    x.j = j;
    x.e = zona->elementos[j];
    const int a = cara(x.e, 0), b = cara(x.e, 1);
    // Negative codes on both faces mean that the element separates two zones.
    x.entreZonas = a < 0 && b < 0;
    x.entreHabitables = x.entreZonas && habitable(a) && habitable(b);
    x.hueco = esHueco(x.e);
    x.area = x.e->areas.empty() ? 0.0f : x.e->areas[0];
    // Air entering the zone from the element's own channel (vent types IN-IN and OUT-IN).
    const int ventilacion = x.e->DameTipoCamara();
    // The area must be positive because acumulaElemento divides the channel's heat by it.
    x.camara = x.e->tieneCamara && (ventilacion == 0 || ventilacion == 2) && x.area > 0.0f;
    x.e->TraeSeries(~Elemento::kSeriePuentes);  // the flux and the sun, never the bridges
    elementosZona_.push_back(x);
  }
}

namespace {

// One element's hour k into its pair; sol: its solar gain of the hour, for a window or door.
inline void acumulaElemento(PostproNBE::Par& par, const Elemento* e, bool entreZonas, bool entreHabitables,
                            bool hueco, bool camara, float area, const Zona& zona, int k, float sol) {
  if (entreZonas) {
    // Conduction between two habitable zones is taken as zero; towards a zone that is not
    // habitable it counts in full. Channel heat is left out for any element between zones.
    const float v = entreHabitables ? 0.0f : conduccion(e, k);
    if (hueco) suma(par, sol);
    suma(par, v);
    return;
  }
  // Sun and conduction are added separately so that they do not cancel within the hour: 100 of sun
  // and -40 of conduction give 100 and -40, not 60. Channel heat, in contrast, joins conduction
  // before the sign is looked at.
  if (hueco) suma(par, sol);
  long double v = conduccion(e, k);
  // A channel warmer than the zone's air gives a gain. The division by area puts it on the same
  // footing as conduction, which EscribeComponentes later multiplies by the element's area.
  if (camara)
    v += static_cast<long double>(e->DameCaudalCamara()) * MuroTrombe::kCalorEspecificoAire * en(e->camara[0], k) *
         (static_cast<long double>(en(e->camara[1], k)) - en(zona.temperaturaAire, k)) / area;
  suma(par, static_cast<float>(v));
}

}  // namespace

void PostproNBE::acumulaComponentes(Grupo& g, const Hora& h) {
  for (int c = 0; c < kComponentes; ++c) suma(g.componentes[size_t(c)], h.valores[size_t(c)]);
}

// Adds a single hour to a group of the caller's choice, through the same element routine as
// acumulaElementos, so both ways follow the same rules.
void PostproNBE::AcumulaHora(Grupo& g, int z, int k, const Hora& h) {
  acumulaComponentes(g, h);
  const Zona* zona = edificio_.DameZona(z);
  if (!zona) return;
  if (zonaElementos_ != z) preparaElementos(z);
  for (const ElementoZona& x : elementosZona_)
    if (x.j < g.elementos.size())
      acumulaElemento(g.elementos[x.j], x.e, x.entreZonas, x.entreHabitables, x.hueco, x.camara, x.area, *zona, k,
                      x.hueco ? solar(x.e, k) : 0.0f);
}

// Adds the hours from desde up to but not including hasta, element by element, so that an
// opening's solar gains are fetched in one call for the whole span. grupos is indexed by absolute
// hour and must reach hasta.
void PostproNBE::acumulaElementos(int z, int desde, int hasta, const std::vector<signed char>& grupos) {
  const Zona* zona = edificio_.DameZona(z);
  if (!zona) return;
  if (zonaElementos_ != z) preparaElementos(z);
  // The positions match the codes written by procesaZona: 1 cooling, 2 heating, 3 free. Code 0
  // finds a null pointer and the hour is skipped.
  Grupo* const g[4] = {nullptr, &grupoC_, &grupoH_, &grupoF_};
  std::vector<float> soles(size_t(std::max(hasta - desde, 0)), 0.0f);
  for (const ElementoZona& x : elementosZona_) {
    Par* par[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 1; k < 4; ++k)
      if (x.j < g[k]->elementos.size()) par[k] = &g[k]->elementos[x.j];
    // The array is shared by all elements and starts at hour desde, hence the offset below. For an
    // element that is not an opening it may hold another's values, which acumulaElemento does not
    // read.
    if (x.hueco) x.e->GananciasSolaresZona(desde, hasta, soles.data());
    for (int k = desde; k < hasta; ++k)
      if (Par* p = par[size_t(grupos[size_t(k)])])
        acumulaElemento(*p, x.e, x.entreZonas, x.entreHabitables, x.hueco, x.camara, x.area, *zona, k,
                        soles[size_t(k - desde)]);
  }
}

// Sets the sums to zero and keeps the number of elements, so the groups can be refilled at once
// for the next month.
void PostproNBE::AnulaGrupo(Grupo& g) const {
  g.componentes.fill(Par{});
  for (Par& p : g.elementos) p = Par{};
}

namespace {

using Par = PostproNBE::Par;

// Running total, plus a fraction of the free hours, plus the side's own hours: 10, a quarter of 8
// and 3 make 15. The sum is rounded to float once, at the end.
Par mezcla(const Par& base, float f, const Par& libre, const Par& propio) {
  Par r;
  r.positivo = static_cast<float>(base.positivo + static_cast<long double>(f) * libre.positivo + propio.positivo);
  r.negativo = static_cast<float>(base.negativo + static_cast<long double>(f) * libre.negativo + propio.negativo);
  return r;
}

Par tres(const Par& base, const Par& a, const Par& b, const Par& c) {
  Par r;
  r.positivo = static_cast<float>(static_cast<long double>(base.positivo) + a.positivo + b.positivo + c.positivo);
  r.negativo = static_cast<float>(static_cast<long double>(base.negativo) + a.negativo + b.negativo + c.negativo);
  return r;
}

}  // namespace

// The free hours of a shared month go to each side in proportion to its sum.
void PostproNBE::RepartePeriodo(float fh, float fc, int z) {
  // Slot 0 is kept for the year, so month 0 goes to slot 1.
  const size_t m = static_cast<size_t>(mes_ + 1);
  // With sh_ = -30, sc_ = 10 and sf_ = -4 the fractions are 0.75 and 0.25, so heating receives -33
  // and cooling 9. Together they are -24, the sum of the three.
  calefaccionZona_[size_t(z)][m] = static_cast<float>(static_cast<long double>(fh) * sf_ + sh_);
  refrigeracionZona_[size_t(z)][m] = static_cast<float>(static_cast<long double>(fc) * sf_ + sc_);
  for (size_t c = 0; c < kComponentes; ++c) {
    calefaccion_.componentes[c] = mezcla(calefaccion_.componentes[c], fh, grupoF_.componentes[c], grupoH_.componentes[c]);
    refrigeracion_.componentes[c] =
        mezcla(refrigeracion_.componentes[c], fc, grupoF_.componentes[c], grupoC_.componentes[c]);
  }
  for (size_t j = 0; j < calefaccion_.elementos.size(); ++j) {
    calefaccion_.elementos[j] = mezcla(calefaccion_.elementos[j], fh, grupoF_.elementos[j], grupoH_.elementos[j]);
    refrigeracion_.elementos[j] =
        mezcla(refrigeracion_.elementos[j], fc, grupoF_.elementos[j], grupoC_.elementos[j]);
  }
}

// The whole month goes to one side.
void PostproNBE::AsignaPeriodo(bool aCalefaccion, int z) {
  const size_t m = static_cast<size_t>(mes_ + 1);
  // Takes in the hours of all three groups, including any gathered for the other side, so nothing
  // of the month is lost.
  const float total = static_cast<float>(static_cast<long double>(sh_) + sc_ + sf_);
  Grupo& destino = aCalefaccion ? calefaccion_ : refrigeracion_;
  (aCalefaccion ? calefaccionZona_ : refrigeracionZona_)[size_t(z)][m] = total;
  for (size_t c = 0; c < kComponentes; ++c)
    destino.componentes[c] =
        tres(destino.componentes[c], grupoF_.componentes[c], grupoH_.componentes[c], grupoC_.componentes[c]);
  for (size_t j = 0; j < destino.elementos.size(); ++j)
    destino.elementos[j] = tres(destino.elementos[j], grupoF_.elementos[j], grupoH_.elementos[j], grupoC_.elementos[j]);
}

// Shares out the month just ended and clears the monthly state. The elements' part must already be
// in the groups, because they are emptied here.
void PostproNBE::cierraMes(int z, int hora) {
  const Global2* g = Global2::DameInstancia();
  const float asc = std::fabs(sc_), ash = std::fabs(sh_);
  float fc = 0.0f, fh = 0.0f;
  // The guard avoids dividing by zero in a month without any conditioned load. Both fractions then
  // stay at 0, and the free hours go to neither side.
  if (asc + ash > 0.0f) {
    fc = asc / (asc + ash);
    fh = ash / (asc + ash);
  }
  // The month's last hour stands for the whole month when asking whether a side is in season.
  if (!(g && g->EsMesRefrigeracion(hora))) fc = 0.0f;
  if (!(g && g->EsMesCalefaccion(hora))) fh = 0.0f;
  // A fraction of exactly 1 means that the other side had no load, and the whole month is
  // assigned. Anything else, two zeros included, goes through the proportional split.
  if (fh != 1.0f && fc != 1.0f)
    RepartePeriodo(fh, fc, z);
  else
    AsignaPeriodo(fh == 1.0f, z);
  AnulaGrupo(grupoC_);
  AnulaGrupo(grupoH_);
  AnulaGrupo(grupoF_);
  sc_ = sh_ = sf_ = 0.0f;
  // Advanced last, because the calls above use it to find the month's slot.
  ++mes_;
}

void PostproNBE::procesaZona(int z) {
  const Zona* zona = edificio_.DameZona(z);
  const size_t elementos = zona ? zona->elementos.size() : 0;
  componentes_.assign(elementos, 0);
  // Must be filled before preparaElementos, which reads it.
  for (size_t j = 0; j < elementos; ++j) componentes_[j] = EsComponente(*zona, static_cast<int>(j)) ? 1 : 0;
  preparaElementos(z);
  if (!tarvo_) AbreFicheroZona(z);
  // All five groups start each zone empty and sized to its elements. The first three are emptied
  // again every month, while calefaccion_ and refrigeracion_ gather the year.
  for (Grupo* grupo : {&grupoC_, &grupoH_, &grupoF_, &calefaccion_, &refrigeracion_}) {
    grupo->elementos.assign(elementos, Par{});
    AnulaGrupo(*grupo);
  }
  sc_ = sh_ = sf_ = 0.0f;
  mes_ = 0;
  int finMes = kFinesMes[0];

  // Each hour's group (none, cooling, heating, free) is known from its own values; the
  // elements' shares of a month are added when it closes, before it is shared out.
  std::vector<signed char> grupos(size_t(std::max(numHoras_, 0)), 0);
  int desde = 0;
  Hora h;
  for (int k = 0; k < numHoras_; ++k) {
    LeeHora(z, k, h);
    long double suma = 0.0L;
    // The hour's load is the sum of its first kComponentes values; its sign decides between
    // cooling (above zero) and heating.
    for (int c = 0; c < kComponentes; ++c) suma += h.valores[size_t(c)];
    const float D = static_cast<float>(suma);
    const bool calefaccion = mesCalefaccion_[size_t(k)] != 0, refrigeracion = mesRefrigeracion_[size_t(k)] != 0;
    // An hour with a mark counts only if its side is in season. A marked hour of +120 in a month
    // for heating alone keeps code 0 and enters no sum. An unmarked hour joins the free group if
    // either side is in season.
    if (h.marca != 0 && D > 0.0f) {
      if (refrigeracion) {
        acumulaComponentes(grupoC_, h);
        grupos[size_t(k)] = 1;
        sc_ = static_cast<float>(static_cast<long double>(sc_) + D);
      }
    } else if (h.marca != 0) {
      if (calefaccion) {
        acumulaComponentes(grupoH_, h);
        grupos[size_t(k)] = 2;
        sh_ = static_cast<float>(static_cast<long double>(sh_) + D);
      }
    } else if (calefaccion || refrigeracion) {
      acumulaComponentes(grupoF_, h);
      grupos[size_t(k)] = 3;
      sf_ = static_cast<float>(static_cast<long double>(sf_) + D);
    }
    // mes_ < 12 stops the closing after the twelfth month and keeps the index into kFinesMes in
    // range. The last hour of the run also flushes the elements, but only a month's end shares
    // them out.
    const bool cierra = mes_ < 12 && k == finMes - 1;
    if (cierra || k == numHoras_ - 1) {
      acumulaElementos(z, desde, k + 1, grupos);
      // The next span starts after this hour, so no hour is added to the elements twice.
      desde = k + 1;
    }
    if (cierra) {
      cierraMes(z, k);
      if (mes_ < 12) finMes = kFinesMes[mes_];
    }
  }
  zona_.close();
}

void PostproNBE::lineaComponentes(const char* concepto, const Par& cal, const Par& ref) {
  informe_ += texto1252::desdeUtf8(concepto);
  // Prints gains, losses and net for heating and then for cooling, in thousandths of the stored
  // unit: 5000 and -2000 become 5, -2 and 3.
  informe_ += numeroc::formato(
      ", %f, %f, %f, %f, %f, %f\n", double(cal.positivo) * 0.001, double(cal.negativo) * 0.001,
      double(cal.positivo + cal.negativo) * 0.001, double(ref.positivo) * 0.001, double(ref.negativo) * 0.001,
      double(ref.positivo + ref.negativo) * 0.001);
}

// Prints the zone's yearly table from calefaccion_ and refrigeracion_. Because demandaMinima runs
// later and does not touch those groups, months it clears are still contained in these figures.
void PostproNBE::EscribeZona(int z) {
  const DatosZona d = datos(z);
  informe_ += numeroc::formato("Zona %d, ", z + 1) + d.nombre + "\n";
  informe_ += numeroc::formato("%f\n", double(d.area));
  informe_ += "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
  // The order here is the order in the report; the numbers are positions in componentes. Positions
  // 1 and 8 have no line but do enter TOTAL, so the lines need not add up to it.
  static constexpr struct {
    const char* concepto;
    int componente;
  } kLineas[] = {{"Paredes Exteriores", 0}, {"Cubiertas", 2},   {"Suelos", 3},
                 {"Puentes Térmicos", 9},   {"Solar Ventanas", 5}, {"Transmisión Ventanas", 4},
                 {"Fuentes Internas", 6},   {"Infiltración", 7}};
  for (const auto& l : kLineas)
    lineaComponentes(l.concepto, calefaccion_.componentes[size_t(l.componente)],
                     refrigeracion_.componentes[size_t(l.componente)]);
  long double cp = 0, cn = 0, rp = 0, rn = 0;
  for (size_t c = 0; c < kComponentes; ++c) {
    cp += calefaccion_.componentes[c].positivo;
    cn += calefaccion_.componentes[c].negativo;
    rp += refrigeracion_.componentes[c].positivo;
    rn += refrigeracion_.componentes[c].negativo;
  }
  lineaComponentes("TOTAL", Par{float(cp), float(cn)}, Par{float(rp), float(rn)});
}

void PostproNBE::EscribeComponentes(int z) {
  const Zona* zona = edificio_.DameZona(z);
  const DatosZona d = datos(z);
  int n = 0;
  const int elementos = zona ? static_cast<int>(zona->elementos.size()) : 0;
  // The count is printed before the rows but comes from a separate test. A kind of element newly
  // accepted by EsComponente also needs a place in the passes below, or count and rows will
  // disagree.
  for (int i = 0; i < elementos; ++i) n += EsComponente(*zona, i) ? 1 : 0;
  informe_ += "\nNumero de Componentes\n";
  informe_ += numeroc::formato("%d\n", n);
  informe_ += "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
  // Four passes over the same elements group the rows: walls, roofs, floors and last the openings,
  // inner windows among them.
  for (int pasada = 0; pasada < 4; ++pasada)
    for (int i = 0; i < elementos; ++i) {
      const Elemento* e = zona->elementos[size_t(i)];
      const int tipo = zona->TipoElemento(i);
      const bool entra = pasada == 0   ? tipo == Zona::kMuro
                         : pasada == 1 ? tipo == Zona::kTecho
                         : pasada == 2 ? tipo == Zona::kSuelo
                                       : tipo == Zona::kHueco || (tipo == Zona::kInterior && e->tipo == "window");
      if (!entra) continue;
      const float area = e->areas.empty() ? 0.0f : e->areas[0];
      // Converts from the element's area to the zone's floor area: 2000 on a wall of 10 in a zone
      // of 50 prints as 0.4. A zone without area prints zeros instead of dividing by zero.
      const double f = d.area > 0.0f ? double(area) / double(d.area) * 0.001 : 0.0;
      const Par& c = calefaccion_.elementos[size_t(i)];
      const Par& r = refrigeracion_.elementos[size_t(i)];
      informe_ += e->nombre;
      informe_ += numeroc::formato(", %f, %f, %f, %f, %f, %f\n", double(c.positivo) * f, double(c.negativo) * f,
                                   double(c.positivo + c.negativo) * f, double(r.positivo) * f,
                                   double(r.negativo) * f, double(r.positivo + r.negativo) * f);
    }
  informe_ += "\n";
}

// Clears the months whose demand is too small, forms the zone's yearly sums and adds the zone to
// the building. It must run once per zone, since the building's months accumulate from call to
// call.
void PostproNBE::demandaMinima(int z) {
  const ValoresPorDefecto& d = entorno::defectos();
  Zona* zona = edificio_.DameZona(z);
  const DatosZona datosZona = datos(z);
  const float multiplicador = edificio_.Multiplicador(z);
  std::array<float, 13>& cal = calefaccionZona_[size_t(z)];
  std::array<float, 13>& ref = refrigeracionZona_[size_t(z)];
  cal[0] = ref[0] = 0.0f;
  // The building's year is rebuilt for each zone from the monthly totals so far, so it is right
  // after the last zone and is not counted twice.
  calefaccionEdificio_[0] = refrigeracionEdificio_[0] = 0.0f;
  // The hours of the months cleared, one span of consecutive months at a time: each
  // clearing is a write into the zone's summary record.
  struct Horas {
    int desplazamiento, desde = 0, hasta = 0;
  };
  auto anula = [zona](Horas& h) {
    if (zona && h.hasta > h.desde) zona->AnulaResumen(h.desplazamiento, h.desde, h.hasta);
    h.desde = h.hasta = 0;
  };
  // Extends the open span when the new month follows straight on, and otherwise writes the old
  // span out first. If months 1, 2 and 4 are cleared, 1 and 2 go in one write when 4 arrives.
  auto junta = [&anula](Horas& h, int desde, int hasta) {
    if (h.hasta > h.desde && h.hasta != desde) anula(h);
    if (h.hasta <= h.desde) h.desde = desde;
    h.hasta = hasta;
  };
  Horas calefaccion{Zona::kResumenCalefaccion}, refrigeracion{Zona::kResumenRefrigeracion};
  for (size_t m = 1; m <= 12; ++m) {
    // The month's hours run from desde up to but not including hasta, as kFinesMes holds the end
    // of each month.
    const int desde = m == 1 ? 0 : kFinesMes[m - 2], hasta = kFinesMes[m - 1];
    // Heating demand is negative, so "greater than" means too small: with a limit of -100, a month
    // of -40 is cleared and one of -250 stays. Cooling is the mirror image, with "less than".
    if (cal[m] > d.demandaMinimaCalefaccion) {
      cal[m] = 0.0f;
      junta(calefaccion, desde, hasta);
    }
    if (ref[m] < d.demandaMinimaRefrigeracion) {
      ref[m] = 0.0f;
      junta(refrigeracion, desde, hasta);
    }
    cal[0] = static_cast<float>(static_cast<long double>(cal[0]) + cal[m]);
    ref[0] = static_cast<float>(static_cast<long double>(ref[0]) + ref[m]);
    // The zone's figures are per unit of floor area; the area and the multiplier turn them into
    // the building's total.
    calefaccionEdificio_[m] = static_cast<float>(calefaccionEdificio_[m] + static_cast<long double>(multiplicador) *
                                                                               cal[m] * datosZona.area);
    refrigeracionEdificio_[m] = static_cast<float>(
        refrigeracionEdificio_[m] + static_cast<long double>(multiplicador) * ref[m] * datosZona.area);
    calefaccionEdificio_[0] = static_cast<float>(static_cast<long double>(calefaccionEdificio_[0]) +
                                                 calefaccionEdificio_[m]);
    refrigeracionEdificio_[0] = static_cast<float>(static_cast<long double>(refrigeracionEdificio_[0]) +
                                                   refrigeracionEdificio_[m]);
  }
  // The last span of each side is still open when the loop ends and would otherwise never reach
  // the zone's record.
  anula(calefaccion);
  anula(refrigeracion);
}

void PostproNBE::EscribeEdificio() {
  long double suma = 0.0L;
  int incluidas = 0;
  for (int z = 0; z < edificio_.NumeroZonas(); ++z) {
    if (!incluida(z)) continue;
    // Weighted by the same multiplier as the demand in demandaMinima, so the quotient is a true
    // mean: areas of 50 taken twice and 100 taken once make 200.
    suma += static_cast<long double>(edificio_.Multiplicador(z)) * datos(z).area;
    ++incluidas;
  }
  const float A = static_cast<float>(suma);
  // A building of no floor area has no demand per m².
  auto porMetro = [A](float v) { return A > 0.0f ? double(v) * 0.001 / double(A) : 0.0; };

  informe_ += texto1252::desdeUtf8("RESULTADOS A NIVEL EDIFICIO\nCalefacción, Refrigeración anual\n");
  informe_ += numeroc::formato("%f, %f\n", porMetro(calefaccionEdificio_[0]), porMetro(refrigeracionEdificio_[0]));
  // Prints the twelve months on one line, leaving out slot 0. Building values are divided by the
  // floor area here, while zone values are already per unit of area. ultimo formats the twelfth
  // value and decides whether the line ends there.
  auto doce = [&](const std::array<float, 13>& v, bool edificio, const char* ultimo) {
    for (size_t m = 1; m <= 12; ++m)
      informe_ += numeroc::formato(m < 12 ? "%f, " : ultimo, edificio ? porMetro(v[m]) : double(v[m]) * 0.001);
  };
  informe_ += texto1252::desdeUtf8("Calefacción mensual\n");
  doce(calefaccionEdificio_, true, "%f");
  informe_ += texto1252::desdeUtf8("\nRefrigeración mensual\n");
  doce(refrigeracionEdificio_, true, "%f");
  informe_ += "\n\n";
  informe_ += "Numero de zonas\n";
  informe_ += numeroc::formato("%d\n", incluidas);
  informe_ += texto1252::desdeUtf8("Nombre, m2, multiplicador, Calefacción, Refrigeración\n");
  for (int z = 0; z < edificio_.NumeroZonas(); ++z) {
    if (!incluida(z)) continue;
    const DatosZona d = datos(z);
    informe_ += d.nombre;
    informe_ += numeroc::formato(", %f, %f, %f, %f\n", double(d.area), double(edificio_.Multiplicador(z)),
                                 double(calefaccionZona_[size_t(z)][0]) * 0.001,
                                 double(refrigeracionZona_[size_t(z)][0]) * 0.001);
  }
  informe_ += numeroc::formato("TOTAL, %f, %f, %f\n", double(A), porMetro(calefaccionEdificio_[0]),
                               porMetro(refrigeracionEdificio_[0]));
  informe_ += "\n";
  informe_ += texto1252::desdeUtf8("Calefacción mensual por zonas\n");
  for (int z = 0; z < edificio_.NumeroZonas(); ++z)
    if (incluida(z)) doce(calefaccionZona_[size_t(z)], false, "%f\n");
  informe_ += texto1252::desdeUtf8("\nRefrigeración mensual por zonas\n");
  for (int z = 0; z < edificio_.NumeroZonas(); ++z)
    if (incluida(z)) doce(refrigeracionZona_[size_t(z)], false, "%f\n");
}

void PostproNBE::BorraFicheroZona(int z) const {
  const std::string ruta = directorios()->DameRutaTmp(nombreFicheroZona(z));
  std::error_code ec;
  // A zone that never wrote its file has nothing to delete.
  if (!std::filesystem::exists(ruta, ec)) return;
  // A failed deletion is reported on the console and the run goes on.
  if (std::remove(ruta.c_str()) != 0) std::printf("\n Error cerrando el fichero: %s", ruta.c_str());
}

void PostproNBE::Procesa() {
  Global2* g = Global2::DameInstancia();
  // Settled before any zone is processed, because it chooses where LeeHora takes its rows from.
  tarvo_ = g && g->programa == "Tarvo";
  // Without the global record there are no hours, which also keeps the loop below from using a
  // null g.
  numHoras_ = g ? g->numHoras : 0;
  mesCalefaccion_.assign(size_t(std::max(numHoras_, 0)), 0);
  mesRefrigeracion_.assign(size_t(std::max(numHoras_, 0)), 0);
  // The season is looked up once per hour here and then shared by all the zones.
  for (int k = 0; k < numHoras_; ++k) {
    mesCalefaccion_[size_t(k)] = g->EsMesCalefaccion(k) ? 1 : 0;
    mesRefrigeracion_[size_t(k)] = g->EsMesRefrigeracion(k) ? 1 : 0;
  }

  // A first round just to count, since the number of floors stands in the report ahead of the
  // floors themselves.
  int plantas = 0;
  for (int f = 0; f < edificio_.NumeroPlantas(); ++f) {
    int total = 0, fuera = 0;
    CuentaZonasPlanta(f, &total, &fuera);
    if (total != fuera) ++plantas;
  }
  if (plantas == 0) Global2::FallaFatal("No existen espacios habitables en el edificio");

  informe_ = "Numero de plantas\n";
  informe_ += numeroc::formato("%d\n", plantas);
  for (int f = 0; f < edificio_.NumeroPlantas(); ++f) {
    int total = 0, fuera = 0;
    CuentaZonasPlanta(f, &total, &fuera);
    if (total == fuera) continue;
    informe_ += edificio_.NombrePlanta(f) + "\n";
    informe_ += "\nRESULTADOS A NIVEL DE ZONAS\n";
    informe_ += "Numero de zonas\n";
    informe_ += numeroc::formato("%d\n", total - fuera);
    for (int z = 0; z < edificio_.NumeroZonas(); ++z) {
      if (edificio_.PlantaZona(z) != f || !incluida(z)) continue;
      // These four calls depend on their order: the first fills the groups, the next two print
      // them, and the last changes the monthly figures that EscribeEdificio will read.
      procesaZona(z);
      EscribeZona(z);
      EscribeComponentes(z);
      demandaMinima(z);
    }
  }
  // Here the rows came from memory, so the zones' temporary files are not needed; all zones are
  // visited, not just those in the report.
  if (tarvo_)
    for (int z = 0; z < edificio_.NumeroZonas(); ++z) BorraFicheroZona(z);
  EscribeEdificio();

  // A result that is not a number is never handed on as one.
  if (textobdl::tieneNoFinito(informe_))
    Global2::FallaFatal(texto1252::desdeUtf8("Resultado no finito (nan o inf): no se escribe el informe ") + ruta_);
  // The report is composed with bare line feeds and gets its CRLF line ends in this single place.
  fichero_ << texto1252::aCrLf(informe_);
  if (!fichero_.Confirma())
    Global2::FallaFatal(texto1252::desdeUtf8("No se puede escribir el fichero: ") + ruta_);
}

}  // namespace motor
