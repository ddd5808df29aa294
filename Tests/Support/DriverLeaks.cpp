// The software OpenGL driver never frees some of its own tables. Only its allocations are excused from leak checking.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n"
           "leak:libEGL_mesa.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps the driver loaded: once it is gone, its allocations can no longer be traced to it.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
