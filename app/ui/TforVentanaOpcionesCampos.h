/*
 * Ties the window's edit fields, wall boxes and check boxes to members of Defectos through
 * constant tables, so one loop can serve many controls. A row pairs a control's object name with a
 * pointer to member: the name leads to the widget through Control<T>, and the pointer, applied to
 * a Defectos object, leads to the value. The page builders take names and captions from some of
 * these tables by index, so row order and row count matter beyond this header.
 */
#pragma once
// The options window's controls that map one to one onto a field of the defaults
// object: their limits, defaults and display patterns.
#include <string>

#include "core/Defectos.h"

namespace opciones {

enum class Formato { Plano, UnDecimal, DosDecimales, BlancoDosDecimales };

// Rows are filled by position, so swapping minimo, maximo and defecto still compiles. The row for
// edtRetranqueo reads as lowest 0, highest 2, default 0.1. campo takes float members of Defectos
// and no other type, because pointers to members of different types do not convert.
struct CampoReal {
  const char* control;
  float Defectos::*campo;
  float minimo, maximo, defecto;
  Formato formato;
};

// encabezado serves twice in creaCerramientos: as the label over the box and, between quotes, in
// the box's tooltip. It has to go through QString::fromUtf8 for its accents to survive.
struct CampoConstruccion {
  const char* control;
  std::string Defectos::*campo;
  const char* clave;  // the field's key, which says the walls it is given to
  const char* encabezado;
};

// The field is an int, so a bool member of Defectos would not compile in a row here.
struct CampoCasilla {
  const char* control;
  int Defectos::*campo;
};

// Shown, and not read back (the radius field reads both radii itself).
inline const CampoReal kRealesCargados[] = {
    {"edtRadioSeleccion", &Defectos::RadioSeleccion, 0.01f, 5, 0.5f, Formato::BlancoDosDecimales},
    {"edtRadio1", &Defectos::Radio, 0.1f, 5, 0.5f, Formato::DosDecimales},
    {"edtInclinacion", &Defectos::PEInclinacion, 0, 90, 90, Formato::DosDecimales},
};

// The default window, in the order acceptance parses it.
inline const CampoReal kRealesVentana[] = {
    {"edtX", &Defectos::VX, -500, 500, 1, Formato::DosDecimales},
    {"edtY", &Defectos::VY, -500, 500, 1, Formato::DosDecimales},
    {"edtAnchura", &Defectos::VAnchura, -500, 500, 1, Formato::DosDecimales},
    {"edtAltura", &Defectos::VAltura, -500, 500, 1, Formato::DosDecimales},
    {"edtRetranqueo", &Defectos::VRetranqueo, 0, 2, 0.1f, Formato::DosDecimales},
};

// creaVentana reads these thirteen rows by index: 0 to 3 go to the left projection, 4 to 8 to the
// overhang and 9 to 12 to the right projection, next to a parallel list of captions. A row added
// or moved here needs the same change in those ranges and captions.
inline const CampoReal kRealesProtecciones[] = {
    {"edLD", &Defectos::VlongLD, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edLA", &Defectos::VlongLA, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edLB", &Defectos::VlongLB, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edLH", &Defectos::VlongLH, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edOD", &Defectos::VlongOD, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edOA", &Defectos::VlongOA, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edOB", &Defectos::VlongOB, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edOW", &Defectos::VlongOW, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edAngulo", &Defectos::Vangulo, 0, 360, 90, Formato::BlancoDosDecimales},
    {"edRD", &Defectos::VlongRD, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edRA", &Defectos::VlongRA, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edRB", &Defectos::VlongRB, 0, 200, 0, Formato::BlancoDosDecimales},
    {"edRH", &Defectos::VlongRH, 0, 200, 0, Formato::BlancoDosDecimales},
};

// Row i gets the caption named Label(187 + i), so edAnchoLama goes with Label187 and
// edReflectividadLama with Label191. Reordering the rows puts fields beside the wrong captions and
// units. Only the angle admits values below zero.
inline const CampoReal kRealesLamas[] = {
    {"edAnchoLama", &Defectos::LAMAS_WIDTH, 0, 100, 0.1f, Formato::DosDecimales},
    {"edDistanciaLama", &Defectos::LAMAS_DISTANCE, 0, 100, 0.1f, Formato::DosDecimales},
    {"edAnguloLama", &Defectos::LAMAS_ANGLE, -180, 180, 45, Formato::DosDecimales},
    {"edTransmisividadLama", &Defectos::LAMAS_TRANSMISIVITY, 0, 1, 0.1f, Formato::DosDecimales},
    {"edReflectividadLama", &Defectos::LAMAS_REFLECTIVITY, 0, 1, 0.1f, Formato::DosDecimales},
};

// The louvre fields and their nine labels.
inline const char* const kControlesLamas[] = {
    "edAnchoLama", "edDistanciaLama", "edAnguloLama", "edTransmisividadLama", "edReflectividadLama",
    "Label187",    "Label188",        "Label189",     "Label190",             "Label191",
    "Label192",    "Label193",        "Label194",     "Label195"};

// creaCerramientos walks the table in this order and reads a second list of headings with the same
// index, so both need eight entries. The row cbForjadosTerreno is recognised by its name and
// brings the perimeter insulation fields with it.
inline const CampoConstruccion kConstrucciones[] = {
    {"cbCerramientoPE", &Defectos::PEConstruccionV, "PEConstruccionV", "Muros de fachada. Verticales y rectangulares."},
    {"cbMedianeras", &Defectos::MedianerasConstruccion, "MedianerasConstruccion", "Medianería"},
    {"cbForjadosTerreno", &Defectos::ForjadosTerreno, "ForjadosTerreno", "Suelo en contacto con el terreno"},
    {"cbConstruccionTerreno", &Defectos::TEConstruccion, "TEConstruccion", "Muro en contacto con el terreno"},
    {"cbConstruccionForjado", &Defectos::PEConstruccionH, "PEConstruccionH", "Partición interior horizontal"},
    {"cbParticiones", &Defectos::ParticionesInterioresConstruccion, "ParticionesInterioresConstruccion",
     "Partición interior vertical"},
    {"cbForjadosExteriores", &Defectos::ForjadosExteriores, "ForjadosExteriores",
     "Cubiertas planas o suelos en contacto con el exterior."},
    {"cbComposicionCubiertas", &Defectos::CUConstruccion, "CUConstruccion",
     "Cubiertas inclinadas, hastiales, fachadas o particiones interiores inclinadas, etc."},
};

// The calculations, then the report chapters, each stored under the control's own name.
inline const CampoCasilla kCasillas[] = {
    {"cbDemanda", &Defectos::calDemanda},
    {"cbPunta", &Defectos::calPunta},
    {"cbDatosGeneralesD", &Defectos::cbDatosGeneralesD},
    {"cbCarConst", &Defectos::cbCarConst},
    {"cbGraficosAd", &Defectos::cbGraficosAd},
    {"cbInformeDemanda", &Defectos::cbInformeDemanda},
    {"cbResEdiD", &Defectos::cbResEdiD},
    {"cbResPorEspD", &Defectos::cbResPorEspD},
    {"cbResEsp", &Defectos::cbResEsp},
    {"cbDesgloseConcept", &Defectos::cbDesgloseConcept},
    {"cbDesgloseCompo", &Defectos::cbDesgloseCompo},
    {"cbInformePunta", &Defectos::cbInformePunta},
    {"cbTPCal", &Defectos::cbTPCal},
    {"cbTPRef", &Defectos::cbTPRef},
    {"cbEvoCalLoc", &Defectos::cbEvoCalLoc},
    {"cbEvoCalBat", &Defectos::cbEvoCalBat},
    {"cbEvoRefLoc", &Defectos::cbEvoRefLoc},
    {"cbEvoRefBat", &Defectos::cbEvoRefBat},
    {"cbTPCalC", &Defectos::cbTPCalC},
    {"cbTPRefC", &Defectos::cbTPRefC},
    {"cbEvoCalLocC", &Defectos::cbEvoCalLocC},
    {"cbEvoRefLocC", &Defectos::cbEvoRefLocC},
    {"cbEvoCalBatC", &Defectos::cbEvoCalBatC},
    {"cbEvoRefBatC", &Defectos::cbEvoRefBatC},
};

// The twelve boxes of the peak-load report.
inline const char* const kCasillasPunta[] = {"cbTPCal",      "cbTPRef",      "cbEvoCalLoc",  "cbEvoCalBat",
                                             "cbEvoRefLoc",  "cbEvoRefBat",  "cbTPCalC",     "cbTPRefC",
                                             "cbEvoCalLocC", "cbEvoRefLocC", "cbEvoCalBatC", "cbEvoRefBatC"};

}  // namespace opciones
