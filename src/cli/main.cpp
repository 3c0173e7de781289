// klangora-cli: inspect, convert and check MIDI files without a window.
#include <cstdio>
int main(int argc, char** argv) {
    std::fprintf(stderr, "Aufruf: klangora-cli dump|save|info ...\n");
    return 2;
}
