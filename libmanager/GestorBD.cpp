/*
 * Looks up, deletes, loads, checks and exports the elements of one library database. A numeric
 * kind is turned into a catalogue by listaDe, and both the search and the delete start from there.
 * Loading runs in a strict order: find the file, read it, check its whole text, and only then fill
 * the catalogues. Deleting first asks the windows or closures whether they name the element. The
 * XML export goes through the six catalogues in a fixed order and reports failure through its bool
 * result.
 */
#include "libmanager/GestorBD.h"

#include <filesystem>
#include <fstream>

#include "core/DeclaracionesBDL.h"
#include "core/DocumentoXML.h"
#include "core/Error.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "libmanager/Contenedor.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace kalp {

namespace {

::Contenedor* listaDe(GestorBD& bd, int tipo) {
  // An unknown kind gives null, just as a catalogue the database does not hold may, so callers
  // test the pointer once for both cases.
  switch (tipo) {
    case 10: return bd.DameAcristalamientos();
    case 11: return bd.DameMarcos();
    case 12: return bd.DameCerramientos();
    case 13: return bd.DameMateriales();
    case 16: return bd.DameHuecos();
    case 63: return bd.DamePuentesTermicos();
    default: return nullptr;
  }
}

// The child of the list with that name (the list's own name excepted).
ObjetoBase* hijo(::Contenedor* lista, const std::string& nombreBuscado, bool completo) {
  // Accepting null here lets BorraElemento pass on the result of listaDe untested. When names
  // repeat, the first child in list order wins.
  if (!lista) return nullptr;
  for (int i = 0; i < lista->NumeroHijos(); ++i) {
    ObjetoBase* h = lista->DameHijo(i);
    if ((completo ? h->nombreCompleto : h->nombre) == nombreBuscado) return h;
  }
  return nullptr;
}

// The two strings are declared inside the loop, so each window starts with empty ones and a value
// from the window before cannot cause a false match. Glazing and frame are compared alike,
// whichever of the two is being deleted.
bool algunHuecoUsa(bdHuecos* huecos, const std::string& nombreBuscado) {
  if (!huecos) return false;
  for (int i = 0; i < huecos->NumeroHijos(); ++i) {
    std::string vidrio, marco;
    huecos->DameHijo(i)->DamePropiedad("Acristalamiento", vidrio);
    huecos->DameHijo(i)->DamePropiedad("Marco", marco);
    if (vidrio == nombreBuscado || marco == nombreBuscado) return true;
  }
  return false;
}

// A closure may name a material by its short or its full name, so both are asked. An empty full
// name is skipped, since it identifies no material.
bool algunCerramientoUsa(bdCerramientos* cerramientos, const ObjetoBase* material) {
  if (!cerramientos) return false;
  for (int i = 0; i < cerramientos->NumeroHijos(); ++i) {
    ObjetoBase* c = cerramientos->DameHijo(i);
    if (c->UsaElementoLibreria(material->nombre) ||
        (!material->nombreCompleto.empty() && c->UsaElementoLibreria(material->nombreCompleto)))
      return true;
  }
  return false;
}

}  // namespace

GestorBD::GestorBD(std::string nombreBD, std::uint8_t modo) : ::GestorBD(std::move(nombreBD), modo) {}

// True also covers a file that is not found, so the result alone does not prove that something was
// loaded. The error_code overload keeps is_directory from throwing; if it fails it gives false and
// the read decides.
bool GestorBD::CargaFichero(const std::string& ruta) {
  const std::string encontrado = buscafichero::busca(ruta);
  if (encontrado.empty()) return true;
  std::error_code e;
  std::string bytes;
  if (std::filesystem::is_directory(encontrado, e) || !ficheros::leeFichero(encontrado, bytes)) {
    ::Error::DameInstancia()->Muestra(0, ruta);
    return false;
  }
  // Checked whole before a single element is taken: a refused file leaves the lists as
  // they were.
  const std::string rechazo = RechazoDiccionario(ruta, bytes, "no se abre");
  if (!rechazo.empty()) {
    mensajes::muestra(rechazo, "Error", mensajes::Icono::Error);
    return false;
  }
  LeeTipoLibreria(encontrado);
  return true;
}

