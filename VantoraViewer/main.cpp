/*
 * Passes the command line to runProgram and returns its result as exit code.
 */
#include "ProgramStart.h"

int main(int argc, char** argv) {
    return Vantora::Viewer::runProgram(argc, argv);
}
