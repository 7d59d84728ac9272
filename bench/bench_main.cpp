// The benchmarks' entry point. The presenter benchmarks move standard output
// to a pseudo-terminal of their own, so the results are written to a copy of
// it taken first.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>
#include <iostream>

#include "bench/presenter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const int resultsFd = dup(STDOUT_FILENO);
  __gnu_cxx::stdio_filebuf<char> resultsBuffer(resultsFd, std::ios::out);
  std::ostream results(&resultsBuffer);
  benchmark::ConsoleReporter reporter(isatty(resultsFd)
                                          ? benchmark::ConsoleReporter::OO_ColorTabular
                                          : benchmark::ConsoleReporter::OO_Tabular);
  reporter.SetOutputStream(&results);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  results.flush();
  ClosePresenter();
  benchmark::Shutdown();
  return 0;
}
