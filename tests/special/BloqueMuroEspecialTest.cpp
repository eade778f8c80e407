// The DESCRIP_CAPACIDAD_ADICIONAL block: written, read into a new wall and written again
// it gives the same bytes, each leaf keeps its own construction, out-of-range values are
// pointed out.
#include "PruebaEspecial.h"
#include "core/Texto1252.h"
#include "special/MurosEspeciales.h"

namespace {

using prueba::escrito;

// Llena gives a wall a full set of values, and Lee sends a written block through the user
// catalogue and writes the resulting wall again. Tests that need the wall itself look it up in
// list 2 after Lee.
class BloqueMuroEspecial : public prueba::EntornoEspecial {
 protected:
  // Values inside every range of the form.
  static void Llena(MurosEspeciales& m, const std::string& tipo, bool exteriorTransparente, bool interiorTransparente) {
    // Constructions, colours and coefficients are all filled whatever the kind and the flags, so
    // one filler serves every case. lateralIzquierdo is not set, which is what the gallery test
    // relies on when it expects NO.
    m.tipoElementoCA = tipo;
    m.DATOSMESPECIAL = "<table><tr><td>Hoja</td></tr></table>";
    m.INFOESTANDAR = "<p>U = 0,40</p>";
    m.transparente = exteriorTransparente, m.transparenteInt = interiorTransparente;
    m.construccionExt = "Vidrio doble", m.construccionInt = "Muro de ladrillo";
    m.suelo = "Solera", m.techo = "Cubierta ligera";
    m.colorExt = "Blanco", m.colorInt = "Gris medio", m.colorSueloGal = "Negro", m.colorTechoGal = "Rojo";
    m.g = 0.75f, m.ALPHAExt = 0.6f, m.ALPHAInt = 0.7f, m.ALPHASuelo = 0.5f, m.ALPHATecho = 0.4f;
    m.Uee = 2.8f, m.U = 1.25f, m.Espesor = 0.05f, m.Velocidad = 0.3f, m.ReducVent = 20;
    m.AlturaEsp = 2.7f, m.altura = 2.5f, m.Ancho = 4, m.inclinacion = 90, m.azimuth = 180;
    m.conveccion = true, m.camara = true, m.FS = 0.6f;
    m.X1 = 1.5f, m.X2 = 1.2f, m.Y1 = 0.9f, m.Y2 = 1.1f, m.lateralDerecho = true;
    m.U_0 = 1.1f, m.U_vent = 0.4f, m.A_vent = 2.5f, m.h_cv_ext = 12.5f, m.ALPHAVerano = 0.3f;
    m.R_EV_GAL = 0.027f, m.R_MURO_BASE = 0.37f, m.H_OP_ALPHA_V = 4.75f;
  }
  // Only the name of destino is used: the list creates its own wall from the text and destino
  // stays as it was. Emptying the list first means that the wall found comes from this text. When
  // the lookup fails the result is empty, so a comparison with the block fails too.
  std::string Lee(MurosEspeciales& destino, const std::string& texto) {
    bdMEspeciales& l = *bdMEspeciales::DameLista(2);
    l.Vacia();
    LeerBDL lector = prueba::lectorDe(texto);
    l.LeeBDL(lector);
    auto* m = dynamic_cast<MurosEspeciales*>(l.BuscaPorNombre(destino.nombre));
    EXPECT_NE(m, nullptr);
    return m ? escrito(*m) : "";
  }
};

TEST_F(BloqueMuroEspecial, EveryKindWrittenReadAndWrittenAgainGivesTheSameBytes) {
  struct Caso {
    std::string tipo;
    bool exterior, interior;
  };
  // The flags cover the four combinations of opaque and transparent leaves, as each leaf is
  // written in a different form depending on its own flag.
  const Caso casos[] = {{"Muro Trombe", false, false},
                        {"Muro solar", true, true},
                        {"Fachada ventilada", false, true},
                        {tiposmuroespecial::Parietodinamico(), true, false},
                        {tiposmuroespecial::GaleriaAcristalada(), false, false}};
  for (const Caso& c : casos) {
    MurosEspeciales m("P01_E01_PE001111");
    Llena(m, c.tipo, c.exterior, c.interior);
    const std::string texto = escrito(m);
    MurosEspeciales destino("P01_E01_PE001111");
    // Comparing two written texts catches a value that is lost or altered while reading. It can't
    // catch a field that the writer leaves out, since neither text would hold it.
    EXPECT_EQ(Lee(destino, texto), texto) << c.tipo;
    // Every value set by Llena lies inside its range, so reading has nothing to correct and no
    // message box may appear.
    EXPECT_TRUE(cajas.mensajes.empty()) << c.tipo;
  }
}

TEST_F(BloqueMuroEspecial, LinesOfACavityWallAndOfAGallery) {
  MurosEspeciales m("M111");
  Llena(m, "Muro Trombe", false, true);
  m.conveccion = false;
  const std::string t = escrito(m);
  // Each fragment is searched for separately, so lines between fragments are free to change, but
  // spaces and tabs inside one are part of the format. The opaque outer leaf gives LAYERS,
  // absorptance and colour, while the transparent inner leaf gives GAP and U_E_INT. The pieces are
  // std::string because the braced list must have a single element type.
  for (const std::string linea :
       {"$+++++++++++++++++++++++++++++++++       \n" + texto1252::desdeUtf8("$         DESCRIPCIÓN") +
            "                    \n$+++++++++++++++++++++++++++++++++       \n\"M111\"   = DESCRIP_CAPACIDAD_ADICIONAL\n"
            "         TYPE    =   \"Muro Trombe\"\n",
        std::string("         TIPO_HOJA_EXTERIOR    =   OPACA\n         LAYERS         =   \"Vidrio doble\"\n"
                    "         ABS_E_EXT      =   0.600000\n         COLOR_E_EXT    =   \"Blanco\"\n"),
        std::string("         TIPO_HOJA_INTERIOR    =   TRANSP\n         GAP         =   \"Muro de ladrillo\"\n"
                    "         FS_E_INT    =   \"\"\n         U_E_INT     =   1.250000\n"),
        std::string("         CONVECCION \t=   MECANICA\n"),
        std::string(" $---------------------FUNCIONAMIENTO VERANO-------------------------\n"
                    "         CAMARA  \t=   ABIERTA\n          FS_VERANO      =\t0.600000\n"),
        std::string("         HEIGHT      =   2.500000\n"), std::string("         ..\n")})
    EXPECT_NE(t.find(linea), std::string::npos) << linea;

  MurosEspeciales g("G111");
  Llena(g, tiposmuroespecial::GaleriaAcristalada(), false, false);
  const std::string tg = escrito(g);
  // The trailing space belongs to the keyword searched for, as HEIGHT is padded before its equals
  // sign.
  EXPECT_EQ(tg.find("HEIGHT "), std::string::npos);
  EXPECT_NE(tg.find("         LATERAL_DERECHO_GAL   =   SI\n         LATERAL_IZQUIERDO_GAL   =   NO\n"), std::string::npos);
  // Read into a wall that has a height, the gallery leaves it as it was.
  MurosEspeciales destino("G111");
  bdMEspeciales& l = *bdMEspeciales::DameLista(2);
  LeerBDL lector = prueba::lectorDe(tg);
  l.LeeBDL(lector);
  auto* leido = dynamic_cast<MurosEspeciales*>(l.BuscaPorNombre("G111"));
  ASSERT_NE(leido, nullptr);
  // The source wall had 2.5, but a gallery block carries no HEIGHT, so the wall created by the
  // list keeps 0. X2 does travel in the block and arrives as 1.2.
  EXPECT_EQ(leido->altura, 0.0f);
  EXPECT_EQ(leido->X2, 1.2f);
  EXPECT_TRUE(leido->lateralDerecho);
  EXPECT_FALSE(leido->lateralIzquierdo);
}

TEST_F(BloqueMuroEspecial, EachLeafKeepsItsOwnConstruction) {
  // Equal flags put both leaves in the same form, where one construction could most easily be
  // taken for the other. The two different names would reveal a swap.
  for (bool transparentes : {false, true}) {
    MurosEspeciales m("M111");
    Llena(m, "Muro solar", transparentes, transparentes);
    MurosEspeciales destino("M111");
    // Called for its effect on list 2; the returned text is not needed.
    Lee(destino, escrito(m));
    auto* leido = dynamic_cast<MurosEspeciales*>(bdMEspeciales::DameLista(2)->BuscaPorNombre("M111"));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->construccionExt, "Vidrio doble");
    EXPECT_EQ(leido->construccionInt, "Muro de ladrillo");
    bool modificado = false;
    leido->DamePropiedad("Modificado", modificado);
    EXPECT_TRUE(modificado);
  }
}

