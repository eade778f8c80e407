/*
 * Creates, edits, checks and deletes plan polygons, with poligonoActual as the target of the
 * edits. Creation runs through nuevoPoligono, which makes the child, finds it again by name and
 * makes it current; its callers then record a polygon name in plantaTrabajo. LeeBDL starts from
 * that recorded name, so the working floor must hold it, for instance through CopiaDesde, before a
 * file is read. poligonoActual is a plain pointer to a child and must be moved or nulled when that
 * child is deleted.
 */
#include "model/ListaPoligono.h"

#include <ostream>

#include "core/FabricaHijos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/TextoReal.h"

namespace {
// Runs the registration during static initialisation, so no explicit call is needed for the
// factory to know this type.
const bool kRegistrado = (ListaPoligono::Registra(), true);
}  // namespace

// The first child of that name wins. Null means either no such child or a child that is not a
// Poligono, so callers test the result.
Poligono* ListaPoligono::hijoLlamado(const std::string& n) {
  for (int i = 0; i < NumeroHijos(); ++i)
    if (DameHijo(i)->DameNombre() == n) return dynamic_cast<Poligono*>(DameHijo(i));
  return nullptr;
}

void ListaPoligono::Registra() {
  // The polygon type goes in as well, because nuevoPoligono asks CreaHijo for children of that
  // type.
  Poligono::Registra();
  FabricaHijos::registra(kTipo, [](const std::string& n) { return std::make_unique<ListaPoligono>(n); });
}

// The floor takes its name from the base's nombre, not from n, which has already been moved from
// at that point.
ListaPoligono::ListaPoligono(std::string n) : Contenedor(std::move(n)), plantaTrabajo(std::make_unique<Planta>(nombre)) {
  tipo = kTipo;
}

ListaPoligono::~ListaPoligono() { Vacia(); }

// A list without polygons gives an empty text for every key, even for "Nombre". With polygons but
// no current one, a key meant for the polygon leaves v as it came.
void ListaPoligono::DamePropiedad(const std::string& p, std::string& v) {
  if (NumeroHijos() == 0) {
    v.clear();
    return;
  }
  if (p == "Nombre") v = nombre;
  else if (p == "NombrePoligono") {
    if (poligonoActual) poligonoActual->DamePropiedad("Nombre", v);
  } else if (p == "Cota") plantaTrabajo->DamePropiedad("AlturaPlanta", v);
  else if (p == "Multiplicador") plantaTrabajo->DamePropiedad("Multiplicador", v);
  else if (poligonoActual) poligonoActual->DamePropiedad(p, v);
}

void ListaPoligono::DamePropiedad(const std::string& p, float& v) {
  if (p == "Cota") plantaTrabajo->DamePropiedad("AlturaPlanta", v);
}

void ListaPoligono::DamePropiedad(const std::string& p, int& v) {
  if (p == "Multiplicador") {
    plantaTrabajo->DamePropiedad("Multiplicador", v);
    return;
  }
  // Unlike the text getter, this one gives a definite 0 when there is no current polygon.
  if (!poligonoActual) {
    v = 0;
    return;
  }
  poligonoActual->DamePropiedad(p, v);
}

void ListaPoligono::DameVertices(const std::string& p, TablaVertices& vertices) {
  if (poligonoActual) poligonoActual->DameVertices(p, vertices);
}

void ListaPoligono::DameLista(const std::string& p, ListaCadenas& lista) {
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->DameLista(p, lista);
}

void ListaPoligono::PonPropiedad(const std::string& p, const std::string& v) {
  if (p == "Nombre") {
    nombre = v;
    plantaTrabajo->PonPropiedad("Nombre", v);
  } else if (p == "NombrePoligono") {
    if (poligonoActual) poligonoActual->PonPropiedad("Nombre", v);
  } else if (p == "Cota") plantaTrabajo->PonPropiedad("AlturaPlanta", v);
  else if (p == "Multiplicador") plantaTrabajo->PonPropiedad("Multiplicador", v);
  else if (poligonoActual) poligonoActual->PonPropiedad(p, v);
}

void ListaPoligono::PonPropiedad(const std::string& p, float v) {
  // The working floor's space height, through the floor's own checked setter.
  if (p == "AlturaEspacios") plantaTrabajo->PonPropiedad("AlturaEspacios", TextoRealGeneral(v));
}

void ListaPoligono::PonPropiedad(const std::string& p, int v) {
  if (poligonoActual) poligonoActual->PonPropiedad(p, v);
}

void ListaPoligono::PonVertices(const std::string& c, int indice, float v) {
  if (poligonoActual) poligonoActual->PonVertices(c, indice, v);
}

void ListaPoligono::AjustaPoligono(int valor) {
  if (poligonoActual) poligonoActual->AjustaPoligono(valor);
}

// The result is 0 in every case; the area comes back through the argument, which stays untouched
// when there is no current polygon.
int ListaPoligono::DameAreaContorno(double& area) {
  if (poligonoActual) poligonoActual->DameAreaContorno(area);
  return 0;
}

// Appends to the caller's list without clearing it: a child "P01_Poligono1" adds
// "EspacioP01_Poligono1".
void ListaPoligono::BuscaEspacio(ListaCadenas& lista) {
  for (int i = 0; i < NumeroHijos(); ++i) lista.push_back("Espacio" + DameHijo(i)->DameNombre());
}

void ListaPoligono::CopiaDesde(ObjetoBase* origen) {
  // Only a floor is accepted; another type or null is ignored. The polygons are not touched.
  if (origen && origen->DameTipo() == Planta::kTipo) plantaTrabajo->Copia(origen);
}

