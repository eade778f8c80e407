/*
 * Turns a calculation's files into two parallel structures, the result objects and the tree nodes,
 * which are matched again by name, level by level. LeeResultados builds the building, floors and
 * spaces and has to come before LeeCargas, which walks the same nodes, pairs them with the model,
 * lends the peak-load streams to the spaces and adds the windows. A selected node finds its object
 * through the same name lookup. The results file is read strictly in sequence, so a space without
 * a result object still has its lines consumed.
 */
#include "results/Resultados.h"

#include <charconv>
#include <string_view>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/FabricaHijos.h"
#include "core/Error.h"
#include "core/NumeroC.h"
#include "core/Texto1252.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/FormularioResEspacio.h"
#include "results/LectorTexto.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/ResVentana.h"
#include "results/UnionResEspacio.h"
#include "results/VentanaResultados.h"

namespace {

constexpr int kTipoVentana = 4;  // the results factory's code of a window result
constexpr int kImagenEdificio = 6, kImagenPlanta = 0, kImagenEspacio = 1, kImagenVentana = 2,
              kImagenAgrupaciones = 58;
const char* const kAgrupaciones = "Agrupaciones";

// The first child of the container named exactly so: the results tree's names are
// looked up level by level, so a space named like its floor still finds the space.
ObjetoBase* HijoConNombre(ObjetoBase* padre, const std::string& nombre) {
  // Accepting null lets lookups be nested: a floor that is not found makes the search for its
  // space give null as well.
  if (!padre) return nullptr;
  for (int i = 0; i < padre->NumeroHijos(); ++i)
    if (padre->DameHijo(i)->nombre == nombre) return padre->DameHijo(i);
  return nullptr;
}

// The child the factory has just added.
ObjetoBase* UltimoHijo(ObjetoBase* padre) {
  // Relies on new children going to the end, so it has to be called straight after the creation.
  const int n = padre->NumeroHijos();
  return n > 0 ? padre->DameHijo(n - 1) : nullptr;
}

// Field i, counted from 0, without its quotes; a line with too few fields gives an empty string.
std::string Campo(const std::string& linea, std::size_t i) {
  int n = 0;
  std::vector<std::string> campos;
  Resultados::SeparaCampos(linea, n, campos);
  std::string c = i < campos.size() ? campos[i] : std::string();
  Util::QuitaComillas(c);
  return c;
}

// The engine's own place of the space's zone, from its line "Zona N, name": the peak-load
// files hold every zone, an unconditioned store or a multiplied space included, which the
// results file lists not, so the count of spaces read is no zone's place. -1 for a line
// without the number: that space has no peaks to show.
int NumeroZona(const std::string& linea) {
  const std::string campo = Campo(linea, 0);
  static constexpr std::string_view kZona = "Zona ";
  if (campo.compare(0, kZona.size(), kZona) != 0) return -1;
  int n = 0;
  const char* inicio = campo.data() + kZona.size();
  const char* fin = campo.data() + campo.size();
  const auto [p, ec] = std::from_chars(inicio, fin, n);
  // The digits must fill the rest of the field and be at least 1; the result is then zero-based.
  // "Zona 12" gives 11, while "Zona 12b" and "Zona 0" give -1.
  return ec == std::errc() && p == fin && n >= 1 ? n - 1 : -1;
}

// One list for the whole program, built on first use, so a notice can be registered before any
// results object exists.
std::vector<std::pair<int, Resultados::AvisoFin>>& avisosFin() {
  static std::vector<std::pair<int, Resultados::AvisoFin>> avisos;
  return avisos;
}

void Informa(const std::string& textoUtf8) {
  mensajes::muestra(textoUtf8, "Información", mensajes::Icono::Informacion);
}

}  // namespace

Resultados::Resultados(ArbolResultados* arbol)
    : directorios(Directorios::DameInstancia()),
      versionPrograma(Version::DameInstancia()),
      arbolResultados(arbol),
      mensajes(Error::DameInstancia()) {
  // The factory has to know these kinds before any reading, since floors, spaces and windows are
  // all created by kind code.
  ResPlanta::Registra();
  ResEspacio::Registra();
  FabricaHijos::registraResultado(kTipoVentana,
                                  [](const std::string& n) { return std::make_unique<ResVentana>(n); });
  resEdificio = std::make_unique<ResEdificio>("");
}

Resultados::~Resultados() {
  // A copy: a notice may remove itself.
  const auto avisos = avisosFin();
  for (const auto& [numero, aviso] : avisos) aviso(this);
  // The spaces hold plain pointers to these streams; ownership is here, so streams and results are
  // given up together.
  for (auto& f : ficherosCargas) f.reset();
  resEdificio.reset();
}