TEST_F(BloqueMuroEspecial, ReadingGivesDefaultsAndPointsOutTheWall) {
  MurosEspeciales m("P01_E01_PE001_MUY_LARGO111");
  Llena(m, "Muro Trombe", false, false);
  // Two blanks and one excess take different paths: the empty construction and colour are replaced
  // by defaults, while U = 9 is brought down to its upper limit of 5.9.
  m.construccionExt = "", m.colorInt = "";
  m.U = 9;  // above 5.9
  const std::string texto = escrito(m);
  bdMEspeciales& l = *bdMEspeciales::DameLista(2);
  LeerBDL lector = prueba::lectorDe(texto);
  l.LeeBDL(lector);
  auto* leido = dynamic_cast<MurosEspeciales*>(l.BuscaPorNombre(m.nombre));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->construccionExt, "DEFECTO CERRAMIENTO");
  EXPECT_EQ(leido->colorInt, "Blanco");
  EXPECT_EQ(leido->U, 5.9f);
  // The defaults taken are said, with their values; the wall is named whole, without its
  // list's "111".
  ASSERT_EQ(cajas.mensajes.size(), 3u);
  // The ASSERT above stops the test before an index could run past the end of the messages. The
  // defaults come first and the advice to check the wall comes last.
  EXPECT_EQ(cajas.mensajes[0].texto,
            "El muro especial del muro \"P01_E01_PE001_MUY_LARGO\" no da todos sus cerramientos y colores; se toma "
            "por defecto la hoja exterior: «DEFECTO CERRAMIENTO» (U 5.90 W/m²K, g 0.70); el color de la hoja "
            "interior: «Blanco» (α 0.80).");
  EXPECT_EQ(cajas.mensajes[2].texto,
            "Se le recomienda que revise el muro \"P01_E01_PE001_MUY_LARGO\" puede tener algún error en su definición.");
  EXPECT_EQ(cajas.mensajes[2].titulo, "Atención");
  // Defaults and corrected values are reported to the user but do not mark the wall as faulty.
  EXPECT_FALSE(leido->conErrores);
}

}  // namespace
