// The demand report and the peak-load report: cover, optional general data and
// description chapters, the building's results, one chapter per space of the results
// tree with its plan picture, one per group of spaces, and the additional charts.
#include "reports/InformesDemanda.h"

#include <filesystem>

#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/MedidasPagina.h"
#include "reports/DocumentoPDF.h"

using medidas::cm;

struct InformesDemanda::Opciones {
  const char* tituloDialogo;
  const char* titulo;
  bool demanda;  // the demand report; else the peak-load report
  bool datosGenerales;
  bool descripcion;
  bool porEspacios;
  bool graficos;
};

namespace {
const char* const kAgrupaciones = "Agrupaciones";

// The child of that name, among the direct children only (a search by name from the
// parent would also find the parent itself or a namesake deeper down).
ObjetoBase* hijo(ObjetoBase* padre, const std::string& nombre) {
  if (!padre) return nullptr;
  const int n = padre->NumeroHijos();
  for (int i = 0; i < n; ++i)
    if (ObjetoBase* h = padre->DameHijo(i); h && h->nombre == nombre) return h;
  return nullptr;
}

void agrupaciones(const NodoInforme& nodo, std::vector<ObjetoBase*>& grupos) {
  for (const NodoInforme& h : nodo.hijos) {
    if (nodo.texto == kAgrupaciones && h.datos) grupos.push_back(h.datos);
    agrupaciones(h, grupos);
  }
}

// The cursor is given back on every way out.
class Espera {
 public:
  explicit Espera(InformesDemanda::Entorno& e) : e_(e) { e_.CursorEspera(true); }
  ~Espera() { e_.CursorEspera(false); }
  Espera(const Espera&) = delete;
  Espera& operator=(const Espera&) = delete;

 private:
  InformesDemanda::Entorno& e_;
};
}  // namespace

namespace {
// A name without a folder stands in the executables folder, or in the documents folder
// of a shared installation, whose executables folder is not the user's.
std::string enCarpetaDelPrograma(const std::string& fichero) {
  Directorios* d = Directorios::DameInstancia();
  return d->Compartida() ? d->DameRutaDocumentos(fichero) : d->DameRutaEjecutables(fichero);
}
}  // namespace

std::string InformesDemanda::RutaPorDefecto() { return enCarpetaDelPrograma("Prueba.pdf"); }

void InformesDemanda::InformeDemanda() {
  Defectos* o = Defectos::DameInstancia();
  Informe({"Generar Informe de Demanda", "Informe de Demanda Energética", true, o->cbDatosGeneralesD == 1,
           o->cbCarConst != 0, o->cbResEsp != 0, o->cbGraficosAd != 0});
}

void InformesDemanda::InformeCargasPunta() {
  Defectos* o = Defectos::DameInstancia();
  Informe({"Generar Informe de Punta", "Informe de Cargas Punta", false, true, o->cbCarConst != 0, true,
           o->cbGraficosAd != 0});
}

void InformesDemanda::Informe(const Opciones& o) {
  Directorios* dir = Directorios::DameInstancia();
  std::string fichero;
  if (!entorno_.DialogoGuardar(o.tituloDialogo, dir->DameRutaDocumentos(""), fichero)) return;
  // A bare or relative name stands where the program's own folder would put it.
  std::string ruta = fichero.empty() ? RutaPorDefecto() : fichero;
  if (std::filesystem::path(ruta).is_relative()) ruta = enCarpetaDelPrograma(ruta);

  Espera espera(entorno_);
  DocumentoPDF d;
  if (!d.Abre(ruta)) return;

  ObjetoBase* descripcion = entorno_.Descripcion();
  std::string proyecto;
  if (descripcion) descripcion->DamePropiedad("NombreProyecto", proyecto);
  d.EscribePortada({proyecto, o.titulo});
  d.NuevaPagina();
  if (o.datosGenerales && descripcion) descripcion->ImprimeDescripcionPDF(d);
  if (o.descripcion) {
    EscribePDFConstrucciones(d);
    EscribePDFCondiciones(d);
  }
  d.altoLinea = 0.6f * cm;

  if (o.demanda) {
    d.FinPagina();
    d.NuevaPagina();
    if (ObjetoBase* edificio = entorno_.ResultadosEdificio()) edificio->ImprimeDescripcionPDF(d);
  } else if (o.descripcion) {
    d.FinPagina();
    d.NuevaPagina();
  }

  if (o.porEspacios) {
    if (o.demanda) {
      d.FinPagina();
      d.NuevaPagina();
    }
    // The first space follows its chapter's heading on its page: no page holds a heading alone.
    d.EscribeTitulo("Resultados por Espacios", 0);
    NodoInforme raiz;
    if (!entorno_.ArbolResultados(raiz) || raiz.hijos.empty()) {
      // Nothing to report on: the file is left whole but not shown.
      d.Cierra();
      return;
    }
    CapituloEspacios(d, raiz, o);
    CapituloAgrupaciones(d, raiz, o);
  }

  if (o.graficos) entorno_.EscribePDFGraficos(d);
  d.FinPagina();
  if (d.Cierra()) entorno_.AbreDocumento(ruta);
}

void InformesDemanda::CapituloEspacios(DocumentoPDF& d, const NodoInforme& raiz, const Opciones& o) {
  ObjetoBase* resultados = entorno_.ResultadosEdificio();
  const std::string imagen = Directorios::DameInstancia()->DameRutaTemporal("espacio.jpg");
  bool primero = true;
  for (const NodoInforme& planta : raiz.hijos) {
    if (planta.texto == kAgrupaciones) break;
    ObjetoBase* resPlanta = hijo(resultados, planta.texto);
    ObjetoBase* plantaModelo = hijo(&edificio_, planta.texto);
    for (const NodoInforme& espacio : planta.hijos) {
      if (!primero) {
        d.FinPagina();
        d.NuevaPagina();
      }
      primero = false;
      d.EscribeTitulo(espacio.texto, 1);
      // A picture that could not be written is left out, never replaced by the last one.
      if (ObjetoBase* modelo = hijo(plantaModelo, espacio.texto))
        if (entorno_.GuardaImagenEspacio(*modelo, imagen)) d.InsertaImagen(imagen, 0.5f);
      ObjetoBase* res = hijo(resPlanta, espacio.texto);
      if (!res) continue;
      if (o.demanda)
        res->ImprimeDescripcionPDF(d);
      else
        entorno_.EscribePDFCargas(*res, d);
    }
  }
}

void InformesDemanda::CapituloAgrupaciones(DocumentoPDF& d, const NodoInforme& raiz, const Opciones& o) {
  std::vector<ObjetoBase*> grupos;
  agrupaciones(raiz, grupos);
  if (grupos.empty()) return;
  d.FinPagina();
  d.NuevaPagina();
  d.EscribeTitulo("Resultados Para las Uniones de Espacios", 0);
  for (ObjetoBase* g : grupos) {
    d.EscribeTitulo(g->nombre, 1);
    if (o.demanda)
      entorno_.EscribePDFMensualAgrupacion(*g, d);
    else
      entorno_.EscribePDFCargasAgrupacion(*g, d);
  }
}
