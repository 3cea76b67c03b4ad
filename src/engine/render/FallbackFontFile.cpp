/*
 * Answers true for any path, leaving the opening to find out.
 */
#include "engine/render/FallbackFontFile.h"

bool FallbackFontFile::Ready(const std::string&) { return true; }
