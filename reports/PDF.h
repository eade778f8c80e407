#pragma once
// The one door to the PDF library: every report layout owns one PDF and draws through
// it. Each method forwards to the library call of the same name. Coordinates, sizes
// and widths are points from the bottom-left corner of the page; texts are UTF-8 and
// reach the page as Windows-1252 (the "winansi" fonts). Font and image handles are
// small integers, -1 when the library could not give one.
//
// The library writes the file only when the document is closed: open_file reserves a
// temporary file beside the target (so a folder that cannot take the file answers -1
// before anything is drawn) and close renames the finished document over the target.
//
// Every method is virtual so that a test can record the calls of a layout.
#include <memory>
#include <string>

class PDF {
 public:
  // The library's error handler is replaced by ours unless one is given; it never
  // aborts. The allocation hooks go to the library unchanged; it has no reallocation
  // hook, so that one is not used.
  using ManejadorError = void (*)(PDF* pdf, int codigo, const char* texto);
  using Reserva = void* (*)(unsigned int tamano);
  using Rereserva = void* (*)(void* bloque, unsigned int tamano);
  using Libera = void (*)(void* bloque);

  PDF(ManejadorError manejador = nullptr, Reserva reserva = nullptr, Rereserva rereserva = nullptr,
      Libera libera = nullptr, void* opaco = nullptr);
  virtual ~PDF();
  PDF(const PDF&) = delete;
  PDF& operator=(const PDF&) = delete;

  // 1 when the file can be created, -1 when it cannot (nothing is left behind then).
  virtual int open_file(const std::string& fichero);
  // Ends an open page, writes the document and renames it over the target: 0 when the
  // file is complete, -1 when nothing could be written (the target is left as it was).
  virtual int close();
  virtual void begin_page(float ancho, float alto);
  virtual void end_page();

  virtual void show_xy(const std::string& texto, float x, float y);
  // The next line under the last text shown, one font size lower.
  virtual void continue_text(const std::string& texto);
  // The size last set with setfont (0 before any).
  virtual float get_fontsize();
  // The width in points of the text in that font at that size (0 for a bad handle).
  virtual float stringwidth(const std::string& texto, int fuente, float tamano);
  // "winansi" names Windows-1252; the standard fonts are never embedded, so the flag is
  // accepted and ignored.
  virtual int findfont(const std::string& nombre, const std::string& codificacion, int incrustar);
  virtual void setfont(int fuente, float tamano);

  virtual void translate(float tx, float ty);
  virtual void rotate(float grados);
  virtual void setlinewidth(float ancho);
  virtual void moveto(float x, float y);
  virtual void lineto(float x, float y);
  virtual void rect(float x, float y, float ancho, float alto);
  virtual void stroke();
  virtual void fill();
  virtual void fill_stroke();
  virtual void setrgbcolor_fill(float rojo, float verde, float azul);

  // Size at scale 1 in points: one pixel is one point.
  virtual int get_image_width(int imagen);
  virtual int get_image_height(int imagen);
  virtual void place_image(int imagen, float x, float y, float escala);
  virtual void close_image(int imagen);
  virtual int open_JPEG(const std::string& fichero);

  // "Title", "Creator", "Author", "Subject", "Keywords"; other keys are ignored.
  virtual void set_info(const std::string& clave, const std::string& valor);

  // The last error the library reported (0 when none) and how many it reported.
  int DameUltimoError() const;
  int DameNumeroErrores() const;

 private:
  // The library's error callback (status, detail, this).
  static void ErrorDeBiblioteca(unsigned long codigo, unsigned long detalle, void* datos);
  struct Estado;
  std::unique_ptr<Estado> estado_;
};
