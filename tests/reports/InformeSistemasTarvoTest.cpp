// The equipment rows drawn through the certification report's real layout: the accented
// captions come out readable from the PDF.
#include <gtest/gtest.h>

#include "EntornoInforme.h"
#include "HerramientasPDF.h"
#include "reports/DocumentoPDFTarvo.h"
#include "reports/InformeSistemasTarvo.h"
#include "systems/equipment/EQ_Caldera.h"
#include "systems/equipment/EQ_CalefaccionElectrica.h"
#include "systems/equipment/EQ_ED_AireAire_SF.h"
#include "systems/equipment/EQ_RendimientoCte.h"

namespace hp = herramientaspdf;

// A fixture name of its own also gives these tests their own work folders, since SetUp builds the
// path from the suite name.
class InformeSistemasTarvoTest : public EntornoInforme {};

TEST_F(InformeSistemasTarvoTest, EquipmentRowsReachThePdf) {
  ponEdicion(4, 0);
  {
    // The block ends the layout before the file is read; informe draws through doc, so it is
    // declared after it and destroyed before it.
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("equipos"));
    doc.NuevaPagina();
    InformeSistemasTarvo informe(doc);
    EQ_Caldera caldera("B1");
    caldera.PonPropiedad("cap_T", "Curva A");
    caldera.ImprimePropiedadesPDF(informe);
    EQ_RendimientoCte constante("R1");
    constante.ImprimePropiedadesPDF(informe);
    ASSERT_TRUE(doc.Cierra());
  }
  // The bare name given to Abre ends up in the documents folder with .pdf added.
  const std::string pdf = dir_ + "documentos/equipos.pdf";
  // The text is read back from the written file, so a caption with a wrongly encoded accent is not
  // found here.
  const std::string texto = hp::Texto(pdf);
  for (const char* t : {"Caldera eléctrica o de combustible", "Capacidad en función de", "Curva A",
                        "parcial en términos de potencia", "¿El equipo suministra calefacción?", "Rendimiento Constante"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_EQ(hp::Paginas(pdf), 2);  // the constant-efficiency equipment starts a page
}

TEST_F(InformeSistemasTarvoTest, DirectExpansionAndHeaterRowsKeepTheirSigns) {
  ponEdicion(4, 0);
  {
    DocumentoPDFTarvo doc;
    ASSERT_TRUE(doc.Abre("expansion"));
    doc.NuevaPagina();
    InformeSistemasTarvo informe(doc);
    EQ_ED_AireAire_SF unidad("F1");
    // NuevaPagina has already begun page 1 and each of the two objects starts another, hence 1 + 1
    // + 1 = 3 pages below.
    unidad.ImprimePropiedadesPDF(informe);
    EQ_CalefaccionElectrica calefaccion("C1");
    calefaccion.ImprimePropiedadesPDF(informe);
    ASSERT_TRUE(doc.Cierra());
  }
  const std::string pdf = dir_ + "documentos/expansion.pdf";
  const std::string texto = hp::Texto(pdf);
  // The expectations do not stop the loop, so one run names all the captions that are absent.
  for (const char* t : {"Expansión directa aire-aire sólo frío", "impulsión nominal", "1200.00 m³/h",
                        "Calefacción eléctrica unizona", "Dif. temperatura del termostato (°C)"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_EQ(hp::Paginas(pdf), 3);  // each starts a page of its own
}
