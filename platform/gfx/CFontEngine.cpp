/*
 * Builds the shared FreeType engine on the first Instance call.
 */
#include "CFontEngine.h"

#include "CFreeTypeFontEngine.h"

CFontEngine& CFontEngine::Instance() {
  static CFreeTypeFontEngine engine;
  return engine;
}