int Resultados::PonAvisoFin(AvisoFin aviso) {
  // Numbers run up from 1 and a removed one is not given out again, so removing an old number, or
  // 0, does nothing.
  static int ultimo = 0;
  avisosFin().emplace_back(++ultimo, std::move(aviso));
  return ultimo;
}

void Resultados::QuitaAvisoFin(int numero) {
  auto& a = avisosFin();
  std::erase_if(a, [numero](const auto& p) { return p.first == numero; });
}

int Resultados::SeparaCampos(const std::string& linea, int& n, std::vector<std::string>& campos) {
  Util::SeparaCampos(linea, n, campos);
  return n;
}

bool Resultados::LeeResultados(const std::string& nombre, const std::string&) {
  // Dropped before the file is opened, so a failed open leaves null, which LeeCargas and the name
  // lookups allow for.
  resEdificio.reset();
  std::ifstream entrada(directorios->DameRutaResultadosProyecto(nombre + ".res"), std::ios::binary);
  if (!entrada) {
    mensajes->Muestra(7, "");
    return false;
  }
  LectorTexto fichero(entrada);
  // The reader must already hold the whole text, since the stream closes before the first line is
  // taken.
  entrada.close();

  NodoResultados* raiz = arbolResultados->AnadeRaiz("Edificio", kImagenEdificio);
  resEdificio = std::make_unique<ResEdificio>(nombre);
  raiz->ventana = resEdificio->vista;

  std::string linea;
  fichero.SaltaLineas(1);
  numPlantas = 0;
  fichero.LeeEnteroYFinLinea(numPlantas);
  // The test for the end of the text stops the loop in a truncated file, whatever count was
  // announced.
  for (int p = 0; p < numPlantas && !fichero.Fin(); ++p) {
    fichero.LeeLinea(linea);
    const std::string nombrePlanta = Campo(linea, 0);
    resEdificio->CreaResultado(nombrePlanta, "", ResPlanta::kTipo);
    NodoResultados* nodoPlanta = raiz->AnadeHijo(nombrePlanta, kImagenPlanta);
    auto* planta = dynamic_cast<ResPlanta*>(UltimoHijo(resEdificio.get()));
    if (planta) nodoPlanta->ventana = planta->vista;
    raiz->expandido = true;
    fichero.SaltaLineas(3);
    int espacios = 0;
    fichero.LeeEnteroYFinLinea(espacios);
    for (int e = 0; e < espacios && !fichero.Fin(); ++e) {
      fichero.LeeLinea(linea);
      // A space's name is in field 1, because field 0 of its line holds the zone; a floor's name
      // is in field 0.
      const std::string nombreEspacio = Campo(linea, 1);
      NodoResultados* nodoEspacio = nodoPlanta->AnadeHijo(nombreEspacio, kImagenEspacio);
      nodoPlanta->expandido = true;
      ResEspacio* espacio = nullptr;
      if (planta) {
        planta->CreaResultado(nombreEspacio, "", ResEspacio::kTipo);
        espacio = dynamic_cast<ResEspacio*>(UltimoHijo(planta));
      }
      if (espacio) {
        const int zona = NumeroZona(linea);
        if (zona < 0)
          Informa("La línea del espacio " + nombreEspacio + " en " + directorios->DameRutaResultadosProyecto(nombre + ".res") +
                  " no dice su zona (\"Zona N\"): no se muestran sus cargas punta.");
        // A value of -1 marks a space without a zone number; its breakdown is still read.
        espacio->indiceZona = static_cast<float>(zona);
        nodoEspacio->ventana = espacio->vista;
        espacio->LeeDesglose(fichero);
      } else {
        ResEspacio sinPadre(nombreEspacio);  // keeps the reading in step
        sinPadre.LeeDesglose(fichero);
      }
      // One line follows each space's breakdown, the last one's included.
      fichero.SaltaLineas(1);
    }
  }

  resEdificio->LeeEdificio(fichero);
  fichero.SaltaLineas(2);
  // The monthly rows carry no names: they go to the spaces in the order of the tree.
  auto recorre = [&](void (ResEspacio::*lee)(LectorTexto&)) {
    for (const auto& nodoPlanta : raiz->hijos) {
      if (nodoPlanta->hijos.empty()) break;
      ObjetoBase* planta = HijoConNombre(resEdificio.get(), nodoPlanta->texto);
      for (const auto& nodoEspacio : nodoPlanta->hijos) {
        auto* espacio = dynamic_cast<ResEspacio*>(HijoConNombre(planta, nodoEspacio->texto));
        if (espacio) {
          (espacio->*lee)(fichero);
        } else {
          ResEspacio sinPadre(nodoEspacio->texto);
          (sinPadre.*lee)(fichero);
        }
      }
    }
  };
  // Two passes over the same nodes: the file gives the heating rows of the spaces, one line
  // between, then their cooling rows.
  recorre(&ResEspacio::LeeMensualCalefaccion);
  fichero.SaltaLineas(1);
  recorre(&ResEspacio::LeeMensualRefrigeracion);

  // Added after the building's root, which LeeCargas expects to find as the first root.
  NodoResultados* agrupaciones = arbolResultados->AnadeRaiz(kAgrupaciones, kImagenAgrupaciones);
  agrupaciones->ventana = ventanasresultados::forVentanaBlanca();
  return true;
}

