/*
 * Draws real PDF documents through a recording subclass and gives each test a freshly made folder
 * tree to draw them in. The base fixture points the program's shared instances at that tree before
 * a test and releases them afterwards. Two fixtures build on it: one hands the test a layout to
 * open itself, the other keeps an opened layout as a member. In both, the recorder is moved into
 * the layout and only a raw pointer stays behind, so a layout must exist before the queries are
 * used and must outlive them. Those queries read the recorded calls, not the written file.
 */
#pragma once
// Scratch installation for the report tests: a program folder with config.ini, its
// library, documents and temporary folders, recorded message boxes, and the edition and
// language put back between tests. PDFGrabador records what a layout draws and still
// writes the real document.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Mensajes.h"
#include "reports/PDF.h"

class PDFGrabador : public PDF {
 public:
  struct Llamada {
    std::string op;
    std::vector<float> v;
    std::string texto;
  };
  std::vector<Llamada> llamadas;

  // Each override notes the call before passing it on, so a virtual call made from inside the base
  // method is listed after the outer one.
  void begin_page(float a, float b) override { anota("begin_page", {a, b}); PDF::begin_page(a, b); }
  void end_page() override { anota("end_page", {}); PDF::end_page(); }
  void show_xy(const std::string& t, float x, float y) override { anota("show_xy", {x, y}, t); PDF::show_xy(t, x, y); }
  void continue_text(const std::string& t) override { anota("continue_text", {}, t); PDF::continue_text(t); }
  void setfont(int f, float s) override { anota("setfont", {static_cast<float>(f), s}); PDF::setfont(f, s); }
  void setlinewidth(float w) override { anota("setlinewidth", {w}); PDF::setlinewidth(w); }
  void moveto(float x, float y) override { anota("moveto", {x, y}); PDF::moveto(x, y); }
  void lineto(float x, float y) override { anota("lineto", {x, y}); PDF::lineto(x, y); }
  void rect(float x, float y, float w, float h) override { anota("rect", {x, y, w, h}); PDF::rect(x, y, w, h); }
  // The image number i is passed on but not recorded; v holds x, y and s.
  void place_image(int i, float x, float y, float s) override { anota("place_image", {x, y, s}); PDF::place_image(i, x, y, s); }
  void set_info(const std::string& k, const std::string& v) override { anota("set_info", {}, k + "=" + v); PDF::set_info(k, v); }

  std::vector<Llamada> de(const std::string& op) const {
    std::vector<Llamada> r;
    for (const auto& l : llamadas)
      if (l.op == op) r.push_back(l);
    return r;
  }
  // The first text shown that equals t, or nullptr.
  const Llamada* texto(const std::string& t) const {
    // The result points into llamadas, so a further drawing call or limpia() can leave it
    // dangling.
    for (const auto& l : llamadas)
      if (l.op == "show_xy" && l.texto == t) return &l;
    return nullptr;
  }
  void limpia() { llamadas.clear(); }

 private:
  void anota(const char* op, std::vector<float> v, std::string t = {}) { llamadas.push_back({op, std::move(v), std::move(t)}); }
};

