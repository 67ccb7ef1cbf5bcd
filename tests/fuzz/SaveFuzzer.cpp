extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}
