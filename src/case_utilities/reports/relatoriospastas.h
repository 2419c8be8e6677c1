#pragma once
// The printed folder reports: the follow-up sheet per folder ("Listagem de
// Acompanhamento de Contratos"), the folders' movements ("Listagem de
// Movimentações") and the clients' identifier accounts ("Clientes").
#include "case_utilities/data/relatoriospastasdados.h"
#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"

#include <QImage>
#include <memory>

namespace lavrix::case_utilities {

struct CabecalhoRelPastas {
    QString empresa;   // the firm's name
    QString endereco;  // the firm's address line (page footer)
    QImage logo;
    core::PosicaoLogo posicaoLogo;
    QString perfil;    // the installation profile
    bool duplex = false;
};

std::unique_ptr<report::BandedReport> RelAcompanhamento(const CabecalhoRelPastas& c, const QList<LinhaAcompanhamento>& linhas,
                                                        const ListasAcompanhamento& listas);

struct OpcoesRelMovimentos {
    QString periodo;          // "Período de: … à …" or empty
    bool mostraAdvPasta = false; // a folder lawyer was chosen
    bool agrupaAdvPasta = false;
};
std::unique_ptr<report::BandedReport> RelMovimentos(const CabecalhoRelPastas& c, const OpcoesRelMovimentos& o,
                                                    const QList<LinhaMovimento>& linhas);

struct OpcoesRelCasos {
    bool exibeNome = false; // the client's Nome, else its Razao
};
std::unique_ptr<report::BandedReport> RelCasos(const CabecalhoRelPastas& c, const OpcoesRelCasos& o,
                                               const QList<LinhaRelCasos>& linhas);

} // namespace lavrix::case_utilities
