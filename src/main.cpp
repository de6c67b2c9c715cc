/*
 * Passes the command line to RunProgram, whose result becomes the exit status.
 */
#include "app/AppMain.h"

int main(int argc, char* argv[]) { return AppMain::RunProgram(argc, argv); }
