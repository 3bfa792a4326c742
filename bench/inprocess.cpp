// The program's own work, timed inside one process: the computation, the number field's reading
// rule, the form description's syntax, building the window from its description, and one click.
// The window is built on Qt's offscreen platform, so no display is needed.

#include "Factorial.h"
#include "Unit1.h"
#include "core/FormParser.h"
#include "platform/Resources.h"
#include "rules/NumberField.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <array>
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
// The first build in the process meets cold caches: fonts are looked up and metrics computed for
// the first time. It runs first, once.
BENCHMARK(buildAndFree)->Name("build Form1, first in process")->Iterations(1)->Repetitions(1)->Unit(benchmark::kMicrosecond);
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
    benchmark::Initialize(&argc, argv);
    // Connecting to the window system is start-up, not building the window.
    gui::Application->Platform();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gui::Application->Shutdown();
    return 0;
}
