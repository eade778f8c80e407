// The chapters read back from the engine's run log.
#include <gtest/gtest.h>

#include <fstream>

#include "EntornoInforme.h"

namespace {
// Points per centimetre; kM, the left margin, is 2.54 of them.
constexpr float kCm = 28.34f;
constexpr float kM = 71.9836f;

// The engine writes its log in Windows-1252 with CR LF, the verdict last without a line end.
const char* const kLog =
    "\"Muro Sur\": 0.95 > 0.82, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
    "\"Ventana 1, planta baja\": 12.0 > 9.0, \"PERMEABILIDAD\"\r\n"
    "\"Forjado\": riesgo, \"CONDENSACIONES INTERSTICIALES\"\r\n"
    "CUMPLE";

// Adds a way to place input files in the folders the document reads from.
class RegistroInformeTest : public DocumentoGrabado {
 protected:
  // Writes a file below the fixture's folder and returns its full path. dir_ is joined without a
  // separator, so it has to end in one, and the subfolder must exist because the stream does not
  // create it.
  std::string escribe(const std::string& carpeta, const std::string& nombre, const std::string& texto) {
    const std::string ruta = dir_ + carpeta + "/" + nombre;
    // Binary mode keeps CR LF and the Windows-1252 bytes as given on every platform. The temporary
    // stream closes here, so the file is complete when the path is returned.
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
  }
};
}  // namespace

TEST_F(RegistroInformeTest, RegistrosDelLogEnSuOrden) {
  ListaCadenas elementos, claves, valores;
  ASSERT_TRUE(DocumentoPDFTarvo::LeeRequerimientos(escribe("temporal", "casa.log", kLog), elementos, claves, valores));
  // The comma of an element text stays: only the value is cut at the first comma after it.
  EXPECT_EQ(elementos, (ListaCadenas{"Muro Sur", "Ventana 1, planta baja", "Forjado"}));
  // The key comes back in UTF-8: the single byte CD of the log has become Í. Sections are chosen
  // by this text, so an unconverted key would match none.
  EXPECT_EQ(claves, (ListaCadenas{"REQUERIMIENTOS MÍNIMOS", "PERMEABILIDAD", "CONDENSACIONES INTERSTICIALES"}));
  // The value is what stands between the colon and the comma. It keeps its leading space, which
  // later separates it from the element when both are printed together.
  EXPECT_EQ(valores, (ListaCadenas{" 0.95 > 0.82", " 12.0 > 9.0", " riesgo"}));

  // No record, or no file at all.
  elementos.clear();
  claves.clear();
  valores.clear();
  // True means the log could be read, even with no record in it; a missing file gives false.
  // EscribeRequerimientosDesdeLog needs the difference to tell a clean result from an unreadable
  // one.
  EXPECT_TRUE(DocumentoPDFTarvo::LeeRequerimientos(escribe("temporal", "vacio.log", "CUMPLE"), elementos, claves, valores));
  EXPECT_TRUE(elementos.empty());
  EXPECT_FALSE(DocumentoPDFTarvo::LeeRequerimientos(dir_ + "temporal/no-esta.log", elementos, claves, valores));
  // A record cut short ends the reading without inventing entries.
  EXPECT_TRUE(DocumentoPDFTarvo::LeeRequerimientos(escribe("temporal", "corto.log", "\"Muro\": 1, \"PERM"), elementos,
                                                  claves, valores));
  EXPECT_TRUE(elementos.empty());
}

TEST_F(RegistroInformeTest, RequerimientosDesdeElLog) {
  ponEdicion(0, 0);
  escribe("temporal", "casa.log", kLog);
  auto doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  // Takes a project name, not a path: "casa" leads to casa.log in the temporary folder.
  doc->EscribeRequerimientosDesdeLog("casa");
  const auto vistos = textos();
  const std::vector<std::string> esperado = {
      "Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos mínimos.",
      "Muro Sur 0.95 > 0.82",
      "La permeabilidad de los siguientes huecos es superior a la máxima permitida.",
      "Ventana 1, planta baja 12.0 > 9.0",
      "Existe riesgo de formación de condensaciones intersticiales en los siguientes cerramientos y/o",
      "particiones interiores.",
      "Forjado riesgo"};
  ASSERT_GE(vistos.size(), esperado.size());
  EXPECT_EQ(std::vector<std::string>(vistos.begin(), vistos.begin() + esperado.size()), esperado);
  EXPECT_EQ(grabador_->de("begin_page").size(), 1u);

  // A log without records prints nothing.
  escribe("temporal", "limpia.log", "UMUROS = (0.4)\r\nCUMPLE");
  grabador_->limpia();
  doc->EscribeRequerimientosDesdeLog("limpia");
  EXPECT_TRUE(grabador_->llamadas.empty());

  // A log that is not there is said, not taken for a building without failures.
  doc->ultimaLinea = doc->lineaActual = 500;
  doc->EscribeRequerimientosDesdeLog("no-esta");
  const auto* aviso =
      grabador_->texto("No se ha podido leer el registro del cálculo: no se pueden listar los requerimientos mínimos.");
  ASSERT_NE(aviso, nullptr);
  EXPECT_NEAR(aviso->v[0], kM, 1e-3);
  EXPECT_TRUE(grabador_->de("begin_page").empty());
  // Nor can a project name reach outside the temporary folder.
  escribe("librerias", "fuera.log", kLog);
  grabador_->limpia();
  doc->EscribeRequerimientosDesdeLog("../librerias/fuera");
  EXPECT_EQ(veces("Muro Sur 0.95 > 0.82"), 0);
}

