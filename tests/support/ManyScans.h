#pragma once

#include <string>

/// A progressive JPEG file of that many channels, grey for one: a first scan for each channel gives every block of it
/// one shade, and then each of `repeats` scans sends the finer coefficients of the next channel again, all of them
/// zero, in a few bytes that cost the decoder a pass over every block of it. With `restarts`, each block has a restart
/// interval of its own, and the first scans' data hold stuffed 0xFF bytes.
std::string manyScanJpeg(int width, int height, int repeats, bool restarts = false, int components = 1);
