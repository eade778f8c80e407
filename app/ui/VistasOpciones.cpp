/*
 * Holds one program-wide pointer per neighbour: each Pon function overwrites it, null included,
 * and its Dame partner reads it back. Nothing is deleted here, so a registered object must outlive
 * its use.
 */
#include "app/ui/VistasOpciones.h"

namespace {
EscenaOpciones* escena = nullptr;
VistaPuentesOpciones* vistaPuentes = nullptr;
VistaCalculadorOpciones* vistaCalculador = nullptr;
}  // namespace

namespace vistasopciones {
EscenaOpciones* DameEscena() { return escena; }
void PonEscena(EscenaOpciones* e) { escena = e; }
VistaPuentesOpciones* DameVistaPuentes() { return vistaPuentes; }
void PonVistaPuentes(VistaPuentesOpciones* v) { vistaPuentes = v; }
VistaCalculadorOpciones* DameVistaCalculador() { return vistaCalculador; }
void PonVistaCalculador(VistaCalculadorOpciones* v) { vistaCalculador = v; }
}  // namespace vistasopciones
