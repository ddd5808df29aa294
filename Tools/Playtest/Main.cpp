/*
 * Passes on the words after the program's name, with stdout for results.
 */
#include "Tools/Playtest/Commands/CommandLine.h"

int main(int count, char** words)
{
    return Playtest::RunCommandLine({words + 1, words + count}, stdout);
}
