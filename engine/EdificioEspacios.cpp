// Sizing of the registry and the readers of floors and spaces.
#include <array>
#include <cmath>

#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "engine/Domain.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"
#include "engine/LeerBDL.h"
#include "engine/PLinea.h"
#include "engine/PoliArea.h"
#include "engine/Recinto.h"

namespace motor {

namespace {

// Counts the objects of the building text to size the building's arrays, then reads floors and
// spaces into them. A floor reading leaves its height, level, multiplier and polygon reader in
// members, and the space readings that follow take them from there, so a floor must be read before
// its own spaces. Each space fills the next index of the per-space arrays, places its outline on
// the floor and then in the building, and last hands its walls and panels to their readers. Failed
// checks go to the run's global state.
void comprueba(bool ok, const std::string& mensaje) { Global2::DameInstancia()->Comprobar(ok, mensaje); }

}  // namespace

// Needs numeroEspacios already set, and must run before any space is read, because the space
// readers write straight into recintosEspacio and superficiesEspacio by index.
void Edificio::DimensionaElementos() {
  const int W = bdl.CuentaObjetos("WINDOW "), E = bdl.CuentaObjetos("EXTERIOR-WALL"), R = bdl.CuentaObjetos("ROOF"),
            U = bdl.CuentaObjetos("UNDERGROUND-WALL"), T = bdl.CuentaObjetos("TROMBE-WALL"),
            I = bdl.CuentaObjetos("INTERIOR-WALL"), C = bdl.CuentaObjetos("COOL-PANEL"),
            BS = bdl.CuentaObjetos("BUILDING-SHADE"), FS = bdl.CuentaObjetos("FIXED-SHADE"),
            KS = bdl.CuentaObjetos("BLOCK-SHADE"), V = bdl.CuentaObjetos("VIRTUAL-SURFACE");

  // The reader built for each shade is dropped at once: the pass only proves that each named shade
  // can be read. The rewind comes before each type because the previous scan has run through the
  // text.
  for (const char* tipo : {"BUILDING-SHADE", "FIXED-SHADE"}) {
    bdl.Rebobina();
    std::string nombre;
    while (bdl.SiguienteNombre(nombre, tipo)) {
      LeerBDL sombra(bdl, tipo, nombre);
      comprueba(sombra.DameTexto() != nullptr, "No se encuentra: " + nombre);
    }
  }
  // Leaves the text at its start again, since the last scan ended past the shades.
  bdl.Rebobina();

  superficieVentana.assign(size_t(W), 0);
  dispositivosVentana.assign(size_t(W), Dispositivos{});
  numeroVentanas = 0;
  superficieCerramientoExterior.assign(size_t(E + R), 0);
  numeroCerramientosExteriores = 0;
  // Shades and virtual surfaces get no element. Cool panels do, yet they are absent from the
  // surface totals below.
  elementos.assign(size_t(E + R + U + T + W + I + C), nullptr);
  numeroElementos = 0;
  // Every shade takes two surface slots: 3 building shades and 1 fixed shade give 2 * 4 = 8.
  const int sombras = 2 * (BS + FS + KS);
  // Virtual surfaces take surface indices too: their faces go into their slots as well.
  recintoSuperficies = std::make_unique<Recinto>(W + E + R + U + T + sombras + I + V);
  recintoExteriores = std::make_unique<Recinto>(W + E + R + T);
  recintoVirtuales = std::make_unique<Recinto>(V);
  recintoSombras = std::make_unique<Recinto>(sombras);
  const size_t superficies = size_t(W + E + R + U + T + sombras + V + I);
  // Cleared before the resize because a resize alone would keep the entries of an earlier sizing.
  recintosSuperficie.clear();
  recintosSuperficie.resize(superficies);
  nombresSuperficie.assign(superficies, std::string());
  superficieVirtual.assign(superficies, 0);
  recintosEspacio.clear();
  recintosEspacio.resize(size_t(numeroEspacios));
  superficiesEspacio.assign(size_t(numeroEspacios), 0);
}

void Edificio::LeePlanta(const std::string& nombre) {
  LeerBDL planta(bdl, "FLOOR", nombre);
  comprueba(planta.DameTexto() != nullptr, "No se encuentra: " + nombre);
  alturaPlanta = planta.RealDeclarado("FLOOR", "SPACE-HEIGHT");
  // The marker is set first so that a value the floor does not give stays distinct from a given 0.
  azimutPlanta = xPlanta = yPlanta = kNoDado;
  planta.LeeReal("AZIMUTH ", azimutPlanta);
  planta.LeeReal("X ", xPlanta);
  planta.LeeReal("Y ", yPlanta);
  cotaPlanta = planta.RealDeclarado("FLOOR", "Z ");
  poligonoPlanta.clear();
  planta.LeeCadena("POLYGON", poligonoPlanta);

  // Kept as a member because LadoDeReferencia looks up a vertex in it for the spaces of this
  // floor; the next floor replaces it.
  lectorPoligonoPlanta = std::make_unique<LeerBDL>(bdl, "POLYGON", poligonoPlanta);
  comprueba(lectorPoligonoPlanta->DameTexto() != nullptr, "No se encuentra: " + poligonoPlanta);
  ++plantasLeidas;

  size_t inicio = 0, siguiente = 0;
  espaciosPlanta.clear();
  // Only names between this floor and the next one are taken; the list stays empty if the floor is
  // not located.
  if (bdl.LocalizaObjeto("FLOOR", nombre, inicio, siguiente)) espaciosPlanta = nombresEntre("SPACE ", inicio, siguiente);

  multiplicadorPlanta = planta.RealDeclarado("FLOOR", "MULTIPLIER ");
  planta.CompruebaDeclarado("FLOOR", "MULTIPLIER ", multiplicadorPlanta, "el multiplicador va ");
}

void Edificio::LeeEspacio(const std::string& nombre) {
  const int i = espacioActual;
  const size_t si = size_t(i);
  // Spaces are read in text order through their floors; any other order would mix up
  // the per-space arrays.
  comprueba(i < numeroEspacios, "El espacio " + nombre + " no pertenece a ninguna planta");
  // The message names the expected space, not the one just read: with A, B, C expected and C
  // arriving second, it is B that was passed over.
  if (nombresEspacio[si] != nombre)
    comprueba(false, "El espacio " + nombresEspacio[si] + " no pertenece a ninguna planta");

  // 1-3. The object, its multipliers; a multiplied space ends here.
  espacioSinPlanta = false;
  lectorEspacio = std::make_unique<LeerBDL>(bdl, "SPACE ", nombre);
  comprueba(lectorEspacio->DameTexto() != nullptr, "No se encuentra: " + nombre);
  const LeerBDL& espacio = *lectorEspacio;
  const int multiplicado = espacio.EnteroEnRango("SPACE", "MULTIPLIED ");
  espacioMultiplicado[si] = multiplicado;
  const float multiplicador = espacio.RealDeclarado("SPACE", "MULTIPLIER ");
  // The two multipliers combine: a space of 2 on a floor of 3 counts 6 times.
  multiplicadorEspacio[si] = multiplicador * multiplicadorPlanta;
  espacio.CompruebaDeclarado("SPACE", "MULTIPLIER ", multiplicador, "el multiplicador va ");
  // Advanced before the early return so that a multiplied space still uses up its index; its
  // domain and enclosure are not created. From here on the space being read is i, no longer
  // espacioActual.
  ++espacioActual;
  if (multiplicado != 0) return;

  // 4. Height.
  alturaEspacio = alturaPlanta;
  const bool conAltura = espacio.LeeReal("HEIGHT ", alturaEspacio) == 0;
  // Also covers a height inherited from the floor, whereas the declared-range check below applies
  // only to the space's own HEIGHT.
  comprueba(alturaEspacio > 0.0f,
            texto1252::desdeUtf8("Error Grave de Definición Geométrica. La altura del espacio ") + nombre + " es = " +
                numeroc::formato("%g", double(alturaEspacio)) + " y debe ser >0");
  if (conAltura) espacio.CompruebaDeclarado("SPACE", "HEIGHT ", alturaEspacio, "la altura del espacio va ");

  // 5. Interior radiation: the last space that asks for it.
  std::string valor;
  // VIRTUAL-SPACE takes precedence: when it is present with a value other than YES,
  // INTERIOR-RADIATION is not looked at.
  if (espacio.LeeCadena("VIRTUAL-SPACE", valor) == 0) {
    if (valor == "YES") espacioRadiacion = i;
  } else if (espacio.LeeCadena("INTERIOR-RADIATION", valor) == 0 && valor == "CALCULATED") {
    espacioRadiacion = i;
  }

  // 6. Zonal domain.
  dominiosEspacio[si] = std::make_unique<Domain>(espacio);
  Domain& dominio = *dominiosEspacio[si];
  dominio.PonAltura(alturaEspacio);

  // 7-8. Placement values and the floor vertex of LOCATION.
  LeeUbicacionEspacio(espacio);

  // 9. Reference side on the floor polygon.
  LadoDeReferencia();

  // 10. The space polygon's first side.
  lectorPoligonoEspacio = std::make_unique<LeerBDL>(bdl, "POLYGON", poligonoEspacio);
  comprueba(lectorPoligonoEspacio->DameTexto() != nullptr, "No se encuentra: " + poligonoEspacio);
  const LeerBDL& poligono = *lectorPoligonoEspacio;
  std::vector<float> v1, v2, siguiente;
  comprueba(poligono.LeeLado("V1", 2, v1, siguiente) == 0, "Poligono mal definido: " + poligonoEspacio);
  comprueba(poligono.LeeLado("V2", 2, v2, siguiente) == 0, "Poligono mal definido: " + poligonoEspacio);
  ladoEspacio = {v2[0] - v1[0], v2[1] - v1[1], 0.0f};
  ladoPlanta = {finLado.x - origenLado.x, finLado.y - origenLado.y, 0.0f};

  // 11. Turn of the space on its floor side.
  const float g = AnguloLado(ladoPlanta.x, ladoPlanta.y) - AnguloLado(ladoEspacio.x, ladoEspacio.y);
  // Rotation matrix for the difference of the two side angles. With the floor side at 90 degrees
  // and the space side at 0, it is {0, -1; 1, 0}, which turns (4, 0) into (0, 4), along the floor
  // side.
  giroEspacio[0][0] = std::cos(g);
  giroEspacio[0][1] = -std::sin(g);
  giroEspacio[1][0] = std::sin(g);
  giroEspacio[1][1] = std::cos(g);

  // 12-15. The outline, placed on its floor, then in the building.
  const int n = poligono.CuentaVertices();
  comprueba(n >= 3, "Poligono mal definido: " + poligonoEspacio);
  std::vector<std::array<float, 2>> plano;
  poligono.LeeVertices2D(plano, n);
  std::vector<Punto> puntos(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) puntos[size_t(k)] = {plano[size_t(k)][0], plano[size_t(k)][1], cotaPlanta + cotaEspacio};
  colocaEnPlanta(n, puntos.data());
  // The origin is taken between the two placements, so it is in floor coordinates; after
  // colocaEnEdificio the same point would hold building coordinates.
  dominio.PonOrigen(puntos[0].x, puntos[0].y, puntos[0].z);
  colocaEnEdificio(n, puntos.data());

  // 16. Area and effective height.
  AreaYAltura(si, espacio, puntos);

  // 17-18. The space's own enclosure, then its walls.
  LeeCerramientosEspacio(si, nombre);
}

// The space's placement values, and the floor vertex its LOCATION names.
void Edificio::LeeUbicacionEspacio(const LeerBDL& espacio) {
  poligonoEspacio.clear();
  espacio.LeeCadena("POLYGON =", poligonoEspacio);
  azimutEspacio = xEspacio = yEspacio = kNoDado;
  espacio.LeeReal("AZIMUTH ", azimutEspacio);
  espacio.LeeReal(" X ", xEspacio);
  espacio.LeeReal(" Y ", yEspacio);
  cotaEspacio = espacio.RealDeclarado("SPACE", " Z ");
  // A space without LOCATION keeps "none", matches neither form below and ends up marked as
  // espacioSinPlanta.
  ubicacionEspacio = "none";
  espacio.LeeCadena("LOCATION", ubicacionEspacio);
  verticeUbicacion = "V1";
  if (ubicacionEspacio == "FLOOR-SPACE") {
  } else if (ubicacionEspacio.find("FLOOR-V") != std::string::npos) {
    verticeUbicacion = "V";
    // Up to two characters after "FLOOR-V" are copied: "FLOOR-V3" gives "V3" and "FLOOR-V12" gives
    // "V12". FLOOR-SPACE keeps the preset "V1".
    for (size_t c = 7; c < 9 && c < ubicacionEspacio.size(); ++c) verticeUbicacion += ubicacionEspacio[c];
  } else {
    espacioSinPlanta = true;
  }
}

// The floor polygon's side the space stands on.
void Edificio::LadoDeReferencia() {
  // These defaults stand for a space not tied to a floor vertex; otherwise one of the branches
  // below replaces both ends.
  origenLado = origenReferenciaPlanta;
  finLado = finReferenciaPlanta;
  if (!espacioSinPlanta) {
    std::vector<float> p, q;
    if (lectorPoligonoPlanta && lectorPoligonoPlanta->LeeLado(verticeUbicacion, 2, p, q) == 0) {
      origenLado = {p[0], p[1], 0.0f};
      finLado = {q[0], q[1], 0.0f};
    } else {
      // A vertex that cannot be read falls back to a unit side along x, which still has a
      // direction to measure the turn from.
      origenLado = {0.0f, 0.0f, 0.0f};
      finLado = {1.0f, 0.0f, 0.0f};
    }
  }
}

// The space's area (its AREA, else its outline's) and its effective height.
void Edificio::AreaYAltura(size_t si, const LeerBDL& espacio, const std::vector<Punto>& puntos) {
  const int n = int(puntos.size());
  contornoEspacio = puntos;
  auto linea = std::make_unique<PLinea>(n);
  for (int k = 0; k < n; ++k) linea->PonVertice(k, puntos[size_t(k)]);
  PoliArea contorno(1);
  contorno.PonContorno(0, std::move(linea));
  contorno.Prepara();
  float area = 0.0f;
  areaEspacio[si] = espacio.LeeReal(" AREA ", area) == 0 ? area : contorno.Area();
  // Uses the area settled just above, so that must come first: a VOLUME of 150 over an area of 50
  // gives an effective height of 3.
  float volumen = 0.0f;
  // A VOLUME over no area would give no height at all: the space's height stands then.
  alturaEfectivaEspacio[si] =
      espacio.LeeReal("VOLUME ", volumen) == 0 && areaEspacio[si] > 0.0f ? volumen / areaEspacio[si] : alturaEspacio;
}

// The space's own enclosure, sized by what lies in its range, then its walls group by
// group; each group's names are taken before it is read.
void Edificio::LeeCerramientosEspacio(size_t si, const std::string& nombre) {
  size_t inicio = 0, fin = LeerBDL::npos;
  bdl.LocalizaObjeto("SPACE ", nombre, inicio, fin);
  // Virtual surfaces are counted over the whole text, not this space's range, so the enclosure has
  // room for them whichever space they belong to.
  int caras = bdl.CuentaObjetos("VIRTUAL-SURFACE");
  for (const char* tipo : {"EXTERIOR-WALL", "ROOF", "UNDERGROUND-WALL", "INTERIOR-WALL", "WINDOW ", "TROMBE-WALL"})
    caras += bdl.CuentaObjetosHasta(inicio, fin, tipo);
  recintosEspacio[si] = std::make_unique<Recinto>(caras);
  superficiesEspacio[si] = 0;

  // The number passed tells LeeCerramiento the kind: 0 exterior wall, 1 roof, 2 interior wall, 3
  // underground wall. Windows are counted above but have no loop of their own here.
  for (const std::string& muro : nombresEntre("EXTERIOR-WALL", inicio, fin)) LeeCerramiento(0, muro);
  for (const std::string& muro : nombresEntre("ROOF", inicio, fin)) LeeCerramiento(1, muro);
  for (const std::string& muro : nombresEntre("TROMBE-WALL", inicio, fin)) LeeMuroTrombe(muro);
  for (const std::string& muro : nombresEntre("INTERIOR-WALL", inicio, fin)) LeeCerramiento(2, muro);
  for (const std::string& muro : nombresEntre("UNDERGROUND-WALL", inicio, fin)) LeeCerramiento(3, muro);
  for (const std::string& panel : nombresEntre("COOL-PANEL", inicio, fin)) LeePanelRadiante(panel);
}

}  // namespace motor