std::string GestorBD::RechazoDiccionario(const std::string& ruta, const std::string& texto, const std::string& que) {
  constexpr size_t kMostrados = 30;
  // One fault more than will be shown is requested, only to learn whether the list goes on. With
  // 31 faults, 30 lines and the closing "y más" are written; with exactly 30, the closing line is
  // left out.
  const std::vector<std::string> fallos = declaracionesbdl::CompruebaLibreria(ruta, texto, kMostrados + 1);
  if (fallos.empty()) return {};
  std::string m = "La librería " + ruta + " " + que + ": lleva lo que el lenguaje de la librería no declara.\n";
  for (size_t i = 0; i < fallos.size() && i < kMostrados; ++i) m += fallos[i] + ".\n";
  if (fallos.size() > kMostrados) m += "… y más.\n";
  return m;
}

ObjetoBase* GestorBD::BuscaElemento(int tipo, const std::string& nombreElemento) {
  ::Contenedor* lista = listaDe(*this, tipo);
  if (!lista) return nullptr;
  // Materials go through a lookup of their own; the other kinds share the plain one.
  return tipo == 13 ? lista->BuscaPorNombre2(nombreElemento) : lista->BuscaPorNombre(nombreElemento);
}

bool GestorBD::BorraElemento(int tipo, const std::string& nombreElemento) {
  ::Contenedor* lista = listaDe(*this, tipo);
  ObjetoBase* elemento = hijo(lista, nombreElemento, false);
  // The full name is tried only after the short one found nothing, so a material whose short name
  // matches wins over another whose full name does.
  if (!elemento && tipo == 13) elemento = hijo(lista, nombreElemento, true);
  if (!elemento) return false;
  // The element's own name is passed, not the text the caller searched with, because a material
  // may have been found by its full name. A database without windows or closures has nothing that
  // can block the delete here.
  if ((tipo == 10 || tipo == 11) && algunHuecoUsa(DameHuecos(), elemento->nombre)) return false;
  if (tipo == 13 && algunCerramientoUsa(DameCerramientos(), elemento)) return false;
  if (elemento->EsUtilizado()) return false;
  // Taken out and deleted here: not every catalogue deletes what it lets go (the glazings
  // hand theirs back).
  lista->::Contenedor::QuitaHijo(elemento);
  // The delete must follow the removal, or the list would still hold a pointer to a destroyed
  // element.
  delete elemento;
  return true;
}

bool GestorBD::VidriosCompletos() {
  // No glazing catalogue counts as complete, as does an empty one.
  bdAcristalamientos* vidrios = DameAcristalamientos();
  if (!vidrios) return true;
  ListaCadenas nombres;
  Contenedor::LlenaListaHijos(*vidrios, nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* v = hijo(vidrios, n, false);
    if (!v) continue;
    // Starting from 0 means a glazing that gives no value passes; only an exact -1 marks the solar
    // factor as not set.
    float factor = 0.0f;
    v->DamePropiedad("Factor solar", factor);
    if (factor == -1.0f) return false;
  }
  return true;
}

bool GestorBD::ExportaXML(const std::string& ruta, pugi::xml_document& documento) {
  {
    // The skeleton gives xml.Abre a file to open. The inner block closes the stream before that
    // happens, and the flush brings a failed write to light while it can still be reported.
    std::ofstream esqueleto(ruta, std::ios::trunc);
    if (!esqueleto) return false;
    esqueleto << "<DATABASE>\n</DATABASE>\n";
    if (!esqueleto.flush()) return false;
  }
  try {
    DocumentoXML xml(documento);
    xml.Abre(ruta);
    pugi::xml_node bd = xml.AnadeNodoRaiz("BD");
    xml.PonAtributo(bd, "templary", EsEstandar() ? "standard" : "user");
    // Frames come before glazings here, unlike in the library file.
    bdLibreria* grupos[6] = {DameMateriales(), DameCerramientos(), DameMarcos(),
                             DameAcristalamientos(), DameHuecos(), DamePuentesTermicos()};
    // Paired by index with grupos: entry 2 is the frames in both. Reordering one array alone would
    // write a catalogue under another's group name.
    const char* nombres[6] = {"gMaterials", "gLayers", "gNameFrames", "gGlassTypes", "gGaps", "gPuentesTermicos"};
    for (int i = 0; i < 6; ++i) {
      // A catalogue that is absent still gets an empty node, so the six groups appear in every
      // finished export.
      if (grupos[i]) grupos[i]->EscribeGrupoXML(xml, nombres[i]);
      else xml.AnadeNodoRaiz(nombres[i]);
    }
    xml.Guarda(ruta);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace kalp
