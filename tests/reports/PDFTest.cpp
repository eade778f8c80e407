/*
 * Drives the PDF class through whole documents and then examines the closed files from outside, by
 * their metadata, extracted text, word positions and image listings. Drawing calls depend on
 * order: a file is opened, then a page, then a font is set before text is shown, and the result is
 * read after close(). Font and image handles come from findfont and open_JPEG, with -1 for a
 * failed lookup. Paths made by ruta are outputs in the work folder, and those made by fixture are
 * prepared inputs.
 */
#include "reports/PDF.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HerramientasPDF.h"

namespace fs = std::filesystem;
namespace hp = herramientaspdf;

namespace {

std::string ruta(const std::string& nombre) { return (fs::path(SUITE_TEST_WORK) / nombre).string(); }
std::string fixture(const std::string& nombre) { return (fs::path(SUITE_TEST_FIXTURES) / nombre).string(); }

}  // namespace

TEST(PDF, TextoInformacionYPaginasSeLeenDelFichero) {
  const std::string f = ruta("texto.pdf");
  PDF pdf;
  ASSERT_EQ(pdf.open_file(f), 1);
  pdf.set_info("Title", "Certificación Energética");
  pdf.set_info("Creator", "BRIMSEL_V");
  pdf.set_info("Author", "Autor de prueba");
  pdf.begin_page(595, 842);
  const int helvetica = pdf.findfont("Helvetica", "winansi", 0);
  ASSERT_GE(helvetica, 0);
  pdf.setfont(helvetica, 12);
  pdf.show_xy("Año ó²º €", 100, 700);
  pdf.continue_text("Segunda línea");
  pdf.continue_text("Tercera");
  // Drawing calls between two texts must not disturb the text already placed on the page.
  pdf.setlinewidth(2);
  pdf.rect(72, 72, 100, 50);
  pdf.stroke();
  pdf.end_page();
  pdf.begin_page(842, 595);
  pdf.setfont(pdf.findfont("Helvetica-Bold", "winansi", 0), 14);
  pdf.show_xy("Apaisada", 72, 500);
  pdf.translate(300, -100);
  pdf.show_xy("Movida", 10, 200);
  pdf.end_page();
  // Nothing is at the target until the document is closed.
  EXPECT_FALSE(fs::exists(f));
  ASSERT_EQ(pdf.close(), 0);
  EXPECT_EQ(pdf.DameNumeroErrores(), 0);

  EXPECT_EQ(hp::Info(f, "Title"), "Certificación Energética");
  EXPECT_EQ(hp::Info(f, "Creator"), "BRIMSEL_V");
  EXPECT_EQ(hp::Info(f, "Author"), "Autor de prueba");
  EXPECT_EQ(hp::Paginas(f), 2);
  const std::string tamanos = hp::Ejecuta("pdfinfo -f 1 -l 2 '" + f + "'");
  // pdfinfo pads its columns, so the spaces are part of the match.
  EXPECT_NE(tamanos.find("Page    1 size:  595 x 842 pts"), std::string::npos) << tamanos;
  EXPECT_NE(tamanos.find("Page    2 size:  842 x 595 pts"), std::string::npos) << tamanos;

  const std::string texto = hp::Texto(f);
  EXPECT_NE(texto.find("Año ó²º €"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Segunda línea"), std::string::npos) << texto;

  // continue_text goes one font size down from where the last line started.
  const auto palabras = hp::Palabras(f);
  const auto* ano = hp::Busca(palabras, "Año", 1);
  const auto* segunda = hp::Busca(palabras, "Segunda", 1);
  const auto* tercera = hp::Busca(palabras, "Tercera", 1);
  // Busca may find nothing, so the pointers are checked before they are dereferenced.
  ASSERT_TRUE(ano && segunda && tercera);
  EXPECT_NEAR(ano->xMin, 100, 0.5);
  EXPECT_NEAR(segunda->xMin, 100, 0.5);
  // yMin grows down the page here, unlike the y given to show_xy, so a lower line gives a positive
  // difference, equal to the font size of 12.
  EXPECT_NEAR(segunda->yMin - ano->yMin, 12, 0.1);
  EXPECT_NEAR(tercera->yMin - segunda->yMin, 12, 0.1);
  const auto* apaisada = hp::Busca(palabras, "Apaisada", 2);
  const auto* movida = hp::Busca(palabras, "Movida", 2);
  ASSERT_TRUE(apaisada && movida);
  // The shift applies to what is drawn after it: x is 10 + 300 = 310, and y is 200 - 100 = 100,
  // which lies 400 below the 500 of the first text. Both words share font and size, so their tops
  // differ as their baselines do.
  EXPECT_NEAR(movida->xMin, 310, 0.5);
  EXPECT_NEAR(movida->yMin - apaisada->yMin, 400, 0.5);
  hp::Dibuja(f, ruta("texto"));
}

// Widths in points from the standard fonts' metrics (1/1000 of the size per glyph).
TEST(PDF, AnchosDeTextoDeLasMetricasDeLaFuente) {
  // Measuring needs neither an open file nor a page.
  PDF pdf;
  struct Caso {
    const char* fuente;
    const char* texto;
    float tamano;
    // Sum of the glyph widths / 1000 * size: 2278 / 1000 * 10 = 22.78. At size 1000 the result is
    // the glyph metric itself.
    float puntos;
  } casos[] = {
      {"Helvetica", "Hello", 10, 22.78f},        // 722 556 222 222 556
      {"Helvetica-Bold", "Hello", 10, 24.45f},   // 722 556 278 278 611
      {"Helvetica-Oblique", "Hello", 10, 22.78f},
      {"Helvetica", "ó", 1000, 556},             // one Windows-1252 byte, not two UTF-8 bytes
      {"Helvetica", "€", 1000, 556},
      {"Helvetica", "º²", 1000, 365 + 333},
      {"Helvetica", "", 12, 0},
  };
  for (const auto& c : casos) {
    const int h = pdf.findfont(c.fuente, "winansi", 0);
    ASSERT_GE(h, 0) << c.fuente;
    EXPECT_NEAR(pdf.stringwidth(c.texto, h, c.tamano), c.puntos, 0.01) << c.fuente << " " << c.texto;
  }
  // The same font looked up again keeps its handle; an unknown one has none.
  EXPECT_EQ(pdf.findfont("Helvetica", "winansi", 0), pdf.findfont("Helvetica", "winansi", 0));
  EXPECT_EQ(pdf.findfont("NoExiste", "winansi", 0), -1);
  EXPECT_EQ(pdf.stringwidth("Hello", 99, 10), 0);
  // The size stays 0 until a setfont; measuring text at other sizes does not count as setting one.
  EXPECT_EQ(pdf.get_fontsize(), 0);
  pdf.begin_page(595, 842);
  pdf.setfont(pdf.findfont("Helvetica", "winansi", 0), 8);
  EXPECT_EQ(pdf.get_fontsize(), 8);
}

TEST(PDF, FicheroQueNoSePuedeCrearNoDejaNada) {
  const std::string carpeta = ruta("no-existe");
  {
    // The inner scope destroys the object before the folder is checked, so the destructor is
    // covered too.
    PDF pdf;
    EXPECT_EQ(pdf.open_file(carpeta + "/informe.pdf"), -1);
    EXPECT_EQ(pdf.close(), -1);
  }
  EXPECT_FALSE(fs::exists(carpeta));

  // Given up before it is closed, a document leaves neither the target nor a scratch file.
  fs::create_directories(ruta("abandonado"));
  {
    PDF pdf;
    ASSERT_EQ(pdf.open_file(ruta("abandonado/informe.pdf")), 1);
    // The page is left open on purpose, and the destructor has to cope with it.
    pdf.begin_page(595, 842);
  }
  EXPECT_TRUE(fs::is_empty(ruta("abandonado")));
}

TEST(PDF, ImagenJPEGAEscalaEnPuntos) {
  const std::string f = ruta("imagen.pdf");
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // open_JPEG reads it.
  std::ofstream(ruta("falso.jpg")) << "no es un JPEG";
  PDF pdf;
  ASSERT_EQ(pdf.open_file(f), 1);
  pdf.begin_page(595, 842);
  EXPECT_EQ(pdf.open_JPEG(ruta("no-esta.jpg")), -1);
  // A file the library refuses is an error it records; the document goes on.
  EXPECT_EQ(pdf.open_JPEG(ruta("falso.jpg")), -1);
  EXPECT_GT(pdf.DameNumeroErrores(), 0);
  const int im = pdf.open_JPEG(fixture("cuadro40x20.jpg"));
  ASSERT_GE(im, 0);
  EXPECT_EQ(pdf.get_image_width(im), 40);
  EXPECT_EQ(pdf.get_image_height(im), 20);
  // At 2.5 the 40 x 20 picture covers 100 x 50 points; the listing below still reports its 40 x 20
  // pixels.
  pdf.place_image(im, 100, 600, 2.5f);
  pdf.close_image(im);
  // The handle is dead after close_image, but the picture already placed stays in the document.
  EXPECT_EQ(pdf.get_image_width(im), 0);
  pdf.end_page();
  ASSERT_EQ(pdf.close(), 0);
  const std::string lista = hp::Ejecuta("pdfimages -list '" + f + "'");
  EXPECT_NE(lista.find("jpeg"), std::string::npos) << lista;
  EXPECT_NE(lista.find("   40    20"), std::string::npos) << lista;
  hp::Dibuja(f, ruta("imagen"));
}
