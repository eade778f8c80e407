#pragma once
// The averaging program's own report writer: A4 pages with its header and footer, framed
// table rows and its two sentences, drawn through the PDF wrapper. Not the main
// program's writer of the same name: it opens the exact file name it is given and draws
// a header of its own. Lengths are points from the bottom-left corner.
#include <memory>
#include <string>
#include <vector>

class Directorios;
class PDF;

namespace tolvane {

class DocumentoPDFTarvo {
 public:
  DocumentoPDFTarvo();
  // The same layout drawn through another PDF object (a recording one in the tests).
  explicit DocumentoPDFTarvo(std::unique_ptr<PDF> pdfPropio);
  ~DocumentoPDFTarvo();
  DocumentoPDFTarvo(const DocumentoPDFTarvo&) = delete;
  DocumentoPDFTarvo& operator=(const DocumentoPDFTarvo&) = delete;

  // False, after the message, when the file cannot be created.
  bool Abre(const std::string& nombre);
  // Writes the file; false when it could not be written.
  bool Cierra();
  void NuevaPagina();
  void FinPagina();
  bool CompruebaSaltoPagina();
  // Begins a new page unless the next filas rows all start above the lowest line: a block
  // that belongs together is not split across pages.
  bool MantenJuntas(int filas);
  void EscribeCabecera(int numeroPagina);
  void EscribeResultadoPromedio();
  void EscribeConformidadDemanda(bool cumple);
  // A sentence of its own, in the place and size of the two above.
  void EscribeFrase(const std::string& texto);
  // The text as it fits a plain cell of that fraction of the usable width, its start
  // given up first ("..." in its place): the end of a folder path is what tells it apart.
  std::string RecortaPorElPrincipio(const std::string& texto, double fraccion);
  // One framed row: cell texts, widths as fractions of the usable width (decimal texts
  // in the process's number format) and styles ("Black": bold centred; else plain left).
  void EscribeFilaTabla(const std::vector<std::string>& textos, const std::vector<std::string>& anchos,
                        const std::vector<std::string>& estilos);
  void EscribeTextoCelda(const std::string& texto, float x0, float x1, float y, const std::string& alineacion);

  Directorios* directorios = nullptr;
  int pagina = 1;
  float lineaActual = 842;
  float posicionX = 0;
  float lineaMinima = 0;
  float alturaLinea = 0;
  float margenTexto = 0;
  int fuente = -1;
  std::string proyecto, fecha, localidad, comunidad, referencia;

 private:
  void usaFuente(const char* nombre, float tamano);
  void frase(const std::string& texto);

  std::unique_ptr<PDF> pdf;
};

}  // namespace tolvane
