// vorn: the game. Until the window exists it runs the terminal demonstration.
#include "TerminalDemo.h"

int main(int argc, char** argv) { return RunTerminalDemo(argc, argv); }
