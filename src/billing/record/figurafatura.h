#pragma once
// The figures of a time-sheet invoice: what the preview shows, the printed
// layouts print and the generation writes.
#include "platform/money/currency.h"

namespace lavrix::billing {

struct FiguraFatura {
    Currency TotalBruto;
    Currency PercDesconto;
    Currency ValorDesconto;
    Currency BaseRetencao;
    Currency RetIRRF;
    Currency RetCSLL;
    Currency RetPIS;
    Currency RetCOFINS;
    Currency RetISS;
    Currency RetINSS;
    Currency TotalRetencao;
    Currency ValorLiquido;
    bool ClienteIngles = false;
};

} // namespace lavrix::billing
