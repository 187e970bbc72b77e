#pragma once

#include <string>

/// A grey progressive JPEG file: a first scan gives every block one shade, and then each of `repeats` scans sends the
/// finer coefficients again, all of them zero, in a few bytes that cost the decoder a pass over every block. With
/// `restarts`, each block has a restart interval of its own, and the first scan's data hold stuffed 0xFF bytes.
std::string manyScanJpeg(int width, int height, int repeats, bool restarts = false);
