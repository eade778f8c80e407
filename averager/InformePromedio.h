#pragma once
// The averaged-result report of a completed calculation: the projects with their
// multipliers, the compliance sentence and the two percentages and two shares, written
// into exactly the file named. False when the file could not be created (after the
// writer's message) or written.
#include <string>

class Proyectos;

bool EscribeInformePromedio(const Proyectos& proyectos, const std::string& fichero);
