#pragma once
// The page layout of the demand and peak-load edition's reports: pages with header and
// footer, numbered headings and figure captions, framed table rows from string lists,
// single text lines, centred JPEG pictures, coloured legend boxes and landscape pages.
// The result classes print their chapters through it. It only lays out texts the
// callers have already formatted (UTF-8).
//
// Lengths are points from the bottom-left corner (reports/MedidasPagina.h). A row is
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
  // Writes the file; false when it could not be written.
  bool Cierra();
  void NuevaPagina();
  void FinPagina();
  void EscribeCabecera(PDF& documento, int numero);
  bool CompruebaSaltoPagina();
  bool CompruebaSaltoImagen();
  void EscribeTitulo(const std::string& texto, int nivel);
  void EscribePieFigura(const std::string& texto);
  void EscribeCabeceraTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeTituloTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeCabeceraTablaDoble(const ListaCadenas& textos, const ListaCadenas& anchos,
                                 const ListaCadenas& marcos);
  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos);
  void EscribeParrafo(const std::string& a, const std::string& b, float x, int tamano);
  void InsertaImagen(const std::string& ruta, float escala);
  void EscribeLeyenda(const std::string& texto, float rojo, float verde, float azul);
  void RellenaColor(float rojo, float verde, float azul);
  void PonApaisado(bool apaisado);
  // "Centrado", "Derecha" or "Izquierda"; a text too wide for [x1, x2] loses characters
  // from its end until it fits. Any other word writes nothing.
  void EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y, const std::string& alineacion);
  void EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto);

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
};
