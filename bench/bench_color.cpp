// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Times the color texts and one refresh of the main window.
#include "color/color_code.h"
#include "color/color_components.h"
#include "color/color_naming.h"
#include "main_window/form1.h"

#include "color_dialog/color_dialog.h"
#include "support/translations.h"
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <benchmark/benchmark.h>

namespace {

struct Components : ColorComponents
{
    Components()
    {
        Red_Color = 0;
        Green_Color = 128;
        Blue_Color = 255;
    }
};

void longToRgbString(benchmark::State &state)
{
    const Components components;
    qint32 color = 16744448;
    for (auto _ : state) {
        benchmark::DoNotOptimize(components.LongToRGBString(color));
        color = (color * 1103515245 + 12345) & 0xFFFFFF;
    }
}
BENCHMARK(longToRgbString);

void componentTexts(benchmark::State &state)
{
    const Components components;
    for (auto _ : state) {
        benchmark::DoNotOptimize(components.Dec_Red_Color());
        benchmark::DoNotOptimize(components.Dec_Green_Color());
        benchmark::DoNotOptimize(components.Dec_Blue_Color());
        benchmark::DoNotOptimize(components.Hex_Red_Color());
        benchmark::DoNotOptimize(components.Hex_Green_Color());
        benchmark::DoNotOptimize(components.Hex_Blue_Color());
    }
}
BENCHMARK(componentTexts);

void colorCodeText(benchmark::State &state)
{
    const Components components;
    for (auto _ : state)
        benchmark::DoNotOptimize(colorCode(components.Hex_Red_Color(), components.Hex_Green_Color(),
                                           components.Hex_Blue_Color()));
}
BENCHMARK(colorCodeText);

// Which name a color gets, over colors spread through the whole cube.
void colorNameIndex(benchmark::State &state)
{
    QRgb color = 0x123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(color_naming::nameIndexOf(color));
        color = (color * 1103515245 + 12345) & 0xFFFFFF;
    }
}
BENCHMARK(colorNameIndex);

// The name in the user's language, as the widgets ask for it.
void colorNameText(benchmark::State &state)
{
    QRgb color = 0x123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(color_naming::nameOf(color));
        color = (color * 1103515245 + 12345) & 0xFFFFFF;
    }
}
BENCHMARK(colorNameText);

// The same through the German catalog.
void colorNameTextGerman(benchmark::State &state)
{
    installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    QRgb color = 0x123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(color_naming::nameOf(color));
        color = (color * 1103515245 + 12345) & 0xFFFFFF;
    }
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
BENCHMARK(colorNameTextGerman);

// One tick of the refresh as the window runs it, with nothing changed since the last.
void idleRefresh(benchmark::State &state)
{
    Form1 window;
    auto *timer = tovrin::test::child<QTimer>(&window, QStringLiteral("Timer1"));
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    for (auto _ : state)
        QMetaObject::invokeMethod(timer, "timeout");
}
BENCHMARK(idleRefresh);

// One whole pick through the real dialog: open it, type a code, Enter. The label gives how
// much resident memory each pick adds once the first few have warmed up.
void realPick(benchmark::State &state)
{
    Form1 window;
    window.show();
    auto *findColor = tovrin::test::child<QPushButton>(&window, QStringLiteral("FindColor"));
    const auto pickOnce = [findColor] {
        tovrin::test::whenDialogOpens([](ColorDialog *dialog) {
            tovrin::test::hexEdit(dialog)->setText(QStringLiteral("#0080FF"));
            dialog->accept();
        });
        findColor->click();
    };
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        pickOnce();
    const qint64 before = tovrin::test::residentBytes();
    for (auto _ : state)
        pickOnce();
    const double perPick = double(tovrin::test::residentBytes() - before) /
                           double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.SetLabel(std::to_string(std::lround(perPick)) + " B resident memory per pick over " +
                   std::to_string(state.iterations()) + " picks");
}
BENCHMARK(realPick)->Iterations(5000);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
