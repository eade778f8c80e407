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
// the cell styles ("Black", "Black-Izq", "Normal-dch", "Normal-cnt", "Entero" plain and
// never cut, anything else plain left-aligned). A missing width or style, or a width that is no number, never throws:
// the cell is 0 wide or plain.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "library/InformeLibreria.h"

class Directorios;
class Idioma;
class PDF;
class Version;

class DocumentoPDFTarvo : public InformeLibreria {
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
  // The same report written to the file the user chose.
  bool AbreEn(const std::string& ruta);
  // The document's title in its properties, for a document the edition's own does not name
  // (the certificate, beside the compliance report of the same edition).
  void PonTitulo(const std::string& titulo);
  // Ends an open page and writes the file; false when it could not be written.
  bool Cierra();

  void NuevaPagina();
  void FinPagina();
  // Nothing has been written below the header of the page begun last.
  bool PaginaEnBlanco() const;
  void EscribeCabecera(PDF& documento, int numeroPagina);
  bool CompruebaSaltoPagina();
  bool CompruebaSaltoImagen();
  void BajaLinea() override;
  void InicializaTabla();

  // Levels 0, 1 and 2 (any other level is numbered as level 2). The heading takes its
  // place at once but is drawn when the page ends: a page that ends with nothing under
  // it (an explicit new page, a table that starts on the next one) carries it to the
  // top of the next page instead.
  void EscribeTitulo(const std::string& texto, int nivel);
  void EscribeTituloEn(PDF& documento, const std::string& texto, int nivel, float x, float y);

  void EscribeFilaTabla(const ListaCadenas& textos, const ListaCadenas& anchos,
                        const ListaCadenas& estilos) override;
  void EscribeFilaTablaPequena(const ListaCadenas& textos, const ListaCadenas& anchos,
                               const ListaCadenas& estilos, float factor);
  void DibujaLineaHorizontal() override;
  // A table kept together: the rows, small rows, rules, line feeds and headings written
  // until TerminaTabla are laid out as one block. It goes under the current line where it
  // fits there, else at the top of the next page where it fits a page; a longer one
  // begins here, and at each page it runs on to its border is closed at the foot and its
  // first `cabecera` rows are written again at the top. A note written meanwhile goes with
  // it (the table's own note); a picture or a new page ends it first.
  void EmpiezaTabla(int cabecera) override;
  void TerminaTabla() override;

  // A table cell's text, left-aligned; too wide for its cell it goes on two lines of the row.
  void EscribeTextoEnDosLineas(const std::string& texto, float x1, float x2, float y);
  // "Centrado", "Derecha" or "Izquierda"; a text too wide for [x1, x2] loses characters
  // from its end until it fits. Any other word writes nothing.
  void EscribeTextoAlineado(const std::string& texto, float x1, float x2, float y,
                            const std::string& alineacion);
  void EscribeTextoCentrado(float x1, float x2, float y, const std::string& texto);
  // A paragraph under the current line, across the text width, broken between words and
  // over pages as it needs.
  void EscribeParrafo(const std::string& texto, float tamano);
  // Where the project's own operating conditions or schedules differ from the library's
  // the calculation took: a heading, the library and one paragraph for each keyword that
  // differs (declaracionesbdl::Distintas). Nothing when none does.
  void EscribeCondicionesDistintas(const std::string& libreria, const std::vector<std::string>& distintas);
  // A JPEG centred on the page under the current line; a missing file is skipped.
  void InsertaImagen(const std::string& ruta, float escala);

  // Two groups of at least four hexadecimal digits joined by "-": the first from the
  // current date and time plus a random number, the second random.
  void GeneraReferencia();
  static std::string FormaReferencia(int dia, int mes, int ano, int hora, int minuto,
                                     unsigned azar1, unsigned azar2);

