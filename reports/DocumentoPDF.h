#pragma once
// The page layout of the demand and peak-load edition's reports: pages with header and
// footer, numbered headings and figure captions, framed table rows from string lists,
// single text lines, centred JPEG pictures, coloured legend boxes and landscape pages,
// and the description tables of the building (closures, materials, spaces, openings and
// their parts). The result, schedule and opening classes print through it. It only lays
// out texts the callers have already formatted (UTF-8).
//
// Lengths are points from the bottom-left corner (core/MedidasPagina.h). A row is
// parallel lists: the cell texts (their number decides the cells), the cell widths as
// fractions of the text width written as numbers in the regional format, and for the
// two-row headers the frame flags ("Si" frames the cell).
#include <memory>
#include <string>

#include "core/ObjetoBase.h"

class Directorios;
class PDF;
class Version;

class DocumentoPDF {
 public:
  DocumentoPDF();
  // The same layout drawn through another PDF object (a recording one in the tests).
  explicit DocumentoPDF(std::unique_ptr<PDF> pdfPropio);
  ~DocumentoPDF();
  DocumentoPDF(const DocumentoPDF&) = delete;
  DocumentoPDF& operator=(const DocumentoPDF&) = delete;

  // The report's full path; false, after the message, when it cannot be created.
  bool Abre(const std::string& ruta);
  // Ends a page left open, writes the file; false when it could not be written.
  bool Cierra();
  // Item 0 the project name, item 1 the report title; the page carries no number.
  void EscribePortada(const ListaCadenas& datos);
  void NuevaPagina();
  void FinPagina();
  void EscribeCabecera(PDF& documento, int numero);
  bool CompruebaSaltoPagina();
  bool CompruebaSaltoImagen();
  void EscribeTitulo(const std::string& texto, int nivel);
  // A heading at (x, y) that leaves the current line where it is.
  void EscribeTituloPosicion(PDF& documento, const std::string& texto, int nivel, float x, float y);
  void EscribePieFigura(const std::string& texto);
  void EscribeCabeceraTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeTituloTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeCabeceraTablaDoble(const ListaCadenas& textos, const ListaCadenas& anchos,
                                 const ListaCadenas& marcos);
  // The two-row header's row in the regular font (schedule tables).
  void EscribeTablaHorario(const ListaCadenas& textos, const ListaCadenas& anchos, const ListaCadenas& marcos);
  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeLineaIzquierda(const ListaCadenas& textos, const ListaCadenas& anchos);
  // a and b joined on the current line at x centimetres, in the active font.
  void EscribeTexto(const std::string& a, const std::string& b, float x);
  void EscribeParrafo(const std::string& a, const std::string& b, float x, int tamano);
  void InsertaImagen(const std::string& ruta, float escala);
  void EscribeLeyenda(const std::string& texto, float rojo, float verde, float azul);
  void RellenaColor(float rojo, float verde, float azul);
  void PonApaisado(bool apaisado);
  // "Centrado", "Derecha" or "Izquierda"; a text too wide for [x1, x2] loses characters
  // from its end until it fits. Any other word writes nothing.
  void EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y, const std::string& alineacion);
  void EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto);
  // Left-aligned in a table row whose one-line baseline is y: a text too wide for
  // [x1, x2] goes on two lines, broken at the last blank that lets the first fit (the
  // second then loses characters from its end if it still does not fit).
  void EscribeTextoEnDosLineas(const std::string& texto, float x1, float x2, float y);

  // Description tables. Each has a section (heading and header row), a header (repeated
  // on a new page) and a row for one element, whose list holds its formatted values.
  void PreparaTabla();
  void EscribeTituloComposicion();
  void EscribeCabeceraComposicion(PDF& documento);
  // One closure: its name, U and weight, then one row per layer.
  void EscribeCerramiento(const ListaCadenas& valores, const ListaCadenas& materiales, const ListaCadenas& espesores);
  void EscribeTituloMateriales();
  void EscribeCabeceraMateriales(PDF& documento);
  // Item 1 "PROPIEDADES" for a material given by its properties, else by its resistance.
  void EscribeMaterial(const ListaCadenas& valores);
  // Opens the geometric description chapter on a new page.
  void EscribeTituloEspacios();
  void EscribeCabeceraEspacios(PDF& documento);
  void EscribeEspacio(const ListaCadenas& valores);
  void EscribeTituloExteriores();
  void EscribeCabeceraExteriores(PDF& documento);
  void EscribeCerramientoExterior(const ListaCadenas& valores);
  void EscribeTituloTerreno();
  void EscribeCabeceraTerreno(PDF& documento);
  void EscribeCerramientoTerreno(const ListaCadenas& valores);
  void EscribeTituloInteriores();
  void EscribeCabeceraInteriores(PDF& documento);
  void EscribeCerramientoInterior(const ListaCadenas& valores);
  void EscribeTituloHuecos();
  void EscribeCabeceraHuecos(PDF& documento);
  void EscribeHueco(const ListaCadenas& valores);
  void EscribeTituloObstaculos();
  void EscribeCabeceraObstaculos(PDF& documento);
  void EscribeObstaculo(const ListaCadenas& valores);
  void EscribeTituloLamas();
  void EscribeCabeceraLamas(PDF& documento);
  void EscribeLama(const ListaCadenas& valores);
  void EscribeTituloAcristalamientos();
  void EscribeCabeceraAcristalamientos(PDF& documento);
  // Item 0 " -- " shows item 1 after it in the name cell.
  void EscribeAcristalamiento(const ListaCadenas& valores);
  void EscribeTituloMarcos();
  void EscribeCabeceraMarcos(PDF& documento);
  void EscribeMarco(const ListaCadenas& valores);

  // A description table's heading and columns.
  struct Tabla;

  // The heading and figure counters, restarted by every document.
  static int capitulo, seccion, subseccion, figura;

  Directorios* directorios;
  Version* version;
  std::unique_ptr<PDF> pdf;
  float limiteInferior = 0;
  float ultimaLinea = 0;
  float margenTabla;
  int fuente = -1;
  int numeroPagina = 1;
  std::string proyecto;
  std::string fecha;
  float anchoTabla;
  float altoLinea;
  int anchoPagina = 595;
  int altoPagina = 842;
  float posX = 0;
  float lineaActual = 0;
  std::string textoCabecera;

 private:
  void usaFuente(const char* nombre, float tamano);
  float anchoTexto() const;
  float ancho(const ListaCadenas& anchos, size_t i) const;
  void reglasVerticales(const ListaCadenas& anchos, size_t celdas, bool ultima);
  void filaDoble(const char* nombreFuente, const ListaCadenas& textos, const ListaCadenas& anchos,
                 const ListaCadenas& marcos);
  void abreSeccion(const Tabla& tabla);
  void cabecera(PDF& documento, const Tabla& tabla);
  void fila(const Tabla& tabla, const ListaCadenas& valores);
  void marcoFila(PDF& documento, const Tabla& tabla, float y);

  bool paginaAbierta_ = false;
};