void Resultados::LeeCargas() {
  const char* nombres[6] = {"Cargas1.TV", "Cargas1.TC", "Cargas2.TV", "Cargas2.TC", "Cargas3.TV", "Cargas3.TC"};
  // Two files per run: 1 run opens 2, 2 runs open 4, and 3 or more open 6. The names are listed in
  // run order, so run r, from 0, has its pair at 2r and 2r + 1.
  const int ficheros = numCalculosPunta > 2 ? 6 : numCalculosPunta > 1 ? 4 : 2;
  for (int i = 0; i < ficheros; ++i) {
    const std::string ruta = directorios->DameRutaTemporalProyecto(nombres[i]);
    auto f = std::make_unique<std::ifstream>(ruta, std::ios::binary);
    // A file that does not open is reported and the loop goes on, so one lost run does not cost
    // the others.
    if (*f)
      ficherosCargas[static_cast<std::size_t>(i)] = std::move(f);
    else
      Informa("No se puede abrir el fichero de cargas punta " + ruta);
  }
  if (!resEdificio) return;
  UnionResEspacio* grupo = resEdificio->agrupacionTotal.get();
  // The model building the results were computed for; none means nothing to attach.
  Edificio* edificio = Edificio::DameInstanciaExistente();
  NodoResultados* raiz = arbolResultados->PrimeraRaiz();
  if (!edificio || !raiz || raiz->hijos.empty()) {
    if (grupo) grupo->SumaSuperficies();
    return;
  }

  // Counts through all floors and spaces without restarting, because the window files are numbered
  // across the whole building.
  int numeroVentana = 0;
  // Cleared when a space is not in the model or a wall cannot be found again by name. Both loops
  // then end, and the spaces after that point get neither peaks nor windows.
  bool seguir = true;
  for (const auto& nodoPlanta : raiz->hijos) {
    if (!seguir) break;
    ObjetoBase* planta = HijoConNombre(resEdificio.get(), nodoPlanta->texto);
    ObjetoBase* plantaModelo = HijoConNombre(edificio, nodoPlanta->texto);
    if (nodoPlanta->hijos.empty()) break;
    if (!planta || !plantaModelo) continue;
    for (const auto& nodoEspacio : nodoPlanta->hijos) {
      auto* espacio = dynamic_cast<ResEspacio*>(HijoConNombre(planta, nodoEspacio->texto));
      auto* espacioModelo = dynamic_cast<Espacio*>(HijoConNombre(plantaModelo, nodoEspacio->texto));
      if (!espacioModelo) {
        seguir = false;
        break;
      }
      if (!espacio) continue;
      // The extreme-day set chosen for the space; a new space has the first.
      int carga = 1;
      std::string texto;
      espacioModelo->DamePropiedad("Carga punta", texto);
      if (!texto.empty()) carga = numeroc::atoiC(texto);
      // Choice 1 is run 0, choice 2 is run 1 and any other number is run 2. Choice 2 therefore
      // uses the files at 2 and 3.
      const int calculo = carga == 1 ? 0 : carga == 2 ? 1 : 2;
      std::ifstream* tv = ficherosCargas[static_cast<std::size_t>(2 * calculo)].get();
      std::ifstream* tc = ficherosCargas[static_cast<std::size_t>(2 * calculo + 1)].get();
      // Set whether or not the peak files are there.
      espacio->superficie = static_cast<float>(espacioModelo->DameCoordenadas().DameArea());
      if (tv && tc) {
        // The streams stay owned by ficherosCargas. Spaces with the same choice share a pair, and
        // with it the reading position. Both pointers are set before the searches that read
        // through them.
        espacio->ficheroCargasTV = tv;
        espacio->ficheroCargasTC = tc;
        espacio->BuscaPuntasTV();
        espacio->BuscaPuntasTC();
        if (grupo) grupo->AnadeMiembro(espacio);
      } else {
        // A run that was not made (or whose files are missing) gives the space no peaks.
        Informa(texto1252::aUtf8("No hay resultados de la carga punta " + std::to_string(calculo + 1) +
                                 " para el espacio " + espacio->nombre));
      }
      // Done even for a space without peaks, which also keeps the window count running.
      AnadeVentanas(espacioModelo, espacio, nodoEspacio.get(), numeroVentana, seguir);
      if (!seguir) break;
    }
  }
  // Also after an early stop, so the group's area is never left at 0.
  if (grupo) grupo->SumaSuperficies();
}

