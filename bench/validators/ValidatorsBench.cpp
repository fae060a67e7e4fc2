// One million calls of each identifier check on a mix of right and wrong
// inputs, as the office types them. Budget: under one microsecond per call.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <cstdio>

#include "validators/CartaCheck.h"
#include "validators/CodFiscCheck.h"
#include "validators/IbanCheck.h"
#include "validators/PartitaIVACheck.h"

namespace {

// Each check runs exactly this many iterations, fixed here rather than left for the library to
// choose.
constexpr benchmark::IterationCount kCalls = 1'000'000;
// One microsecond in nanoseconds, compared with each run's adjusted real time per iteration.
constexpr double kBudgetNs = 1000.0;

template <typename Check>
void runOver(benchmark::State& state, const QStringList& inputs, Check check) {
    qsizetype i = 0;
    // The inputs are taken in turn, wrapping to the first after the last: with four inputs, one
    // million calls give each input 250,000 calls.
    for (auto _ : state) {
        // DoNotOptimize keeps the check's result alive, so the compiler cannot drop the call being
        // timed.
        benchmark::DoNotOptimize(check(inputs[i]));
        if (++i == inputs.size()) i = 0;
    }
}

void BM_CheckCF(benchmark::State& state) {
    const QStringList inputs = {QStringLiteral("RSSMRA85T10A562S"), QStringLiteral("MRTMTT25D09F205Z"),
                                QStringLiteral("RSSMRA85T10A562T"), QStringLiteral("RSSMRA85 10A562S")};
    runOver(state, inputs, [](const QString& s) { return qv::CheckCF(s); });
}

void BM_CheckPIVA(benchmark::State& state) {
    const QStringList inputs = {QStringLiteral("12345670017"), QStringLiteral("00743110157"),
                                QStringLiteral("12345670018"), QStringLiteral("1234567001A")};
    runOver(state, inputs, [](const QString& s) { return qv::CheckPIVA(s); });
}

void BM_Vc(benchmark::State& state) {
    const QStringList inputs = {QStringLiteral("4111111111111111"), QStringLiteral("5555555555554444"),
                                QStringLiteral("3400 000000 00009"), QStringLiteral("4111111111111112")};
    runOver(state, inputs, [](const QString& s) { return qv::Vc(s); });
}

void BM_CheckIBAN(benchmark::State& state) {
    const QStringList inputs = {QStringLiteral("IT60X0542811101000000123456"),
                                QStringLiteral("FR1420041010050500013M02606"),
                                QStringLiteral("IT60X0542811101000000123457"),
                                QStringLiteral("IT60X054281110100000 123456")};
    runOver(state, inputs, [](const QString& s) { return qv::CheckIBAN(s); });
}

// The fixed iteration count makes every check see the same number of calls and the same share of
// each input.
BENCHMARK(BM_CheckCF)->Iterations(kCalls);
BENCHMARK(BM_CheckPIVA)->Iterations(kCalls);
BENCHMARK(BM_Vc)->Iterations(kCalls);
BENCHMARK(BM_CheckIBAN)->Iterations(kCalls);

// The console report, plus a note of every check over budget.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    bool overBudget = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        // The normal console table is printed first; the budget notes follow it on stderr.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime();  // per call, in the run's time unit (ns)
            // Only runs reported in nanoseconds are compared; a run of 1200 ns per call is printed
            // as over the budget and marks the whole program as failed.
            if (run.time_unit == benchmark::kNanosecond && ns >= kBudgetNs) {
                std::fprintf(stderr, "%s: %.1f ns per call, over the %.0f ns budget\n",
                             run.benchmark_name().c_str(), ns, kBudgetNs);
                overBudget = true;
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A nonzero exit lets a calling script fail when any check reached or passed the budget.
    return reporter.overBudget ? 1 : 0;
}
