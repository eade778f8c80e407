/*
 * Reads a calculation's two results files into one tree of building, floors and spaces, then
 * answers queries from it. The object file creates the nodes; the reference file is matched
 * against them by name and creates none, so it has to be read second. Both go through
 * recorrePlantas, which keeps the stream in step with the file's layout while its callbacks decide
 * which node, if any, takes each block. At most one of the two building pointers is set at a time,
 * and the language code chooses which one an operation looks at.
 */
#include "results/ResultadosTarvo.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaHijos.h"
#include "core/Idioma.h"
#include "core/Texto1252.h"
#include "platform/BuscaFichero.h"
#include "results/LectorResultadosTarvo.h"
#include "results/ResEdificioKweltTarvo.h"
#include "results/ResEdificioTarvo.h"
#include "results/ResEspacioKweltTarvo.h"
#include "results/ResEspacioTarvo.h"
#include "results/ResPlantaKweltTarvo.h"
#include "results/ResPlantaTarvo.h"

using namespace lectorrestarvo;

namespace {

// Ties T's selector to a function that makes a T, so a node can be asked for by number without
// naming its class.
template <typename T>
void registra() {
  FabricaHijos::registraResultado(T::kSelector,
                                  [](const std::string& n) -> std::unique_ptr<ObjetoBase> { return std::make_unique<T>(n); });
}

// The results file of a base name, found whatever the case of its name.
std::string rutaResultados(Directorios* directorios, const std::string& base) {
  return buscafichero::existente(directorios->DameRutaResultadosProyecto(base + ".res"));
}

void avisa(const std::string& ruta, const char* que, const std::string& nombre) {
  std::cerr << ruta << ": " << que << " \"" << texto1252::aUtf8(nombre)
            << "\" no está en los resultados del edificio objeto; su bloque se salta\n";
}

// The result just made under a parent: its last child of the name the parent gave it.
Contenedor* creaResultado(Contenedor& padre, const std::string& nombre, int selector) {
  // The parent may settle on a name other than the one asked for, so the search below uses the one
  // it returned.
  const std::string creado = padre.CreaResultado(nombre, "", selector);
  // Going backwards, the highest index wins among equal names: with children A, B, A the result is
  // index 2.
  for (int i = padre.NumeroHijos() - 1; i >= 0; --i)
    if (padre.DameHijo(i)->nombre == creado) return dynamic_cast<Contenedor*>(padre.DameHijo(i));
  return nullptr;
}

// The first child of that name that holds results of its own.
Contenedor* hijoContenedor(Contenedor& padre, const std::string& nombre) {
  // A child of the right name that is no Contenedor is passed over and the search goes on, whereas
  // creaResultado gives null at such a match.
  for (int i = 0; i < padre.NumeroHijos(); ++i)
    if (padre.DameHijo(i)->nombre == nombre)
      if (auto* c = dynamic_cast<Contenedor*>(padre.DameHijo(i))) return c;
  return nullptr;
}

// The floors of a results file and the spaces of each, as the object and the reference
// files both give them: a floor's line, three lines and its space count, then each
// space's line, its block and a line. planta and espacio give the result that reads a
// space's block (lee); a block nobody reads is still skipped whole, so the next one is
// read as itself.
template <typename Planta, typename Espacio, typename Lee>
void recorrePlantas(std::istream& entrada, Planta planta, Espacio espacio, Lee lee) {
  std::string linea;
  ListaCadenas campos;
  int n = 0;
  SaltaLinea(entrada);
  int plantas = 0;
  LeeEntero(entrada, plantas);
  // The stream is tested as well as the count, so a file that ends early stops the walk instead of
  // repeating it up to the announced number.
  for (int p = 0; p < plantas && entrada; ++p) {
    LeeLinea(entrada, linea);
    ResultadosTarvo::SeparaPorComas(linea, n, campos);
    // The name is taken now because linea and campos are reused for the spaces below. A floor has
    // its name in field 0, a space in field 1.
    Contenedor* resPlanta = planta(SinComillas(campos, 0));
    SaltaLineas(entrada, 3);
    int espacios = 0;
    LeeEntero(entrada, espacios);
    for (int e = 0; e < espacios && entrada; ++e) {
      LeeLinea(entrada, linea);
      ResultadosTarvo::SeparaPorComas(linea, n, campos);
      if (Contenedor* resEspacio = espacio(resPlanta, SinComillas(campos, 1)))
        lee(*resEspacio);
      else
        SaltaBloqueEspacio(entrada);
      // Consumed whether the block was read or skipped; left in place, it would be taken for the
      // next space's line.
      SaltaLinea(entrada);
    }
  }
}

}  // namespace

// Starts with an empty building of the current kind, so there is an object to query before
// anything is read. The selectors are registered here, ahead of any creaResultado call.
ResultadosTarvo::ResultadosTarvo()
    : directorios(Directorios::DameInstancia()), idioma(Idioma::DameInstancia()), error(Error::DameInstancia()) {
  registra<ResPlantaTarvo>();
  registra<ResEspacioTarvo>();
  registra<ResPlantaKweltTarvo>();
  registra<ResEspacioKweltTarvo>();
  if (regional())
    resEdificioKwelt = new ResEdificioKweltTarvo("Hola");
  else
    resEdificio = new ResEdificioTarvo("Hola");
}

ResultadosTarvo::~ResultadosTarvo() {
  // Both, whatever the code is now: neither is ever left behind.
  delete resEdificio;
  delete resEdificioKwelt;
}

bool ResultadosTarvo::regional() const { return idioma->DameIdioma() == Idioma::Regional; }

