#include "ChainModel.h"

#include "platform/Numbers.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace sinuet::module1 {
namespace {

constexpr double xOffset = 200; // the chain is drawn 200 units right of its rest position

Colour particleColour(const ChainState &s, int i, Colour second)
{
    const float half = float(double(s.Amplada) / 2.0);
    return (half < float(i) && s.NColors == 2) ? second : colours::Red;
}

void drawGrid(const ChainState &s, Canvas &canvas)
{
    for (int x = 0; x <= s.Amplada; x += 1000)
        canvas.Line(x, 0, x, s.Alçada);
    for (int y = 0; y <= s.Alçada; y += 1000)
        canvas.Line(0, y, s.Amplada, y);
}

} // namespace

float phaseAt(const ChainState &s, double d)
{
    const double p = double(s.Omega) * double(s.Temps) - double(s.K) * d;
    // A float out of range stands for a phase far beyond the wave; keep its sign.
    if (std::fabs(p) > 3.4e38)
        return p > 0 ? HUGE_VALF : -HUGE_VALF;
    return float(p);
}

float displaced(const ChainState &s, int i, float start, int sign)
{
    float value = start;
    const float p = phaseAt(s, i);
    if (p >= 0 && p <= s.FaseMax)
        value = float(double(value) + sign * double(s.A) * std::sin(double(p)));
    if (s.reflexio || s.rif) {
        const float q = phaseAt(s, 2.0 * s.Amplada - i);
        if (q > 0 && q < s.FaseMax) {
            if (s.reflexio)
                value = float(double(value) + sign * double(s.A) * std::sin(double(q)));
            if (s.rif)
                value = float(double(value) + sign * double(s.A) * std::sin(double(s.Pi) + double(q)));
        }
    }
    return value;
}

std::int16_t chainStep(std::int16_t amplada, std::int16_t nPunts)
{
    const float ratio = float(double(float(amplada)) / double(float(nPunts)));
    return toInt16(ratio);
}

void drawTick(const ChainState &s, Canvas &canvas, float &XAnt, float &YAnt)
{
    XAnt = 0;
    YAnt = s.Eix;
    canvas.Cls();
    if (s.graella)
        drawGrid(s, canvas);

    int step = 0;
    try {
        step = s.NPunts > 0 ? chainStep(s.Amplada, s.NPunts) : 0;
    } catch (const RuntimeError &) {
        step = 0;
    }
    if (step <= 0)
        return; // a step of 0 would never end and a negative one never reaches Amplada
    const int last = s.Amplada;

    if (!s.EsEM && s.longitudinal) {
        for (int i = 0; i <= last; i += step) {
            const float x = displaced(s, i, float(i), +1);
            const float y = s.Eix;
            canvas.setFillColor(particleColour(s, i, colours::Yellow));
            canvas.Circle(double(x) + xOffset, y, s.Mida);
            canvas.Line(double(XAnt) + xOffset, YAnt, double(x) + xOffset, y);
            YAnt = y;
            XAnt = x;
        }
    }
    if (!s.EsEM && s.transversal) {
        for (int i = 0; i <= last; i += step) {
            const float y = displaced(s, i, float(s.Eix), -1);
            canvas.setFillColor(particleColour(s, i, colours::Green));
            canvas.Circle(i + xOffset, y, s.Mida);
            canvas.Line(double(XAnt) + xOffset, YAnt, i + xOffset, y);
            YAnt = y;
            XAnt = float(i);
        }
    }
    if (s.EsEM) {
        const double y0 = s.Eix;
        for (int i = 0; i <= last; i += step) {
            const double E = displaced(s, i, 0.0f, +1);
            const double x = i + xOffset;
            canvas.Line(x, y0, x, y0 + E, colours::Red);
            canvas.Line(x, y0 + E, x + E / 10, y0 + 0.9 * E, colours::Red);
            canvas.Line(x, y0 + E, x - E / 10, y0 + 0.9 * E, colours::Red);
            canvas.Line(x, y0, x - E / 2, y0 + E / 2, colours::Blue);
            canvas.Line(x - E / 2, y0 + E / 2, x - 0.4 * E, y0 + E / 2, colours::Blue);
            canvas.Line(x - E / 2, y0 + E / 2, x - E / 2, y0 + 0.4 * E, colours::Blue);
        }
    }
}

} // namespace sinuet::module1
