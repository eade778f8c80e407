/*
 * Checks the digests of texts and files, the code derived from a digest, and the comparison of
 * installed files against the lists of inspectorLibreria. The first tests need no installation.
 * Those on InstaladosTest install one first, load a list, and then look at its contents or call
 * Comprueba, whose complaints arrive in sumidero_.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/inspector.h"
#include "core/inspectorLibreria.h"
#include "EntornoPrograma.h"

namespace {

TEST(inspector, DigestosMD5Publicados) {
  // RFC 1321 test suite.
  EXPECT_EQ(inspector::CalculaMD5Texto(""), "D41D8CD98F00B204E9800998ECF8427E");
  // The comparison is case-sensitive, so the digest has to come out in upper-case hexadecimal.
  EXPECT_EQ(inspector::CalculaMD5Texto("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(inspector, FicheroEnBloquesIgualQueSuTexto) {
  // One byte past a whole block, so the digest spans two reads.
  const std::string ruta = std::string(SUITE_TEST_WORK) + "/bloques.bin";
  // The folder has to exist first, since opening an ofstream does not create it.
  std::filesystem::create_directories(SUITE_TEST_WORK);
  std::string datos(inspector::kBloque + 1, '\0');
  // Steps of 31 wrap within a byte (7, 38, 69 and so on, with 255 at i = 8 and 30 at i = 9), so
  // neighbouring bytes differ and the pattern repeats after 256.
  for (size_t i = 0; i < datos.size(); ++i) datos[i] = static_cast<char>(i * 31 + 7);
  // The temporary stream closes at the end of this statement, so the data is on disk before it is
  // hashed.
  std::ofstream(ruta, std::ios::binary) << datos;
  inspector ins;
  EXPECT_EQ(ins.CalculaMD5Fichero(ruta), inspector::CalculaMD5Texto(datos));
  // A missing file must throw, not yield the digest of an empty text.
  EXPECT_THROW(ins.CalculaMD5Fichero(ruta + ".no"), std::runtime_error);
}

TEST(inspector, CodigoDistingueElOrdenDeLasCifras) {
  inspector ins;
  const std::string a = ins.FormateaCodigo("0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a, ins.FormateaCodigo("0123456789ABCDEF0123456789ABCDEF"));
  // Only the first two digits are swapped here, so a code that merely summed the digits would not
  // pass.
  EXPECT_NE(a, ins.FormateaCodigo("1023456789ABCDEF0123456789ABCDEF"));
  EXPECT_NE(a, inspector::CalculaMD5Texto("0123456789ABCDEF0123456789ABCDEF"));
}

using InstaladosTest = EntornoPrograma;

TEST_F(InstaladosTest, InstalacionIntactaPasaEnCadaLista) {
  instala(4, 0);
  for (int lista = 0; lista < 3; ++lista) {
    // A new object for each list, so nothing loaded in one pass carries over to the next.
    inspectorLibreria ins;
    if (lista == 0) ins.CargaListaPrincipal();
    if (lista == 1) ins.CargaListaKwelt();
    if (lista == 2) ins.CargaListaCertificacion();
    // With an empty list, Comprueba passing would prove nothing about the library files.
    EXPECT_FALSE(ins.ficherosLibreria.empty());
    EXPECT_TRUE(ins.Comprueba()) << "lista " << lista;
  }
  // The certification list checks the delivered climate files, the catalogue first
  // after the provinces' place, then the zone files.
  inspectorLibreria ins;
  ins.CargaListaCertificacion();
  ASSERT_FALSE(ins.ficherosMeteo.empty());
  EXPECT_EQ(ins.ficherosMeteo.front(), "Localidades");
  EXPECT_EQ(ins.ficherosMeteo.back(), "zonaD3.bin");
  EXPECT_TRUE(sumidero_->mensajes.empty());
}

TEST_F(InstaladosTest, UnByteCambiadoNombraElPrimerFicheroDanado) {
  // The test appends to library files, so it asks for its own copy of them.
  instala(4, 0, /*copiaLibreria=*/true);
  // Line ends converted count as a change: files are compared by their bytes.
  for (const char* nombre : {"FueInt.lib", "Puentes.inp"}) {
    std::ofstream(dir_ + "librerias/" + nombre, std::ios::app | std::ios::binary) << "\r\n";
  }
  inspectorLibreria ins;
  ins.tituloAplicacion = "Brimsel Qyt";
  ins.CargaListaCertificacion();
  EXPECT_FALSE(ins.Comprueba());
  // Two files are damaged but one message is expected, naming FueInt.lib.
  ASSERT_EQ(sumidero_->mensajes.size(), 1u);
  EXPECT_EQ(sumidero_->mensajes[0].texto, "El fichero '" + dir_ +
                                              "librerias/FueInt.lib' esta corrupto\nPongas\xC3\xA9 en contacto con el "
                                              "administrador");
  EXPECT_EQ(sumidero_->mensajes[0].titulo, "Brimsel Qyt");
}

TEST_F(InstaladosTest, ListaDeLaEdicionSigueAlIdioma) {
  instala(0, 2);
  inspectorLibreria regional;
  regional.CargaListaEdicion();
  ASSERT_EQ(regional.ficherosMeteo.size(), 1u);
  EXPECT_EQ(regional.ficherosMeteo[0], "LocalKwelt");
  // The language is shared state read when the list is loaded, so it must change before the second
  // CargaListaEdicion. The same installation then gives no climate files, where the first list had
  // "LocalKwelt".
  Idioma::DameInstancia()->PonIdioma(0);
  inspectorLibreria principal;
  principal.CargaListaEdicion();
  EXPECT_TRUE(principal.ficherosMeteo.empty());
  EXPECT_EQ(principal.ficherosLibreria.front(), "BDCatalogo.bdc");
}

}  // namespace
