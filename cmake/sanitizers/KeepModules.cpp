// Preloaded into test programs under AddressSanitizer: shared objects stay loaded until the
// process ends, so that the leak report at exit can still name the library that allocated a
// block (a library unloaded before it shows as an unknown module and escapes its suppression).
extern "C" int dlclose(void* Handle) {
  (void)Handle;
  return 0;
}
