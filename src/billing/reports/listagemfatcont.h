#pragma once
// "Imprimir listagem" of the contract billing screen: the worksheet's lines
// on landscape A4, with the account column when grouping by account, the
// descriptions growing with their text and the total.
#include "billing/record/linhaplanilha.h"
#include "platform/report/bandedreport.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace lavrix::billing {

// The three description texts a line prints: the fee text of the
// installation that signs it, else the first description; the folders'
// listing appended when the line shows it.
struct TextosListagemFatCont {
    QString texto2, texto3, texto4;
};
struct OpcoesListagemFatCont {
    QString perfil;
    QStringList assinaturas;
    QString descricaoTipoLan;
    bool porConta = false;
    bool frenteVerso = false;
    // Whether each line's extProcesso is the folders' listing.
    std::function<bool(const LinhaPlanilha&)> mostraPastas;
};
TextosListagemFatCont TextosLinhaListagemFatCont(const LinhaPlanilha& l, const OpcoesListagemFatCont& o);

std::unique_ptr<report::BandedReport> ListagemFatCont(const std::vector<LinhaPlanilha>& linhas,
                                                      const OpcoesListagemFatCont& o);

} // namespace lavrix::billing
