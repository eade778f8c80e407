#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/BuscaFichero.h"
#include "platform/FicheroIni.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"

namespace fs = std::filesystem;

namespace {
fs::path trabajo(const std::string& sub) {
  fs::path p = fs::path(SUITE_TEST_WORK) / sub;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}
}  // namespace

TEST(BuscaFichero, FindsNamesIgnoringCase) {
  auto dir = trabajo("busca");
  fs::create_directories(dir / "Meteo");
  std::ofstream(dir / "Meteo" / "ZonaD3.MET") << "x";
  EXPECT_EQ(buscafichero::busca((dir / "meteo" / "zonad3.met").string()), (dir / "Meteo" / "ZonaD3.MET").string());
  EXPECT_EQ(buscafichero::busca((dir / "Meteo" / "ZonaD3.MET").string()), (dir / "Meteo" / "ZonaD3.MET").string());
  EXPECT_EQ(buscafichero::busca((dir / "meteo" / "otra.met").string()), "");
}

TEST(BuscaFichero, NameSafety) {
  for (const char* bueno : {"a.bdc", "lib/a.bdc", "Proyecto 1.cte"}) EXPECT_TRUE(buscafichero::nombreSeguro(bueno)) << bueno;
  for (const char* malo : {"", "/etc/passwd", "..", "../a", "lib/../../a", "a\\..\\b", "C:\\x", "\\x"})
    EXPECT_FALSE(buscafichero::nombreSeguro(malo)) << malo;
}

TEST(Ficheros, AtomicWriteReplacesAndLeavesNoTemporary) {
  auto dir = trabajo("atomico");
  auto f = (dir / "a.txt").string();
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, "uno"));
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, "dos"));
  std::string c;
  ASSERT_TRUE(ficheros::leeFichero(f, c));
  EXPECT_EQ(c, "dos");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(ficheros::escribeFicheroAtomico((dir / "no" / "b.txt").string(), "x"));
  EXPECT_FALSE(ficheros::leeFichero((dir / "nada").string(), c));
}

TEST(Ficheros, ReadsWholeFilesPastTheReadBlockAndReplacesTheString) {
  auto dir = trabajo("largo");
  std::string bytes(200001, 'a');
  for (size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i % 251);
  const auto f = (dir / "b.bin").string();
  ASSERT_TRUE(ficheros::escribeFicheroAtomico(f, bytes));
  std::string c = "lo que habia";
  ASSERT_TRUE(ficheros::leeFichero(f, c));
  EXPECT_EQ(c, bytes);
}

TEST(FicheroIni, ReadsWritesIgnoringCase) {
  auto dir = trabajo("ini");
  auto ruta = (dir / "registro.ini").string();
  {
    std::ofstream f(ruta, std::ios::binary);
    f << "; comment\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRIMSEL-GT]\r\nApp = /opt/gt\r\n\r\n[Otra]\nk=v\n";
  }
  FicheroIni ini(ruta);
  ASSERT_TRUE(ini.carga());
  EXPECT_EQ(ini.lee("hkey_local_machine\\software\\brimsel-gt", "app").value_or(""), "/opt/gt");
  EXPECT_EQ(ini.lee("Otra", "k", "d"), "v");
  EXPECT_EQ(ini.lee("Otra", "nada", "d"), "d");
  ini.escribe("Nueva", "x", "1");
  ini.escribe("otra", "K", "w");
  ASSERT_TRUE(ini.guarda());
  FicheroIni otra(ruta);
  otra.carga();
  EXPECT_EQ(otra.lee("Nueva", "x", ""), "1");
  EXPECT_EQ(otra.lee("Otra", "k", ""), "w");
  FicheroIni ausente((dir / "nada.ini").string());
  EXPECT_TRUE(ausente.carga());
  EXPECT_FALSE(ausente.lee("a", "b").has_value());
}

TEST(Mensajes, RecordingSinkAnswersFromScriptAndRestores) {
  {
    mensajes::SumideroGrabador g;
    g.respuestas.push_back(mensajes::Respuesta::No);
    EXPECT_EQ(mensajes::muestra("¿Seguro?", "Confirmación", mensajes::Icono::Pregunta, mensajes::Botones::SiNo),
              mensajes::Respuesta::No);
    EXPECT_EQ(mensajes::muestra("Hecho", "Información"), mensajes::Respuesta::Ok);
    ASSERT_EQ(g.mensajes.size(), 2u);
    EXPECT_EQ(g.mensajes[0].titulo, "Confirmación");
    EXPECT_EQ(g.mensajes[0].icono, mensajes::Icono::Pregunta);
    {
      mensajes::SumideroGrabador interno;
      mensajes::muestra("x", "y");
      EXPECT_EQ(interno.mensajes.size(), 1u);
    }
    mensajes::muestra("z", "y");
    EXPECT_EQ(g.mensajes.size(), 3u);
  }
}