ObjetoBase* ListaPoligono::DameObjetoVinculado() { return poligonoActual; }

// Only the current polygon is tested for crossing itself, while the overlap test takes every
// ordered pair, so a small polygon within a large one is found whichever comes first. For a square
// from (0,0) to (10,10), a second from (5,5) to (15,15) gives 2, as (5,5) lies inside the first.
int ListaPoligono::CompruebaPoligonos() {
  if (!poligonoActual) return 0;
  if (poligonoActual->CompruebaPoligono()) return 1;
  for (int i = 0; i < NumeroHijos(); ++i) {
    auto* p = dynamic_cast<Poligono*>(DameHijo(i));
    if (!p || p->DameNumeroVertices() < 3) continue;
    for (int k = 0; k < p->DameNumeroVertices(); ++k)
      for (int j = 0; j < NumeroHijos(); ++j) {
        auto* q = dynamic_cast<Poligono*>(DameHijo(j));
        if (!q || q == p || q->DameNombre() == p->DameNombre()) continue;
        // The strict test counts a vertex on a side or corner as outside, so neighbouring polygons
        // that share a wall pass.
        if (q->EsInterior(p->DameX(k), p->DameY(k), true) == 1) return 2;
      }
  }
  return 0;
}

std::string ListaPoligono::nuevoPoligono(const std::string& base) {
  // CreaHijo returns the name the child was given, and the lookup must use that one rather than
  // base.
  const std::string dado = CreaHijo(base, Poligono::kTipo);
  poligonoActual = dynamic_cast<Poligono*>(hijoLlamado(dado));
  // A polygon makes no space of its own: there is nothing to hand the working floor.
  if (poligonoActual)
    if (ObjetoBase* espacio = poligonoActual->GeneraCerramientos("Espacio", 2)) {
      plantaTrabajo->AnadeHijo(espacio);
      std::string altura;
      plantaTrabajo->DamePropiedad("AlturaEspacios", altura);
      espacio->PonPropiedad("Altura", altura);
    }
  return dado;
}

std::string ListaPoligono::CreaPoligono() {
  const std::string dado = nuevoPoligono(nombre + "_Poligono");
  plantaTrabajo->PonPropiedad("Poligono", dado);
  return dado;
}

std::string ListaPoligono::DameNombreHijoNuevo(const std::string& base) {
  nuevoPoligono(base);
  plantaTrabajo->PonPropiedad("Poligono", base);
  return base;
}

// Vacia also replaces the working floor, so floor values set earlier are lost. The last polygon
// copied ends up current.
void ListaPoligono::CopiaListaDesde(ObjetoBase* origen) {
  Vacia();
  if (!origen) return;
  for (int i = 0; i < origen->NumeroHijos(); ++i) {
    ObjetoBase* hijo = origen->DameHijo(i);
    const std::string completo = hijo->DameNombre();
    const size_t p = completo.find("_P");
    // Drops whatever precedes the first "_P": "P01_Poligono2" becomes "_Poligono2", while a name
    // without "_P" is kept whole. The source is still searched by the complete name.
    DameNombreHijoNuevo(p == std::string::npos ? completo : completo.substr(p));
    if (poligonoActual) poligonoActual->Copia(origen->BuscaPorNombre(completo));
  }
}

void ListaPoligono::LeeBDL(LeerBDL& lector) {
  std::string nombrePoligono;
  plantaTrabajo->DamePropiedad("Poligono", nombrePoligono);
  // The search for the block must start at the top of the file, wherever earlier reading left the
  // reader.
  lector.Rebobina();
  DameNombreHijoNuevo(nombrePoligono);
  std::string entre = nombrePoligono;
  // The quotes go on a copy, since the block is looked up by its quoted name while the polygon is
  // created with the plain one. If no block is found, the new polygon stays, unfilled.
  Util::PonComillas(entre);
  bool encontrado = false;
  LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, "POLYGON", entre, encontrado);
  // The block fills the polygon just made, which stays current.
  if (encontrado && poligonoActual) poligonoActual->LeeBDL(bloque);
}

void ListaPoligono::EscribeBDL(std::ostream& salida) {
  for (int i = 0; i < NumeroHijos(); ++i) DameHijo(i)->EscribeBDL(salida);
}

void ListaPoligono::EliminaPoligonoActual() {
  if (!poligonoActual) return;
  Poligono* quitado = poligonoActual;
  // Taken out of the container before the delete, so the children never include a freed polygon.
  QuitaHijo(quitado);
  delete quitado;  // no one else holds it
  // The first remaining child becomes current, so editing can go on without a new selection.
  poligonoActual = NumeroHijos() > 0 ? dynamic_cast<Poligono*>(DameHijo(0)) : nullptr;
}

void ListaPoligono::Vacia() {
  // The names are gathered first because each removal shifts the child indices. Each pass then
  // makes one polygon current and removes it.
  ListaCadenas nombres;
  for (int i = 0; i < NumeroHijos(); ++i) nombres.push_back(DameHijo(i)->DameNombre());
  for (const std::string& n : nombres) {
    poligonoActual = dynamic_cast<Poligono*>(hijoLlamado(n));
    EliminaPoligonoActual();
  }
  poligonoActual = nullptr;
  // The old floor is destroyed here, so a pointer obtained earlier from DamePlantaTrabajo is no
  // longer valid after Vacia.
  plantaTrabajo = std::make_unique<Planta>("Planta");
}
