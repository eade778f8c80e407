#pragma once
// The page layout of every report but the demand and peak-load edition's: A4 portrait
// pages with header and footer, numbered headings, framed table rows with a style per
// cell, small rows with vertical rules only, horizontal rules, fitted cell texts and
// centred JPEG pictures. It only lays out texts the callers have already formatted.
//
// Lengths are points from the bottom-left corner (see MedidasPagina.h). The position
// fields are public: report chapters and model classes read and move them directly.
// A row is three parallel lists: the cell texts (their number decides the cells), the
// cell widths as fractions of the table width written as numbers ("0.5" or "0,5"), and
// the cell styles ("Black", "Black-Izq", "Normal-dch", "Normal-cnt", anything else plain
// left-aligned). A missing width or style, or a width that is no number, never throws:
// the cell is 0 wide or plain.
#include <memory>
#include <string>

#include "library/TablaInforme.h"

class Directorios;
class Idioma;
class PDF;
class Version;

class DocumentoPDFTarvo : public TablaInforme {
 public:
  DocumentoPDFTarvo();
  // The same layout drawn through another PDF object (a recording one in the tests).
  explicit DocumentoPDFTarvo(std::unique_ptr<PDF> pdfPropio);
  ~DocumentoPDFTarvo() override;
  DocumentoPDFTarvo(const DocumentoPDFTarvo&) = delete;
  DocumentoPDFTarvo& operator=(const DocumentoPDFTarvo&) = delete;

  // The report name without extension, in the documents folder. False, after the
  // message, when the file cannot be created or the name would leave that folder.
  bool Abre(const std::string& nombre);
  // Ends an open page and writes the file; false when it could not be written.
  bool Cierra();

  void NuevaPagina();
  void FinPagina();
  void EscribeCabecera(PDF& documento, int numeroPagina);
  bool CompruebaSaltoPagina();
  bool CompruebaSaltoImagen();
  void BajaLinea() override;
  void InicializaTabla();

  // Levels 0, 1 and 2 (any other level is numbered as level 2).
  void EscribeTitulo(const std::string& texto, int nivel);
  void EscribeTituloEn(PDF& documento, const std::string& texto, int nivel, float x, float y);

  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos,
                        const ListaCadenas& estilos) override;
  void EscribeFilaTablaPequena(const ListaCadenas& textos, const ListaCadenas& anchos,
                               const ListaCadenas& estilos, float factor);
  void DibujaLineaHorizontal() override;

  // "Centrado", "Derecha" or "Izquierda"; a text too wide for [x1, x2] loses characters
  // from its end until it fits. Any other word writes nothing.
  void EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y,
                            const std::string& alineacion);
  void EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto);
  // A JPEG centred on the page under the current line; a missing file is skipped.
  void InsertaImagen(const std::string& ruta, float escala);

  // Two groups of at least four hexadecimal digits joined by "-": the first from the
  // current date and time plus a random number, the second random.
  void GeneraReferencia();
  static std::string FormaReferencia(int dia, int mes, int ano, int hora, int minuto,
                                     unsigned azar1, unsigned azar2);

  // The document-information texts that are settings of the installation
  // (config.ini keys "AUTOR-INFORMES", "CREADOR-INFORMES-REGIONAL" and
  // "CREADOR-INFORMES-HOVNAR"; neutral defaults when absent).
  static std::string DameAutor();
  static std::string DameCreadorRegional();
  static std::string DameCreadorHovnar();

  // The heading counters, shared by every document; each constructor restarts them.
  static int capitulo;
  static int seccion;
  static int subseccion;

  Directorios* directorios;
  Idioma* idioma;
  Version* version;
  std::unique_ptr<PDF> pdf;
  std::string textoCabecera;
  float limiteInferior = 0;
  float ultimaLinea;
  int fuente = -1;
  int pagina = 1;
  ListaCadenas justificados;
  ListaCadenas tiposJustificados;
  float anchoTabla;
  float altoLinea;
  float margenTabla;
  float lineaActual = 0;
  float posX = 0;
  std::string proyecto;
  std::string fecha;
  std::string localidad;
  std::string comunidad;
  std::string referencia;

 private:
  // Looks the font up, keeps its handle in fuente and makes it active at that size.
  void usaFuente(const char* nombre, float tamano);
  void raya(float x0, float y0, float x1, float y1);
};