  // The fixed pages. The general-data list has eleven entries: project, locality,
  // address, project author, rating author, e-mail, (unused), community, telephone,
  // building type, cadastral reference; a missing entry prints empty. The cover begins
  // and ends its own page and sets the header fields; the others write on the page the
  // caller has begun.
  void EscribePortada(const ListaCadenas& datos);
  // The document is the compliance report: its cover is the demand-limitation one in the
  // certification edition too, so that it never reads like the certificate.
  void PonCumplimiento() { cumplimiento_ = true; }
  bool EsCumplimiento() const { return cumplimiento_; }
  // The edition the report is headed for: the compliance report of the certification
  // edition is the demand edition's report, cover and page headers alike.
  int EdicionDelInforme() const;
  void EscribeDatosGenerales(const ListaCadenas& datos);
  void EscribeDatosGeneralesCertificacion(const ListaCadenas& datos);
  // Ten formatted texts in heating/cooling pairs: project demand (or its share of the
  // reference), relative shares, reference demand, project consumption, reference
  // consumption.
  void EscribeConformidad(bool cumple, const ListaCadenas& valores);
  void EscribeConformidadConsumo(bool cumple, const ListaCadenas& valores);
  // One entry per failing element: its text, its requirement key and its value text,
  // printed grouped by key; nothing at all when there is no element.
  void EscribeRequerimientosMinimos(const ListaCadenas& elementos, const ListaCadenas& claves,
                                    const ListaCadenas& valores);
  // Notices 0 to 4: surface and interstitial condensation, permeability, minimum
  // requirements, thermal-bridge surface temperature. Another code writes nothing.
  void EscribeAvisoRequerimiento(int codigo);
  void EscribeAvisoHumedad();
  void EscribeAvisoPuentesTermicos();
  void EscribeAvisoRendimientoConstante();
  void EscribeAvisoJustificacion();
  void EscribeAvisoParticiones();

  // The library chapters: a heading and header row each, then one table writer call per
  // element (an empty list writes nothing). The tables collect the elements to justify
  // in justificados / tiposJustificados.
  void EscribeCapituloComposicion() override;
  // The element of a table row joins the list to justify when the row says so.
  void AnotaMaterial(const ListaCadenas& fila);
  void AnotaVidrio(const ListaCadenas& fila);
  void AnotaMarco(const ListaCadenas& fila);
  void AnotaCerramiento(const ListaCadenas& fila);
  void EscribeCapituloMateriales() override;
  void EscribeCapituloVidrios() override;
  void EscribeCapituloMarcos() override;
  void EscribeTablaCerramientos(const ListaCadenas& fila, const ListaCadenas& materiales,
                                const ListaCadenas& espesores) override;
  void EscribeTablaMateriales(const ListaCadenas& celdas) override;
  void EscribeTablaVidrios(const ListaCadenas& celdas) override;
  void EscribeTablaMarcos(const ListaCadenas& celdas) override;
  void EscribeCabeceraCerramientos(PDF& documento);
  void EscribeCabeceraMateriales(PDF& documento);
  void EscribeCabeceraVidrios(PDF& documento);
  void EscribeCabeceraMarcos(PDF& documento);
  void DibujaRejillaMateriales();
  void DibujaRejillaVidrios();
  void DibujaRejillaMarcos();
  void SaltaFila();

  // The space tables: description of the spaces (six texts a row), hygrometry (name and
  // three values) and the demand results by space (seven parallel lists).
  void EscribeCapituloEspacios();
  void EscribeCabeceraEspacios(PDF& documento);
  void DibujaRejillaEspacios();
  void EscribeFilaEspacio(const ListaCadenas& celdas);
  void IniciaTablaHigrometria();
  void EscribeCabeceraHigrometria(PDF& documento);
  void EscribeFilaHigrometria(const ListaCadenas& celdas);
  void EscribeCapituloResultados();
  void EscribeCapituloResultadosEspacios();
  void EscribeCabeceraResultadosEspacios(PDF& documento);
  void DibujaRejillaResultadosEspacios();
  void EscribeTablaResultadosEspacios(const ListaCadenas& nombres, const ListaCadenas& areas,
                                      const ListaCadenas& iguales, const ListaCadenas& calefaccion1,
                                      const ListaCadenas& calefaccion2, const ListaCadenas& refrigeracion1,
                                      const ListaCadenas& refrigeracion2);

  // The rating tables of the certification report (demand, CO2, primary energy) from the
  // flat list of the certification results: per row its title and one group of letter,
  // value per m² and value a year, or two groups (object, reference) unless tertiary.
  // A list shorter than the blocks read prints the rows it holds.
  void EscribeTablaCalificacion(const ListaCadenas& lista, bool terciario);

