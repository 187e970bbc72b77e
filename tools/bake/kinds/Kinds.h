#pragma once

#include "bake/Recipe.h"

namespace bake {

/// Draws up a rule's recipe as its kind would.
Recipe plan(const Rule& rule, Sources& sources);

// Each kind has a file of its own in this folder, and a row in the table of Kinds.cpp.

/// A drawing as a PNG and its @2x twin.
Recipe planPicture(const Rule& rule, Sources& sources);
/// A drawing cut into moving parts: two JSON files and an atlas.
Recipe planSkeleton(const Rule& rule, Sources& sources);
/// A layout, checked.
Recipe planLayout(const Rule& rule, Sources& sources);
/// A section of a `.particle` file as a property list, checked.
Recipe planParticle(const Rule& rule, Sources& sources);
/// A `.sound` script as an MP3.
Recipe planSound(const Rule& rule, Sources& sources);
/// An ABC tune as an MP3 that loops.
Recipe planMusic(const Rule& rule, Sources& sources);

/// A language's `key = text` lines as a property list; its keys must be those of english.txt beside it.
Recipe planTexts(const Rule& rule, Sources& sources);

}  // namespace bake