class EntornoInforme : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name give each test its own folder. The final slash is needed because paths
    // are built by plain concatenation.
    dir_ = std::string(SUITE_TEST_WORK) + "/" + info->test_suite_name() + "_" + info->name() + "/";
    std::filesystem::remove_all(dir_);
    for (const char* d : {"librerias", "documentos", "temporal"}) std::filesystem::create_directories(dir_ + d);
    // Written before the program folder is set, so the first reader of the settings finds the
    // file.
    escribeConfiguracion("");
    libera();
    Directorios::PonDirectorioPrograma(dir_);
    ConfiguracionRegional::PonSeparadorDecimal('.');
    sumidero_ = std::make_unique<mensajes::SumideroGrabador>();
  }

  void TearDown() override {
    sumidero_.reset();
    libera();
    Directorios::PonDirectorioPrograma("");
    ConfiguracionRegional::PonSeparadorDecimal('.');
  }

  // Called before and after a test, so that neither inherits settings from the other side.
  static void libera() {
    Directorios::Libera();
    Version::Libera();
    Idioma::Libera();
  }

  // config.ini with the folders and any further lines.
  void escribeConfiguracion(const std::string& mas, const std::string& documentos = "documentos") {
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before the release makes it be read again.
    std::ofstream(dir_ + "config.ini") << "LIB = \"librerias\\\"\r\nDOC = \"" << documentos
                                       << "\\\"\r\nTMP = \"temporal\\\"\r\n" << mas;
    Directorios::Libera();
  }

  // Call it after SetUp, whose libera() would drop the values again.
  static void ponEdicion(int edicion, int idioma) {
    Version::DameInstancia()->PonVersion(static_cast<unsigned char>(edicion));
    Idioma::DameInstancia()->PonIdioma(static_cast<unsigned char>(idioma));
  }

  static std::string fixture(const std::string& nombre) { return std::string(SUITE_TEST_FIXTURES) + "/" + nombre; }
  void copiaLogo(const std::string& nombre) {
    std::filesystem::copy_file(fixture("cuadro40x20.jpg"), dir_ + "librerias/" + nombre,
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::string dir_;
  std::unique_ptr<mensajes::SumideroGrabador> sumidero_;
};

#include "reports/DocumentoPDFTarvo.h"

// A layout drawing through a recorder (the recorder stays owned by the layout).
class DocumentoGrabado : public EntornoInforme {
 protected:
  // The pointer is taken before the move empties g. A second call points grabador_ at the new
  // recorder.
  std::unique_ptr<DocumentoPDFTarvo> nuevo() {
    auto g = std::make_unique<PDFGrabador>();
    grabador_ = g.get();
    return std::make_unique<DocumentoPDFTarvo>(std::move(g));
  }
  std::string documento(const std::string& nombre) { return dir_ + "documentos/" + nombre + ".pdf"; }
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& l : grabador_->llamadas)
      if (l.op == "show_xy") r.push_back(l.texto);  // continue_text shows through show_xy
    return r;
  }
  int veces(const std::string& t) const {
    int n = 0;
    for (const auto& s : textos()) n += s == t;
    return n;
  }
  // Horizontal rules drawn from x0 to x1, by their ordinate.
  std::vector<float> rayas(float x0, float x1) const {
    // A rule counts only when lineto directly follows moveto: moveto(50, 700), lineto(550, 700)
    // gives 700 for rayas(50, 550), while the same line drawn from 550 to 50 is left out.
    std::vector<float> r;
    const auto& ll = grabador_->llamadas;
    for (size_t i = 0; i + 1 < ll.size(); ++i)
      if (ll[i].op == "moveto" && ll[i + 1].op == "lineto" && std::abs(ll[i].v[0] - x0) < 1e-3 &&
          std::abs(ll[i + 1].v[0] - x1) < 1e-3 && std::abs(ll[i].v[1] - ll[i + 1].v[1]) < 1e-3)
        r.push_back(ll[i].v[1]);
    return r;
  }

  PDFGrabador* grabador_ = nullptr;
};

#include <memory>

#include "reports/DocumentoPDF.h"

// A plain layout open on a begun page in the documents folder, drawing through a recorder.
class DocumentoAbierto : public EntornoInforme {
 protected:
  void abre(const std::string& nombre) {
    auto g = std::make_unique<PDFGrabador>();
    grabador_ = g.get();
    doc_ = std::make_unique<DocumentoPDF>(std::move(g));
    // A failed assertion leaves only abre(), not the calling test; doc_ then exists without a
    // begun page.
    ASSERT_TRUE(doc_->Abre(dir_ + "documentos/" + nombre + ".pdf"));
    doc_->NuevaPagina();
  }
  void TearDown() override {
    // The layout goes first, while the folders and the message recorder are still in place;
    // grabador_ is not valid after this.
    doc_.reset();
    EntornoInforme::TearDown();
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& l : grabador_->de("show_xy")) r.push_back(l.texto);
    return r;
  }

  PDFGrabador* grabador_ = nullptr;
  std::unique_ptr<DocumentoPDF> doc_;
};