void Resultados::AnadeVentanas(ObjetoBase* espacioModelo, ResEspacio* espacio, NodoResultados* nodoEspacio,
                               int& numeroVentana, bool& seguir) {
  for (int m = 0; m < espacioModelo->NumeroHijos(); ++m) {
    // A wall not found ends the whole walk: seguir goes back false and LeeCargas leaves both its
    // loops.
    ObjetoBase* muro = espacioModelo->BuscaPorNombre(espacioModelo->DameHijo(m)->nombre);
    if (!muro) {
      seguir = false;
      return;
    }
    for (int v = 0; v < muro->NumeroHijos(); ++v) {
      ObjetoBase* ventanaModelo = muro->DameHijo(v);
      std::string nombre;
      ventanaModelo->DamePropiedad("Nombre", nombre);
      // The engine numbers every window of the description in this same walk.
      ++numeroVentana;
      espacio->CreaResultado(nombre, "", kTipoVentana);
      NodoResultados* nodo = nodoEspacio->AnadeHijo(nombre, kImagenVentana);
      auto* ventana = dynamic_cast<ResVentana*>(UltimoHijo(espacio));
      // The window has already taken its number, so skipping it here leaves the files of the next
      // ones in step.
      if (!ventana) continue;
      nodo->ventana = ventana->vista;
      // Padded to three digits: window 7 reads V007.txt, and window 1000 would read V1000.txt.
      const std::string fichero = "V" + numeroc::formato("%03d", numeroVentana) + ".txt";
      std::ifstream entrada(directorios->DameRutaTemporalProyecto(fichero), std::ios::binary);
      // Without its file the window stays in the tree with no hourly data, and no message is
      // shown.
      if (entrada) ventana->LeeFicheroVentana(entrada, fichero);
      ventanaModelo->DamePropiedad("Hueco", ventana->tipoHueco);
    }
  }
}

void Resultados::MuestraSeleccion(NodoResultados* nodo) {
  if (!nodo) return;
  // Group nodes carry their own object in agrupacion and are not looked up by name, so they are
  // dealt with before the level rules below.
  if (nodo->padre && nodo->padre->texto == kAgrupaciones) {
    // A space group becomes the space results window's current group before it shows.
    if (auto* grupo = dynamic_cast<UnionResEspacio*>(nodo->agrupacion))
      grupo->MuestraFormulario();
    else if (nodo->agrupacion)
      nodo->agrupacion->Muestra();
    return;
  }
  // Selecting the groups' root changes nothing on screen.
  if (nodo->texto == kAgrupaciones) return;
  // The group nodes have already returned, so level 1 here means a floor.
  if (versionPrograma->DameVersion() == 1 && nodo->Nivel() == 1) {
    if (VentanaResultados* blanca = ventanasresultados::forVentanaBlanca()) blanca->Mostrar();
    return;
  }
  if (!nodo->ventana) return;
  // The window comes up first and its result then fills it. If no result is found under the node's
  // name, the window keeps what it held.
  nodo->ventana->Mostrar();
  if (ObjetoBase* resultado = DameResultadoNodo(nodo)) {
    resultado->Actualiza();
    resultado->Muestra();
  }
}

ObjetoBase* Resultados::DameResultadoNodo(NodoResultados* nodo) {
  if (!nodo) return nullptr;
  // From level 1 down, the search starts at the building and goes through the texts of the parent
  // nodes, so a missing ancestor gives null. Level 3 passes floor, space and window in turn.
  switch (nodo->Nivel()) {
    // Any root gives the building, the groups' root included; MuestraSeleccion returns before it
    // could ask for that one.
    case 0:
      return resEdificio.get();
    case 1:
      return HijoConNombre(resEdificio.get(), nodo->texto);
    case 2:
      return HijoConNombre(HijoConNombre(resEdificio.get(), nodo->padre->texto), nodo->texto);
    case 3:
      return HijoConNombre(
          HijoConNombre(HijoConNombre(resEdificio.get(), nodo->padre->padre->texto), nodo->padre->texto),
          nodo->texto);
    default:
      return nullptr;
  }
}
