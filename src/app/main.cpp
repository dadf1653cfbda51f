/*
 * Passes the arguments after the program name to the app and returns its result.
 */
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char **argv) { return velmora::app::Run(std::vector<std::string>(argv + 1, argv + argc)); }
