#pragma once

// What another source file of the game finds when it asks the engine for objects of its own classes.

/// The addresses of that file's objects, and what its tally holds.
struct OtherFilesSingles {
    const void* tally;
    const void* tallies;
    long counted;
};

/// Asks the running engine for the other file's tally and list of tallies.
OtherFilesSingles otherFilesSingles();