// The pointers are nulled because a failed read ends right after this call, and the queries and
// the destructor then look at them.
void ResultadosTarvo::liberaEdificio() {
  delete resEdificio;
  resEdificio = nullptr;
  delete resEdificioKwelt;
  resEdificioKwelt = nullptr;
}

void ResultadosTarvo::SeparaPorComas(const std::string& linea, int& n, ListaCadenas& campos) {
  lectorrestarvo::SeparaPorComas(linea, n, campos);
}

bool ResultadosTarvo::LeeResultados(const std::string& objeto, const std::string& referencia,
                                    const std::string& proyecto) {
  if (proyecto.empty()) return false;
  nombre = proyecto;
  if (!LeeResultadosObjeto(objeto, proyecto)) return false;
  return regional() ? LeeResultadosReferenciaKwelt(referencia, proyecto)
                    : LeeResultadosReferencia(referencia, proyecto);
}

bool ResultadosTarvo::LeeResultadosObjeto(const std::string& objeto, const std::string& proyecto) {
  if (proyecto.empty()) return false;
  const std::string ruta = rutaResultados(directorios, objeto);
  // The old tree goes before the file is opened: if opening fails, no building is left, and
  // pointers obtained earlier from DameResEdificio are dangling either way.
  liberaEdificio();
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) {
    error->Muestra(7, "");
    return false;
  }
  // Fixed once for the whole read, so building, floors and spaces are of one family.
  const bool kwelt = regional();
  Contenedor* edificio = nullptr;
  if (kwelt)
    edificio = resEdificioKwelt = new ResEdificioKweltTarvo(objeto);
  else
    edificio = resEdificio = new ResEdificioTarvo(objeto);

  recorrePlantas(
      entrada,
      [&](const std::string& nombre) {
        return creaResultado(*edificio, nombre, kwelt ? ResPlantaKweltTarvo::kSelector : ResPlantaTarvo::kSelector);
      },
      [&](Contenedor* planta, const std::string& nombre) {
        // Made in its own floor: a floor and a space of one name stay apart.
        return planta ? creaResultado(*planta, nombre, kwelt ? ResEspacioKweltTarvo::kSelector : ResEspacioTarvo::kSelector)
                      : nullptr;
      },
      [&](Contenedor& espacio) { espacio.LeeBloqueObjeto(entrada); });
  // The building's own block follows the last floor, so it can be read only once the walk has left
  // the stream there.
  edificio->LeeBloqueObjeto(entrada);
  SaltaLinea(entrada);
  return true;
}

bool ResultadosTarvo::LeeResultadosReferencia(const std::string& referencia, const std::string&) {
  return leeReferencia(referencia, false);
}

bool ResultadosTarvo::LeeResultadosReferenciaKwelt(const std::string& referencia, const std::string&) {
  return leeReferencia(referencia, true);
}

bool ResultadosTarvo::leeReferencia(const std::string& referencia, bool kwelt) {
  const std::string ruta = rutaResultados(directorios, referencia);
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) {
    error->Muestra(7, "");
    return false;
  }
  Contenedor* edificio = kwelt ? static_cast<Contenedor*>(resEdificioKwelt) : static_cast<Contenedor*>(resEdificio);
  // Null when the object read failed or made the tree of the other kind.
  if (!edificio) return false;

  recorrePlantas(
      entrada,
      [&](const std::string& nombre) {
        Contenedor* planta = hijoContenedor(*edificio, nombre);
        if (!planta) avisa(ruta, "La planta", nombre);
        return planta;
      },
      [&](Contenedor* planta, const std::string& nombre) -> Contenedor* {
        // The missing floor has been reported already, so its spaces are skipped without a message
        // each.
        if (!planta) return nullptr;
        Contenedor* espacio = hijoContenedor(*planta, nombre);
        if (!espacio) avisa(ruta, "El espacio", nombre);
        return espacio;
      },
      [&](Contenedor& espacio) {
        if (kwelt)
          espacio.LeeBloqueReferenciaM(entrada);
        else
          espacio.LeeBloqueReferencia(entrada);
      });
  if (kwelt)
    edificio->LeeBloqueReferenciaM(entrada);
  else
    edificio->LeeBloqueReferencia(entrada);
  SaltaLinea(entrada);
  return true;
}

bool ResultadosTarvo::DameDemandaZona(const std::string& zona, float& calefaccion, float& refrigeracion) {
  // Without a building of the current kind the answer is false and both amounts stay as the caller
  // set them.
  if (regional()) return resEdificioKwelt && resEdificioKwelt->DameDemandaZona(zona, calefaccion, refrigeracion);
  return resEdificio && resEdificio->DameDemandaZona(zona, calefaccion, refrigeracion);
}

void ResultadosTarvo::FormateaValoresEdificio(ListaCadenas& l1, ListaCadenas& l2, ListaCadenas& l3, ListaCadenas& l4,
                                              ListaCadenas& l5, ListaCadenas& l6, ListaCadenas& l7) {
  Contenedor* edificio = regional() ? static_cast<Contenedor*>(resEdificioKwelt) : static_cast<Contenedor*>(resEdificio);
  if (edificio) edificio->ResultadosTotal(l1, l2, l3, l4, l5, l6, l7);
}

bool ResultadosTarvo::FormateaValorEdificio(ListaCadenas& lista) {
  Contenedor* edificio = regional() ? static_cast<Contenedor*>(resEdificioKwelt) : static_cast<Contenedor*>(resEdificio);
  return edificio && edificio->FormateaResumen(lista);
}

void ResultadosTarvo::DamePropiedad(const std::string& propiedad, float& valor) {
  // Under the regional tree resEdificio is null and valor keeps what the caller put in it.
  if (resEdificio) resEdificio->DamePropiedad(propiedad, valor);
}
