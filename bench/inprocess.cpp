// The program's own work, timed inside one process: the computation, the number field's reading
// rule, the form description's syntax, building the window from its description, and one click.
// The window is built on Qt's offscreen platform, so no display is needed.
//
//   bench_inprocess [GOOGLE BENCHMARK OPTIONS]    the warm figures
//   bench_inprocess --cold                        prints the microseconds of the process's first
//                                                 build of Form1, the only one a start makes

#include "Factorial.h"
#include "Unit1.h"
#include "core/FormParser.h"
#include "platform/Resources.h"
#include "rules/NumberField.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

void factorial(benchmark::State& state)
{
    std::int32_t n = 16;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(Factorial(n));
    }
}
BENCHMARK(factorial)->Name("Factorial(16)");

void readValue(benchmark::State& state)
{
    // What the field can hold: a number, one with a sign and spaces, hexadecimal, and junk.
    constexpr std::array<std::string_view, 4> texts{"16", "  -7", "0x10", "abc"};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gui::rules::readValue(texts[next], 1));
        next = (next + 1) % texts.size();
    }
}
BENCHMARK(readValue)->Name("readValue, one text");

void parseFormDescription(benchmark::State& state)
{
    const gui::resources::Resource description = gui::resources::find("TFORM1");
    for (auto _ : state)
        benchmark::DoNotOptimize(gui::parseFormDescription(description.data, description.fileName));
}
BENCHMARK(parseFormDescription)->Name("parse Unit1.form")->Unit(benchmark::kMicrosecond);

void buildAndFree(benchmark::State& state)
{
    for (auto _ : state) {
        gui::Application->CreateForm(Form1);
        state.PauseTiming();
        delete Form1;
        Form1 = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(buildAndFree)->Name("build Form1")->Unit(benchmark::kMicrosecond);

void click(benchmark::State& state)
{
    gui::Application->CreateForm(Form1);
    Form1->SpinEdit1->SetText("16");
    for (auto _ : state) Form1->Button1Click(Form1->Button1);
    if (Form1->Edit1->Text() != std::to_string(Factorial(16))) state.SkipWithError("the click showed a wrong result");
    delete Form1;
    Form1 = nullptr;
}
BENCHMARK(click)->Name("Button1Click, n = 16")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // This benchmark's own process: the window is built without a display.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Connecting to the window system is start-up, not building the window.
    gui::Application->Platform();
    if (argc == 2 && std::string_view(argv[1]) == "--cold") {
        // The first build meets cold caches: fonts are looked up and metrics computed for the
        // first time.
        const auto start = std::chrono::steady_clock::now();
        gui::Application->CreateForm(Form1);
        const auto end = std::chrono::steady_clock::now();
        std::printf("%.1f\n", std::chrono::duration<double, std::micro>(end - start).count());
        gui::Application->Shutdown();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gui::Application->Shutdown();
    return 0;
}
