#include "spaceweather/ZhangPaxton.h"

#include "spaceweather/KpScales.h"

#include <cmath>
#include <numbers>

namespace kvl {

const TZPBinTable ZPCoefficients[ZPBinCount] = {
    {
        // bin 0: Kp 0.75
        {3.2402978, 18.221647, 2.8442195, 1.833681},     // constant
        {1.3291109, 6.0779378, 0.2931214, -0.3873319},   // cos 1
        {0.4209809, -1.3235271, -0.5383766, 0.009455},   // cos 2
        {0.4779546, 0.2553541, 0.2728634, 0.0548413},    // cos 3
        {-0.3673774, 0.0980007, 0.2950094, -0.011393},   // cos 4
        {0.0557991, 0.0075817, -0.0456968, -0.0434681},  // cos 5
        {-0.0556684, -0.0050137, 0.0073026, 0.0562728},  // cos 6
        {-0.1914775, 1.3812608, 0.813363, 0.1214365},    // sin 1
        {0.08027, -0.0211661, -0.3734801, -0.2901524},   // sin 2
        {-0.4206442, -0.1240047, -0.0874247, 0.2791531}, // sin 3
        {-0.0354484, 0.341596, -0.0607254, -0.176418},   // sin 4
        {-0.201748, -0.1074103, 0.1679693, 0.0400522},   // sin 5
        {-0.0298214, 0.2863931, -0.0456554, -0.1214534}, // sin 6
    },
    {
        // bin 1: Kp 2.25
        {6.3011691, 19.88241, 2.9663179, 1.8560835},      // constant
        {3.2522103, 6.5577617, 0.8165399, -0.3102606},    // cos 1
        {-0.2114976, -1.5086115, -0.3559603, 0.0363061},  // cos 2
        {0.3216365, 0.545794, 0.3101074, 0.0574751},      // cos 3
        {-0.32369, -0.0926016, 0.0969373, -0.0304515},    // cos 4
        {0.1705425, -0.0363445, -0.0530104, 0.0657831},   // cos 5
        {0.091987, -0.080163, -0.0685254, 0.0046886},     // cos 6
        {-0.6934043, 1.615614, 0.7957589, -0.0660346},    // sin 1
        {-0.1779372, -0.0385058, -0.4427029, -0.3614867}, // sin 2
        {-0.3675894, -0.184416, -0.1514768, 0.1820734},   // sin 3
        {-0.0095432, 0.2427321, 0.0079244, -0.1546944},   // sin 4
        {-0.2508516, -0.1503851, 0.1311359, 0.0449006},   // sin 5
        {-0.0501051, 0.1889811, -0.0278058, -0.0735363},  // sin 6
    },
    {
        // bin 2: Kp 3.75
        {9.5988037, 21.479304, 3.1926672, 1.9755171},    // constant
        {5.1430543, 6.607545, 1.2270596, -0.3518031},    // cos 1
        {-1.7371661, -1.2566572, -0.005454, -0.0143734}, // cos 2
        {-0.2230598, 0.3451542, 0.1229414, -0.0291659},  // cos 3
        {0.0422935, -0.05647, 0.0573293, -0.0337693},    // cos 4
        {-0.0122696, -0.1576626, -0.0562889, 0.0388444}, // cos 5
        {0.008051, 0.2253359, 0.095604, 0.0575712},      // cos 6
        {-0.6726416, 1.2164832, 0.4361579, -0.1477385},  // sin 1
        {-0.0727642, -0.2300587, -0.5028849, -0.239016}, // sin 2
        {0.1200389, -0.3520732, -0.2906078, 0.1048181},  // sin 3
        {0.0465696, 0.2226716, 0.051408, -0.1010366},    // sin 4
        {-0.4557674, -0.0385575, 0.0760109, -0.0255308}, // sin 5
        {-0.1550104, 0.13106, 0.0308203, -0.0628866},    // sin 6
    },
    {
        // bin 3: Kp 5.25
        {12.246801, 23.511121, 3.7091436, 2.1764069},    // constant
        {7.0481969, 6.1681312, 1.3842879, -0.4713056},   // cos 1
        {-3.0928509, -0.7124293, 0.1899543, -0.0948302}, // cos 2
        {-1.2935699, 0.2640897, 0.0647574, -0.1372124},  // cos 3
        {0.0884275, -0.2602568, -0.0045988, -0.0509513}, // cos 4
        {-0.0274394, 0.02115, 0.0295777, 0.0340843},     // cos 5
        {-0.272369, 0.226095, 0.1237925, -0.0056936},    // cos 6
        {-1.0729358, 1.043448, 0.4866616, -0.2832799},   // sin 1
        {0.1829594, -0.3088645, -0.4396647, -0.0853116}, // sin 2
        {0.6604424, -0.6493409, -0.3368631, 0.0876408},  // sin 3
        {0.1005881, 0.3886247, 0.2038886, 0.07081},      // sin 4
        {-0.3857214, -0.0406112, 0.0022551, -0.0345108}, // sin 5
        {-0.3237388, -0.0072146, 0.0360084, -0.0328183}, // sin 6
    },
    {
        // bin 4: Kp 7
        {17.185531, 27.197799, 5.1669995, 2.5417068},     // constant
        {11.323595, 5.3379375, 1.1495666, -0.6063337},    // cos 1
        {-1.2885997, -1.1071272, 0.0676676, 0.0136708},   // cos 2
        {-0.8853908, 0.3888829, -0.13391, -0.0624044},    // cos 3
        {1.2169522, -0.4494379, -0.0978956, 0.0024086},   // cos 4
        {0.9936972, -0.234643, -0.2247035, 0.0623906},    // cos 5
        {0.3355213, 0.3541175, 0.0702655, 0.0125311},     // cos 6
        {-1.8969096, -0.7900455, 0.0107553, -0.307588},   // sin 1
        {-1.5002061, 0.5940236, 0.2318213, 0.0774584},    // sin 2
        {-0.4722835, -0.7037725, -0.1692764, -0.1040405}, // sin 3
        {-1.874663, 0.4504852, 0.5258857, -0.040223},     // sin 4
        {-0.8323257, 0.2860252, 0.1850265, -0.098917},    // sin 5
        {0.1062067, -0.4846608, -0.2689677, 0.0636382},   // sin 6
    },
    {
        // bin 5: Kp 9
        {33.43544, 30.688625, 5.9308809, 4.1004123},      // constant
        {24.269584, 3.9275374, 0.3238901, -0.4237273},    // cos 1
        {-4.0539849, -2.4440639, -0.9602533, -0.1556447}, // cos 2
        {-5.0305214, 1.8123949, 0.2338884, 0.2188714},    // cos 3
        {-1.7500538, -0.2253542, 0.4168486, -0.0093918},  // cos 4
        {-0.8196342, 0.404406, -0.1198387, -0.0095218},   // cos 5
        {-0.7520601, -1.2894243, -0.5288058, 0.089657},   // cos 6
        {-5.9059449, -2.6264976, 0.8511741, -0.6852183},  // sin 1
        {-0.1670781, 3.0068989, 0.9358651, -0.0488459},   // sin 2
        {2.8623939, -2.5030701, -1.2186771, 0.3298003},   // sin 3
        {0.9153974, 0.7056867, 0.1745191, 0.1314771},     // sin 4
        {1.5992821, -0.1550183, -0.3299605, -0.1826762},  // sin 5
        {0.9162504, -0.7857376, -0.2456667, 0.2985601},   // sin 6
    },
};

namespace {

// cos(n x) and sin(n x) for n = 1..6 from one pair of trigonometric calls.
struct THarmonics {
    double Cos[ZPHarmonics];
    double Sin[ZPHarmonics];
};

THarmonics harmonicsOf(double mlt) {
    const double x = mlt * std::numbers::pi / 12.0;
    const double c1 = std::cos(x), s1 = std::sin(x);
    THarmonics h{};
    h.Cos[0] = c1;
    h.Sin[0] = s1;
    for (int n = 1; n < ZPHarmonics; ++n) {
        h.Cos[n] = h.Cos[n - 1] * c1 - h.Sin[n - 1] * s1;
        h.Sin[n] = h.Sin[n - 1] * c1 + h.Cos[n - 1] * s1;
    }
    return h;
}

TZPParameters evaluate(int bin, const THarmonics& h) {
    const TZPBinTable& t = ZPCoefficients[bin];
    double p[4];
    for (int k = 0; k < 4; ++k) {
        double v = t[0][k];
        for (int n = 0; n < ZPHarmonics; ++n)
            v += t[1 + n][k] * h.Cos[n] + t[1 + ZPHarmonics + n][k] * h.Sin[n];
        p[k] = v;
    }
    return {p[0], p[1], p[2], p[3]};
}

double profile(const TZPParameters& p, double theta) {
    const double d = theta - p.Theta0;
    const double e2 = 1.0 + std::exp(d / p.Sigma2);
    return p.A * std::exp(d / p.Sigma1) / (e2 * e2);
}

} // namespace

TZPParameters ZPParameters(int bin, double mlt) {
    if (bin < 0 || bin >= ZPBinCount)
        return {};
    return evaluate(bin, harmonicsOf(mlt));
}

double MaxEnergyFlux(double kp) {
    if (kp < 0)
        return 0;
    if (kp == 0)
        return 1.65;
    if (kp <= 7)
        return 1.65 + kp * (-0.19 + kp * (0.83 + kp * (-0.21 + kp * 0.018)));
    if (kp <= 9)
        return 24.99 + kp * (8.73 + kp * (-3.08 + kp * 0.225));
    return 20.25;
}

TZPBinPair ZPBinsOf(double kp) {
    // Compared as a double: a Kp too large for an integer falls to the last row
    // instead of overflowing the conversion.
    const double k = std::nearbyint(kp * 100);
    if (k >= 0 && k <= 224)
        return {0, 0.75, 2.25};
    if (k >= 225 && k <= 374)
        return {1, 2.25, 3.75};
    if (k >= 375 && k <= 524)
        return {2, 3.75, 5.25};
    if (k >= 525 && k <= 699)
        return {3, 5.25, 7};
    if (k >= 700 && k <= 1000)
        return {4, 7, 9};
    return {0, 0, 2.25};
}

TZPWeights ZPWeights(double kp) {
    const TZPBinPair b = ZPBinsOf(kp);
    const double h = KpToHemisphericPower(kp);
    const double hl = KpToHemisphericPower(b.KpLow);
    const double hh = KpToHemisphericPower(b.KpHigh);
    return {(hh - h) / (hh - hl), (h - hl) / (hh - hl)};
}

double ZPEnergyFlux(double kp, float magLat, float mlt) {
    const double theta = 90.0 - std::fabs(double(magLat));
    const TZPBinPair b = ZPBinsOf(kp);
    const TZPWeights w = ZPWeights(kp);
    const THarmonics h = harmonicsOf(mlt);
    const double flux = w.Lower * profile(evaluate(b.Lower, h), theta) +
                        w.Upper * profile(evaluate(b.Lower + 1, h), theta);
    // Also turns a NaN from a non-finite input into no flux.
    return flux > 0 ? flux : 0;
}

kit::AlphaColor FluxColor(double mlt, int alpha) {
    const double x = mlt <= 12 ? 24 - mlt : mlt;
    const double g = std::nearbyint(x / 24 * 255);
    const unsigned green = g >= 255 ? 255u : g > 0 ? unsigned(g) : 0u;
    const unsigned a = alpha >= 255 ? 255u : alpha > 0 ? unsigned(alpha) : 0u;
    return kit::MakeAlphaColor(a, 255 - green, green, 0);
}

} // namespace kvl
