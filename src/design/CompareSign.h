// The comparison sign of a report line, by the values as the case prints them.
#pragma once

#include <string>

class DesignCase;

// "＜", "＞" or "＝" for a against b as both print with the case's load mask.
std::string CompareSign(const DesignCase& designCase, double a, double b);
