// Preloaded under AddressSanitizer. The graphics driver keeps two small blocks in its globals, and
// they would count as leaks once it had been unloaded. This way they need not be suppressed.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