TEST_F(RegistroInformeTest, ConformidadDeOpacos) {
  ponEdicion(0, 2);
  // The separator is set by a static call and not per document, so each test that expects decimal
  // commas sets it for itself.
  ConfiguracionRegional::PonSeparadorDecimal(',');
  const std::string ruta = escribe("documentos", "casa.log",
                                   "UMUROS = (0.45, 0.6)\r\nUMUROS-MAXIMA = 0.6\r\n"
                                   "UTECHUMBRES = (0)\r\nUTECHUMBRES-MAXIMA = 0\r\nCUMPLE");
  auto doc = nuevo();
  doc->NuevaPagina();
  // The heading is held back: the recorder is cleared right after this call, and yet the heading
  // is the first text recorded with the table. No chapter title came before, hence the number 0.1.
  doc->EscribeTitulo("Conformidad Cerramientos Opacos", 1);
  grabador_->limpia();
  // Takes the full path of the log, unlike the requirements. Each value in parentheses gets a row
  // with the same maximum; the name stands in the first row alone, and a zero is printed as a
  // dash.
  doc->EscribeConformidadOpacos(ruta, "D", "Zona D");
  const auto vistos = textos();
  // The heading is drawn with the first text under it.
  const std::vector<std::string> esperado = {"0.1. Conformidad Cerramientos Opacos",
                                             "  Exigencias según el Articulo 4.1.10 de la Ordenación General de Urbanismo y",
                                             "Construcciones. ",
                                             "Tipo", "U Proyecto (W/m²K)", "U Máxima (W/m²K)",
                                             "Muros", "0,45", "0,60",
                                             "0,60", "0,60",
                                             "Techumbres", " - ", " - "};
  EXPECT_EQ(vistos, esperado);
  // The table ends right under its last row.
  EXPECT_EQ(doc->lineaActual, doc->ultimaLinea);

  // Every value of a long list is printed.
  std::string lista = "UMUROS = (";
  // Gives 1.5 to 60.5. None of them prints as 0,80, so counting that text counts the rows through
  // their maximum.
  for (int i = 1; i <= 60; ++i) lista += (i > 1 ? ", " : "") + std::to_string(i) + ".5";
  const std::string larga = escribe("documentos", "larga.log", lista + ")\r\nUMUROS-MAXIMA = 0.8\r\n");
  grabador_->limpia();
  doc->EscribeConformidadOpacos(larga, "D", "Zona D");
  EXPECT_EQ(veces("0,80"), 60);
  EXPECT_EQ(veces("60,50"), 1);
  EXPECT_EQ(veces("Muros"), 1);

  // No log, no table.
  grabador_->limpia();
  // A missing log leaves the page untouched for both tables, without the notice that the
  // requirements print.
  doc->EscribeConformidadOpacos(dir_ + "documentos/no-esta.log", "D", "Zona D");
  doc->EscribeConformidadHuecos(dir_ + "documentos/no-esta.log");
  EXPECT_TRUE(grabador_->llamadas.empty());
}

TEST_F(RegistroInformeTest, ConformidadDeHuecos) {
  ponEdicion(0, 2);
  ConfiguracionRegional::PonSeparadorDecimal(',');
  // Some keys begin with another whole key, such as PORCENTAJE-HERMETICO and
  // PORCENTAJE-HERMETICO-BE. The lookup must compare the full name, or the 40 of one row would end
  // up in the other, whose value is 0.
  const std::string ruta = escribe("documentos", "casa.log",
                                   "UPONDERADA = 2.5\r\nUPONDERADA-MAXIMA = 0\r\n"
                                   "PORCENTAJE-MONOLITICO = 12.26\r\nPORCENTAJE-MONOLITICO-MAXIMO = 21\r\n"
                                   "PORCENTAJE-HERMETICO = 0\r\nPORCENTAJE-HERMETICO-MAXIMO = 60\r\n"
                                   "PORCENTAJE-HERMETICO-BE = 40\r\nPORCENTAJE-HERMETICO-BE-MAXIMO = 0\r\n");
  auto doc = nuevo();
  doc->NuevaPagina();
  grabador_->limpia();
  // This table writes its own heading, so no EscribeTitulo comes first. Transmittances get two
  // decimals and percentages one, so 12.26 becomes 12,3 %; a zero is again a dash.
  doc->EscribeConformidadHuecos(ruta);
  const auto vistos = textos();
  const std::vector<std::string> esperado = {
      "0.1. Conformidad Cerramientos Semitransparentes",
      "  Exigencias según el Articulo 4.1.10 de la Ordenación General de Urbanismo y ",
      "Construcciones.",
      "Tipo", "Proyecto", "Máx. Permitida",
      "Transmitancia Térmica ponderada", "2,50 W/m²K", " - ",
      "Vidrio monolítico", "12,3 %", "21,0 %",
      "Doble Vidriado Hermético (3.6W/m²K >= U > 2.4W/m²K)", " - ", "60,0 %",
      "Doble Vidriado Hermético (U <= 2.4W/m²K)", "40,0 %", " - "};
  EXPECT_EQ(vistos, esperado);
  // A further half centimetre under the last row.
  EXPECT_NEAR(doc->lineaActual, doc->ultimaLinea, 1e-3);
  const auto* ultima = grabador_->texto("Doble Vidriado Hermético (U <= 2.4W/m²K)");
  // From the text of the last row it is 0.8 cm to the end of the table and 0.5 cm more of space,
  // 36.84 points in all.
  EXPECT_NEAR(doc->lineaActual, ultima->v[1] - 0.8 * kCm - 0.5 * kCm, 1e-3);
}
