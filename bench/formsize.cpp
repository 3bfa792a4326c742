// What a form costs against its size: a generated description of labels, edits and buttons, each
// label the caption of the edit after it, parsed, read into a form, built on Qt's offscreen platform
// and freed, with the class library. The sizes take turns in every round, each round starting
// with the next size, and each figure is the median of its rounds. The build delivers the events it
// posts, as a program's event loop would next.
//
//   bench_formsize ROUNDS SIZE...     prints "size phase median-microseconds" lines
//   valgrind --tool=callgrind bench_formsize count SIZE...
//                                     one round, after one of the first size that is not counted
//                                     (the first form meets the caches cold), each phase's
//                                     instructions in a callgrind dump of its own, "SIZE PHASE"

#include "core/Application.h"
#include "core/FormParser.h"
#include "core/Forms.h"

#include <QByteArray>
#include <valgrind/callgrind.h>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A form class that publishes a field for each component of its description.
class TSizedForm : public gui::TForm {
public:
    using TForm::TForm;
    std::vector<gui::TComponent*> parts;
};

std::string componentName(int index)
{
    static const char* const kinds[] = {"Label", "Edit", "Button"};
    return kinds[index % 3] + std::to_string(index);
}

std::string description(int controls)
{
    std::string text = "object Sized: TSizedForm\n  Left = 0\n  Top = 0\n  Width = 1200\n  Height = 900\n"
                       "  Caption = 'Sized'\n  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n"
                       "  PixelsPerInch = 96\n  TextHeight = 13\n";
    for (int i = 0; i < controls; ++i) {
        const std::string name = componentName(i);
        static const char* const classes[] = {"TLabel", "TEdit", "TButton"};
        text += "  object " + name + ": " + classes[i % 3] + "\n";
        text += "    Left = " + std::to_string(i % 20 * 60) + "\n    Top = " + std::to_string(i / 20 * 24) + "\n";
        text += "    Width = 56\n    Height = 21\n";
        if (i % 3 == 0) {
            text += "    Caption = '" + name + "'\n";
            if (i + 1 < controls) text += "    FocusControl = " + componentName(i + 1) + "\n";
        } else if (i % 3 == 1) {
            text += "    Text = '" + std::to_string(i) + "'\n    TabOrder = " + std::to_string(i) + "\n";
        } else {
            text += "    Caption = 'Press " + std::to_string(i) + "'\n    TabOrder = " + std::to_string(i) + "\n";
        }
        text += "  end\n";
    }
    return text + "end\n";
}

gui::ClassInfo formClass(int controls)
{
    gui::ClassInfo info{.name = "TSizedForm", .parent = &gui::TForm::StaticClass()};
    for (int i = 0; i < controls; ++i)
        info.fields.push_back({.name = componentName(i), .assign = [i](gui::TPersistent& form, gui::TComponent& part) {
                                   static_cast<TSizedForm&>(form).parts[static_cast<std::size_t>(i)] = &part;
                                   return true;
                               }});
    return info;
}

bool counting = false;

double microseconds(int size, const char* phase, const std::function<void()>& work)
{
    CALLGRIND_ZERO_STATS;
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    if (counting) CALLGRIND_DUMP_STATS_AT((std::to_string(size) + " " + phase).c_str());
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    gui::Application->Platform();  // starts the window system before anything is timed
    const bool count = std::string(argv[1]) == "count";
    const int rounds = count ? 2 : std::atoi(argv[1]);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));

    struct Form {
        std::string text;
        gui::ClassInfo info;
    };
    std::map<int, Form> forms;
    for (const int size : sizes) forms.emplace(size, Form{description(size), formClass(size)});

    const char* const phases[] = {"parse", "read", "build", "free"};
    std::map<std::pair<int, std::string>, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        counting = count && round == 1;
        for (std::size_t turn = 0; turn < (count && round == 0 ? 1 : sizes.size()); ++turn) {
            const int size = count ? sizes[turn] : sizes[(static_cast<std::size_t>(round) + turn) % sizes.size()];
            const Form& form = forms.at(size);
            times[{size, "parse"}].push_back(
                microseconds(size, "parse", [&] { (void)gui::parseFormDescription(form.text, "sized.form"); }));
            auto* sized = new TSizedForm(gui::Application);
            sized->parts.resize(static_cast<std::size_t>(size));
            times[{size, "read"}].push_back(microseconds(
                size, "read", [&] { sized->ReadDescription(form.info, form.text, "sized.form"); }));
            // With the events that building posts, which a program's event loop delivers next.
            times[{size, "build"}].push_back(microseconds(size, "build", [&] {
                sized->CreateWindowHandle();
                QCoreApplication::sendPostedEvents();
            }));
            times[{size, "free"}].push_back(microseconds(size, "free", [&] { delete sized; }));
        }
    }
    for (const int size : count ? std::vector<int>{} : sizes)
        for (const char* phase : phases) std::printf("%d %s %.1f\n", size, phase, median(times[{size, phase}]));
    gui::Application->Shutdown();
    return 0;
}
