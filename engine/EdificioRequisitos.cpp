// The minimum-requirements check of the building before the simulation: every envelope
// element of every habitable space against the transmittance limits of its climate
// zone, the surface-condensation factor fRsi, and, outside the national reference
// longitudes, the window shares by glazing kind and the weighted transmittance.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/CorrienteAire.h"
#include "engine/Edificio.h"
#include "engine/Elemento.h"
#include "engine/EntornoMotor.h"
#include "engine/Global2.h"
#include "engine/Tablas.h"
#include "engine/Underground.h"
#include "engine/ValoresPorDefecto.h"
#include "engine/Zona.h"

namespace motor {

namespace {

std::string f2(float v) { return numeroc::formato("%1.2f", double(v)); }
std::string f0(float v) { return numeroc::formato("%1.0f", double(v)); }
std::string u8(const char* t) { return texto1252::desdeUtf8(t); }

// The zone files an element next to a non-habitable space as wall, roof or floor of its
// envelope; the check reads every opaque element between two spaces as one between
// spaces, so that such elements get the reduction of the non-habitable space.
int claseElemento(const Zona& z, int j) {
  const int clase = z.TipoElemento(j);
  const Elemento* e = z.elementos[size_t(j)];
  const bool entre = e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0;
  return entre && clase != Zona::kHueco && !e->enTerreno ? int(Zona::kInterior) : clase;
}

float inclinacion(const Elemento* e) {
  float t = 0.0f, az = 0.0f;
  Zona::OrientacionElemento(e, &t, &az);
  if (t < 0.0f) t += 360.0f;
  return t;
}

int codigo(const Elemento* e, int k) { return int(e->codigos.size()) > k ? e->codigos[size_t(k)] : 0; }
bool entreEspacios(const Elemento* e) { return codigo(e, 0) < 0 && codigo(e, 1) < 0; }
float area(const Elemento* e) { return e->areas.empty() ? 0.0f : e->areas[0]; }

float conductancia(Elemento* e, float hA, float hB) {
  float ua = 0.0f;
  e->DameUATotal(&ua, hA, hB);
  return ua;
}

// The list as "( a , b )" with two decimals; an empty list shows its first slot.
std::string listaTexto(const std::vector<float>& lista, int n) {
  std::string t = "( ";
  const int k = std::max(n, 1);
  for (int i = 0; i < k; ++i) {
    if (i > 0) t += " , ";
    t += f2(size_t(i) < lista.size() ? lista[size_t(i)] : 0.0f);
  }
  return t + " )";
}

}  // namespace

void Edificio::FRsiMinimo(float te, float hri, float& fRsi) {
  CorrienteAire aire;
  fRsi = (aire.tsat(1.25f * hri / 100.0f * 2337.0f) - te) / (20.0f - te);
}

void Edificio::FRsiProduccion(float ti, float te, float hre, float volumen, float g, float n, float& fRsi,
                              float& hri) {
  const float aporte = n > 0.0f && volumen > 0.0f ? g / n / volumen : 0.0f;
  const float pi = hre * CorrienteAire::psat(te) / 100.0f + aporte * 462.0f * (ti + te + 546.3f) / 2.0f;
  hri = 100.0f * pi / CorrienteAire::psat(ti);
  FRsiMinimo(te, hri, fRsi);
}

void Edificio::AnadeTransmitancia(int& n, std::vector<float>& lista, float& maximo, float u) {
  const float r = Global2::RedondearDecimales(u, 2);
  for (int i = 0; i < n; ++i)
    if (std::fabs(lista[size_t(i)] - r) < 0.001f) return;
  if (size_t(n) >= lista.size()) lista.resize(size_t(n) + 1, 0.0f);
  lista[size_t(n++)] = r;
  maximo = std::max(maximo, r);
}

void Edificio::ReduccionNoHabitable(float& u, int elemento, int codigoA, int codigoB) const {
  // elemento: the code of the space the element is met from.
  const int x = codigoA == elemento ? codigoB : codigoA;
  const int ix = -x - 1;
  if (x >= 0 || ix >= numeroEspacios || !zonas[size_t(ix)]) return;
  const ValoresPorDefecto& d = entorno::defectos();
  const float he = d.hcExt + d.hrExt, hi = d.hcInt + d.hrInt;
  float hiu = 0.0f, heu = 0.0f;
  for (int m = 0; m < numeroEspacios; ++m) {
    if (!Simulado(m) || !zonas[size_t(m)]) continue;
    for (Elemento* e : zonas[size_t(m)]->elementos) {
      if (!e) continue;
      const int a = codigo(e, 0), b = codigo(e, 1);
      if (a != x && b != x) continue;
      const int otro = a == x ? b : a;
      if (otro >= 0) {
        heu += conductancia(e, he, hi);
      } else if (otro != x) {
        const int io = -otro - 1;
        const Zona* z = io < numeroEspacios ? zonas[size_t(io)].get() : nullptr;
        if (z && z->habitable) hiu += conductancia(e, hi, hi);
      }
    }
  }
  // Every element between the two spaces was met from both of them.
  hiu /= 2.0f;
  const Zona& z = *zonas[size_t(ix)];
  const float n = z.ventilacion;
  heu += 0.34f * n * z.area;
  if (z.ventilacionRenovaciones && z.altura > d.alturaForjado) heu += 0.34f * n * z.area * (z.altura - d.alturaForjado);
  if (hiu + heu != 0.0f) u = u * heu / (hiu + heu);
}

void Edificio::CompruebaRequerimientosMinimos(const float* te, float, const float* ti, const float* hre,
                                              const float*, const std::string& zona, const std::string& tablas) {
  Global2* g = Global2::DameInstancia();
  if (!g) Global2::FallaFatal(u8("Edificio: no hay estado de la ejecución"));
  const ValoresPorDefecto& d = entorno::defectos();
  const float he = d.hcExt + d.hrExt, hi = d.hcInt + d.hrInt;
  const bool reglas1 = g->longitudEnRango;

  // 0. (The console line goes out with the run's end: a run that stops prints nothing
  // on standard output, where it would mix with the caller's.)
  const Tablas limites(zona, tablas);

  auto zonaDe = [&](int m) -> Zona* {
    return m >= 0 && m < numeroEspacios && size_t(m) < zonas.size() && Simulado(m) ? zonas[size_t(m)].get() : nullptr;
  };
  // A space whose zone is missing (a multiplied copy) counts as habitable.
  auto habitable = [&](int codigoEspacio) {
    const Zona* z = zonaDe(-codigoEspacio - 1);
    return !z || z->habitable;
  };
  auto otroEspacio = [](const Elemento* e, int propio) { return codigo(e, 0) == propio ? codigo(e, 1) : codigo(e, 0); };
  auto anota = [&](bool ok, const std::string& texto) { g->AnotarIncumplimiento(ok, texto, 0); };

  // 1. The fRsi and indoor humidity of each space.
  std::vector<float> fRsiEspacio(size_t(numeroEspacios), 0.0f), hriEspacio(size_t(numeroEspacios), 0.0f);
  float fRsiEdificio = 0.0f;
  for (int m = 0; m < numeroEspacios; ++m) {
    const Zona* z = zonaDe(m);
    if (!z) continue;
    float f = 0.0f, h = 0.0f;
    if (z->higrometriaHR > 0.0f) {
      h = z->higrometriaHR + 5.0f;
      FRsiMinimo(te[0], h, f);
    } else if (z->higrometriaG > 0.0f) {
      FRsiProduccion(ti[0], te[0], hre[0], z->area * z->altura, z->higrometriaG, z->higrometriaN, f, h);
    } else {
      int clase = z->claseHigrometria > 0.0f ? int(z->claseHigrometria) : 5;
      if (clase < 3 || clase > 5) clase = 5;
      f = limites.fRsiMinimo[clase - 3];
      h = clase == 3 ? 55.0f : clase == 4 ? 62.0f : 70.0f;
    }
    fRsiEspacio[size_t(m)] = f;
    hriEspacio[size_t(m)] = h;
    fRsiEdificio = std::max(fRsiEdificio, f);
  }

  // 2. Rule set 2: totals of the envelope.
  float areaOpaca = 0.0f, areaVentanas = 0.0f, areaTotal = 0.0f, sumaUA = 0.0f, areaParticionBloque = 0.0f;
  std::vector<float> listaMuros{0.0f}, listaTechos{0.0f}, listaSuelos{0.0f};
  int nMuros = 0, nTechos = 0, nSuelos = 0;
  float maxMuros = 0.0f, maxTechos = 0.0f, maxSuelos = 0.0f;
  float areaVidrio[3] = {0.0f, 0.0f, 0.0f};  // monolithic, hermetic double, hermetic low-emissivity
  if (!reglas1) {
    for (int m = 0; m < numeroEspacios; ++m) {
      Zona* z = zonaDe(m);
      if (!z || !z->habitable) continue;
      const int propio = -1 - m;
      for (int j = 0; j < int(z->elementos.size()); ++j) {
        Elemento* e = z->elementos[size_t(j)];
        if (!e) continue;
        const int clase = claseElemento(*z, j);
        const float t = inclinacion(e), A = area(e);
        const float hA = entreEspacios(e) ? hi : he;
        switch (clase) {
          case Zona::kMuro: {
            const float ua = conductancia(e, hA, hi);
            areaOpaca += A;
            areaTotal += A;
            sumaUA += ua;
            if (A > 0.0f) AnadeTransmitancia(nMuros, listaMuros, maxMuros, ua / A);
            break;
          }
          case Zona::kInterior: {
            const float ua = conductancia(e, hi, hi);
            float u = A > 0.0f ? ua / A : 0.0f;
            const int otro = otroEspacio(e, propio);
            const bool ambosHabitables = habitable(otro);
            if (InclinacionDeTecho(t) || InclinacionDeSuelo(t)) {
              if (ambosHabitables) break;
              ReduccionNoHabitable(u, propio, codigo(e, 0), codigo(e, 1));
              if (InclinacionDeTecho(t))
                AnadeTransmitancia(nTechos, listaTechos, maxTechos, u);
              else
                AnadeTransmitancia(nSuelos, listaSuelos, maxSuelos, u);
            } else if (e->tipo == "PARTY-WALL") {
              areaOpaca += A;
              areaTotal += A;
              sumaUA += ua;
            } else if (ambosHabitables) {
              if (tipoEdificio == "Bloque") areaParticionBloque += A;
            } else {
              areaOpaca += A;
              areaTotal += A;
              sumaUA += ua;
              if (A > 0.0f) AnadeTransmitancia(nMuros, listaMuros, maxMuros, ua / A);
            }
            break;
          }
          case Zona::kTecho:
            if (A > 0.0f) AnadeTransmitancia(nTechos, listaTechos, maxTechos, conductancia(e, hA, hi) / A);
            break;
          case Zona::kSuelo:
            if (e->clase != "underground_wall" && A > 0.0f)
              AnadeTransmitancia(nSuelos, listaSuelos, maxSuelos, conductancia(e, hA, hi) / A);
            break;
          case Zona::kHueco: {
            if (e->clase == "puertaOpaca") break;
            const float ua = conductancia(e, hA, hi);
            const float u = A > 0.0f ? ua / A : 0.0f;
            if (InclinacionDeTecho(t)) {
              areaTotal += A;
              sumaUA += ua;
              if (zona >= "3" && zona <= "7" && zona.size() == 1)
                anota(u <= 3.6f, "Ventana proyecto techumbre U = " + f2(u) + u8(" W/m2K U máximo permitido = 3.6 W/m2K "));
            } else if (!InclinacionDeSuelo(t)) {
              areaVentanas += A;
              areaTotal += A;
              if (u > 3.6f) {
                areaVidrio[0] += A;
                sumaUA += u * A;
              } else {
                areaVidrio[u > 2.4f ? 1 : 2] += A;
                sumaUA += 3.6f * A;
              }
            }
            break;
          }
          default:
            break;
        }
      }
    }
    areaOpaca += areaParticionBloque / 2.0f;
  }
  float porcentajeFachada[3] = {0, 0, 0}, porcentajeMaximo[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (!(areaVidrio[k] > 0.0f)) continue;
    porcentajeFachada[k] = 100.0f * areaVidrio[k] / (areaVentanas + areaOpaca);
    const float deVentanas = areaVidrio[k] / (areaVentanas * 0.01f);
    porcentajeMaximo[k] = deVentanas * limites.porcentajeMaximoVentanas[k] / 100.0f;
  }
  const float uPonderada = areaTotal > 0.0f ? sumaUA / areaTotal : 0.0f;

  // 3. The elements of every habitable space.
  const std::string ulimite = "W/m2K Ulimite = ";
  for (int m = 0; m < numeroEspacios; ++m) {
    Zona* z = zonaDe(m);
    if (!z || !z->habitable) continue;
    const int propio = -1 - m;
    std::vector<float> hriMensual(12, hriEspacio[size_t(m)]);
    for (int j = 0; j < int(z->elementos.size()); ++j) {
      Elemento* e = z->elementos[size_t(j)];
      if (!e) continue;
      if (reglas1 && !e->compruebaRequisitos) continue;
      const int clase = claseElemento(*z, j);
      const float t = inclinacion(e), A = area(e);
      const float hA = entreEspacios(e) ? hi : he;
      auto uDe = [&]() { return Global2::RedondearDecimales(A > 0.0f ? conductancia(e, hA, hi) / A : 0.0f, 2); };
      auto compara = [&](float u, float limite, const std::string& texto) {
        anota(!(u > limite), e->nombre + ": U = " + f2(u) + texto + f2(limite) + "W/m2K");
      };
      auto condensaciones = [&]() {
        if (reglas1)
          e->CompruebaCondensaciones(fRsiEspacio[size_t(m)], hA, hi, te, ti, hre, hriMensual.data());
      };
      bool comprobado = true;
      switch (clase) {
        case Zona::kMuro:
          compara(uDe(), limites.transmitanciaMaximaMuros,
                  reglas1 ? ulimite : u8("W/m2K U máximo permitido muros = "));
          condensaciones();
          break;
        case Zona::kInterior: {
          const int otro = otroEspacio(e, propio);
          if (e->tipo == "PARTY-WALL") {
            compara(uDe(), limites.transmitanciaMaximaMedianeras, ulimite);
          } else if (!habitable(otro)) {
            float u = A > 0.0f ? conductancia(e, hi, hi) / A : 0.0f;
            ReduccionNoHabitable(u, propio, codigo(e, 0), codigo(e, 1));
            u = Global2::RedondearDecimales(u, 2);
            if (InclinacionDeTecho(t))
              compara(u, limites.transmitanciaMaximaCubiertas,
                      reglas1 ? ulimite : u8("W/m2K U máximo permitido techumbres = "));
            else if (InclinacionDeSuelo(t))
              compara(u, limites.transmitanciaMaximaSuelos,
                      reglas1 ? ulimite : u8("W/m2K U máximo permitido pisos ventilados = "));
            else
              compara(u, limites.transmitanciaMaximaMuros,
                      reglas1 ? ulimite : u8("W/m2K U máximo permitido muros = "));
          } else {
            comprobado = false;  // between two habitable spaces
          }
          break;
        }
        case Zona::kTecho:
          compara(uDe(), limites.transmitanciaMaximaCubiertas,
                  reglas1 ? ulimite : u8("W/m2K U máximo permitido techumbres = "));
          condensaciones();
          break;
        case Zona::kSuelo:
          if (e->clase == "underground_wall") {
            if (!reglas1) {
              comprobado = false;
              break;
            }
            if (espesorAislamientoPerimetral > 0.0f || resistenciaAislamientoPerimetral > 0.0f) {
              if (const auto* terreno = dynamic_cast<const Underground*>(e)) {
                const float u = Global2::RedondearDecimales(terreno->CalculaUTerreno(), 2);
                anota(!(u > limites.transmitanciaMaximaMuros),
                      "\"Aislamiento Perimetral de la Solera\": U = " + f2(u) + ulimite +
                          f2(limites.transmitanciaMaximaMuros) + "W/m2K");
              }
              break;
            }
          }
          compara(uDe(), limites.transmitanciaMaximaSuelos, ulimite);
          break;
        case Zona::kHueco:
          if (reglas1) e->CompruebaULimite(limites.transmitanciaMaximaHuecos, 0.0f, 0.0f, limites.permeabilidadMaximaHuecos);
          break;
        default:
          comprobado = false;
          break;
      }
      if (reglas1 && comprobado) e->CompruebaFRsi(fRsiEdificio);
    }
  }

  // 4. Rule set 2: the summary in the log.
  if (!reglas1) {
    struct Grupo {
      const char* clave;
      const char* nombre;
      const std::vector<float>* lista;
      int n;
      float maximo, limite;
    } grupos[] = {
        {"UMUROS", "muros", &listaMuros, nMuros, maxMuros, limites.transmitanciaMaximaMuros},
        {"UTECHUMBRES", "techumbres", &listaTechos, nTechos, maxTechos, limites.transmitanciaMaximaCubiertas},
        {"UPISOS", "pisos", &listaSuelos, nSuelos, maxSuelos, limites.transmitanciaMaximaSuelos},
    };
    for (const Grupo& gr : grupos) {
      g->EscribeInforme(std::string(gr.clave) + " = " + listaTexto(*gr.lista, gr.n) + "\n");
      g->EscribeInforme(std::string(gr.clave) + "-MAXIMA = " + f2(gr.limite) + "\n");
      anota(!(gr.maximo > gr.limite), u8("Transmitancia Térmica de ") + gr.nombre + ": " + f2(gr.maximo) +
                                          u8(" W/m2K Máxima permitida: ") + f2(gr.limite) + " W/m2K");
    }
    bool excedido = false;
    for (int k = 0; k < 3; ++k)
      if (areaVidrio[k] > 0.0f && porcentajeFachada[k] > porcentajeMaximo[k]) excedido = true;
    if (excedido && zona != "1" && zona != "2") {
      g->EscribeInforme("UPONDERADA = " + f2(uPonderada) + "\n");
      g->EscribeInforme("UPONDERADA-MAXIMA = " + f2(limites.transmitanciaMaximaPonderada) + "\n");
      if (!(uPonderada > limites.transmitanciaMaximaPonderada)) {
        // The weighted rule stands for the glazing shares: all windows count as monolithic.
        areaVidrio[0] = areaVentanas;
        areaVidrio[1] = areaVidrio[2] = 0.0f;
        porcentajeMaximo[0] = limites.porcentajeMaximoPonderadoVentanas;
        porcentajeFachada[0] =
            areaVentanas + areaOpaca > 0.0f ? 100.0f * areaVentanas / (areaVentanas + areaOpaca) : 0.0f;
      }
      anota(!(uPonderada > limites.transmitanciaMaximaPonderada),
            u8("Transmitancia Térmica ponderada: ") + f2(uPonderada) + u8(" W/m2K Máxima permitida: ") +
                f2(limites.transmitanciaMaximaPonderada) + " W/m2K");
    } else {
      g->EscribeInforme("UPONDERADA = 0\n");
      g->EscribeInforme("UPONDERADA-MAXIMA = 0\n");
    }
    const char* textos[3] = {"Porcentaje de ventanas proyecto vidrio monolítico: ",
                             "Porcentaje de ventanas proyecto doble vidriado hermético: ",
                             "Porcentaje de ventanas proyecto doble vidriado hermético baja emisividad: "};
    const char* claves[3] = {"PORCENTAJE-MONOLITICO", "PORCENTAJE-HERMETICO", "PORCENTAJE-HERMETICO-BE"};
    for (int k = 0; k < 3; ++k) {
      if (areaVidrio[k] > 0.0f) {
        anota(!(porcentajeFachada[k] > porcentajeMaximo[k]), u8(textos[k]) + f0(porcentajeFachada[k]) +
                                                                u8("% Máximo permitido: ") + f0(porcentajeMaximo[k]) +
                                                                "%");
        g->EscribeInforme(std::string(claves[k]) + " = " + f0(porcentajeFachada[k]) + "\n");
        g->EscribeInforme(std::string(claves[k]) + "-MAXIMO = " + f0(porcentajeMaximo[k]) + "\n");
      } else {
        g->EscribeInforme(std::string(claves[k]) + " = 0\n");
        g->EscribeInforme(std::string(claves[k]) + "-MAXIMO = 0\n");
      }
    }
  }

  // 6. The stop after a failing check, when asked for.
  std::string parar = pararTrasRequisitos;
  if (parar.size() >= 2 && parar.front() == '"' && parar.back() == '"') parar = parar.substr(1, parar.size() - 2);
  if (parar == "YES" && g->tipoEdificio == "OBJETO" && g->incumple) g->TerminarConVeredicto(2);
}

}  // namespace motor