  // The checklist chapter on a new page: the collected elements by kind, then (outside
  // the regional language) the thermal bridges given.
  void EscribeListaComprobacion(const ListaCadenas& puentesTermicos);
  void EscribeCabeceraComprobacion();

  // From the engine's run log (the project name with ".log" in the temporary folder):
  // every record "element": value, "KEY" becomes a failing element printed grouped by
  // key. A log that cannot be read leaves a notice saying so in the chapter's place.
  void EscribeRequerimientosDesdeLog(const std::string& proyecto);
  // The records of a log, in file order; false when the file cannot be read.
  static bool LeeRequerimientos(const std::string& ruta, ListaCadenas& elementos, ListaCadenas& claves,
                                ListaCadenas& valores);
  // The regional conformity tables from the run log at that path; a missing log writes
  // nothing. The zone code and name are not printed.
  void EscribeConformidadOpacos(const std::string& ruta, const std::string& zona, const std::string& nombreZona);
  void EscribeConformidadHuecos(const std::string& ruta);

  // The document-information texts that are settings of the installation
  // (config.ini keys "AUTOR-INFORMES", "CREADOR-INFORMES-REGIONAL" and
  // "CREADOR-INFORMES-HOVNAR"; neutral defaults when absent).
  static std::string DameAutor();
  static std::string DameCreadorRegional();
  static std::string DameCreadorHovnar();
  // The credit line at the foot of the regional cover (config.ini "CREDITO-PORTADA-REGIONAL").
  static std::string DameCreditoRegional();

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
  // Which of the three table layouts is in force: the regional language first, then the
  // certification edition, then every other edition.
  bool cumplimiento_ = false;
  enum class Disposicion { Regional, Certificacion, Otra };
  Disposicion disposicion() const;
  // A rule across the table at y.
  void rayaTabla(float y);
  // Vertical rules of one row at lineaActual, at R minus each offset (in cm).
  void reglasFila(std::initializer_list<float> desdeDerecha);
  // The lines of a notice: first at (x, lineaActual), the rest below it.
  void aviso(const char* letra, float tamano, float x, std::initializer_list<const char*> lineas, float paso);
  void introduccionConformidad(const char* primera, const char* segunda);
  // Looks the font up, keeps its handle in fuente and makes it active at that size
  // (the headings placed and not drawn yet are drawn first: something goes under them).
  void usaFuente(const char* nombre, float tamano);
  void raya(float x0, float y0, float x1, float y1);

  // A heading placed on the current page and not drawn yet.
  struct Titulo {
    std::string texto;
    int nivel;
    float linea;  // its rule's height
    float tras;   // lineaActual right after it
  };
  std::vector<Titulo> titulos_;
  void colocaTitulo(const std::string& numerado, int nivel);
  void dibujaTitulos();
  // The headings with nothing written under them, for the page begun next.
  std::vector<Titulo> llevados_;
  bool finPendiente_ = false;
  // Ends a page left open for its headings when no new page follows.
  void terminaPagina();

  // The table being kept together: what each writing call asked, in order.
  struct Operacion {
    enum class Tipo { Fila, Pequena, Raya, Baja, Titulo, Parrafo } tipo;
    ListaCadenas textos, anchos, estilos;
    float factor = 1;
    int nivel = 0;
  };
  std::vector<Operacion> tabla_;
  bool grabando_ = false;
  int cabeceraTabla_ = 0;
  // Whether the first `hasta` operations written from the line `linea` (the last row or
  // heading at `ultima`) stay above `limite`, as the page-break rules would place them.
  bool cabe(const std::vector<Operacion>& ops, size_t hasta, float linea, float ultima, float limite) const;
  void ejecuta(const Operacion& op);
  // A note's lines across the text width, broken between words.
  std::vector<std::string> lineasParrafo(const std::string& texto, float tamano) const;
  // The lowest ink drawn on the page (rules, frames, a note's last line): a heading keeps
  // clear of it.
  float tinta_ = 0;
  void marcaTinta(float y);
};
