// data-checksum FILE...: writes FILE.sum beside every data file, the
// checksum its reader compares the file with. Exits 1 when one could not be written.
#include <iostream>

#include "lexicon/phrasetree/checksum_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: data-checksum FILE...\n";
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i)
        if (!lexicon::writeChecksumFile(argv[i])) status = 1;
    return status;
}
