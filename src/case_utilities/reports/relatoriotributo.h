#pragma once
// The letter to a client group: per sphere, the lawsuits per tax with their
// count and value (A4, margins 35 mm top, 50 mm bottom, 40 mm at the sides).
#include "case_utilities/rules/tributofennick.h"
#include "platform/report/bandedreport.h"

#include <memory>

namespace lavrix::case_utilities {

struct CartaTributo {
    QString destinatario;
    QString empresa;   // the firm's name (70 characters are printed)
    QString advogado;  // " - " and the user's lawyer, or empty
    bool corrigido = false;
    QString indice;
    struct Secao {
        QString titulo;
        QList<LinhaTributo> linhas;
    };
    QList<Secao> secoes;
};

std::unique_ptr<report::BandedReport> RelFennickTributo(const CartaTributo& c);

} // namespace lavrix::case_utilities
